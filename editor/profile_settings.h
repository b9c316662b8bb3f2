// editor/profile_settings.h — FileRoutines' access to the profile file. The
// profile issue completes these.
#pragma once

namespace quillet {

class Quillet;

// Position, size and window state of `main`, section "Editor Window".
void ReadWindowPlacement(Quillet& ql);
void WriteWindowPlacement(Quillet& ql);
// Captions and enabling of the five macro items and their texts.
void ReadMacros(Quillet& ql);
// The main section: settings, the document font, the default folder.
void ReadSettings(Quillet& ql);

}  // namespace quillet
