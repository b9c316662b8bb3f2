// The pictures of 3D buttons, picture boxes and images, by picture id.
//
// Each picture is an SVG drawing "resources/pictures/<id>.svg", compiled into
// the backend. The drawings are 32 x 32 icons in the 16 standard colours,
// drawn at their natural size (scaled with the screen like the twips) and
// centred on their control, which clips them: a tool button shows the middle
// 21 x 17 of its picture, where the drawing keeps its subject.
#pragma once

#include <QPixmap>
#include <functional>
#include <string>

namespace qtbackend {

class Backend;

// The picture at `pixels` square; a null pixmap for an id that has no drawing.
QPixmap RenderPicture(const std::string& pictureId, int pixels);

// A source for Backend::pictures: each picture rendered once, at 32 pixels
// of a 96-dpi screen scaled to the backend's screen.
std::function<QPixmap(const std::string&)> CompiledPictures(const Backend& backend);

}  // namespace qtbackend
