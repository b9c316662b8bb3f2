// editor/main_window.h — `main`, the editor's only document window: the
// document box, the toolbar strip with its tools and arrows, the status line,
// the four hidden lists of the undo store, and the menu bar.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "editor/quillet.h"
#include "platform/forms/forms.h"

namespace quillet {

struct MenuCommand;
struct Tool;
struct ToolbarArrow;

// The 77 tool buttons of the strip, one per row of the tool table and in its
// order: hidden, no tab stop, 375 x 315, 60 below the top of the strip. The
// toolbar layout shows and places them.
class ToolButtons {
public:
    explicit ToolButtons(forms::Panel3D& strip);
    // The button of that name; null for a name that is no tool button.
    forms::Button3D* find(std::string_view button);
    auto begin() { return buttons_.begin(); }
    auto end() { return buttons_.end(); }
    int count() const { return static_cast<int>(buttons_.size()); }

private:
    std::deque<forms::Button3D> buttons_;
};

// The menu bar, built from the command table in display order.
class MenuTree {
public:
    explicit MenuTree(forms::Form& form);
    // The item of that name (and control-array index, for `mnuMacroUser`).
    // Asking for an item the command table lacks is a programming error.
    forms::Menu& item(std::string_view name, int index = -1);
    auto begin() { return menus_.begin(); }
    auto end() { return menus_.end(); }

private:
    std::deque<forms::Menu> menus_;
};

class MainWindow final : public forms::Form {
public:
    explicit MainWindow(Quillet& ql);

    Quillet& ql;

    forms::TextBox Document{*this, "Document",
                            {.multiLine = true, .scrollBars = 2, .hideSelection = false,
                             .left = 0, .top = 420, .width = 7440, .height = 4215,
                             .font = forms::Font{.name = "MS Sans Serif", .size = 12, .bold = false}}};
    forms::Panel3D pnlToolbar{*this, "pnlToolbar", {.caption = "", .align = forms::Align::Top, .height = 435}};
    ToolButtons toolButtons{pnlToolbar};
    forms::Button3D btnToolbarLeft{pnlToolbar, "btnToolbarLeft",
                                   {.picture = "toolbar_arrow_left", .width = 255, .height = 255}};
    forms::Button3D btnToolbarRight{pnlToolbar, "btnToolbarRight",
                                    {.picture = "toolbar_arrow_right", .top = 180, .width = 255, .height = 255}};
    forms::Panel3D pnlToolHelp{*this, "pnlToolHelp",
                               {.caption = "Press F1 for help", .align = forms::Align::Bottom,
                                .alignment = forms::Alignment::Left, .height = 270}};
    forms::ListBox lstUndoStart{*this, "lstUndoStart", {.visible = false, .tabStop = false}};
    forms::ListBox lstUndoLength{*this, "lstUndoLength", {.visible = false, .tabStop = false}};
    forms::ListBox lstUndoReplace{*this, "lstUndoReplace", {.visible = false, .tabStop = false}};
    forms::ListBox lstUndoLastEdit{*this, "lstUndoLastEdit", {.visible = false, .tabStop = false}};

    MenuTree menus{*this};
    // The items that code outside the menus' own handlers reads or switches.
    forms::Menu& mnuFileSave;
    forms::Menu& mnuFileSaveas;
    forms::Menu& mnuEdit;
    forms::Menu& mnuEditUndo;
    forms::Menu& mnuEditRedo;
    forms::Menu& mnuEditCut;
    forms::Menu& mnuEditCopy;
    forms::Menu& mnuEditPaste;
    forms::Menu& mnuEnhanced;
    forms::Menu& mnuMacroUser(int index) { return menus.item("mnuMacroUser", index); }
    forms::Menu& menuItem(std::string_view name, int index = -1) { return menus.item(name, index); }

    // Sets the status line's text; it stays until the next call.
    void ShowStatusText(std::string_view text);

    // ---- handlers ------------------------------------------------------------
    void Form_Load();
    void Form_Resize();
    void Form_Unload(bool& cancel);
    void Document_MouseDown(int button, int shift, int x, int y);
    void Document_MouseMove();
    void pnlToolbar_Click();
    void pnlToolbar_MouseMove();
    void pnlToolHelp_Click();
    void pnlToolHelp_MouseMove();

    // In editor/undo.cpp: typing and deleting record their
    // own undo pieces; every change marks the document modified.
    void Document_KeyDown(int& keyCode, int shift);
    void Document_KeyPress(int& keyAscii);
    void Document_Change();
    // In editor/edit_menu.cpp: opening it enables Undo, Cut,
    // Copy and Paste; the clipboard commands.
    void mnuEdit_Click();
    void mnuEditUndo_Click();
    void mnuEditCut_Click();
    void mnuEditCopy_Click();
    void mnuEditPaste_Click();
    // In editor/file_routines.cpp.
    void mnuFileImport_Click();
    void mnuFileView_Click();
    // In editor/find_window.cpp.
    void mnuEditFind_Click();
    void mnuEditFindNext_Click();
    // Delete Current Tag's (editor/delete_tag.cpp).
    void mnuEditDelete_Click();
    // Edit Current Tag's (editor/edit_current_tag.cpp).
    void mnuEditTag_Click();

    // This window's own (editor/main_menus.cpp).
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileSaveas_Click();
    void mnuFileSave_Click();
    void mnuFileExit_Click();
    void mnuEditRedo_Click();
    void mnuHelpSearch_Click();
    void mnuHelpContents_Click();

    // Tools and arrows (editor/tool_buttons.cpp).
    void tool_Click(const Tool& tool);
    void tool_MouseDown(const Tool& tool, int button);
    void tool_MouseMove(const Tool& tool);
    void arrow_Click(const ToolbarArrow& arrow);
    void arrow_MouseMove(const ToolbarArrow& arrow);

private:
    void wireMenus();
    void wireTools();
    void runMenuCommand(const MenuCommand& row);
    void openTagDialog(const MenuCommand& row);
    void openInputDialog(const MenuCommand& row);
    void openOtherDialog(const MenuCommand& row);
};

}  // namespace quillet
