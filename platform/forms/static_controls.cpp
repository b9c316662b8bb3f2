/*
 * Holds the state of pictures, shapes and 3D buttons for a peer to draw. Each setter ignores an
 * equal value, stores a new one and then notifies, in that order because a peer reads the new
 * state back from the object. Properties without a setter keep the value their design gave them.
 */
#include "platform/forms/static_controls.h"

#include "platform/forms/label.h"

namespace forms {

Image::Image(Container& parent, std::string name) : Image(parent, std::move(name), Design{}) {}
// The base is built first, so commonOf reads the design before the picture is moved out of it.
Image::Image(Container& parent, std::string name, Design d, int index)
    : Control(parent, std::move(name), commonOf(d), ControlKind::Image, index, false),
      picture_(std::move(d.picture)),
      stretch_(d.stretch),
      borderStyle_(d.borderStyle) {}

void Image::Picture(std::string v) {
    if (v == picture_) return;
    picture_ = std::move(v);
    notify(Property::Picture);
}

Shape::Shape(Container& parent, std::string name) : Shape(parent, std::move(name), Design{}) {}
Shape::Shape(Container& parent, std::string name, Design d, int index)
    : Control(parent, std::move(name), commonOf(d), ControlKind::Shape, index, false),
      shape_(d.shape),
      fillStyle_(d.fillStyle),
      fillColor_(d.fillColor),
      borderColor_(d.borderColor),
      borderStyle_(d.borderStyle),
      borderWidth_(d.borderWidth),
      backStyle_(d.backStyle) {}

void Shape::setShape(int v) {
    if (v == shape_) return;
    shape_ = v;
    notify(Property::Shape);
}
// Style and colour are independent: a fill colour set while the style is 1 (transparent) is still
// stored and notified.
void Shape::FillStyle(int v) {
    if (v == fillStyle_) return;
    fillStyle_ = v;
    notify(Property::FillStyle);
}
void Shape::FillColor(Color v) {
    if (v == fillColor_) return;
    fillColor_ = v;
    notify(Property::FillColor);
}
void Shape::BorderColor(Color v) {
    if (v == borderColor_) return;
    borderColor_ = v;
    notify(Property::BorderColor);
}

Button3D::Button3D(Container& parent, std::string name) : Button3D(parent, std::move(name), Design{}) {}
Button3D::Button3D(Container& parent, std::string name, Design d, int index)
    : Control(parent, std::move(name), commonOf(d), ControlKind::Button3D, index),
      caption_(std::move(d.caption)),
      picture_(std::move(d.picture)),
      font3D_(d.font3D),
      bevelWidth_(d.bevelWidth) {}

// Unlike a label's caption, a new one here neither resizes the control nor raises Change.
void Button3D::Caption(std::string v) {
    if (v == caption_) return;
    caption_ = std::move(v);
    notify(Property::Caption);
}
void Button3D::Picture(std::string v) {
    if (v == picture_) return;
    picture_ = std::move(v);
    notify(Property::Picture);
}
void Button3D::Font3D(int v) {
    if (v == font3D_) return;
    font3D_ = v;
    notify(Property::Font3D);
}

// Worked out from the current caption on each call, so a new caption brings its key at once: "&OK"
// gives 'O'.
char Button3D::accessKey() const { return accessKeyOf(caption_); }

}  // namespace forms
