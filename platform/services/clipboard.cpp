/*
 * Converts line ends on the way to and from the given clipboard service, holding no text of its
 * own.
 */
#include "platform/services/clipboard.h"

#include "platform/runtime/line_ends.h"

namespace platform {

void ClipboardPutText(ClipboardService& clipboard, std::string_view documentText) {
    clipboard.SetText(runtime::CrLfToLf(documentText));
}

std::string ClipboardGetDocumentText(ClipboardService& clipboard) {
    return runtime::LfToCrLf(clipboard.GetText());
}

}  // namespace platform
