// A whole Quillet on the headless services, for tests that drive its windows.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/window/title_window.h"
#include "platform/forms/driver.h"
#include "platform/forms/forms.h"
#include "platform/services/headless/headless_services.h"

namespace quillet::testing {

// The headless program folder cannot be written, so the profile lives in
// $XDG_CONFIG_HOME/Quillet: each test gets a fresh, empty one, so that no test
// reads or overwrites the profile of the account that runs it.
class ScratchConfigHome {
public:
    ScratchConfigHome() {
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) saved_ = old;
        std::string pattern = (std::filesystem::temp_directory_path() / "quillet-config-XXXXXX").string();
        if (::mkdtemp(pattern.data())) folder_ = pattern;
        ::setenv("XDG_CONFIG_HOME", folder_.c_str(), 1);
    }
    ScratchConfigHome(const ScratchConfigHome&) = delete;
    ScratchConfigHome& operator=(const ScratchConfigHome&) = delete;
    ~ScratchConfigHome() {
        if (saved_) ::setenv("XDG_CONFIG_HOME", saved_->c_str(), 1);
        else ::unsetenv("XDG_CONFIG_HOME");
        std::error_code ignored;
        if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
    }

private:
    std::optional<std::string> saved_;
    std::string folder_;
};

class QuilletTest : public ::testing::Test {
protected:
    ScratchConfigHome configHome;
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

// A list box's items, as tests compare them.
using Items = std::vector<std::string>;

// Editing under way (the program started, an empty document in front), read
// through the undo store's four lists.
class EditingTest : public QuilletTest {
protected:
    void SetUp() override { StartEditing(); }

    Items starts() { return main().lstUndoStart.items(); }
    Items lengths() { return main().lstUndoLength.items(); }
    Items replaced() { return main().lstUndoReplace.items(); }
    Items counts() { return main().lstUndoLastEdit.items(); }
};

}  // namespace quillet::testing
