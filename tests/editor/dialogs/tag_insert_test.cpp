// The generic tag dialog: its layout for each element, the element text its
// OK builds from the fields, the number checks, edit mode with the heading's
// end tag, and its browse and colour buttons.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/window/common_window.h"
#include "editor/dialogs/tag_insert.h"
#include "editor/window/toolbar_layout.h"
#include "editor/document/undo.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {

using Names = std::vector<std::string>;
using Captions = std::vector<std::pair<std::string, std::string>>;

// Drives the generic tag dialog the way a user would and checks what comes of it: the layout, the
// lists, the text put into the document, the warnings and the focus. Many tests walk a table of
// cases, and each round opens the dialog for one element, compares it with literal values and
// closes it again, so that the next round starts with a newly loaded dialog. Insertion goes
// through Open and changes to an existing tag through OpenForEdit, while some tests pick the real
// menu command. The start text, such as "<HR", selects the layout, so both helpers set it before
// the dialog becomes visible.
class TagInsertTest : public DialogTest {
protected:
    // What the menu commands do, for any start text and either switch state.
    TagInsertDialog& Open(const std::string& start, const std::string& end = "", bool enhanced = false) {
        // Both switches are written on each call, so a plain case that follows an enhanced one in
        // the same table does not inherit its state. The Netscape switch alone makes a case
        // enhanced here.
        ql.Settings.NetscapeEnabled = enhanced ? 1 : 0;
        ql.Settings.IEEnabled = 0;
        // The opener, not the dialog, disables the main window and sets its pointer. Closing the
        // dialog has to undo both, which the tests see as an enabled main window with pointer 0.
        main().Enabled(false);
        main().MousePointer(11);
        TagInsertDialog& dialog = *ql.TagInsert;
        // The same help context is used for each element opened this way, so a test that cares
        // about the topic has to open the dialog from the menu instead.
        dialog.HelpContextID(800);
        dialog.txtTagStart.Text(start);
        dialog.txtTagEnd.Text(end);
        dialog.Show();
        return dialog;
    }

    // What Edit Current Tag does before the dialog shows: the tag at
    // [tagStart, tagStart + tagLength) selected, the old selection kept.
    TagInsertDialog& OpenForEdit(const std::string& start, long tagStart, long tagLength, long oldStart,
                                 long oldLength, const std::string& extra = "") {
        // The edit state has to be in place before the dialog is filled and shown. It reads as
        // EditMode 1 until a successful OK or a Cancel sets it to 0; a refused OK leaves it at 1.
        // Positions count from 0, so in "ab<P>" the tag starts at 2 and is 3 long. Unlike Open,
        // this helper leaves the enhanced switches as the test set them.
        MarkTagEdited(tagStart, tagLength, oldStart, oldLength, extra);
        TagInsertDialog& dialog = *ql.TagInsert;
        dialog.txtTagStart.Text(start);
        dialog.Visible(true);
        return dialog;
    }

    // Asks the holder whether a dialog is loaded instead of dereferencing it, because Open gets a
    // dialog by dereferencing even after the last one was closed.
    bool dialogOpen() const { return ql.TagInsert.isLoaded(); }

    // The visible controls of the frame in focus order, labels left out.
    static Names VisibleFields(const TagInsertDialog& dialog) {
        Names names;
        for (forms::Control* c : dialog.tabOrder()) {
            // Keeps the controls that sit directly in the frame, which leaves out OK, Cancel and
            // Help beside it. The cast gives both sides of the comparison the same base type, so
            // that the addresses can be compared.
            if (&c->container() != static_cast<const forms::Container*>(&dialog.box)) continue;
            if (c->Visible() && c->kind() != forms::ControlKind::Label) names.push_back(c->Name());
        }
        return names;
    }

    // Pairs of control name and caption in focus order, for labels and check boxes. Other controls
    // are passed over even when visible. Unlike VisibleFields this does not look at the container,
    // so a visible label outside the frame would show up here too.
    static Captions VisibleCaptions(const TagInsertDialog& dialog) {
        Captions captions;
        // The focus order holds labels as well as fields. That matters beyond this list: a label's
        // access key moves the focus to the field that follows it, so a label out of place would
        // break the key test below.
        for (forms::Control* c : dialog.tabOrder()) {
            if (!c->Visible()) continue;
            if (auto* label = dynamic_cast<forms::Label*>(c)) captions.emplace_back(c->Name(), label->Caption());
            if (auto* check = dynamic_cast<forms::CheckBox*>(c)) captions.emplace_back(c->Name(), check->Caption());
        }
        return captions;
    }
};

// ---- presets from the menu commands ----------------------------------------------------

struct OpeningCase {
    // One menu command and the state it must leave the dialog in. The end text is what the command
    // writes, not what ends up in the document: a heading starts with "</H", and OK completes it
    // to "</H1>" once the level is known.
    const char* item;
    bool enhanced;
    int helpContext;
    const char* start;
    const char* end;
    const char* caption;
    bool okEnabled;
};

// Goes through the real menu, so it covers the help context, start text and end text that the
// other tests set by hand in Open.
TEST_F(TagInsertTest, MenuCommandsOpenItForTheirElement) {
    const std::vector<OpeningCase> cases = {
        {"mnuInsRule", false, 807, "<HR", "", "Horizontal Rule Properties", true},
        {"mnuForParagraph", false, 815, "<P", "</P>\r\n", "Paragraph Properties", true},
        {"mnuTextHeading", false, 813, "<H", "</H", "Heading Properties", true},
        {"mnuInsMapNew", false, 868, "<MAP", "</MAP>\r\n", "Client Side ImageMap Properties", false},
        {"mnuInsFormTextM", false, 841, "<TEXTAREA", "</TEXTAREA>", "Multi Line Text Field Properties", false},
        {"mnuEnhJavaParam", true, 867, "<PARAM", "", "Parameter Properties", false},
        {"mnuEnhBGSound", true, 856, "<BGSOUND", "", "Background Sound Properties", false},
    };
    for (const OpeningCase& c : cases) {
        SCOPED_TRACE(c.item);
        // Both switches follow the case, and ApplyEnhancedSwitches runs after they are set and
        // before the menu is used, because the enhanced commands are picked from that menu right
        // afterwards.
        ql.Settings.NetscapeEnabled = c.enhanced ? 1 : 0;
        ql.Settings.IEEnabled = c.enhanced ? 1 : 0;
        ApplyEnhancedSwitches(ql);
        ASSERT_TRUE(driver.pickMenu(main(), c.item));
        // The dialog must be known to be loaded before the next line dereferences what loaded()
        // returns.
        ASSERT_TRUE(dialogOpen());
        TagInsertDialog& dialog = *ql.TagInsert.loaded();
        EXPECT_TRUE(dialog.Visible());
        EXPECT_EQ(dialog.HelpContextID(), c.helpContext);
        EXPECT_EQ(dialog.txtTagStart.Text(), c.start);
        EXPECT_EQ(dialog.txtTagEnd.Text(), c.end);
        EXPECT_EQ(dialog.Caption(), c.caption);
        EXPECT_EQ(dialog.btnTagOK.Enabled(), c.okEnabled);
        // While the dialog is up the main window takes no input. The checks after Cancel are the
        // counterpart: window enabled, pointer back to 0 and the focus in the document, so that
        // typing can go on at once.
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);

        ASSERT_TRUE(driver.click(dialog.btnTagNO));
        EXPECT_FALSE(dialogOpen());
        EXPECT_TRUE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 0);
        EXPECT_TRUE(document().hasFocus());
    }
}

// ---- layout -----------------------------------------------------------------------------

struct LayoutCase {
    // One element's expected layout. Fields and captions are compared as whole lists, so a control
    // that is missing, extra or out of focus order fails the case.
    const char* start;
    bool enhanced;
    const char* caption;
    int frameWidth, frameHeight;
    Names fields;
    Captions captions;
    // Off for the elements that need a name first: sound, map and text area. A parameter opened by
    // Open with the switches off has OK enabled, while the menu test, which opens it with the
    // switches on, expects it disabled.
    bool okEnabled = true;
};

