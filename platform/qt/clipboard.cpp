/*
 * Puts one copy on the CLIPBOARD selection in two forms, text for other programs and raw bytes
 * under kDocumentBytesType, and reads either form back.
 */
#include "platform/qt/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace qtbackend {

std::string DesktopClipboard::GetText() {
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard).toStdString();
}

std::optional<std::string> DesktopClipboard::GetBytes() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QString type = QString::fromLatin1(kDocumentBytesType);
    // Without an entry of this type the answer is nullopt; an entry that is present but empty
    // gives an empty string.
    if (data == nullptr || !data->hasFormat(type)) return std::nullopt;
    const QByteArray bytes = data->data(type);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

// While the content is this program's own, Qt hands back the data it was
// given, shared: its size is known without a copy.
bool DesktopClipboard::HasText() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard);
    const QString type = QString::fromLatin1(kDocumentBytesType);
    if (data == nullptr) return false;
    // Where the bytes are present they decide, so empty bytes beside a non-empty text count as no
    // text.
    if (data->hasFormat(type)) return !data->data(type).isEmpty();
    return !data->text().isEmpty();
}

void DesktopClipboard::Set(const std::string& text, const std::string& bytes) {
    // The clipboard takes ownership in setMimeData, so this object is not deleted here.
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(text));
    data->setData(QString::fromLatin1(kDocumentBytesType), QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
}

void DesktopClipboard::Clear() { QGuiApplication::clipboard()->clear(QClipboard::Clipboard); }

}  // namespace qtbackend
