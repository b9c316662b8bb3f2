/*
 * Turns SVG drawings from the Qt resources into pixmaps. CompiledPictures hands out a function
 * that looks an id up in its own map and calls RenderPicture on a miss, at the scale the backend
 * reports at that moment.
 */
#include "platform/qt/pictures.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <map>
#include <memory>

#include "platform/qt/backend.h"

// The resource initialiser is declared where it is called: outside every namespace.
static void InitialisePictures() { Q_INIT_RESOURCE(pictures); }

namespace qtbackend {

QPixmap RenderPicture(const std::string& pictureId, double scale) {
    // The static runs the registration once, before the first lookup; resources linked in from a
    // static library are not found without it.
    static const bool initialised = (InitialisePictures(), true);
    (void)initialised;
    const QString file = QStringLiteral(":/pictures/%1.svg").arg(QString::fromStdString(pictureId));
    if (scale <= 0 || !QFile::exists(file)) return {};
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) return {};
    // A 32 x 32 drawing at scale 1.25 becomes 40 x 40.
    const QSize size = (QSizeF(renderer.defaultSize()) * scale).toSize();
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    return QPixmap::fromImage(image);
}

std::function<QPixmap(const std::string&)> CompiledPictures(const Backend& backend) {
    auto rendered = std::make_shared<std::map<std::string, QPixmap>>();
    // Copies of the function share one map, and the backend must outlive them all.
    return [&backend, rendered](const std::string& pictureId) {
        auto found = rendered->find(pictureId);
        // A null pixmap is kept too, so an id without a drawing is tried only once.
        if (found == rendered->end()) {
            // Twips per 96-dpi pixel: 15; a thousand of them measure the scale closely.
            const double scale = backend.ToPixels(15 * 1000) / 1000.0;
            found = rendered->emplace(pictureId, RenderPicture(pictureId, scale)).first;
        }
        return found->second;
    };
}

}  // namespace qtbackend
