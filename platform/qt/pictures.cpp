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
namespace {

// A picture's side in twips: 32 pixels at 96 dpi.
constexpr int kPictureTwips = 32 * 15;

}  // namespace

QPixmap RenderPicture(const std::string& pictureId, int pixels) {
    static const bool initialised = (InitialisePictures(), true);
    (void)initialised;
    const QString file = QStringLiteral(":/pictures/%1.svg").arg(QString::fromStdString(pictureId));
    if (pixels <= 0 || !QFile::exists(file)) return {};
    QSvgRenderer renderer(file);
    if (!renderer.isValid()) return {};
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(0, 0, pixels, pixels));
    painter.end();
    return QPixmap::fromImage(image);
}

std::function<QPixmap(const std::string&)> CompiledPictures(const Backend& backend) {
    auto rendered = std::make_shared<std::map<std::string, QPixmap>>();
    return [&backend, rendered](const std::string& pictureId) {
        auto found = rendered->find(pictureId);
        if (found == rendered->end())
            found = rendered->emplace(pictureId, RenderPicture(pictureId, backend.ToPixels(kPictureTwips))).first;
        return found->second;
    };
}

}  // namespace qtbackend
