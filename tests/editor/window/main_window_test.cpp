// The main window's layout, its status line, its popup and its closing.
#include <string>
#include <vector>

#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// Drives the main window the way a user would and reads back its layout, status line, menus and
// focus. SetUp runs StartEditing before each test, so main() and document() start in the editing
// state. Given puts a text and a selection (start, length) in the document; the driver then
// clicks, types, resizes or closes. Answers for the message box and the file dialog are queued on
// the fakes before the action that uses them, because the question is asked while that action
// runs.
class MainWindowTest : public QuilletTest {
protected:
    void SetUp() override { StartEditing(); }
};

TEST_F(MainWindowTest, ResizeKeepsTheMinimumOuterSizeAndFitsTheDocumentBox) {
    struct Case {
        int width, height;
        int expectedWidth, expectedHeight;
    };
    const Case cases[] = {
        {4000, 2000, 5000, 3000},  // both too small
        {6000, 2500, 6000, 3000},  // only too low
        {4999, 8000, 5000, 8000},  // only too narrow
        {5000, 3000, 5000, 3000},  // exactly the minimum
        {9000, 7000, 9000, 7000},
    };
    // Width and height are held to their minimum separately: 4999 x 8000 becomes 5000 x 8000, the
    // good height left alone. The document box then follows the corrected width, here 5000 - 115 =
    // 4885, not the requested one.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        ASSERT_TRUE(driver.resize(main(), c.width, c.height));
        EXPECT_EQ(main().Width(), c.expectedWidth);
        EXPECT_EQ(main().Height(), c.expectedHeight);
        EXPECT_EQ(document().Left(), 0);
        EXPECT_EQ(document().Top(), 420);
        EXPECT_EQ(document().Width(), c.expectedWidth - 115);
        // Between the toolbar strip and the status line.
        EXPECT_EQ(main().pnlToolHelp.Top(), main().ScaleHeight() - 270);
        // With the top at 420 this height puts the lower edge at ScaleHeight - 285, which is 15
        // above the status line.
        EXPECT_EQ(document().Height(), main().ScaleHeight() - 270 - 435);
    }
}

TEST_F(MainWindowTest, MinimisingLeavesTheLayoutAndRestoringRunsTheFullResize) {
    ASSERT_TRUE(driver.resize(main(), 8000, 6000));
    const int width = document().Width();
    const int height = document().Height();
    // Minimising also resizes the window, so the handler has to leave the layout alone here;
    // fitting the box to a minimised window would lose its size.
    ASSERT_TRUE(driver.input().userWindowState(main(), forms::vbMinimized));
    EXPECT_EQ(document().Width(), width);
    EXPECT_EQ(document().Height(), height);

    // The box is given a wrong width on purpose. Without this, the check after restoring would
    // pass on the old width even if no layout had run.
    document().Width(100);
    ASSERT_TRUE(driver.input().userWindowState(main(), forms::vbNormal));
    EXPECT_EQ(document().Width(), main().Width() - 115);
}

TEST_F(MainWindowTest, DesignState) {
    EXPECT_EQ(main().Caption(), "Quillet");
    EXPECT_EQ(main().HelpContextID(), 1);
    EXPECT_TRUE(main().ControlBox());
    EXPECT_EQ(main().BorderStyle(), forms::BorderStyle::Sizable);
    EXPECT_TRUE(document().MultiLine());
    EXPECT_EQ(document().ScrollBars(), 2);
    // The selection has to stay visible while the focus is in a dialog or another control.
    EXPECT_FALSE(document().HideSelection());
    EXPECT_EQ(document().TabIndex(), 0);
    EXPECT_EQ(main().pnlToolbar.Height(), 435);
    EXPECT_EQ(main().pnlToolbar.Caption(), "");
    EXPECT_EQ(main().pnlToolHelp.Height(), 270);
    // The undo lists are hidden list boxes that the user can't reach by Tab. Sorting must stay
    // off, because a sorted list box would not keep its entries in the order they were added.
    for (forms::ListBox* list : {&main().lstUndoStart, &main().lstUndoLength, &main().lstUndoReplace,
                                 &main().lstUndoLastEdit}) {
        EXPECT_FALSE(list->Visible());
        EXPECT_FALSE(list->TabStop());
        EXPECT_FALSE(list->Sorted());
    }
}

