// The headless clipboard: what the system clipboard holds. Its text is
// Unicode, as every program reads it: a byte that is not UTF-8 given to it
// comes back as U+FFFD, as it does on the desktop. Beside the text it may hold
// the program's own bytes; another program's copy replaces both.
#pragma once

#include <optional>
#include <string>

#include "platform/services/services.h"

namespace platform::headless {

class HeadlessClipboard final : public ClipboardService {
public:
    std::string GetText() override { return text_; }
    std::optional<std::string> GetBytes() override { return bytes_; }
    bool HasText() override { return bytes_ ? !bytes_->empty() : !text_.empty(); }
    void Set(const std::string& text, const std::string& bytes) override;
    void Clear() override;

    // Another program's copy: text only.
    void SetText(const std::string& text);
    // What another program would paste now.
    const std::string& Text() const { return text_; }

private:
    std::string text_;
    std::optional<std::string> bytes_;
};

}  // namespace platform::headless
