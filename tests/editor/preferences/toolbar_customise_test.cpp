// The toolbar part of the Options dialog: the two lists, adding, removing and
// moving entries, Load Default, and the previews of a tool's face.
#include <string>
#include <vector>

#include "tests/editor/options_fixture.h"

namespace quillet::testing {
namespace {

using Names = std::vector<std::string>;

// Helpers for the toolbar page of an Options dialog that the test has already opened with
// OpenOptions(). Choices and clicks go through the driver and act as user input, while
// GivenToolbar writes to the list box directly. An ASSERT that fails inside a helper returns from
// that helper only, so the test body carries on and later checks may fail as a consequence.
class ToolbarCustomiseTest : public OptionsTest {
protected:
    // The toolbar list holds exactly `names`, nothing selected.
    void GivenToolbar(const Names& names) {
        // Filling the list directly skips the duplicate check and any lookup of the names, so a
        // test can use entries such as "A" that are no tools. Call it after OpenOptions(), which
        // fills the list from the profile and would replace these entries.
        forms::ListBox& list = toolbar().lstCurrentTools;
        list.Clear();
        for (const std::string& name : names) list.AddItem(name);
    }
    // Picks the category by its text, so a test doesn't depend on the order of the combo box. The
    // handlers that refill the available list run as they would for a user.
    void ShowCategory(const std::string& category) {
        forms::ComboBox& categories = toolbar().cmbOptTools;
        for (int i = 0; i < categories.ListCount(); ++i) {
            if (categories.List(i) == category) {
                ASSERT_TRUE(driver.selectItem(categories, i));
            }
        }
        // Catches a misspelt category: the loop then selects nothing and the combo box keeps its
        // earlier text.
        ASSERT_EQ(categories.Text(), category);
    }
    void SelectAvailable(const std::string& name) {
        // The names are copied before anything is selected, so handlers that run during the
        // selection cannot disturb the loop.
        const Names items = Items(toolbar().lstAllTools);
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            if (items[static_cast<std::size_t>(i)] == name) {
                ASSERT_TRUE(driver.selectItem(toolbar().lstAllTools, i));
            }
        }
        // Fails when the current category doesn't offer the name, since the loop then leaves the
        // selection where it was.
        ASSERT_EQ(Selected(toolbar().lstAllTools), name);
    }
    // btnLeft moves a tool from the available list to the toolbar list and btnRight takes one off
    // the toolbar list. Both act on the current selections, so select first.
    void Add() { ASSERT_TRUE(driver.click(toolbar().btnLeft)); }
    void Remove() { ASSERT_TRUE(driver.click(toolbar().btnRight)); }
    Names Messages() const { return MessageTexts(); }
};

TEST_F(ToolbarCustomiseTest, LoadFillsTheCategoriesTheFileToolsAndTheLayoutOfTheProfile) {
    OpenOptions();
    EXPECT_EQ(toolbar().cmbOptTools.items(),
              (Names{"File Tools", "Text Attributes", "Formatting", "Special Entities", "Tables", "Lists", "Forms",
                     "Enhanced Tools", "All Buttons"}));
    EXPECT_EQ(toolbar().cmbOptTools.Text(), "File Tools");
    EXPECT_EQ(Items(toolbar().lstAllTools),
              (Names{"Separator", "All File Tools", "New HTML", "Open File", "Save File", "Import File", "Options"}));
    // Neither list starts with a selection. The test of the buttons without a selection depends on
    // this.
    EXPECT_EQ(toolbar().lstAllTools.ListIndex(), -1);
    EXPECT_EQ(Items(toolbar().lstCurrentTools),
              (Names{"New HTML", "Open File", "Save File", "Separator", "Strong", "Bold", "Emphasis", "Italic",
                     "Line Break", "Paragraph", "PreFormatted", "Heading", "Separator", "Comment",
                     "Horizontal Rule", "Image", "Hypertext Link", "Define Anchor"}));
    EXPECT_EQ(toolbar().lstCurrentTools.ListIndex(), -1);
}

TEST_F(ToolbarCustomiseTest, ACategoryRefillsOnlyTheAvailableListAndClearsItsPreview) {
    OpenOptions();
    // Both lists get a selection first, so the checks after the category change can tell the list
    // that was refilled from the one that must keep its 18 entries and its selected index 2.
    ASSERT_TRUE(driver.selectItem(toolbar().lstCurrentTools, 2));
    SelectAvailable("New HTML");
    ASSERT_EQ(toolbar().btnOptExampleA.Picture(), "tool_new");

    ShowCategory("Tables");
    EXPECT_EQ(Items(toolbar().lstAllTools),
              (Names{"Separator", "All Table Tools", "New Table", "New Row", "New Header Cell", "New Data Cell"}));
    EXPECT_EQ(toolbar().btnOptExampleA.Picture(), "");
    EXPECT_EQ(toolbar().lstCurrentTools.ListCount(), 18);
    EXPECT_EQ(toolbar().lstCurrentTools.ListIndex(), 2);

    // No group entry, and the Forms tools before the Tables and Lists tools.
    ShowCategory("All Buttons");
    const Names all = Items(toolbar().lstAllTools);
    // The indices pin the order of the categories: the four table tools take 54 to 57, so the list
    // tools begin at 58, and the last of the 78 entries is at 77. A tool added to a category
    // shifts the later ones.
    ASSERT_EQ(all.size(), 78u);
    EXPECT_EQ(all[0], "Separator");
    EXPECT_EQ(all[1], "New HTML");
    EXPECT_EQ(all[39], "New Form");
    EXPECT_EQ(all[54], "New Table");
    EXPECT_EQ(all[58], "New Unordered List");
    EXPECT_EQ(all[77], "NoFrame Info");
}

TEST_F(ToolbarCustomiseTest, ADuplicateToolIsRefusedAndASeparatorNeverIs) {
    OpenOptions();
    GivenToolbar({"Bold", "Italic"});
    ShowCategory("Text Attributes");
    SelectAvailable("Bold");
    Add();
    EXPECT_EQ(Messages(), Names{"Bold is already on the toolbar."});
    EXPECT_EQ(fake.messageBox.Calls().at(0).style, 48);
    EXPECT_EQ(fake.messageBox.Calls().at(0).title, "Quillet");
    EXPECT_EQ(Items(toolbar().lstCurrentTools), (Names{"Bold", "Italic"}));

    for (int i = 0; i < 3; ++i) {
        // Selected again in each pass because an add can move the available selection on to the
        // next entry, as the test of repeated adds shows. Without this, a later pass could add
        // something other than a separator.
        SelectAvailable("Separator");
        Add();
    }
    EXPECT_EQ(Items(toolbar().lstCurrentTools), (Names{"Bold", "Italic", "Separator", "Separator", "Separator"}));
    // Still the one message about Bold: three separators in a row raised none.
    EXPECT_EQ(Messages().size(), 1u);
}

// A group entry puts a separator in front of its tools. A member that is already on the toolbar
// gets its own message and is passed over, and the rest still go in, so Strong, Emphasis and
// Underline end up side by side although Bold and Italic stand between them in the group.
TEST_F(ToolbarCustomiseTest, AGroupAddsItsMembersInGroupOrderAndReportsEachDuplicate) {
    OpenOptions();
    GivenToolbar({"Bold", "Italic"});
    ShowCategory("Text Attributes");
    SelectAvailable("All Text Tools");
    Add();
    EXPECT_EQ(Messages(), (Names{"Bold is already on the toolbar.", "Italic is already on the toolbar."}));
    EXPECT_EQ(Items(toolbar().lstCurrentTools),
              (Names{"Bold", "Italic", "Separator", "Strong", "Emphasis", "Underline", "Strikethrough", "Superscript",
                     "Subscript", "Character : <", "Character : >", "Character : &", "Copyright", "Registered"}));
    // Appended with nothing selected: the toolbar list keeps no selection.
    EXPECT_EQ(toolbar().lstCurrentTools.ListIndex(), -1);
}

// Each new entry goes in directly after the selected one and then becomes the selection itself,
// which keeps a group in order. From index 0 the separator lands at 1 and the four table tools at
// 2 to 5, and Image is pushed from 1 to 6. If the selection stayed at 0, the group would come out
// reversed.
TEST_F(ToolbarCustomiseTest, AddingAfterASelectedEntryInsertsThereAndSelectsEachNewEntry) {
    OpenOptions();
    GivenToolbar({"New HTML", "Image"});
    ASSERT_TRUE(driver.selectItem(toolbar().lstCurrentTools, 0));
    ShowCategory("Tables");
    SelectAvailable("All Table Tools");
    Add();
    EXPECT_EQ(Items(toolbar().lstCurrentTools),
              (Names{"New HTML", "Separator", "New Table", "New Row", "New Header Cell", "New Data Cell", "Image"}));
    EXPECT_EQ(Selected(toolbar().lstCurrentTools), "New Data Cell");
    EXPECT_EQ(toolbar().lstCurrentTools.ListIndex(), 5);
}

// After an add, the available selection moves to the next tool, so one button pressed repeatedly
// takes the category in order. There are four table tools: the fourth add has no next entry to
// move to, so the fifth tries New Data Cell again and gets the duplicate message.
TEST_F(ToolbarCustomiseTest, RepeatedAddsWalkDownTheCategoryAndStopAtItsLastTool) {
    OpenOptions();
    GivenToolbar({});
    ShowCategory("Tables");
    SelectAvailable("New Table");
    for (int i = 0; i < 5; ++i) Add();
    EXPECT_EQ(Items(toolbar().lstCurrentTools), (Names{"New Table", "New Row", "New Header Cell", "New Data Cell"}));
    EXPECT_EQ(Selected(toolbar().lstAllTools), "New Data Cell");
    EXPECT_EQ(Messages(), Names{"New Data Cell is already on the toolbar."});
}

TEST_F(ToolbarCustomiseTest, DoubleClicksAddAndRemove) {
    OpenOptions();
    GivenToolbar({"Bold"});
    // Index 5 counts from the separator at 0 and the group entry at 1. The toolbar list has no
    // selection, so the tool is appended after Bold.
    ASSERT_TRUE(driver.doubleClickItem(toolbar().lstAllTools, 5));  // "Import File"
    EXPECT_EQ(Items(toolbar().lstCurrentTools), (Names{"Bold", "Import File"}));
    ASSERT_TRUE(driver.doubleClickItem(toolbar().lstCurrentTools, 0));
    EXPECT_EQ(Items(toolbar().lstCurrentTools), (Names{"Import File"}));
}

// Uses the lists as the dialog opens them, with nothing selected in either. Each button then
// reports what it needs and changes nothing, so all 18 entries remain.
TEST_F(ToolbarCustomiseTest, ButtonsWithoutASelectionSayWhatToSelect) {
    OpenOptions();
    Add();
    Remove();
    ASSERT_TRUE(driver.click(toolbar().btnUp));
    ASSERT_TRUE(driver.click(toolbar().btnDown));
    EXPECT_EQ(Messages(), (Names{"Select a tool to add to the toolbar.", "Select a tool to remove from the toolbar.",
                                 "Select a Tool to move.", "Select a Tool to move."}));
    EXPECT_EQ(toolbar().lstCurrentTools.ListCount(), 18);
}

// The selection stays at the same index after a removal, or moves to the last entry when that
// index no longer exists. Removing index 1 of three selects Save File, now at 1. Removing that
// leaves one entry, so index 0 is selected, and removing the last entry leaves -1. Repeated clicks
// can thus empty the list without a message.
TEST_F(ToolbarCustomiseTest, RemovingSelectsTheFollowingEntryOrTheNewLastOne) {
    OpenOptions();
    GivenToolbar({"New HTML", "Open File", "Save File"});
    ASSERT_TRUE(driver.selectItem(toolbar().lstCurrentTools, 1));
    Remove();
    EXPECT_EQ(Items(toolbar().lstCurrentTools), (Names{"New HTML", "Save File"}));
    EXPECT_EQ(Selected(toolbar().lstCurrentTools), "Save File");
    EXPECT_EQ(toolbar().btnOptExampleC.Picture(), "tool_save");
    Remove();
    EXPECT_EQ(Items(toolbar().lstCurrentTools), (Names{"New HTML"}));
    EXPECT_EQ(Selected(toolbar().lstCurrentTools), "New HTML");
    Remove();
    EXPECT_EQ(toolbar().lstCurrentTools.ListCount(), 0);
    EXPECT_EQ(toolbar().lstCurrentTools.ListIndex(), -1);
    // The preview keeps the removed tool's picture.
    EXPECT_EQ(toolbar().btnOptExampleC.Picture(), "tool_new");
    EXPECT_TRUE(Messages().empty());
}

// The counterpart of the picture case above: when the last entry goes, a caption is cleared
// although a picture stays.
TEST_F(ToolbarCustomiseTest, ARemovedCaptionToolLeavesItsPreviewWithoutCaption) {
    OpenOptions();
    GivenToolbar({"Bold"});
    ASSERT_TRUE(driver.selectItem(toolbar().lstCurrentTools, 0));
    ASSERT_EQ(toolbar().btnOptExampleC.Caption(), "B");
    Remove();
    EXPECT_EQ(toolbar().btnOptExampleC.Caption(), "");
}

TEST_F(ToolbarCustomiseTest, RemovingShowsTheToolInTheAvailableListWhenItsCategoryOffersIt) {
    OpenOptions();
    ShowCategory("All Buttons");
    // Index 15 counts the two separators of the profile's layout, at 3 and 12. All Buttons is
    // shown because it offers Image, so the available list can follow the removal.
    ASSERT_TRUE(driver.selectItem(toolbar().lstCurrentTools, 15));  // "Image"
    Remove();
    EXPECT_EQ(Selected(toolbar().lstAllTools), "Image");
    EXPECT_EQ(toolbar().btnOptExampleA.Picture(), "tool_image");

    // A category that does not offer it keeps its selection.
    ShowCategory("File Tools");
    SelectAvailable("Options");
    // Removing Image at 15 left the entries before it in place, so Strong is still at 4. File
    // Tools doesn't list Strong, which leaves Options selected.
    ASSERT_TRUE(driver.selectItem(toolbar().lstCurrentTools, 4));  // "Strong"
    Remove();
    EXPECT_EQ(Selected(toolbar().lstAllTools), "Options");
}

TEST_F(ToolbarCustomiseTest, MovingSwapsWithTheNeighbourAndStopsAtTheEnds) {
    OpenOptions();
    GivenToolbar({"A", "B", "C"});
    // One press of a move button: the entry selected beforehand, the direction, and the order and
    // selection expected afterwards. The selection travels with the moved entry.
    struct Move {
        int selected;
        bool up;
        Names after;
        int selectedAfter;
    };
    // The rows build on each other, because the list isn't refilled between them. The first two
    // press against the ends and change nothing. The third turns A, B, C into B, A, C, the fourth
    // undoes that, and the fifth starts from A, B, C again. Reordering the rows changes what each
    // must expect.
    const Move moves[] = {
        {0, true, {"A", "B", "C"}, 0},
        {2, false, {"A", "B", "C"}, 2},
        {1, true, {"B", "A", "C"}, 0},
        {0, false, {"A", "B", "C"}, 1},
        {1, false, {"A", "C", "B"}, 2},
    };
    for (const Move& move : moves) {
        ASSERT_TRUE(driver.selectItem(toolbar().lstCurrentTools, move.selected));
        ASSERT_TRUE(driver.click(move.up ? toolbar().btnUp : toolbar().btnDown));
        EXPECT_EQ(Items(toolbar().lstCurrentTools), move.after) << move.selected << (move.up ? " up" : " down");
        EXPECT_EQ(toolbar().lstCurrentTools.ListIndex(), move.selectedAfter);
    }
    // Pressing against an end is silent, unlike pressing with nothing selected.
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ToolbarCustomiseTest, LoadDefaultThenOKStoresTheStandardSetWithoutHeading) {
    OpenOptions();
    // Selecting an entry first fills the preview, so the checks below show that Load Default
    // clears both the selection and the preview.
    ASSERT_TRUE(driver.selectItem(toolbar().lstCurrentTools, 0));
    ASSERT_TRUE(driver.click(toolbar().btnToolDefault));
    EXPECT_EQ(Items(toolbar().lstCurrentTools),
              (Names{"New HTML", "Open File", "Save File", "Separator", "Strong", "Bold", "Emphasis", "Italic",
                     "Line Break", "Paragraph", "PreFormatted", "Separator", "Comment", "Horizontal Rule", "Image",
                     "Hypertext Link", "Define Anchor"}));
    EXPECT_EQ(toolbar().lstCurrentTools.ListIndex(), -1);
    EXPECT_EQ(toolbar().btnOptExampleC.Picture(), "");
    EXPECT_EQ(toolbar().btnOptExampleC.Caption(), "");
    // Load Default writes the setting at once, before OK. The string holds 18 pairs, among them 11
    // between 28 and 00, while the list shows 17 entries.
    EXPECT_EQ(ql.Settings.ToolCodes, "010203000607080923222811002441403738");

    ASSERT_TRUE(driver.click(options().btnOptOK));
    // OK rebuilds the codes from the list, so the pair 11 without an entry drops out and 17 pairs
    // remain. The same string must reach the profile file.
    EXPECT_EQ(ql.Settings.ToolCodes, "0102030006070809232228002441403738");
    EXPECT_NE(ReadFile(profile()).find("ToolButtons=0102030006070809232228002441403738\r\n"), std::string::npos);
    // The strip was rebuilt: Heading is off it.
    EXPECT_FALSE(main().toolButtons.find("btnHeading")->Visible());
    EXPECT_TRUE(main().toolButtons.find("btnPre")->Visible());
}

TEST_F(ToolbarCustomiseTest, PairsThatNameNoToolAreLostAtTheNextOK) {
    // Set before the dialog opens, because the list is filled from the codes at that point. Read
    // two characters at a time, this gives 01, 39, 02, 99, x1 and a lone 0, of which only 01 and
    // 02 become entries.
    ql.Settings.ToolCodes = "01390299x10";
    OpenOptions();
    EXPECT_EQ(Items(toolbar().lstCurrentTools), (Names{"New HTML", "Open File"}));
    ASSERT_TRUE(driver.click(options().btnOptOK));
    EXPECT_EQ(ql.Settings.ToolCodes, "0102");
}

TEST_F(ToolbarCustomiseTest, ARepeatedToolFromTheProfileShowsTwiceAndIsKept) {
    // The pairs 07, 00, 07 give Bold, a separator and Bold. The duplicate check belongs to adding
    // by hand, so neither loading nor OK removes the second Bold.
    ql.Settings.ToolCodes = "070007";
    OpenOptions();
    EXPECT_EQ(Items(toolbar().lstCurrentTools), (Names{"Bold", "Separator", "Bold"}));
    ASSERT_TRUE(driver.click(options().btnOptOK));
    EXPECT_EQ(ql.Settings.ToolCodes, "070007");
}

// One expected face of the example button. Bold has no field because the test demands it for all
// rows.
struct Preview {
    const char* category;
    const char* entry;
    // Each row fills either the picture or the caption and leaves the other empty, so a face is a
    // picture or text, never both.
    const char* picture;
    // The caption as stored, not as drawn: "&&" shows one ampersand, since a single one would mark
    // an access key.
    const char* caption;
    const char* fontName;
    double fontSize;
    bool italic, underline, strikethrough;
    // Compared with Font3D(). Strong and Bold expect 4 and the other rows 3.
    int textStyle;
};

// The preview is bold whatever the tool, in size 8 (14 for the Symbol-font
// characters), with the tool button's own caption, style and picture.
const Preview kPreviews[] = {
    {"Text Attributes", "Strong", "", "St", "MS Sans Serif", 8, false, false, false, 4},
    {"Text Attributes", "Bold", "", "B", "MS Sans Serif", 8, false, false, false, 4},
    {"Text Attributes", "Emphasis", "", "Em", "MS Sans Serif", 8, true, false, false, 3},
    {"Text Attributes", "Italic", "", "I", "MS Sans Serif", 8, true, false, false, 3},
    {"Text Attributes", "Underline", "", "U", "MS Sans Serif", 8, false, true, false, 3},
    {"Text Attributes", "Strikethrough", "", "S", "MS Sans Serif", 8, false, false, true, 3},
    {"Text Attributes", "Superscript", "", "Sup", "MS Sans Serif", 8, false, false, false, 3},
    {"Text Attributes", "Character : &", "", "&&", "MS Sans Serif", 8, false, false, false, 3},
    {"Text Attributes", "Copyright", "", "\xD3", "Symbol", 14, false, false, false, 3},
    {"Text Attributes", "Registered", "", "\xD2", "Symbol", 14, false, false, false, 3},
    {"File Tools", "Options", "", "Opt", "MS Sans Serif", 8, false, false, false, 3},
    {"File Tools", "New HTML", "tool_new", "", "MS Sans Serif", 8, false, false, false, 3},
    {"Enhanced Tools", "Java Applet", "tool_applet", "", "MS Sans Serif", 8, false, false, false, 3},
    {"Enhanced Tools", "Applet Parameter", "tool_param", "", "MS Sans Serif", 8, false, false, false, 3},
};

TEST_F(ToolbarCustomiseTest, APreviewShowsTheSelectedToolsFace) {
    OpenOptions();
    forms::Button3D& example = toolbar().btnOptExampleA;
    for (const Preview& row : kPreviews) {
        ShowCategory(row.category);
        // Moves the selection off the row's entry, so that selecting it below is a real change and
        // redraws the preview after the stale values are in place.
        SelectAvailable("Separator");
        // Left over from an earlier preview: every part of the face must be replaced.
        example.Picture("stale");
        example.Caption("stale");
        // No row expects 1, so a style that is left untouched makes the check fail.
        example.Font3D(1);
        SelectAvailable(row.entry);
        // Adds the row's entry to any failure message below, since all rows share the same checks.
        SCOPED_TRACE(row.entry);
        EXPECT_EQ(example.Picture(), row.picture);
        EXPECT_EQ(example.Caption(), row.caption);
        EXPECT_EQ(example.Font().name, row.fontName);
        EXPECT_EQ(example.Font().size, row.fontSize);
        EXPECT_TRUE(example.Font().bold);
        EXPECT_EQ(example.Font().italic, row.italic);
        EXPECT_EQ(example.Font().underline, row.underline);
        EXPECT_EQ(example.Font().strikethrough, row.strikethrough);
        EXPECT_EQ(example.Font3D(), row.textStyle);
    }
}

TEST_F(ToolbarCustomiseTest, SeparatorsAndGroupsPreviewAsAnEmptyButton) {
    OpenOptions();
    forms::Button3D& example = toolbar().btnOptExampleA;
    for (const char* entry : {"Separator", "All File Tools"}) {
        // Puts a picture on the preview before each entry, so an empty face afterwards shows that
        // it was cleared and not merely blank from the start. No category is chosen because the
        // dialog opens on File Tools.
        SelectAvailable("Import File");
        ASSERT_EQ(example.Picture(), "tool_import");
        SelectAvailable(entry);
        EXPECT_EQ(example.Picture(), "") << entry;
        EXPECT_EQ(example.Caption(), "") << entry;
    }
}

// The example buttons take a click but don't keep the focus: they hand it to the list whose
// selection they show.
TEST_F(ToolbarCustomiseTest, ClickingAPreviewFocusesItsList) {
    OpenOptions();
    ASSERT_TRUE(driver.click(toolbar().btnOptExampleA));
    EXPECT_TRUE(toolbar().lstAllTools.hasFocus());
    ASSERT_TRUE(driver.click(toolbar().btnOptExampleC));
    EXPECT_TRUE(toolbar().lstCurrentTools.hasFocus());
}

}  // namespace
}  // namespace quillet::testing