// Covers each layout by its start text. Some elements appear twice because the enhanced switch
// adds fields: "<OL" grows from two fields in a frame 1455 high to four in one 1935 high, and
// "<HR" from one field to four.
TEST_F(TagInsertTest, LaysItselfOutForEachElement) {
    // Captions are compared exactly, including the case of "clear" and "Clear", which differs
    // between elements. The two spellings are therefore separate lists and must not be merged.
    const Captions clearOnly = {{"lblTag1", "&Until clear on"}};
    const Captions wrapAndClear = {{"lblTag1", "&Until Clear on"}, {"chkTag1", "&Wrap Text"}};
    const Captions paragraph = {{"lblTag1", "&Alignment"}, {"lblTag2", "&Until Clear on"}, {"chkTag1", "&Wrap Text"}};
    const Captions cell = {{"lblTag1", "&Horiz. Align"}, {"lblTag2", "&Vert. Align"},
                           {"lblColSpan", "&Column Span"}, {"lblRowSpan", "&Row Span"}};
    // The enhanced cell has the plain cell's captions with the colour label behind them, since
    // that label comes last in the focus order.
    Captions cellEnhanced = cell;
    cellEnhanced.emplace_back("lbltblBG", "&Back Colour");
    const Names cellFields = {"cmbTag1", "cmbTag2", "cmbCellColSpan", "cmbCellRowSpan"};

    const std::vector<LayoutCase> cases = {
        {"<BR", false, "Line Break Properties", 2595, 1515, {"cmbTag2"}, clearOnly},
        {"<PRE", false, "PreFormatted Text Properties", 2595, 1515, {"cmbTag2"}, clearOnly},
        {"<DT", false, "Term Properties", 2595, 1515, {"cmbTag2"}, clearOnly},
        {"<DD", true, "Definition Properties", 2595, 1515, {"cmbTag2"}, clearOnly},
        {"<ADDRESS", false, "Address Text Properties", 2595, 1515, {"cmbTag2", "chkTag1"}, wrapAndClear},
        {"<BLOCKQUOTE", false, "Block Quote Properties", 2595, 1515, {"cmbTag2", "chkTag1"}, wrapAndClear},
        {"<P", false, "Paragraph Properties", 2595, 1515, {"cmbTag1", "cmbTag2", "chkTag1"}, paragraph},
        {"<DIV", false, "Division Properties", 2595, 1515, {"cmbTag1", "cmbTag2", "chkTag1"}, paragraph},
        {"<DL", false, "Definition List Properties", 3195, 1515, {"txtListHeader", "cmbTag2"},
         {{"lblTag1", "List &Header"}, {"lblTag2", "&Until clear on"}}},
        {"<UL", false, "UnOrdered List Properties", 3195, 1455, {"txtListHeader", "cmbTag2", "chkTag1"},
         {{"lblTag1", "List &Header"}, {"lblTag2", "&Until clear on"}, {"chkTag1", "&Bullets"}}},
        {"<OL", false, "Ordered List Properties", 3195, 1455, {"txtListHeader", "cmbTag2"},
         {{"lblTag1", "List &Header"}, {"lblTag2", "&Until clear on"}}},
        {"<OL", true, "Ordered List Properties", 3195, 1935, {"txtListHeader", "cmbTag2", "cmbTag1", "cmbTag4"},
         {{"lblTag1", "List &Header"},
          {"lblTag2", "&Until clear on"},
          {"lblColSpan", "Number &Type"},
          {"lblRowSpan", "&Start Number"}}},
        {"<LI", false, "List Item Properties", 2595, 1515, {"cmbTag2"}, {{"lblTag2", "&Until Clear on"}}},
        {"<LI", true, "List Item Properties", 3195, 1515, {"cmbTag2", "cmbTag1", "txtListHeader"},
         {{"lblTag2", "&Until Clear on"}, {"lblTag1", "Number &Type"}, {"lblRowSpan", "Change to &Number"}}},
        {"<HR", false, "Horizontal Rule Properties", 2595, 1455, {"cmbTag1"}, {{"lblTag1", "&Alignment"}}},
        {"<HR", true, "Horizontal Rule Properties", 4935, 1455, {"cmbTag1", "cmbTag4", "cmbTag3", "chkTag1"},
         {{"lblTag1", "&Alignment"}, {"lblColSpan", "Rule &Height"}, {"lblRowSpan", "Rule &Width"},
          {"chkTag1", "&Shading"}}},
        {"<TD", false, "Table Data Cell Properties", 4935, 1455, cellFields, cell},
        {"<TH", true, "Table Header Cell Properties", 4935, 1455,
         {"cmbTag1", "cmbTag2", "cmbCellColSpan", "cmbCellRowSpan", "txtTblBG", "btnTblBG"}, cellEnhanced},
        {"<TR", false, "Table Row Properties", 2595, 1455, {"cmbTag1", "cmbTag2", "chkTag1"},
         {{"lblTag1", "&Horiz. Align"}, {"lblTag2", "&Vert. Align"}, {"chkTag1", "&Wrap Text"}}},
        {"<TR", true, "Table Row Properties", 2595, 1815, {"cmbTag1", "cmbTag2", "txtTblBG", "btnTblBG", "chkTag1"},
         {{"lblTag1", "&Horiz. Align"}, {"lblTag2", "&Vert. Align"}, {"lbltblBG", "&Back Colour"},
          {"chkTag1", "&Wrap Text"}}},
        {"<H", false, "Heading Properties", 2595, 1815, {"cmbTag1", "cmbTag2", "cmbTag5", "chkTag1"},
         {{"lblTag1", "&Alignment"}, {"lblTag2", "&Until Clear on"}, {"lblTag3", "Heading &Level"},
          {"chkTag1", "Text &Wraps"}}},
        {"<BGSOUND", false, "Background Sound Properties", 4935, 1515, {"txtListHeader", "btnBrowse", "cmbTag3"},
         {{"lblTag1", "&Sound File"}, {"lblTag2", "&Repeat"}}, false},
        {"<FRAME", false, "Frame Properties", 4935, 2415,
         {"txtListHeader", "btnBrowse", "txtTag1", "cmbTag4", "cmbTag3", "cmbTag1", "chkTag1", "txtTblBG",
          "btnTblBG", "chkTag2"},
         {{"lblTag1", "&Source URL"},
          {"lblTag2", "&Window Name"},
          {"lblColSpan", "Margin H&eight"},
          {"lblRowSpan", "Margin &Width"},
          {"lblTag3", "Scro&lling"},
          {"chkTag1", "&Resizable"},
          {"lbltblBG", "&Border Colour"},
          {"chkTag2", "&Frame has Border"}}},
        {"<PARAM", false, "Parameter Properties", 3975, 1515, {"txtListHeader", "txtTag1"},
         {{"lblTag1", "&Name"}, {"lblTag2", "&Value"}}},
        {"<MAP", false, "Client Side ImageMap Properties", 3075, 1515, {"txtListHeader"}, {{"lblTag1", "&Name"}},
         false},
        {"<TEXTAREA", false, "Multi Line Text Field Properties", 4935, 1515,
         {"txtListHeader", "cmbTag2", "cmbTag4", "cmbTag3", "chkTag1"},
         {{"lblTag1", "&Name of Field"},
          {"lblTag2", "&Alignment"},
          {"lblColSpan", "&Width"},
          {"lblRowSpan", "&Height"},
          {"chkTag1", "&Enable Field"}},
         false},
        {"<h1", false, "Insert Tag", 4935, 2475, {}, {}},
    };
    // The last case, "<h1", shows that the start text is matched by case and as a whole: it gets
    // neither the heading layout nor any field, only the general caption and the default frame of
    // 4935 by 2475.
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + (c.enhanced ? " enhanced" : ""));
        TagInsertDialog& dialog = Open(c.start, "", c.enhanced);
        EXPECT_EQ(dialog.Caption(), c.caption);
        EXPECT_EQ(dialog.box.Width(), c.frameWidth);
        EXPECT_EQ(dialog.box.Height(), c.frameHeight);
        EXPECT_EQ(dialog.box.Left(), 60);
        EXPECT_EQ(dialog.box.Top(), -60);
        // The window follows the frame by fixed margins. For "<BR" the frame is 2595 by 1515, so
        // the window must be 2595 + 1260 = 3855 wide and 1515 + 405 = 1920 high.
        EXPECT_EQ(dialog.Width(), c.frameWidth + 1260);
        EXPECT_EQ(dialog.Height(), c.frameHeight + 405);
        for (forms::CommandButton* button : {&dialog.btnTagOK, &dialog.btnTagNO, &dialog.btnHelp}) {
            // The buttons form a column to the right of the frame. With the frame at 60 and 2595
            // wide its right edge is at 2655, and the buttons start at 2595 + 125 = 2720, which
            // leaves a gap of 65.
            EXPECT_EQ(button->Left(), c.frameWidth + 125);
        }
        EXPECT_EQ(VisibleFields(dialog), c.fields);
        EXPECT_EQ(VisibleCaptions(dialog), c.captions);
        EXPECT_EQ(dialog.btnTagOK.Enabled(), c.okEnabled);
        // Cancel unloads the dialog. Without it the next round would find the controls where this
        // element's layout moved them.
        ASSERT_TRUE(driver.click(dialog.btnTagNO));
    }
}

