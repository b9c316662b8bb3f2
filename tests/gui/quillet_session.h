// The real Quillet in a session of its own: the program is copied into the
// session's "program" folder, so that its profile lives there and starts
// fresh, and is started or started on a file from its title window.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "xvfb_session.h"

namespace guitest::xvfb {

class QuilletSession : public Session {
protected:
    void SetUp() override {
        Session::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        program_ = InstallProgram(fs::path(QUILLET_BINARY_DIR) / "editor" / "quillet");
        if (program_.empty()) GTEST_SKIP() << "the quillet program was not built";
    }

    // Starts the program and waits for its first window. A first start in a
    // fresh home may build the font cache first, hence the long wait.
    std::unique_ptr<Process> StartQuillet() {
        auto quillet = std::make_unique<Process>(std::vector<std::string>{program_.string()}, Environment(), ProgramOutput());
        EXPECT_TRUE(AwaitWindow("--class", "quillet", 90s));
        return quillet;
    }

    // Starts the program and opens `file` from the title window.
    std::unique_ptr<Process> StartAndOpen(const fs::path& file) {
        auto quillet = StartQuillet();
        Keys({"alt+o"});
        EXPECT_TRUE(AwaitWindow("^Open File$"));
        Type(file.string());
        Keys({"Return"});
        EXPECT_TRUE(AwaitWindow("^Quillet - " + file.string() + "$"));
        return quillet;
    }

    fs::path program_;
};

}  // namespace guitest::xvfb
