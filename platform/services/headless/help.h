// The headless help engine: records each request; reachable unless a test
// scripts otherwise.
#pragma once

#include <string>
#include <vector>

#include "platform/services/headless/journal.h"
#include "platform/services/headless/script.h"
#include "platform/services/services.h"

namespace platform::headless {

struct HelpCall {
    std::string helpFile;
    int command = 0;
    long data = 0;
    std::string key;
};

class HeadlessHelp final : public HelpService {
public:
    explicit HeadlessHelp(Journal* journal = nullptr) : journal_(journal) { reachable.Always(true); }

    bool WinHelp(const std::string& helpFile, int command, long data, const std::string& key = {}) override;

    const std::vector<HelpCall>& Calls() const { return calls_; }

    // What WinHelp returns: true always, until a test queues false.
    Script<bool> reachable;

private:
    Journal* journal_;
    std::vector<HelpCall> calls_;
};

}  // namespace platform::headless
