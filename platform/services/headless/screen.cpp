/*
 * Keeps the pointer's history and answers font questions from what a test has set.
 */
#include "platform/services/headless/screen.h"

#include <cmath>

#include "platform/runtime/text.h"
#include "platform/services/headless/unscripted.h"

namespace platform::headless {

void HeadlessScreen::SetMousePointer(int pointer) {
    pointer_ = pointer;
    pointerHistory_.push_back(pointer);
}

std::vector<std::string> HeadlessScreen::Fonts() {
    // An unset list is reported, whereas a list set to empty is a valid answer.
    if (!fonts_) {
        ReportUnscripted("Fonts() arrived, but no font list was set");
        return {};
    }
    return *fonts_;
}

ShownFont HeadlessScreen::FontShown(const std::string& name, double sizePoints) {
    ShownFont shown{name, sizePoints};
    for (const auto& [asked, family] : standIns_) {
        if (runtime::EqualsNoCase(asked, name)) {
            shown.family = family;
            break;
        }
    }
    // 11 points at 96 dpi are 14.67 pixels, rounded to 15, which gives 11.25 points.
    if (dpi_ > 0 && sizePoints > 0) shown.sizePoints = std::round(sizePoints * dpi_ / 72.0) * 72.0 / dpi_;
    return shown;
}

}  // namespace platform::headless
