/*
 * Holds the fixed description of the toolbar's tools, arrows and categories, and answers lookups
 * on it. Small constexpr builders fill one row per tool, and the finders search the rows by code,
 * name or button. On top of them sit two conversions: category or group names become lists of tool
 * names, and a layout string of two-character codes becomes a list of names and back. Nothing here
 * changes at run time, so calls can come in any order, and the views and pointers handed out refer
 * to static data that outlives every caller.
 */
#include "editor/window/tool_table.h"

#include <algorithm>

namespace quillet {
namespace {

// Leaves the remaining fields at the defaults of ToolFace, as the other builders do for what they
// do not name. The text is a button caption, where a single ampersand marks an access key; the
// ampersand tool therefore passes \"&&\" to draw one.
constexpr ToolFace Caption(std::string_view caption) { return {.kind = FaceKind::Caption, .caption = caption}; }

// Strong and Bold stand out with the heavy inset shading.
constexpr ToolFace HeavyCaption(std::string_view caption) {
    return {.kind = FaceKind::Caption, .caption = caption, .textStyle = 4};
}

constexpr ToolFace ItalicCaption(std::string_view caption) {
    return {.kind = FaceKind::Caption, .caption = caption, .italic = true};
}

constexpr ToolFace UnderlinedCaption(std::string_view caption) {
    return {.kind = FaceKind::Caption, .caption = caption, .underline = true};
}

constexpr ToolFace StruckCaption(std::string_view caption) {
    return {.kind = FaceKind::Caption, .caption = caption, .strikethrough = true};
}

constexpr ToolFace SymbolCaption(std::string_view character) {
    return {.kind = FaceKind::Caption, .caption = character, .fontName = "Symbol", .fontSize = 14.25,
            .bold = false};
}

constexpr ToolFace Picture(std::string_view pictureId, std::string_view picture) {
    // The first argument is the identifier of the image and the second a description of it in
    // words. Both are string views, so swapping them would still compile.
    return {.kind = FaceKind::Picture, .pictureId = pictureId, .picture = picture};
}

// Covers the common case of a tool that stands for a menu item, leaving action at the default of
// ToolCommand. Tools that act differently, such as Open File and Save File, spell out their action
// in the row instead.
constexpr ToolCommand Click(std::string_view menuItem) { return {.menuItem = menuItem}; }

// Takes the command before the hint, so that the long hint text ends a table row, with the rule
// last because it can be omitted.
constexpr Tool Row(std::string_view code, std::string_view name, ToolCategory category, std::string_view button,
                   ToolFace face, int help, ToolCommand command, std::string_view hint,
                   EnhancedSwitch rule = EnhancedSwitch::None) {
    // Positional initialization: this order has to follow the fields of Tool, where the hint comes
    // before the command, the reverse of the parameters above.
    return {code, name, category, button, face, help, hint, command, rule};
}

// Short names for the category column, used only to keep the rows below readable.
constexpr auto File = ToolCategory::FileTools;
constexpr auto Text = ToolCategory::TextAttributes;
constexpr auto Format = ToolCategory::Formatting;
constexpr auto Special = ToolCategory::SpecialEntities;
constexpr auto Table = ToolCategory::Tables;
constexpr auto List = ToolCategory::Lists;
constexpr auto Form = ToolCategory::Forms;
constexpr auto Enhanced = ToolCategory::EnhancedTools;
// Values for the last column. Each row in the Enhanced category names one of these three, while
// the rows of the other categories omit it and get None.
constexpr auto Either = EnhancedSwitch::Either;
constexpr auto Netscape = EnhancedSwitch::Netscape;
constexpr auto IE = EnhancedSwitch::IE;

// Row order matters: the window creates its buttons in this order, and category and group lists
// come out in it too. Code, name and button must each be unique, because lookups stop at the first
// match, and a code must be exactly two characters, because layouts are cut into pairs. Codes do
// not follow the row order (\"12\" stands between \"03\" and \"04\"), so a row can move freely
// between others of its category, but changing its code changes what existing layout strings mean.
constexpr Tool kTools[] = {
    Row("01", "New HTML", File, "btnNew", Picture("tool_new", "a white page marked with the product initials QL"),
        1, Click("mnuFileNew"), "Starts a new HTML Document"),
    Row("02", "Open File", File, "btnOpen", Picture("tool_open", "an open red folder"),
        1, {.action = ToolAction::OpenDocument}, "Opens an existing HTML Document for editing"),
    Row("03", "Save File", File, "btnSave", Picture("tool_save", "a red floppy disk"),
        1, {.action = ToolAction::SaveOrSaveAs, .menuItem = "mnuFileSave", .elseMenuItem = "mnuFileSaveas"},
        "Saves the current HTML Document"),
    Row("12", "Import File", File, "btnImport", Picture("tool_import", "a page with a curved arrow pointing into it"),
        46, Click("mnuFileImport"), "Imports another file into the current Document"),
    Row("04", "Options", File, "btnOptions", Caption("Opt"),
        6, Click("mnuFileOptions"), "Loads the Quillet Options screen"),

    Row("06", "Strong", Text, "btnStrong", HeavyCaption("St"),
        808, Click("mnuTextStrong"), "Makes the surrounded text Stongly emphasized"),
    Row("07", "Bold", Text, "btnBold", HeavyCaption("B"),
        809, Click("mnuTextBold"), "Makes the surrounded text Bold"),
    Row("08", "Emphasis", Text, "btnEmphasis", ItalicCaption("Em"),
        810, Click("mnuTextEmphasis"), "Makes the surrounded text Emphasised"),
    Row("09", "Italic", Text, "btnItalic", ItalicCaption("I"),
        811, Click("mnuTextItalic"), "Makes the surrounded text Italic"),
    Row("71", "Underline", Text, "btnUnderline", UnderlinedCaption("U"),
        812, Click("mnuTextUnderline"), "Makes the surrounded text Underlined"),
    Row("25", "Strikethrough", Text, "btnStrike", StruckCaption("S"),
        818, Click("mnuForStrike"), "Makes the surrounded text Strikethrough"),
    Row("17", "Subscript", Text, "btnSub", Caption("Sub"),
        864, Click("mnuTextSub"), "Makes the surrounding text Subscript"),
    Row("21", "Superscript", Text, "btnSuper", Caption("Sup"),
        865, Click("mnuTextSuper"), "Makes the surrounding text Superscript"),
    Row("18", "Character : <", Text, "btnLess", Caption("<"),
        814, Click("mnuTextCharLess"), "Inserts a Less Than symbol"),
    Row("19", "Character : >", Text, "btnGreat", Caption(">"),
        814, Click("mnuTextCharGreat"), "Inserts a Greater Than symbol"),
    Row("20", "Character : &", Text, "btnAmper", Caption("&&"),
        814, Click("mnuTextCharAmpersand"), "Inserts an Ampersand symbol"),
    Row("14", "Copyright", Text, "btnCopyright", SymbolCaption("\xD3"),
        814, Click("mnuTextCharCopy"), "Inserts a Copyright symbol"),
    Row("15", "Registered", Text, "btnRegTrade", SymbolCaption("\xD2"),
        814, Click("mnuTextCharReg"), "Inserts a Registered Trademark symbol"),

    Row("11", "Heading", Format, "btnHeading", Caption("Hx"),
        813, Click("mnuTextHeading"), "Inserts a Heading"),
    Row("22", "Paragraph", Format, "btnParagraph", Caption("P"),
        815, Click("mnuForParagraph"), "Inserts a new Paragraph"),
    Row("75", "Division", Format, "btnDiv", Caption("Div"),
        870, Click("mnuInsDiv"), "Inserts a new Division"),
    Row("41", "Horizontal Rule", Format, "btnHR", Picture("tool_hr", "a black horizontal line"),
        807, Click("mnuInsRule"), "Inserts a Horizontal Rule"),
    Row("23", "Line Break", Format, "btnBreak", Caption("Br"),
        816, Click("mnuForBreak"), "Inserts a Line Break"),
    Row("24", "Comment", Format, "btnComment", Picture("tool_comment", "a speech balloon holding two exclamation marks"),
        817, Click("mnuForComment"), "Makes the surrounded text into a Comment"),
    Row("26", "Small Quote", Format, "btnSQuote", Picture("tool_squote", "a pair of quotation marks"),
        819, Click("mnuForSmallQuote"), "Makes the surrounded text into a Short Quotation"),
    Row("27", "Block Quote", Format, "btnBQuote", Picture("tool_bquote", "lines of text with a curved arrow at each end"),
        820, Click("mnuForQuote"), "Makes the surrounded text into a Block Quotation"),
    Row("28", "PreFormatted", Format, "btnPre", Caption("Pre"),
        821, Click("mnuForPre"), "Makes the surrounded text Preformatted"),
    Row("31", "Author Name", Format, "btnAuthor", Caption("Au"),
        822, Click("mnuForAuthor"), "Formats text to indicate an Authors name"),
    Row("32", "Example Text", Format, "btnExample", Caption("Eg."),
        823, Click("mnuForExample"), "Formats text to indicate an Example"),
    Row("33", "Variable Name", Format, "btnVariable", Caption("Var"),
        824, Click("mnuForVar"), "Formats text to indicate a Variable"),
    // The one tool without a hint: moving onto it leaves the status line as it was.
    Row("34", "Address", Format, "btnAddress", Caption("@"),
        825, Click("mnuForAddress"), ""),
    Row("35", "Code", Format, "btnCode", Picture("tool_code", "the word \"code\""),
        826, Click("mnuForCode"), "Formats text to indicate Code"),
    Row("36", "HTML Sample", Format, "btnSamp", Picture("tool_samp", "the word \"samp\""),
        827, Click("mnuForSamp"), "Indicates a sequence of literal characters"),

    Row("37", "Hypertext Link", Special, "btnLink", Picture("tool_link", "two links of a chain"),
        805, Click("mnuInsLink"), "Inserts a link to another URL"),
    Row("38", "Define Anchor", Special, "btnAnchor", Picture("tool_anchor", "a ship's anchor"),
        805, Click("mnuInsAnchor"), "Inserts an Anchor Point"),
    Row("40", "Image", Special, "btnImage", Picture("tool_image", "a paint brush"),
        806, Click("mnuInsImage"), "Inserts an in-line Image"),
    Row("76", "Image Map", Special, "btnMap", Picture("tool_map", "a wire-frame globe"),
        868, Click("mnuInsMapNew"), "Inserts a Client Side ImageMap"),
    Row("77", "Map Area", Special, "btnArea", Picture("tool_area", "a triangle, a circle and a square"),
        869, Click("mnuInsMapArea"), "Defines an Area for a Client Side ImageMap"),

    Row("42", "New Form", Form, "btnFormNew", Picture("tool_formnew", "a small window outline"),
        839, Click("mnuInsFormNew"), "Inserts a new Form"),
    Row("43", "Single Line Text Field", Form, "btnFormTS", Picture("tool_formts", "a one-line box holding the letters Abc"),
        840, Click("mnuInsFormTextS"), "Inserts a Text Field in a Form"),
    Row("44", "Multi Line Text Field", Form, "btnFormTM", Picture("tool_formtm", "a two-line box of letters"),
        841, Click("mnuInsFormTextM"), "Inserts a Multi Line Text Field in a Form"),
    Row("45", "Password Field", Form, "btnFormPasswd", Picture("tool_formpasswd", "a box holding asterisks"),
        842, Click("mnuInsFormPass"), "Inserts a Password Field in a Form"),
    Row("46", "Checkbox", Form, "btnFormChk", Picture("tool_formchk", "a ticked (crossed) check box"),
        843, Click("mnuInsFormChk"), "Inserts a Checkbox Field in a Form"),
    Row("47", "Radio Button", Form, "btnFormRadio",
        Picture("tool_formradio", "a selected option button (a filled circle)"),
        844, Click("mnuInsFormRadio"), "Inserts a Radio Button Field in a Form"),
    Row("48", "New Select Menu", Form, "btnFormSelect", Picture("tool_formselect", "a drop-down list"),
        845, Click("mnuInsFormSelectNew"), "Inserts a Select Menu in a Form"),
    Row("49", "Option Item", Form, "btnFormOption", Picture("tool_formoption", "a list with a pointing hand"),
        846, Click("mnuInsFormSelectItem"), "Inserts a Select Menu Option in a Form"),
    Row("50", "Range Field", Form, "btnFormRange", Picture("tool_formrange", "a field with up and down arrows"),
        847, Click("mnuInsFormRange"), "Inserts a Range Field in a Form"),
    Row("51", "Scribble on Image", Form, "btnFormScribble", Picture("tool_formscribble", "a pencil"),
        848, Click("mnuInsFormScribble"), "Inserts a Scribble on Image Field in a Form"),
    Row("52", "File Attachment", Form, "btnFormFile", Picture("tool_formfile", "a floppy disk with a pointing hand"),
        849, Click("mnuInsFormAttach"), "Inserts a File Attachment Field in a Form"),
    Row("53", "Hidden Field", Form, "btnFormHidden", Picture("tool_formhidden", "an empty dotted box"),
        850, Click("mnuInsFormHidden"), "Inserts a Hidden Field in a Form"),
    Row("54", "Submit Button", Form, "btnFormSubmit", Picture("tool_formsubmit", "a key cap lettered S"),
        851, Click("mnuInsFormSubmit"), "Inserts a Submit Field in a Form"),
    Row("55", "Image Button", Form, "btnFormImage", Picture("tool_formimage", "a key cap lettered I"),
        852, Click("mnuInsFormImage"), "Inserts a Image Field in a Form"),
    Row("56", "Reset Button", Form, "btnFormReset", Picture("tool_formreset", "a key cap lettered R"),
        853, Click("mnuInsFormReset"), "Inserts a Reset Button Field in a Form"),

    Row("57", "New Table", Table, "btnTableNew", Picture("tool_tablenew", "a grid with a pencil"),
        828, Click("mnuInsTblNew"), "Inserts a new Table"),
    Row("58", "New Row", Table, "btnTableRow", Picture("tool_tablerow", "a table row with two upward arrows"),
        830, Click("mnuInsTblRow"), "Inserts a New Line in a table"),
    Row("59", "New Header Cell", Table, "btnTableHC", Picture("tool_tablehc", "a cell marked H"),
        831, Click("mnuInsTblHC"), "Inserts a Header Cell in a Table"),
    Row("60", "New Data Cell", Table, "btnTableDC", Picture("tool_tabledc", "a cell marked D"),
        831, Click("mnuInsTblDC"), "Inserts a Data Cell in a Table"),

    Row("61", "New Unordered List", List, "btnUList", Picture("tool_ulist", "lines with red bullets"),
        832, Click("mnuInsULNew"), "Inserts a new Unordered List"),
    Row("62", "List Item", List, "btnLItem",
        Picture("tool_litem", "a line of text with a red star burst at its start"),
        835, Click("mnuInsULI"), "Inserts a List Item in a List"),
    Row("63", "New Ordered List", List, "btnOList", Picture("tool_olist", "lines numbered 1 and 2"),
        833, Click("mnuInsOLNew"), "Inserts a new Ordered List"),
    Row("64", "New Definition List", List, "btnDList",
        Picture("tool_dlist", "red dashes each followed by indented lines"),
        836, Click("mnuInsDLNew"), "Inserts a new Definition List"),
    Row("65", "Term", List, "btnDListT", Caption("DT"),
        837, Click("mnuInsDT"), "Inserts a new Term in a Definition List"),
    Row("66", "Definition", List, "btnDListD", Caption("DD"),
        838, Click("mnuInsDD"), "Inserts a new Definition in a Definition List"),

    Row("05", "Font Size/Colour", Enhanced, "btnFont", Picture("tool_font", "a large serif letter A"),
        854, Click("mnuEnhFont"), "Changes the Font properties", Either),
    Row("67", "Marquee", Enhanced, "btnMarquee", Picture("tool_marquee", "a letter M with motion lines"),
        855, Click("mnuEnhMarquee"), "Inserts a scrolling Marquee", IE),
    Row("68", "Background Sound", Enhanced, "btnBGSound", Picture("tool_bgsound", "a musical note"),
        856, Click("mnuEnhBGSound"), "Inserts a Background Sound", IE),
    Row("29", "Java Applet", Enhanced, "btnApplet",
        Picture("tool_applet", "a small cartoon figure with a red nose"),
        866, Click("mnuEnhJavaApplet"), "Inserts a Java Applet into the HTML Document", Either),
    Row("30", "Applet Parameter", Enhanced, "btnParam",
        Picture("tool_param", "the same figure with a red question mark"),
        867, Click("mnuEnhJavaParam"), "Inserts a Parameter for a Java Applet", Either),
    Row("16", "Embed Object", Enhanced, "btnEmbed", Picture("tool_embed", "an open yellow box holding objects"),
        863, Click("mnuEnhEmbed"), "Inserts an Embeded Object", Either),
    Row("69", "No Break Section", Enhanced, "btnNOBR",
        Picture("tool_nobr", "the letters BR in a red no-entry circle"),
        857, Click("mnuEnhNOBR"), "Inserts a No Break Section", Either),
    Row("70", "Word Break", Enhanced, "btnWBR", Caption("WB"),
        858, Click("mnuEnhWBreak"), "Inserts a Word Break", Either),
    Row("78", "Spacer", Enhanced, "btnSpace", Picture("tool_space", "a four-headed arrow"),
        872, Click("mnuEnhSpace"), "Inserts a Spacer object", Netscape),
    Row("13", "Multicolumn", Enhanced, "btnMulticol", Picture("tool_multicol", "two columns of lines"),
        871, Click("mnuEnhMulticol"), "Inserts a Multicolumned section", Netscape),
    Row("10", "Center", Enhanced, "btnCenter", Picture("tool_center", "centred lines of different lengths"),
        859, Click("mnuEnhCenter"), "Makes the surrounded text Centered", Either),
    Row("72", "FrameSet", Enhanced, "btnFrameSet",
        Picture("tool_frameset", "a dotted frame with width and height arrows"),
        860, Click("mnuEnhFrameSet"), "Inserts a FrameSet container into a FrameSet Document", Either),
    Row("73", "Frame", Enhanced, "btnFrame", Picture("tool_frame", "a window divided into four panes"),
        861, Click("mnuEnhFrameFrame"), "Inserts a Frame into a FrameSet", Either),
    Row("74", "NoFrame Info", Enhanced, "btnNoFrame",
        Picture("tool_noframe", "a four-pane window in a red no-entry circle"),
        862, Click("mnuEnhFrameNo"), "Inserts Text for non-Frame-capable clients", Either),
};

// btnToolbarRight stands at the left end and scrolls back towards the start;
// btnToolbarLeft stands at the right end and scrolls on towards the end.
constexpr ToolbarArrow kArrows[] = {
    {"btnToolbarLeft", "Moves the Tool Bar right", {.action = ToolAction::ScrollToolbar, .scrollDirection = -1}},
    {"btnToolbarRight", "Moves the Tool Bar left", {.action = ToolAction::ScrollToolbar, .scrollDirection = 1}},
};

// Each row joins a category to its displayed name and to the single entry that stands for all its
// tools. All Buttons has no such entry, and its empty text must never be taken for a group;
// IsGroupEntry sees to that.
constexpr CategoryRow kCategories[] = {
    {ToolCategory::FileTools, "File Tools", "All File Tools"},
    {ToolCategory::TextAttributes, "Text Attributes", "All Text Tools"},
    {ToolCategory::Formatting, "Formatting", "All Formatting Tools"},
    {ToolCategory::SpecialEntities, "Special Entities", "All Special Entities"},
    {ToolCategory::Tables, "Tables", "All Table Tools"},
    {ToolCategory::Lists, "Lists", "All List Tools"},
    {ToolCategory::Forms, "Forms", "All Form Tools"},
    {ToolCategory::EnhancedTools, "Enhanced Tools", "All Enhanced Tools"},
    {ToolCategory::AllButtons, "All Buttons", ""},
};

// The default tools by name, in strip order. The spelling must match the name column exactly,
// since CodeOfName finds nothing for a misspelt name and WriteLayout would then drop it silently.
// Separators may repeat, and the layout begins \"010203\", then the separator code, then \"0607\"
// for Strong and Bold.
constexpr std::string_view kStandardToolSet[] = {
    "New HTML", "Open File", "Save File", "Separator", "Strong", "Bold",
    "Emphasis", "Italic", "Line Break", "Paragraph", "PreFormatted", "Separator",
    "Comment", "Horizontal Rule", "Image", "Hypertext Link", "Define Anchor",
};

// One search serves three columns: the caller passes a pointer to the member to compare, for
// example &Tool::code with \"07\" to reach the Bold row. The result points into the static table,
// so it stays valid, and it is null when no row matches.
template <typename Key>
const Tool* FindTool(Key Tool::*key, std::string_view value) {
    for (const Tool& tool : kTools) {
        if (tool.*key == value) return &tool;
    }
    return nullptr;
}

// Matches the displayed name, not the group entry: \"Tables\" finds a row, while \"All Table
// Tools\" gives null.
const CategoryRow* FindCategory(std::string_view name) {
    for (const CategoryRow& row : kCategories) {
        if (row.name == name) return &row;
    }
    return nullptr;
}

// Adds to the end of names without clearing it, so callers can put a separator or group entry in
// front first. Tools arrive in table order.
void AppendToolsOf(ToolCategory category, std::vector<std::string_view>& names) {
    for (const Tool& tool : kTools) {
        // No tool row carries AllButtons as its own category, so it has to be tested separately;
        // comparing categories alone would give an empty list for it.
        if (category == ToolCategory::AllButtons || tool.category == category) names.push_back(tool.name);
    }
}

}  // namespace

std::span<const std::string_view> StandardToolSet() { return kStandardToolSet; }
std::span<const CategoryRow> Categories() { return kCategories; }
std::span<const Tool> Tools() { return kTools; }
std::span<const ToolbarArrow> ToolbarArrows() { return kArrows; }

// The three finders differ only in the column they search. Comparison is exact, including letter
// case, and null means there is no such tool; a separator has no row and needs handling by the
// caller.
const Tool* FindToolByCode(std::string_view code) { return FindTool(&Tool::code, code); }
const Tool* FindToolByName(std::string_view name) { return FindTool(&Tool::name, name); }
const Tool* FindToolByButton(std::string_view button) { return FindTool(&Tool::button, button); }

// Arrows live in their own table, so the tool finders do not see them. Functions that accept any
// button of the strip try the tools first and then come here.
const ToolbarArrow* FindToolbarArrow(std::string_view button) {
    for (const ToolbarArrow& arrow : kArrows) {
        if (arrow.button == button) return &arrow;
    }
    return nullptr;
}

// The separator is checked first because it has a code and a name but no tool row. An unknown code
// gives nullopt rather than an empty name, so \"07\" yields \"Bold\" and \"7\" yields nothing.
std::optional<std::string_view> NameOfCode(std::string_view code) {
    if (code == kSeparatorCode) return kSeparatorName;
    if (const Tool* tool = FindToolByCode(code)) return tool->name;
    return std::nullopt;
}

// The inverse of NameOfCode, with the same special case for the separator. Group entries such as
// \"All Table Tools\" are not tool names and give nullopt.
std::optional<std::string_view> CodeOfName(std::string_view name) {
    if (name == kSeparatorName) return kSeparatorCode;
    if (const Tool* tool = FindToolByName(name)) return tool->code;
    return std::nullopt;
}

// Has no separator case, unlike the two conversions above: a separator has no button, so callers
// must be ready for nullopt when they walk a layout.
std::optional<std::string_view> ButtonOfCode(std::string_view code) {
    if (const Tool* tool = FindToolByCode(code)) return tool->button;
    return std::nullopt;
}

// Returns a pointer into the table rather than a copy. Null covers unknown names, separators and
// group entries alike, so test it before reading the face.
const ToolFace* FaceOfName(std::string_view name) {
    const Tool* tool = FindToolByName(name);
    return tool ? &tool->face : nullptr;
}

// Builds the list for one category: the separator, then the group entry, then the tools.
// \"Tables\" gives six entries: the separator, \"All Table Tools\", \"New Table\", \"New Row\",
// \"New Header Cell\" and \"New Data Cell\".
std::vector<std::string_view> ToolsOfCategory(std::string_view category) {
    std::vector<std::string_view> names{kSeparatorName};
    const CategoryRow* row = FindCategory(category);
    // An unknown category still offers the separator, so the result is never empty.
    if (!row) return names;
    // All Buttons has an empty group entry, which would otherwise show up as a blank line. Its
    // list is the separator followed directly by the 77 tools.
    if (row->category != ToolCategory::AllButtons) names.push_back(row->groupEntry);
    AppendToolsOf(row->category, names);
    return names;
}

bool IsGroupEntry(std::string_view name) {
    // Without this test an empty name would match the All Buttons row, whose group entry is empty,
    // and would count as a group holding every tool.
    if (name.empty()) return false;
    return std::any_of(std::begin(kCategories), std::end(kCategories),
                       [name](const CategoryRow& row) { return row.groupEntry == name; });
}

// Expands a group entry into the names it stands for, with a separator in front: \"All Table
// Tools\" gives the separator and the four table tools. The argument is the entry text, not the
// category name that ToolsOfCategory takes, and anything else gives an empty list.
std::vector<std::string_view> MembersOfGroup(std::string_view groupEntry) {
    if (!IsGroupEntry(groupEntry)) return {};
    // The check above guarantees a match, which is why row is dereferenced below without comparing
    // it to the end.
    const auto row = std::find_if(std::begin(kCategories), std::end(kCategories),
                                  [groupEntry](const CategoryRow& r) { return r.groupEntry == groupEntry; });
    std::vector<std::string_view> names{kSeparatorName};
    AppendToolsOf(row->category, names);
    // The text group adds Superscript before Subscript, unlike the category's list.
    if (row->category == ToolCategory::TextAttributes) {
        // In table order Subscript is at index 7 and Superscript at index 8, counting the
        // separator as 0. Swapping the two views exchanges just those places and leaves the table
        // itself untouched.
        auto sub = std::find(names.begin(), names.end(), std::string_view("Subscript"));
        auto super = std::find(names.begin(), names.end(), std::string_view("Superscript"));
        // If either name is missing from the table, the order simply stays as it is instead of
        // dereferencing the end iterator.
        if (sub != names.end() && super != names.end()) std::iter_swap(sub, super);
    }
    return names;
}

// An empty result has two meanings: the button is unknown, or it is a tool without a hint, such as
// btnAddress. A caller that must tell them apart needs FindToolByButton.
std::string_view HintOfButton(std::string_view button) {
    if (const Tool* tool = FindToolByButton(button)) return tool->hint;
    if (const ToolbarArrow* arrow = FindToolbarArrow(button)) return arrow->hint;
    return {};
}

// Arrows carry no help number, so they give nullopt just like an unknown button.
std::optional<int> HelpOfButton(std::string_view button) {
    if (const Tool* tool = FindToolByButton(button)) return tool->helpContext;
    return std::nullopt;
}

// Returns a copy of the command, for tools and arrows alike. For an arrow the part that matters is
// scrollDirection: -1 for btnToolbarLeft and 1 for btnToolbarRight.
std::optional<ToolCommand> CommandOfButton(std::string_view button) {
    if (const Tool* tool = FindToolByButton(button)) return tool->command;
    if (const ToolbarArrow* arrow = FindToolbarArrow(button)) return arrow->command;
    return std::nullopt;
}

// Cuts the layout into pairs from the start and keeps those that are the separator or a known
// tool, in order and with repeats. Other pairs are skipped, so a layout with an unknown code still
// yields its remaining tools. Pairs are counted by position, so one extra character shifts
// everything after it: \"10102\" reads as \"10\", \"10\", not as \"01\", \"02\".
std::vector<std::string_view> ReadLayoutCodes(std::string_view layout) {
    std::vector<std::string_view> codes;
    // Testing k + 1 against the size, rather than subtracting from it, keeps an empty layout from
    // wrapping the unsigned length. It also drops an odd last character: \"01020\" gives \"01\"
    // and \"02\".
    for (std::size_t k = 0; k + 1 < layout.size(); k += 2) {
        const std::string_view pair = layout.substr(k, 2);
        if (pair == kSeparatorCode) {
            codes.push_back(kSeparatorCode);
        } else if (const Tool* tool = FindToolByCode(pair)) {
            // Stores the table's own code instead of pair. Both have the same text, but pair
            // points into the caller's string and would dangle once that string is gone.
            codes.push_back(tool->code);
        }
    }
    return codes;
}

std::vector<std::string_view> ReadLayout(std::string_view layout) {
    std::vector<std::string_view> names;
    // Dereferencing without a test relies on ReadLayoutCodes returning only the separator code and
    // codes found in the table, for which NameOfCode has a name. \"010207\" becomes \"New HTML\",
    // \"Open File\", \"Bold\".
    for (std::string_view code : ReadLayoutCodes(layout)) names.push_back(*NameOfCode(code));
    return names;
}

// Joins the codes of the names in order, with nothing between them, in the form ReadLayout takes
// back. The separator is written as its own code, and an empty list gives an empty string.
std::string WriteLayout(std::span<const std::string_view> names) {
    std::string layout;
    for (std::string_view name : names) {
        // Names without a code are left out silently, group entries among them: \"Bold\", \"All
        // Table Tools\", \"Image\" becomes \"0740\". To keep a group's tools, expand it with
        // MembersOfGroup first.
        if (const auto code = CodeOfName(name)) layout += *code;
    }
    return layout;
}

}  // namespace quillet
