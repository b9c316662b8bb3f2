// Message boxes: the run time's styles as Qt message boxes.
#pragma once

#include "platform/services/services.h"

namespace qtbackend {

class DesktopMessageBox final : public platform::MessageBoxService {
public:
    // Modal over the active window. The first button is the default; Esc and
    // the window's close button answer Cancel where there is one, OK for an
    // OK-only box, and do nothing otherwise (Yes/No, Abort/Retry/Ignore).
    int MsgBox(std::string_view text, int style, std::string_view title) override;
};

}  // namespace qtbackend
