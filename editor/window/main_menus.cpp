// The menu bar of `main`, built from the command table, and the families of
// commands its items run.
#include <stdexcept>
#include <string>

#include "editor/window/command_table.h"
#include "editor/document/edit_routines.h"
#include "editor/document/file_routines.h"
#include "editor/window/main_window.h"

namespace quillet {
namespace {

constexpr int kHourglass = 11;

// Turns the table's text into a forms shortcut. "Ctrl+N" is exactly six characters long and
// text[5] is the N; "F5" gives function key 5. Other texts, the empty one included, yield a
// default Shortcut. An F followed by a letter would make std::stoi throw, so such a text must not
// go into the table.
forms::Shortcut ShortcutOf(std::string_view text) {
    if (text.starts_with("Ctrl+") && text.size() == 6) return forms::ctrl(text[5]);
    if (text.starts_with("F") && text.size() >= 2) return forms::fkey(std::stoi(std::string(text.substr(1))));
    return {};
}

// The family-M items and the handler each one runs. An item missing here
// does nothing.
using Handler = void (MainWindow::*)();
// item has to equal the item of the M row in the command table exactly. The handlers share one
// signature without arguments, so they reach the program object through the window's own ql.
struct RoutineRow {
    std::string_view item;
    Handler handler;
};
constexpr RoutineRow kRoutines[] = {
    {"mnuFileNew", &MainWindow::mnuFileNew_Click},
    {"mnuFileOpen", &MainWindow::mnuFileOpen_Click},
    {"mnuFileSaveas", &MainWindow::mnuFileSaveas_Click},
    {"mnuFileSave", &MainWindow::mnuFileSave_Click},
    {"mnuFileView", &MainWindow::mnuFileView_Click},
    {"mnuFileImport", &MainWindow::mnuFileImport_Click},
    {"mnuFileExit", &MainWindow::mnuFileExit_Click},
    {"mnuEditUndo", &MainWindow::mnuEditUndo_Click},
    {"mnuEditRedo", &MainWindow::mnuEditRedo_Click},
    {"mnuEditDelete", &MainWindow::mnuEditDelete_Click},
    {"mnuEditTag", &MainWindow::mnuEditTag_Click},
    {"mnuEditCut", &MainWindow::mnuEditCut_Click},
    {"mnuEditCopy", &MainWindow::mnuEditCopy_Click},
    {"mnuEditPaste", &MainWindow::mnuEditPaste_Click},
    {"mnuEditFind", &MainWindow::mnuEditFind_Click},
    {"mnuEditFindNext", &MainWindow::mnuEditFindNext_Click},
    {"mnuHelpSearch", &MainWindow::mnuHelpSearch_Click},
    {"mnuHelpContents", &MainWindow::mnuHelpContents_Click},
};

// The result is nullptr for an unlisted name, and wireMenus then leaves Click unset.
Handler RoutineOf(std::string_view item) {
    for (const RoutineRow& row : kRoutines) {
        if (row.item == item) return row.handler;
    }
    return nullptr;
}

// The dialogs are reached by their controls' design names, as the openers
// name them; a control a dialog lacks is skipped like any failing step.
void SetText(forms::Form& dialog, std::string_view name, std::string_view text) {
    // A missing control and one that is not an EditControl both end up as a null pointer here,
    // since dynamic_cast passes null through.
    if (auto* box = dynamic_cast<forms::EditControl*>(dialog.control(name))) box->Text(text);
}

void SetVisible(forms::Form& dialog, std::string_view name) {
    if (forms::Control* control = dialog.control(name)) control->Visible(true);
}

void SetTop(forms::Form& dialog, std::string_view name, int top) {
    if (forms::Control* control = dialog.control(name)) control->Top(top);
}

void SetHeight(forms::Form& dialog, std::string_view name, int height) {
    if (forms::Control* control = dialog.control(name)) control->Height(height);
}

}  // namespace

// Creates the menus in table order, each attached to the form or to a parent made earlier in this
// loop. Handlers are not set here; wireMenus does that and relies on every row having its menu.
MenuTree::MenuTree(forms::Form& form) {
    for (const MenuCommand& row : MenuCommands()) {
        forms::Menu::Design design{.caption = row.family == Family::Separator ? std::string("-")
                                                                               : std::string(row.caption),
                                   .shortcut = ShortcutOf(row.shortcut),
                                   .enabled = row.enabledAtStart};
        if (row.parent.empty()) {
            menus_.emplace_back(form, std::string(row.item), design, row.index);
        } else {
            menus_.emplace_back(item(row.parent), std::string(row.item), design, row.index);
        }
    }
}

// Comparing the index as well keeps the mnuMacroUser items apart. A name that is not there means a
// mistake in the table or the caller, hence an exception in place of a null result.
forms::Menu& MenuTree::item(std::string_view name, int index) {
    for (forms::Menu& menu : menus_) {
        if (menu.Name() == name && menu.Index() == index) return menu;
    }
    throw std::logic_error("main has no menu item " + std::string(name));
}

void MainWindow::wireMenus() {
    for (const MenuCommand& row : MenuCommands()) {
        forms::Menu& menu = menus.item(row.item, row.index);
        switch (row.family) {
        case Family::Title:
            // The one title with a handler: it brings the enabled states of the Edit items up to
            // date as the menu opens.
            if (row.item == "mnuEdit") menu.Click = [this] { mnuEdit_Click(); };
            break;
        case Family::Submenu:
        case Family::Separator:
            break;
        case Family::W:
        case Family::T:
        case Family::I:
        case Family::D:
            // row refers to an element of the static command table, so the captured reference
            // stays valid after the loop has ended. Walking a local copy of the table would leave
            // the handlers dangling.
            menu.Click = [this, &row] { runMenuCommand(row); };
            break;
        case Family::M:
            if (Handler handler = RoutineOf(row.item)) menu.Click = [this, handler] { (this->*handler)(); };
            break;
        }
    }
}

void MainWindow::runMenuCommand(const MenuCommand& row) {
    switch (row.family) {
    case Family::W:
        Document.SetFocus();
        if (row.TakesMacroEntry()) {
            // TakesMacroEntry has ruled out a negative index, so the cast cannot wrap round to a
            // huge value. MacroStart and MacroEnd need an entry for each index in the table, 0 to
            // 4.
            const auto i = static_cast<std::size_t>(row.index);
            WrapSelection(ql, ql.MacroStart[i], ql.MacroEnd[i]);
        } else {
            WrapSelection(ql, row.startText, row.endText);
        }
        break;
    case Family::T: openTagDialog(row); break;
    case Family::I: openInputDialog(row); break;
    case Family::D: openOtherDialog(row); break;
    default: break;
    }
}

// A dialog that is not registered leaves `main` as it is, rather than disabled
// under a window that never comes.
void MainWindow::openTagDialog(const MenuCommand& row) {
    if (!ql.hasWindow("TagInsert")) return;
    Enabled(false);
    MousePointer(kHourglass);
    forms::Form& dialog = *ql.window("TagInsert");
    dialog.HelpContextID(row.helpContext);
    // The start text lays the dialog out for its element.
    SetText(dialog, "txtTagStart", row.startText);
    SetText(dialog, "txtTagEnd", row.endText);
    // In the table only mnuEnhJavaParam sets this.
    if (row.disableTagOK) {
        if (forms::Control* ok = dialog.control("btnTagOK")) ok->Enabled(false);
    }
    dialog.Show();
}

void MainWindow::openInputDialog(const MenuCommand& row) {
    if (!ql.hasWindow("frmInput")) return;
    Enabled(false);
    MousePointer(kHourglass);
    forms::Form& dialog = *ql.window("frmInput");
    // The input type lays the dialog out for its kind of field.
    SetText(dialog, "txtInputType", row.inputType);
    dialog.Show();
}

// LinkDialog and AnchorDialog rows both open URLLink and differ in what is set before Show: the
// first arranges the target and title fields, the second ticks chkAnchor and changes the caption.
void MainWindow::openOtherDialog(const MenuCommand& row) {
    if (!ql.hasWindow(row.target)) return;
    Enabled(false);
    MousePointer(kHourglass);
    switch (row.opening) {
    case DialogOpening::LinkDialog: {
        forms::Form& dialog = *ql.window(row.target);
        SetText(dialog, "txtLinkText", Document.SelText());
        // One setting is enough, as with EnhancedSwitch::Either. With both at 0 this step is
        // skipped and positions and heights are left alone; the title controls are made visible in
        // either case.
        if (ql.Settings.NetscapeEnabled != 0 || ql.Settings.IEEnabled != 0) {
            // The target row takes the title row's place, and the title row moves below it.
            SetVisible(dialog, "lblTarget");
            SetVisible(dialog, "cmbTarget");
            SetTop(dialog, "txtLinkTitle", 1500);
            SetTop(dialog, "lblLinkTitle", 1560);
            SetHeight(dialog, "Frame1", 1935);
            dialog.Height(2340);
        }
        SetVisible(dialog, "txtLinkTitle");
        SetVisible(dialog, "lblLinkTitle");
        dialog.Show();
        break;
    }
    case DialogOpening::AnchorDialog: {
        forms::Form& dialog = *ql.window(row.target);
        SetText(dialog, "txtLinkText", Document.SelText());
        if (auto* anchor = dynamic_cast<forms::CheckBox*>(dialog.control("chkAnchor"))) anchor->Value(1);
        dialog.Caption("Anchor Properties");
        dialog.Show();
        break;
    }
    case DialogOpening::LoadThenShow: {
        // Set before the window is fetched, so the value is in place for code that runs while the
        // window loads or shows. A row without one, such as mnuInsTblNew, keeps whatever was there
        // before.
        if (!row.returnTarget.empty()) ql.ReturnTarget = std::string(row.returnTarget);
        forms::Form& dialog = *ql.window(row.target);
        dialog.Show();
        break;
    }
    case DialogOpening::Show:
    case DialogOpening::None:
        if (!row.returnTarget.empty()) ql.ReturnTarget = std::string(row.returnTarget);
        ql.window(row.target)->Show();
        break;
    }
}

// These forwarders give the free routines the member signature that kRoutines needs.
void MainWindow::mnuFileNew_Click() { NewDocument(ql); }
void MainWindow::mnuFileOpen_Click() { OpenDocument(ql); }
void MainWindow::mnuFileSaveas_Click() { SaveDocumentAs(ql); }
void MainWindow::mnuFileSave_Click() { SaveDocument(ql); }
void MainWindow::mnuFileExit_Click() { unload(); }
void MainWindow::mnuEditRedo_Click() { RedoLastInsert(ql); }
void MainWindow::mnuHelpSearch_Click() { ShowHelpSearch(ql); }
// Passes main's own context, so F1 opens the help topic set for the main window.
void MainWindow::mnuHelpContents_Click() { ShowHelpContext(ql, HelpContextID()); }

}  // namespace quillet