// States the window sizes as plain numbers, where the layout test derives them from the frame. For
// "<FRAME" they are 4935 + 1260 = 6195 and 2415 + 405 = 2820. "<XYZ" stands for an element the
// dialog does not know and gets the default frame: 2475 + 405 = 2880 high.
TEST_F(TagInsertTest, WindowSizesFollowTheFrame) {
    const std::vector<std::tuple<const char*, int, int>> cases = {
        {"<FRAME", 6195, 2820}, {"<H", 3855, 2220}, {"<TD", 6195, 1860}, {"<PARAM", 5235, 1920},
        {"<MAP", 4335, 1920},   {"<XYZ", 6195, 2880},
    };
    for (const auto& [start, width, height] : cases) {
        SCOPED_TRACE(start);
        TagInsertDialog& dialog = Open(start);
        EXPECT_EQ(dialog.Width(), width);
        EXPECT_EQ(dialog.Height(), height);
        ASSERT_TRUE(driver.click(dialog.btnTagNO));
    }
}

// Position and width of one control under one layout; the height is not checked.
struct PlacementCase {
    const char* start;
    bool enhanced;
    const char* control;
    int left, top, width;
};

// Picks out controls that different layouts put in different places. In an enhanced "<TR" the wrap
// box moves down from 1080 to 1440 to make room for the colour row, by the same 360 that the frame
// grows from 1455 to 1815.
TEST_F(TagInsertTest, PlacesTheFieldsThatMove) {
    const std::vector<PlacementCase> cases = {
        {"<BR", false, "cmbTag2", 1380, 240, 1035},
        {"<ADDRESS", false, "chkTag1", 1200, 600, 1215},
        {"<OL", true, "cmbTag1", 1380, 1080, 1635},
        {"<OL", true, "lblRowSpan", 240, 1560, 885},
        {"<LI", false, "cmbTag2", 1380, 240, 1035},
        {"<LI", true, "cmbTag2", 1380, 240, 1575},
        {"<LI", true, "txtListHeader", 1860, 1080, 1155},
        {"<HR", true, "cmbTag3", 3780, 660, 1035},
        {"<HR", true, "chkTag1", 1320, 660, 1095},
        {"<TR", false, "chkTag1", 900, 1080, 1635},
        {"<TR", true, "chkTag1", 900, 1440, 1635},
        {"<H", false, "lblTag3", 120, 1140, 1140},
        {"<BGSOUND", false, "txtListHeader", 1380, 240, 2955},
        {"<FRAME", false, "cmbTag1", 3780, 1080, 1035},
        {"<FRAME", false, "txtTblBG", 1380, 1980, 735},
        {"<FRAME", false, "btnTblBG", 2220, 1980, 315},
        {"<PARAM", false, "lblTag2", 120, 720, 500},
        {"<PARAM", false, "txtTag1", 740, 660, 3095},
        {"<MAP", false, "txtListHeader", 740, 240, 2235},
        {"<TEXTAREA", false, "cmbTag4", 3780, 240, 1035},
        {"<TEXTAREA", false, "chkTag1", 3300, 1080, 1500},
    };
    for (const PlacementCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.control + (c.enhanced ? " enhanced" : ""));
        TagInsertDialog& dialog = Open(c.start, "", c.enhanced);
        // Controls are looked up by name, so a misspelt name in the table has to stop here and not
        // at the dereference below.
        const forms::Control* control = dialog.control(c.control);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Left(), c.left);
        EXPECT_EQ(control->Top(), c.top);
        EXPECT_EQ(control->Width(), c.width);
        ASSERT_TRUE(driver.click(dialog.btnTagNO));
    }
}

// The sound layout borrows its button picture from Picture1, a control that only stores it and
// stays hidden. The frame is opened second on purpose: a sound picture left over from the first
// opening would show up on its button.
TEST_F(TagInsertTest, SoundLayoutShowsTheNotesOnItsBrowseButton) {
    TagInsertDialog& sound = Open("<BGSOUND");
    EXPECT_EQ(sound.btnBrowse.Picture(), sound.Picture1.Picture());
    EXPECT_NE(sound.btnBrowse.Picture(), kBrowseButtonPicture);
    EXPECT_FALSE(sound.Picture1.Visible());
    ASSERT_TRUE(driver.click(sound.btnTagNO));

    TagInsertDialog& frame = Open("<FRAME");
    EXPECT_EQ(frame.btnBrowse.Picture(), kBrowseButtonPicture);
}

// One key pressed with Alt and the name of the field that must have the focus afterwards.
struct AccessKeyCase {
    const char* start;
    bool enhanced;
    char key;
    const char* field;
};

// The key is the letter behind the "&" in a label's caption, and the focus goes to the field after
// that label. This ties captions and focus order together: in an enhanced "<HR", Alt+H belongs to
// "Rule &Height" and must reach cmbTag4.
TEST_F(TagInsertTest, EachLabelsAccessKeyFocusesItsField) {
    const std::vector<AccessKeyCase> cases = {
        {"<UL", false, 'H', "txtListHeader"}, {"<UL", false, 'U', "cmbTag2"},
        {"<BR", false, 'U', "cmbTag2"},       {"<OL", true, 'T', "cmbTag1"},
        {"<OL", true, 'S', "cmbTag4"},        {"<LI", false, 'U', "cmbTag2"},
        {"<LI", true, 'N', "txtListHeader"},  {"<HR", true, 'H', "cmbTag4"},
        {"<HR", true, 'W', "cmbTag3"},        {"<TR", true, 'B', "txtTblBG"},
        {"<TD", false, 'R', "cmbCellRowSpan"}, {"<H", false, 'L', "cmbTag5"},
        {"<BGSOUND", false, 'R', "cmbTag3"},  {"<FRAME", false, 'L', "cmbTag1"},
        // "&Window Name" comes before "Margin &Width" and takes the shared key first.
        {"<FRAME", false, 'E', "cmbTag4"},    {"<FRAME", false, 'W', "txtTag1"},
        {"<FRAME", false, 'B', "txtTblBG"},   {"<PARAM", false, 'V', "txtTag1"},
        {"<MAP", false, 'N', "txtListHeader"}, {"<TEXTAREA", false, 'H', "cmbTag3"},
    };
    for (const AccessKeyCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " Alt+" + c.key);
        TagInsertDialog& dialog = Open(c.start, "", c.enhanced);
        // Starts from the Help button, which is no case's target, so the focus can be in the
        // expected field only because the key moved it.
        ASSERT_TRUE(driver.focus(dialog.btnHelp));
        ASSERT_TRUE(driver.press(c.key, forms::vbAltMask));
        const forms::Control* focused = app.focusedControl();
        ASSERT_NE(focused, nullptr);
        EXPECT_EQ(focused->Name(), c.field);
        ASSERT_TRUE(driver.click(dialog.btnTagNO));
    }
}

// ---- lists --------------------------------------------------------------------------------

struct ListCase {
    // The contents of one list together with its selected row and its text. Row and text are
    // separate facts, because a combo box can show a text while no row is selected.
    const char* start;
    bool enhanced;
    const char* list;
    Names items;
    int listIndex;
    const char* text;
};

