// Every service in its headless form, bundled for one test.
//
//     platform::headless::HeadlessServices fake;
//     fake.messageBox.Answer(platform::vbYes);
//     fake.commonDialog.ChooseFile("/tmp/page.html");
//     RunTheProgram(fake.Get());
//     EXPECT_EQ(fake.messageBox.Calls().at(0).title, "Quillet");
#pragma once

#include <string>
#include <vector>

#include "platform/services/headless/clipboard.h"
#include "platform/services/headless/common_dialog.h"
#include "platform/services/headless/help.h"
#include "platform/services/headless/journal.h"
#include "platform/services/headless/message_box.h"
#include "platform/services/headless/program_start.h"
#include "platform/services/headless/screen.h"
#include "platform/services/headless/shell.h"
#include "platform/services/services.h"

namespace platform::headless {

class HeadlessServices {
public:
    HeadlessServices() = default;
    HeadlessServices(const HeadlessServices&) = delete;
    HeadlessServices& operator=(const HeadlessServices&) = delete;

    // The calls of every service below, in order.
    Journal journal;

    HeadlessMessageBox messageBox{&journal};
    HeadlessCommonDialog commonDialog{&journal};
    HeadlessClipboard clipboard;
    HeadlessScreen screen;
    HeadlessHelp help{&journal};
    HeadlessProgramStart programStart{&journal};
    HeadlessShell shell{&journal};

    // App's values. The default folder does not exist, so that a test which
    // forgets to give a folder of its own never writes files beside a real
    // program or into "/".
    std::string appPath = "/nonexistent/headless-app";
    std::string exeName = "quillet";
    std::string title = "Quillet";
    std::string helpFile = "/nonexistent/headless-app/Quillet.hlp";

    // The bundle a program is handed; it points into this object.
    Services Get();

    // What scripted answers no call has taken yet, one line each; empty when
    // every queued answer was used.
    std::vector<std::string> UnusedAnswers() const;
    // Reports the unused answers, if any, as a failure of the test.
    void ExpectAllAnswersUsed() const;
};

}  // namespace platform::headless
