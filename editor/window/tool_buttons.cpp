// The tool buttons and the two arrows of the toolbar strip: what a click, a
// right click and the mouse over them do. Their faces and their places on the
// strip are the toolbar layout's.
#include "editor/document/edit_routines.h"
#include "editor/document/file_routines.h"
#include "editor/window/main_window.h"
#include "editor/window/tool_table.h"
#include "editor/window/toolbar_layout.h"

namespace quillet {

ToolButtons::ToolButtons(forms::Panel3D& strip) {
    for (const Tool& tool : Tools()) {
        buttons_.emplace_back(strip, std::string(tool.button), ToolButtonDesign(tool));
    }
}

forms::Button3D* ToolButtons::find(std::string_view button) {
    for (forms::Button3D& candidate : buttons_) {
        if (candidate.Name() == button) return &candidate;
    }
    return nullptr;
}

void MainWindow::wireTools() {
    for (const Tool& tool : Tools()) {
        forms::Button3D& button = *toolButtons.find(tool.button);
        button.Click = [this, &tool] { tool_Click(tool); };
        button.MouseDown = [this, &tool](int pressed, int, int, int) { tool_MouseDown(tool, pressed); };
        // A tool without a hint (the Address tool) leaves the status line as it was.
        if (!tool.hint.empty()) button.MouseMove = [this, &tool](int, int, int, int) { tool_MouseMove(tool); };
    }
    for (const ToolbarArrow& arrow : ToolbarArrows()) {
        auto* button = dynamic_cast<forms::Button3D*>(control(arrow.button));
        button->Click = [this, &arrow] { arrow_Click(arrow); };
        button->MouseMove = [this, &arrow](int, int, int, int) { arrow_MouseMove(arrow); };
    }
}

void MainWindow::tool_Click(const Tool& tool) {
    const ToolCommand& command = tool.command;
    switch (command.action) {
    case ToolAction::MenuClick:
        menuItem(command.menuItem).Click();
        break;
    case ToolAction::OpenDocument:
        OpenDocument(ql);
        break;
    case ToolAction::SaveOrSaveAs:
        if (menuItem(command.menuItem).Enabled()) {
            menuItem(command.menuItem).Click();
        } else {
            menuItem(command.elseMenuItem).Click();
        }
        break;
    case ToolAction::ScrollToolbar:
        break;
    }
}

void MainWindow::tool_MouseDown(const Tool& tool, int button) {
    // The right button opens the tool's help and never runs its command.
    if (button == forms::vbRightButton) ShowHelpContext(ql, tool.helpContext);
}

void MainWindow::tool_MouseMove(const Tool& tool) { ShowStatusText(tool.hint); }

void MainWindow::arrow_Click(const ToolbarArrow& arrow) {
    ScrollToolbar(ql, arrow.command.scrollDirection);
    Document.SetFocus();
}

void MainWindow::arrow_MouseMove(const ToolbarArrow& arrow) { ShowStatusText(arrow.hint); }

}  // namespace quillet
