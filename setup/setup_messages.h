// The kinds of message box the installer shows.
#pragma once

#include <string>
#include <string_view>

#include "platform/services/services.h"

namespace setup {

class SetupMessages {
public:
    // `title`: the program's title, the caption of plain messages and of the
    // standard error box.
    SetupMessages(platform::MessageBoxService& box, std::string title);

    // Caption "Error", stop icon, OK.
    void Error(std::string_view text);
    // Caption "Warning", exclamation icon, OK.
    void Warning(std::string_view text);
    // The program's title, no icon, OK.
    void Plain(std::string_view text);
    // The box a failed file stream shows before the running handler ends: the
    // program's title, stop icon, OK.
    void StreamError(std::string_view text);

private:
    platform::MessageBoxService& box_;
    std::string title_;
};

}  // namespace setup
