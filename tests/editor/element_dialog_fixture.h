// A running Quillet for the tests of the element dialogs: open a dialog, type
// into and fill its fields, read the message boxes, leave things as Edit
// Current Tag leaves them, and check that the document has the focus back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "editor/window/toolbar_layout.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {

// A field set by name: text for text and combo boxes (a drop-down list selects
// the equal item), "0" or "1" for check boxes.
using Fields = std::vector<std::pair<std::string, std::string>>;

// Editing under way with every message box answered OK.
class DialogTest : public QuilletTest {
protected:
    void SetUp() override {
        StartEditing();
        fake.messageBox.AlwaysAnswer(platform::vbOK);
    }

    // The enhanced switches as the dialogs read them when they open.
    void Switches(int netscape, int ie) {
        ql.Settings.NetscapeEnabled = static_cast<std::int16_t>(netscape);
        ql.Settings.IEEnabled = static_cast<std::int16_t>(ie);
    }

    // The switches, and the menus and toolbar shown for them.
    void SwitchesAndMenus(int netscape, int ie) {
        Switches(netscape, ie);
        ApplyEnhancedSwitches(ql);
    }

    // The dialog a command has just opened: loaded and shown.
    template <class Dialog>
    Dialog& Shown(forms::FormSlot<Dialog>& slot) {
        Dialog* dialog = slot.loaded();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && dialog->Visible());
        return *dialog;
    }

    // The dialog as its menu item opens it.
    template <class Dialog>
    Dialog& OpenFromMenu(std::string_view menuItem, forms::FormSlot<Dialog>& slot) {
        EXPECT_TRUE(driver.pickMenu(main(), menuItem));
        return Shown(slot);
    }

    // Types into a box; an empty text leaves it alone.
    void Type(forms::EditControl& box, std::string_view text) {
        if (!text.empty()) {
            ASSERT_TRUE(driver.type(box, text));
        }
    }

    // Picks an item; -1 picks none.
    void Pick(forms::ComboBox& list, int index) {
        if (index >= 0) {
            ASSERT_TRUE(driver.selectItem(list, index));
        }
    }

    // Sets the fields by name, as a dialog's own code would.
    template <class Dialog>
    static void Fill(Dialog& dialog, const Fields& fields) {
        for (const auto& [name, value] : fields) {
            forms::Control* control = dialog.control(name);
            ASSERT_NE(control, nullptr) << name;
            if (auto* check = dynamic_cast<forms::CheckBox*>(control)) {
                check->Value(value == "1" ? 1 : 0);
            } else if (auto* box = dynamic_cast<forms::EditControl*>(control)) {
                box->Text(value);
                ASSERT_EQ(box->Text(), value) << name << " has no such item";
            }
        }
    }

    const std::vector<platform::headless::MsgBoxCall>& boxes() { return fake.messageBox.Calls(); }

    // Exactly one message box, the program's warning with this text.
    void ExpectOneWarning(std::string_view message) {
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, message);
        EXPECT_EQ(boxes()[0].style, 48);
        EXPECT_EQ(boxes()[0].title, "Quillet");
    }

    // Help asked once, for this topic.
    void ExpectHelpTopic(long topic) {
        ASSERT_EQ(fake.help.Calls().size(), 1u);
        EXPECT_EQ(fake.help.Calls()[0].command, platform::HELP_CONTEXT);
        EXPECT_EQ(fake.help.Calls()[0].data, topic);
    }

    // Browses from `button`, the file dialog choosing `chosen`, or cancelled
    // when there is none.
    void Browse(forms::Control& button, const std::optional<std::string>& chosen) {
        if (chosen) {
            fake.commonDialog.ChooseFile(*chosen);
        } else {
            fake.commonDialog.CancelFile();
        }
        ASSERT_TRUE(driver.click(button));
    }

    // The file dialog the last browse asked for: one to open a file, in
    // `initDir`, with no name filled in.
    const platform::FileDialogRequest& ExpectOpenRequest(std::string_view initDir) {
        const platform::FileDialogRequest& request = fake.commonDialog.FileRequests().back();
        EXPECT_FALSE(request.save);
        EXPECT_EQ(request.initDir, initDir);
        EXPECT_EQ(request.fileName, "");
        return request;
    }

    // After browsing into `field`, which held `before`: the text it holds, the
    // one warning when `message` is not empty (else none), and `ok` focused
    // once the field has changed.
    void ExpectBrowsed(const forms::TextBox& field, std::string_view before, std::string_view after,
                       std::string_view message, const forms::Control& ok) {
        EXPECT_EQ(field.Text(), after);
        if (!message.empty()) {
            ASSERT_NO_FATAL_FAILURE(ExpectOneWarning(message));
        } else {
            EXPECT_TRUE(boxes().empty());
        }
        if (after != before) {
            EXPECT_TRUE(ok.hasFocus());
        }
    }

    // Help asked at least once, the last time for this topic.
    void ExpectLastHelpTopic(long topic) {
        ASSERT_FALSE(fake.help.Calls().empty());
        EXPECT_EQ(fake.help.Calls().back().data, topic);
    }

    // What Edit Current Tag leaves before a dialog shows: the tag at
    // [tagStart, tagStart + tagLength) selected, the selection from before it
    // saved, `extra` kept aside, `main` and the document disabled.
    void MarkTagEdited(long tagStart, long tagLength, long savedStart, long savedLength, std::string_view extra) {
        ql.TagEdit = {.EditMode = 1,
                      .EditSelStart = static_cast<std::int32_t>(savedStart),
                      .EditSelLength = static_cast<std::int32_t>(savedLength),
                      .ExtraAttributes = std::string(extra)};
        document().select(tagStart, tagLength);
        document().Enabled(false);
        main().Enabled(false);
        main().MousePointer(11);
    }

    // The same with the document holding `text`, the saved selection made first.
    void EditingTag(std::string_view text, long tagStart, long tagLength, long savedStart, long savedLength,
                    std::string_view extra) {
        Given(text, savedStart, savedLength);
        MarkTagEdited(tagStart, tagLength, savedStart, savedLength, extra);
    }

    // The document back in the user's hands: `main` ready, the document focused.
    void ExpectBackInDocument() {
        EXPECT_TRUE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 0);
        EXPECT_TRUE(document().hasFocus());
    }

    // The document as it was before the dialog opened, `main` ready again.
    void ExpectUntouched(std::string_view text, std::string_view selected) {
        EXPECT_EQ(document().Text(), text);
        EXPECT_EQ(Selected(), selected);
        ExpectBackInDocument();
    }

    // After OK on "see: here" with "here" selected: `startTag` before the
    // selection, `endTag` after it, the dialog gone without a message.
    template <class Dialog>
    void ExpectWrapped(std::string_view startTag, std::string_view endTag, forms::FormSlot<Dialog>& slot) {
        EXPECT_EQ(document().Text(), "see: " + std::string(startTag) + "here" + std::string(endTag));
        EXPECT_EQ(Selected(), "here");
        EXPECT_EQ(ql.LastStartTag, startTag);
        EXPECT_EQ(ql.LastEndTag, endTag);
        EXPECT_FALSE(slot.isLoaded());
        ExpectBackInDocument();
        EXPECT_TRUE(boxes().empty());
    }
};

// The dialogs that the Enhanced menu opens, with both enhanced switches on.
class ElementDialogTest : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ql.DialogDir = "/home/ann/pages";
        SwitchesAndMenus(1, 1);
    }

    // The dialog as its menu command opens it: loaded and shown, `main` waiting.
    template <class Dialog>
    Dialog& Open(std::string_view menuItem, forms::FormSlot<Dialog>& slot) {
        Dialog& dialog = OpenFromMenu(menuItem, slot);
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);
        return dialog;
    }

    // The dialog back in the document's hands: unloaded, `main` ready again.
    void ExpectClosed(const forms::Form* dialog) {
        EXPECT_EQ(dialog, nullptr);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(document().Enabled());
        EXPECT_TRUE(document().hasFocus());
        EXPECT_EQ(main().MousePointer(), 0);
    }

    // Exactly one refusal, with its text, and the field holding the focus.
    void ExpectRefused(std::string_view message, const forms::Control& field) {
        ASSERT_NO_FATAL_FAILURE(ExpectOneWarning(message));
        EXPECT_TRUE(field.hasFocus());
    }
};

}  // namespace quillet::testing