// Also looks at lists the layout hides, since these are filled too and their values can reach the
// tag. The rule's width and height lists are the exception: they are empty until the enhanced
// switch is on.
TEST_F(TagInsertTest, FillsTheListsInOrder) {
    const Names numberTypes = {"", "Numbers", "Upper Case", "Lower Case", "Large Roman", "Small Roman"};
    const Names clears = {"", "LEFT", "RIGHT", "ALL"};
    // The span lists start on their first row, so index 0 goes with the text "1". A text area's
    // sizes are different: their defaults "5" and "30" are plain text with index -1, although both
    // values are also in the list.
    const Names spans = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    const Names margins = {"1", "2", "3", "4", "5", "10"};
    const Names sizes = {"5",  "10", "15", "20", "25", "30", "35", "40", "45", "50",
                         "55", "60", "65", "70", "75", "80", "85", "90", "95", "100"};
    const std::vector<ListCase> cases = {
        {"<TD", false, "cmbTag1", {"", "LEFT", "RIGHT", "CENTER", "JUSTIFY", "DECIMAL"}, -1, ""},
        {"<TR", false, "cmbTag2", {"", "TOP", "MIDDLE", "BOTTOM", "BASELINE"}, -1, ""},
        {"<TH", false, "cmbCellColSpan", spans, 0, "1"},
        {"<TD", false, "cmbCellRowSpan", spans, 0, "1"},
        {"<TR", false, "cmbCellRowSpan", spans, 0, "1"},
        {"<FRAME", false, "cmbTag1", {"AUTO", "YES", "NO"}, 0, "AUTO"},
        {"<FRAME", false, "cmbTag3", margins, -1, ""},
        {"<FRAME", false, "cmbTag4", margins, -1, ""},
        {"<TEXTAREA", false, "cmbTag2", {"", "LEFT", "RIGHT", "TOP", "BOTTOM", "MIDDLE"}, -1, ""},
        {"<TEXTAREA", false, "cmbTag3", sizes, -1, "5"},
        {"<TEXTAREA", false, "cmbTag4", sizes, -1, "30"},
        {"<OL", false, "cmbTag1", numberTypes, -1, ""},
        {"<OL", false, "cmbTag2", clears, -1, ""},
        {"<OL", false, "cmbTag4", {"1", "2", "3", "4", "5", "10"}, -1, ""},
        {"<OL", true, "cmbTag4", {"1", "2", "3", "4", "5", "10"}, -1, "1"},
        {"<BGSOUND", false, "cmbTag3", {"", "INFINITE", "1", "2", "3", "4", "5"}, -1, ""},
        {"<LI", false, "cmbTag1", numberTypes, -1, ""},
        {"<LI", false, "cmbTag2", clears, -1, ""},
        {"<HR", false, "cmbTag1", {"", "LEFT", "RIGHT", "CENTER"}, -1, ""},
        {"<HR", false, "cmbTag3", {}, -1, ""},
        {"<HR", false, "cmbTag4", {}, -1, ""},
        {"<HR", true, "cmbTag3", {"", "100%", "90%", "80%", "70%", "60%", "50%", "40%", "30%", "20%", "10%"}, -1,
         ""},
        {"<HR", true, "cmbTag4", {"", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, -1, ""},
        {"<P", false, "cmbTag1", {"", "LEFT", "RIGHT", "CENTER", "JUSTIFY"}, -1, ""},
        {"<BLOCKQUOTE", false, "cmbTag2", clears, -1, ""},
        {"<MAP", false, "cmbTag1", {"", "LEFT", "RIGHT", "CENTER", "JUSTIFY"}, -1, ""},
        {"<XYZ", false, "cmbTag2", clears, -1, ""},
        {"<H", false, "cmbTag5", {"1", "2", "3", "4", "5", "6"}, 0, "1"},
        {"<P", false, "cmbTag5", {}, -1, ""},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.list + (c.enhanced ? " enhanced" : ""));
        TagInsertDialog& dialog = Open(c.start, "", c.enhanced);
        // The cast gives null both for an unknown name and for a control that is no combo box, so
        // the next check catches either mistake in the table.
        auto* list = dynamic_cast<forms::ComboBox*>(dialog.control(c.list));
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->items(), c.items);
        EXPECT_EQ(list->ListIndex(), c.listIndex);
        EXPECT_EQ(list->Text(), c.text);
        ASSERT_TRUE(driver.click(dialog.btnTagNO));
    }
}

// ---- the element text -------------------------------------------------------------------

struct ElementCase {
    // What the opener sets, what the user fills in and the two texts that must appear around the
    // selection. Fields are pairs of control name and text; check boxes take "0" or "1".
    const char* start;
    const char* end;  // as the opener writes it
    bool enhanced;
    Fields fields;
    // Includes the line break that some elements put behind their start tag, since it is inserted
    // and remembered as part of that tag.
    std::string startTag;
    std::string endText;
};

