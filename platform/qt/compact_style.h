// The margins of the designs' controls: the forms give every control the size
// it had on a desktop with thin frames and narrow drop-down buttons, so the
// widgets keep to those margins whatever style draws them. A frame is an
// etched line around an inside of its own colour, so the labels in it, which
// fill their own background, sit on it without a seam.
#pragma once

#include <QProxyStyle>

namespace qtbackend {

class CompactStyle final : public QProxyStyle {
public:
    CompactStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
};

// The one instance the controls of every form share.
QStyle* FormControlStyle();

}  // namespace qtbackend
