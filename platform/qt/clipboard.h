// The system clipboard: the CLIPBOARD selection only, never PRIMARY.
#pragma once

#include "platform/services/services.h"

namespace qtbackend {

class DesktopClipboard final : public platform::ClipboardService {
public:
    std::string GetText() override;
    void SetText(const std::string& text) override;
    void Clear() override;
};

}  // namespace qtbackend
