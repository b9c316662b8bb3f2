/*
 * Builds the Find window and keeps ql.Search in step with its controls. Direction and case are
 * stored at each click, the text only when Find is pressed; FindNext then works from ql.Search
 * alone.
 */
#include "editor/window/find_window.h"

#include "editor/document/edit_routines.h"

namespace quillet {

FindWindow::FindWindow(Quillet& ql)
    : forms::Form(ql.app, "frmFind",
                  {.caption = "Find", .clientWidth = 4995, .clientHeight = 1350,
                   .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 45,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    optDirection.on(&forms::Control::Click, [this](int index) { optDirection_Click(index); });
    chkCase.Click = [this] { chkCase_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    Text1.GotFocus = [this] { Text1_GotFocus(); };
    cmdFind.Click = [this] { cmdFind_Click(); };
    cmdcancel.Click = [this] { cmdcancel_Click(); };
    btnHelp.Click = [this] { btnHelp_Click(); };
}

// Only a fresh window resets them: reopened while open, it keeps what the user set.
void FindWindow::Form_Load() {
    // 1 is the index of the Down button, which the design also preselects, so state and display
    // agree from the start.
    ql.Search.FindDirection = 1;
    ql.Search.FindMatchCase = 0;
}

// The index follows the order of the control array: 0 is Up and 1 is Down.
void FindWindow::optDirection_Click(int index) { ql.Search.FindDirection = static_cast<std::int16_t>(index); }

void FindWindow::chkCase_Click() { ql.Search.FindMatchCase = static_cast<std::int16_t>(chkCase.Value()); }

// An empty text is never searched for.
void FindWindow::Text1_Change() { cmdFind.Enabled(!Text1.Text().empty()); }

void FindWindow::Text1_GotFocus() { SelectAllText(Text1); }

void FindWindow::cmdFind_Click() {
    // Must come before FindNext, which reads the text from ql.Search. The window closes afterwards
    // whether or not anything was found.
    ql.Search.FindText = Text1.Text();
    FindNext(ql);
    unload();
}

void FindWindow::cmdcancel_Click() { unload(); }

void FindWindow::btnHelp_Click() { ShowHelpContext(ql, HelpContextID()); }

}  // namespace quillet
