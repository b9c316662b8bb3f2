// The system clipboard: the CLIPBOARD selection only, never PRIMARY. The
// document's own bytes travel beside the text under kDocumentBytesType.
#pragma once

#include "platform/services/services.h"

namespace qtbackend {

inline constexpr char kDocumentBytesType[] = "application/x-quillet-document-bytes";

class DesktopClipboard final : public platform::ClipboardService {
public:
    std::string GetText() override;
    std::optional<std::string> GetBytes() override;
    bool HasText() override;
    void Set(const std::string& text, const std::string& bytes) override;
    void Clear() override;
};

}  // namespace qtbackend
