/*
 * Records a help request, journals it if it can, then takes the result from the script.
 */
#include "platform/services/headless/help.h"

namespace platform::headless {

bool HeadlessHelp::WinHelp(const std::string& helpFile, int command, long data, const std::string& key) {
    calls_.push_back({helpFile, command, data, key});
    const std::string description = "WinHelp(" + Quoted(helpFile) + ", " + std::to_string(command) + ", " +
                                    std::to_string(data) + ", " + Quoted(key) + ")";
    if (journal_) journal_->Add(description);
    // The constructor sets a standing true, so the false fallback matters only after that has been
    // cleared.
    return reachable.Next(description, false);
}

}  // namespace platform::headless
