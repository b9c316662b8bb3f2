// The pictures of 3D buttons, picture boxes and images, by picture id.
//
// Each picture is an SVG drawing "resources/pictures/<id>.svg", compiled into
// the backend, and shown at the size the drawing gives, in 96-dpi pixels
// scaled with the screen like the twips. The tool pictures are 32 x 32 icons
// in the 16 standard colours, centred on their button, which clips them: a
// tool button shows the middle 21 x 17, where the drawing keeps its subject.
#pragma once

#include <QPixmap>
#include <functional>
#include <string>

namespace qtbackend {

class Backend;

// The picture at its drawing's size times `scale`; a null pixmap for an id
// that has no drawing.
QPixmap RenderPicture(const std::string& pictureId, double scale);

// A source for Backend::pictures: each picture rendered once, scaled from
// 96 dpi to the backend's screen.
std::function<QPixmap(const std::string&)> CompiledPictures(const Backend& backend);

}  // namespace qtbackend
