// Headless message boxes: each box is recorded and answered from the script.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/services/headless/journal.h"
#include "platform/services/headless/script.h"
#include "platform/services/services.h"

namespace platform::headless {

struct MsgBoxCall {
    std::string text;
    int style = 0;
    std::string title;
};

// The buttons a style offers, as the answers they give, in their order on the box.
std::vector<int> ButtonsOf(int style);

class HeadlessMessageBox final : public MessageBoxService {
public:
    explicit HeadlessMessageBox(Journal* journal = nullptr) : journal_(journal) {}

    // The next box is answered with `button`; a button the box does not offer
    // fails the test.
    void Answer(int button);
    // The next box is answered by `respond`, which runs while the box is up (so
    // it may look at the program's state at that moment).
    void AnswerWith(std::function<int(const MsgBoxCall&)> respond);
    // Every box after the queued answers is answered with `button`.
    void AlwaysAnswer(int button);
    std::size_t Pending() const { return script_.Pending(); }

    int MsgBox(std::string_view text, int style, std::string_view title) override;

    const std::vector<MsgBoxCall>& Calls() const { return calls_; }
    void ClearCalls() { calls_.clear(); }

private:
    Journal* journal_;
    Script<std::function<int(const MsgBoxCall&)>> script_;
    std::vector<MsgBoxCall> calls_;
};

}  // namespace platform::headless
