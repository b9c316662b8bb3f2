/*
 * Hands a program pointers to the headless services and afterwards tallies the scripted answers
 * left over. The check for leftovers builds on the tally and reports through the same channel as a
 * call without an answer, so it belongs after the program has run.
 */
#include "platform/services/headless/headless_services.h"

#include "platform/services/headless/unscripted.h"

namespace platform::headless {

Services HeadlessServices::Get() {
    Services services;
    // These are addresses of this object's members, so it must outlive every use of the bundle.
    services.messageBox = &messageBox;
    services.commonDialog = &commonDialog;
    services.clipboard = &clipboard;
    services.screen = &screen;
    services.help = &help;
    services.programStart = &programStart;
    services.shell = &shell;
    services.appPath = appPath;
    services.exeName = exeName;
    services.title = title;
    services.helpFile = helpFile;
    return services;
}

std::vector<std::string> HeadlessServices::UnusedAnswers() const {
    std::vector<std::string> unused;
    // Only queued answers are counted; a standing answer set with Always never shows up here. Two
    // boxes left unanswered give "2 message-box answer(s)".
    const auto note = [&unused](std::size_t count, const char* what) {
        if (count > 0) unused.push_back(std::to_string(count) + " " + what);
    };
    note(messageBox.Pending(), "message-box answer(s)");
    note(commonDialog.PendingFiles(), "file-dialog answer(s)");
    note(commonDialog.PendingColors(), "colour-dialog answer(s)");
    note(help.reachable.Pending(), "help result(s)");
    note(programStart.outcomes.Pending(), "program-start outcome(s)");
    note(shell.coInitializeResults.Pending(), "CoInitialize result(s)");
    note(shell.folders.Pending(), "shell-folder answer(s)");
    note(shell.linkResults.Pending(), "link result(s)");
    return unused;
}

void HeadlessServices::ExpectAllAnswersUsed() const {
    const std::vector<std::string> unused = UnusedAnswers();
    if (unused.empty()) return;
    std::string message = "scripted answers were never used:";
    for (const std::string& line : unused) message += " " + line + ";";
    ReportUnscripted(message);
}

}  // namespace platform::headless
