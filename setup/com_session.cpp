/*
 * Pairs a successful COM start in the constructor with one stop in the destructor.
 */
#include "setup/com_session.h"

namespace setup {

ComSession::ComSession(platform::ShellService& shell, SetupMessages& messages) : shell_(shell) {
    switch (shell_.CoInitialize()) {
        case platform::S_OK_:
            started_ = ready_ = true;
            break;
        case platform::S_FALSE_:
            // DesktopShell counts this start too; `started_` stays false, so the destructor won't
            // stop twice.
            shell_.CoUninitialize();
            ready_ = true;
            break;
        default:
            messages.Plain("CoInitialize Error");
    }
}

ComSession::~ComSession() {
    if (started_) shell_.CoUninitialize();
}

}  // namespace setup
