// Start-up through the title window, the About window and the help routines.
#include <string>
#include <vector>

#include "editor/window/about_window.h"
#include "editor/window/common_window.h"
#include "editor/document/edit_routines.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {
namespace {

// Adds no SetUp of its own, so each test decides when Start() runs and can first arrange the
// screen, the program path or the registered windows. Tests that need the editor already in front
// call StartEditing() instead.
class StartupTest : public QuilletTest {};

TEST_F(StartupTest, TitleWindowLoadBringsUpTheEditorBehindIt) {
    // The screen size has to be set before Start(), because the title window takes its position
    // from it while loading.
    fake.screen.SetSizeTwips(12000, 9000);
    ql.Start();

    TitleWindow& title = *ql.QL_Title;
    EXPECT_EQ(title.Left(), 4200);
    EXPECT_EQ(title.Top(), 3500);
    EXPECT_TRUE(title.Visible());
    // Loaded and visible are separate states: Start() creates main and Common behind the title
    // window but leaves both hidden.
    EXPECT_TRUE(ql.main.isLoaded());
    EXPECT_FALSE(main().Visible());
    EXPECT_TRUE(ql.Common.isLoaded());
    EXPECT_FALSE(ql.Common->Visible());
    // The whole history is compared, so the pointer must change to 11 once during loading and be
    // put back to 0 once.
    EXPECT_EQ(fake.screen.PointerHistory(), (std::vector<int>{11, 0}));

    EXPECT_EQ(ql.FileSaved, 1);
    EXPECT_EQ(ql.NewLine, "\r\n");
    EXPECT_EQ(ql.Quote, "\"");
    EXPECT_EQ(ql.DocBackground, "Standard");
    EXPECT_EQ(app.App().HelpFile(), "/nonexistent/headless-app/Quillet.hlp");
}

TEST_F(StartupTest, TitleWindowDesign) {
    ql.Start();
    TitleWindow& title = *ql.QL_Title;
    EXPECT_EQ(title.Caption(), "");
    EXPECT_FALSE(title.ControlBox());
    EXPECT_EQ(title.BorderStyle(), forms::BorderStyle::FixedDialog);
    EXPECT_EQ(title.ScaleWidth(), 3480);
    EXPECT_EQ(title.ScaleHeight(), 2925);
    EXPECT_EQ(title.btnTitleNew.Caption(), "&New HTML");
    // As the default button, New HTML answers Enter, which the Enter test below relies on.
    EXPECT_TRUE(title.btnTitleNew.Default());
    EXPECT_EQ(title.btnTitleNew.HelpContextID(), 1);
    EXPECT_EQ(title.btnTitleOpen.Caption(), "&Open File");
    EXPECT_EQ(title.btnTitleOpen.HelpContextID(), 2);
    // Only the order matters here, so the two indices are compared with each other and not with
    // fixed numbers.
    EXPECT_LT(title.btnTitleNew.TabIndex(), title.btnTitleOpen.TabIndex());
    EXPECT_EQ(title.lblVersion.Caption(), "32 Bit Version 1.3");
}

TEST_F(StartupTest, HelpFileInTheRootFolderHasNoDoubledSeparator) {
    // A folder that already ends in a separator must not get another: plain joining would give
    // "//Quillet.hlp". The path is changed before Start(), which sets the help file name.
    services.appPath = "/";
    ql.Start();
    EXPECT_EQ(app.App().HelpFile(), "/Quillet.hlp");
}

TEST_F(StartupTest, EnterOnTheTitleWindowRunsNewHtml) {
    ql.Start();
    ASSERT_TRUE(driver.press(forms::vbKeyReturn));
    EXPECT_FALSE(ql.QL_Title.isLoaded());
    EXPECT_TRUE(main().Visible());
}

TEST_F(StartupTest, NewHtmlLeavesMainDisabledUnderTheNewDocumentDialog) {
    // A minimal form that takes the place of the New HTML dialog, so this test covers just the
    // hand-over from the title window: the title unloads, and main appears but stays disabled
    // under the dialog.
    struct NewDocumentDialog final : forms::Form {
        explicit NewDocumentDialog(forms::Application& app) : forms::Form(app, "NewHTML", {.clientWidth = 3000}) {}
    };
    forms::FormSlot<NewDocumentDialog> newHtml{app, app};
    // Registered before the click, since the button's handler finds the dialog by this name.
    ql.registerWindow("NewHTML", newHtml);
    ql.Start();

    ASSERT_TRUE(driver.click(ql.QL_Title->btnTitleNew));
    EXPECT_FALSE(ql.QL_Title.isLoaded());
    EXPECT_TRUE(main().Visible());
    EXPECT_FALSE(main().Enabled());
    ASSERT_TRUE(newHtml.isLoaded());
    EXPECT_TRUE(newHtml->Visible());
}

TEST_F(StartupTest, NewHtmlShowsMainDisabledUnderTheNewDocumentDialog) {
    ql.Start();
    ASSERT_TRUE(driver.click(ql.QL_Title->btnTitleNew));
    EXPECT_FALSE(ql.QL_Title.isLoaded());
    EXPECT_TRUE(main().Visible());
    EXPECT_FALSE(main().Enabled());
    // Here the window comes from the program's own registration and is looked up by name. The null
    // check must stop the test before the pointer is used.
    forms::Form* dialog = ql.loadedWindow("NewHTML");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->Visible());
}

