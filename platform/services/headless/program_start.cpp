/*
 * Records and journals a start request, then returns the scripted outcome; without one, the start
 * fails.
 */
#include "platform/services/headless/program_start.h"

namespace platform::headless {

bool HeadlessProgramStart::Start(const std::string& program, const std::optional<std::string>& argument,
                                 std::string& error) {
    calls_.push_back({program, argument});
    const std::string description =
        "Start(" + Quoted(program) + (argument ? ", " + Quoted(*argument) : std::string(", no argument")) + ")";
    if (journal_) journal_->Add(description);
    const StartOutcome outcome = outcomes.Next(description, {false, "not scripted"});
    // Overwritten on success as well, so that no reason from an earlier failure stays in the
    // caller's string.
    error = outcome.started ? std::string() : outcome.error;
    return outcome.started;
}

}  // namespace platform::headless
