/*
 * Checks the tool table against a hand-written copy of it: the codes, names, buttons, help topics,
 * commands, hints and faces of the toolbar's tools, and the lookups built on top of them. Three
 * expected tables carry the data. The first two follow the order of Tools() and are compared by
 * index, while the third is sorted by button name and is compared through the lookup functions.
 * The later tests cover the lists offered per category and group, the switches of the enhanced
 * tools, and the layout strings that store a toolbar as two-character codes. A new tool therefore
 * needs a row in all three tables, and the counts 77 and 78 further down change with it.
 */
#include "editor/window/tool_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quillet {
namespace {

using Names = std::vector<std::string_view>;

// Short names for the enumerators, so that a table row fits on one line. They share this namespace
// with the helpers and the Look values below, so a new name must not collide with any of those.
constexpr auto File = ToolCategory::FileTools;
constexpr auto Text = ToolCategory::TextAttributes;
constexpr auto Format = ToolCategory::Formatting;
constexpr auto Special = ToolCategory::SpecialEntities;
constexpr auto Table = ToolCategory::Tables;
constexpr auto List = ToolCategory::Lists;
constexpr auto Form = ToolCategory::Forms;
constexpr auto Enhanced = ToolCategory::EnhancedTools;

// These helpers fill ToolCommand by position: action, menu item, alternative menu item, scroll
// direction. The two menu items have the same type, so swapping those fields in the struct would
// still compile and would put the names in the wrong places.
constexpr ToolCommand Click(std::string_view item) { return {ToolAction::MenuClick, item, {}, 0}; }
// Opening a document carries no menu item at all, so the check that menu items exist has nothing
// to look up for this tool.
constexpr ToolCommand Open() { return {ToolAction::OpenDocument, {}, {}, 0}; }
// Carries two menu items, unlike the other commands; the second one lands in elseMenuItem.
constexpr ToolCommand SaveOrSaveAs(std::string_view save, std::string_view saveAs) {
    return {ToolAction::SaveOrSaveAs, save, saveAs, 0};
}
// The direction is a sign: the left arrow expects -1 and the right arrow 1. Commands that do not
// scroll hold 0.
constexpr ToolCommand Scroll(int direction) { return {ToolAction::ScrollToolbar, {}, {}, direction}; }

// Compares field by field, so a failure names the field that differs, and a field added to
// ToolCommand goes unchecked until it gets a line here. The checks do not stop at the first
// mismatch. Failures are reported at these lines, which is why the callers set a SCOPED_TRACE
// naming the button.
void ExpectSameCommand(const ToolCommand& got, const ToolCommand& want) {
    EXPECT_EQ(got.action, want.action);
    EXPECT_EQ(got.menuItem, want.menuItem);
    EXPECT_EQ(got.elseMenuItem, want.elseMenuItem);
    EXPECT_EQ(got.scrollDirection, want.scrollDirection);
}

// One expected row of Tools(). The views point at string literals, which live as long as the
// program, so rows can be copied and kept freely.
struct ExpectedTool {
    // Text and not a number: the leading zero counts, so "01" is a code and "1" is not.
    std::string_view code;
    // The key used by the name lookups and by layout reading and writing. It is matched exactly,
    // including case and blanks.
    std::string_view name;
    ToolCategory category;
    std::string_view button;
    // Not unique, so it cannot identify a tool: 814 serves the five character symbols, 831 both
    // table cells, 805 both the link and the anchor, and 1 the new, open and save buttons.
    int help;
    ToolCommand command;
    // May be empty, as it is for btnAddress. The spelling is compared literally, so correcting a
    // word in the tool table means changing it here too.
    std::string_view hint;
};

// Category by category, in list order; the hints keep their own spelling.
constexpr ExpectedTool kExpectedTools[] = {
    {"01", "New HTML", File, "btnNew", 1, Click("mnuFileNew"), "Starts a new HTML Document"},
    {"02", "Open File", File, "btnOpen", 1, Open(), "Opens an existing HTML Document for editing"},
    {"03", "Save File", File, "btnSave", 1, SaveOrSaveAs("mnuFileSave", "mnuFileSaveas"), "Saves the current HTML Document"},
    {"12", "Import File", File, "btnImport", 46, Click("mnuFileImport"), "Imports another file into the current Document"},
    {"04", "Options", File, "btnOptions", 6, Click("mnuFileOptions"), "Loads the Quillet Options screen"},
    {"06", "Strong", Text, "btnStrong", 808, Click("mnuTextStrong"), "Makes the surrounded text Stongly emphasized"},
    {"07", "Bold", Text, "btnBold", 809, Click("mnuTextBold"), "Makes the surrounded text Bold"},
    {"08", "Emphasis", Text, "btnEmphasis", 810, Click("mnuTextEmphasis"), "Makes the surrounded text Emphasised"},
    {"09", "Italic", Text, "btnItalic", 811, Click("mnuTextItalic"), "Makes the surrounded text Italic"},
    {"71", "Underline", Text, "btnUnderline", 812, Click("mnuTextUnderline"), "Makes the surrounded text Underlined"},
    {"25", "Strikethrough", Text, "btnStrike", 818, Click("mnuForStrike"), "Makes the surrounded text Strikethrough"},
    {"17", "Subscript", Text, "btnSub", 864, Click("mnuTextSub"), "Makes the surrounding text Subscript"},
    {"21", "Superscript", Text, "btnSuper", 865, Click("mnuTextSuper"), "Makes the surrounding text Superscript"},
    {"18", "Character : <", Text, "btnLess", 814, Click("mnuTextCharLess"), "Inserts a Less Than symbol"},
    {"19", "Character : >", Text, "btnGreat", 814, Click("mnuTextCharGreat"), "Inserts a Greater Than symbol"},
    {"20", "Character : &", Text, "btnAmper", 814, Click("mnuTextCharAmpersand"), "Inserts an Ampersand symbol"},
    {"14", "Copyright", Text, "btnCopyright", 814, Click("mnuTextCharCopy"), "Inserts a Copyright symbol"},
    {"15", "Registered", Text, "btnRegTrade", 814, Click("mnuTextCharReg"), "Inserts a Registered Trademark symbol"},
    {"11", "Heading", Format, "btnHeading", 813, Click("mnuTextHeading"), "Inserts a Heading"},
    {"22", "Paragraph", Format, "btnParagraph", 815, Click("mnuForParagraph"), "Inserts a new Paragraph"},
    {"75", "Division", Format, "btnDiv", 870, Click("mnuInsDiv"), "Inserts a new Division"},
    {"41", "Horizontal Rule", Format, "btnHR", 807, Click("mnuInsRule"), "Inserts a Horizontal Rule"},
    {"23", "Line Break", Format, "btnBreak", 816, Click("mnuForBreak"), "Inserts a Line Break"},
    {"24", "Comment", Format, "btnComment", 817, Click("mnuForComment"), "Makes the surrounded text into a Comment"},
    {"26", "Small Quote", Format, "btnSQuote", 819, Click("mnuForSmallQuote"), "Makes the surrounded text into a Short Quotation"},
    {"27", "Block Quote", Format, "btnBQuote", 820, Click("mnuForQuote"), "Makes the surrounded text into a Block Quotation"},
    {"28", "PreFormatted", Format, "btnPre", 821, Click("mnuForPre"), "Makes the surrounded text Preformatted"},
    {"31", "Author Name", Format, "btnAuthor", 822, Click("mnuForAuthor"), "Formats text to indicate an Authors name"},
    {"32", "Example Text", Format, "btnExample", 823, Click("mnuForExample"), "Formats text to indicate an Example"},
    {"33", "Variable Name", Format, "btnVariable", 824, Click("mnuForVar"), "Formats text to indicate a Variable"},
    {"34", "Address", Format, "btnAddress", 825, Click("mnuForAddress"), ""},
    {"35", "Code", Format, "btnCode", 826, Click("mnuForCode"), "Formats text to indicate Code"},
    {"36", "HTML Sample", Format, "btnSamp", 827, Click("mnuForSamp"), "Indicates a sequence of literal characters"},
    {"37", "Hypertext Link", Special, "btnLink", 805, Click("mnuInsLink"), "Inserts a link to another URL"},
    {"38", "Define Anchor", Special, "btnAnchor", 805, Click("mnuInsAnchor"), "Inserts an Anchor Point"},
    {"40", "Image", Special, "btnImage", 806, Click("mnuInsImage"), "Inserts an in-line Image"},
    {"76", "Image Map", Special, "btnMap", 868, Click("mnuInsMapNew"), "Inserts a Client Side ImageMap"},
    {"77", "Map Area", Special, "btnArea", 869, Click("mnuInsMapArea"), "Defines an Area for a Client Side ImageMap"},
    {"42", "New Form", Form, "btnFormNew", 839, Click("mnuInsFormNew"), "Inserts a new Form"},
    {"43", "Single Line Text Field", Form, "btnFormTS", 840, Click("mnuInsFormTextS"), "Inserts a Text Field in a Form"},
    {"44", "Multi Line Text Field", Form, "btnFormTM", 841, Click("mnuInsFormTextM"), "Inserts a Multi Line Text Field in a Form"},
    {"45", "Password Field", Form, "btnFormPasswd", 842, Click("mnuInsFormPass"), "Inserts a Password Field in a Form"},
    {"46", "Checkbox", Form, "btnFormChk", 843, Click("mnuInsFormChk"), "Inserts a Checkbox Field in a Form"},
    {"47", "Radio Button", Form, "btnFormRadio", 844, Click("mnuInsFormRadio"), "Inserts a Radio Button Field in a Form"},
    {"48", "New Select Menu", Form, "btnFormSelect", 845, Click("mnuInsFormSelectNew"), "Inserts a Select Menu in a Form"},
    {"49", "Option Item", Form, "btnFormOption", 846, Click("mnuInsFormSelectItem"), "Inserts a Select Menu Option in a Form"},
    {"50", "Range Field", Form, "btnFormRange", 847, Click("mnuInsFormRange"), "Inserts a Range Field in a Form"},
    {"51", "Scribble on Image", Form, "btnFormScribble", 848, Click("mnuInsFormScribble"), "Inserts a Scribble on Image Field in a Form"},
    {"52", "File Attachment", Form, "btnFormFile", 849, Click("mnuInsFormAttach"), "Inserts a File Attachment Field in a Form"},
    {"53", "Hidden Field", Form, "btnFormHidden", 850, Click("mnuInsFormHidden"), "Inserts a Hidden Field in a Form"},
    {"54", "Submit Button", Form, "btnFormSubmit", 851, Click("mnuInsFormSubmit"), "Inserts a Submit Field in a Form"},
    {"55", "Image Button", Form, "btnFormImage", 852, Click("mnuInsFormImage"), "Inserts a Image Field in a Form"},
    {"56", "Reset Button", Form, "btnFormReset", 853, Click("mnuInsFormReset"), "Inserts a Reset Button Field in a Form"},
    {"57", "New Table", Table, "btnTableNew", 828, Click("mnuInsTblNew"), "Inserts a new Table"},
    {"58", "New Row", Table, "btnTableRow", 830, Click("mnuInsTblRow"), "Inserts a New Line in a table"},
    {"59", "New Header Cell", Table, "btnTableHC", 831, Click("mnuInsTblHC"), "Inserts a Header Cell in a Table"},
    {"60", "New Data Cell", Table, "btnTableDC", 831, Click("mnuInsTblDC"), "Inserts a Data Cell in a Table"},
    {"61", "New Unordered List", List, "btnUList", 832, Click("mnuInsULNew"), "Inserts a new Unordered List"},
    {"62", "List Item", List, "btnLItem", 835, Click("mnuInsULI"), "Inserts a List Item in a List"},
    {"63", "New Ordered List", List, "btnOList", 833, Click("mnuInsOLNew"), "Inserts a new Ordered List"},
    {"64", "New Definition List", List, "btnDList", 836, Click("mnuInsDLNew"), "Inserts a new Definition List"},
    {"65", "Term", List, "btnDListT", 837, Click("mnuInsDT"), "Inserts a new Term in a Definition List"},
    {"66", "Definition", List, "btnDListD", 838, Click("mnuInsDD"), "Inserts a new Definition in a Definition List"},
    {"05", "Font Size/Colour", Enhanced, "btnFont", 854, Click("mnuEnhFont"), "Changes the Font properties"},
    {"67", "Marquee", Enhanced, "btnMarquee", 855, Click("mnuEnhMarquee"), "Inserts a scrolling Marquee"},
    {"68", "Background Sound", Enhanced, "btnBGSound", 856, Click("mnuEnhBGSound"), "Inserts a Background Sound"},
    {"29", "Java Applet", Enhanced, "btnApplet", 866, Click("mnuEnhJavaApplet"), "Inserts a Java Applet into the HTML Document"},
    {"30", "Applet Parameter", Enhanced, "btnParam", 867, Click("mnuEnhJavaParam"), "Inserts a Parameter for a Java Applet"},
    {"16", "Embed Object", Enhanced, "btnEmbed", 863, Click("mnuEnhEmbed"), "Inserts an Embeded Object"},
    {"69", "No Break Section", Enhanced, "btnNOBR", 857, Click("mnuEnhNOBR"), "Inserts a No Break Section"},
    {"70", "Word Break", Enhanced, "btnWBR", 858, Click("mnuEnhWBreak"), "Inserts a Word Break"},
    {"78", "Spacer", Enhanced, "btnSpace", 872, Click("mnuEnhSpace"), "Inserts a Spacer object"},
    {"13", "Multicolumn", Enhanced, "btnMulticol", 871, Click("mnuEnhMulticol"), "Inserts a Multicolumned section"},
    {"10", "Center", Enhanced, "btnCenter", 859, Click("mnuEnhCenter"), "Makes the surrounded text Centered"},
    {"72", "FrameSet", Enhanced, "btnFrameSet", 860, Click("mnuEnhFrameSet"), "Inserts a FrameSet container into a FrameSet Document"},
    {"73", "Frame", Enhanced, "btnFrame", 861, Click("mnuEnhFrameFrame"), "Inserts a Frame into a FrameSet"},
    {"74", "NoFrame Info", Enhanced, "btnNoFrame", 862, Click("mnuEnhFrameNo"), "Inserts Text for non-Frame-capable clients"},
};

// Pins content and order together. Swapping two rows in the tool table fails here even if both
// rows are right in themselves, because lists such as "All Buttons" are expected in this order.
TEST(ToolTable, EveryToolRowMatchesTheDesign) {
    const auto tools = Tools();
    // Must be an ASSERT: with a different number of rows the loop would read past the end of the
    // expected array.
    ASSERT_EQ(tools.size(), std::size(kExpectedTools));
    for (std::size_t i = 0; i < tools.size(); ++i) {
        const ExpectedTool& want = kExpectedTools[i];
        const Tool& got = tools[i];
        // Names the row in each failure message; without it a mismatch in the loop would not say
        // which of the 77 rows it came from.
        SCOPED_TRACE("row " + std::to_string(i) + ": " + std::string(want.button));
        EXPECT_EQ(got.code, want.code);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.category, want.category);
        EXPECT_EQ(got.button, want.button);
        EXPECT_EQ(got.helpContext, want.help);
        ExpectSameCommand(got.command, want.command);
        EXPECT_EQ(got.hint, want.hint);
    }
}