// The table fixes the written form exactly. Attributes come in a set order for each element.
// Defaults such as a column span of 1 are left out, but a frame always gets SCROLLING and
// FRAMEBORDER. Values stay as typed, such as WIDTH=007. File names are quoted, while a text area's
// name is not. A colour of six hex digits gets a "#", so 00FF00 becomes #00FF00, but abc stays as
// it is.
TEST_F(TagInsertTest, OkWrapsTheSelectionInTheElement) {
    const std::vector<ElementCase> cases = {
        {"<BR", "", false, {}, "<BR>\r\n", ""},
        {"<BR", "", false, {{"cmbTag2", "ALL"}}, "<BR CLEAR=ALL>\r\n", ""},
        {"<PRE", "</PRE>\r\n", false, {{"cmbTag2", "LEFT"}}, "<PRE CLEAR=LEFT>\r\n", "</PRE>\r\n"},
        {"<DT", "", false, {}, "<DT>", ""},
        {"<DD", "", false, {{"cmbTag2", "RIGHT"}}, "<DD CLEAR=RIGHT>", ""},
        {"<ADDRESS", "</ADDRESS>", false, {{"chkTag1", "0"}}, "<ADDRESS NOWRAP>", "</ADDRESS>"},
        {"<BLOCKQUOTE", "</BLOCKQUOTE>", false, {{"cmbTag2", "ALL"}}, "<BLOCKQUOTE CLEAR=ALL>", "</BLOCKQUOTE>"},
        {"<P", "</P>\r\n", false, {{"cmbTag1", "CENTER"}, {"cmbTag2", "LEFT"}, {"chkTag1", "0"}},
         "<P ALIGN=CENTER CLEAR=LEFT NOWRAP>\r\n", "</P>\r\n"},
        {"<DIV", "</DIV>\r\n", false, {{"cmbTag1", "JUSTIFY"}}, "<DIV ALIGN=JUSTIFY>\r\n", "</DIV>\r\n"},
        {"<DL", "</DL>", false, {{"txtListHeader", "Terms"}}, "<DL><LH>Terms</LH>", "</DL>"},
        {"<UL", "</UL>", false, {{"txtListHeader", "Fruit"}, {"chkTag1", "0"}}, "<UL PLAIN><LH>Fruit</LH>",
         "</UL>"},
        {"<UL", "</UL>", false, {{"txtListHeader", " a<b> "}}, "<UL><LH> a<b> </LH>", "</UL>"},
        {"<OL", "</OL>", true, {}, "<OL>", "</OL>"},
        {"<OL", "</OL>", true, {{"cmbTag1", "Upper Case"}, {"cmbTag2", "RIGHT"}, {"cmbTag4", "2"}},
         "<OL TYPE=A CLEAR=RIGHT START=2>", "</OL>"},
        {"<OL", "</OL>", true, {{"cmbTag1", "Lower Case"}, {"txtListHeader", "Steps"}}, "<OL TYPE=a><LH>Steps</LH>",
         "</OL>"},
        // A type chosen while the list was hidden is written all the same.
        {"<OL", "</OL>", false, {{"cmbTag1", "Small Roman"}}, "<OL TYPE=i>", "</OL>"},
        {"<LI", "", true, {{"txtListHeader", "2.5"}, {"cmbTag1", "Numbers"}}, "<LI VALUE=2.5 TYPE=1>", ""},
        {"<LI", "", true, {{"cmbTag1", "Large Roman"}, {"cmbTag2", "ALL"}}, "<LI TYPE=I CLEAR=ALL>", ""},
        {"<HR", "", true, {}, "<HR>\r\n", ""},
        {"<HR", "", true, {{"cmbTag1", "RIGHT"}, {"cmbTag3", "50%"}, {"cmbTag4", "3"}, {"chkTag1", "0"}},
         "<HR ALIGN=RIGHT WIDTH=50% SIZE=3 NOSHADE>\r\n", ""},
        {"<HR", "", true, {{"cmbTag3", "150%"}}, "<HR WIDTH=150%>\r\n", ""},
        {"<HR", "", true, {{"cmbTag3", "007"}}, "<HR WIDTH=007>\r\n", ""},
        {"<TD", "</TD>", false, {{"cmbTag1", "CENTER"}, {"cmbCellColSpan", "3"}}, "<TD ALIGN=CENTER COLSPAN=3>",
         "</TD>"},
        {"<TD", "</TD>", false, {{"cmbTag1", "DECIMAL"}, {"cmbTag2", "TOP"}}, "<TD ALIGN=DECIMAL VALIGN=TOP>",
         "</TD>"},
        {"<TH", "</TH>", true, {{"cmbTag2", "BASELINE"}, {"cmbCellRowSpan", "40"}, {"txtTblBG", "00FF00"}},
         "<TH VALIGN=BASELINE ROWSPAN=40 BGCOLOR=#00FF00>", "</TH>"},
        // The cell's wrap box is never shown; Edit Current Tag may clear it.
        {"<TD", "</TD>", false, {{"cmbCellColSpan", "2"}, {"cmbCellRowSpan", "2"}, {"chkTag1", "0"}},
         "<TD COLSPAN=2 ROWSPAN=2 NOWRAP>", "</TD>"},
        {"<TR", "</TR>", true, {{"cmbTag1", "LEFT"}, {"cmbTag2", "MIDDLE"}, {"chkTag1", "0"}, {"txtTblBG", "abc"}},
         "<TR ALIGN=LEFT VALIGN=MIDDLE NOWRAP BGCOLOR=abc>", "</TR>"},
        {"<H", "</H", false, {}, "<H1>", "</H1>"},
        {"<H", "</H", false, {{"cmbTag5", "2"}, {"cmbTag1", "CENTER"}, {"chkTag1", "0"}}, "<H2 ALIGN=CENTER NOWRAP>",
         "</H2>"},
        {"<H", "</H", false, {{"cmbTag5", "6"}, {"cmbTag2", "LEFT"}}, "<H6 CLEAR=LEFT>", "</H6>"},
        {"<BGSOUND", "", false, {{"txtListHeader", "a.wav"}, {"cmbTag3", "INFINITE"}},
         "<BGSOUND SRC=\"a.wav\" LOOP=INFINITE>", ""},
        {"<BGSOUND", "", false, {{"txtListHeader", "a.wav"}, {"cmbTag3", "3"}}, "<BGSOUND SRC=\"a.wav\" LOOP=3>", ""},
        {"<FRAME", "", false, {}, "<FRAME SCROLLING=AUTO FRAMEBORDER=NO>\r\n", ""},
        {"<FRAME",
         "",
         false,
         {{"txtListHeader", "main.htm"},
          {"txtTag1", "body"},
          {"cmbTag4", "5"},
          {"cmbTag3", "10"},
          {"cmbTag1", "NO"},
          {"chkTag1", "0"},
          {"chkTag2", "1"},
          {"txtTblBG", "FF0000"}},
         "<FRAME SRC=\"main.htm\" NAME=\"body\" SCROLLING=NO MARGINWIDTH=10 MARGINHEIGHT=5 NORESIZE "
         "FRAMEBORDER=YES BORDERCOLOR=#FF0000>\r\n",
         ""},
        {"<FRAME", "", false, {{"cmbTag1", "YES"}, {"txtTag1", "side"}},
         "<FRAME NAME=\"side\" SCROLLING=YES FRAMEBORDER=NO>\r\n", ""},
        {"<PARAM", "", false, {{"txtListHeader", "speed"}, {"txtTag1", "fast"}},
         "<PARAM NAME=\"speed\" VALUE=\"fast\">\r\n", ""},
        {"<MAP", "</MAP>\r\n", false, {{"txtListHeader", "nav"}}, "<MAP NAME=\"nav\">\r\n", "</MAP>\r\n"},
        {"<TEXTAREA", "</TEXTAREA>", false, {{"txtListHeader", "comments"}},
         "<TEXTAREA NAME=comments ROWS=5 COLS=30>", "</TEXTAREA>"},
        {"<TEXTAREA",
         "</TEXTAREA>",
         false,
         {{"txtListHeader", "notes"}, {"cmbTag2", "TOP"}, {"cmbTag3", "8"}, {"cmbTag4", "40"}, {"chkTag1", "0"}},
         "<TEXTAREA NAME=notes ALIGN=TOP ROWS=8 COLS=40 DISABLED>", "</TEXTAREA>"},
        {"<TEXTAREA", "</TEXTAREA>", false, {{"txtListHeader", "n"}, {"cmbTag2", "LEFT"}, {"cmbTag3", ""}},
         "<TEXTAREA NAME=n ALIGN=LEFT COLS=30>", "</TEXTAREA>"},
    };
    for (const ElementCase& c : cases) {
        SCOPED_TRACE(c.startTag);
        // The document is "[x]" with the x selected. The brackets show that nothing outside the
        // selection changes: a "<TD" with its column span set to 3 and centred gives "[<TD
        // ALIGN=CENTER COLSPAN=3>x</TD>]".
        Given("[x]", 1, 1);
        TagInsertDialog& dialog = Open(c.start, c.end, c.enhanced);
        Fill(dialog, c.fields);
        // Elements that need a name have OK disabled at first, so this also shows that filling the
        // fields was noticed. Clicking a disabled button would tell nothing about the text.
        ASSERT_TRUE(dialog.btnTagOK.Enabled());
        ASSERT_TRUE(driver.click(dialog.btnTagOK));
        EXPECT_EQ(document().Text(), "[" + c.startTag + "x" + c.endText + "]");
        // The selection stays on the wrapped text and does not take in the new tags, so a further
        // element can be put around the same text.
        EXPECT_EQ(Selected(), "x");
        EXPECT_FALSE(dialogOpen());
        EXPECT_TRUE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 0);
        // An insertion is remembered in its final form, with attributes and line break, so that
        // Redo can repeat it. Edit mode must not write here, as the edit tests check.
        EXPECT_EQ(ql.LastStartTag, c.startTag);
        EXPECT_EQ(ql.LastEndTag, c.endText);
    }
    // Checked once after all the cases: none of these values may raise a warning, not even unusual
    // ones such as a width of 150% or a list number of 2.5.
    EXPECT_TRUE(boxes().empty());
}

// The caret stands between a and b in the first half, so the rule goes in there and "ab" becomes
// "a<HR>\r\nb". In the second half a choice has already been made when Esc is pressed; it must be
// dropped, with the text and the selection of b untouched.
TEST_F(TagInsertTest, EnterPressesOkAndEscCancels) {
    Given("ab", 1, 0);
    Open("<HR", "");
    ASSERT_TRUE(driver.press(forms::vbKeyReturn));
    EXPECT_EQ(document().Text(), "a<HR>\r\nb");

    Given("ab", 1, 1);
    TagInsertDialog& dialog = Open("<P", "</P>\r\n");
    dialog.cmbTag1.Text("LEFT");
    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(document().Text(), "ab");
    EXPECT_EQ(document().SelStart(), 1);
    EXPECT_EQ(document().SelLength(), 1);
    EXPECT_TRUE(document().hasFocus());
}

// ---- number checks --------------------------------------------------------------------------

struct RefusalCase {
    // Fields that OK must refuse, the exact warning and the field that gets the focus for the
    // correction. The field list must not be empty, because the trace message reads its last
    // entry.
    const char* start;
    bool enhanced;
    Fields fields;
    std::string message;
    const char* focused;
};

