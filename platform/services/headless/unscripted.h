// What the headless services do when a call arrives that the test did not
// script: the test must fail, loudly and with a message naming the call.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::headless {

// The exception thrown by default; its message names the service call.
class UnscriptedCall : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Reports an unscripted call (or a scripted answer the call cannot take). By
// default it throws UnscriptedCall, which a test framework reports as a
// failure with the message. A test may install its own handler instead (for
// example one that records a test failure and returns); when the handler
// returns, the service answers with its safest reply (Cancel, no file, failure).
using UnscriptedHandler = std::function<void(const std::string& message)>;

// Installs `handler` and returns the one it replaces; an empty handler
// restores the default.
UnscriptedHandler SetUnscriptedHandler(UnscriptedHandler handler);

void ReportUnscripted(std::string_view message);

}  // namespace platform::headless
