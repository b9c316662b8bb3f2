/*
 * Counts COM start-up and shut-down calls, records links, and draws results from a separate script
 * for each kind of call that returns one.
 */
#include "platform/services/headless/shell.h"

namespace platform::headless {

ComResult HeadlessShell::CoInitialize() {
    ++coInitializeCount_;
    if (journal_) journal_->Add("CoInitialize()");
    return coInitializeResults.Next("CoInitialize()", E_FAIL_);
}

// Takes nothing from a script; a test compares the two counts itself to see whether the calls were
// paired.
void HeadlessShell::CoUninitialize() {
    ++coUninitializeCount_;
    if (journal_) journal_->Add("CoUninitialize()");
}

std::optional<ShellFolders> HeadlessShell::GetShellFolders() {
    if (journal_) journal_->Add("GetShellFolders()");
    // A scripted nullopt gives the same value as the fallback but raises no report.
    return folders.Next("GetShellFolders()", std::nullopt);
}

LinkResult HeadlessShell::CreateLink(const std::string& linkPath, const std::string& target,
                                     const std::string& workingDir, const std::string& description) {
    links_.push_back({linkPath, target, workingDir, description});
    const std::string call = "CreateLink(" + Quoted(linkPath) + ", " + Quoted(target) + ", " + Quoted(workingDir) +
                             ", " + Quoted(description) + ")";
    if (journal_) journal_->Add(call);
    return linkResults.Next(call, LinkResult::Failed);
}

}  // namespace platform::headless