// Zero, negative numbers and text that is not wholly a number are refused, such as "12abc". For a
// list item 0.5 is refused although it is above 0, while the element test accepts 2.5. A repeat
// count is compared by case: "Infinite" is refused here, "INFINITE" is accepted there. A rule
// width of 40000 gets the same refusal as 0.
TEST_F(TagInsertTest, RefusesBadNumbersWithTheFieldsMessage) {
    const std::string listNumber = "The List number must be greater than 0";
    const std::string percentage = "The percentage width must be greater than 0%";
    const std::string ruleWidth = "The width must be greater that 0.";
    const std::string colSpan = "The column span must be greater than 0";
    const std::vector<RefusalCase> cases = {
        {"<LI", true, {{"txtListHeader", "0"}}, listNumber, "txtListHeader"},
        {"<LI", true, {{"txtListHeader", "-1"}}, listNumber, "txtListHeader"},
        {"<LI", true, {{"txtListHeader", "0.5"}}, listNumber, "txtListHeader"},
        {"<LI", true, {{"txtListHeader", "12abc"}}, listNumber, "txtListHeader"},
        {"<TEXTAREA", false, {{"txtListHeader", "t"}, {"cmbTag3", "0"}},
         "The height (number of rows) must be greater than 0", "cmbTag3"},
        {"<TEXTAREA", false, {{"txtListHeader", "t"}, {"cmbTag4", "abc"}},
         "The width (number of columns) must be greater than 0", "cmbTag4"},
        {"<FRAME", false, {{"cmbTag3", "0"}}, "The width must be greater than 0", "cmbTag3"},
        {"<FRAME", false, {{"cmbTag4", "-2"}}, "The height must be greater than 0", "cmbTag4"},
        {"<BGSOUND", false, {{"txtListHeader", "a.wav"}, {"cmbTag3", "Infinite"}},
         "The number of repititions must be\r\ngreater than 0, or Infinite", "cmbTag3"},
        {"<BGSOUND", false, {{"txtListHeader", "a.wav"}, {"cmbTag3", "0"}},
         "The number of repititions must be\r\ngreater than 0, or Infinite", "cmbTag3"},
        {"<HR", true, {{"cmbTag3", "0%"}}, percentage, "cmbTag3"},
        {"<HR", true, {{"cmbTag3", "%"}}, percentage, "cmbTag3"},
        {"<HR", true, {{"cmbTag3", "abc"}}, ruleWidth, "cmbTag3"},
        {"<HR", true, {{"cmbTag3", "40000"}}, ruleWidth, "cmbTag3"},
        {"<HR", true, {{"cmbTag4", "0"}}, "The size must be greater than 0", "cmbTag4"},
        // The first failing field in the tag's order is the one reported.
        {"<HR", true, {{"cmbTag3", "0"}, {"cmbTag4", "0"}}, ruleWidth, "cmbTag3"},
        {"<OL", true, {{"cmbTag4", "0"}}, "The Start Number must be greater than 0", "cmbTag4"},
        {"<TD", false, {{"cmbCellColSpan", "0"}}, colSpan, "cmbCellColSpan"},
        {"<TD", false, {{"cmbCellColSpan", "abc"}}, colSpan, "cmbCellColSpan"},
        {"<TH", false, {{"cmbCellRowSpan", "-40000"}}, "The row span must be greater than 0", "cmbCellRowSpan"},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.message + " " + c.fields.back().second);
        // The recorded message boxes are cleared in each round, because the check below expects
        // exactly one.
        fake.messageBox.ClearCalls();
        Given("[x]", 1, 1);
        TagInsertDialog& dialog = Open(c.start, "", c.enhanced);
        Fill(dialog, c.fields);
        ASSERT_TRUE(driver.click(dialog.btnTagOK));
        // A fatal failure inside a helper ends only that helper. This wrapper ends the test as
        // well, so that the later checks do not run on a wrong state.
        ASSERT_NO_FATAL_FAILURE(ExpectOneWarning(c.message));
        EXPECT_TRUE(dialogOpen());
        EXPECT_TRUE(dialog.Visible());
        // A refusal must come before anything is written: the document is unchanged, and the
        // dialog stays open with the focus on the field to correct.
        EXPECT_EQ(document().Text(), "[x]");
        ASSERT_NE(app.focusedControl(), nullptr);
        EXPECT_EQ(app.focusedControl()->Name(), c.focused);
        ASSERT_TRUE(driver.click(dialog.btnTagNO));
    }
}

// A list starts at 1 by itself, so that value adds no attribute. The comparison is not made on a
// rounded number: 1.4 is written as START=1.4 and not dropped as if it were 1.
TEST_F(TagInsertTest, OlStartNumberOfOneIsNotWritten) {
    for (const auto& [typed, expected] : std::vector<std::pair<std::string, std::string>>{
             {"1", "<OL>"}, {"2", "<OL START=2>"}, {"1.4", "<OL START=1.4>"}}) {
        SCOPED_TRACE(typed);
        Given("", 0, 0);
        TagInsertDialog& dialog = Open("<OL", "</OL>", true);
        dialog.cmbTag4.Text(typed);
        ASSERT_TRUE(driver.click(dialog.btnTagOK));
        EXPECT_EQ(document().Text(), expected + "</OL>");
    }
}

// ---- OK enabling ----------------------------------------------------------------------------

TEST_F(TagInsertTest, RequiredNameEnablesOk) {
    // These three need a single field. The name is typed and deleted by key presses, so OK has to
    // follow each change: enabled after "n", disabled again once Backspace has emptied the field.
    for (const char* start : {"<TEXTAREA", "<BGSOUND", "<MAP"}) {
        SCOPED_TRACE(start);
        TagInsertDialog& dialog = Open(start);
        EXPECT_FALSE(dialog.btnTagOK.Enabled());
        ASSERT_TRUE(driver.type(dialog.txtListHeader, "n"));
        EXPECT_TRUE(dialog.btnTagOK.Enabled());
        ASSERT_TRUE(driver.press(forms::vbKeyBack));
        EXPECT_EQ(dialog.txtListHeader.Text(), "");
        EXPECT_FALSE(dialog.btnTagOK.Enabled());
        ASSERT_TRUE(driver.click(dialog.btnTagNO));
    }
}

// Opened from the menu, where OK starts out disabled. The steps pass through name only, both,
// value only, and name only again, and OK may be enabled just in the state where both are filled.
TEST_F(TagInsertTest, ParameterNeedsNameAndValue) {
    ql.Settings.NetscapeEnabled = 1;
    ApplyEnhancedSwitches(ql);
    ASSERT_TRUE(driver.pickMenu(main(), "mnuEnhJavaParam"));
    TagInsertDialog& dialog = *ql.TagInsert.loaded();
    EXPECT_FALSE(dialog.btnTagOK.Enabled());
    dialog.txtListHeader.Text("speed");
    EXPECT_FALSE(dialog.btnTagOK.Enabled());
    dialog.txtTag1.Text("3");
    EXPECT_TRUE(dialog.btnTagOK.Enabled());
    dialog.txtListHeader.Text("");
    EXPECT_FALSE(dialog.btnTagOK.Enabled());
    dialog.txtListHeader.Text("s");
    dialog.txtTag1.Text("");
    EXPECT_FALSE(dialog.btnTagOK.Enabled());
}

TEST_F(TagInsertTest, TextFieldsSelectAllOnFocus) {
    TagInsertDialog& dialog = Open("<FRAME");
    for (forms::TextBox* box : {&dialog.txtListHeader, &dialog.txtTag1, &dialog.txtTblBG}) {
        SCOPED_TRACE(box->Name());
        // The text is set while the focus is on Help. The selection of all three characters can
        // then only come from the field getting the focus, not from the change of text.
        ASSERT_TRUE(driver.focus(dialog.btnHelp));
        box->Text("abc");
        ASSERT_TRUE(driver.focus(*box));
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 3);
    }
}

// ---- edit mode --------------------------------------------------------------------------------

TEST_F(TagInsertTest, EditModeReplacesTheTagAndKeepsUnknownAttributes) {
    // "ab<P ALIGN=LEFT ID=x>text</P>" with the caret in "text" before Edit Current Tag.
    Given("ab<P ALIGN=LEFT ID=x>text</P>", 23, 0);
    // The tag starts at 2 behind "ab" and is 19 long: 2 for "<P", 11 for " ALIGN=LEFT", 5 for "
    // ID=x" and 1 for ">". The last argument is the attribute text the dialog has no field for; OK
    // writes it back behind the dialog's own attributes.
    TagInsertDialog& dialog = OpenForEdit("<P", 2, 19, 23, 0, " ID=x");
    dialog.cmbTag1.Text("RIGHT");
    ASSERT_TRUE(driver.click(dialog.btnTagOK));
    EXPECT_EQ(document().Text(), "ab<P ALIGN=RIGHT ID=x>text</P>");
    // A successful OK ends edit mode and empties the kept attributes. If they stayed, the next tag
    // built by the dialog could pick them up.
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(document().Enabled());
    EXPECT_TRUE(main().Enabled());
    // Edit mode is not an insertion that Redo repeats.
    EXPECT_EQ(ql.LastStartTag, "");
}

TEST_F(TagInsertTest, EditModeCancelPutsTheOldSelectionBack) {
    Given("<HR SIZE=2>\r\nabc", 14, 2);
    // The tag is 11 long and its line break takes 2, so "abc" starts at 13 and the old selection,
    // 2 characters from 14, is "bc". Cancel has to bring that back although the dialog was opened
    // with the tag selected.
    TagInsertDialog& dialog = OpenForEdit("<HR", 0, 11, 14, 2, " ID=r");
    dialog.cmbTag1.Text("CENTER");
    ASSERT_TRUE(driver.click(dialog.btnTagNO));
    EXPECT_EQ(document().Text(), "<HR SIZE=2>\r\nabc");
    EXPECT_EQ(document().SelStart(), 14);
    EXPECT_EQ(document().SelLength(), 2);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    // Cancel ends the mode but leaves the kept attributes alone, whereas OK empties them.
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=r");
    EXPECT_TRUE(document().Enabled());
}

