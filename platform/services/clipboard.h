// The line-end rule of text crossing the clipboard, shared by both backends:
// the document's CR LF leaves as the desktop's LF, and a bare LF coming in
// becomes CR LF.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/services.h"

namespace platform {

void ClipboardPutText(ClipboardService& clipboard, std::string_view documentText);
std::string ClipboardGetDocumentText(ClipboardService& clipboard);

}  // namespace platform
