// The image-map area dialog opened by Insert > Image Map > Area Definition and
// driven as the user drives it: the AREA tag its fields build, the shape's
// co-ordinate pattern, the no-action flag, the target row of the enhanced
// commands, Cancel, Help and edit mode.
#include <string>
#include <vector>

#include "editor/dialogs/area_dialog.h"
#include "editor/window/toolbar_layout.h"
#include "tests/editor/element_dialog_fixture.h"

namespace quillet::testing {
namespace {

class AreaDialogTest : public DialogTest {
protected:
    AreaDialog& Open() { return OpenFromMenu("mnuInsMapArea", ql.frmArea); }
};

TEST_F(AreaDialogTest, OpensOnTheRectangleWithTheTargetRowOnlyWhileEitherSwitchIsOn) {
    // The expected positions for one setting of the two switches. Showing the target row moves the
    // alt label, the alt box and the frame's lower edge by the same 420 units: 1920 to 2340, 1860
    // to 2280 and 2295 to 2715.
    struct Layout {
        int netscape, ie;
        bool target;
        int altLabelTop, altTop, frameHeight;
    };
    for (const Layout& l : {Layout{0, 0, false, 1920, 1860, 2295}, Layout{1, 0, true, 2340, 2280, 2715},
                            Layout{0, 1, true, 2340, 2280, 2715}}) {
        SCOPED_TRACE(std::to_string(l.netscape) + std::to_string(l.ie));
        // The switches have to be set before the dialog opens, because the layout is checked as it
        // stands on opening.
        SwitchesAndMenus(l.netscape, l.ie);
        AreaDialog& dialog = Open();
        EXPECT_EQ(dialog.Caption(), "Client Side ImageMap - Area Properties");
        EXPECT_EQ(dialog.HelpContextID(), 869);
        EXPECT_EQ(dialog.cmbAreaShape.items(), (std::vector<std::string>{"RECT", "CIRCLE", "POLYGON"}));
        EXPECT_EQ(dialog.cmbAreaShape.Text(), "RECT");
        EXPECT_EQ(dialog.lblAreaHelp.Caption(), "x1, y1, x2, y2");
        EXPECT_EQ(dialog.cmbAreaTarget.items(),
                  (std::vector<std::string>{"", "_blank", "_self", "_parent", "_top"}));
        // The blank first entry is selected, so no target is chosen until the user picks or types
        // one.
        EXPECT_EQ(dialog.cmbAreaTarget.ListIndex(), 0);
        EXPECT_FALSE(dialog.btnAreaOK.Enabled());
        EXPECT_EQ(dialog.lblAreaTarget.Visible(), l.target);
        EXPECT_EQ(dialog.cmbAreaTarget.Visible(), l.target);
        EXPECT_EQ(dialog.lblAreaAlt.Top(), l.altLabelTop);
        EXPECT_EQ(dialog.txtAreaAlt.Top(), l.altTop);
        EXPECT_EQ(dialog.Frame1.Height(), l.frameHeight);
        if (l.target) {
            EXPECT_EQ(dialog.Height(), 3135);
        }
        // While the dialog is open the main window must not take input; closing the dialog gives
        // it back.
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);
        // Cancel closes the dialog, so the next round opens it anew under its own switches.
        ASSERT_TRUE(driver.click(dialog.btnAreaNo));
    }
}

TEST_F(AreaDialogTest, ThePatternFollowsTheShape) {
    AreaDialog& dialog = Open();
    // The dialog opens on index 0, so the rectangle comes last: selecting it first would change
    // nothing and prove nothing about the way back.
    const std::vector<std::pair<int, const char*>> cases = {
        {1, "x1, y1, radius"},
        {2, "x1,y1,x2,y2,...xn,yn"},
        {0, "x1, y1, x2, y2"},
    };
    for (const auto& [index, pattern] : cases) {
        SCOPED_TRACE(pattern);
        ASSERT_TRUE(driver.selectItem(dialog.cmbAreaShape, index));
        EXPECT_EQ(dialog.lblAreaHelp.Caption(), pattern);
    }
    // Edit Current Tag picks the shape from code: the pattern follows as well.
    dialog.cmbAreaShape.ListIndex(1);
    EXPECT_EQ(dialog.lblAreaHelp.Caption(), "x1, y1, radius");
}

TEST_F(AreaDialogTest, OKWaitsForTheCoordinates) {
    AreaDialog& dialog = Open();
    // A destination alone does not enable OK; the co-ordinates are what it waits for.
    ASSERT_TRUE(driver.type(dialog.txtAreaDestination, "a.htm"));
    EXPECT_FALSE(dialog.btnAreaOK.Enabled());
    // One digit is enough although a rectangle's pattern shows four numbers: OK looks at whether
    // the field is empty, not at what it holds. Backspace empties it again and OK goes off.
    ASSERT_TRUE(driver.type(dialog.txtAreaCoordinates, "1"));
    EXPECT_TRUE(dialog.btnAreaOK.Enabled());
    ASSERT_TRUE(driver.press(forms::vbKeyBack));
    EXPECT_FALSE(dialog.btnAreaOK.Enabled());
}

// What the user puts in; empty texts are left alone.
struct AreaFields {
    // Index into the shape list: 0 is RECT, 1 CIRCLE and 2 POLYGON.
    int shape = 0;
    const char* coordinates = "";
    bool noAction = false;
    const char* destination = "";
    const char* target = "";
    const char* alt = "";
};

struct AreaCase {
    const char* what;
    // The first of the two switches; the second stays 0 in these cases. With 1 the target row is
    // shown and a target is written.
    int switches;
    AreaFields fields;
    const char* tag;
};

TEST_F(AreaDialogTest, OKPutsTheTagOnALineOfItsOwnBeforeTheSelection) {
    // HREF and TARGET are independent, so a target may stand without a destination. The no-action
    // flag drops both in favour of NOHREF but keeps ALT. The co-ordinates are not compared with
    // the shape, so even "a, b" is written for a circle.
    const std::vector<AreaCase> cases = {
        {"only co-ordinates", 0, {.coordinates = "1,2,3,4"}, R"(<AREA SHAPE=RECT COORDS="1,2,3,4">)"},
        {"a circle with destination, target and text", 1,
         {.shape = 1, .coordinates = "50,50,20", .destination = "top.htm", .target = "_top", .alt = "Top"},
         R"(<AREA SHAPE=CIRCLE COORDS="50,50,20" HREF="top.htm" TARGET="_top" ALT="Top">)"},
        {"no action leaves destination and target out", 1,
         {.shape = 2, .coordinates = "0,0,5,5,0,5", .noAction = true, .destination = "a.htm", .target = "_self",
          .alt = "x"},
         R"(<AREA SHAPE=POLYGON COORDS="0,0,5,5,0,5" NOHREF ALT="x">)"},
        {"a target without a destination", 1, {.coordinates = "1", .target = "_blank"},
         R"(<AREA SHAPE=RECT COORDS="1" TARGET="_blank">)"},
        {"a typed target", 1, {.coordinates = "1", .destination = "b.htm", .target = "main frame"},
         R"(<AREA SHAPE=RECT COORDS="1" HREF="b.htm" TARGET="main frame">)"},
        {"co-ordinates as typed, whatever the shape", 0, {.shape = 1, .coordinates = "a, b"},
         R"(<AREA SHAPE=CIRCLE COORDS="a, b">)"},
    };
    for (const AreaCase& c : cases) {
        SCOPED_TRACE(c.what);
        SwitchesAndMenus(c.switches, 0);
        // "see: " takes five characters, so the selection is the word "here".
        Given("see: here", 5, 4);
        AreaDialog& dialog = Open();
        const AreaFields& f = c.fields;
        ASSERT_TRUE(driver.selectItem(dialog.cmbAreaShape, f.shape));
        Type(dialog.txtAreaCoordinates, f.coordinates);
        if (f.noAction) {
            ASSERT_TRUE(driver.click(dialog.chkAreaNoHref));
        }
        // Both are set from code because the no-action flag, clicked just before, disables them
        // for typing. They still hold their values then, and the tag has to leave those out. A
        // target such as "main frame" is not in the list either.
        if (*f.destination) dialog.txtAreaDestination.Text(f.destination);
        if (*f.target) dialog.cmbAreaTarget.Text(f.target);
        Type(dialog.txtAreaAlt, f.alt);
        ASSERT_TRUE(driver.click(dialog.btnAreaOK));

        // The tag and a line break go in front of the selection, which is kept and stays selected
        // instead of being wrapped.
        EXPECT_EQ(document().Text(), std::string("see: ") + c.tag + "\r\nhere");
        EXPECT_EQ(Selected(), "here");
        // The remembered start tag includes the line break, and the end tag is empty because AREA
        // has none.
        EXPECT_EQ(ql.LastStartTag, std::string(c.tag) + "\r\n");
        EXPECT_EQ(ql.LastEndTag, "");
        EXPECT_FALSE(ql.frmArea.isLoaded());
        ExpectBackInDocument();
    }
}

// Edit Current Tag may leave a target in the hidden row; without the switches
// it is not written.
TEST_F(AreaDialogTest, WithTheSwitchesOffNoTargetIsWritten) {
    Given("see: here", 5, 4);
    AreaDialog& dialog = Open();
    ASSERT_TRUE(driver.type(dialog.txtAreaCoordinates, "9,9"));
    dialog.txtAreaDestination.Text("a.htm");
    // The target row is hidden here, so a user could not reach it; the value can come from code
    // alone.
    dialog.cmbAreaTarget.Text("_top");
    ASSERT_TRUE(driver.click(dialog.btnAreaOK));
    EXPECT_EQ(document().Text(), "see: <AREA SHAPE=RECT COORDS=\"9,9\" HREF=\"a.htm\">\r\nhere");
}

TEST_F(AreaDialogTest, TheNoActionFlagSwitchesTheDestinationOffAndKeepsIt) {
    // With the switches on, the target row is shown and can be tested along with the destination.
    SwitchesAndMenus(1, 1);
    AreaDialog& dialog = Open();
    ASSERT_TRUE(driver.type(dialog.txtAreaDestination, "old.htm"));
    const std::vector<forms::Control*> switched = {&dialog.lblAreaDestination, &dialog.txtAreaDestination,
                                                   &dialog.lblAreaTarget, &dialog.cmbAreaTarget};
    ASSERT_TRUE(driver.click(dialog.chkAreaNoHref));
    for (forms::Control* control : switched) EXPECT_FALSE(control->Enabled()) << control->Name();
    // The alt text is written with NOHREF too, so its field has to stay usable.
    EXPECT_TRUE(dialog.txtAreaAlt.Enabled());
    ASSERT_TRUE(driver.click(dialog.chkAreaNoHref));
    for (forms::Control* control : switched) EXPECT_TRUE(control->Enabled()) << control->Name();
    // Switching the field off must not clear it, or a second click on the flag would lose what was
    // typed.
    EXPECT_EQ(dialog.txtAreaDestination.Text(), "old.htm");
}

TEST_F(AreaDialogTest, EntryFieldsSelectTheirWholeTextOnFocus) {
    AreaDialog& dialog = Open();
    for (forms::TextBox* box : {&dialog.txtAreaCoordinates, &dialog.txtAreaDestination, &dialog.txtAreaAlt}) {
        SCOPED_TRACE(box->Name());
        box->Text("some text");
        // Focus goes elsewhere first, so that focusing the box is a real arrival and triggers the
        // selection. "some text" has nine characters, hence the length of 9.
        ASSERT_TRUE(driver.focus(dialog.cmbAreaShape));
        ASSERT_TRUE(driver.focus(*box));
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), 9);
    }
}