// Folds the style flags of a caption into one value. Heavy has the same four flags as Bold and
// differs in textStyle alone. The enum is unscoped so that the rows can use the bare names.
enum Look { Regular, Bold, Heavy, BoldItalic, BoldUnderlined, BoldStruck };

// What a button shows: either a caption with its font or a picture. The fields of the other kind
// stay empty, and the test reads just those that fit the kind.
struct ExpectedFace {
    FaceKind kind;
    std::string_view caption;
    std::string_view fontName;
    double fontSize;
    Look look;
    // A description of the picture in words, compared as text with the tool's own description. It
    // is not the picture id, which the expected rows do not list.
    std::string_view picture;
};

// Builds a text face and leaves the picture description empty.
constexpr ExpectedFace Caption(std::string_view caption, std::string_view font, double size, Look look) {
    return {FaceKind::Caption, caption, font, size, look, {}};
}
// The font size 0 and the look Bold are fillers. The face test moves on to the next row before it
// compares fonts or styles of a picture, so they are never checked.
constexpr ExpectedFace Picture(std::string_view picture) {
    return {FaceKind::Picture, {}, {}, 0, Bold, picture};
}

// Pairs a face with its button. Rows are matched to tools by position, and the name then proves
// that the two lists are still aligned.
struct ExpectedButtonFace {
    std::string_view button;
    ExpectedFace face;
};

