/*
 * Holds the menu bar as one constant array and gives read access to it. Small constexpr builders
 * fill in just the fields that a kind of row uses and leave the others at the defaults of
 * MenuCommand; three wrappers then adjust a finished row. MenuTree walks the array through
 * MenuCommands() to create the menus, MainWindow::wireMenus walks it again to attach the Click
 * handlers, and FindMenuCommand picks out a single row by name and index. The rows are constant,
 * so an enabled state that changes later lives in the menu and not here.
 */
#include "editor/window/command_table.h"

namespace quillet {
namespace {

// The parent stays empty, and that is what makes MenuTree attach the row to the form itself
// instead of to another menu.
constexpr MenuCommand Title(std::string_view item, std::string_view caption) {
    return {.item = item, .caption = caption, .family = Family::Title};
}

// A submenu is an ordinary child that other rows name as their parent. mnuInsFormText, for
// instance, has the parent mnuInsForm and is itself the parent of mnuInsFormTextS, so the nesting
// goes as deep as the rows say.
constexpr MenuCommand Submenu(std::string_view item, std::string_view parent, std::string_view caption) {
    return {.item = item, .parent = parent, .caption = caption, .family = Family::Submenu};
}

// No caption is given, because MenuTree supplies the dash for this family. The item name still has
// to be unique, since wireMenus looks up every row by name, separators included.
constexpr MenuCommand Separator(std::string_view item, std::string_view parent) {
    return {.item = item, .parent = parent, .family = Family::Separator};
}

// Both texts go to WrapSelection exactly as written, so a start tag must be complete here, closing
// bracket included, whereas T rows leave it open. An empty endText suits an insertion without a
// closing part, such as mnuEnhWBreak.
constexpr MenuCommand W(std::string_view item, std::string_view parent, std::string_view caption,
                        std::string_view shortcut, std::string_view startText, std::string_view endText) {
    return {.item = item, .parent = parent, .caption = caption, .shortcut = shortcut, .family = Family::W,
            .startText = startText, .endText = endText};
}

// The start text stops before the closing bracket, because it goes into txtTagStart of the tag
// dialog and not straight into the document.
constexpr MenuCommand T(std::string_view item, std::string_view parent, std::string_view caption,
                        std::string_view shortcut, int helpContext, std::string_view startText,
                        std::string_view endText) {
    // Designated initializers must follow the declaration order of MenuCommand, so helpContext
    // comes last here although it is passed before the texts.
    return {.item = item, .parent = parent, .caption = caption, .shortcut = shortcut, .family = Family::T,
            .startText = startText, .endText = endText, .helpContext = helpContext};
}

// The type is copied into txtInputType of frmInput. SELECT and OPTION travel the same way as the
// real input types, although in HTML they are elements of their own.
constexpr MenuCommand I(std::string_view item, std::string_view parent, std::string_view caption,
                        std::string_view inputType) {
    return {.item = item, .parent = parent, .caption = caption, .family = Family::I, .inputType = inputType};
}

// The window has to be registered with the program object: openOtherDialog asks hasWindow first
// and returns without doing anything when it is not. An empty returnTarget leaves the current
// ReturnTarget as it is. The link and anchor openings do not read returnTarget, so a value given
// with them has no effect.
constexpr MenuCommand D(std::string_view item, std::string_view parent, std::string_view caption,
                        std::string_view shortcut, std::string_view window,
                        DialogOpening opening = DialogOpening::Show, std::string_view returnTarget = {}) {
    // The window name goes into target, a field shared with M rows, so check the family before
    // using it as a window name.
    return {.item = item, .parent = parent, .caption = caption, .shortcut = shortcut, .family = Family::D,
            .target = window, .opening = opening, .returnTarget = returnTarget};
}

// wireMenus finds the handler by item in kRoutines, so a new row built here also needs an entry
// there under the same item name.
constexpr MenuCommand M(std::string_view item, std::string_view parent, std::string_view caption,
                        std::string_view shortcut, std::string_view routine) {
    return {.item = item, .parent = parent, .caption = caption, .shortcut = shortcut, .family = Family::M,
            .target = routine};
}

// The macro items share one name and differ in index, which makes the pair of name and index the
// key of a row. The index also picks the texts: Macro(2, "F7") wraps the selection in
// MacroStart[2] and MacroEnd[2]. The row's own texts stay empty, since runMenuCommand does not
// read them for a W row with index 0 or more.
constexpr MenuCommand Macro(int index, std::string_view shortcut) {
    return {.item = "mnuMacroUser", .parent = "mnuMacros", .caption = "undefined", .shortcut = shortcut,
            .enabledAtStart = false, .family = Family::W, .index = index};
}

// Takes the row by value and returns the changed copy, so it can go around any builder inside the
// constant array. The flag sets the state at creation and nothing later.
constexpr MenuCommand DisabledAtStart(MenuCommand row) {
    row.enabledAtStart = false;
    return row;
}

// Records the rule and checks nothing itself; EnhancedSwitchHolds gives the answer for the two
// settings. With Netscape at 1 and IE at 0, Either and Netscape rows hold and IE rows do not.
// enabledAtStart is not touched, so MenuTree still creates these rows enabled.
constexpr MenuCommand Needs(EnhancedSwitch rule, MenuCommand row) {
    row.enhancedSwitch = rule;
    return row;
}

constexpr MenuCommand WithTagOKDisabled(MenuCommand row) {
    row.disableTagOK = true;
    return row;
}

constexpr auto Either = EnhancedSwitch::Either;
constexpr auto Netscape = EnhancedSwitch::Netscape;
constexpr auto IE = EnhancedSwitch::IE;
constexpr auto LoadThenShow = DialogOpening::LoadThenShow;

// The order of the rows matters. MenuTree looks a parent up among the menus it has already made,
// so a title or submenu must stand above its children; otherwise MenuTree::item throws
// std::logic_error. Each pair of item and index may occur once: with a repeated pair, every lookup
// would find the first menu and the second would stay without a handler.
constexpr MenuCommand kMenuCommands[] = {
    Title("mnuFile", "&File"),
    M("mnuFileNew", "mnuFile", "&New...", "Ctrl+N", "NewDocument"),
    M("mnuFileOpen", "mnuFile", "&Open...", "", "OpenDocument"),
    M("mnuFileSaveas", "mnuFile", "Save &As...", "", "SaveDocumentAs"),
    DisabledAtStart(M("mnuFileSave", "mnuFile", "&Save", "Ctrl+S", "SaveDocument")),
    Separator("separator1", "mnuFile"),
    M("mnuFileView", "mnuFile", "&Launch Browser", "F2", "LaunchBrowser"),
    M("mnuFileImport", "mnuFile", "&Import File", "", "ImportFile"),
    D("mnuFileOptions", "mnuFile", "O&ptions...", "", "frmOptions", LoadThenShow, "main"),
    Separator("separator2", "mnuFile"),
    M("mnuFileExit", "mnuFile", "E&xit", "", "UnloadMain"),

    Title("mnuEdit", "&Edit"),
    M("mnuEditUndo", "mnuEdit", "&Undo", "Ctrl+Z", "Undo"),
    DisabledAtStart(M("mnuEditRedo", "mnuEdit", "&Redo Last Insert", "Ctrl+Y", "RedoLastInsert")),
    M("mnuEditDelete", "mnuEdit", "&Delete Current Tag", "Ctrl+D", "DeleteCurrentTag"),
    M("mnuEditTag", "mnuEdit", "&Edit Current Tag", "Ctrl+E", "EditCurrentTag"),
    Separator("separator3", "mnuEdit"),
    M("mnuEditCut", "mnuEdit", "&Cut", "Ctrl+X", "CutSelection"),
    M("mnuEditCopy", "mnuEdit", "C&opy", "Ctrl+C", "CopySelection"),
    DisabledAtStart(M("mnuEditPaste", "mnuEdit", "&Paste", "Ctrl+V", "PasteClipboard")),
    Separator("separator4", "mnuEdit"),
    M("mnuEditFind", "mnuEdit", "&Find", "Ctrl+F", "Find"),
    M("mnuEditFindNext", "mnuEdit", "Find &Next", "F3", "FindNext"),

    Title("mnuInsert", "&Insert"),
    D("mnuInsLink", "mnuInsert", "&Hypertext Link", "Ctrl+L", "URLLink", DialogOpening::LinkDialog),
    D("mnuInsAnchor", "mnuInsert", "Define &Anchor", "Ctrl+A", "URLLink", DialogOpening::AnchorDialog),
    T("mnuInsRule", "mnuInsert", "Horizontal &Rule", "Ctrl+R", 807, "<HR", ""),
    D("mnuInsImage", "mnuInsert", "&Image", "Ctrl+I", "ImageSel", DialogOpening::Show, "main.Document"),
    Submenu("mnuInsertMap", "mnuInsert", "Image Ma&p"),
    T("mnuInsMapNew", "mnuInsertMap", "&New Image Map", "", 868, "<MAP", "</MAP>\r\n"),
    D("mnuInsMapArea", "mnuInsertMap", "&Area Definition", "", "frmArea"),
    Submenu("mnuInsForm", "mnuInsert", "&Form"),
    D("mnuInsFormNew", "mnuInsForm", "&New Form", "", "frmForm"),
    Submenu("mnuInsFormText", "mnuInsForm", "&Text Field"),
    I("mnuInsFormTextS", "mnuInsFormText", "&Single Line", "TEXT"),
    T("mnuInsFormTextM", "mnuInsFormText", "&Multi Line", "", 841, "<TEXTAREA", "</TEXTAREA>"),
    I("mnuInsFormPass", "mnuInsForm", "&Password Field", "PASSWORD"),
    I("mnuInsFormChk", "mnuInsForm", "&Checkbox", "CHECKBOX"),
    I("mnuInsFormRadio", "mnuInsForm", "Ra&dio Button", "RADIO"),
    Submenu("mnuInsFormSelect", "mnuInsForm", "S&elect Menu"),
    I("mnuInsFormSelectNew", "mnuInsFormSelect", "&New Select Menu", "SELECT"),
    I("mnuInsFormSelectItem", "mnuInsFormSelect", "&Option Item", "OPTION"),
    I("mnuInsFormRange", "mnuInsForm", "R&ange Field", "RANGE"),
    I("mnuInsFormScribble", "mnuInsForm", "Scribble on &Image", "SCRIBBLE"),
    I("mnuInsFormAttach", "mnuInsForm", "&File Attachment", "FILE"),
    I("mnuInsFormHidden", "mnuInsForm", "&Hidden Field", "HIDDEN"),
    I("mnuInsFormSubmit", "mnuInsForm", "&Submit Button", "SUBMIT"),
    I("mnuInsFormImage", "mnuInsForm", "I&mage Button", "IMAGE"),
    I("mnuInsFormReset", "mnuInsForm", "&Reset Button", "RESET"),
    Submenu("mnuInsTable", "mnuInsert", "&Table"),
    D("mnuInsTblNew", "mnuInsTable", "New &Table", "", "frmTable", LoadThenShow),
    T("mnuInsTblRow", "mnuInsTable", "New &Row", "", 830, "<TR", "</TR>"),
    T("mnuInsTblHC", "mnuInsTable", "New &Header Cell", "", 831, "<TH", "</TH>"),
    T("mnuInsTblDC", "mnuInsTable", "New &Data Cell", "", 831, "<TD", "</TD>"),
    Submenu("mnuInsList", "mnuInsert", "&List"),
    Submenu("mnuInsUList", "mnuInsList", "&UnOrdered List"),
    T("mnuInsULNew", "mnuInsUList", "&New List", "", 832, "<UL", "</UL>"),
    T("mnuInsULI", "mnuInsUList", "List &Item", "", 835, "<LI", ""),
    Submenu("mnuInsOList", "mnuInsList", "&Ordered List"),
    T("mnuInsOLNew", "mnuInsOList", "&New List", "", 833, "<OL", "</OL>"),
    T("mnuInsOLI", "mnuInsOList", "List &Item", "", 835, "<LI", ""),
    Submenu("mnuInsDList", "mnuInsList", "&Definition List"),
    T("mnuInsDLNew", "mnuInsDList", "&New List", "", 836, "<DL", "</DL>"),
    T("mnuInsDT", "mnuInsDList", "&Term", "", 837, "<DT", ""),
    T("mnuInsDD", "mnuInsDList", "&Definition", "", 838, "<DD", ""),

    Title("mnuFormat", "F&ormat"),
    T("mnuForParagraph", "mnuFormat", "&Paragraph", "Ctrl+P", 815, "<P", "</P>\r\n"),
    T("mnuInsDiv", "mnuFormat", "&Division", "", 870, "<DIV", "</DIV>\r\n"),
    T("mnuForBreak", "mnuFormat", "&Line Break", "Ctrl+B", 816, "<BR", ""),
    W("mnuForComment", "mnuFormat", "Co&mment", "Ctrl+M", "<!-- ", " -->"),
    W("mnuForStrike", "mnuFormat", "&Strikethrough", "", "<S>", "</S>"),
    W("mnuForSmallQuote", "mnuFormat", "Small &Quote", "", "<Q>", "</Q>"),
    T("mnuForQuote", "mnuFormat", "Block Q&uote", "Ctrl+Q", 820, "<BLOCKQUOTE", "</BLOCKQUOTE>"),
    T("mnuForPre", "mnuFormat", "P&reFormatted", "Ctrl+O", 821, "<PRE", "</PRE>\r\n"),
    W("mnuForAuthor", "mnuFormat", "Author &Name", "", "<AU>", "</AU>"),
    W("mnuForExample", "mnuFormat", "E&xample Text", "", "<XMP>", "</XMP>"),
    W("mnuForVar", "mnuFormat", "&Variable Name", "", "<VAR>", "</VAR>"),
    T("mnuForAddress", "mnuFormat", "&Address", "", 825, "<ADDRESS", "</ADDRESS>"),
    W("mnuForCode", "mnuFormat", "Co&de", "", "<CODE>", "</CODE>"),
    W("mnuForSamp", "mnuFormat", "&HTML Sample", "", "<SAMP>", "</SAMP>"),

    Title("mnuText", "Text &Style"),
    W("mnuTextStrong", "mnuText", "&Strong", "", "<STRONG>", "</STRONG>"),
    W("mnuTextBold", "mnuText", "&Bold", "", "<B>", "</B>"),
    W("mnuTextEmphasis", "mnuText", "&Emphasis", "", "<EM>", "</EM>"),
    W("mnuTextItalic", "mnuText", "&Italic", "", "<I>", "</I>"),
    W("mnuTextUnderline", "mnuText", "&Underline", "", "<U>", "</U>"),
    W("mnuTextSub", "mnuText", "Subsc&ript", "", "<SUB>", "</SUB>"),
    W("mnuTextSuper", "mnuText", "Su&perscript", "", "<SUP>", "</SUP>"),
    // The dialog completes "<H" and "</H" with the chosen level.
    T("mnuTextHeading", "mnuText", "&Heading", "", 813, "<H", "</H"),
    Submenu("mnuTextCharacters", "mnuText", "S&pecial"),
    W("mnuTextCharLess", "mnuTextCharacters", "&Less Than", "", "&LT;", ""),
    W("mnuTextCharGreat", "mnuTextCharacters", "&Greater Than", "", "&GT;", ""),
    W("mnuTextCharAmpersand", "mnuTextCharacters", "&Ampersand", "", "&AMP;", ""),
    W("mnuTextCharCopy", "mnuTextCharacters", "&CopyRight", "", "&COPY;", ""),
    W("mnuTextCharReg", "mnuTextCharacters", "&Reg'd Trademark", "", "&REG;", ""),

    Needs(Either, Title("mnuEnhanced", "E&nhanced")),
    Needs(Either, D("mnuEnhFont", "mnuEnhanced", "Fon&t Size/Colour", "", "frmFont")),
    Needs(IE, D("mnuEnhMarquee", "mnuEnhanced", "&Marquee", "", "frmMarquee")),
    Needs(IE, T("mnuEnhBGSound", "mnuEnhanced", "&Background Sound", "", 856, "<BGSOUND", "")),
    Needs(Either, Submenu("mnuEnhApplet", "mnuEnhanced", "&Java Applet")),
    Needs(Either, D("mnuEnhJavaApplet", "mnuEnhApplet", "New &Applet", "", "frmApplet")),
    Needs(Either, WithTagOKDisabled(T("mnuEnhJavaParam", "mnuEnhApplet", "&Parameter", "", 867, "<PARAM", ""))),
    Needs(Either, D("mnuEnhEmbed", "mnuEnhanced", "&Embed Object", "", "frmObject")),
    Needs(Either, W("mnuEnhNOBR", "mnuEnhanced", "&No Break Section", "", "<NOBR>", "</NOBR>")),
    Needs(Either, W("mnuEnhWBreak", "mnuEnhanced", "&Word Break", "", "<WBR>", "")),
    Needs(Netscape, D("mnuEnhSpace", "mnuEnhanced", "&Spacer", "", "frmSpace")),
    Needs(Netscape, D("mnuEnhMulticol", "mnuEnhanced", "Multico&lumn", "", "frmMulticol")),
    Needs(Either, W("mnuEnhCenter", "mnuEnhanced", "&Center", "", "<CENTER>\r\n", "</CENTER>")),
    Needs(Either, Submenu("mnuEnhFrame", "mnuEnhanced", "&Frames")),
    Needs(Either, D("mnuEnhFrameSet", "mnuEnhFrame", "Frame&Set", "", "frmFrame")),
    Needs(Either, T("mnuEnhFrameFrame", "mnuEnhFrame", "&Frame", "", 861, "<FRAME", "")),
    Needs(Either, W("mnuEnhFrameNo", "mnuEnhFrame", "&NoFrame", "", "<NOFRAMES>", "</NOFRAMES>")),

    Title("mnuMacros", "&Macros"),
    D("mnuMacroDefine", "mnuMacros", "&Define", "", "frmMacro"),
    Separator("separator5", "mnuMacros"),
    Macro(0, "F5"),
    Macro(1, "F6"),
    Macro(2, "F7"),
    Macro(3, "F8"),
    Macro(4, "F9"),

    Title("mnuHelp", "&Help"),
    D("mnuHelpAbout", "mnuHelp", "&About", "", "About"),
    M("mnuHelpSearch", "mnuHelp", "&Search for Help on...", "Ctrl+H", "HelpSearch"),
    M("mnuHelpContents", "mnuHelp", "&Contents", "F1", "HelpContents"),
};

}  // namespace

// The span refers to the array itself, which lives as long as the program. wireMenus depends on
// that, since its handlers keep references to single rows.
std::span<const MenuCommand> MenuCommands() { return kMenuCommands; }

// A linear search for the first row where both name and index match. Plain items carry -1, the
// default argument, so "mnuFileNew" alone finds its row. A macro item needs its index:
// "mnuMacroUser" with 2 gives the F7 row, while the name alone gives nullptr, because no macro row
// has -1. The pointer leads into the static array and must not be freed.
const MenuCommand* FindMenuCommand(std::string_view item, int index) {
    for (const MenuCommand& row : kMenuCommands) {
        if (row.item == item && row.index == index) return &row;
    }
    // An unknown name is an ordinary result here, so callers have to test for it, whereas
    // MenuTree::item treats it as a programming error and throws.
    return nullptr;
}

}  // namespace quillet