TEST_F(TagInsertTest, RefusalInEditModeKeepsTheModeAndTheTagSelected) {
    Given("<TD>x</TD>", 4, 0);
    TagInsertDialog& dialog = OpenForEdit("<TD", 0, 4, 4, 0, " ID=c");
    dialog.cmbCellColSpan.Text("0");
    ASSERT_TRUE(driver.click(dialog.btnTagOK));
    EXPECT_TRUE(dialogOpen());
    // After a refusal the user corrects the number and presses OK again. For that the mode, the
    // kept attributes and the selection of the whole tag (0 to 4) must all survive, or the second
    // OK would insert a new tag instead of replacing the old one.
    EXPECT_EQ(ql.TagEdit.EditMode, 1);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=c");
    EXPECT_EQ(document().SelStart(), 0);
    EXPECT_EQ(document().SelLength(), 4);

    // Cancel after a refusal still knows the caret from before the edit, at 4 behind the tag.
    ASSERT_TRUE(driver.click(dialog.btnTagNO));
    EXPECT_EQ(document().SelStart(), 4);
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(document().Text(), "<TD>x</TD>");
}

// When inserted, each of these elements gets a line break behind its start tag. In edit mode the
// tag already stands in its line, so another break would be added with each edit.
TEST_F(TagInsertTest, EditModeWritesNoLineBreakAfterTheTag) {
    for (const char* start : {"<BR", "<HR", "<PRE", "<MAP", "<PARAM", "<FRAME", "<DIV"}) {
        SCOPED_TRACE(start);
        const std::string old = std::string(start) + " X>";
        Given(old + "rest", 0, 0);
        TagInsertDialog& dialog = OpenForEdit(start, 0, static_cast<long>(old.size()), 0, 0);
        // Both texts are filled for each element, since the map has OK disabled without a name.
        // They contain no ">", so the first one in the document is the end of the new tag and what
        // follows it must be exactly "rest".
        dialog.txtListHeader.Text("n");
        dialog.txtTag1.Text("v");
        ASSERT_TRUE(driver.click(dialog.btnTagOK));
        const std::string& text = document().Text();
        const std::size_t close = text.find('>');
        ASSERT_NE(close, std::string::npos);
        EXPECT_EQ(text.substr(close + 1), "rest");
    }
}

TEST_F(TagInsertTest, EditedListRewritesItsHeader) {
    // Edit Current Tag has widened the selection over the old header.
    Given("<UL><LH>Old</LH><LI>a</UL>", 0, 0);
    // The selection covers the tag and its header: 4 for "<UL>", 4 for "<LH>", 3 for "Old" and 5
    // for "</LH>" make 16. Selecting just the tag would leave the old header behind the new one.
    TagInsertDialog& dialog = OpenForEdit("<UL", 0, 16, 0, 0);
    dialog.txtListHeader.Text("New");
    ASSERT_TRUE(driver.click(dialog.btnTagOK));
    EXPECT_EQ(document().Text(), "<UL><LH>New</LH><LI>a</UL>");
}

TEST_F(TagInsertTest, EditedHeadingRewritesItsEndTagAndOneUndoTakesBackBoth) {
    const std::string original = "<H2 ALIGN=LEFT>Title</H2>\r\n<P>x</P>";
    Given(original, 17, 0);
    // Starts from an empty undo list, so that the count at the end of the test speaks of this edit
    // alone.
    ClearUndo(ql);
    TagInsertDialog& dialog = OpenForEdit("<H", 0, 15, 17, 0);
    // The dialog's Tag holds the level the heading had when the edit began. OK compares it with
    // the chosen level to decide whether the end tag needs rewriting too, so it must be set as
    // Edit Current Tag would set it.
    dialog.Tag("2");
    dialog.cmbTag5.Text("3");
    dialog.cmbTag1.Text("CENTER");
    ASSERT_TRUE(driver.click(dialog.btnTagOK));
    EXPECT_EQ(document().Text(), "<H3 ALIGN=CENTER>Title</H3>\r\n<P>x</P>");
    // "<H3 ALIGN=CENTER>" is 17 long, so the end of the new tag happens to be where the caret was
    // before the edit. This check alone does not tell the two apart; the test of a heading without
    // an end tag does.
    EXPECT_EQ(document().SelStart(), 17);
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(boxes().empty());

    // Never a heading with mismatched levels between two Undos.
    Undo(ql);
    EXPECT_EQ(document().Text(), original);
    // The list is empty after a single Undo, so start tag and end tag were stored as one step.
    EXPECT_EQ(main().lstUndoLastEdit.ListCount(), 0);
}

// The end tag is found as "</h2>" and written back as "</H4>", in upper case like other tags the
// dialog writes. The search stops at the first match, so the second heading keeps its level.
TEST_F(TagInsertTest, EditedHeadingRewritesItsEndTagInAnyCase) {
    Given("<H2>a</h2><H2>b</H2>", 0, 0);
    TagInsertDialog& dialog = OpenForEdit("<H", 0, 4, 0, 0);
    dialog.Tag("2");
    dialog.cmbTag5.Text("4");
    ASSERT_TRUE(driver.click(dialog.btnTagOK));
    EXPECT_EQ(document().Text(), "<H4>a</H4><H2>b</H2>");
}

// The end tag is looked for only up to the next heading: a heading without
// one of its own leaves the next heading's alone. An unchanged level looks
// for none.
TEST_F(TagInsertTest, EditedHeadingLooksForItsEndTagOnlyBeforeTheNextHeading) {
    struct Case {
        const char* text;
        const char* oldLevel;
        const char* newLevel;
        const char* expected;
        const char* message;
    };
    // In the first two cases another heading comes before the end tag, once in lower case, so that
    // end tag is not touched and the user is warned. In the third, <HR>, <HEAD> and <H7> start
    // with an H but are no headings, so the search passes them and </H2> becomes </H5>. In the
    // last the level stays 2, so the missing end tag raises no message.
    const Case cases[] = {
        {"<H2>a\r\n<h3>b</H2>", "2", "4", "<H4>a\r\n<h3>b</H2>",
         "This Heading has no end tag!\r\nInsert a </H4> to indicate the end of the heading."},
        {"<H2>a<H2>b</H2>", "2", "1", "<H1>a<H2>b</H2>",
         "This Heading has no end tag!\r\nInsert a </H1> to indicate the end of the heading."},
        {"<H2>a<HR><HEAD><H7>b</H2>", "2", "5", "<H5>a<HR><HEAD><H7>b</H5>", ""},
        {"<H2>a", "2", "2", "<H2>a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Boxes pile up over the rounds, so each case compares with the count from before its own
        // edit.
        const std::size_t before = boxes().size();
        Given(c.text, 0, 0);
        // The tag's length is the position of the first ">" plus one: 4 for "<H2>".
        const long tagLength = static_cast<long>(std::string_view(c.text).find('>') + 1);
        TagInsertDialog& dialog = OpenForEdit("<H", 0, tagLength, 0, 0);
        dialog.Tag(c.oldLevel);
        dialog.cmbTag5.Text(c.newLevel);
        ASSERT_TRUE(driver.click(dialog.btnTagOK));
        EXPECT_EQ(document().Text(), c.expected);
        if (*c.message == '\0') {
            EXPECT_EQ(boxes().size(), before);
        } else {
            ASSERT_EQ(boxes().size(), before + 1);
            EXPECT_EQ(boxes().back().text, c.message);
        }
        EXPECT_FALSE(dialogOpen());
        EXPECT_EQ(ql.TagEdit.EditMode, 0);
    }
}

TEST_F(TagInsertTest, EditedHeadingWithoutEndTagSaysWhichToAdd) {
    Given("x<H2>Title", 1, 0);
    TagInsertDialog& dialog = OpenForEdit("<H", 1, 4, 1, 0);
    dialog.Tag("2");
    dialog.cmbTag5.Text("3");
    ASSERT_TRUE(driver.click(dialog.btnTagOK));
    EXPECT_EQ(document().Text(), "x<H3>Title");
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].text,
              "This Heading has no end tag!\r\nInsert a </H3> to indicate the end of the heading.");
    EXPECT_EQ(boxes()[0].style, 48);
    EXPECT_EQ(boxes()[0].title, "Quillet");
    // The caret ends up behind the new tag, at 1 + 4 = 5, and not at its old place 1. The edit of
    // the start tag stands even though the message reports a missing end tag.
    EXPECT_EQ(document().SelStart(), 5);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_FALSE(dialogOpen());
    EXPECT_TRUE(document().Enabled());
    EXPECT_TRUE(document().hasFocus());
}

