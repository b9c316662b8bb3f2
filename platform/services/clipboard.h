// The rule of text crossing the clipboard, shared by both backends. The
// document's bytes go out twice: exactly, under the program's own type, so
// that a paste here gives back what was copied (lone LFs and bytes that are
// not UTF-8 included); and as text for other programs, with its CR LF turned
// into the desktop's LF and every byte that is not UTF-8 shown as the
// character Windows-1252 gives it, as browsers show such pages. Coming in,
// the program's own bytes win; another program's text has each bare LF
// turned into CR LF.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/services.h"

namespace platform {

// Valid UTF-8 sequences stay as they are; each other byte (never ASCII)
// becomes the UTF-8 of its Windows-1252 character. The five positions that
// code page leaves undefined (81, 8D, 8F, 90, 9D) become the control
// characters of the same number, so no byte is lost.
std::string Windows1252Fallback(std::string_view bytes);

// The document's bytes as other programs get them: CR LF as LF, and the
// bytes that are not UTF-8 as their Windows-1252 characters.
std::string TextForOtherPrograms(std::string_view documentText);

void ClipboardPutText(ClipboardService& clipboard, std::string_view documentText);
std::string ClipboardGetDocumentText(ClipboardService& clipboard);

}  // namespace platform