// Must keep the order of Tools(). The ampersand caption is doubled because Windows controls read a
// single & as the mark of an access key and draw && as one ampersand. The two Symbol captions are
// single bytes that select a glyph in that font, so they make sense only together with the font
// name.
constexpr ExpectedButtonFace kExpectedFaces[] = {
    {"btnNew", Picture("a white page marked with the product initials QL")},
    {"btnOpen", Picture("an open red folder")},
    {"btnSave", Picture("a red floppy disk")},
    {"btnImport", Picture("a page with a curved arrow pointing into it")},
    {"btnOptions", Caption("Opt", "MS Sans Serif", 8.25, Bold)},
    {"btnStrong", Caption("St", "MS Sans Serif", 8.25, Heavy)},
    {"btnBold", Caption("B", "MS Sans Serif", 8.25, Heavy)},
    {"btnEmphasis", Caption("Em", "MS Sans Serif", 8.25, BoldItalic)},
    {"btnItalic", Caption("I", "MS Sans Serif", 8.25, BoldItalic)},
    {"btnUnderline", Caption("U", "MS Sans Serif", 8.25, BoldUnderlined)},
    {"btnStrike", Caption("S", "MS Sans Serif", 8.25, BoldStruck)},
    {"btnSub", Caption("Sub", "MS Sans Serif", 8.25, Bold)},
    {"btnSuper", Caption("Sup", "MS Sans Serif", 8.25, Bold)},
    {"btnLess", Caption("<", "MS Sans Serif", 8.25, Bold)},
    {"btnGreat", Caption(">", "MS Sans Serif", 8.25, Bold)},
    {"btnAmper", Caption("&&", "MS Sans Serif", 8.25, Bold)},
    {"btnCopyright", Caption("\xD3", "Symbol", 14.25, Regular)},
    {"btnRegTrade", Caption("\xD2", "Symbol", 14.25, Regular)},
    {"btnHeading", Caption("Hx", "MS Sans Serif", 8.25, Bold)},
    {"btnParagraph", Caption("P", "MS Sans Serif", 8.25, Bold)},
    {"btnDiv", Caption("Div", "MS Sans Serif", 8.25, Bold)},
    {"btnHR", Picture("a black horizontal line")},
    {"btnBreak", Caption("Br", "MS Sans Serif", 8.25, Bold)},
    {"btnComment", Picture("a speech balloon holding two exclamation marks")},
    {"btnSQuote", Picture("a pair of quotation marks")},
    {"btnBQuote", Picture("lines of text with a curved arrow at each end")},
    {"btnPre", Caption("Pre", "MS Sans Serif", 8.25, Bold)},
    {"btnAuthor", Caption("Au", "MS Sans Serif", 8.25, Bold)},
    {"btnExample", Caption("Eg.", "MS Sans Serif", 8.25, Bold)},
    {"btnVariable", Caption("Var", "MS Sans Serif", 8.25, Bold)},
    {"btnAddress", Caption("@", "MS Sans Serif", 8.25, Bold)},
    {"btnCode", Picture("the word \"code\"")},
    {"btnSamp", Picture("the word \"samp\"")},
    {"btnLink", Picture("two links of a chain")},
    {"btnAnchor", Picture("a ship's anchor")},
    {"btnImage", Picture("a paint brush")},
    {"btnMap", Picture("a wire-frame globe")},
    {"btnArea", Picture("a triangle, a circle and a square")},
    {"btnFormNew", Picture("a small window outline")},
    {"btnFormTS", Picture("a one-line box holding the letters Abc")},
    {"btnFormTM", Picture("a two-line box of letters")},
    {"btnFormPasswd", Picture("a box holding asterisks")},
    {"btnFormChk", Picture("a ticked (crossed) check box")},
    {"btnFormRadio", Picture("a selected option button (a filled circle)")},
    {"btnFormSelect", Picture("a drop-down list")},
    {"btnFormOption", Picture("a list with a pointing hand")},
    {"btnFormRange", Picture("a field with up and down arrows")},
    {"btnFormScribble", Picture("a pencil")},
    {"btnFormFile", Picture("a floppy disk with a pointing hand")},
    {"btnFormHidden", Picture("an empty dotted box")},
    {"btnFormSubmit", Picture("a key cap lettered S")},
    {"btnFormImage", Picture("a key cap lettered I")},
    {"btnFormReset", Picture("a key cap lettered R")},
    {"btnTableNew", Picture("a grid with a pencil")},
    {"btnTableRow", Picture("a table row with two upward arrows")},
    {"btnTableHC", Picture("a cell marked H")},
    {"btnTableDC", Picture("a cell marked D")},
    {"btnUList", Picture("lines with red bullets")},
    {"btnLItem", Picture("a line of text with a red star burst at its start")},
    {"btnOList", Picture("lines numbered 1 and 2")},
    {"btnDList", Picture("red dashes each followed by indented lines")},
    {"btnDListT", Caption("DT", "MS Sans Serif", 8.25, Bold)},
    {"btnDListD", Caption("DD", "MS Sans Serif", 8.25, Bold)},
    {"btnFont", Picture("a large serif letter A")},
    {"btnMarquee", Picture("a letter M with motion lines")},
    {"btnBGSound", Picture("a musical note")},
    {"btnApplet", Picture("a small cartoon figure with a red nose")},
    {"btnParam", Picture("the same figure with a red question mark")},
    {"btnEmbed", Picture("an open yellow box holding objects")},
    {"btnNOBR", Picture("the letters BR in a red no-entry circle")},
    {"btnWBR", Caption("WB", "MS Sans Serif", 8.25, Bold)},
    {"btnSpace", Picture("a four-headed arrow")},
    {"btnMulticol", Picture("two columns of lines")},
    {"btnCenter", Picture("centred lines of different lengths")},
    {"btnFrameSet", Picture("a dotted frame with width and height arrows")},
    {"btnFrame", Picture("a window divided into four panes")},
    {"btnNoFrame", Picture("a four-pane window in a red no-entry circle")},
};

