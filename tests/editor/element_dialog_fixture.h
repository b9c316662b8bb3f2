// A running Quillet with both enhanced switches on, for the tests of the
// element dialogs that the Enhanced menu opens: open a dialog from its menu
// item, read the message boxes, and leave things as Edit Current Tag leaves
// them.
#pragma once

#include <string_view>
#include <vector>

#include "editor/window/toolbar_layout.h"
#include "tests/editor/quillet_fixture.h"

namespace quillet::testing {

class ElementDialogTest : public QuilletTest {
protected:
    void SetUp() override {
        StartEditing();
        ql.DialogDir = "/home/ann/pages";
        ql.Settings.NetscapeEnabled = 1;
        ql.Settings.IEEnabled = 1;
        ApplyEnhancedSwitches(ql);
        fake.messageBox.AlwaysAnswer(platform::vbOK);
    }

    // The dialog as its menu command opens it: loaded and shown, `main` waiting.
    template <class Dialog>
    Dialog& Open(std::string_view menuItem, forms::FormSlot<Dialog>& slot) {
        EXPECT_TRUE(driver.pickMenu(main(), menuItem));
        Dialog* dialog = slot.loaded();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog && dialog->Visible());
        EXPECT_FALSE(main().Enabled());
        EXPECT_EQ(main().MousePointer(), 11);
        return *dialog;
    }

    // Types into a box; an empty text leaves it alone.
    void Type(forms::EditControl& box, std::string_view text) {
        if (!text.empty()) {
            ASSERT_TRUE(driver.type(box, text));
        }
    }

    // The document after Edit Current Tag: `text` with the tag at
    // [tagStart, tagStart + tagLength) selected, the selection from before it
    // saved, `extra` kept aside, `main` and the document disabled.
    void EditingTag(std::string_view text, long tagStart, long tagLength, long savedStart, long savedLength,
                    std::string_view extra) {
        Given(text, savedStart, savedLength);
        ql.TagEdit = {.EditMode = 1,
                      .EditSelStart = static_cast<std::int16_t>(savedStart),
                      .EditSelLength = static_cast<std::int16_t>(savedLength),
                      .ExtraAttributes = std::string(extra)};
        document().select(tagStart, tagLength);
        document().Enabled(false);
        main().Enabled(false);
        main().MousePointer(11);
    }

    // The dialog back in the document's hands: unloaded, `main` ready again.
    void ExpectClosed(const forms::Form* dialog) {
        EXPECT_EQ(dialog, nullptr);
        EXPECT_TRUE(main().Enabled());
        EXPECT_TRUE(document().Enabled());
        EXPECT_TRUE(document().hasFocus());
        EXPECT_EQ(main().MousePointer(), 0);
    }

    const std::vector<platform::headless::MsgBoxCall>& boxes() { return fake.messageBox.Calls(); }

    // Exactly one refusal, with its text, and the field holding the focus.
    void ExpectRefused(std::string_view message, const forms::Control& field) {
        ASSERT_EQ(boxes().size(), 1u);
        EXPECT_EQ(boxes()[0].text, message);
        EXPECT_EQ(boxes()[0].style, 48);
        EXPECT_EQ(boxes()[0].title, "Quillet");
        EXPECT_TRUE(field.hasFocus());
    }
};

}  // namespace quillet::testing
