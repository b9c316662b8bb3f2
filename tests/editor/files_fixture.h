// A whole Quillet on the headless services whose program folder is a fresh
// temporary folder, so that documents and the profile land there and nowhere
// else; with helpers to make and read files in it.
#pragma once

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "editor/window/common_window.h"
#include "editor/window/main_window.h"
#include "editor/quillet.h"
#include "editor/window/title_window.h"
#include "platform/forms/driver.h"
#include "platform/forms/forms.h"
#include "platform/services/headless/headless_services.h"

namespace quillet::testing {

// A folder made for one test and removed with everything in it afterwards.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quillet-files-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("no temporary folder");
        path_ = pattern;
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

inline void WriteFile(const std::string& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The program's folder is handed to the services before the program exists.
inline platform::Services ServicesIn(platform::headless::HeadlessServices& fake, const std::string& folder) {
    fake.appPath = folder;
    fake.helpFile = folder + "/Quillet.hlp";
    return fake.Get();
}

class FilesTest : public ::testing::Test {
protected:
    TempFolder folder;
    platform::headless::HeadlessServices fake;
    platform::Services services = ServicesIn(fake, folder.path());
    forms::Application app{services};
    Quillet ql{app};
    forms::Driver driver{app};

    MainWindow& main() { return *ql.main; }
    forms::TextBox& document() { return ql.main->Document; }
    forms::CommonDialog& htmlDialog() { return ql.Common->CMDialogHTML; }
    std::string profile() const { return folder / "Quillet.ini"; }

    // Starts the program as "&Open File" does with the dialog cancelled:
    // `main` on screen with an empty, unnamed, saved document.
    void StartEditing() {
        ql.Start();
        fake.commonDialog.CancelFile();
        ASSERT_TRUE(driver.click(ql.QL_Title->btnTitleOpen));
        ASSERT_TRUE(main().Visible());
        fake.messageBox.ClearCalls();
    }

    // Types into the document, which marks it modified.
    void Edit(std::string_view text) {
        ASSERT_TRUE(driver.type(document(), text));
        ASSERT_EQ(ql.FileSaved, 0);
    }

    // Opens `path` through File > Open with no unsaved changes pending.
    void OpenThroughMenu(const std::string& path) {
        fake.commonDialog.ChooseFile(path);
        ASSERT_TRUE(driver.pickMenu(main(), "mnuFileOpen"));
    }

    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& call : fake.messageBox.Calls()) texts.push_back(call.text);
        return texts;
    }
};

}  // namespace quillet::testing
