/*
 * Draws a window into an image and can write it as PNG. The form versions first ask the backend
 * for the form's window; a missing one becomes a null image, which SaveScreenshot reports as
 * false.
 */
#include "platform/qt/screenshot.h"

#include <QApplication>
#include <QWidget>

#include "platform/qt/backend.h"
#include "platform/qt/form_window.h"

namespace qtbackend {

QImage GrabWindow(QWidget& window) {
    // Handles pending events first, so that changes just made are in the picture. Their handlers
    // run here, and the window must outlast them.
    QApplication::processEvents();
    return window.grab().toImage();
}

QImage GrabForm(const Backend& backend, const forms::Form& form) {
    FormWindow* window = backend.WindowOf(form);
    return window != nullptr ? GrabWindow(*window) : QImage();
}

bool SaveScreenshot(QWidget& window, const std::string& pngPath) {
    const QImage image = GrabWindow(window);
    return !image.isNull() && image.save(QString::fromStdString(pngPath), "PNG");
}

bool SaveScreenshot(const Backend& backend, const forms::Form& form, const std::string& pngPath) {
    const QImage image = GrabForm(backend, form);
    return !image.isNull() && image.save(QString::fromStdString(pngPath), "PNG");
}

}  // namespace qtbackend
