// Headless program start: records each start; whether it starts comes from
// the script, so no test starts a program it did not plan for.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/headless/journal.h"
#include "platform/services/headless/script.h"
#include "platform/services/services.h"

namespace platform::headless {

struct ProgramStartCall {
    std::string program;
    std::optional<std::string> argument;
};

struct StartOutcome {
    bool started = false;
    std::string error;  // the system's reason when it did not start
};

class HeadlessProgramStart final : public ProgramStartService {
public:
    explicit HeadlessProgramStart(Journal* journal = nullptr) : journal_(journal) {}

    // The next start succeeds, or fails with `reason`.
    void Succeed() { outcomes.Then({true, {}}); }
    void Fail(std::string reason) { outcomes.Then({false, std::move(reason)}); }

    bool Start(const std::string& program, const std::optional<std::string>& argument,
               std::string& error) override;

    const std::vector<ProgramStartCall>& Calls() const { return calls_; }

    Script<StartOutcome> outcomes;

private:
    Journal* journal_;
    std::vector<ProgramStartCall> calls_;
};

}  // namespace platform::headless