// Walks faces and tools in step and branches on the expected kind. The kind of the tool itself is
// checked first, so a picture where a caption belongs shows up as a wrong kind as well as wrong
// fields.
TEST(ToolTable, EveryFaceMatchesTheDesign) {
    ASSERT_EQ(Tools().size(), std::size(kExpectedFaces));
    // Collects the ids met so far. It lives outside the loop because uniqueness is a rule across
    // all rows.
    std::set<std::string_view> pictureIds;
    for (std::size_t i = 0; i < std::size(kExpectedFaces); ++i) {
        const ExpectedButtonFace& want = kExpectedFaces[i];
        // Holds a reference into the result of the call, so Tools() has to hand out a view of
        // lasting storage. If it returned a fresh container by value, the reference would dangle
        // after this line.
        const Tool& tool = Tools()[i];
        const ToolFace& got = tool.face;
        SCOPED_TRACE(std::string(want.button));
        // Catches a shifted row. If a face were inserted in one list and another dropped, the
        // sizes would still agree but the names would not.
        EXPECT_EQ(tool.button, want.button);
        EXPECT_EQ(got.kind, want.face.kind);
        if (want.face.kind == FaceKind::Picture) {
            // A picture face must not carry a caption as well, just as a caption face below must
            // have an empty picture id.
            EXPECT_EQ(got.caption, "");
            EXPECT_EQ(got.picture, want.face.picture);
            EXPECT_FALSE(got.pictureId.empty());
            // insert() returns a pair whose second part is false if the id was already in the set,
            // so two buttons sharing an id fail at the later one.
            EXPECT_TRUE(pictureIds.insert(got.pictureId).second) << "picture id " << got.pictureId << " twice";
            continue;
        }
        EXPECT_EQ(got.caption, want.face.caption);
        EXPECT_EQ(got.pictureId, "");
        EXPECT_EQ(got.fontName, want.face.fontName);
        // Exact comparison of doubles works here because 8.25 and 14.25 are multiples of a quarter
        // and have exact binary values. A size such as 8.1 would need both sides to round the same
        // way.
        EXPECT_EQ(got.fontSize, want.face.fontSize);
        // Only the Regular look is not bold; the two Symbol captions use it. Italic, underlined
        // and struck captions are bold as well.
        EXPECT_EQ(got.bold, want.face.look != Regular);
        EXPECT_EQ(got.italic, want.face.look == BoldItalic);
        EXPECT_EQ(got.underline, want.face.look == BoldUnderlined);
        EXPECT_EQ(got.strikethrough, want.face.look == BoldStruck);
        // Just Strong and Bold expect 4. For example, Heavy gives bold true, the other three flags
        // false and style 4, while Bold gives the same flags and style 3.
        EXPECT_EQ(got.textStyle, want.face.look == Heavy ? 4 : 3);
    }
}

