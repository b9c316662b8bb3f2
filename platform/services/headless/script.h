// A queue of answers a test sets up for one kind of service call.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <utility>

#include "platform/services/headless/unscripted.h"

namespace platform::headless {

template <class Answer>
class Script {
public:
    // The answer to the next call not yet answered (answers are used in order).
    void Then(Answer answer) { queue_.push_back(std::move(answer)); }
    // The answer to every call once the queue is used up.
    void Always(Answer answer) { standing_ = std::move(answer); }
    void ClearAlways() { standing_.reset(); }
    // Forgets every queued answer and the standing one.
    void Reset() {
        queue_.clear();
        standing_.reset();
    }

    // Queued answers that no call has used yet.
    std::size_t Pending() const { return queue_.size(); }
    bool HasAnswer() const { return !queue_.empty() || standing_.has_value(); }

    // The next answer; with none scripted, reports `call` as unscripted and
    // gives `fallback` (reached only when the report handler returns).
    Answer Next(const std::string& call, Answer fallback) {
        if (!queue_.empty()) {
            Answer answer = std::move(queue_.front());
            queue_.pop_front();
            return answer;
        }
        if (standing_) return *standing_;
        ReportUnscripted(call + " arrived, but no answer was scripted");
        return fallback;
    }

private:
    std::deque<Answer> queue_;
    std::optional<Answer> standing_;
};

}  // namespace platform::headless
