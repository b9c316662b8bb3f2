/*
 * Pins the table behind the menu bar, so that a change to any row has to be made here as well. One
 * test compares the rows with a full copy in display order, and others check rules across the
 * whole table, such as parents before children and unique shortcuts. The dialog, tag dialog and
 * enhanced-switch settings are not in that copy and have tests of their own. The last tests cover
 * how the switches combine and how a row is looked up by name and index.
 */
#include "editor/window/command_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

namespace quillet {
namespace {

using F = Family;

// The rows below are filled in by position, so a field added, removed or moved here shifts the
// values of every row. Neighbouring strings would still compile when swapped.
struct ExpectedItem {
    std::string_view item;
    // -1 for an item that stands alone; the five mnuMacroUser rows share a name and are told apart
    // by 0 to 4.
    int index;
    // The item name of the title or submenu that holds this row, not its caption. It is empty for
    // the titles on the bar itself.
    std::string_view parent;
    // The & marks the letter used as the menu's access key, so moving it changes the keyboard use
    // and not just the text. Separators have no caption.
    std::string_view caption;
    std::string_view shortcut;
    // False for Save, Redo, Paste and the five macro items; the other rows start enabled.
    bool enabledAtStart;
    Family family;
    // Rows of family T hold a start tag left open, such as <HR, while rows of family W hold
    // finished text, such as <B> or &LT;. Closing a T row's tag here would break that difference.
    // The macro rows are empty.
    std::string_view startText;
    // Empty where nothing follows the insertion, as for <LI or &COPY;. Some values end in a line
    // break that belongs to the text, and the heading's </H stops short of its number just as its
    // <H does.
    std::string_view endText;
    // Non-zero on the T rows and 0 on the rest. The numbers are not unique: both cell rows have
    // 831 and both list item rows have 835.
    int helpContext;
    std::string_view inputType;
    // Rows of family M name an action here and rows of family D name a window, so the field has to
    // be read together with the family. Two rows may share a window, as the link and anchor items
    // do with URLLink.
    std::string_view target;
};

// The whole menu bar in display order.
constexpr ExpectedItem kExpectedMenu[] = {
    {"mnuFile", -1, "", "&File", "", true, F::Title, "", "", 0, "", ""},
    {"mnuFileNew", -1, "mnuFile", "&New...", "Ctrl+N", true, F::M, "", "", 0, "", "NewDocument"},
    {"mnuFileOpen", -1, "mnuFile", "&Open...", "", true, F::M, "", "", 0, "", "OpenDocument"},
    {"mnuFileSaveas", -1, "mnuFile", "Save &As...", "", true, F::M, "", "", 0, "", "SaveDocumentAs"},
    {"mnuFileSave", -1, "mnuFile", "&Save", "Ctrl+S", false, F::M, "", "", 0, "", "SaveDocument"},
    {"separator1", -1, "mnuFile", "", "", true, F::Separator, "", "", 0, "", ""},
    {"mnuFileView", -1, "mnuFile", "&Launch Browser", "F2", true, F::M, "", "", 0, "", "LaunchBrowser"},
    {"mnuFileImport", -1, "mnuFile", "&Import File", "", true, F::M, "", "", 0, "", "ImportFile"},
    {"mnuFileOptions", -1, "mnuFile", "O&ptions...", "", true, F::D, "", "", 0, "", "frmOptions"},
    {"separator2", -1, "mnuFile", "", "", true, F::Separator, "", "", 0, "", ""},
    {"mnuFileExit", -1, "mnuFile", "E&xit", "", true, F::M, "", "", 0, "", "UnloadMain"},
    {"mnuEdit", -1, "", "&Edit", "", true, F::Title, "", "", 0, "", ""},
    {"mnuEditUndo", -1, "mnuEdit", "&Undo", "Ctrl+Z", true, F::M, "", "", 0, "", "Undo"},
    {"mnuEditRedo", -1, "mnuEdit", "&Redo Last Insert", "Ctrl+Y", false, F::M, "", "", 0, "", "RedoLastInsert"},
    {"mnuEditDelete", -1, "mnuEdit", "&Delete Current Tag", "Ctrl+D", true, F::M, "", "", 0, "", "DeleteCurrentTag"},
    {"mnuEditTag", -1, "mnuEdit", "&Edit Current Tag", "Ctrl+E", true, F::M, "", "", 0, "", "EditCurrentTag"},
    {"separator3", -1, "mnuEdit", "", "", true, F::Separator, "", "", 0, "", ""},
    {"mnuEditCut", -1, "mnuEdit", "&Cut", "Ctrl+X", true, F::M, "", "", 0, "", "CutSelection"},
    {"mnuEditCopy", -1, "mnuEdit", "C&opy", "Ctrl+C", true, F::M, "", "", 0, "", "CopySelection"},
    {"mnuEditPaste", -1, "mnuEdit", "&Paste", "Ctrl+V", false, F::M, "", "", 0, "", "PasteClipboard"},
    {"separator4", -1, "mnuEdit", "", "", true, F::Separator, "", "", 0, "", ""},
    {"mnuEditFind", -1, "mnuEdit", "&Find", "Ctrl+F", true, F::M, "", "", 0, "", "Find"},
    {"mnuEditFindNext", -1, "mnuEdit", "Find &Next", "F3", true, F::M, "", "", 0, "", "FindNext"},
    {"mnuInsert", -1, "", "&Insert", "", true, F::Title, "", "", 0, "", ""},
    {"mnuInsLink", -1, "mnuInsert", "&Hypertext Link", "Ctrl+L", true, F::D, "", "", 0, "", "URLLink"},
    {"mnuInsAnchor", -1, "mnuInsert", "Define &Anchor", "Ctrl+A", true, F::D, "", "", 0, "", "URLLink"},
    {"mnuInsRule", -1, "mnuInsert", "Horizontal &Rule", "Ctrl+R", true, F::T, "<HR", "", 807, "", ""},
    {"mnuInsImage", -1, "mnuInsert", "&Image", "Ctrl+I", true, F::D, "", "", 0, "", "ImageSel"},
    {"mnuInsertMap", -1, "mnuInsert", "Image Ma&p", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuInsMapNew", -1, "mnuInsertMap", "&New Image Map", "", true, F::T, "<MAP", "</MAP>\r\n", 868, "", ""},
    {"mnuInsMapArea", -1, "mnuInsertMap", "&Area Definition", "", true, F::D, "", "", 0, "", "frmArea"},
    {"mnuInsForm", -1, "mnuInsert", "&Form", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuInsFormNew", -1, "mnuInsForm", "&New Form", "", true, F::D, "", "", 0, "", "frmForm"},
    {"mnuInsFormText", -1, "mnuInsForm", "&Text Field", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuInsFormTextS", -1, "mnuInsFormText", "&Single Line", "", true, F::I, "", "", 0, "TEXT", ""},
    {"mnuInsFormTextM", -1, "mnuInsFormText", "&Multi Line", "", true, F::T, "<TEXTAREA", "</TEXTAREA>", 841, "", ""},
    {"mnuInsFormPass", -1, "mnuInsForm", "&Password Field", "", true, F::I, "", "", 0, "PASSWORD", ""},
    {"mnuInsFormChk", -1, "mnuInsForm", "&Checkbox", "", true, F::I, "", "", 0, "CHECKBOX", ""},
    {"mnuInsFormRadio", -1, "mnuInsForm", "Ra&dio Button", "", true, F::I, "", "", 0, "RADIO", ""},
    {"mnuInsFormSelect", -1, "mnuInsForm", "S&elect Menu", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuInsFormSelectNew", -1, "mnuInsFormSelect", "&New Select Menu", "", true, F::I, "", "", 0, "SELECT", ""},
    {"mnuInsFormSelectItem", -1, "mnuInsFormSelect", "&Option Item", "", true, F::I, "", "", 0, "OPTION", ""},
    {"mnuInsFormRange", -1, "mnuInsForm", "R&ange Field", "", true, F::I, "", "", 0, "RANGE", ""},
    {"mnuInsFormScribble", -1, "mnuInsForm", "Scribble on &Image", "", true, F::I, "", "", 0, "SCRIBBLE", ""},
    {"mnuInsFormAttach", -1, "mnuInsForm", "&File Attachment", "", true, F::I, "", "", 0, "FILE", ""},
    {"mnuInsFormHidden", -1, "mnuInsForm", "&Hidden Field", "", true, F::I, "", "", 0, "HIDDEN", ""},
    {"mnuInsFormSubmit", -1, "mnuInsForm", "&Submit Button", "", true, F::I, "", "", 0, "SUBMIT", ""},
    {"mnuInsFormImage", -1, "mnuInsForm", "I&mage Button", "", true, F::I, "", "", 0, "IMAGE", ""},
    {"mnuInsFormReset", -1, "mnuInsForm", "&Reset Button", "", true, F::I, "", "", 0, "RESET", ""},
    {"mnuInsTable", -1, "mnuInsert", "&Table", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuInsTblNew", -1, "mnuInsTable", "New &Table", "", true, F::D, "", "", 0, "", "frmTable"},
    {"mnuInsTblRow", -1, "mnuInsTable", "New &Row", "", true, F::T, "<TR", "</TR>", 830, "", ""},
    {"mnuInsTblHC", -1, "mnuInsTable", "New &Header Cell", "", true, F::T, "<TH", "</TH>", 831, "", ""},
    {"mnuInsTblDC", -1, "mnuInsTable", "New &Data Cell", "", true, F::T, "<TD", "</TD>", 831, "", ""},
    {"mnuInsList", -1, "mnuInsert", "&List", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuInsUList", -1, "mnuInsList", "&UnOrdered List", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuInsULNew", -1, "mnuInsUList", "&New List", "", true, F::T, "<UL", "</UL>", 832, "", ""},
    {"mnuInsULI", -1, "mnuInsUList", "List &Item", "", true, F::T, "<LI", "", 835, "", ""},
    {"mnuInsOList", -1, "mnuInsList", "&Ordered List", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuInsOLNew", -1, "mnuInsOList", "&New List", "", true, F::T, "<OL", "</OL>", 833, "", ""},
    {"mnuInsOLI", -1, "mnuInsOList", "List &Item", "", true, F::T, "<LI", "", 835, "", ""},
    {"mnuInsDList", -1, "mnuInsList", "&Definition List", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuInsDLNew", -1, "mnuInsDList", "&New List", "", true, F::T, "<DL", "</DL>", 836, "", ""},
    {"mnuInsDT", -1, "mnuInsDList", "&Term", "", true, F::T, "<DT", "", 837, "", ""},
    {"mnuInsDD", -1, "mnuInsDList", "&Definition", "", true, F::T, "<DD", "", 838, "", ""},
    {"mnuFormat", -1, "", "F&ormat", "", true, F::Title, "", "", 0, "", ""},
    {"mnuForParagraph", -1, "mnuFormat", "&Paragraph", "Ctrl+P", true, F::T, "<P", "</P>\r\n", 815, "", ""},
    {"mnuInsDiv", -1, "mnuFormat", "&Division", "", true, F::T, "<DIV", "</DIV>\r\n", 870, "", ""},
    {"mnuForBreak", -1, "mnuFormat", "&Line Break", "Ctrl+B", true, F::T, "<BR", "", 816, "", ""},
    {"mnuForComment", -1, "mnuFormat", "Co&mment", "Ctrl+M", true, F::W, "<!-- ", " -->", 0, "", ""},
    {"mnuForStrike", -1, "mnuFormat", "&Strikethrough", "", true, F::W, "<S>", "</S>", 0, "", ""},
    {"mnuForSmallQuote", -1, "mnuFormat", "Small &Quote", "", true, F::W, "<Q>", "</Q>", 0, "", ""},
    {"mnuForQuote", -1, "mnuFormat", "Block Q&uote", "Ctrl+Q", true, F::T, "<BLOCKQUOTE", "</BLOCKQUOTE>", 820, "", ""},
    {"mnuForPre", -1, "mnuFormat", "P&reFormatted", "Ctrl+O", true, F::T, "<PRE", "</PRE>\r\n", 821, "", ""},
    {"mnuForAuthor", -1, "mnuFormat", "Author &Name", "", true, F::W, "<AU>", "</AU>", 0, "", ""},
    {"mnuForExample", -1, "mnuFormat", "E&xample Text", "", true, F::W, "<XMP>", "</XMP>", 0, "", ""},
    {"mnuForVar", -1, "mnuFormat", "&Variable Name", "", true, F::W, "<VAR>", "</VAR>", 0, "", ""},
    {"mnuForAddress", -1, "mnuFormat", "&Address", "", true, F::T, "<ADDRESS", "</ADDRESS>", 825, "", ""},
    {"mnuForCode", -1, "mnuFormat", "Co&de", "", true, F::W, "<CODE>", "</CODE>", 0, "", ""},
    {"mnuForSamp", -1, "mnuFormat", "&HTML Sample", "", true, F::W, "<SAMP>", "</SAMP>", 0, "", ""},
    {"mnuText", -1, "", "Text &Style", "", true, F::Title, "", "", 0, "", ""},
    {"mnuTextStrong", -1, "mnuText", "&Strong", "", true, F::W, "<STRONG>", "</STRONG>", 0, "", ""},
    {"mnuTextBold", -1, "mnuText", "&Bold", "", true, F::W, "<B>", "</B>", 0, "", ""},
    {"mnuTextEmphasis", -1, "mnuText", "&Emphasis", "", true, F::W, "<EM>", "</EM>", 0, "", ""},
    {"mnuTextItalic", -1, "mnuText", "&Italic", "", true, F::W, "<I>", "</I>", 0, "", ""},
    {"mnuTextUnderline", -1, "mnuText", "&Underline", "", true, F::W, "<U>", "</U>", 0, "", ""},
    {"mnuTextSub", -1, "mnuText", "Subsc&ript", "", true, F::W, "<SUB>", "</SUB>", 0, "", ""},
    {"mnuTextSuper", -1, "mnuText", "Su&perscript", "", true, F::W, "<SUP>", "</SUP>", 0, "", ""},
    {"mnuTextHeading", -1, "mnuText", "&Heading", "", true, F::T, "<H", "</H", 813, "", ""},
    {"mnuTextCharacters", -1, "mnuText", "S&pecial", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuTextCharLess", -1, "mnuTextCharacters", "&Less Than", "", true, F::W, "&LT;", "", 0, "", ""},
    {"mnuTextCharGreat", -1, "mnuTextCharacters", "&Greater Than", "", true, F::W, "&GT;", "", 0, "", ""},
    {"mnuTextCharAmpersand", -1, "mnuTextCharacters", "&Ampersand", "", true, F::W, "&AMP;", "", 0, "", ""},
    {"mnuTextCharCopy", -1, "mnuTextCharacters", "&CopyRight", "", true, F::W, "&COPY;", "", 0, "", ""},
    {"mnuTextCharReg", -1, "mnuTextCharacters", "&Reg'd Trademark", "", true, F::W, "&REG;", "", 0, "", ""},
    {"mnuEnhanced", -1, "", "E&nhanced", "", true, F::Title, "", "", 0, "", ""},
    {"mnuEnhFont", -1, "mnuEnhanced", "Fon&t Size/Colour", "", true, F::D, "", "", 0, "", "frmFont"},
    {"mnuEnhMarquee", -1, "mnuEnhanced", "&Marquee", "", true, F::D, "", "", 0, "", "frmMarquee"},
    {"mnuEnhBGSound", -1, "mnuEnhanced", "&Background Sound", "", true, F::T, "<BGSOUND", "", 856, "", ""},
    {"mnuEnhApplet", -1, "mnuEnhanced", "&Java Applet", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuEnhJavaApplet", -1, "mnuEnhApplet", "New &Applet", "", true, F::D, "", "", 0, "", "frmApplet"},
    {"mnuEnhJavaParam", -1, "mnuEnhApplet", "&Parameter", "", true, F::T, "<PARAM", "", 867, "", ""},
    {"mnuEnhEmbed", -1, "mnuEnhanced", "&Embed Object", "", true, F::D, "", "", 0, "", "frmObject"},
    {"mnuEnhNOBR", -1, "mnuEnhanced", "&No Break Section", "", true, F::W, "<NOBR>", "</NOBR>", 0, "", ""},
    {"mnuEnhWBreak", -1, "mnuEnhanced", "&Word Break", "", true, F::W, "<WBR>", "", 0, "", ""},
    {"mnuEnhSpace", -1, "mnuEnhanced", "&Spacer", "", true, F::D, "", "", 0, "", "frmSpace"},
    {"mnuEnhMulticol", -1, "mnuEnhanced", "Multico&lumn", "", true, F::D, "", "", 0, "", "frmMulticol"},
    {"mnuEnhCenter", -1, "mnuEnhanced", "&Center", "", true, F::W, "<CENTER>\r\n", "</CENTER>", 0, "", ""},
    {"mnuEnhFrame", -1, "mnuEnhanced", "&Frames", "", true, F::Submenu, "", "", 0, "", ""},
    {"mnuEnhFrameSet", -1, "mnuEnhFrame", "Frame&Set", "", true, F::D, "", "", 0, "", "frmFrame"},
    {"mnuEnhFrameFrame", -1, "mnuEnhFrame", "&Frame", "", true, F::T, "<FRAME", "", 861, "", ""},
    {"mnuEnhFrameNo", -1, "mnuEnhFrame", "&NoFrame", "", true, F::W, "<NOFRAMES>", "</NOFRAMES>", 0, "", ""},
    {"mnuMacros", -1, "", "&Macros", "", true, F::Title, "", "", 0, "", ""},
    {"mnuMacroDefine", -1, "mnuMacros", "&Define", "", true, F::D, "", "", 0, "", "frmMacro"},
    {"separator5", -1, "mnuMacros", "", "", true, F::Separator, "", "", 0, "", ""},
    {"mnuMacroUser", 0, "mnuMacros", "undefined", "F5", false, F::W, "", "", 0, "", ""},
    {"mnuMacroUser", 1, "mnuMacros", "undefined", "F6", false, F::W, "", "", 0, "", ""},
    {"mnuMacroUser", 2, "mnuMacros", "undefined", "F7", false, F::W, "", "", 0, "", ""},
    {"mnuMacroUser", 3, "mnuMacros", "undefined", "F8", false, F::W, "", "", 0, "", ""},
    {"mnuMacroUser", 4, "mnuMacros", "undefined", "F9", false, F::W, "", "", 0, "", ""},
    {"mnuHelp", -1, "", "&Help", "", true, F::Title, "", "", 0, "", ""},
    {"mnuHelpAbout", -1, "mnuHelp", "&About", "", true, F::D, "", "", 0, "", "About"},
    {"mnuHelpSearch", -1, "mnuHelp", "&Search for Help on...", "Ctrl+H", true, F::M, "", "", 0, "", "HelpSearch"},
    {"mnuHelpContents", -1, "mnuHelp", "&Contents", "F1", true, F::M, "", "", 0, "", "HelpContents"},
};

// Names a row in failure messages. The index is added from 0 upwards, so the macro items read
// mnuMacroUser(0) to mnuMacroUser(4) and can be told apart, while an item with -1 shows its bare
// name.
std::string Describe(const ExpectedItem& row) {
    return std::string(row.item) + (row.index >= 0 ? "(" + std::to_string(row.index) + ")" : "");
}

// Rows are compared by position, so an item added in the middle or moved makes the rows after it
// fail as well. The first failing row is the one to look at.
TEST(CommandTable, EveryMenuRowMatchesTheDesignInDisplayOrder) {
    const auto rows = MenuCommands();
    // Stops the test on a difference in count, because the loop runs over the table's rows and
    // would read past the end of kExpectedMenu if the table were longer.
    ASSERT_EQ(rows.size(), std::size(kExpectedMenu));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const ExpectedItem& want = kExpectedMenu[i];
        const MenuCommand& got = rows[i];
        // The trace names the expected item, so a message still tells which row was meant when
        // another item stands in its place.
        SCOPED_TRACE("row " + std::to_string(i) + ": " + Describe(want));
        // The checks of a row do not stop at a mismatch, so one run lists each field that differs.
        EXPECT_EQ(got.item, want.item);
        EXPECT_EQ(got.index, want.index);
        EXPECT_EQ(got.parent, want.parent);
        EXPECT_EQ(got.caption, want.caption);
        EXPECT_EQ(got.shortcut, want.shortcut);
        EXPECT_EQ(got.enabledAtStart, want.enabledAtStart);
        EXPECT_EQ(got.family, want.family);
        EXPECT_EQ(got.startText, want.startText);
        EXPECT_EQ(got.endText, want.endText);
        EXPECT_EQ(got.helpContext, want.helpContext);
        EXPECT_EQ(got.inputType, want.inputType);
        EXPECT_EQ(got.target, want.target);
    }
}

// Lets a menu be built in a single pass over the table, since the holder of an item has been seen
// by the time the item comes up. For mnuInsULNew that means mnuInsert, mnuInsList and mnuInsUList
// come first, in that order.
TEST(CommandTable, ParentsComeBeforeTheirItemsAndHoldThem) {
    std::set<std::string_view> containers;
    for (const MenuCommand& row : MenuCommands()) {
        SCOPED_TRACE(std::string(row.item));
        if (row.family == F::Title) {
            EXPECT_TRUE(row.parent.empty());
        } else {
            // The set holds only titles and submenus, so a parent that is misspelt, comes later or
            // is an ordinary item fails here. Separators need a parent too.
            EXPECT_TRUE(containers.count(row.parent)) << "parent " << row.parent << " not yet seen";
        }
        // Added after the check, so a row that names itself as its parent fails.
        if (row.family == F::Title || row.family == F::Submenu) containers.insert(row.item);
    }
}

TEST(CommandTable, ShortcutsAreUniqueAndKeepTheDesignedKeys) {
    std::set<std::string_view> seen;
    for (const MenuCommand& row : MenuCommands()) {
        // Rows without a shortcut all hold the same empty string and would otherwise count as
        // duplicates.
        if (row.shortcut.empty()) continue;
        // insert reports false when the key is already in the set. The comparison is by exact
        // text, so the same keys spelt in two ways would pass as different.
        EXPECT_TRUE(seen.insert(row.shortcut).second) << row.shortcut << " twice";
    }
    // Keys a text box would otherwise claim for itself.
    EXPECT_EQ(FindMenuCommand("mnuInsAnchor")->shortcut, "Ctrl+A");
    EXPECT_EQ(FindMenuCommand("mnuForBreak")->shortcut, "Ctrl+B");
    EXPECT_EQ(FindMenuCommand("mnuForPre")->shortcut, "Ctrl+O");
}

// Checks how each dialog is opened, which the full comparison leaves out. The link and anchor
// items open the same window, URLLink, and differ only in their opening, so the window's name
// alone does not identify the command.
TEST(CommandTable, DialogOpenersCarryTheirPresets) {
    struct Case {
        std::string_view item;
        std::string_view window;
        DialogOpening opening;
        // Filled for two dialogs only: the options have "main" and the image dialog has
        // "main.Document". An empty string is checked as strictly as a filled one.
        std::string_view returnTarget;
    };
    const Case cases[] = {
        {"mnuFileOptions", "frmOptions", DialogOpening::LoadThenShow, "main"},
        {"mnuInsLink", "URLLink", DialogOpening::LinkDialog, ""},
        {"mnuInsAnchor", "URLLink", DialogOpening::AnchorDialog, ""},
        {"mnuInsImage", "ImageSel", DialogOpening::Show, "main.Document"},
        {"mnuInsMapArea", "frmArea", DialogOpening::Show, ""},
        {"mnuInsFormNew", "frmForm", DialogOpening::Show, ""},
        {"mnuInsTblNew", "frmTable", DialogOpening::LoadThenShow, ""},
        {"mnuEnhFont", "frmFont", DialogOpening::Show, ""},
        {"mnuEnhMarquee", "frmMarquee", DialogOpening::Show, ""},
        {"mnuEnhJavaApplet", "frmApplet", DialogOpening::Show, ""},
        {"mnuEnhEmbed", "frmObject", DialogOpening::Show, ""},
        {"mnuEnhSpace", "frmSpace", DialogOpening::Show, ""},
        {"mnuEnhMulticol", "frmMulticol", DialogOpening::Show, ""},
        {"mnuEnhFrameSet", "frmFrame", DialogOpening::Show, ""},
        {"mnuMacroDefine", "frmMacro", DialogOpening::Show, ""},
        {"mnuHelpAbout", "About", DialogOpening::Show, ""},
    };
    std::size_t dialogs = 0;
    // The comparison gives a bool, which adds 1 for each dialog row and 0 for any other.
    for (const MenuCommand& row : MenuCommands()) dialogs += row.family == F::D;
    // The loop below visits only the listed items, so without this count a new dialog row would go
    // unnoticed. The 16 different names, each found with family D, then account for every dialog
    // in the table.
    EXPECT_EQ(dialogs, std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item));
        const MenuCommand* row = FindMenuCommand(c.item);
        // The lines below read through the pointer, so a missing item has to end the test here.
        // The cases after it are then not run.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->family, F::D);
        EXPECT_EQ(row->target, c.window);
        EXPECT_EQ(row->opening, c.opening);
        EXPECT_EQ(row->returnTarget, c.returnTarget);
    }
}

TEST(CommandTable, OnlyTheAppletParameterOpensTheTagDialogWithOKDisabled) {
    for (const MenuCommand& row : MenuCommands()) {
        // Compares two truths, so it fails both when another row sets the flag and when
        // mnuEnhJavaParam loses it.
        EXPECT_EQ(row.disableTagOK, row.item == "mnuEnhJavaParam") << row.item;
    }
}

// The rule stands on each row of the menu, on the title and the submenus as well as on the items
// inside them. The Frames and Java Applet submenus have the same rule as their items, so a submenu
// is never available with its contents ruled out by the switches, or the reverse.
TEST(CommandTable, EnhancedMenuFollowsTheTwoSwitches) {
    struct Case {
        std::string_view item;
        EnhancedSwitch rule;
    };
    const Case cases[] = {
        {"mnuEnhanced", EnhancedSwitch::Either},
        {"mnuEnhCenter", EnhancedSwitch::Either},
        {"mnuEnhWBreak", EnhancedSwitch::Either},
        {"mnuEnhNOBR", EnhancedSwitch::Either},
        {"mnuEnhFont", EnhancedSwitch::Either},
        {"mnuEnhFrame", EnhancedSwitch::Either},
        {"mnuEnhFrameSet", EnhancedSwitch::Either},
        {"mnuEnhFrameFrame", EnhancedSwitch::Either},
        {"mnuEnhFrameNo", EnhancedSwitch::Either},
        {"mnuEnhEmbed", EnhancedSwitch::Either},
        {"mnuEnhApplet", EnhancedSwitch::Either},
        {"mnuEnhJavaApplet", EnhancedSwitch::Either},
        {"mnuEnhJavaParam", EnhancedSwitch::Either},
        {"mnuEnhMulticol", EnhancedSwitch::Netscape},
        {"mnuEnhSpace", EnhancedSwitch::Netscape},
        {"mnuEnhMarquee", EnhancedSwitch::IE},
        {"mnuEnhBGSound", EnhancedSwitch::IE},
    };
    std::size_t switched = 0;
    for (const MenuCommand& row : MenuCommands()) switched += row.enhancedSwitch != EnhancedSwitch::None;
    // Makes the list complete: 17 rows carry a rule, 13 for either switch and two for each one
    // alone. An item outside this menu that gained a rule would raise the count and fail.
    EXPECT_EQ(switched, std::size(cases));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item));
        const MenuCommand* row = FindMenuCommand(c.item);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->enhancedSwitch, c.rule);
    }
}

// Runs each rule against the settings. The rows {1, 0} and {0, 1} expect opposite results for the
// two single rules, so swapping the two arguments would be noticed; {1, 1} shows that the single
// rules do not exclude the other switch.
TEST(CommandTable, SwitchRulesHoldForEachSetting) {
    struct Case {
        int netscape, ie;
        bool either, netscapeOnly, ieOnly;
    };
    const Case cases[] = {
        {0, 0, false, false, false},
        {1, 0, true, true, false},
        {0, 1, true, false, true},
        {1, 1, true, true, true},
        {-1, 0, true, true, false},  // any non-zero value counts as on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.netscape) + "," + std::to_string(c.ie));
        // A row without a rule holds under every setting, even with both switches at 0, which is
        // what keeps the other menus independent of them.
        EXPECT_TRUE(EnhancedSwitchHolds(EnhancedSwitch::None, c.netscape, c.ie));
        EXPECT_EQ(EnhancedSwitchHolds(EnhancedSwitch::Either, c.netscape, c.ie), c.either);
        EXPECT_EQ(EnhancedSwitchHolds(EnhancedSwitch::Netscape, c.netscape, c.ie), c.netscapeOnly);
        EXPECT_EQ(EnhancedSwitchHolds(EnhancedSwitch::IE, c.netscape, c.ie), c.ieOnly);
    }
}

// The five items share one name, so both name and index are needed to reach one of them.
TEST(CommandTable, MacroItemsAreAControlArrayTakingTheirEntries) {
    for (int i = 0; i < 5; ++i) {
        const MenuCommand* row = FindMenuCommand("mnuMacroUser", i);
        ASSERT_NE(row, nullptr) << i;
        EXPECT_EQ(row->index, i);
        EXPECT_TRUE(row->TakesMacroEntry());
    }
    // Bold has the same family, W, as the macro items, so the family alone cannot decide which
    // rows take a macro entry.
    EXPECT_FALSE(FindMenuCommand("mnuTextBold")->TakesMacroEntry());
}

// A lookup without an index finds only rows whose index is -1, so the two kinds of item never
// stand in for each other. A failed lookup returns null, and callers have to check for it. Names
// are compared with case, and an empty name matches nothing.
TEST(CommandTable, LookupMatchesNameAndIndexExactly) {
    EXPECT_EQ(FindMenuCommand("mnuMacroUser"), nullptr);      // an array needs its index
    // One past the last macro item, whose index is 4.
    EXPECT_EQ(FindMenuCommand("mnuMacroUser", 5), nullptr);
    EXPECT_EQ(FindMenuCommand("mnuTextBold", 0), nullptr);    // a plain item has none
    EXPECT_EQ(FindMenuCommand("mnutextbold"), nullptr);
    EXPECT_EQ(FindMenuCommand(""), nullptr);
    // Separators have no caption but do have names of their own, so they can be looked up like any
    // other row.
    ASSERT_NE(FindMenuCommand("separator5"), nullptr);
    EXPECT_EQ(FindMenuCommand("separator5")->family, F::Separator);
}

}  // namespace
}  // namespace quillet
