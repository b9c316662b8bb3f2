/*
 * Keeps one process-wide handler and passes each report to it, or throws UnscriptedCall when that
 * handler is empty.
 */
#include "platform/services/headless/unscripted.h"

#include <utility>

namespace platform::headless {
namespace {

// A function-local static is built on first use, so static initialisers elsewhere can already
// install a handler.
UnscriptedHandler& CurrentHandler() {
    static UnscriptedHandler handler;
    return handler;
}

}  // namespace

UnscriptedHandler SetUnscriptedHandler(UnscriptedHandler handler) {
    return std::exchange(CurrentHandler(), std::move(handler));
}

void ReportUnscripted(std::string_view message) {
    const std::string text = "headless services: " + std::string(message);
    if (const UnscriptedHandler& handler = CurrentHandler()) {
        handler(text);
        return;
    }
    throw UnscriptedCall(text);
}

}  // namespace platform::headless
