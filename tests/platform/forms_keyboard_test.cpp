// Menus, shortcuts, access keys, default and cancel buttons, tab order and focus.
#include "tests/platform/forms_fixture.h"

namespace forms_test {
namespace {

using forms::ctrl;
using forms::fkey;

// Drives forms with simulated keys, clicks and menu picks and checks which handlers run, in what
// order, and where the focus ends up. Handlers on the menu window and on the dialog append a line
// to the form's own log, so an expected list of strings states both the events and their order.
// The fixtures show a form and then empty its log, so a test sees only what its own input caused.
// Tests that need a second window create one locally, and the form shown last becomes the active
// one.
class MainWindow final : public forms::Form {
public:
    // The handlers are set in the constructor body, when the controls and the log below already
    // exist. They capture this, so the window has to stay at one address while they are set.
    explicit MainWindow(forms::Application& app) : forms::Form(app, "main", {.caption = "Quillet"}) {
        mnuFile.Click = [this] { calls("mnuFile"); };
        mnuFileOpen.Click = [this] { calls("mnuFileOpen"); };
        mnuEdit.Click = [this] { calls("mnuEdit"); };
        mnuEditCut.Click = [this] { calls("mnuEditCut"); };
        mnuEditFind.Click = [this] { calls("mnuEditFind"); };
        mnuEditFindNext.Click = [this] { calls("mnuEditFindNext"); };
        mnuInsTable.Click = [this] { calls("mnuInsTable"); };
        mnuInsTableRow.Click = [this] { calls("mnuInsTableRow"); };
        // One handler serves the whole array and gets the zero-based index of the element, so the
        // item with F7 logs "mnuMacroUser 2".
        mnuMacroUser.on(&forms::Control::Click, [this](int index) { calls("mnuMacroUser " + std::to_string(index)); });
        Document.MouseDown = [this](int button, int, int, int) {
            if (button == forms::vbRightButton) PopupMenu(mnuEdit);
        };
    }
    // Tests read this box after a shortcut: text in it would mean that the key was also typed.
    forms::TextBox Document{*this, "Document", {.multiLine = true}};
    forms::Menu mnuFile{*this, "mnuFile", {.caption = "&File"}};
    forms::Menu mnuFileOpen{mnuFile, "mnuFileOpen", {.caption = "&Open...", .shortcut = ctrl('O')}};
    forms::Menu mnuFileSep{mnuFile, "mnuFileSep", {.caption = "-"}};
    forms::Menu mnuEdit{*this, "mnuEdit", {.caption = "&Edit"}};
    forms::Menu mnuEditCut{mnuEdit, "mnuEditCut", {.caption = "Cu&t", .shortcut = ctrl('X')}};
    forms::Menu mnuEditFind{mnuEdit, "mnuEditFind", {.caption = "&Find", .shortcut = ctrl('F')}};
    forms::Menu mnuEditFindNext{mnuEdit, "mnuEditFindNext", {.caption = "Find &Next", .shortcut = fkey(3)}};
    // Has no Click handler, so opening it leaves no log entry. Ctrl+R therefore logs mnuInsTable
    // and mnuInsTableRow, although this menu lies above both. The same holds for mnuMacros.
    forms::Menu mnuInsert{*this, "mnuInsert", {.caption = "&Insert"}};
    forms::Menu mnuInsTable{mnuInsert, "mnuInsTable", {.caption = "&Table"}};
    forms::Menu mnuInsTableRow{mnuInsTable, "mnuInsTableRow", {.caption = "&Row", .shortcut = ctrl('R')}};
    forms::Menu mnuMacros{*this, "mnuMacros", {.caption = "&Macros"}};
    forms::ControlArray<forms::Menu> mnuMacroUser{
        mnuMacros,
        "mnuMacroUser",
        {{.caption = "Macro 1", .shortcut = fkey(5)}, {.caption = "Macro 2", .shortcut = fkey(6)},
         {.caption = "Macro 3", .shortcut = fkey(7)}}};
    Calls calls;
};

class MenuTest : public FormsTest {
protected:
    MenuTest() {
        main.Show();
        main.calls.clear();
    }
    // Declared before the reference below, which binds to the log inside it; members are
    // initialised in the order of declaration.
    MainWindow main{app};
    std::vector<std::string>& calls = main.calls.log;
};

TEST_F(MenuTest, ShortcutRunsOnlyWhileItemAndEveryMenuAboveAreEnabledAndTheWindowIsActive) {
    struct Case {
        const char* name;
        std::function<void(MainWindow&)> arrange;
        bool runs;
    };
    // Enabled counts at each level, from the item through its submenu and title to the window.
    // Visible does not count for the item itself: a hidden item still runs by its shortcut.
    const Case cases[] = {
        {"all enabled", [](MainWindow&) {}, true},
        {"item disabled", [](MainWindow& m) { m.mnuInsTableRow.Enabled(false); }, false},
        {"submenu disabled", [](MainWindow& m) { m.mnuInsTable.Enabled(false); }, false},
        {"title disabled", [](MainWindow& m) { m.mnuInsert.Enabled(false); }, false},
        {"window disabled", [](MainWindow& m) { m.Enabled(false); }, false},
        {"window hidden", [](MainWindow& m) { m.Hide(); }, false},
        {"item hidden", [](MainWindow& m) { m.mnuInsTableRow.Visible(false); }, true},
    };
    for (const Case& c : cases) {
        // A fresh window for each case keeps one case's changes out of the next. The fixture's
        // window stays shown behind it, which is why the check reads this window's log and not the
        // fixture's.
        MainWindow window(app);
        window.Show();
        c.arrange(window);
        window.calls.clear();
        driver.press(ctrl('R'));
        // Only the last entry matters, because the submenu's Click is logged before the item's.
        // The test for an empty log comes first since back() on an empty vector is undefined.
        EXPECT_EQ(!window.calls.log.empty() && window.calls.log.back() == "mnuInsTableRow", c.runs) << c.name;
        EXPECT_EQ(window.Document.Text(), "") << c.name << ": the key never reaches the document";
    }
}

TEST_F(MenuTest, ShortcutGoesToTheActiveWindowOnly) {
    MainWindow other(app);
    other.Show();  // now active
    driver.press(fkey(3));
    EXPECT_TRUE(calls.empty());
    // The shortcut raises the Click of the title above before that of the item, though no menu is
    // shown to the user.
    EXPECT_EQ(other.calls.log, (std::vector<std::string>{"mnuEdit", "mnuEditFindNext"}));
}

TEST_F(MenuTest, ShortcutActsOnTheStateItsMenusWouldGiveItIfTheyOpenedNow) {
    driver.press(ctrl('X'));
    EXPECT_EQ(calls, (std::vector<std::string>{"mnuEdit", "mnuEditCut"}));
    calls.clear();
    driver.press(ctrl('R'));
    EXPECT_EQ(calls, (std::vector<std::string>{"mnuInsTable", "mnuInsTableRow"})) << "every menu above, outermost first";

    struct Case {
        const char* name;
        std::function<void(MainWindow&)> arrange, opening;  // opening: what the Edit menu's Click does
        std::vector<std::string> calls;
    };
    // The item's state is read after the Clicks of the menus above have run, so a handler that
    // updates its items decides whether the command runs. A disabled title stops everything
    // earlier: its Click is not raised.
    const Case cases[] = {
        {"the Click enables a disabled item", [](MainWindow& m) { m.mnuEditCut.Enabled(false); },
         [](MainWindow& m) { m.mnuEditCut.Enabled(true); }, {"mnuEdit", "mnuEditCut"}},
        {"the Click disables an enabled item", [](MainWindow&) {},
         [](MainWindow& m) { m.mnuEditCut.Enabled(false); }, {"mnuEdit"}},
        {"a disabled title does not open: no Click, no command",
         [](MainWindow& m) { m.mnuEdit.Enabled(false); }, [](MainWindow& m) { m.mnuEditCut.Enabled(true); }, {}},
        {"the Click hides the window", [](MainWindow&) {}, [](MainWindow& m) { m.Hide(); }, {"mnuEdit"}},
    };
    for (const Case& c : cases) {
        MainWindow window(app);
        window.Show();
        c.arrange(window);
        // Replaces the handler from the constructor, so it has to log "mnuEdit" itself. Capturing
        // by reference works because the window and the case both outlive the key press.
        window.mnuEdit.Click = [&window, &c] {
            window.calls("mnuEdit");
            c.opening(window);
        };
        window.calls.clear();
        EXPECT_TRUE(driver.press(ctrl('X'))) << c.name << ": the key is the item's either way";
        EXPECT_EQ(window.calls.log, c.calls) << c.name;
        EXPECT_EQ(window.Document.Text(), "") << c.name;
    }
}

TEST_F(MenuTest, OpeningAMenuRaisesItsClickAlsoAsAPopup) {
    // pickMenu takes either a path of captions with their & markers, as here, or the name of an
    // item, as below.
    EXPECT_TRUE(driver.pickMenu(main, "&Edit/&Find"));
    EXPECT_EQ(calls, (std::vector<std::string>{"mnuEdit", "mnuEditFind"}));
    calls.clear();
    EXPECT_TRUE(driver.pickMenu(main, "mnuInsTableRow"));
    EXPECT_EQ(calls, (std::vector<std::string>{"mnuInsTable", "mnuInsTableRow"})) << "a submenu opens too";
    calls.clear();
    // The right click reaches Document's MouseDown, which pops up the Edit menu; the popup raises
    // the same Click as the menu bar does.
    driver.rightClick(main.Document);
    EXPECT_EQ(calls, std::vector<std::string>{"mnuEdit"});
    EXPECT_EQ(driver.poppedUpMenu(), &main.mnuEdit);
    EXPECT_TRUE(driver.pickPopupItem("Cu&t"));
    // The pick adds only the item's entry, since mnuEdit was logged when the popup opened.
    EXPECT_EQ(calls, (std::vector<std::string>{"mnuEdit", "mnuEditCut"}));
    EXPECT_EQ(driver.poppedUpMenu(), nullptr);
}

TEST_F(MenuTest, DisabledItemsCannotBePickedButCodeMayCallTheirHandler) {
    main.mnuEditCut.Enabled(false);
    EXPECT_FALSE(driver.pickMenu(main, "&Edit/Cu&t"));
    // The menu did open, so its Click is logged even though the pick of the item failed.
    EXPECT_EQ(calls, std::vector<std::string>{"mnuEdit"});
    // Calling Click as a function runs the handler directly, without regard to Enabled.
    main.mnuEditCut.Click();
    EXPECT_EQ(calls.back(), "mnuEditCut");
    // The separator, whose caption is "-", cannot be picked although nothing disabled it.
    EXPECT_FALSE(driver.pickMenu(main, "mnuFileSep"));
}

TEST_F(MenuTest, AMenuArrayHasOneClickWithTheIndex) {
    driver.press(fkey(7));
    driver.pickMenu(main.mnuMacroUser[1]);
    EXPECT_EQ(calls, (std::vector<std::string>{"mnuMacroUser 2", "mnuMacroUser 1"}));
    // The elements share one Name, and Index tells them apart.
    EXPECT_EQ(main.mnuMacroUser[2].Index(), 2);
    EXPECT_EQ(main.mnuMacroUser[2].Name(), "mnuMacroUser");
}

TEST_F(MenuTest, AltLetterOpensATitleAndLettersPickItems) {
    driver.press('E', forms::vbAltMask);
    EXPECT_EQ(calls, std::vector<std::string>{"mnuEdit"});
    // With the menu open, the plain letter is enough. It matches the marked letter of "Cu&t"
    // regardless of case, and picking the item closes the menu.
    driver.press('T');
    EXPECT_EQ(calls, (std::vector<std::string>{"mnuEdit", "mnuEditCut"}));
    EXPECT_EQ(app.input().openMenu(), nullptr);
}

TEST_F(MenuTest, TwoItemsWithOneAccessKeyTakeTurnsAndRunNothing) {
    // Both "&Find" and "&Find Next" now answer to F.
    main.mnuEditFindNext.Caption("&Find Next");
    driver.press('E', forms::vbAltMask);
    calls.clear();
    driver.press('F');
    EXPECT_EQ(app.input().highlightedItem(), &main.mnuEditFind);
    driver.press('F');
    EXPECT_EQ(app.input().highlightedItem(), &main.mnuEditFindNext);
    // After the last match the highlight wraps to the first one, so the item that Return runs
    // below is mnuEditFind.
    driver.press('F');
    EXPECT_EQ(app.input().highlightedItem(), &main.mnuEditFind);
    EXPECT_TRUE(calls.empty());
    driver.press(forms::vbKeyReturn);
    EXPECT_EQ(calls, std::vector<std::string>{"mnuEditFind"});
}

// ---- dialogs: default and cancel buttons, access keys, tab order, focus -------------------------------

class FindDialog final : public forms::Form {
public:
    explicit FindDialog(forms::Application& app)
        : forms::Form(app, "frmFind", {.caption = "Find", .borderStyle = forms::BorderStyle::FixedDialog,
                                       .controlBox = false}) {
        Text1.GotFocus = [this] { calls("Text1 GotFocus"); };
        Text1.LostFocus = [this] { calls("Text1 LostFocus"); };
        chkCase.GotFocus = [this] { calls("chkCase GotFocus"); };
        chkCase.Click = [this] { calls("chkCase Click " + std::to_string(chkCase.Value())); };
        cmdFind.Click = [this] { calls("cmdFind"); };
        cmdcancel.Click = [this] { calls("cmdcancel"); };
        optDirection.on(&forms::Control::Click, [this](int i) { calls("optDirection " + std::to_string(i)); });
    }
    // The order of declaration sets the tab order that the tests expect. Label2 has to stand
    // directly before Text1, because a label's access key moves the focus to the control that
    // follows it.
    forms::Frame Frame2{*this, "Frame2"};
    forms::Label Label2{Frame2, "Label2", {.caption = "Fi&nd What:"}};
    forms::TextBox Text1{Frame2, "Text1"};
    forms::Frame Frame1{*this, "Frame1", {.caption = "Direction"}};
    forms::ControlArray<forms::OptionButton> optDirection{
        Frame1, "optDirection", {{.caption = "&Up"}, {.caption = "&Down", .value = true}}};
    forms::CheckBox chkCase{*this, "chkCase", {.caption = "Match &Case"}};
    forms::CommandButton cmdFind{*this, "cmdFind", {.caption = "&Find", .isDefault = true}};
    // The caption marks no access key, which leaves Alt+C to chkCase alone.
    forms::CommandButton cmdcancel{*this, "cmdcancel", {.caption = "Cancel", .isCancel = true}};
    Calls calls;
};

class DialogTest : public FormsTest {
protected:
    DialogTest() {
        // Showing the dialog puts the focus in Text1 and logs that, so the log is emptied
        // afterwards.
        find.Show();
        find.calls.clear();
    }
    FindDialog find{app};
    std::vector<std::string>& calls = find.calls.log;
};

TEST_F(DialogTest, EnterPressesTheDefaultButtonButNotWhileItIsDisabled) {
    ASSERT_TRUE(find.Text1.hasFocus());
    driver.press(forms::vbKeyReturn);
    EXPECT_EQ(calls, std::vector<std::string>{"cmdFind"});
    find.cmdFind.Enabled(false);
    driver.press(forms::vbKeyReturn);
    // With the default button disabled, Enter does nothing at all: it does not fall through to
    // another button.
    EXPECT_EQ(calls.size(), 1u);
    driver.press(forms::vbKeyEscape);
    EXPECT_EQ(calls.back(), "cmdcancel");
}

// Enter reaches the focused control's KeyDown and KeyPress before the default
// button: a handler that sets the key to 0 keeps the button from seeing it.
TEST_F(DialogTest, EnterTakenByAKeyHandlerNeverPressesTheDefaultButton) {
    const struct {
        const char* name;
        bool takeInKeyDown, takeInKeyPress;
        std::vector<std::string> expected;
    } cases[] = {
        {"untouched", false, false, {"KeyDown 13", "KeyPress 13", "cmdFind"}},
        {"KeyPress sets 0", false, true, {"KeyDown 13", "KeyPress 13"}},
        {"KeyDown sets 0", true, false, {"KeyDown 13"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        find.Text1.KeyDown = [&](int& key, int) {
            calls.push_back("KeyDown " + std::to_string(key));
            // The key is passed by reference, and 0 ends its processing. After a 0 from KeyDown
            // there is no KeyPress either, so that row expects one entry only.
            if (c.takeInKeyDown) key = 0;
        };
        find.Text1.KeyPress = [&](int& key) {
            calls.push_back("KeyPress " + std::to_string(key));
            if (c.takeInKeyPress) key = 0;
        };
        ASSERT_TRUE(find.Text1.SetFocus());
        // Drops whatever setting the focus may have logged, so the comparison covers the key press
        // alone.
        calls.clear();
        driver.press(forms::vbKeyReturn);
        EXPECT_EQ(calls, c.expected) << c.name;
        EXPECT_EQ(find.Text1.Text(), "") << c.name << ": Enter types nothing into a one-line box";
    }
    // A KeyPress that disables the default button keeps it from being pressed.
    calls.clear();
    find.Text1.KeyPress = [&](int&) { find.cmdFind.Enabled(false); };
    driver.press(forms::vbKeyReturn);
    EXPECT_EQ(calls, std::vector<std::string>{"KeyDown 13"});
}

TEST_F(DialogTest, MakingAButtonTheDefaultTakesTheRoleFromTheOther) {
    // A form has one default button at a time, so setting it here clears it on cmdFind without a
    // separate call.
    find.cmdcancel.Default(true);
    EXPECT_FALSE(find.cmdFind.Default());
    driver.press(forms::vbKeyReturn);
    EXPECT_EQ(calls, std::vector<std::string>{"cmdcancel"});
}

TEST_F(DialogTest, AccessKeysPressButtonsAndLabelsMoveToTheNextControl) {
    // Moves the focus away from Text1 first, so that Alt+N has something to do.
    find.chkCase.SetFocus();
    calls.clear();
    driver.press('N', forms::vbAltMask);  // "Fi&nd What:" labels Text1
    EXPECT_TRUE(find.Text1.hasFocus());
    driver.press('C', forms::vbAltMask);
    EXPECT_EQ(find.chkCase.Value(), 1);
    driver.press('U', forms::vbAltMask);
    EXPECT_TRUE(find.optDirection[0].Value());
    driver.press('F', forms::vbAltMask);
    // Alt+C both moves the focus to the check box and toggles it, with the focus events before the
    // Click. Leaving chkCase logs nothing because it has no LostFocus handler.
    EXPECT_EQ(calls, (std::vector<std::string>{"Text1 GotFocus", "Text1 LostFocus", "chkCase GotFocus",
                                               "chkCase Click 1", "optDirection 0", "cmdFind"}));
}

TEST_F(DialogTest, TabFollowsTheTabOrderAndTabIndexRenumbers) {
    std::vector<std::string> order;
    // Index is negative for a control outside an array, so only array elements get a number after
    // their name.
    for (auto* c : find.tabOrder()) order.push_back(c->Name() + (c->Index() >= 0 ? std::to_string(c->Index()) : ""));
    EXPECT_EQ(order, (std::vector<std::string>{"Frame2", "Label2", "Text1", "Frame1", "optDirection0",
                                               "optDirection1", "chkCase", "cmdFind", "cmdcancel"}));
    // Tab passes over Frame1, which cannot hold the focus, and lands on the first option button
    // even though the second is the selected one.
    driver.press(forms::vbKeyTab);
    EXPECT_TRUE(find.optDirection[0].hasFocus());
    driver.press(forms::vbKeyTab, forms::vbShiftMask);
    EXPECT_TRUE(find.Text1.hasFocus());

    // Giving a control place n shifts those in between by one; places stay without gaps.
    EXPECT_TRUE(find.cmdcancel.TabIndex(1));
    EXPECT_EQ(find.cmdcancel.TabIndex(), 1);
    EXPECT_EQ(find.Label2.TabIndex(), 2);
    EXPECT_EQ(find.cmdFind.TabIndex(), 8);
    // Text1 still has the focus and is now at place 3. Going back skips Label2 at 2 and reaches
    // cmdcancel at 1.
    driver.press(forms::vbKeyTab, forms::vbShiftMask);
    EXPECT_TRUE(find.cmdcancel.hasFocus());
}

TEST_F(DialogTest, SetFocusFailsOnHiddenOrDisabledControlsAndForms) {
    find.chkCase.Enabled(false);
    EXPECT_FALSE(find.chkCase.SetFocus());
    // Enabled again, so that the later failures on chkCase come from the state of the form and not
    // from its own.
    find.chkCase.Enabled(true);
    find.Frame1.Visible(false);
    EXPECT_FALSE(find.optDirection[0].SetFocus()) << "its container is hidden";
    EXPECT_FALSE(find.Label2.SetFocus()) << "labels never take the focus";
    find.Enabled(false);
    EXPECT_FALSE(find.chkCase.SetFocus());
    EXPECT_FALSE(find.SetFocus());
    find.Enabled(true);
    find.Hide();
    EXPECT_FALSE(find.chkCase.SetFocus());
    EXPECT_FALSE(find.SetFocus());
}

TEST_F(DialogTest, HidingTheFocusedControlLosesTheFocus) {
    ASSERT_TRUE(find.Text1.hasFocus());
    // Hides the frame around Text1, not the box itself. The focus is not handed to another
    // control: only the LostFocus is logged.
    find.Frame2.Visible(false);
    EXPECT_EQ(calls, std::vector<std::string>{"Text1 LostFocus"});
    EXPECT_EQ(app.focusedControl(), nullptr);
}

TEST_F(DialogTest, ADisabledFormTakesNoInputWhileCodeStillWorksOnIt) {
    find.Enabled(false);
    // The driver returns false for input that the form refused, and no handler runs.
    EXPECT_FALSE(driver.click(find.cmdFind));
    EXPECT_FALSE(driver.press(forms::vbKeyReturn));
    EXPECT_FALSE(driver.type("abc"));
    EXPECT_FALSE(driver.close(find));
    EXPECT_TRUE(calls.empty());
    find.Text1.Text("by code");
    find.chkCase.Value(1);
    EXPECT_EQ(find.Text1.Text(), "by code");
    EXPECT_EQ(calls, std::vector<std::string>{"chkCase Click 1"}) << "events still fire";
}

TEST_F(DialogTest, DisabledControlsTakeNoClicksButRaiseEventsFromCode) {
    find.chkCase.Enabled(false);
    EXPECT_FALSE(driver.click(find.chkCase));
    EXPECT_EQ(find.chkCase.Value(), 0);
    // Setting Value from code raises Click just as a user's click would, whatever Enabled says.
    find.chkCase.Value(2);
    EXPECT_EQ(calls, std::vector<std::string>{"chkCase Click 2"});
}

TEST_F(DialogTest, FocusMovesBetweenFormsWithLostFocusFirst) {
    MainWindow main(app);
    main.Show();
    main.Document.GotFocus = [&] { calls.push_back("Document GotFocus"); };
    calls.clear();
    // The dialog comes back to the front with the focus on the control that had it before, so
    // Text1 gets a GotFocus again.
    find.Show();
    EXPECT_EQ(calls, std::vector<std::string>{"Text1 GotFocus"});
    // Setting the focus to a control of an inactive form also activates that form.
    EXPECT_TRUE(main.Document.SetFocus());
    EXPECT_EQ(calls, (std::vector<std::string>{"Text1 GotFocus", "Text1 LostFocus", "Document GotFocus"}));
    EXPECT_EQ(app.activeForm(), &main);
}

TEST_F(DialogTest, HidingTheActiveFormActivatesThePreviousOne) {
    MainWindow main(app);
    main.Show();
    // Showing the dialog after the main window makes the main window the previous one, to which
    // activation and its focus return on Hide.
    find.Show();
    ASSERT_EQ(app.activeForm(), &find);
    find.Hide();
    EXPECT_EQ(app.activeForm(), &main);
    EXPECT_TRUE(main.Document.hasFocus());
}

}  // namespace
}  // namespace forms_test
