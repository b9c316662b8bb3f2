#include "platform/services/headless/screen.h"

#include "platform/services/headless/unscripted.h"

namespace platform::headless {

void HeadlessScreen::SetMousePointer(int pointer) {
    pointer_ = pointer;
    pointerHistory_.push_back(pointer);
}

std::vector<std::string> HeadlessScreen::Fonts() {
    if (!fonts_) {
        ReportUnscripted("Fonts() arrived, but no font list was set");
        return {};
    }
    return *fonts_;
}

}  // namespace platform::headless
