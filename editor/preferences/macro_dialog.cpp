/*
 * Carries the five macros between their live places and a form's text boxes: captions live in the
 * main window's menu items, start and end texts in the program's MacroStart and MacroEnd, and one
 * row index ties them together. Loading copies them into the boxes; OK checks the boxes, copies
 * them back and then writes the profile. OK and Cancel both leave through CloseToDocument, which
 * hands control back to the main window.
 */
#include "editor/preferences/macro_dialog.h"

#include <string>

#include "editor/dialogs/dialog_protocol.h"
#include "editor/document/edit_routines.h"
#include "editor/window/main_window.h"
#include "editor/document/profile_settings.h"
#include "platform/runtime/numbers.h"

namespace quillet {
namespace {

// Marks an unused slot in the menu. Form_Load turns it back into an empty box, so storing and
// loading must go on using this one text.
constexpr const char* kUndefinedMacro = "undefined";

}  // namespace

forms::Label::Design MacroDialog::RowLabel(const char* caption, int row) {
    return {.caption = caption, .left = 60, .top = kRowTop + row * kRowPitch + 45, .width = 795, .height = 195,
            .tabIndex = row * 4};
}

// The tab places interleave by row across the three arrays: with offsets 1, 2 and 3, row 2 gets 9,
// 10 and 11 behind its label's 8, and the last box gets 19, just before OK at 20.
std::vector<forms::TextBox::Design> MacroDialog::RowBoxes(int left, int width, int tabOffset, int maxLength) {
    std::vector<forms::TextBox::Design> rows;
    for (int row = 0; row < kMacroCount; ++row) {
        rows.push_back({.maxLength = maxLength, .left = left, .top = kRowTop + row * kRowPitch, .width = width,
                        .height = 285, .tabIndex = row * 4 + tabOffset,
                        .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = false}});
    }
    return rows;
}

MacroDialog::MacroDialog(Quillet& ql)
    : forms::Form(ql.app, "frmMacro",
                  {.caption = "Define Macros", .clientWidth = 8040, .clientHeight = 2820,
                   .borderStyle = forms::BorderStyle::Sizable, .controlBox = false, .minButton = false,
                   .maxButton = false, .helpContextID = 0,
                   .font = forms::Font{.name = "MS Sans Serif", .size = 8.25, .bold = true}}),
      ql(ql) {
    Load = [this] { Form_Load(); };
    WireDialogUnload(ql, *this);
    btnMacroOK.Click = [this] { btnMacroOK_Click(); };
    btnMacroNo.Click = [this] { btnMacroNo_Click(); };
    btnMacroHelp.Click = [this] { btnMacroHelp_Click(); };
    for (int i = 0; i < kMacroCount; ++i) {
        SelectAllOnFocus({&txtMacroCaption[i], &txtMacroStart[i], &txtMacroEnd[i]});
    }
}

void MacroDialog::Form_Load() {
    MainWindow& main = *ql.main;
    for (int i = 0; i < kMacroCount; ++i) {
        const std::string& caption = main.mnuMacroUser(i).Caption();
        txtMacroCaption[i].Text(caption == kUndefinedMacro ? std::string() : caption);
        txtMacroStart[i].Text(ql.MacroStart[static_cast<std::size_t>(i)]);
        txtMacroEnd[i].Text(ql.MacroEnd[static_cast<std::size_t>(i)]);
    }
}

// Every row is checked before any is applied: a refused row leaves the menu,
// the texts and the profile as they were, so that a Cancel after the refusal
// really changes nothing and the menu never shows a macro the profile lacks.
void MacroDialog::btnMacroOK_Click() {
    for (int i = 0; i < kMacroCount; ++i) {
        const bool hasText = !txtMacroStart[i].Text().empty() || !txtMacroEnd[i].Text().empty();
        if (txtMacroCaption[i].Text().empty() && hasText) {
            ql.app.MsgBox("You need to give Macro " + runtime::DecimalText(i + 1) + " a Menu Caption!",
                          kRefusalStyle, kDialogTitle);
            txtMacroCaption[i].SetFocus();
            return;
        }
    }
    MainWindow& main = *ql.main;
    for (int i = 0; i < kMacroCount; ++i) {
        forms::Menu& item = main.mnuMacroUser(i);
        const std::string& caption = txtMacroCaption[i].Text();
        // The first loop has refused a blank caption with text beside it, so a row that reaches
        // the other branch has a caption; its start and end texts may both be blank.
        const bool empty = caption.empty() && txtMacroStart[i].Text().empty() && txtMacroEnd[i].Text().empty();
        if (empty) {
            item.Caption(kUndefinedMacro);
            item.Enabled(false);
        } else {
            item.Caption(caption);
            item.Enabled(true);
        }
        ql.MacroStart[static_cast<std::size_t>(i)] = txtMacroStart[i].Text();
        ql.MacroEnd[static_cast<std::size_t>(i)] = txtMacroEnd[i].Text();
    }
    Hide();
    // Only ql is passed, so the menu captions and both text arrays must already hold the new
    // values.
    WriteMacros(ql);
    CloseToDocument();
}

void MacroDialog::btnMacroNo_Click() {
    Hide();
    CloseToDocument();
}

void MacroDialog::btnMacroHelp_Click() { ShowDialogHelp(ql, *this); }

void MacroDialog::CloseToDocument() {
    MainWindow& main = *ql.main;
    // The main window is enabled before SetFocus, because a control in a disabled window cannot
    // take the focus.
    main.Enabled(true);
    main.Document.SetFocus();
    main.MousePointer(0);
    unload();
}

}  // namespace quillet
