// Forms and their lives: one instance per form, loading on reference, Unload
// with Cancel, re-creation from the design, End, Resize, modal forms.
#include <stdexcept>

#include "tests/platform/forms_fixture.h"

namespace forms_test {
namespace {

// Counts the Dialog objects in existence. It separates a form that is unloaded from one that is
// destroyed: inside a handler that has unloaded its own form the count is still 1, and after the
// event it is 0.
int liveDialogs = 0;

class Dialog final : public forms::Form {
public:
    // The log is passed in because it has to outlive the form, which these tests destroy and build
    // again. One log can then show the Unload of one object followed by the Load of the next.
    Dialog(forms::Application& app, Calls& calls)
        : forms::Form(app, "Dialog", {.caption = "Dialog", .clientWidth = 3000, .clientHeight = 2000,
                                      .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false}),
          calls_(calls) {
        ++liveDialogs;
        Load = [this] { calls_("Load"); };
        // The attempt is logged before the answer is given, so a refused unload leaves an entry as
        // well. Setting cancel to true keeps the form loaded.
        Unload = [this](bool& cancel) {
            calls_("Unload");
            cancel = cancelUnload;
        };
        Resize = [this] { Form_Resize(); };
        // txtName already holds its design text when this handler is attached, so building the
        // form logs no "Change design".
        txtName.Change = [this] { calls_("Change " + txtName.Text()); };
        cmdOK.Click = [this] { cmdOK_Click(); };
        cmdCancel.Click = [this] { calls_("Cancel"); };
    }
    ~Dialog() override { --liveDialogs; }

    forms::TextBox txtName{*this, "txtName", {.text = "design"}};
    forms::CommandButton cmdOK{*this, "cmdOK", {.caption = "OK", .isDefault = true}};
    forms::CommandButton cmdCancel{*this, "cmdCancel", {.caption = "Cancel", .isCancel = true}};

