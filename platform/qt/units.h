// Geometry units of the two programs and the screen's pixels.
#pragma once

namespace qtbackend {

// Twips are 1/1440 inch: 15 to a pixel at 96 dpi, scaled by the screen's
// logical resolution. Rounded to the nearest pixel.
int TwipsToPixels(int twips, int logicalDpi);
int PixelsToTwips(int pixels, int logicalDpi);

// Setup designs in pixels at 96 dpi.
int DesignPixelsToPixels(int designPixels, int logicalDpi);
int PixelsToDesignPixels(int pixels, int logicalDpi);

// The logical resolution of the primary screen (96 when there is none).
int ScreenLogicalDpi();

}  // namespace qtbackend
