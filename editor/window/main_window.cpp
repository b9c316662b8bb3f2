/*
 * Runs the editor's main window: it hooks events to handlers, sets the starting state, fits the
 * text box to the window and guards closing against unsaved text. The constructor only wires;
 * Form_Load then resets the shared Quillet state and reads placement and macros into it.
 * ql.FileSaved links loading and closing, because Form_Unload keeps asking about saving until it
 * is 1 or the user answers No or Cancel.
 */
#include "editor/window/main_window.h"

#include "editor/window/common_window.h"
#include "editor/document/file_routines.h"
#include "editor/document/profile_settings.h"
#include "editor/window/toolbar_layout.h"

namespace quillet {
namespace {

constexpr int kMinimumOuterWidth = 5000;
constexpr int kMinimumOuterHeight = 3000;
// What the document box leaves of the window's outer width.
constexpr int kDocumentWidthMargin = 115;

constexpr const char* kExitQuestion = "Do you want to save the current file before exiting Quillet?";
constexpr const char* kMouseHint = "Press F1 for Help";

}  // namespace

// The menu references bind to items inside menus, which the class declares ahead of them and so
// builds first. Declaring menus after them would make these initializers search a tree that does
// not exist yet.
MainWindow::MainWindow(Quillet& ql)
    : forms::Form(ql.app, "main",
                  {.caption = "Quillet", .clientWidth = 7560, .clientHeight = 4905,
                   .borderStyle = forms::BorderStyle::Sizable, .helpContextID = 1, .icon = "quillet_icon",
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql),
      mnuFileSave(menus.item("mnuFileSave")),
      mnuFileSaveas(menus.item("mnuFileSaveas")),
      mnuEdit(menus.item("mnuEdit")),
      mnuEditUndo(menus.item("mnuEditUndo")),
      mnuEditRedo(menus.item("mnuEditRedo")),
      mnuEditCut(menus.item("mnuEditCut")),
      mnuEditCopy(menus.item("mnuEditCopy")),
      mnuEditPaste(menus.item("mnuEditPaste")),
      mnuEnhanced(menus.item("mnuEnhanced")) {
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](bool& cancel) { Form_Unload(cancel); };

    Document.KeyDown = [this](int& keyCode, int shift) { Document_KeyDown(keyCode, shift); };
    Document.KeyPress = [this](int& keyAscii) { Document_KeyPress(keyAscii); };
    Document.Change = [this] { Document_Change(); };
    Document.MouseDown = [this](int button, int shift, int x, int y) { Document_MouseDown(button, shift, x, y); };
    Document.MouseMove = [this](int, int, int, int) { Document_MouseMove(); };
    pnlToolbar.Click = [this] { pnlToolbar_Click(); };
    pnlToolbar.MouseMove = [this](int, int, int, int) { pnlToolbar_MouseMove(); };
    pnlToolHelp.Click = [this] { pnlToolHelp_Click(); };
    pnlToolHelp.MouseMove = [this](int, int, int, int) { pnlToolHelp_MouseMove(); };

    wireMenus();
    wireTools();
}

void MainWindow::Form_Load() {
    // Starting at 1 lets Form_Unload close without a question until something changes the value.
    ql.FileSaved = 1;
    ql.NewLine = "\r\n";
    ql.Quote = "\"";
    ReadWindowPlacement(ql);
    // Both arrays are blanked before ReadMacros, so an entry it does not set stays empty.
    ql.MacroStart.fill("");
    ql.MacroEnd.fill("");
    ReadMacros(ql);
}

void MainWindow::Form_Resize() {
    if (WindowState() == forms::vbMinimized) return;
    if (Height() < kMinimumOuterHeight) Height(kMinimumOuterHeight);
    if (Width() < kMinimumOuterWidth) Width(kMinimumOuterWidth);
    // The width is read again after the minimums are applied: a window dragged to 4000 is widened
    // to 5000, and the box gets 5000 - 115 = 4885.
    Document.Width(Width() - kDocumentWidthMargin);
    Document.Height(pnlToolHelp.Top() - pnlToolbar.Height());
    FitToolbarToWindow(ql);
    // The toolbar steps may have changed the strip; fit the box to it again.
    Document.Height(pnlToolHelp.Top() - pnlToolbar.Height());
}

void MainWindow::Form_Unload(bool& cancel) {
    // Yes does not end the loop by itself: the flag is tested again after the save, so a save that
    // leaves it other than 1 brings the question back. No breaks out and closes without saving.
    while (ql.FileSaved != 1) {
        const int answer = app().MsgBox(kExitQuestion, platform::vbYesNoCancel | platform::vbQuestion, "Quillet");
        if (answer == platform::vbCancel) {
            cancel = true;
            Document.SetFocus();
            return;
        }
        if (answer != platform::vbYes) break;
        if (mnuFileSave.Enabled()) {
            SaveDocument(ql);
        } else {
            SaveDocumentAs(ql);
        }
    }
    // Reached only when closing goes ahead, since Cancel has already returned.
    WriteWindowPlacement(ql);
    ql.Common.unload();
    app().End();
}

void MainWindow::ShowStatusText(std::string_view text) { pnlToolHelp.Caption(std::string(text)); }

void MainWindow::Document_MouseDown(int button, int, int, int) {
    if (button == forms::vbRightButton) PopupMenu(mnuEdit);
}

void MainWindow::Document_MouseMove() { ShowStatusText(kMouseHint); }
void MainWindow::pnlToolbar_Click() { Document.SetFocus(); }
void MainWindow::pnlToolbar_MouseMove() { ShowStatusText(kMouseHint); }
void MainWindow::pnlToolHelp_Click() { ShowStatusText("Quillet for Windows!"); }
void MainWindow::pnlToolHelp_MouseMove() { ShowStatusText(kMouseHint); }

}  // namespace quillet
