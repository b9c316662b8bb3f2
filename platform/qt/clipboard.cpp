/*
 * Passes clipboard text between UTF-8 strings and Qt, asking the application's clipboard anew on
 * each call, so no text is kept here.
 */
#include "platform/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace qtbackend {

std::string DesktopClipboard::GetText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
}

void DesktopClipboard::SetText(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text), QClipboard::Clipboard);
}

void DesktopClipboard::Clear() { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); }

}  // namespace qtbackend
