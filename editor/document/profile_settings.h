// editor/profile_settings.h — FileRoutines' access to the profile file
// "Quillet.ini": the settings and toolbar (section "Quillet"), the placement of
// `main` ("Editor Window") and the five macros ("Macros"). Each routine names
// the file afresh and keeps no handle on it.
#pragma once

#include <string>

#include "platform/shell/xdg_folders.h"

namespace quillet {

class Quillet;

inline constexpr const char* kProfileName = "Quillet.ini";

// Where the profile lives: the program's folder while that folder is writable
// (a copy that travels with the program), otherwise $XDG_CONFIG_HOME/Quillet
// (by default ~/.config/Quillet). Empty when neither can be known.
std::string ProfileFile(const std::string& programFolder, const platform::shell::Environment& environment);
// The profile of this program, as it runs.
std::string ProfileFile(Quillet& ql);

// The Load of `main`: position, size and window state.
void ReadWindowPlacement(Quillet& ql);
// The Unload of `main`: the state as it is and the normal (restored) geometry.
void WriteWindowPlacement(Quillet& ql);
// The Load of `main`: captions and enabling of `mnuMacroUser` and the texts.
void ReadMacros(Quillet& ql);
// The OK of Define Macros.
void WriteMacros(Quillet& ql);
// The title window's Load: the settings, the document's font, the default
// folder (also DialogDir), the toolbar's codes.
void ReadSettings(Quillet& ql);
// The OK of Options, after it has put the new values in place. The default
// folder is the text of the Options dialog's `txtDefaultPath`.
void WriteSettings(Quillet& ql);

}  // namespace quillet
