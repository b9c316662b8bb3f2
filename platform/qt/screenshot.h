// Pictures of windows, for tests and for looking at what a person sees.
#pragma once

#include <QImage>
#include <string>

class QWidget;

namespace forms {
class Form;
}

namespace qtbackend {

class Backend;

// The window as drawn now (its client area and menu bar, without the window
// manager's frame). A null image when the form has no window.
QImage GrabWindow(QWidget& window);
QImage GrabForm(const Backend& backend, const forms::Form& form);

// Saves the picture as PNG; false when there is no window or the file cannot be written.
bool SaveScreenshot(QWidget& window, const std::string& pngPath);
bool SaveScreenshot(const Backend& backend, const forms::Form& form, const std::string& pngPath);

}  // namespace qtbackend
