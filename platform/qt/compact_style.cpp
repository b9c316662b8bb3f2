#include "platform/qt/compact_style.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionComplex>
#include <qdrawutil.h>

namespace qtbackend {

namespace {

// A drop-down box of the designs: a two-pixel sunken frame, the button a
// scroll bar's width inside it, and the text a pixel clear of the frame.
constexpr int kComboFrame = 2;
constexpr int kComboButton = 16;

}  // namespace

CompactStyle::CompactStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QRect CompactStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                   const QWidget* widget) const {
    if (control != CC_ComboBox) return QProxyStyle::subControlRect(control, option, part, widget);
    const QRect inner = option->rect.adjusted(kComboFrame, kComboFrame, -kComboFrame, -kComboFrame);
    const QRect button(inner.right() - kComboButton + 1, inner.top(), kComboButton, inner.height());
    QRect area;
    switch (part) {
    case SC_ComboBoxFrame: area = option->rect; break;
    case SC_ComboBoxArrow: area = button; break;
    case SC_ComboBoxEditField:
        area = QRect(inner.left() + 1, inner.top(), button.left() - inner.left() - 1, inner.height());
        break;
    default: return QProxyStyle::subControlRect(control, option, part, widget);
    }
    return visualRect(option->direction, option->rect, area);
}

void CompactStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    if (element != PE_FrameGroupBox) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    qDrawShadeRect(painter, option->rect, option->palette, true, 1, 0);
}

QStyle* FormControlStyle() {
    // Made on first use, once the application exists, and never deleted: a
    // widget whose deletion is still pending when the application ends asks
    // its style to unpolish it.
    static CompactStyle* const style = new CompactStyle;
    return style;
}

}  // namespace qtbackend