// A field the layout hides (the enhanced ones, with the switches off) cannot
// be corrected: it never makes OK refuse, and what Edit Current Tag read into
// it goes back as read. Shown, the same value is refused as ever.
// A number OK would refuse never holds back an untouched dialog: in a field
// the user cannot see or reach it goes back as read; in a field the user can
// reach it is kept as an attribute of its own, which the question offers.
TEST_F(TagInsertTest, HiddenFieldsGoBackAsReadAndNeverHoldOKBack) {
    struct Case {
        const char* text;
        int netscape;
        const char* expected;
        const char* asked;  // the attributes the unknown-attribute question lists; "" when none
    };
    // With the switch off the bad numbers sit in hidden fields and come back unasked. The list
    // shows that a start of 1 is written back when it was read from a tag, although a new list
    // leaves it out; the attributes then follow the dialog's own order, TYPE before START. With
    // the switch on the fields can be reached, so the bad value is set aside as an attribute and
    // named in the question.
    const Case cases[] = {
        {"<HR WIDTH=0% SIZE=0>", 0, "<HR WIDTH=0% SIZE=0>", ""},
        {"<LI VALUE=0 TYPE=a>", 0, "<LI VALUE=0 TYPE=a>", ""},
        {"<OL START=1 TYPE=A>", 0, "<OL TYPE=A START=1>", ""},
        {"<LI VALUE=0>", 1, "<LI VALUE=0>", " VALUE=0"},
        {"<HR SIZE=0>", 1, "<HR SIZE=0>", " SIZE=0"},
    };
    ql.Settings.ConfirmUnknown = 1;
    // The question is whether to remove the attributes, so the answer No keeps them. That is why
    // the text is expected back unchanged in the last two cases.
    fake.messageBox.AlwaysAnswer(platform::vbNo);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ql.Settings.NetscapeEnabled = static_cast<std::int16_t>(c.netscape);
        const std::size_t before = boxes().size();
        // The caret stands inside the tag, behind "<H", "<L" or "<O", so that Edit Current Tag
        // finds it. The real menu command is used because the reading of the attributes into the
        // fields is what this test is about, and OpenForEdit skips that step.
        Given(c.text, 2, 0);
        ASSERT_TRUE(driver.pickMenu(main(), "mnuEditTag"));
        ASSERT_TRUE(dialogOpen());
        TagInsertDialog& dialog = *ql.TagInsert.loaded();
        ASSERT_TRUE(driver.click(dialog.btnTagOK));
        EXPECT_EQ(document().Text(), c.expected);
        EXPECT_FALSE(dialogOpen());
        if (*c.asked == '\0') {
            EXPECT_EQ(boxes().size(), before);
            continue;
        }
        ASSERT_EQ(boxes().size(), before + 1);
        EXPECT_EQ(boxes().back().text, std::string("The following unknown or unsupported attributes were found:\r\n") +
                                           c.asked + "\r\nDo you want to remove them?");
    }
}

// ---- Help, browse and colour ----------------------------------------------------------------

TEST_F(TagInsertTest, HelpOpensTheElementsTopicAndLeavesTheDialogOpen) {
    // Goes through the menu because the topic, 807, is set by the command for a rule; Open would
    // give each element the same one.
    ASSERT_TRUE(driver.pickMenu(main(), "mnuInsRule"));
    TagInsertDialog& dialog = *ql.TagInsert.loaded();
    ASSERT_TRUE(driver.click(dialog.btnHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectHelpTopic(807));
    EXPECT_TRUE(dialog.Visible());
}

TEST_F(TagInsertTest, BrowseEntersAPathRelativeToTheDocument) {
    // The chosen path is made relative to this folder: from "pages" one level up and into "Sounds"
    // gives "../Sounds/A.wav". The fake file dialog has to be told its answer before the button is
    // clicked.
    ql.DialogDir = "/home/ann/Web/pages";
    TagInsertDialog& dialog = Open("<BGSOUND");
    fake.commonDialog.ChooseFile("/home/ann/Web/Sounds/A.wav");
    ASSERT_TRUE(driver.click(dialog.btnBrowse));
    // The file's own spelling: names are case-sensitive here.
    EXPECT_EQ(dialog.txtListHeader.Text(), "../Sounds/A.wav");
    // Filling the field from the file dialog has to count as a change like typing does, or OK
    // would stay disabled with a file name in place.
    EXPECT_TRUE(dialog.btnTagOK.Enabled());
    EXPECT_TRUE(dialog.txtListHeader.hasFocus());
    EXPECT_EQ(ExpectOpenRequest("/home/ann/Web/pages").title, kSoundDialogTitle);
}

// The same button serves both layouts, and the title shows which dialog was asked for. A file in
// the document's own folder is entered by its bare name.
TEST_F(TagInsertTest, BrowseForAFrameUsesTheHtmlDialog) {
    ql.DialogDir = "/srv/site";
    TagInsertDialog& dialog = Open("<FRAME");
    fake.commonDialog.ChooseFile("/srv/site/menu.htm");
    ASSERT_TRUE(driver.click(dialog.btnBrowse));
    EXPECT_EQ(dialog.txtListHeader.Text(), "menu.htm");
    EXPECT_EQ(fake.commonDialog.FileRequests().back().title, kHtmlDialogTitle);
}

TEST_F(TagInsertTest, BrowseRefusesAFileThatNoRelativePathReaches) {
    ql.DialogDir = "";  // an unsaved document: no folder to be relative to
    TagInsertDialog& frame = Open("<FRAME");
    // A text that is already there makes the difference visible between a refusal that leaves the
    // field alone and one that empties it.
    frame.txtListHeader.Text("keep.htm");
    fake.commonDialog.ChooseFile("/srv/site/menu.htm");
    ASSERT_TRUE(driver.click(frame.btnBrowse));
    EXPECT_EQ(frame.txtListHeader.Text(), "keep.htm");
    ASSERT_NO_FATAL_FAILURE(ExpectOneWarning("HTML file must be located on the same drive as the HTML file."));
    ASSERT_TRUE(driver.click(frame.btnTagNO));

    TagInsertDialog& sound = Open("<BGSOUND");
    fake.commonDialog.ChooseFile("/srv/a.wav");
    ASSERT_TRUE(driver.click(sound.btnBrowse));
    // The warning from the frame is still in the list, so the one for the sound is the second. The
    // sound's field stays empty after the refusal, which keeps its OK disabled.
    ASSERT_EQ(boxes().size(), 2u);
    EXPECT_EQ(boxes()[1].text, "Sound file must be located on the same drive as the HTML file.");
    EXPECT_FALSE(sound.btnTagOK.Enabled());
}

TEST_F(TagInsertTest, CancelledBrowseLeavesTheFieldAndFocusesIt) {
    ql.DialogDir = "/srv/site";
    TagInsertDialog& dialog = Open("<FRAME");
    dialog.txtListHeader.Text("keep.htm");
    // The focus starts on Help, so finding it in the file field afterwards shows that the browse
    // button moves it there even when no file was chosen.
    ASSERT_TRUE(driver.focus(dialog.btnHelp));
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.click(dialog.btnBrowse));
    EXPECT_EQ(dialog.txtListHeader.Text(), "keep.htm");
    EXPECT_TRUE(dialog.txtListHeader.hasFocus());
    EXPECT_TRUE(boxes().empty());
}

TEST_F(TagInsertTest, ColourButtonFillsTheBoxAndTintsItsDigits) {
    TagInsertDialog& dialog = Open("<TD", "</TD>", true);
    // Red FF, green 80 and blue 00 must come out in that order as "FF8000". The box holds the bare
    // digits; the "#" is added when the tag is built.
    fake.commonDialog.ChooseColor(forms::rgb(0xFF, 0x80, 0x00));
    ASSERT_TRUE(driver.click(dialog.btnTblBG));
    EXPECT_EQ(dialog.txtTblBG.Text(), "FF8000");
    EXPECT_EQ(dialog.txtTblBG.ForeColor(), forms::rgb(0xFF, 0x80, 0x00));

    // A cancelled colour dialog must not overwrite the colour chosen before, so the cancel comes
    // second, when there is something to lose.
    fake.commonDialog.CancelColor();
    ASSERT_TRUE(driver.click(dialog.btnTblBG));
    EXPECT_EQ(dialog.txtTblBG.Text(), "FF8000");
    EXPECT_TRUE(ql.Common->CMDialogHTML.CancelError);

    // With the box emptied there is no colour to show, so the text colour must not stay at the
    // last one chosen.
    dialog.txtTblBG.Text("");
    EXPECT_EQ(dialog.txtTblBG.ForeColor(), forms::vbWindowBackground);
}

}  // namespace
}  // namespace quillet::testing
