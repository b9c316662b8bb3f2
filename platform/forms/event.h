// An event of a form or control: one handler, wired once by the form.
#pragma once

#include <functional>
#include <utility>

namespace forms {

// Calling an event with no handler does nothing, as the run time does for an
// event nobody handles. Code may call a handler directly (`mnuEditCut.Click()`);
// the model raises events through Application::raise so that events stop once
// the program has ended and unloaded forms outlive their running handlers.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    Event() = default;
    Event& operator=(Handler handler) {
        handler_ = std::move(handler);
        return *this;
    }
    void operator()(Args... args) const {
        if (handler_) handler_(args...);
    }
    explicit operator bool() const { return static_cast<bool>(handler_); }

private:
    Handler handler_;
};

}  // namespace forms
