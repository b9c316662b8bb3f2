// The tool table: the one catalogue of the tools the toolbar strip of `main`
// can show, and every lookup made about them. The toolbar layout turns codes
// into buttons, the main window shows the hints, the tool buttons run the
// commands and the help, and the Options dialog turns codes into names and
// back, fills its lists by category, expands groups and previews faces: all of
// them from here, so that a code, a name and a button always agree.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "editor/window/command_table.h"

namespace quillet {

// A tool code is two characters, both decimal digits, matched exactly. "00" is
// the separator (a 60-twip gap on the strip, any number of times); "01" to "78"
// are the 77 tools, "39" belonging to none.
inline constexpr std::string_view kSeparatorCode = "00";
inline constexpr std::string_view kSeparatorName = "Separator";

// The profile's default layout (key `ToolButtons`): New HTML, Open File, Save
// File, separator, Strong, Bold, Emphasis, Italic, Line Break, Paragraph,
// PreFormatted, Heading, separator, Comment, Horizontal Rule, Image, Hypertext
// Link, Define Anchor.
inline constexpr std::string_view kDefaultToolCodes = "010203000607080923222811002441403738";

// The Options dialog's "Load Default" set: the profile default without Heading.
std::span<const std::string_view> StandardToolSet();

// The categories in the order of the Options dialog's category list; the last,
// "All Buttons", has no group entry.
enum class ToolCategory {
    FileTools, TextAttributes, Formatting, SpecialEntities, Tables, Lists, Forms, EnhancedTools, AllButtons
};

struct CategoryRow {
    ToolCategory category{};
    std::string_view name{};
    std::string_view groupEntry{};  // empty for "All Buttons"
};

std::span<const CategoryRow> Categories();

// What a tool button shows. A caption face is drawn in its own font and 3D
// text style (3 inset light, 4 inset heavy); a caption "&&" shows one "&".
// The two Symbol-font captions hold the single byte the font maps (211 the
// copyright sign, 210 the registered sign); the backend shows the character it
// stands for. A picture face has no caption and names its picture by id.
enum class FaceKind { Caption, Picture };

struct ToolFace {
    FaceKind kind = FaceKind::Caption;
    std::string_view caption{};
    std::string_view pictureId{};
    std::string_view picture{};  // what the picture shows
    std::string_view fontName = "MS Sans Serif";
    double fontSize = 8.25;
    bool bold = true;
    bool italic = false;
    bool underline = false;
    bool strikethrough = false;
    int textStyle = 3;
};

// What a click on a toolbar button runs. Nearly every tool runs the Click of
// one menu item; Open runs the open routine itself, Save runs Save while that
// item is enabled and Save As otherwise, and the arrows scroll the strip.
enum class ToolAction { MenuClick, OpenDocument, SaveOrSaveAs, ScrollToolbar };

struct ToolCommand {
    ToolAction action = ToolAction::MenuClick;
    std::string_view menuItem{};      // MenuClick, and SaveOrSaveAs while the item is enabled
    std::string_view elseMenuItem{};  // SaveOrSaveAs while `menuItem` is disabled
    int scrollDirection = 0;        // ScrollToolbar: 1 back to the start, -1 on to the end
};

struct Tool {
    std::string_view code{};
    std::string_view name{};      // display name: unique, compared exactly
    ToolCategory category{};
    std::string_view button{};    // its own 3D button inside `pnlToolbar`
    ToolFace face{};
    int helpContext{};            // opened by a right click on the button
    std::string_view hint{};      // status-line text; empty: the status line keeps its text
    ToolCommand command{};
    EnhancedSwitch enhancedSwitch = EnhancedSwitch::None;
};

// The two scroll arrows of the strip: buttons that are not tools (no code, no
// right-button help).
struct ToolbarArrow {
    std::string_view button{};
    std::string_view hint{};
    ToolCommand command{};
};

// All 77 tools, category by category in the order File Tools, Text Attributes,
// Formatting, Special Entities, Forms, Tables, Lists, Enhanced Tools: the order
// of "All Buttons", which differs from the category list.
std::span<const Tool> Tools();
std::span<const ToolbarArrow> ToolbarArrows();

// Rows by key; nullptr for anything else ("00" is no tool).
const Tool* FindToolByCode(std::string_view code);
const Tool* FindToolByName(std::string_view name);
const Tool* FindToolByButton(std::string_view button);
const ToolbarArrow* FindToolbarArrow(std::string_view button);

// "Separator" for "00", the display name for a tool code, nothing otherwise.
std::optional<std::string_view> NameOfCode(std::string_view code);
// "00" for "Separator", the code for a display name, nothing otherwise.
std::optional<std::string_view> CodeOfName(std::string_view name);
// The tool's button; nothing for "00" and for pairs that name no tool.
std::optional<std::string_view> ButtonOfCode(std::string_view code);
// The face of a tool's display name; nullptr for "Separator", groups and others.
const ToolFace* FaceOfName(std::string_view name);

// The available list for a category name: "Separator", then (unless "All
// Buttons") the group entry, then the tools in list order. A text that is no
// category gives "Separator" alone.
std::vector<std::string_view> ToolsOfCategory(std::string_view category);
bool IsGroupEntry(std::string_view name);
// "Separator" and the category's tools in group order ("All Text Tools" puts
// Superscript before Subscript); empty for a text that is no group entry.
std::vector<std::string_view> MembersOfGroup(std::string_view groupEntry);

// Of any of the 79 strip buttons (77 tools, 2 arrows). A button that is neither
// gives an empty hint, no help and no command.
std::string_view HintOfButton(std::string_view button);
std::optional<int> HelpOfButton(std::string_view button);
std::optional<ToolCommand> CommandOfButton(std::string_view button);

// A layout string is the strip's codes run together. Reading takes pair k from
// characters 2k and 2k+1, ignores an odd last character and skips every pair
// that is neither "00" nor a tool code.
std::vector<std::string_view> ReadLayoutCodes(std::string_view layout);
std::vector<std::string_view> ReadLayout(std::string_view layout);  // display names
// Writing appends "00" for "Separator" and a tool's code for its display name;
// any other entry contributes nothing.
std::string WriteLayout(std::span<const std::string_view> names);

}  // namespace quillet