TEST_F(AreaDialogTest, HelpOpensItsTopicAndCancelLeavesTheDocumentAlone) {
    Given("see: here", 5, 4);
    AreaDialog& dialog = Open();
    // With co-ordinates typed, OK would have something to insert, so the unchanged document shows
    // that Escape discards it.
    ASSERT_TRUE(driver.type(dialog.txtAreaCoordinates, "1,2,3,4"));
    ASSERT_TRUE(driver.click(dialog.btnAreaHelp));
    ASSERT_NO_FATAL_FAILURE(ExpectHelpTopic(869));
    EXPECT_TRUE(dialog.Visible());

    ASSERT_TRUE(driver.press(forms::vbKeyEscape));
    EXPECT_FALSE(ql.frmArea.isLoaded());
    ExpectUntouched("see: here", "here");
}

class AreaEditModeTest : public AreaDialogTest {
protected:
    // The map's start tag has 14 characters and its line break two, so the AREA tag starts at 16;
    // it is 35 characters long. These offsets must be adjusted whenever this text changes.
    static constexpr const char* kText = "<MAP NAME=\"m\">\r\n<AREA SHAPE=RECT COORDS=\"1,2\" ID=z>\r\n</MAP>";

    // As Edit Current Tag leaves it: the AREA tag selected, its unknown words kept.
    AreaDialog& EditTheTag() {
        // The selection from before the edit is a caret at 2, to which Cancel has to return.
        EditingTag(kText, 16, 35, 2, 0, " ID=z");
        AreaDialog& dialog = *ql.frmArea;
        // Filled before Show, as if read from the tag. The shape needs no setting because the
        // dialog opens on RECT, which the tag also has.
        dialog.txtAreaCoordinates.Text("1,2");
        dialog.Show();
        return dialog;
    }
};

