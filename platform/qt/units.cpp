/*
 * Conversions share one rounded scaling step; those from pixels divide by the dpi, which must
 * therefore not be zero.
 */
#include "platform/qt/units.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace qtbackend {

namespace {
// The product is formed in double, so a large int times 1440 cannot overflow. Halves round away
// from zero: 6 twips at 120 dpi give 0.5, hence 1 pixel, and -6 give -1.
int Scale(int value, int numerator, int denominator) {
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}
}  // namespace

int TwipsToPixels(int twips, int logicalDpi) { return Scale(twips, logicalDpi, 1440); }
int PixelsToTwips(int pixels, int logicalDpi) { return Scale(pixels, 1440, logicalDpi); }
int DesignPixelsToPixels(int designPixels, int logicalDpi) { return Scale(designPixels, logicalDpi, 96); }
int PixelsToDesignPixels(int pixels, int logicalDpi) { return Scale(pixels, 96, logicalDpi); }

int ScreenLogicalDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (screen == nullptr) return 96;
    const int dpi = static_cast<int>(std::lround(screen->logicalDotsPerInch()));
    return dpi > 0 ? dpi : 96;
}

}  // namespace qtbackend