// One expected answer of the lookups by button name. It repeats the command and help topic of the
// tool rows, but here they have to come out of CommandOfButton and HelpOfButton and not straight
// from the table.
struct ExpectedButton {
    std::string_view button;
    ToolCommand command;
    // Empty for the two scroll arrows, which have no help topic. That differs from a topic
    // numbered 0.
    std::optional<int> help;
};

// Every button of the strip, the two arrows included, by name.
const ExpectedButton kExpectedButtons[] = {
    {"btnAddress", Click("mnuForAddress"), 825},
    {"btnAmper", Click("mnuTextCharAmpersand"), 814},
    {"btnAnchor", Click("mnuInsAnchor"), 805},
    {"btnApplet", Click("mnuEnhJavaApplet"), 866},
    {"btnArea", Click("mnuInsMapArea"), 869},
    {"btnAuthor", Click("mnuForAuthor"), 822},
    {"btnBGSound", Click("mnuEnhBGSound"), 856},
    {"btnBold", Click("mnuTextBold"), 809},
    {"btnBQuote", Click("mnuForQuote"), 820},
    {"btnBreak", Click("mnuForBreak"), 816},
    {"btnCenter", Click("mnuEnhCenter"), 859},
    {"btnCode", Click("mnuForCode"), 826},
    {"btnComment", Click("mnuForComment"), 817},
    {"btnCopyright", Click("mnuTextCharCopy"), 814},
    {"btnDiv", Click("mnuInsDiv"), 870},
    {"btnDList", Click("mnuInsDLNew"), 836},
    {"btnDListD", Click("mnuInsDD"), 838},
    {"btnDListT", Click("mnuInsDT"), 837},
    {"btnEmbed", Click("mnuEnhEmbed"), 863},
    {"btnEmphasis", Click("mnuTextEmphasis"), 810},
    {"btnExample", Click("mnuForExample"), 823},
    {"btnFont", Click("mnuEnhFont"), 854},
    {"btnFormChk", Click("mnuInsFormChk"), 843},
    {"btnFormFile", Click("mnuInsFormAttach"), 849},
    {"btnFormHidden", Click("mnuInsFormHidden"), 850},
    {"btnFormImage", Click("mnuInsFormImage"), 852},
    {"btnFormNew", Click("mnuInsFormNew"), 839},
    {"btnFormOption", Click("mnuInsFormSelectItem"), 846},
    {"btnFormPasswd", Click("mnuInsFormPass"), 842},
    {"btnFormRadio", Click("mnuInsFormRadio"), 844},
    {"btnFormRange", Click("mnuInsFormRange"), 847},
    {"btnFormReset", Click("mnuInsFormReset"), 853},
    {"btnFormScribble", Click("mnuInsFormScribble"), 848},
    {"btnFormSelect", Click("mnuInsFormSelectNew"), 845},
    {"btnFormSubmit", Click("mnuInsFormSubmit"), 851},
    {"btnFormTM", Click("mnuInsFormTextM"), 841},
    {"btnFormTS", Click("mnuInsFormTextS"), 840},
    {"btnFrame", Click("mnuEnhFrameFrame"), 861},
    {"btnFrameSet", Click("mnuEnhFrameSet"), 860},
    {"btnGreat", Click("mnuTextCharGreat"), 814},
    {"btnHeading", Click("mnuTextHeading"), 813},
    {"btnHR", Click("mnuInsRule"), 807},
    {"btnImage", Click("mnuInsImage"), 806},
    {"btnImport", Click("mnuFileImport"), 46},
    {"btnItalic", Click("mnuTextItalic"), 811},
    {"btnLess", Click("mnuTextCharLess"), 814},
    {"btnLink", Click("mnuInsLink"), 805},
    {"btnLItem", Click("mnuInsULI"), 835},
    {"btnMap", Click("mnuInsMapNew"), 868},
    {"btnMarquee", Click("mnuEnhMarquee"), 855},
    {"btnMulticol", Click("mnuEnhMulticol"), 871},
    {"btnNew", Click("mnuFileNew"), 1},
    {"btnNOBR", Click("mnuEnhNOBR"), 857},
    {"btnNoFrame", Click("mnuEnhFrameNo"), 862},
    {"btnOList", Click("mnuInsOLNew"), 833},
    {"btnOpen", Open(), 1},
    {"btnOptions", Click("mnuFileOptions"), 6},
    {"btnParagraph", Click("mnuForParagraph"), 815},
    {"btnParam", Click("mnuEnhJavaParam"), 867},
    {"btnPre", Click("mnuForPre"), 821},
    {"btnRegTrade", Click("mnuTextCharReg"), 814},
    {"btnSamp", Click("mnuForSamp"), 827},
    {"btnSave", SaveOrSaveAs("mnuFileSave", "mnuFileSaveas"), 1},
    {"btnSpace", Click("mnuEnhSpace"), 872},
    {"btnSQuote", Click("mnuForSmallQuote"), 819},
    {"btnStrike", Click("mnuForStrike"), 818},
    {"btnStrong", Click("mnuTextStrong"), 808},
    {"btnSub", Click("mnuTextSub"), 864},
    {"btnSuper", Click("mnuTextSuper"), 865},
    {"btnTableDC", Click("mnuInsTblDC"), 831},
    {"btnTableHC", Click("mnuInsTblHC"), 831},
    {"btnTableNew", Click("mnuInsTblNew"), 828},
    {"btnTableRow", Click("mnuInsTblRow"), 830},
    {"btnToolbarLeft", Scroll(-1), std::nullopt},
    {"btnToolbarRight", Scroll(1), std::nullopt},
    {"btnUList", Click("mnuInsULNew"), 832},
    {"btnUnderline", Click("mnuTextUnderline"), 812},
    {"btnVariable", Click("mnuForVar"), 824},
    {"btnWBR", Click("mnuEnhWBreak"), 858},
};

