// editor/common_window.h — `Common`, the never-shown window that holds the
// four common-dialog controls. Its Load sets their presets; a window that
// changes a title or filter before showing one puts the preset back after.
#pragma once

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

class CommonWindow final : public forms::Form {
public:
    explicit CommonWindow(Quillet& ql);

    Quillet& ql;

    // Documents (open, save, import), every colour button, several browse buttons.
    forms::CommonDialog CMDialogHTML{*this, "CMDialogHTML"};
    // Pictures: the image, image button and background image browse buttons.
    forms::CommonDialog CMDialogPIC{*this, "CMDialogPIC"};
    // Sounds: the background sound browse button.
    forms::CommonDialog CMDialogSND{*this, "CMDialogSND"};
    // Videos and VRML worlds: the image dialog's video browse button.
    forms::CommonDialog CMDialogMOV{*this, "CMDialogMOV"};

    void Form_Load();
};

// The presets the Load sets and the other windows restore.
inline constexpr const char* kHtmlDialogTitle = "Open File";
inline constexpr const char* kHtmlDialogFilter = "HTML Files (*.html;*.htm)|*.html;*.htm|Plain Text (*.txt)|*.txt";
// No read-only check box, ask before replacing a file, the typed folder must exist.
inline constexpr int kHtmlDialogFlags = 2054;
inline constexpr const char* kPictureDialogTitle = "Image File";
inline constexpr const char* kPictureDialogFilter =
    "Pictures (*.jpg;*.gif)|*.gif;*.jpg|GIFs (*.gif)|*.gif|JPEGs (*.jpg)|*.jpg";
inline constexpr const char* kSoundDialogTitle = "Sound File";
inline constexpr const char* kSoundDialogFilter =
    "Sounds (*.au;*.wav;*.mid)|*.au;*.wav;*.mid|Audio (*.au)|*.au|Waves (*.wav)|*.wav|MIDIs (*.mid)|*.mid";
inline constexpr const char* kMovieDialogTitle = "Movie File";
inline constexpr const char* kMovieDialogFilter =
    "All (*.avi;*.wrl;*.wrz;*.flr)|*.avi;*.wrl;*.wrz;*.flr|Movies (*.avi)|*.avi|VRMLs (*.wrl;*.wrz;*.flr)|"
    "*.wrl;*.wrz;*.flr";
// No read-only check box.
inline constexpr int kMediaDialogFlags = 4;

}  // namespace quillet
