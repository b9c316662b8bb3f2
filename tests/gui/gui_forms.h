// Small forms for the GUI tests: a main window with a document box, menus and
// a toolbar, and a dialog of the common pattern, shown through the real
// backend on the offscreen platform.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/forms/forms.h"
#include "platform/qt/backend.h"
#include "platform/qt/run_program.h"

namespace guitest {

// An ordered record of the events a form raised. Tests compare the whole list, so a surplus event
// or a changed order fails as surely as a missing one.
struct Calls {
    std::vector<std::string> log;
    void operator()(std::string s) { log.push_back(std::move(s)); }
};

// The main window under test. Positions are in twips, 15 to a pixel, so the client area of 7560 by
// 4905 becomes 504 by 327 pixels. The handlers do nothing but record, apart from KeyDown, which
// can also cancel a key.
class TestMain final : public forms::Form {
public:
    explicit TestMain(forms::Application& app)
        : forms::Form(app, "main", {.caption = "Quillet", .clientWidth = 7560, .clientHeight = 4905, .left = 1500,
                                    .top = 1200}) {
        // The key comes by reference, and setting it to 0 cancels the stroke. It is recorded
        // first, so a swallowed key still shows in the log with its code.
        Document.KeyDown = [this](int& key, int shift) {
            calls("Document_KeyDown " + std::to_string(key) + " " + std::to_string(shift));
            if (key == swallowKey) key = 0;
        };
        Document.KeyPress = [this](int& character) { calls("Document_KeyPress " + std::to_string(character)); };
        Document.MouseDown = [this](int button, int, int, int) { calls("Document_MouseDown " + std::to_string(button)); };
        btnBold.MouseDown = [this](int button, int, int, int) { calls("btnBold_MouseDown " + std::to_string(button)); };
        btnBold.Click = [this] { calls("btnBold_Click"); };
        mnuFileSave.Click = [this] { calls("mnuFileSave_Click"); };
        mnuEditUndo.Click = [this] { calls("mnuEditUndo_Click"); };
        mnuEditFind.Click = [this] { calls("mnuEditFind_Click"); };
    }

    forms::TextBox Document{*this, "Document",
                            {.multiLine = true, .scrollBars = 2, .hideSelection = false, .left = 0, .top = 420,
                             .width = 7560, .height = 4200, .font = forms::Font{"MS Sans Serif", 12}}};
    forms::Panel3D pnlToolbar{*this, "pnlToolbar", {.align = forms::Align::Top, .height = 435}};
    forms::Button3D btnBold{pnlToolbar, "btnBold",
                            {.caption = "B", .font3D = 4, .left = 60, .top = 30, .width = 375, .height = 315}};
    // Hidden from the start, so that tests can check a list box that has no widget until it is
    // made visible.
    forms::ListBox lstUndoStart{*this, "lstUndoStart", {.visible = false}};
    forms::Menu mnuFile{*this, "mnuFile", {.caption = "&File"}};
    forms::Menu mnuFileSave{mnuFile, "mnuFileSave", {.caption = "&Save", .shortcut = forms::ctrl('S')}};
    forms::Menu mnuFileSep{mnuFile, "mnuFileSep", {.caption = "-"}};
    forms::Menu mnuEdit{*this, "mnuEdit", {.caption = "&Edit"}};
    // Starts disabled: Ctrl+Z must do nothing until a test enables this item.
    forms::Menu mnuEditUndo{mnuEdit, "mnuEditUndo", {.caption = "&Undo", .shortcut = forms::ctrl('Z'), .enabled = false}};
    forms::Menu mnuEditFind{mnuEdit, "mnuEditFind", {.caption = "&Find", .shortcut = forms::ctrl('F')}};

    // The handlers are set in the constructor's body, after the members are built, so they can use
    // this log although it is declared below the controls.
    Calls calls;
    // The key code that KeyDown cancels; -1 matches no real key, so by default nothing is
    // swallowed.
    int swallowKey = -1;
};

// A fixed-size dialog with one control of each common kind. Whether it has a control box is left
// to the test, because that decides what a close request does.
class TestDialog final : public forms::Form {
public:
    TestDialog(forms::Application& app, bool controlBox)
        : forms::Form(app, "frmTest", {.caption = "Insert Tag", .clientWidth = 6225, .clientHeight = 2655,
                                       .borderStyle = forms::BorderStyle::FixedDialog, .controlBox = controlBox,
                                       .minButton = false, .maxButton = false}) {
        btnOK.Click = [this] { calls("btnOK_Click"); };
        btnCancel.Click = [this] { calls("btnCancel_Click"); };
        chkWrap.Click = [this] { calls("chkWrap_Click"); };
    }

    forms::Label lblName{*this, "lblName", {.caption = "&Name:", .left = 120, .top = 150, .width = 1200, .height = 255}};
    // The é takes two bytes in UTF-8, so byte positions in the model and character positions in
    // the widget differ by one after it.
    forms::TextBox txtName{*this, "txtName", {.text = "caf\xC3\xA9 au lait", .left = 1320, .top = 120, .width = 3000, .height = 315}};
    // Value 2 is the grey state, which the widget shows as partially checked.
    forms::CheckBox chkWrap{*this, "chkWrap", {.caption = "&Wrap", .value = 2, .left = 120, .top = 600, .width = 1500, .height = 255}};
    forms::Frame Frame1{*this, "Frame1", {.caption = "Align", .left = 120, .top = 960, .width = 3000, .height = 1200}};
    // Placed relative to Frame1, not to the dialog. The two options in this frame exclude each
    // other, so choosing optRight clears this one.
    forms::OptionButton optLeft{Frame1, "optLeft", {.caption = "&Left", .value = true, .left = 120, .top = 240, .width = 1200, .height = 255}};
    forms::OptionButton optRight{Frame1, "optRight", {.caption = "&Right", .left = 120, .top = 600, .width = 1200, .height = 255}};
    forms::ComboBox cmbAlign{*this, "cmbAlign", {.style = forms::ComboStyle::DropDownList, .list = {"left", "center", "right"},
                                                 .left = 3240, .top = 960, .width = 1500, .height = 315}};
    forms::ListBox lstKinds{*this, "lstKinds", {.list = {"one", "two", "three"}, .left = 3240, .top = 1440, .width = 1500, .height = 900}};
    forms::CommandButton btnOK{*this, "btnOK", {.caption = "OK", .isDefault = true, .left = 4920, .top = 120, .width = 1215, .height = 375}};
    // With isCancel set, this button's Click is what a close request runs when the dialog has no
    // control box.
    forms::CommandButton btnCancel{*this, "btnCancel", {.caption = "Cancel", .isCancel = true, .left = 4920, .top = 600, .width = 1215, .height = 375}};

    Calls calls;
};

// One program on the real backend.
class BackendTest : public ::testing::Test {
protected:
    // The order of these three members matters: the application takes the services and the backend
    // takes the application. Forms that a derived fixture declares are built after them and
    // destroyed before them.
    qtbackend::DesktopServices services{{.title = "Quillet", .exeName = "QUILLET"}};
    forms::Application app{services.services()};
    qtbackend::Backend backend{app};

    template <class W = QWidget>
    W* WidgetOf(const forms::Control& control) const {
        // Gives null both when the control has no widget and when the widget is of another class,
        // so tests check the result before using it where that is in doubt.
        return qobject_cast<W*>(backend.WidgetOf(control));
    }
};

}  // namespace guitest
