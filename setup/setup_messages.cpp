/*
 * Turns each kind of message into one MsgBox call. Errors and warnings carry fixed captions, the
 * other two the stored title. The box service is held by reference and must outlive this object.
 */
#include "setup/setup_messages.h"

namespace setup {

SetupMessages::SetupMessages(platform::MessageBoxService& box, std::string title)
    : box_(box), title_(std::move(title)) {}

void SetupMessages::Error(std::string_view text) { box_.MsgBox(text, platform::vbCritical, "Error"); }

void SetupMessages::Warning(std::string_view text) { box_.MsgBox(text, platform::vbExclamation, "Warning"); }

void SetupMessages::Plain(std::string_view text) { box_.MsgBox(text, platform::vbOKOnly, title_); }

void SetupMessages::StreamError(std::string_view text) { box_.MsgBox(text, platform::vbCritical, title_); }

}  // namespace setup
