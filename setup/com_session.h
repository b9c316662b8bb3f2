// COM started for the life of the installer's window.
#pragma once

#include "platform/services/services.h"
#include "setup/setup_messages.h"

namespace setup {

class ComSession {
public:
    // Starts COM on this thread. "Already started" is given back at once; any
    // other failure shows the plain message "CoInitialize Error".
    ComSession(platform::ShellService& shell, SetupMessages& messages);
    // Stops COM when this session started it, so start-ups and stops pair up.
    ~ComSession();
    ComSession(const ComSession&) = delete;
    ComSession& operator=(const ComSession&) = delete;

    // Whether links can be made: COM runs on this thread.
    bool ready() const { return ready_; }

private:
    platform::ShellService& shell_;
    bool started_ = false;
    bool ready_ = false;
};

}  // namespace setup
