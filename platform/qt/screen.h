// The screen: its size, the screen-wide mouse pointer and the font list.
#pragma once

#include <QCursor>
#include <QStringList>

#include "platform/services/services.h"

namespace qtbackend {

// Qt's cursor for a pointer value of the run time (0 default, 1 arrow,
// 11 hourglass); nothing for the default, which leaves the widget's own.
std::optional<Qt::CursorShape> CursorOf(int pointer);

// The system's font families without foundry suffixes, each once, sorted
// without regard to case.
QStringList FontFamilies();

class DesktopScreen final : public platform::ScreenService {
public:
    ~DesktopScreen() override;
    int WidthTwips() override;
    int HeightTwips() override;
    int LogicalDpi() override;
    // One value, not a stack: setting the hourglass twice and the default once
    // leaves the default.
    void SetMousePointer(int pointer) override;
    int GetMousePointer() override;
    std::vector<std::string> Fonts() override;
    // The face fontconfig matched for the name's desktop family, at the size
    // Qt draws it.
    platform::ShownFont FontShown(const std::string& name, double sizePoints) override;

private:
    int pointer_ = platform::vbDefault;
    bool overriding_ = false;
};

}  // namespace qtbackend
