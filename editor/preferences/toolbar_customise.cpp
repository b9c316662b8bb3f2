/*
 * Runs the toolbar part of the Options dialog by passing entries between two list boxes. The
 * category combo refills the left list, and the add path goes from there through AddSelectedTools
 * to AddTool, which inserts into the right list. Removing, moving and loading the default work on
 * the right list alone, whose entries and selected index are the working state. FillCurrentTools
 * turns the stored codes into entries and CurrentToolCodes turns the entries back into codes, so
 * edits in between leave the settings as they were.
 */
#include "editor/preferences/toolbar_customise.h"

#include <vector>

#include "editor/dialogs/dialog_protocol.h"
#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/window/tool_table.h"

namespace quillet {
namespace {

// When the list has no entry at its index the result is an empty string, so callers can compare it
// without a check of their own.
std::string SelectedEntry(const forms::ListBox& list) {
    return list.List(list.ListIndex()).value_or(std::string());
}

// Only picture and caption are blanked; the font settings can stay, since ShowToolExample resets
// them before it shows the next tool.
void ClearExample(forms::Button3D& example) {
    example.Picture("");
    example.Caption("");
}

}  // namespace

// The handlers capture this, so the object has to stay at one address while its controls live. By
// their handlers, btnLeft adds to the toolbar and btnRight removes from it, matching the arrow
// pictures rather than the names.
ToolbarCustomise::ToolbarCustomise(Quillet& ql, forms::Frame& Frame1) : ql(ql), Frame1(Frame1) {
    cmbOptTools.Click = [this] { cmbOptTools_Click(); };
    lstAllTools.Click = [this] { lstAllTools_Click(); };
    lstCurrentTools.Click = [this] { lstCurrentTools_Click(); };
    lstAllTools.DblClick = [this] { lstAllTools_DblClick(); };
    lstCurrentTools.DblClick = [this] { lstCurrentTools_DblClick(); };
    btnLeft.Click = [this] { btnLeft_Click(); };
    btnRight.Click = [this] { btnRight_Click(); };
    btnUp.Click = [this] { btnUp_Click(); };
    btnDown.Click = [this] { btnDown_Click(); };
    btnToolDefault.Click = [this] { btnToolDefault_Click(); };
    btnOptExampleA.Click = [this] { btnOptExampleA_Click(); };
    btnOptExampleC.Click = [this] { btnOptExampleC_Click(); };
}

// ---- operations ------------------------------------------------------------------

void ToolbarCustomise::FillAllTools() {
    lstAllTools.Clear();
    for (std::string_view name : ToolsOfCategory(cmbOptTools.Text())) lstAllTools.AddItem(std::string(name));
}

// Nothing is cleared first, so a second call would list the whole layout twice.
void ToolbarCustomise::FillCurrentTools() {
    for (std::string_view name : ReadLayout(ql.Settings.ToolCodes)) lstCurrentTools.AddItem(std::string(name));
}

std::string ToolbarCustomise::CurrentToolCodes() const {
    const auto& items = lstCurrentTools.items();
    // The views point into the strings of items, so the list must not change until WriteLayout has
    // read them.
    const std::vector<std::string_view> names(items.begin(), items.end());
    return WriteLayout(names);
}

void ToolbarCustomise::AddSelectedTools() {
    const std::string selected = SelectedEntry(lstAllTools);
    if (IsGroupEntry(selected)) {
        // Members go in one by one, so one already on the toolbar brings up its own message and
        // the rest are still added. With index 2 selected and the second of three members refused,
        // the other two land at 3 and 4.
        for (std::string_view member : MembersOfGroup(selected)) AddTool(member);
    } else {
        AddTool(selected);
    }
}

// Each new entry becomes the selection, so a group added after a selected
// entry lands there in group order.
void ToolbarCustomise::AddTool(std::string_view name) {
    if (name != kSeparatorName) {
        for (const std::string& entry : lstCurrentTools.items()) {
            if (entry == name) {
                ql.app.MsgBox(std::string(name) + " is already on the toolbar.", kRefusalStyle, kDialogTitle);
                return;
            }
        }
    }
    const int selected = lstCurrentTools.ListIndex();
    // With no selection the entry goes to the end and stays unselected, so the next member of a
    // group is appended after it in turn.
    if (selected < 0) {
        lstCurrentTools.AddItem(std::string(name));
        return;
    }
    lstCurrentTools.AddItem(std::string(name), selected + 1);
    lstCurrentTools.ListIndex(selected + 1);
}

// The example copies the face of the tool's own button on the strip, in the
// preview's smaller sizes; it stays bold whatever the tool, and a selection
// that names no tool leaves the last picture in place.
void ToolbarCustomise::ShowToolExample(forms::ListBox& list, forms::Button3D& example) {
    // The previous tool may have left italics or the Symbol font behind, and the early returns
    // below set no font, so every attribute is reset first.
    example.FontStrikethrough(false);
    example.FontItalic(false);
    example.FontUnderline(false);
    example.Font3D(3);
    example.Caption("");
    example.FontName("MS Sans Serif");
    example.FontSize(8);
    const std::string entry = SelectedEntry(list);
    if (entry == kSeparatorName || IsGroupEntry(entry)) {
        example.Picture("");
        return;
    }
    const Tool* tool = FindToolByName(entry);
    if (tool == nullptr) return;
    const forms::Button3D* button = ql.main->toolButtons.find(tool->button);
    if (button == nullptr) return;
    example.Picture(button->Picture());
    // A tool whose face is not a caption is complete with its picture; the text and font matter
    // only for the others.
    if (tool->face.kind != FaceKind::Caption) return;
    example.Caption(button->Caption());
    example.Font3D(button->Font3D());
    example.FontItalic(button->Font().italic);
    example.FontStrikethrough(button->Font().strikethrough);
    example.FontUnderline(button->Font().underline);
    // Any other font name is not copied, and the preview keeps the 8 point face set above.
    if (button->Font().name == "Symbol") {
        example.FontName("Symbol");
        example.FontSize(14);
    }
}

// ---- handlers ------------------------------------------------------------------

void ToolbarCustomise::cmbOptTools_Click() {
    FillAllTools();
    ClearExample(btnOptExampleA);
}

void ToolbarCustomise::lstAllTools_Click() { ShowToolExample(lstAllTools, btnOptExampleA); }

void ToolbarCustomise::lstCurrentTools_Click() { ShowToolExample(lstCurrentTools, btnOptExampleC); }

void ToolbarCustomise::lstAllTools_DblClick() { btnLeft_Click(); }

void ToolbarCustomise::lstCurrentTools_DblClick() { btnRight_Click(); }

// The selection moves down after each add, so repeated clicks add a
// category's tools one after another.
void ToolbarCustomise::btnLeft_Click() {
    const int selected = lstAllTools.ListIndex();
    if (selected >= 0) {
        AddSelectedTools();
        // The index was read before adding; on the last entry the selection stays where it is.
        if (selected + 1 < lstAllTools.ListCount()) lstAllTools.ListIndex(selected + 1);
    } else {
        ql.app.MsgBox("Select a tool to add to the toolbar.", kRefusalStyle, kDialogTitle);
    }
    ShowToolExample(lstAllTools, btnOptExampleA);
    lstCurrentTools.SetFocus();
}

// The entry that followed the removed one becomes the selection, or the new
// last entry when the removed one was last.
void ToolbarCustomise::btnRight_Click() {
    const int selected = lstCurrentTools.ListIndex();
    if (selected >= 0) {
        // The name is copied before RemoveItem, then looked up on the left so that the add arrow
        // could put the same entry back. If the category shown lacks it, the left selection is
        // unchanged.
        const std::string removed = SelectedEntry(lstCurrentTools);
        const auto& available = lstAllTools.items();
        for (int i = 0; i < static_cast<int>(available.size()); ++i) {
            if (available[static_cast<std::size_t>(i)] == removed) {
                lstAllTools.ListIndex(i);
                break;
            }
        }
        lstCurrentTools.RemoveItem(selected);
        // Removing index 2 of five selects 3, the new last, and then 2. Removing index 4 leaves
        // four entries, so 3 stays selected. Removing the only entry sets -1, meaning no
        // selection.
        lstCurrentTools.ListIndex(lstCurrentTools.ListCount() - 1);
        if (selected < lstCurrentTools.ListCount()) lstCurrentTools.ListIndex(selected);
    } else {
        ql.app.MsgBox("Select a tool to remove from the toolbar.", kRefusalStyle, kDialogTitle);
    }
    ShowToolExample(lstCurrentTools, btnOptExampleC);
    lstCurrentTools.SetFocus();
}

void ToolbarCustomise::MoveSelectedTool(int step) {
    const int selected = lstCurrentTools.ListIndex();
    if (selected < 0) {
        ql.app.MsgBox("Select a Tool to move.", kRefusalStyle, kDialogTitle);
        lstCurrentTools.SetFocus();
        return;
    }
    const int target = selected + step;
    // At either end of the list the move is dropped without a message.
    if (target < 0 || target >= lstCurrentTools.ListCount()) return;
    const std::string entry = SelectedEntry(lstCurrentTools);
    lstCurrentTools.RemoveItem(selected);
    // The target counts positions after the removal, which suits both directions: in A B C, moving
    // B down leaves A C and inserts at 2, giving A C B; moving it up inserts at 0, giving B A C.
    lstCurrentTools.AddItem(entry, target);
    lstCurrentTools.ListIndex(target);
    lstCurrentTools.SetFocus();
}

void ToolbarCustomise::btnUp_Click() { MoveSelectedTool(-1); }

void ToolbarCustomise::btnDown_Click() { MoveSelectedTool(1); }

// Only the list changes: nothing is stored until the dialog's OK.
void ToolbarCustomise::btnToolDefault_Click() {
    lstCurrentTools.Clear();
    // Entries are added directly, not through AddTool, so no duplicate check or message interrupts
    // the loading.
    for (std::string_view name : StandardToolSet()) lstCurrentTools.AddItem(std::string(name));
    lstCurrentTools.SetFocus();
    ClearExample(btnOptExampleC);
}

// A click on a preview only hands the focus to the list it belongs to.
void ToolbarCustomise::btnOptExampleA_Click() { lstAllTools.SetFocus(); }

void ToolbarCustomise::btnOptExampleC_Click() { lstCurrentTools.SetFocus(); }

}  // namespace quillet
