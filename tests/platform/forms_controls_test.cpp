// Controls: check and option buttons, lists and combo boxes, 3D panels and
// buttons, notebooks, the common dialog.
#include "tests/platform/forms_fixture.h"

namespace forms_test {
namespace {

// Each handler writes one line to calls, so a test can compare the exact order and number of
// events across different controls. Controls are built in the order they are declared here, and
// PeerTest expects their peers in that same order, so moving a member or adding one changes what
// that test must list. The handlers are set in the constructor body, after the controls already
// hold their starting values.
class Controls final : public forms::Form {
public:
    explicit Controls(forms::Application& app)
        : forms::Form(app, "frmControls", {.clientWidth = 7560, .clientHeight = 4905,
                                           .font = {.name = "MS Sans Serif", .size = 8.25, .bold = true}}) {
        // The handler reads the value when it runs, so the logged number also proves that the new
        // value is in place before Click is raised.
        chkTag1.Click = [this] { calls("chkTag1 " + std::to_string(chkTag1.Value())); };
        optA.Click = [this] { calls("optA"); };
        optB.Click = [this] { calls("optB"); };
        optC.Click = [this] { calls("optC"); };
        lstUndo.Click = [this] { calls("lstUndo Click " + std::to_string(lstUndo.ListIndex())); };
        lstUndo.DblClick = [this] { calls("lstUndo DblClick"); };
        cmbTag1.Click = [this] { calls("cmbTag1 Click " + std::to_string(cmbTag1.ListIndex())); };
        cmbTag1.Change = [this] { calls("cmbTag1 Change " + cmbTag1.Text()); };
        cmbList.Click = [this] { calls("cmbList Click " + std::to_string(cmbList.ListIndex())); };
        pnlToolbar.Click = [this] { calls("pnlToolbar Click"); };
        btnBold.Click = [this] { calls("btnBold Click"); };
        btnBold.MouseDown = [this](int button, int, int, int) { calls("btnBold MouseDown " + std::to_string(button)); };
    }
    forms::CheckBox chkTag1{*this, "chkTag1", {.caption = "&Nowrap"}};
    // Both optA and optB start as true. That is possible because optA sits on the form and optB in
    // Frame1, and each container keeps its own group.
    forms::OptionButton optA{*this, "optA", {.caption = "A", .value = true}};
    forms::Frame Frame1{*this, "Frame1"};
    forms::OptionButton optB{Frame1, "optB", {.caption = "B", .value = true}};
    forms::OptionButton optC{Frame1, "optC", {.caption = "C"}};
    // The list starts hidden, which lets one test show that code can select items in it unseen.
    // Tests that act as the user must make it visible first.
    forms::ListBox lstUndo{*this, "lstUndo", {.visible = false}};
    forms::ComboBox cmbTag1{*this, "cmbTag1", {.list = {"LEFT", "CENTER", "RIGHT"}}};
    // The empty first item is deliberate: it makes index 0 with empty text differ from index -1,
    // where nothing is selected.
    forms::ComboBox cmbList{*this, "cmbList", {.style = forms::ComboStyle::DropDownList, .list = {"", "one", "two"}}};
    // Only the height is given, because docking to the top takes the position and the width from
    // the form.
    forms::Panel3D pnlToolbar{*this, "pnlToolbar", {.align = forms::Align::Top, .height = 435}};
    // The negative left puts part of the button outside its panel, so a test can tell a kept
    // relative position from one moved or clamped by docking. The button's own font replaces the
    // one it would take from the form.
    forms::Button3D btnBold{pnlToolbar, "btnBold", {.caption = "B", .font3D = 4, .left = -100, .width = 375,
                                                    .height = 315,
                                                    .font = forms::Font{.name = "Times New Roman", .size = 10}}};
    forms::Panel3D pnlToolHelp{*this, "pnlToolHelp", {.caption = "Press F1 for help", .align = forms::Align::Bottom,
                                                      .height = 270}};
    Calls calls;
};

class ControlsTest : public FormsTest {
protected:
    // Clearing here gives each test an empty log, whatever building the form may have recorded.
    // The body runs after form and calls below are initialized.
    ControlsTest() { form.calls.clear(); }
    Controls form{app};
    // This is a reference to the form's own log, so it must be declared after form. Clearing it or
    // form.calls has the same effect.
    std::vector<std::string>& calls = form.calls.log;
};

TEST_F(ControlsTest, CheckBoxRaisesClickWhenItsValueChanges) {
    EXPECT_TRUE(form.chkTag1.Value(1));
    // Setting the value it already has succeeds but raises no Click, which is why the log below
    // holds two lines for three successful calls.
    EXPECT_TRUE(form.chkTag1.Value(1));
    EXPECT_TRUE(form.chkTag1.Value(2));
    // The accepted values end at 2. A refused value returns false, leaves the old one in place and
    // raises nothing.
    EXPECT_FALSE(form.chkTag1.Value(3));
    EXPECT_EQ(form.chkTag1.Value(), 2);
    EXPECT_EQ(calls, (std::vector<std::string>{"chkTag1 1", "chkTag1 2"}));
    form.Show();
    // The box enters this step greyed at 2, so the two user clicks take it from 2 to 1 and then
    // from 1 to 0. A user's click never leads back to 2 here.
    driver.click(form.chkTag1);
    EXPECT_EQ(form.chkTag1.Value(), 1) << "a click on a greyed box checks it";
    driver.click(form.chkTag1);
    EXPECT_EQ(form.chkTag1.Value(), 0);
}

TEST_F(ControlsTest, OptionButtonsFormOneGroupPerContainer) {
    // optC shares Frame1 with optB, which starts as true, so setting one clears the other. optA
    // lies directly on the form and keeps its value.
    form.optC.Value(true);
    EXPECT_FALSE(form.optB.Value());
    EXPECT_TRUE(form.optA.Value()) << "another container's group is untouched";
    EXPECT_EQ(calls, std::vector<std::string>{"optC"}) << "the cleared button raises nothing";
    // Choosing the button that is already chosen is no change, so the log stays at one line.
    form.optC.Value(true);
    EXPECT_EQ(calls.size(), 1u);
}

TEST_F(ControlsTest, ListBoxKeepsItemsOfAnyTextAndRefusesBadIndexes) {
    forms::ListBox& list = form.lstUndo;
    EXPECT_TRUE(list.AddItem("12"));
    EXPECT_TRUE(list.AddItem("line 1\r\nline 2"));
    EXPECT_TRUE(list.AddItem(""));
    // An index inserts before the item now at that place. With three items present, 0 puts the new
    // one first and moves the others up by one, which gives the order checked below.
    EXPECT_TRUE(list.AddItem("first", 0));
    // The list has four items here, so 9 lies beyond its end. The call fails and adds nothing,
    // instead of appending.
    EXPECT_FALSE(list.AddItem("far", 9));
    EXPECT_EQ(list.items(), (std::vector<std::string>{"first", "12", "line 1\r\nline 2", ""}));
    EXPECT_EQ(list.List(2), "line 1\r\nline 2");
    EXPECT_EQ(list.List(3), "");
    // Index 3 holds an empty text and index 4 holds no item. The optional result keeps these two
    // apart, so callers must not treat an empty string as a missing item.
    EXPECT_EQ(list.List(4), std::nullopt);

    EXPECT_TRUE(list.ListIndex(3));
    // With four items the last valid index is 3. Both refused indexes leave the selection at 3 and
    // raise no Click.
    EXPECT_FALSE(list.ListIndex(4));
    EXPECT_FALSE(list.ListIndex(-2));
    EXPECT_EQ(list.ListIndex(), 3);
    EXPECT_TRUE(list.ListIndex(3));
    EXPECT_EQ(calls, std::vector<std::string>{"lstUndo Click 3"}) << "Click only on a change, also hidden";

    // Removing an item above the selected one shifts the selection from 3 to 2, so it still marks
    // the same empty item. Three items remain, which makes 3 an invalid index for the next
    // removal.
    EXPECT_TRUE(list.RemoveItem(0));
    EXPECT_EQ(list.ListIndex(), 2) << "the selection follows its item";
    EXPECT_FALSE(list.RemoveItem(3));
    list.Clear();
    EXPECT_EQ(list.ListCount(), 0);
    EXPECT_EQ(list.ListIndex(), -1);
}

TEST_F(ControlsTest, MultiSelectListsSelectItemsApart) {
    // This list is local to the test and so is destroyed before the form, which belongs to the
    // fixture. Its events do not reach the shared log, hence the separate counter.
    forms::ListBox list(form, "lstFontName", {.list = {"Arial", "Courier", "Times"}, .multiSelect = 1});
    int clicks = 0;
    list.Click = [&] { ++clicks; };
    form.Show();
    driver.selectItem(list, 0);
    // In this mode a second choice adds to the first: items 0 and 2 are both selected and item 1
    // between them is not.
    driver.selectItem(list, 2);
    EXPECT_TRUE(list.Selected(0));
    EXPECT_FALSE(list.Selected(1));
    EXPECT_TRUE(list.Selected(2));
    EXPECT_EQ(list.SelCount(), 2);
    // Choosing a selected item again deselects it. That counts as a click too, so three choices
    // give three clicks although only one item stays selected.
    driver.selectItem(list, 0);
    EXPECT_FALSE(list.Selected(0));
    EXPECT_EQ(clicks, 3);
    // The list has three items, so index 5 is refused with false.
    EXPECT_FALSE(list.Selected(5, true));
}

TEST_F(ControlsTest, SortedListsPutItemsInOrderWithoutRegardToCase) {
    forms::ListBox sorted(form, "lstSorted", {.list = {"beta", "Alpha", "gamma", "alpha"}, .sorted = true});
    // Items that differ only in case stay in the order they were given: "Alpha" came before
    // "alpha".
    EXPECT_EQ(sorted.items(), (std::vector<std::string>{"Alpha", "alpha", "beta", "gamma"}));
    EXPECT_TRUE(sorted.AddItem("Beta"));
    // "Beta" equals "beta" when case is ignored, and it goes after the equal item: Alpha 0, alpha
    // 1, beta 2, Beta 3, gamma 4. NewIndex reports where sorting put the item, which a caller
    // can't know beforehand.
    EXPECT_EQ(sorted.NewIndex(), 3);
}

TEST_F(ControlsTest, EditableComboTakesAnyTextAndChoosingAnItemIsAClick) {
    forms::ComboBox& combo = form.cmbTag1;
    // The text matches none of the three items and is still accepted, with a Change. The drop-down
    // list in the next test refuses such a text.
    combo.Text("JUSTIFY");
    EXPECT_EQ(combo.Text(), "JUSTIFY");
    // Choosing by index also replaces the text, yet only Click is raised. The log below has no
    // Change line for "CENTER".
    EXPECT_TRUE(combo.ListIndex(1));
    EXPECT_EQ(combo.Text(), "CENTER");
    // Three items end at index 2, so 3 fails and the selection stays at 1.
    EXPECT_FALSE(combo.ListIndex(3));
    EXPECT_EQ(combo.ListIndex(), 1);
    combo.Text("CENTERED");
    EXPECT_EQ(combo.ListIndex(), -1) << "a text that is no longer the item deselects it";
    EXPECT_EQ(calls,
              (std::vector<std::string>{"cmbTag1 Change JUSTIFY", "cmbTag1 Click 1", "cmbTag1 Change CENTERED"}));
}

TEST_F(ControlsTest, DropDownListSelectsTheEqualItemOrFails) {
    forms::ComboBox& combo = form.cmbList;
    EXPECT_EQ(combo.ListIndex(), -1);
    // setText reports whether an equal item was found. Before this call nothing is selected, even
    // though the list contains an empty item.
    EXPECT_TRUE(combo.setText(""));
    EXPECT_EQ(combo.ListIndex(), 0) << "the empty item is a real item, not the lack of one";
    EXPECT_TRUE(combo.setText("two"));
    // A text without an equal item fails, and "TWO" shows that the comparison heeds case. After
    // both failures "two" stays selected and no Click is logged.
    EXPECT_FALSE(combo.setText("three"));
    EXPECT_FALSE(combo.setText("TWO"));
    EXPECT_EQ(combo.ListIndex(), 2);
    EXPECT_EQ(combo.Text(), "two");
    EXPECT_EQ(calls, (std::vector<std::string>{"cmbList Click 0", "cmbList Click 2"}));
    form.Show();
    // Typed keys go to the control with the focus, so the combo must have it before the letter is
    // sent.
    combo.SetFocus();
    // The search starts from "two" at index 2, the last item, and finds "one" at index 1, so it
    // wraps round to the start of the list.
    driver.type("o");
    EXPECT_EQ(combo.Text(), "one") << "a typed letter chooses the next item starting with it";
}

TEST_F(ControlsTest, UserChoosingAListItemRaisesClickThenDblClick) {
    form.lstUndo.Visible(true);
    form.lstUndo.AddItem("a");
    form.lstUndo.AddItem("b");
    form.Show();
    // A double click first selects item 1, which raises Click, and then raises DblClick. Handlers
    // of DblClick can therefore rely on ListIndex. The mouse also moves the focus to the list.
    EXPECT_TRUE(driver.doubleClickItem(form.lstUndo, 1));
    EXPECT_EQ(calls, (std::vector<std::string>{"lstUndo Click 1", "lstUndo DblClick"}));
    EXPECT_TRUE(form.lstUndo.hasFocus());
}

TEST_F(ControlsTest, DockedPanelsFollowTheFormAndTheirButtonsStayRelative) {
    form.Show();
    EXPECT_EQ(form.pnlToolbar.Top(), 0);
    EXPECT_EQ(form.pnlToolbar.Width(), form.ScaleWidth());
    // A panel docked to the bottom starts at the inner height less its own height of 270. With an
    // inner height of 4905 that is 4635.
    EXPECT_EQ(form.pnlToolHelp.Top(), form.ScaleHeight() - 270);
    // The starting value is one that the panel's top won't have here, so the check below also
    // fails if Resize never runs.
    int seenTop = -1;
    form.Resize = [&] { seenTop = form.pnlToolHelp.Top(); };
    // Height is the outer size, while docking uses the inner ScaleHeight, so the expected position
    // is read from ScaleHeight after the change.
    form.Height(form.Height() + 1500);
    EXPECT_EQ(seenTop, form.ScaleHeight() - 270) << "panels are placed before Resize runs";
    form.Width(9000);
    EXPECT_EQ(form.pnlToolbar.Width(), form.ScaleWidth());
    // A child's position counts from its container. Moving or widening the panel leaves the
    // button's Left as it was.
    EXPECT_EQ(form.btnBold.Left(), -100);
    EXPECT_EQ(&form.btnBold.container(), &form.pnlToolbar);
    // Changing a docked panel's own height places it again at once, without the form being
    // resized.
    form.pnlToolHelp.Height(300);
    EXPECT_EQ(form.pnlToolHelp.Top(), form.ScaleHeight() - 300);
}

TEST_F(ControlsTest, ThreeDButtonClicksOnLeftReleaseAndNeverTakesTheFocus) {
    form.Show();
    ASSERT_TRUE(form.chkTag1.SetFocus());
    // The right button raises MouseDown with button 2 but no Click, as the exact log shows.
    EXPECT_TRUE(driver.rightClick(form.btnBold));
    EXPECT_EQ(calls, std::vector<std::string>{"btnBold MouseDown 2"});
    calls.clear();
    // Press and release are sent apart, so the log between them proves that pressing alone raises
    // no Click.
    app.input().userMouseDown(form.btnBold, forms::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"btnBold MouseDown 1"});
    app.input().userMouseUp(form.btnBold, forms::vbLeftButton, 0, 0, 0);
    EXPECT_EQ(calls.back(), "btnBold Click");
    // The check box had the focus before the clicks and still has it. Code refusing SetFocus for
    // the button is tested as well as the mouse.
    EXPECT_TRUE(form.chkTag1.hasFocus());
    EXPECT_FALSE(form.btnBold.SetFocus());
    EXPECT_FALSE(form.btnBold.TabStop());
    EXPECT_EQ(form.btnBold.Font().name, "Times New Roman");
    EXPECT_EQ(form.chkTag1.Font().name, "MS Sans Serif") << "controls take the form's font by default";
    EXPECT_TRUE(form.chkTag1.Font().bold);
    form.btnBold.Enabled(false);
    calls.clear();
    // A disabled button makes the driver report failure, and neither MouseDown nor Click reaches
    // its handlers.
    EXPECT_FALSE(driver.click(form.btnBold));
    EXPECT_TRUE(calls.empty());
}

TEST_F(ControlsTest, APanelsClickComesFromItsEmptyPart) {
    form.Show();
    // The exact log also shows that the button lying on the panel gets no event from this click.
    driver.click(form.pnlToolbar);
    EXPECT_EQ(calls, std::vector<std::string>{"pnlToolbar Click"});
}

TEST_F(ControlsTest, ZOrderBringsToFrontOrSendsBack) {
    forms::Button3D other(form.pnlToolbar, "btnOther");
    // The argument is a direction, not a level: 0 moves to the front and 1 to the back. A higher
    // zOrder() means closer to the front, compared here between two buttons on the same panel.
    form.btnBold.ZOrder(0);
    EXPECT_GT(form.btnBold.zOrder(), other.zOrder());
    form.btnBold.ZOrder(1);
    EXPECT_LT(form.btnBold.zOrder(), other.zOrder());
}

TEST(AccessKeyTest, CaptionsMarkTheirAccessKeyWithAnAmpersand) {
    struct Case {
        const char* caption;
        char key;
        const char* shown;
    };
    // A key of 0 means the caption has none. The key comes back in upper case, so "Fi&nd" gives
    // 'N'. A doubled ampersand shows as one and marks nothing: in "R&&D &Lab" the pair is passed
    // over and L is the key. A single ampersand at the end is dropped.
    const Case cases[] = {
        {"&File", 'F', "File"},   {"Save &As...", 'A', "Save As..."}, {"Fi&nd What:", 'N', "Find What:"},
        {"&&Amp", 0, "&Amp"},     {"R&&D &Lab", 'L', "R&D Lab"},      {"none", 0, "none"},
        {"trailing&", 0, "trailing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(forms::accessKeyOf(c.caption), c.key) << c.caption;
        EXPECT_EQ(forms::displayCaption(c.caption), c.shown) << c.caption;
    }
}

// ---- notebooks -----------------------------------------------------------------------------------------

class Wizard final : public forms::Form {
public:
    explicit Wizard(forms::Application& app)
        : forms::Form(app, "Form1", {.clientWidth = 400, .clientHeight = 300}) {}
    // Docked to the left, the notebook keeps its width of 273 and takes its height from the form.
    forms::Notebook Notebook{*this, "Notebook", {.align = forms::Align::Left, .width = 273}};
    // Pages are numbered in the order they are built, so this one is page 0 and SecondPage is page
    // 1. Each text box belongs to its page and is out of sight when the page is.
    forms::NotebookPage OriwenDirPage{Notebook, "OriwenDirPage"};
    forms::TextBox Edit1{OriwenDirPage, "Edit1"};
    forms::NotebookPage SecondPage{Notebook, "SecondPage"};
    forms::TextBox Edit2{SecondPage, "Edit2"};
};

TEST(NotebookTest, OnlyTheCurrentPageShowsAndPagesFillTheNotebook) {
    platform::headless::HeadlessServices fake;
    platform::Services services = fake.Get();
    forms::Application app{services, forms::ScaleMode::Pixels};
    Wizard wizard(app);
    wizard.Show();
    // The outer width is 8 pixels more than the client width of 400.
    EXPECT_EQ(wizard.Width(), 400 + 8);
    EXPECT_EQ(wizard.Notebook.Height(), 300);
    EXPECT_EQ(wizard.OriwenDirPage.Width(), 273);
    EXPECT_TRUE(wizard.Edit1.hasFocus());
    // Edit2 lies on the page that isn't current, so it can't take the focus. The same call
    // succeeds below once page 1 is current.
    EXPECT_FALSE(wizard.Edit2.SetFocus());
    EXPECT_TRUE(wizard.Notebook.PageIndex(1));
    EXPECT_EQ(app.focusedControl(), nullptr) << "the focused control went out of sight";
    EXPECT_TRUE(wizard.Edit2.SetFocus());
    // Two pages end at index 1, so 2 is refused.
    EXPECT_FALSE(wizard.Notebook.PageIndex(2));
}

// ---- the common dialog ------------------------------------------------------------------------------------

class Common final : public forms::Form {
public:
    explicit Common(forms::Application& app) : forms::Form(app, "Common") {}
    // The filter is a row of pairs divided by bars, each a description followed by its patterns.
    // Semicolons divide the patterns within one pair.
    forms::CommonDialog CMDialogHTML{*this, "CMDialogHTML",
                                     {.filter = "HTML Files|*.htm;*.html|All Files|*.*", .initDir = "/docs"}};
};

TEST_F(FormsTest, CommonDialogRunsThroughTheServiceAndKeepsItsFieldsWhenCancelled) {
    Common common(app);
    forms::CommonDialog& dialog = common.CMDialogHTML;
    dialog.FileName = "proposed.htm";
    dialog.DialogTitle = "Open";
    dialog.Flags = platform::cdlOFNHideReadOnly;
    // The answer is prepared before the dialog runs, because Action returns only when the dialog
    // is finished. The same holds for the cancels and the color below.
    fake.commonDialog.ChooseFile("/docs/page.html");
    EXPECT_TRUE(dialog.Action(1));
    EXPECT_EQ(dialog.FileName, "/docs/page.html");
    EXPECT_EQ(dialog.FileTitle, "page.html");
    ASSERT_EQ(fake.commonDialog.FileRequests().size(), 1u);
    const auto& request = fake.commonDialog.FileRequests()[0];
    EXPECT_FALSE(request.save);
    // The request keeps the name proposed when the dialog opened, while FileName already holds the
    // chosen path. FileName thus serves as both input and output.
    EXPECT_EQ(request.fileName, "proposed.htm");
    EXPECT_EQ(request.initDir, "/docs");
    EXPECT_EQ(request.title, "Open");
    EXPECT_EQ(request.filter, "HTML Files|*.htm;*.html|All Files|*.*");
    EXPECT_EQ(request.flags, 4);

    fake.commonDialog.CancelFile();
    // Action 1 asks for a file to open and 2 for one to save, as the save field of each request
    // shows. Since success here doesn't mean that a file was chosen, a caller must look at
    // cancelled().
    EXPECT_TRUE(dialog.Action(2)) << "without CancelError a cancel is no error";
    EXPECT_EQ(dialog.FileName, "/docs/page.html");
    EXPECT_TRUE(dialog.cancelled());
    EXPECT_TRUE(fake.commonDialog.FileRequests()[1].save);

    dialog.CancelError = true;
    fake.commonDialog.CancelFile();
    EXPECT_FALSE(dialog.Action(1)) << "with CancelError the cancel is an error result";
    EXPECT_EQ(dialog.FileName, "/docs/page.html");
    EXPECT_EQ(dialog.InitDir, "/docs");

    fake.commonDialog.ChooseColor(0x0000FF);
    EXPECT_TRUE(dialog.Action(3));
    EXPECT_EQ(dialog.Color, 0x0000FFu);
    // CancelError is still true from above, so this cancel also gives false. The color chosen
    // before it stays.
    fake.commonDialog.CancelColor();
    EXPECT_FALSE(dialog.ShowColor());
    EXPECT_EQ(dialog.Color, 0x0000FFu);
    EXPECT_FALSE(dialog.Action(4));
}

// ---- peers ----------------------------------------------------------------------------------------------

struct PeerProgram {
    forms::Application& app;
    // The slot builds its form when it is first used through the arrow, and builds a new one when
    // used again after unload. It is initialized from app, which must therefore be declared before
    // it.
    forms::FormSlot<Controls> frm{app, app};
};

TEST(PeerTest, PeersComeAtFirstShowInDesignOrderAndGoAtUnload) {
    platform::headless::HeadlessServices fake;
    platform::Services services = fake.Get();
    forms::Application app{services};
    // The peers write to this factory's log even while they are destroyed, so it is declared
    // before the program and outlives the form.
    RecordingPeerFactory peers;
    app.setPeerFactory(&peers);
    PeerProgram program{app};

    program.frm->chkTag1.Value(1);
    EXPECT_TRUE(peers.created.empty()) << "a loaded, never-shown form has no peers";
    program.frm->Show();
    // The form comes first and each container before its contents, such as Frame1 before optB. The
    // hidden lstUndo gets a peer too.
    EXPECT_EQ(peers.created,
              (std::vector<std::string>{"frmControls", "chkTag1", "optA", "Frame1", "optB", "optC", "lstUndo",
                                        "cmbTag1", "cmbList", "pnlToolbar", "btnBold", "pnlToolHelp"}));
    peers.log.clear();
    program.frm->pnlToolHelp.Caption("Quillet for Windows!");
    // The same caption again is no change and is not passed on to the peer, so the log below has a
    // single line for the two calls.
    program.frm->pnlToolHelp.Caption("Quillet for Windows!");
    program.frm->lstUndo.AddItem("x");
    EXPECT_EQ(peers.log, (std::vector<std::string>{
                             "pnlToolHelp changed " + std::to_string(static_cast<int>(forms::Property::Caption)),
                             "lstUndo inserted 0"}));
    peers.log.clear();
    program.frm.unload();
    std::vector<std::string> dropped;
    // Only the drop lines are picked out, so that other messages sent during unloading don't
    // disturb the count. One form and eleven controls make twelve.
    for (const auto& line : peers.log)
        if (line.ends_with(" dropped")) dropped.push_back(line);
    ASSERT_EQ(dropped.size(), 12u);
    EXPECT_EQ(dropped.front(), "pnlToolHelp dropped") << "controls go first, in reverse design order";
    EXPECT_EQ(dropped.back(), "frmControls dropped");
    peers.created.clear();
    program.frm->chkTag1.Value(0);
    EXPECT_TRUE(peers.created.empty()) << "the re-created form has no peers until it is shown";
}

}  // namespace
}  // namespace forms_test