TEST_F(AreaEditModeTest, OKReplacesTheTagWithoutALineBreak) {
    AreaDialog& dialog = EditTheTag();
    ASSERT_TRUE(driver.selectItem(dialog.cmbAreaShape, 1));
    ASSERT_TRUE(driver.type(dialog.txtAreaCoordinates, "5,5,3"));
    ASSERT_TRUE(driver.click(dialog.btnAreaOK));
    // Inserting adds a line break after the tag, but an edited tag already stands in front of its
    // own. Adding one here would leave an empty line after each edit.
    EXPECT_EQ(document().Text(), "<MAP NAME=\"m\">\r\n<AREA SHAPE=CIRCLE COORDS=\"5,5,3\" ID=z>\r\n</MAP>");
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, "");
    EXPECT_TRUE(main().Enabled());
}

TEST_F(AreaEditModeTest, CancelPutsBackTheSelectionFromBeforeTheEdit) {
    AreaDialog& dialog = EditTheTag();
    ASSERT_TRUE(driver.click(dialog.btnAreaNo));
    EXPECT_EQ(document().Text(), kText);
    EXPECT_EQ(document().SelStart(), 2);
    EXPECT_EQ(document().SelLength(), 0);
    EXPECT_EQ(ql.TagEdit.EditMode, 0);
    // Cancel ends edit mode but leaves the kept words in place, whereas OK clears them. They have
    // no effect afterwards, since they are appended in edit mode only.
    EXPECT_EQ(ql.TagEdit.ExtraAttributes, " ID=z");
}

}  // namespace
}  // namespace quillet::testing