// Covers tools and arrows through the same lookups, since the arrows are kept apart from Tools()
// and yet must answer CommandOfButton.
TEST(ToolTable, EveryStripButtonRunsItsCommandAndOpensItsHelp) {
    // 77 tools and 2 arrows make 79 rows. The loop alone would not notice a button missing from
    // the expected list; the count does.
    ASSERT_EQ(Tools().size() + ToolbarArrows().size(), std::size(kExpectedButtons));
    for (const ExpectedButton& want : kExpectedButtons) {
        SCOPED_TRACE(std::string(want.button));
        const auto command = CommandOfButton(want.button);
        // Stops the test before the empty optional is dereferenced on the next line.
        ASSERT_TRUE(command.has_value());
        ExpectSameCommand(*command, want.command);
        // Compares optionals, so an arrow passes only if the lookup also gives nothing, and a tool
        // only if it gives the same number.
        EXPECT_EQ(HelpOfButton(want.button), want.help);
    }
}

// Ties the tool table to the menu table, so that renaming a menu item without its tool is caught
// here and not when the button is pressed.
TEST(ToolTable, ToolsRunMenuItemsThatExist) {
    for (const Tool& tool : Tools()) {
        SCOPED_TRACE(std::string(tool.button));
        // Visits both names of a command. Save contributes two, an ordinary click one, and Open
        // none.
        for (std::string_view item : {tool.command.menuItem, tool.command.elseMenuItem}) {
            if (item.empty()) continue;
            const MenuCommand* row = FindMenuCommand(item);
            // An ASSERT because the row is dereferenced next. It ends the whole test, so tools
            // after the first unknown item are not examined in that run.
            ASSERT_NE(row, nullptr) << item;
            // A tool that opens the tag dialog asks for the same help topic as its dialog.
            if (row->family == Family::T) {
                EXPECT_EQ(tool.helpContext, row->helpContext);
            }
        }
    }
}

// The hints run opposite to the button names: the left arrow says the bar moves right, and the
// other way round. Texts changed to match the names would fail here.
TEST(ToolTable, ArrowsHintAndScrollButHaveNoHelp) {
    EXPECT_EQ(HintOfButton("btnToolbarLeft"), "Moves the Tool Bar right");
    EXPECT_EQ(HintOfButton("btnToolbarRight"), "Moves the Tool Bar left");
    EXPECT_EQ(HelpOfButton("btnToolbarLeft"), std::nullopt);
    // The arrows have hints and commands but are not tools, so code that goes from a button to its
    // Tool must expect null for them.
    EXPECT_EQ(FindToolByButton("btnToolbarRight"), nullptr);
}

// The lookups match whole names exactly. The samples are an empty name, a wrong case, a trailing
// blank, a name that is not a tool button, and a menu item in place of a button.
TEST(ToolTable, LookupsOfUnknownButtonsGiveNothing) {
    for (std::string_view button : {"", "btnbold", "btnBold ", "pnlToolbar", "mnuTextBold"}) {
        SCOPED_TRACE(std::string(button));
        EXPECT_EQ(HintOfButton(button), "");
        EXPECT_EQ(HelpOfButton(button), std::nullopt);
        EXPECT_EQ(CommandOfButton(button), std::nullopt);
    }
    // The one tool without a hint still has its help and command.
    EXPECT_EQ(HintOfButton("btnAddress"), "");
    // An empty hint alone therefore does not prove that a button is unknown, because btnAddress
    // gives one too. Help or command tells the two apart.
    EXPECT_EQ(HelpOfButton("btnAddress"), 825);
}

// Follows a code to its name and button, and the name back to the code. The codes of the tools run
// from 01 to 78 without 39, which gives 77, and "00" stands apart as the separator.
TEST(ToolTable, CodesAndNames) {
    struct Case {
        std::string_view code;
        // Empty if the code is unknown. The separator is the mixed case: it has a name but no
        // button, so a name does not guarantee a button.
        std::optional<std::string_view> name;
        std::optional<std::string_view> button;
    };
    // The samples reject unknown codes inside and beyond the range, a character that is not a
    // digit, and lengths other than two. "1" and "001" are not accepted as other spellings of
    // "01".
    const Case cases[] = {
        {"00", "Separator", std::nullopt},
        {"01", "New HTML", "btnNew"},
        {"07", "Bold", "btnBold"},
        {"20", "Character : &", "btnAmper"},
        {"78", "Spacer", "btnSpace"},
        {"39", std::nullopt, std::nullopt},  // the gap in the numbering
        {"79", std::nullopt, std::nullopt},
        {"99", std::nullopt, std::nullopt},
        {"x1", std::nullopt, std::nullopt},
        {"1", std::nullopt, std::nullopt},
        {"001", std::nullopt, std::nullopt},
        {"", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code));
        EXPECT_EQ(NameOfCode(c.code), c.name);
        EXPECT_EQ(ButtonOfCode(c.code), c.button);
        // The way back is tested only where there is a name to start from.
        if (c.name) {
            EXPECT_EQ(CodeOfName(*c.name), c.code);
        }
    }
    // Names are not trimmed or folded to another case. "All Text Tools" has no code either: a
    // group entry stands for several tools and cannot be stored in a layout itself.
    for (std::string_view name : {"bold", "Bold ", " Bold", "separator", "All Text Tools", ""}) {
        EXPECT_EQ(CodeOfName(name), std::nullopt) << '"' << name << '"';
    }
}

// All three serve as lookup keys, so a duplicate would hide one of its tools from a search. The
// sets outlive the loop, and a rejected insert names the repeated key.
TEST(ToolTable, CodesNamesAndButtonsAreUnique) {
    std::set<std::string_view> codes, names, buttons;
    for (const Tool& tool : Tools()) {
        EXPECT_TRUE(codes.insert(tool.code).second) << tool.code;
        EXPECT_TRUE(names.insert(tool.name).second) << tool.name;
        EXPECT_TRUE(buttons.insert(tool.button).second) << tool.button;
    }
    EXPECT_EQ(codes.size(), 77u);
}

