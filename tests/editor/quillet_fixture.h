// A whole Quillet on the headless services, for tests that drive its windows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "editor/main_window.h"
#include "editor/quillet.h"
#include "editor/title_window.h"
#include "platform/forms/driver.h"
#include "platform/forms/forms.h"
#include "platform/services/headless/headless_services.h"

namespace quillet::testing {

class QuilletTest : public ::testing::Test {
protected:
    platform::headless::HeadlessServices fake;
    platform::Services services = fake.Get();
    forms::Application app{services};
    Quillet ql{app};
    forms::Driver driver{app};

    MainWindow& main() { return *ql.main; }
    forms::TextBox& document() { return ql.main->Document; }

    // Starts the program and leaves it as "&Open File" does with the open
    // dialog cancelled: `main` on screen, enabled, an empty document.
    void StartEditing() {
        ql.Start();
        fake.commonDialog.CancelFile();
        ASSERT_TRUE(driver.click(ql.QL_Title->btnTitleOpen));
        ASSERT_TRUE(main().Visible());
        ASSERT_TRUE(main().Enabled());
    }

    // The document holds `text` with [start, start + length) selected, and the focus.
    void Given(std::string_view text, long start, long length) {
        document().Text(text);
        ASSERT_TRUE(driver.focus(document()));
        ASSERT_TRUE(driver.select(document(), start, length));
    }

    std::string Selected() { return document().SelText(); }
};

}  // namespace quillet::testing
