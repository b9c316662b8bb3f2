// The headless screen: a fixed size and resolution the test may change, the
// one screen-wide mouse pointer, and the font list the test sets.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/services.h"

namespace platform::headless {

class HeadlessScreen final : public ScreenService {
public:
    // 1024 x 768 pixels at 96 dpi until a test says otherwise.
    void SetSizeTwips(int width, int height) {
        width_ = width;
        height_ = height;
    }
    void SetLogicalDpi(int dpi) { dpi_ = dpi; }
    // The font families the system offers; asking before they are set fails.
    void SetFonts(std::vector<std::string> fonts) { fonts_ = std::move(fonts); }
    // The family drawn for a font name the system lacks (matched without
    // regard to ASCII case); a name without a stand-in is drawn as itself.
    void SetFontStandIn(std::string name, std::string family) { standIns_.emplace_back(std::move(name), std::move(family)); }

    int WidthTwips() override { return width_; }
    int HeightTwips() override { return height_; }
    int LogicalDpi() override { return dpi_; }
    void SetMousePointer(int pointer) override;
    int GetMousePointer() override { return pointer_; }
    std::vector<std::string> Fonts() override;
    // The stand-in's family, at the size of the nearest whole number of
    // pixels at the logical resolution, as a desktop draws it (10 points at
    // 96 dpi are 13 pixels: 9.75 points).
    ShownFont FontShown(const std::string& name, double sizePoints) override;

    // Every value the pointer was set to, in order (the hourglass shown and
    // taken back again leaves {11, 0}).
    const std::vector<int>& PointerHistory() const { return pointerHistory_; }

private:
    int width_ = 1024 * 15;
    int height_ = 768 * 15;
    int dpi_ = 96;
    int pointer_ = vbDefault;
    std::vector<int> pointerHistory_;
    std::optional<std::vector<std::string>> fonts_;
    std::vector<std::pair<std::string, std::string>> standIns_;
};

}  // namespace platform::headless
