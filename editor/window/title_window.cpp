/*
 * Shows the start window while the editor is prepared, then hands over to the main window with a
 * new or an existing document. Form_Load requests the main and common windows before it shows
 * itself, then applies the help file, settings and switches under an hourglass pointer. Either
 * button shows the main window and unloads this one.
 */
#include "editor/window/title_window.h"

#include "editor/window/common_window.h"
#include "editor/document/edit_routines.h"
#include "editor/document/file_routines.h"
#include "editor/window/main_window.h"
#include "editor/document/profile_settings.h"
#include "editor/window/toolbar_layout.h"

namespace quillet {

TitleWindow::TitleWindow(Quillet& ql)
    : forms::Form(ql.app, "QL_Title",
                  {.caption = "", .clientWidth = 3480, .clientHeight = 2925,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .icon = "quillet_icon",
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    btnTitleNew.Click = [this] { btnTitleNew_Click(); };
    btnTitleOpen.Click = [this] { btnTitleOpen_Click(); };
}

void TitleWindow::Form_Load() {
    forms::ScreenObject& screen = app().Screen();
    screen.MousePointer(platform::vbHourglass);
    // The offsets count from the middle of the screen: on one 12000 wide, the left edge lands at
    // 6000 - 1800 = 4200.
    Move(screen.Width() / 2 - 1800, screen.Height() / 2 - 1000);
    ql.main.get();
    ql.Common.get();
    Show();
    // Set before ReadSettings, so a value assigned there would replace this default.
    ql.DocBackground = "Standard";
    SetHelpFile(ql);
    ReadSettings(ql);
    ApplyEnhancedSwitches(ql);
    screen.MousePointer(platform::vbDefault);
}

void TitleWindow::btnTitleNew_Click() {
    MainWindow& main = *ql.main;
    main.Show();
    // `main` waits disabled under the new-document dialog; a program built
    // without that window leaves it usable rather than waiting for nothing.
    if (ql.hasWindow("NewHTML")) {
        main.Enabled(false);
        ql.window("NewHTML")->Show();
    }
    unload();
}

void TitleWindow::btnTitleOpen_Click() {
    unload();
    MainWindow& main = *ql.main;
    main.Show();
    OpenDocument(ql);
    main.MousePointer(platform::vbDefault);
}

}  // namespace quillet