TEST_F(StartupTest, OpenFileClosesTheTitleAndLeavesMainEnabled) {
    ql.Start();
    // Queued before the click, because the handler runs the file dialog before click() returns.
    fake.commonDialog.CancelFile();
    ASSERT_TRUE(driver.click(ql.QL_Title->btnTitleOpen));
    EXPECT_FALSE(ql.QL_Title.isLoaded());
    EXPECT_TRUE(main().Visible());
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
    EXPECT_EQ(document().Text(), "");
}

TEST_F(StartupTest, TheWindowManagerCannotCloseTheTitleWindow) {
    ql.Start();
    // The result of close() isn't checked. What counts is that the title window stays loaded and
    // visible and that the application hasn't ended.
    driver.close(*ql.QL_Title);
    EXPECT_TRUE(ql.QL_Title.isLoaded());
    EXPECT_TRUE(ql.QL_Title->Visible());
    EXPECT_FALSE(app.ended());
}

TEST_F(StartupTest, AboutDisablesMainUntilItsButtonClosesIt) {
    StartEditing();
    // Picks the menu item by its caption path, including the access key marks. The next test
    // reaches the same item by its control name.
    ASSERT_TRUE(driver.pickMenu(main(), "&Help/&About"));
    ASSERT_TRUE(ql.About.isLoaded());
    AboutWindow& about = *ql.About;
    EXPECT_TRUE(about.Visible());
    EXPECT_EQ(about.Caption(), "About Quillet");
    EXPECT_FALSE(about.ControlBox());
    EXPECT_FALSE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 11);

    ASSERT_TRUE(driver.click(about.Command3D1));
    EXPECT_FALSE(ql.About.isLoaded());
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
    // The focus must return to the document, so that typing can continue without a click.
    EXPECT_EQ(app.focusedControl(), &document());
}

// Closing the window from outside must leave the same state as its button: main enabled, pointer 0
// and the document focused. A close that skipped the button's handler would leave main disabled.
TEST_F(StartupTest, ClosingAboutFromTheWindowManagerRunsItsButton) {
    StartEditing();
    ASSERT_TRUE(driver.pickMenu(main(), "mnuHelpAbout"));
    ASSERT_TRUE(driver.close(*ql.About));
    EXPECT_FALSE(ql.About.isLoaded());
    EXPECT_TRUE(main().Enabled());
    EXPECT_EQ(main().MousePointer(), 0);
    EXPECT_EQ(app.focusedControl(), &document());
}

TEST_F(StartupTest, HelpContentsAndSearch) {
    StartEditing();
    ASSERT_TRUE(driver.press(forms::fkey(1)));
    ASSERT_TRUE(driver.press(forms::ctrl('H')));
    // Stops the test before the two calls are read by index. They are recorded in the order of the
    // key presses, F1 first and Ctrl+H second.
    ASSERT_EQ(fake.help.Calls().size(), 2u);
    const auto& contents = fake.help.Calls()[0];
    EXPECT_EQ(contents.helpFile, "/nonexistent/headless-app/Quillet.hlp");
    EXPECT_EQ(contents.command, 1);
    EXPECT_EQ(contents.data, 1);
    const auto& search = fake.help.Calls()[1];
    EXPECT_EQ(search.helpFile, "/nonexistent/headless-app/Quillet.hlp");
    EXPECT_EQ(search.command, 261);
    EXPECT_EQ(search.key, "");
}

TEST_F(StartupTest, HelpFailuresAreIgnored) {
    StartEditing();
    // Makes the help service report failure. The call is still made once, and main stays enabled.
    fake.help.reachable.Then(false);
    ShowHelpContext(ql, 809);
    EXPECT_EQ(fake.help.Calls().size(), 1u);
    EXPECT_TRUE(main().Enabled());
}

TEST_F(StartupTest, SelectAllTextSelectsTheWholeText) {
    StartEditing();
    document().Text("one\r\ntwo");
    SelectAllText(document());
    EXPECT_EQ(document().SelStart(), 0);
    // The line break counts as two characters: 3 + 2 + 3 = 8.
    EXPECT_EQ(document().SelLength(), 8);
}

}  // namespace
}  // namespace quillet::testing
