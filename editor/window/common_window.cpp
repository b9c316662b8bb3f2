/*
 * Creates the window that owns the shared file dialogs and, when it loads, gives each of them its
 * filter, flags and title from one local table.
 */
#include "editor/window/common_window.h"

namespace quillet {

CommonWindow::CommonWindow(Quillet& ql)
    : forms::Form(ql.app, "Common", {.caption = "Common", .clientWidth = 1680, .clientHeight = 1260}), ql(ql) {
    Load = [this] { Form_Load(); };
}

void CommonWindow::Form_Load() {
    // The dialog is held by reference, so assigning through a const Preset still changes the
    // window's own control and not a copy.
    struct Preset {
        forms::CommonDialog& dialog;
        const char* filter;
        int flags;
        const char* title;
    };
    const Preset presets[] = {
        {CMDialogHTML, kHtmlDialogFilter, kHtmlDialogFlags, kHtmlDialogTitle},
        {CMDialogPIC, kPictureDialogFilter, kMediaDialogFlags, kPictureDialogTitle},
        {CMDialogSND, kSoundDialogFilter, kMediaDialogFlags, kSoundDialogTitle},
        {CMDialogMOV, kMovieDialogFilter, kMediaDialogFlags, kMovieDialogTitle},
    };
    for (const Preset& preset : presets) {
        preset.dialog.Filter = preset.filter;
        preset.dialog.Flags = preset.flags;
        preset.dialog.DialogTitle = preset.title;
    }
}

}  // namespace quillet
