/*
 * Plays a message box without showing one. The call is stored and journalled, the style is turned
 * into a list of buttons, and a scripted responder picks one. The pick is then checked against
 * that list, so a program gets back only a button its box offers.
 */
#include "platform/services/headless/message_box.h"

#include <algorithm>

namespace platform::headless {
namespace {

bool Offers(const std::vector<int>& buttons, int button) {
    return std::find(buttons.begin(), buttons.end(), button) != buttons.end();
}

// The answer that does least when a test forgot to script one.
int SafestAnswer(const std::vector<int>& buttons) {
    for (const int candidate : {int{vbCancel}, int{vbNo}})
        if (Offers(buttons, candidate)) return candidate;
    // Reached for OK alone and for Abort, Retry, Ignore, giving vbOK or vbAbort. ButtonsOf never
    // returns an empty list, so front() is valid.
    return buttons.front();
}

std::string Describe(const MsgBoxCall& call) {
    return "MsgBox(" + Quoted(call.text) + ", " + std::to_string(call.style) + ", " + Quoted(call.title) + ")";
}

}  // namespace

std::vector<int> ButtonsOf(int style) {
    // The low four bits select the button set and the rest is ignored here: a style of 36 leaves
    // 4, vbYesNo.
    switch (style & 0x0F) {
    case vbOKCancel: return {vbOK, vbCancel};
    case vbAbortRetryIgnore: return {vbAbort, vbRetry, vbIgnore};
    case vbYesNoCancel: return {vbYes, vbNo, vbCancel};
    case vbYesNo: return {vbYes, vbNo};
    case vbRetryCancel: return {vbRetry, vbCancel};
    default: return {vbOK};
    }
}

void HeadlessMessageBox::Answer(int button) {
    script_.Then([button](const MsgBoxCall&) { return button; });
}

void HeadlessMessageBox::AnswerWith(std::function<int(const MsgBoxCall&)> respond) {
    script_.Then(std::move(respond));
}

void HeadlessMessageBox::AlwaysAnswer(int button) {
    script_.Always([button](const MsgBoxCall&) { return button; });
}

int HeadlessMessageBox::MsgBox(std::string_view text, int style, std::string_view title) {
    calls_.push_back({std::string(text), style, std::string(title)});
    // A copy, since the responder may open another box or clear the calls, and either can
    // invalidate a reference into calls_.
    const MsgBoxCall call = calls_.back();
    const std::string description = Describe(call);
    if (journal_) journal_->Add(description);

    const std::vector<int> buttons = ButtonsOf(style);
    const int fallback = SafestAnswer(buttons);
    const auto respond = script_.Next(description, [fallback](const MsgBoxCall&) { return fallback; });
    const int answer = respond(call);
    if (!Offers(buttons, answer)) {
        ReportUnscripted(description + " was answered " + std::to_string(answer) +
                         ", a button that this box does not have");
        return fallback;
    }
    return answer;
}

}  // namespace platform::headless
