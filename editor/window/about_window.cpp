#include "editor/window/about_window.h"

#include "editor/window/main_window.h"

namespace quillet {

AboutWindow::AboutWindow(Quillet& ql)
    : forms::Form(ql.app, "About",
                  {.caption = "About Quillet", .clientWidth = 4035, .clientHeight = 3930,
                   .borderStyle = forms::BorderStyle::FixedSingle, .controlBox = false, .minButton = false,
                   .maxButton = false, .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = false},
                   .backColor = forms::vbWhite}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    Unload = [this](bool& cancel) { Form_Unload(cancel); };
    Command3D1.Click = [this] { Command3D1_Click(); };
    // Without a control box the window manager's close button takes the button's way out, so
    // `main` is never left disabled behind a closed About.
    CloseRequest = [this] { Command3D1_Click(); };
}

void AboutWindow::Form_Load() { ql.main->MousePointer(platform::vbHourglass); }

void AboutWindow::Form_Unload(bool&) { ql.main->MousePointer(platform::vbDefault); }

void AboutWindow::Command3D1_Click() {
    MainWindow& main = *ql.main;
    main.Enabled(true);
    unload();
    main.Document.SetFocus();
}

}  // namespace quillet