// Checks the category rows and the length of each category's list. The eight real categories add
// up to the last row: 5 + 13 + 15 + 5 + 4 + 6 + 15 + 14 = 77.
TEST(ToolTable, Categories) {
    struct Expected {
        ToolCategory category;
        std::string_view name;
        // Empty for "All Buttons", which has no group entry.
        std::string_view group;
        // Counts tools alone, without the entries that head the list.
        std::size_t tools;
    };
    // Categories come with Tables and Lists before Forms, while the tools themselves are listed
    // with Forms first. The two orders are independent, so sorting one after the other breaks a
    // test.
    const Expected expected[] = {
        {File, "File Tools", "All File Tools", 5},
        {Text, "Text Attributes", "All Text Tools", 13},
        {Format, "Formatting", "All Formatting Tools", 15},
        {Special, "Special Entities", "All Special Entities", 5},
        {Table, "Tables", "All Table Tools", 4},
        {List, "Lists", "All List Tools", 6},
        {Form, "Forms", "All Form Tools", 15},
        {Enhanced, "Enhanced Tools", "All Enhanced Tools", 14},
        {ToolCategory::AllButtons, "All Buttons", "", 77},
    };
    const auto rows = Categories();
    ASSERT_EQ(rows.size(), std::size(expected));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(std::string(expected[i].name));
        EXPECT_EQ(rows[i].category, expected[i].category);
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].groupEntry, expected[i].group);
        // File Tools, for example, lists 2 + 5 = 7 entries, while All Buttons lists 1 + 77 = 78.
        const std::size_t heads = expected[i].group.empty() ? 1 : 2;  // "Separator" and the group entry
        EXPECT_EQ(ToolsOfCategory(expected[i].name).size(), heads + expected[i].tools);
    }
}

// Callers can rely on the first entry being "Separator" and, for a real category, on the second
// being its group entry. The tools follow in table order.
TEST(ToolTable, ToolsOfACategoryStartWithSeparatorAndGroup) {
    EXPECT_EQ(ToolsOfCategory("File Tools"),
              (Names{"Separator", "All File Tools", "New HTML", "Open File", "Save File", "Import File", "Options"}));
    // Subscript comes before Superscript here, as in the tool table. The members of the matching
    // group have the two the other way round.
    EXPECT_EQ(ToolsOfCategory("Text Attributes"),
              (Names{"Separator", "All Text Tools", "Strong", "Bold", "Emphasis", "Italic", "Underline",
                     "Strikethrough", "Subscript", "Superscript", "Character : <", "Character : >",
                     "Character : &", "Copyright", "Registered"}));
    EXPECT_EQ(ToolsOfCategory("Tables"),
              (Names{"Separator", "All Table Tools", "New Table", "New Row", "New Header Cell", "New Data Cell"}));
    // Not a category: the list keeps only its separator.
    EXPECT_EQ(ToolsOfCategory("All Text Tools"), Names{"Separator"});
    // Category names are case-sensitive, and an unknown or empty one gives a list of one entry,
    // not an empty list.
    EXPECT_EQ(ToolsOfCategory("tables"), Names{"Separator"});
    EXPECT_EQ(ToolsOfCategory(""), Names{"Separator"});
}

// Checks the seams between categories: the last tool of one must stand directly before the first
// tool of the next.
TEST(ToolTable, AllButtonsListsFormsBeforeTablesAndLists) {
    const Names all = ToolsOfCategory("All Buttons");
    // 77 tools and the separator. The ASSERT also protects the direct access to the first two
    // entries and the last one below.
    ASSERT_EQ(all.size(), 78u);
    EXPECT_EQ(all[0], "Separator");
    EXPECT_EQ(all[1], "New HTML");  // no group entry
    // Gives the position of a name, or 78 if it is missing. A missing left-hand name then makes
    // 79, which no position can equal, so it fails the comparison and does not pass by accident.
    const auto at = [&](std::string_view name) { return std::find(all.begin(), all.end(), name) - all.begin(); };
    EXPECT_EQ(at("Map Area") + 1, at("New Form"));
    EXPECT_EQ(at("Reset Button") + 1, at("New Table"));
    EXPECT_EQ(at("New Data Cell") + 1, at("New Unordered List"));
    EXPECT_EQ(at("Definition") + 1, at("Font Size/Colour"));
    EXPECT_EQ(all.back(), "NoFrame Info");
}

// A group expands to a separator followed by its tools, without the group entry itself.
TEST(ToolTable, GroupMembers) {
    // Superscript stands before Subscript, unlike in the category list, so the members of this
    // group cannot be derived by filtering the tools by category.
    EXPECT_EQ(MembersOfGroup("All Text Tools"),
              (Names{"Separator", "Strong", "Bold", "Emphasis", "Italic", "Underline", "Strikethrough",
                     "Superscript", "Subscript", "Character : <", "Character : >", "Character : &", "Copyright",
                     "Registered"}));
    EXPECT_EQ(MembersOfGroup("All List Tools"),
              (Names{"Separator", "New Unordered List", "List Item", "New Ordered List", "New Definition List",
                     "Term", "Definition"}));
    EXPECT_EQ(MembersOfGroup("All Enhanced Tools"),
              (Names{"Separator", "Font Size/Colour", "Marquee", "Background Sound", "Java Applet",
                     "Applet Parameter", "Embed Object", "No Break Section", "Word Break", "Spacer", "Multicolumn",
                     "Center", "FrameSet", "Frame", "NoFrame Info"}));
    // A name that is not a group gives an empty list, without even a separator, whereas
    // ToolsOfCategory keeps one for an unknown name. Category names, tool names and a wrong case
    // all count as not a group.
    for (std::string_view notGroup : {"Text Attributes", "All Buttons", "Bold", "Separator", "", "all text tools"}) {
        EXPECT_FALSE(IsGroupEntry(notGroup)) << notGroup;
        EXPECT_TRUE(MembersOfGroup(notGroup).empty()) << notGroup;
    }
    EXPECT_TRUE(IsGroupEntry("All Special Entities"));
}

// Looks up a face by the tool's display name. Entries that are no tool, such as the separator and
// the group entries, have no face and give null, so callers have to test the pointer.
TEST(ToolTable, FaceOfAName) {
    const ToolFace* bold = FaceOfName("Bold");
    ASSERT_NE(bold, nullptr);
    EXPECT_EQ(bold->caption, "B");
    EXPECT_EQ(bold->textStyle, 4);
    ASSERT_NE(FaceOfName("Applet Parameter"), nullptr);
    // Compares addresses, not contents: the lookup must point at the face inside the tool's own
    // row. Returning a pointer to a copy would fail.
    EXPECT_EQ(FaceOfName("Applet Parameter"), &FindToolByButton("btnParam")->face);
    for (std::string_view none : {"Separator", "All Text Tools", "bold", ""}) {
        EXPECT_EQ(FaceOfName(none), nullptr) << none;
    }
}

