// The editor on screen with the Options dialog one menu pick away, its
// profile in a temporary program folder, and a font list of its own.
#pragma once

#include <string>
#include <vector>

#include "editor/preferences/options_dialog.h"
#include "tests/editor/files_fixture.h"

namespace quillet::testing {

class OptionsTest : public FilesTest {
protected:
    void SetUp() override {
        // Unsorted on purpose: the dialog's font list sorts them.
        fake.screen.SetFonts({"Times New Roman", "Arial", "Courier New", "DejaVu Sans"});
        StartEditing();
        // Every refusal here is an OK-only box.
        fake.messageBox.AlwaysAnswer(platform::vbOK);
    }

    // File > Options, as the user picks it.
    OptionsDialog& OpenOptions() {
        EXPECT_TRUE(driver.pickMenu(main(), "mnuFileOptions"));
        OptionsDialog* dialog = ql.frmOptions.loaded();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    OptionsDialog& options() { return *ql.frmOptions.loaded(); }
    ToolbarCustomise& toolbar() { return options().toolbar; }

    static std::vector<std::string> Items(const forms::ListBox& list) { return list.items(); }
    static std::string Selected(const forms::ListBox& list) { return list.List(list.ListIndex()).value_or(""); }
};

}  // namespace quillet::testing