TEST_F(MainWindowTest, StatusLineShowsTheLastHint) {
    // The design caption has a lower-case "help"; the hint the mouse restores has "Help".
    EXPECT_EQ(main().pnlToolHelp.Caption(), "Press F1 for help");

    // The click replaces the design caption first, so the mouse move that follows has a different
    // text to restore.
    ASSERT_TRUE(driver.click(main().pnlToolHelp));
    EXPECT_EQ(main().pnlToolHelp.Caption(), "Quillet for Windows!");
    ASSERT_TRUE(driver.mouseMove(main().pnlToolHelp));
    EXPECT_EQ(main().pnlToolHelp.Caption(), "Press F1 for Help");

    struct Move {
        forms::Control& over;
        const char* shows;
    };
    auto& btnBold = *main().toolButtons.find("btnBold");
    auto& btnAddress = *main().toolButtons.find("btnAddress");
    // Both tools are shown by hand, so that the test does not depend on which ones the toolbar
    // layout has put on view.
    btnBold.Visible(true);
    btnAddress.Visible(true);
    const Move moves[] = {
        {btnBold, "Makes the surrounded text Bold"},
        {btnAddress, "Makes the surrounded text Bold"},  // no hint of its own: the last one stays
        {document(), "Press F1 for Help"},
        {btnBold, "Makes the surrounded text Bold"},
        {main().pnlToolbar, "Press F1 for Help"},
    };
    // The order of the moves matters: btnAddress shows the Bold hint just because btnBold came
    // before it, and the document and the empty strip each have to bring the default text back
    // after a hint.
    for (const Move& move : moves) {
        ASSERT_TRUE(driver.mouseMove(move.over));
        EXPECT_EQ(main().pnlToolHelp.Caption(), move.shows) << move.over.Name();
    }
}

TEST_F(MainWindowTest, ClickOnTheEmptyStripGivesTheFocusToTheDocument) {
    main().lstUndoStart.Visible(false);
    ASSERT_TRUE(driver.click(main().pnlToolbar));
    EXPECT_EQ(app.focusedControl(), &document());
}

TEST_F(MainWindowTest, RightButtonInTheDocumentPopsUpTheEditMenuWithItsEnabling) {
    Given("abc", 0, 0);
    ASSERT_TRUE(driver.rightClick(document()));
    ASSERT_EQ(driver.poppedUpMenu(), &main().mnuEdit);
    // Opening the menu, also as a popup, enables Cut and Copy from the selection.
    EXPECT_FALSE(main().mnuEditCut.Enabled());
    EXPECT_FALSE(main().mnuEditCopy.Enabled());
    // The first popup is closed here so that the second right click has to open the menu again and
    // work out its enabling from the new selection.
    driver.input().userCloseMenus();

    // The selection is now "ab", so Cut becomes available and leaves "c".
    Given("abc", 0, 2);
    ASSERT_TRUE(driver.rightClick(document()));
    ASSERT_EQ(driver.poppedUpMenu(), &main().mnuEdit);
    EXPECT_TRUE(main().mnuEditCut.Enabled());
    ASSERT_TRUE(driver.pickPopupItem("mnuEditCut"));
    EXPECT_EQ(document().Text(), "c");
}

TEST_F(MainWindowTest, OtherButtonsInTheDocumentPopUpNothing) {
    Given("abc", 0, 0);
    // Each button is pressed and released, so a popup opened on either event would be caught.
    for (int button : {forms::vbLeftButton, forms::vbMiddleButton}) {
        ASSERT_TRUE(driver.input().userMouseDown(document(), button, 0, 10, 10));
        driver.input().userMouseUp(document(), button, 0, 10, 10);
        EXPECT_EQ(driver.poppedUpMenu(), nullptr);
    }
}

TEST_F(MainWindowTest, ClosingWithNoUnsavedChangesAsksNothingAndEnds) {
    // No answer is queued here; the empty call list shows that the program ended without asking.
    ASSERT_TRUE(driver.close(main()));
    EXPECT_TRUE(fake.messageBox.Calls().empty());
    EXPECT_TRUE(app.ended());
}

TEST_F(MainWindowTest, ExitWithUnsavedChangesAsksUntilNoOrCancel) {
    Given("typed", 5, 0);
    // The edit has to clear FileSaved, which the next line confirms; otherwise closing would ask
    // nothing and the answers below would go unused.
    ASSERT_TRUE(driver.type("!"));
    ASSERT_EQ(ql.FileSaved, 0);

    // Cancel keeps the program running, the focus in the document.
    fake.messageBox.Answer(platform::vbCancel);
    // The focus is moved away first, so finding it in the document afterwards shows that
    // cancelling the exit put it there.
    driver.focus(main().pnlToolHelp);
    ASSERT_TRUE(driver.pickMenu(main(), "&File/E&xit"));
    EXPECT_FALSE(app.ended());
    EXPECT_TRUE(main().Visible());
    EXPECT_EQ(app.focusedControl(), &document());

    // Yes with no name yet runs Save As; cancelling its dialog asks again; No ends.
    fake.messageBox.Answer(platform::vbYes);
    fake.commonDialog.CancelFile();
    fake.messageBox.Answer(platform::vbNo);
    // One close uses up all three answers in turn: Yes, the cancelled file dialog, then No.
    ASSERT_TRUE(driver.close(main()));
    EXPECT_TRUE(app.ended());

    // One question from the menu's Exit and two from the close, all with the same text, style and
    // title.
    ASSERT_EQ(fake.messageBox.Calls().size(), 3u);
    for (const auto& call : fake.messageBox.Calls()) {
        EXPECT_EQ(call.text, "Do you want to save the current file before exiting Quillet?");
        EXPECT_EQ(call.style, 35);
        EXPECT_EQ(call.title, "Quillet");
    }
}

}  // namespace
}  // namespace quillet::testing