// Ties three things together for each enhanced tool: its switch, its category, and the switch of
// the menu item it runs. Changing the switch on one side alone would let button and menu item
// disagree.
TEST(ToolTable, EnhancedToolsAreTheSwitchedButtons) {
    struct Case {
        std::string_view button;
        EnhancedSwitch rule;
    };
    // Ten tools expect Either, two Netscape and two IE, which makes the 14 tools of the enhanced
    // category.
    const Case cases[] = {
        {"btnCenter", EnhancedSwitch::Either},   {"btnWBR", EnhancedSwitch::Either},
        {"btnNOBR", EnhancedSwitch::Either},     {"btnFont", EnhancedSwitch::Either},
        {"btnFrameSet", EnhancedSwitch::Either}, {"btnFrame", EnhancedSwitch::Either},
        {"btnNoFrame", EnhancedSwitch::Either},  {"btnEmbed", EnhancedSwitch::Either},
        {"btnApplet", EnhancedSwitch::Either},   {"btnParam", EnhancedSwitch::Either},
        {"btnMulticol", EnhancedSwitch::Netscape}, {"btnSpace", EnhancedSwitch::Netscape},
        {"btnMarquee", EnhancedSwitch::IE},      {"btnBGSound", EnhancedSwitch::IE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.button));
        const Tool* tool = FindToolByButton(c.button);
        // Stops before the null pointer would be used by the checks that follow.
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(tool->enhancedSwitch, c.rule);
        EXPECT_EQ(tool->category, Enhanced);
        // The tool follows the same setting as the item it runs.
        EXPECT_EQ(FindMenuCommand(tool->command.menuItem)->enhancedSwitch, c.rule);
    }
    // The loop above proves that the 14 listed tools have a switch; this count proves that no
    // others do. Each comparison adds 1 if true and 0 if false.
    std::size_t switched = 0;
    for (const Tool& tool : Tools()) switched += tool.enhancedSwitch != EnhancedSwitch::None;
    EXPECT_EQ(switched, std::size(cases));
}

// A layout string is cut into pairs from the left, and each pair is looked up as a code. Unknown
// pairs are dropped without stopping the reading, and repeated tools and separators are kept.
TEST(ToolTable, ReadingLayoutStrings) {
    struct Case {
        std::string_view layout;
        Names names;
    };
    // The third case splits into 01, 39, 02, 99, x1, 03 and a lone 0. The pairs 39, 99 and x1 are
    // no codes, and the last character has no partner, so three tools remain.
    const Case cases[] = {
        {"010203000607080923222811002441403738",
         {"New HTML", "Open File", "Save File", "Separator", "Strong", "Bold", "Emphasis", "Italic", "Line Break",
          "Paragraph", "PreFormatted", "Heading", "Separator", "Comment", "Horizontal Rule", "Image",
          "Hypertext Link", "Define Anchor"}},
        {"0102030", {"New HTML", "Open File", "Save File"}},  // the odd last character is ignored
        {"01390299x1030", {"New HTML", "Open File", "Save File"}},
        {"0707", {"Bold", "Bold"}},
        {"000000", {"Separator", "Separator", "Separator"}},
        {"0", {}},
        {"", {}},
        {"9010", {"Center"}},  // pairs are taken from the start: "90" "10", never "01"
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.layout));
        EXPECT_EQ(ReadLayout(c.layout), c.names);
    }
    // The codes version skips by the same rule: 01, 39, x2 and 00 leave 01 and 00. The separator
    // counts as a valid code.
    EXPECT_EQ(ReadLayoutCodes("0139x200"), (Names{"01", "00"}));
}

// The reverse of reading: each name becomes its two-character code, in order and with duplicates
// kept. Names without a code add nothing to the string.
TEST(ToolTable, WritingLayoutStrings) {
    struct Case {
        Names names;
        std::string_view layout;
    };
    // In the last case "bold" has the wrong case, "All Text Tools" is a group and "" is no name,
    // so only 01 for New HTML and 78 for Spacer are written.
    const Case cases[] = {
        {{}, ""},
        {{"Bold", "Bold"}, "0707"},
        {{"Separator", "Separator"}, "0000"},
        {{"New HTML", "bold", "All Text Tools", "", "Spacer"}, "0178"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(WriteLayout(c.names), c.layout);
    }
    // Writing what was read drops only the skipped pairs and the odd tail.
    EXPECT_EQ(WriteLayout(ReadLayout("010203000607080923222811002441403738")),
              "010203000607080923222811002441403738");
    // The pairs are 01, 39, x2, 99, 07 and 97. Only 01 and 07 are codes, so the string comes back
    // shorter than it was read; a layout survives the round trip unchanged only if all its pairs
    // are known.
    EXPECT_EQ(WriteLayout(ReadLayout("0139x2990797")), "0107");
}

// There are two presets, and they are not the same: the default codes hold 18 entries including
// Heading (11), while the standard set has 17 and leaves Heading out. One cannot be generated from
// the other.
TEST(ToolTable, DefaultLayouts) {
    EXPECT_EQ(kDefaultToolCodes, "010203000607080923222811002441403738");
    // The two iterators come from separate calls, so both calls must refer to the same storage. A
    // function that built a new list each time would give iterators of two different containers.
    const Names standard(StandardToolSet().begin(), StandardToolSet().end());
    EXPECT_EQ(standard, (Names{"New HTML", "Open File", "Save File", "Separator", "Strong", "Bold", "Emphasis",
                               "Italic", "Line Break", "Paragraph", "PreFormatted", "Separator", "Comment",
                               "Horizontal Rule", "Image", "Hypertext Link", "Define Anchor"}));
    // 17 entries give 34 characters. The difference from the default codes is the missing 11
    // between 28 and the second 00.
    EXPECT_EQ(WriteLayout(StandardToolSet()), "0102030006070809232228002441403738");
}

}  // namespace
}  // namespace quillet
