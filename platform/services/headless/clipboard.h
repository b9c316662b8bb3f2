// The headless clipboard: a store of raw text, as the system clipboard holds
// it (LF line ends when another program put it there).
#pragma once

#include <string>

#include "platform/services/services.h"

namespace platform::headless {

class HeadlessClipboard final : public ClipboardService {
public:
    std::string GetText() override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }
    void Clear() override { text_.clear(); }

    // The raw text as the system clipboard would hold it now.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

}  // namespace platform::headless