    bool cancelUnload = false;
    int growInResize = 0;  // Resize sets Width this many times

private:
    // Setting Width raises the next Resize before the call returns. The counter is therefore
    // lowered first; lowered afterwards, it would still be positive in the nested call and the
    // recursion would not end.
    void Form_Resize() {
        calls_("Resize " + std::to_string(Width()));
        if (growInResize > 0) {
            --growInResize;
            Width(Width() + 15);
        }
    }
    // Unloads its own form, then goes on using it, as two dialogs of the programs do.
    void cmdOK_Click() {
        // After this call the form counts as unloaded, but the object has to live until the click
        // event returns, because the next line reads txtName and calls_.
        unload();
        calls_("after unload " + txtName.Text() + " " + std::to_string(liveDialogs));
    }
    Calls& calls_;
};

struct Program {
    forms::Application& app;
    Calls& calls;
    // The first app is for the slot itself; the other two arguments match the constructor of
    // Dialog, which the slot needs again each time it builds the form anew.
    forms::FormSlot<Dialog> dialog{app, app, calls};
};

class FormLifeTest : public FormsTest {
protected:
    // calls is declared before program, which holds a reference to it. Destruction runs the other
    // way round, so the dialog goes before the log it writes to.
    Calls calls;
    Program program{app, calls};
};

TEST_F(FormLifeTest, FirstReferenceCreatesTheFormAndRunsLoadOnce) {
    // Asking isLoaded does not create the form; the first use of the arrow does. Later references
    // reach the same object, so the log holds a single "Load".
    EXPECT_FALSE(program.dialog.isLoaded());
    EXPECT_EQ(program.dialog->txtName.Text(), "design");
    program.dialog->Caption("changed");
    EXPECT_TRUE(program.dialog.isLoaded());
    EXPECT_EQ(calls.log, std::vector<std::string>{"Load"});
    EXPECT_EQ(app.findForm("Dialog"), &*program.dialog);
    EXPECT_FALSE(program.dialog->Visible());  // loaded without Show stays hidden
}

TEST_F(FormLifeTest, UnloadThenReferenceRestoresTheDesignAndRunsLoadAgain) {
    program.dialog->txtName.Text("typed");
    program.dialog->Caption("changed");
    calls.clear();
    EXPECT_TRUE(program.dialog.unload());
    // The slot is empty now and findForm no longer knows the name. The next arrow builds a new
    // object, so the typed text and the changed caption are gone and Load runs once more.
    EXPECT_FALSE(program.dialog.isLoaded());
    EXPECT_EQ(app.findForm("Dialog"), nullptr);
    EXPECT_EQ(program.dialog->txtName.Text(), "design");
    EXPECT_EQ(program.dialog->Caption(), "Dialog");
    EXPECT_EQ(calls.log, (std::vector<std::string>{"Unload", "Load"}));
}

TEST_F(FormLifeTest, UnloadHandlerMayCancel) {
    program.dialog->Show();
    program.dialog->txtName.Text("kept");
    // After a refusal the slot keeps the same object, with its text and visibility untouched.
    program.dialog->cancelUnload = true;
    EXPECT_FALSE(program.dialog.unload());
    EXPECT_TRUE(program.dialog.isLoaded());
    EXPECT_TRUE(program.dialog->Visible());
    EXPECT_EQ(program.dialog->txtName.Text(), "kept");
}

TEST_F(FormLifeTest, HandlerGoesOnAfterItsOwnFormWasUnloaded) {
    program.dialog->Show();
    calls.clear();
    // The click runs cmdOK_Click, which unloads the form and then logs the text and the object
    // count. "design 1" shows that both could still be read at that point.
    ASSERT_TRUE(driver.click(program.dialog->cmdOK));
    // The form object was still alive (and its controls readable) when the handler went on.
    EXPECT_EQ(calls.log, (std::vector<std::string>{"Unload", "after unload design 1"}));
    EXPECT_FALSE(program.dialog.isLoaded());
    // ...and is gone once the event has returned.
    EXPECT_EQ(liveDialogs, 0);
}

TEST_F(FormLifeTest, EndDestroysEveryFormWithoutEventsAndStopsAllEvents) {
    program.dialog->Show();
    calls.clear();
    // End destroys the objects without asking their Unload handlers, so cancelUnload could not
    // hold it up either.
    app.End();
    EXPECT_TRUE(calls.log.empty());
    EXPECT_EQ(liveDialogs, 0);
    EXPECT_TRUE(app.forms().empty());
    EXPECT_TRUE(app.ended());
}

TEST_F(FormLifeTest, EndInsideAnUnloadHandlerRaisesNothingMore) {
    program.dialog->Show();
    // This replaces the handler from the constructor and ends the application while the unload is
    // still under way. The log must hold the one entry: End raises no second Unload, and the slot
    // reports the form as gone.
    program.dialog->Unload = [this](bool&) {
        calls("Unload");
        app.End();
    };
    calls.clear();
    program.dialog.unload();
    EXPECT_EQ(calls.log, std::vector<std::string>{"Unload"});
    EXPECT_FALSE(program.dialog.isLoaded());
}

TEST_F(FormLifeTest, FirstResizeComesWhenFirstShownNeverBefore) {
    // The reference is used throughout because the form stays loaded for the whole test.
    Dialog& dialog = *program.dialog;
    calls.clear();
    dialog.Width(6000);
    dialog.Height(4000);
    dialog.Move(10, 10, 6015, 4015);
    EXPECT_TRUE(calls.log.empty()) << "geometry on a hidden, never-shown form raises no Resize";
    // The three size changes made so far collapse into one Resize, which reports the final width
    // of 6015.
    dialog.Show();
    EXPECT_EQ(calls.log, std::vector<std::string>{"Resize 6015"});
    calls.clear();
    dialog.Hide();
    dialog.Width(7000);  // once shown, the window exists: Resize even while hidden
    EXPECT_EQ(calls.log, std::vector<std::string>{"Resize 7000"});
    calls.clear();
    dialog.Width(7000);
    EXPECT_TRUE(calls.log.empty()) << "no Resize without a change";
}

TEST_F(FormLifeTest, WidthSetInsideResizeRaisesANestedResize) {
    Dialog& dialog = *program.dialog;
    dialog.growInResize = 2;
    calls.clear();
    dialog.Show();
    // Width is read after both nested calls have each added 15, so the first value lies 30 below
    // it. With the designed client width of 3000 and a frame of 90 the entries are 3090, 3105 and
    // 3120.
    int first = dialog.Width() - 30;
    EXPECT_EQ(calls.log, (std::vector<std::string>{"Resize " + std::to_string(first),
                                                   "Resize " + std::to_string(first + 15),
                                                   "Resize " + std::to_string(first + 30)}));
}

TEST_F(FormLifeTest, MinimisingRaisesResizeWithTheNewState) {
    Dialog& dialog = *program.dialog;
    dialog.Show();
    // -1 is the start value that shows whether the handler ran. The state has to be updated before
    // Resize is raised, since the handler reads it from the form.
    int seenState = -1;
    dialog.Resize = [&] { seenState = dialog.WindowState(); };
    dialog.WindowState(forms::vbMinimized);
    EXPECT_EQ(seenState, forms::vbMinimized);
    dialog.WindowState(forms::vbNormal);
    EXPECT_EQ(seenState, forms::vbNormal);
}

TEST_F(FormLifeTest, OuterSizeIsTheDesignedClientAreaPlusANominalFrame) {
    Dialog& dialog = *program.dialog;
    EXPECT_EQ(dialog.ScaleWidth(), 3000);
    EXPECT_EQ(dialog.ScaleHeight(), 2000);
    // The frame adds 90 to the width and 420 to the height, so the outer size is 3090 by 2420. It
    // works backwards too: an outer width of 5000 leaves a client width of 4910.
    EXPECT_EQ(dialog.Width(), 3000 + 6 * 15);
    EXPECT_EQ(dialog.Height(), 2000 + 28 * 15);
    dialog.Width(5000);
    EXPECT_EQ(dialog.ScaleWidth(), 5000 - 90);
}

// ---- modal forms (setup's dialogs) ---------------------------------------------------------

class Prompt final : public forms::Form {
public:
    // The OK button starts disabled to match the empty Edit1. After that the Change handler keeps
    // the two in step, enabling the button while there is text and disabling it when the box is
    // emptied.
    explicit Prompt(forms::Application& app)
        : forms::Form(app, "GetStringForm", {.clientWidth = 209, .clientHeight = 93,
                                             .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = false}) {
        Edit1.Change = [this] { BitBtn1.Enabled(!Edit1.Text().empty()); };
    }
    forms::TextBox Edit1{*this, "Edit1"};
    // The button kind supplies the caption "OK" and the default role, and for the other button the
    // cancel role, so neither is given in the design.
    forms::CommandButton BitBtn1{*this, "BitBtn1", {.buttonKind = forms::ButtonKind::OK, .enabled = false}};
    forms::CommandButton BitBtn2{*this, "BitBtn2", {.buttonKind = forms::ButtonKind::Cancel}};
};

TEST_F(FormsTest, ModalFormReturnsTheResultOfTheButtonKindPressed) {
    auto prompt = std::make_unique<Prompt>(app);
    EXPECT_EQ(prompt->BitBtn1.Caption(), "OK");
    EXPECT_TRUE(prompt->BitBtn1.Default());
    EXPECT_TRUE(prompt->BitBtn2.Cancel());
    // The answer has to be set before ShowModal, which runs it while the form is open and returns
    // once a button has closed the form. It stands in for the user.
    driver.answerModal([&](forms::Form&) {
        EXPECT_TRUE(prompt->Edit1.hasFocus());
        driver.press(forms::vbKeyReturn);  // OK is disabled: Enter does nothing
        EXPECT_TRUE(prompt->Visible());
        driver.type("new");
        driver.press(forms::vbKeyReturn);
    });
    EXPECT_EQ(prompt->ShowModal(), forms::mrOK);
    EXPECT_FALSE(prompt->Visible());
    EXPECT_EQ(prompt->Edit1.Text(), "new");  // read by the opener before it destroys the form

    // ShowModal hid the form without destroying it, so the same object can be shown again with a
    // new answer.
    driver.answerModal([&](forms::Form&) { driver.press(forms::vbKeyEscape); });
    EXPECT_EQ(prompt->ShowModal(), forms::mrCancel);
}

TEST_F(FormsTest, CloseRequestOfAModalFormWithoutCloseBoxRunsCancel) {
    Prompt prompt(app);
    // The design has no control box, so the close request goes to the Cancel button, and its kind
    // provides the result mrCancel.
    driver.answerModal([&](forms::Form& form) { EXPECT_TRUE(driver.close(form)); });
    EXPECT_EQ(prompt.ShowModal(), forms::mrCancel);
}

TEST_F(FormsTest, ModalFormWithoutAScriptedAnswerFailsLoudly) {
    Prompt prompt(app);
    // With nobody to answer, the call throws instead of waiting. modalForm must be null again
    // afterwards, or the application would go on treating the form as modal.
    EXPECT_THROW(prompt.ShowModal(), std::logic_error);
    EXPECT_EQ(app.modalForm(), nullptr);
    driver.answerModal([](forms::Form&) {});  // leaves the form open
    EXPECT_THROW(prompt.ShowModal(), std::logic_error);
}

TEST_F(FormsTest, OtherFormsTakeNoInputWhileAModalFormRuns) {
    // The owner is visible and enabled, so the modal form is the sole reason for it to refuse the
    // click and the close. The same kind of button on the modal form itself is accepted and ends
    // the loop.
    Prompt owner(app);
    owner.Show();
    Prompt prompt(app);
    driver.answerModal([&](forms::Form&) {
        EXPECT_FALSE(driver.click(owner.BitBtn2));
        EXPECT_FALSE(driver.close(owner));
        EXPECT_TRUE(driver.click(prompt.BitBtn2));
    });
    EXPECT_EQ(prompt.ShowModal(), forms::mrCancel);
    EXPECT_TRUE(owner.Visible());
}

// ---- closing from the window manager ------------------------------------------------------------

class Plain final : public forms::Form {
public:
    // The Cancel button is created only on request and the pointer stays null otherwise. Its
    // handler just counts clicks and leaves the form loaded.
    Plain(forms::Application& app, bool controlBox, bool withCancel)
        : forms::Form(app, "Plain", {.controlBox = controlBox}) {
        if (withCancel) {
            cancel = std::make_unique<forms::CommandButton>(*this, "cmdCancel",
                                                            forms::CommandButton::Design{.isCancel = true});
            cancel->Click = [this] { ++cancelClicks; };
        }
    }
    std::unique_ptr<forms::CommandButton> cancel;
    int cancelClicks = 0;
};

TEST_F(FormsTest, CloseRequestFollowsTheControlBox) {
    struct Case {
        bool controlBox, withCancel, enabled;
        bool taken;
        int cancelClicks;
        bool stillLoaded;
    };
    // The first three columns are the setup; the rest are whether the request was accepted, the
    // number of Cancel clicks and whether the form is still loaded. Being disabled is decisive:
    // with it the request is refused whatever the other two say.
    const Case cases[] = {
        {true, false, true, true, 0, false},   // a normal window unloads
        {false, true, true, true, 1, true},    // no control box: its Cancel runs
        {false, false, true, false, 0, true},  // no control box, no Cancel: ignored
        {true, true, false, false, 0, true},   // disabled: refused
        {false, true, false, false, 0, true},
    };
    for (const Case& c : cases) {
        Plain form(app, c.controlBox, c.withCancel);
        form.Show();
        form.Enabled(c.enabled);
        EXPECT_EQ(driver.close(form), c.taken) << c.controlBox << c.withCancel << c.enabled;
        EXPECT_EQ(form.cancelClicks, c.cancelClicks) << c.controlBox << c.withCancel << c.enabled;
        // The form is a local variable, so the object can still be asked after an unload.
        EXPECT_EQ(form.isLoaded(), c.stillLoaded) << c.controlBox << c.withCancel << c.enabled;
    }
}


// ---- where a window opens ---------------------------------------------------------------------------

// A window whose design gives no position opens centred over the one it is
// opened from; a position from the design or from code before the first show
// is kept.
TEST_F(FormsTest, AWindowWithoutAPositionOpensCentredOverItsOpener) {
    forms::Form owner(app, "owner");
    owner.Move(1500, 1200, 9000, 6000);
    owner.Show();
    struct Case {
        const char* name;
        forms::FormDesign design;
        bool placedByCode;
        int width, height;
        int left, top;
    };
    // A centred place is the opener's corner plus half the difference in size: 1500 + (9000 -
    // 3000) / 2 = 4500 and 1200 + (6000 - 2000) / 2 = 3200. For the larger window the same sum
    // gives 0 and -300, and the negative top becomes 0.
    const Case cases[] = {
        {"no position", {}, false, 3000, 2000, 4500, 3200},
        {"larger than its opener", {}, false, 12000, 9000, 0, 0},
        {"design position", {.left = 262, .top = 122}, false, 3000, 2000, 262, 122},
        {"placed in code", {}, true, 3000, 2000, 100, 200},
        {"centred on the screen", {.centerOnScreen = true}, false, 3000, 2000, (15360 - 3000) / 2, (11520 - 2000) / 2},
    };
    for (const Case& c : cases) {
        forms::Form dialog(app, "dialog", c.design);
        // The size is set before Show because the centred place is worked out from it. Setting a
        // size does not count as giving a position, but the Move below does.
        dialog.Width(c.width);
        dialog.Height(c.height);
        if (c.placedByCode) dialog.Move(100, 200);
        dialog.Show();
        EXPECT_EQ(dialog.Left(), c.left) << c.name;
        EXPECT_EQ(dialog.Top(), c.top) << c.name;
        dialog.unload();
        // The owner is made active again so that the next row opens over it.
        owner.Show();
    }
}

TEST_F(FormsTest, TheOpenerIsTheActiveFormOrTheLastOneActiveStillInSight) {
    forms::Form main(app, "main");
    main.Move(0, 0, 6000, 4000);
    forms::Form find(app, "find");
    find.Move(6000, 0, 3000, 3000);
    main.Show();
    find.Show();
    // A disabled opener is still the window the dialog belongs over.
    main.Show();
    main.Enabled(false);
    forms::Form first(app, "first");
    first.Width(2000);
    first.Height(1000);
    first.Show();
    EXPECT_EQ(first.Left(), 2000);
    EXPECT_EQ(first.Top(), 1500);
    // Hidden, the active form is passed over for the last one still shown.
    first.Hide();
    main.Hide();
    forms::Form second(app, "second");
    second.Width(1000);
    second.Height(1000);
    second.Show();
    EXPECT_EQ(second.Left(), 7000);
    EXPECT_EQ(second.Top(), 1000);
    // With no window in sight it stays where its design puts it.
    second.Hide();
    find.Hide();
    forms::Form alone(app, "alone");
    alone.Show();
    EXPECT_EQ(alone.Left(), 0);
    EXPECT_EQ(alone.Top(), 0);
}

}  // namespace
}  // namespace forms_test
