/*
 * Makes the Qt widgets for a form's controls and carries changes both ways between them. A change
 * in the model reaches ControlPeer::changed, which shows the properties common to all controls and
 * then calls the subclass's Apply. Mouse input goes the other way: a MouseRouter filters the
 * widget's events, calls forms::Input and then Backend::AfterInput. Check boxes and option buttons
 * don't toggle themselves; the model sets the value and the peer shows it. MakeControlPeer picks
 * the peer by the control's kind and has ApplyAll show its full state once it is built.
 */
#include "platform/qt/control_peers.h"

#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QStyle>
#include <QRadioButton>
#include <qdrawutil.h>

#include "platform/qt/compact_style.h"
#include "platform/qt/fonts.h"

namespace qtbackend {

namespace {

// Moves pass the set of buttons held down, presses and releases the single button that changed. A
// button without a code here, such as a side button, gives 0 and is then routed like any button
// that isn't the left one.
int ButtonCode(Qt::MouseButtons buttons) {
    int code = 0;
    if (buttons & Qt::LeftButton) code |= forms::vbLeftButton;
    if (buttons & Qt::RightButton) code |= forms::vbRightButton;
    if (buttons & Qt::MiddleButton) code |= forms::vbMiddleButton;
    return code;
}

int ShiftOf(Qt::KeyboardModifiers modifiers) {
    int shift = 0;
    if (modifiers & Qt::ShiftModifier) shift |= forms::vbShiftMask;
    if (modifiers & Qt::ControlModifier) shift |= forms::vbCtrlMask;
    if (modifiers & Qt::AltModifier) shift |= forms::vbAltMask;
    return shift;
}

// For these kinds a double click is simply two clicks: the second press is treated as an ordinary
// one, so quick clicking loses none.
bool ClicksAsButton(forms::ControlKind kind) {
    return kind == forms::ControlKind::CommandButton || kind == forms::ControlKind::CheckBox ||
           kind == forms::ControlKind::OptionButton;
}

// The mouse of one control's widget, as the model takes it.
class MouseRouter final : public QObject {
public:
    // With MouseRoute::Raw the model gets each press and release as it happens. With the other
    // route a left press and release become one userClick, and only the remaining buttons are
    // passed on singly.
    MouseRouter(Backend& backend, forms::Control& control, MouseRoute route, const std::shared_ptr<bool>& alive)
        : backend_(backend), control_(control), route_(route), alive_(alive) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        // The cast holds because the router is installed only on the control's own widget. A true
        // result keeps the event from that widget, a false one lets it through.
        case QEvent::MouseMove: return Route(static_cast<QWidget*>(watched), static_cast<QMouseEvent*>(event));
        case QEvent::ContextMenu: return true;
        default: return false;
        }
    }

private:
    template <class F>
    void Send(F&& call) {
        const std::shared_ptr<bool> alive = alive_.lock();
        // The widget and its router outlive the peer until deleteLater runs and can still receive
        // events in that time. A false or vanished flag means the peer is gone, so control_ must
        // not be used.
        if (!alive || !*alive) return;
        Backend& backend = backend_;
        call(backend.input());
        backend.AfterInput();
    }

    bool Route(QWidget* widget, QMouseEvent* event) {
        // The position is relative to the widget; the model takes it in the program's units, hence
        // FromPixels.
        const QPoint at = event->position().toPoint();
        const int x = backend_.FromPixels(at.x()), y = backend_.FromPixels(at.y());
        const int shift = ShiftOf(event->modifiers());
        forms::Control& control = control_;
        switch (event->type()) {
        case QEvent::MouseMove:
            Send([&](forms::Input& in) { in.userMouseMove(control, ButtonCode(event->buttons()), shift, x, y); });
            // The widget sees the move as well: a text box needs it to select by dragging, a 3D
            // button to draw itself up or down.
            return false;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            // Qt delivers a double click in place of the second press, so on the raw path and for
            // the other buttons it is reported as one more press.
            const int button = ButtonCode(event->button());
            if (route_ == MouseRoute::Raw || button != forms::vbLeftButton) {
                Send([&](forms::Input& in) { in.userMouseDown(control, button, shift, x, y); });
                // A 3D button draws itself pressed; other widgets never see the
                // right or middle button (no context menu, no middle-click paste).
                return route_ != MouseRoute::Raw;
            }
            // The order is press, release, double click, release. The first release has sent the
            // click and cleared pressed_; this sends the double click and leaves pressed_ false,
            // so the last release sends no second click.
            if (event->type() == QEvent::MouseButtonDblClick && !ClicksAsButton(control.kind())) {
                Send([&](forms::Input& in) { in.userDoubleClick(control); });
                return true;
            }
            pressed_ = true;
            return false;  // the widget shows itself pressed
        }
        case QEvent::MouseButtonRelease: {
            const int button = ButtonCode(event->button());
            if (route_ == MouseRoute::Raw || button != forms::vbLeftButton) {
                Send([&](forms::Input& in) { in.userMouseUp(control, button, shift, x, y); });
                return route_ != MouseRoute::Raw;
            }
            // A click needs both ends inside the widget: pressing, dragging off and letting go
            // there cancels it. The widget still gets that release and draws itself up again.
            const bool click = pressed_ && widget->rect().contains(at);
            pressed_ = false;
            if (!click) return false;
            // The widget takes its release first (drawn released, the caret of
            // a text box placed); its own reaction to a click is switched off.
            widget->removeEventFilter(this);
            // With the filter off, this goes straight to the widget instead of back into Route.
            QCoreApplication::sendEvent(widget, event);
            widget->installEventFilter(this);
            Send([&](forms::Input& in) { in.userClick(control); });
            // The widget has had its release already; true stops Qt from delivering it a second
            // time.
            return true;
        }
        default: return false;
        }
    }

    Backend& backend_;
    forms::Control& control_;
    MouseRoute route_;
    // Held weakly, since the flag belongs to the peer while the router belongs to the widget.
    std::weak_ptr<bool> alive_;
    // True between a left press that may become a click and its release.
    bool pressed_ = false;
};

}  // namespace

// Red sits in the lowest byte and blue in the third, so 0xFF0000 is pure blue. The top byte is
// ignored.
QColor ColorOf(forms::Color color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

// Ties widget and control together but shows no property yet: Apply is virtual, and the subclass's
// part doesn't exist while this constructor runs. ApplyAll must follow once the peer is complete.
ControlPeer::ControlPeer(Backend& backend, forms::Control& control, QWidget* widget, MouseRoute route)
    : backend_(backend), control_(control), widget_(widget) {
    widget->setObjectName(QString::fromStdString(control.Name()));
    widget->setStyle(FormControlStyle());
    widget->setContextMenuPolicy(Qt::NoContextMenu);
    // ClickFocus keeps Tab out of Qt's hands: a widget with this policy takes the focus by a click
    // or from code, not by Qt's own tab chain.
    widget->setFocusPolicy(control.focusable() ? Qt::ClickFocus : Qt::NoFocus);
    // Register leads from the control to its widget, Bind from the widget back to its control. The
    // destructor has to undo both.
    backend_.Register(&control_, widget);
    backend_.Bind(widget, control_);
    if (route != MouseRoute::None) {
        mouseRouter_ = new MouseRouter(backend_, control_, route, alive_);
        // As the widget's child, the router is deleted with it and not with this peer, which is
        // why it checks alive_ before each call.
        mouseRouter_->setParent(widget);
        widget->installEventFilter(mouseRouter_);
    }
}

// The flag drops first, so that the router, which lives on with the widget, sends nothing more for
// this control.
ControlPeer::~ControlPeer() {
    *alive_ = false;
    backend_.Unregister(&control_);
    // The widget may be gone already, since Qt deletes child widgets along with their parent.
    if (widget_) {
        backend_.Unbind(widget_);
        // The widget lives on until deleteLater runs; its signals must not
        // reach this peer any more.
        QObject::disconnect(widget_, nullptr, nullptr, nullptr);
        widget_->hide();
        // Deleted later because this destructor can run inside one of the widget's own events,
        // such as a click whose handler removes the control. Hiding it takes it off the screen at
        // once.
        widget_->deleteLater();
    }
}

// The common part runs first and the property goes on to Apply in each case, even when it was
// handled here. A subclass can therefore add to, or override, what the switch did.
void ControlPeer::changed(forms::Property property) {
    if (!widget_) return;
    using P = forms::Property;
    switch (property) {
    case P::Left:
    case P::Top:
    case P::Width:
    case P::Height: ApplyGeometry(); break;
    case P::Visible: widget_->setVisible(control_.Visible()); break;
    case P::Enabled: widget_->setEnabled(control_.Enabled()); break;
    case P::Font: ApplyFont(); break;
    case P::ForeColor:
    case P::BackColor: ApplyColors(); break;
    case P::ZOrder: ApplyStacking(); break;
    case P::Focus:
        // Acts only when the model gives this control the focus and the widget lacks it, so a
        // focus change that began in the widget isn't set a second time.
        if (control_.hasFocus() && !widget_->hasFocus()) widget_->setFocus(Qt::OtherFocusReason);
        break;
    default: break;
    }
    Apply(property);
}

// Brings a new widget to the control's full state. Call it only on a finished peer, since it
// relies on the subclass's Apply.
void ControlPeer::ApplyAll() {
    if (!widget_) return;
    ApplyGeometry();
    ApplyFont();
    ApplyColors();
    // Walks the enum by number, so it covers what is declared from Caption to ModalResult; a
    // property placed outside that span would not reach Apply here. Focus is left out because
    // building a widget must not move the focus.
    for (int p = static_cast<int>(forms::Property::Caption); p <= static_cast<int>(forms::Property::ModalResult); ++p) {
        const auto property = static_cast<forms::Property>(p);
        if (property != forms::Property::Focus) Apply(property);
    }
    // Enabled and shown only after the contents are in place, so the control doesn't appear half
    // set up. Stacking comes last.
    widget_->setEnabled(control_.Enabled());
    widget_->setVisible(control_.Visible());
    ApplyStacking();
}

// The edges are converted, not the left and the width: rounded apart, a
// control that reaches to its window's edge (a button across the bottom of a
// window) would stand a pixel beyond it at many screen resolutions.
void ControlPeer::ApplyGeometry() {
    const int left = backend_.ToPixels(control_.Left());
    const int top = backend_.ToPixels(control_.Top());
    // With rounding to the nearest pixel, a left edge at 10.6 and a width of 20.6 rounded apart
    // give 11 + 21 = 32. The right edge itself, 31.2, gives 31, so the width set here is 20.
    widget_->setGeometry(left, top, backend_.ToPixels(control_.Left() + control_.Width()) - left,
                         backend_.ToPixels(control_.Top() + control_.Height()) - top);
}

void ControlPeer::ApplyFont() {
    const forms::Font& font = control_.Font();
    widget_->setFont(DesktopFont({font.name, font.size, font.bold, font.italic, font.underline, font.strikethrough}));
}

// A container's background is its own: the controls inside inherit its
// palette, and a text box or list there keeps its field colour (Base) and
// a button its face (Button) unless its own design gives them one.
void ControlPeer::ApplyColors() {
    QPalette palette = widget_->palette();
    // A system colour carries no red, green and blue to set, so it leaves the palette's roles as
    // they are.
    if (!forms::isSystemColor(control_.ForeColor())) {
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(role, ColorOf(control_.ForeColor()));
    }
    const bool container = dynamic_cast<forms::Container*>(&control_) != nullptr;
    if (!forms::isSystemColor(control_.BackColor())) {
        if (container) {
            palette.setColor(QPalette::Window, ColorOf(control_.BackColor()));
            // A child widget normally lets its parent show through; without this the Window colour
            // would not be painted.
            widget_->setAutoFillBackground(true);
        } else {
            // Widgets paint their background from different roles: a label from Window, a text
            // field from Base, a button from Button. Setting all three suits each kind.
            for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
                palette.setColor(role, ColorOf(control_.BackColor()));
        }
    }
    widget_->setPalette(palette);
}

// Siblings stack by the model's z-order: later raised means in front. The
// run time drew labels, images and shapes on their container itself, so
// they lie behind every control that has a window of its own: a label that
// reaches under a text box never covers it.
void ControlPeer::ApplyStacking() {
    // A copy, so that sorting leaves the container's own order alone.
    std::vector<forms::Control*> siblings = control_.container().children();
    const auto drawnOnContainer = [](const forms::Control* c) {
        return c->kind() == forms::ControlKind::Label || c->kind() == forms::ControlKind::Image ||
               c->kind() == forms::ControlKind::Shape;
    };
    // Orders back to front. A label with z-order 9 still sorts before a text box with z-order 1,
    // so the text box is raised after it and lies in front. Equal z-orders keep the container's
    // order.
    std::stable_sort(siblings.begin(), siblings.end(), [&](const forms::Control* a, const forms::Control* b) {
        if (drawnOnContainer(a) != drawnOnContainer(b)) return drawnOnContainer(a);
        return a->zOrder() < b->zOrder();
    });
    // Each raise goes above the ones before, so the last sibling ends on top. A sibling without a
    // widget, such as a hidden list box or one whose peer isn't made yet, is passed over.
    for (forms::Control* sibling : siblings)
        if (QWidget* widget = backend_.WidgetOf(*sibling)) widget->raise();
}

namespace {

// Every caption is shown through these two, so that a caption in the Symbol
// font shows its characters on any kind of control. Drawn captions lose their
// "&" markers; widgets that underline an access key keep them (Qt reads "&"
// as the model does).
QString CaptionShown(const std::string& caption, const forms::Font& font) {
    if (IsSymbolFont(font.name)) return SymbolCaption(forms::displayCaption(caption));
    return QString::fromStdString(forms::displayCaption(caption));
}

QString CaptionWithAccessKey(const std::string& caption, const forms::Font& font) {
    // displayCaption has taken the markers out, so an "&" still in the text is a character to
    // show. Doubled, Qt draws it once and underlines nothing.
    if (IsSymbolFont(font.name)) return SymbolCaption(forms::displayCaption(caption)).replace(QLatin1Char('&'), QStringLiteral("&&"));
    return QString::fromStdString(caption);
}

// Font counts too, because moving to or from the Symbol font changes the characters that have to
// be shown.
bool ShowsCaption(forms::Property property) {
    return property == forms::Property::Caption || property == forms::Property::Font;
}

// Gives the horizontal part only; the callers add the vertical one.
Qt::Alignment AlignmentOf(forms::Alignment alignment) {
    switch (alignment) {
    case forms::Alignment::Right: return Qt::AlignRight;
    case forms::Alignment::Center: return Qt::AlignHCenter;
    default: return Qt::AlignLeft;
    }
}

// ---- labels ---------------------------------------------------------------

// A label's caption keeps its "&" markers and is drawn with the access key
// underlined, as buttons and check boxes draw theirs (QLabel itself shows
// the markers only for a buddy it would then focus).
class CaptionLabel final : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        drawFrame(&painter);
        int flags = static_cast<int>(alignment()) | Qt::TextShowMnemonic | (wordWrap() ? Qt::TextWordWrap : 0);
        // Some styles don't underline access keys. The hide flag then drops the underline but
        // still keeps the "&" itself from being drawn.
        if (!style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this)) flags |= Qt::TextHideMnemonic;
        style()->drawItemText(&painter, contentsRect(), flags, palette(), isEnabled(), text(), foregroundRole());
    }
};

class LabelPeer final : public ControlPeer {
public:
    LabelPeer(Backend& backend, forms::Label& label, QWidget* parent)
        : ControlPeer(backend, label, new CaptionLabel(parent), MouseRoute::Click), label_(label) {}

private:
    void Apply(forms::Property property) override {
        auto* shown = static_cast<QLabel*>(widget_.data());
        using P = forms::Property;
        switch (property) {
        case P::Caption:
        case P::Font:
            // Without this Qt guesses the format, and a caption that looks like markup would be
            // rendered instead of shown as written.
            shown->setTextFormat(Qt::PlainText);
            shown->setText(CaptionWithAccessKey(label_.Caption(), label_.Font()));
            // Read as it is shown, without the access-key markers.
            shown->setAccessibleName(CaptionShown(label_.Caption(), label_.Font()));
            break;
        // setAlignment replaces both directions, and a QLabel centres vertically unless told
        // otherwise, hence AlignTop each time.
        case P::Alignment: shown->setAlignment(AlignmentOf(label_.alignment()) | Qt::AlignTop); break;
        case P::WordWrap:
        // A label of fixed size wraps whatever WordWrap says; one that sizes itself wraps only
        // when WordWrap is set.
        case P::AutoSize: shown->setWordWrap(!label_.AutoSize() || label_.WordWrap()); break;
        case P::BackStyle: shown->setAutoFillBackground(label_.BackStyle() != 0); break;
        case P::BorderStyle: shown->setFrameStyle(label_.BorderStyle() == 1 ? QFrame::Box | QFrame::Plain : QFrame::NoFrame); break;
        default: break;
        }
    }
    forms::Label& label_;
};

// ---- buttons, check boxes, option buttons -------------------------------------

// Qt's own toggling is off: the model sets the value and the peer shows it.
class ModelCheckBox final : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    // Qt calls this on a click to move to the next state. Left empty, the state changes only
    // through setCheckState in CheckBoxPeer::Apply.
    void nextCheckState() override {}
};

class ModelRadioButton final : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    // As for the check box: only setChecked in OptionButtonPeer::Apply changes the state.
    void nextCheckState() override {}
};

class CommandButtonPeer final : public ControlPeer {
public:
    CommandButtonPeer(Backend& backend, forms::CommandButton& button, QWidget* parent)
        : ControlPeer(backend, button, new QPushButton(parent), MouseRoute::Click), button_(button) {
        // An auto-default button in a dialog becomes the default as soon as it has the focus. Here
        // only the model's Default property decides that.
        static_cast<QPushButton*>(widget_.data())->setAutoDefault(false);
    }

private:
    void Apply(forms::Property property) override {
        auto* shown = static_cast<QPushButton*>(widget_.data());
        using P = forms::Property;
        switch (property) {
        case P::Caption:
        case P::Font: shown->setText(CaptionWithAccessKey(button_.Caption(), button_.Font())); break;
        case P::Default: shown->setDefault(button_.Default()); break;
        case P::Picture:
            if (!button_.Picture().empty() && backend_.pictures) shown->setIcon(QIcon(backend_.pictures(button_.Picture())));
            break;
        default: break;
        }
    }
    forms::CommandButton& button_;
};

class CheckBoxPeer final : public ControlPeer {
public:
    CheckBoxPeer(Backend& backend, forms::CheckBox& box, QWidget* parent)
        : ControlPeer(backend, box, new ModelCheckBox(parent), MouseRoute::Click), box_(box) {
        static_cast<QCheckBox*>(widget_.data())->setTristate(true);
    }

private:
    void Apply(forms::Property property) override {
        auto* shown = static_cast<QCheckBox*>(widget_.data());
        using P = forms::Property;
        if (ShowsCaption(property)) shown->setText(CaptionWithAccessKey(box_.Caption(), box_.Font()));
        // Right-justified: the caption left of the box.
        if (property == P::Alignment)
            shown->setLayoutDirection(box_.alignment() == forms::Alignment::Right ? Qt::RightToLeft : Qt::LeftToRight);
        // 1 shows as checked and 2 as partly checked; any other value shows as unchecked.
        if (property == P::Value)
            shown->setCheckState(box_.Value() == 1   ? Qt::Checked
                                 : box_.Value() == 2 ? Qt::PartiallyChecked
                                                     : Qt::Unchecked);
    }
    forms::CheckBox& box_;
};

class OptionButtonPeer final : public ControlPeer {
public:
    OptionButtonPeer(Backend& backend, forms::OptionButton& option, QWidget* parent)
        : ControlPeer(backend, option, new ModelRadioButton(parent), MouseRoute::Click), option_(option) {
        // With Qt's exclusive groups on, checking one button would uncheck its siblings without
        // the model, and Qt would refuse setChecked(false) on the checked one. The model alone
        // decides which option is set.
        static_cast<QRadioButton*>(widget_.data())->setAutoExclusive(false);
    }

private:
    void Apply(forms::Property property) override {
        auto* shown = static_cast<QRadioButton*>(widget_.data());
        if (ShowsCaption(property)) shown->setText(CaptionWithAccessKey(option_.Caption(), option_.Font()));
        if (property == forms::Property::Value) shown->setChecked(option_.Value());
    }
    forms::OptionButton& option_;
};

// ---- containers ------------------------------------------------------------------

class FramePeer final : public ControlPeer {
public:
    FramePeer(Backend& backend, forms::Frame& frame, QWidget* parent)
        : ControlPeer(backend, frame, new QGroupBox(parent), MouseRoute::Click), frame_(frame) {}

private:
    void Apply(forms::Property property) override {
        if (ShowsCaption(property))
            static_cast<QGroupBox*>(widget_.data())->setTitle(CaptionWithAccessKey(frame_.Caption(), frame_.Font()));
    }
    forms::Frame& frame_;
};

// A picture (by id) drawn over the widget's background; containers too.
class PictureWidget final : public QFrame {
public:
    using QFrame::QFrame;
    // A null pixmap means no picture: only the frame and the background are painted.
    QPixmap picture;
    bool stretch = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        QFrame::paintEvent(event);
        if (picture.isNull()) return;
        QPainter painter(this);
        // Stretched, the picture fills the area inside the frame. Otherwise it keeps its own size
        // from the top left corner, and what reaches beyond the widget is cut off.
        if (stretch)
            painter.drawPixmap(contentsRect(), picture);
        else
            painter.drawPixmap(contentsRect().topLeft(), picture);
    }
};

class PicturePeer final : public ControlPeer {
public:
    PicturePeer(Backend& backend, forms::Control& control, QWidget* parent)
        : ControlPeer(backend, control, new PictureWidget(parent), MouseRoute::Click) {}

private:
    // Serves Image and PictureBox alike. The casts rest on kind(), so a further kind sent here by
    // MakeControlPeer would need its own branch.
    void Apply(forms::Property property) override {
        auto* shown = static_cast<PictureWidget*>(widget_.data());
        if (property == forms::Property::Picture) {
            const std::string& id = control_.kind() == forms::ControlKind::Image
                                        ? static_cast<forms::Image&>(control_).Picture()
                                        : static_cast<forms::PictureBox&>(control_).Picture();
            // An empty id, or no picture source installed, gives a null pixmap, which also clears
            // the picture shown before.
            shown->picture = !id.empty() && backend_.pictures ? backend_.pictures(id) : QPixmap();
            shown->update();
        }
        if (property == forms::Property::BorderStyle) {
            const int border = control_.kind() == forms::ControlKind::PictureBox
                                   ? static_cast<forms::PictureBox&>(control_).BorderStyle()
                                   : 0;
            shown->setFrameStyle(border == 1 ? QFrame::StyledPanel | QFrame::Sunken : QFrame::NoFrame);
        }
        // Read on every property, not just its own, so it is up to date whichever change arrives.
        if (control_.kind() == forms::ControlKind::Image) shown->stretch = static_cast<forms::Image&>(control_).Stretch();
    }
};

class ShapeWidget final : public QWidget {
public:
    ShapeWidget(QWidget* parent, forms::Shape& shape) : QWidget(parent), shape_(shape) {
        // Clicks pass through to whatever lies beneath the shape, so its peer needs no mouse
        // router.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const int width = std::max(1, shape_.BorderWidth());
        // Border style 0 means no outline. The transparent pen keeps its width, so the inset below
        // is the same with or without a line.
        QPen pen(shape_.BorderStyle() == 0 ? QColor(Qt::transparent) : ColorOf(shape_.BorderColor()), width);
        painter.setPen(pen);
        painter.setBrush(shape_.FillStyle() == 0 ? QBrush(ColorOf(shape_.FillColor())) : QBrush(Qt::NoBrush));
        if (shape_.BackStyle() == 1 && !forms::isSystemColor(shape_.BackColor()))
            painter.fillRect(rect(), ColorOf(shape_.BackColor()));
        // A pen is centred on its path, so half its width would fall outside the widget. With a
        // width of 4 the path moves in by 2 and the line covers pixels 0 to 4.
        QRectF box = QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
        // These three kinds keep equal sides: they use the largest square that fits, centred. A
        // box of 60 by 40 at the origin becomes 40 by 40 starting at x = 10.
        if (shape_.shape() == 1 || shape_.shape() == 3 || shape_.shape() == 5) {
            const double side = std::min(box.width(), box.height());
            box = QRectF(box.center().x() - side / 2, box.center().y() - side / 2, side, side);
        }
        // 2 and 3 are ellipse and circle, 4 and 5 the rounded forms; the rest, 0 and 1 among them,
        // are plain rectangles.
        switch (shape_.shape()) {
        case 2:
        case 3: painter.drawEllipse(box); break;
        case 4:
        case 5: painter.drawRoundedRect(box, box.width() / 8, box.height() / 8); break;
        default: painter.drawRect(box); break;
        }
    }

private:
    forms::Shape& shape_;
};

class ShapePeer final : public ControlPeer {
public:
    ShapePeer(Backend& backend, forms::Shape& shape, QWidget* parent)
        : ControlPeer(backend, shape, new ShapeWidget(parent, shape), MouseRoute::None) {}

private:
    // The widget reads the shape afresh at each paint, so whatever property changed, a repaint is
    // enough.
    void Apply(forms::Property) override { widget_->update(); }
};

// ---- the 3D controls -------------------------------------------------------------

// Caption text in a 3D style: 1/2 raised, 3/4 inset (light or heavy shading).
void DrawCaption3D(QPainter& painter, const QRect& area, Qt::Alignment alignment, const QString& text, int style,
                   const QPalette& palette, bool enabled) {
    // A disabled caption ignores the style: a light copy one pixel down and to the right lies
    // under the grey text, which makes it look engraved.
    if (!enabled) {
        painter.setPen(palette.color(QPalette::Light));
        painter.drawText(area.translated(1, 1), alignment, text);
        painter.setPen(palette.color(QPalette::Disabled, QPalette::ButtonText));
        painter.drawText(area, alignment, text);
        return;
    }
    // Two shifted copies go under the text. Style 2 puts light 2 pixels up and left and dark 2
    // pixels down and right; style 3 swaps the colours and shifts by 1. A style outside 1 to 4
    // gives flat text.
    if (style >= 1 && style <= 4) {
        const bool raised = style <= 2;
        const int depth = (style == 2 || style == 4) ? 2 : 1;
        painter.setPen(palette.color(raised ? QPalette::Light : QPalette::Dark));
        painter.drawText(area.translated(-depth, -depth), alignment, text);
        painter.setPen(palette.color(raised ? QPalette::Dark : QPalette::Light));
        painter.drawText(area.translated(depth, depth), alignment, text);
    }
    // Drawn last, so that the text itself covers the middle of its two shifted copies.
    painter.setPen(palette.color(QPalette::ButtonText));
    painter.drawText(area, alignment, text);
}

class Panel3DWidget final : public QFrame {
public:
    Panel3DWidget(QWidget* parent, forms::Panel3D& panel) : QFrame(parent), panel_(panel) {
        // Without tracking, Qt reports moves only while a button is held, and the model would miss
        // the pointer passing over the panel.
        setMouseTracking(true);
        setAutoFillBackground(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int bevel = std::max(1, panel_.BevelWidth());
        // Bevel 0 is none and 1 is sunken; any other value is drawn raised. The inner bevel
        // follows the same rule.
        if (panel_.BevelOuter() != 0)
            qDrawShadePanel(&painter, rect(), palette(), panel_.BevelOuter() == 1, bevel);
        // The outer bevel's width is taken off even when no bevel is drawn, so the caption stays
        // in place when BevelOuter changes.
        QRect inner = rect().adjusted(bevel, bevel, -bevel, -bevel);
        if (panel_.BevelInner() != 0) {
            // BorderWidth is the gap between the two bevels and counts only when there is an inner
            // one. With a bevel of 2 and a border of 3, the caption's area starts at 2 + 3 + 2 = 7
            // pixels, plus the 2 of side margin below.
            inner.adjust(panel_.BorderWidth(), panel_.BorderWidth(), -panel_.BorderWidth(), -panel_.BorderWidth());
            qDrawShadePanel(&painter, inner, palette(), panel_.BevelInner() == 1, bevel);
            inner.adjust(bevel, bevel, -bevel, -bevel);
        }
        const QString caption = CaptionShown(panel_.Caption(), panel_.Font());
        if (caption.isEmpty()) return;
        painter.setFont(font());
        DrawCaption3D(painter, inner.adjusted(2, 0, -2, 0), AlignmentOf(panel_.alignment()) | Qt::AlignVCenter,
                      caption, panel_.Font3D(), palette(), isEnabled());
    }

private:
    forms::Panel3D& panel_;
};

class Panel3DPeer final : public ControlPeer {
public:
    Panel3DPeer(Backend& backend, forms::Panel3D& panel, QWidget* parent)
        : ControlPeer(backend, panel, new Panel3DWidget(parent, panel), MouseRoute::Click) {}

private:
    void Apply(forms::Property) override { widget_->update(); }
};

class Button3DWidget final : public QWidget {
public:
    Button3DWidget(QWidget* parent, Backend& backend, forms::Button3D& button)
        : QWidget(parent), backend_(backend), button_(button) {
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Button));
        const int bevel = std::max(1, button_.BevelWidth());
        qDrawShadePanel(&painter, rect(), palette(), down_, bevel);
        // While the button is down its contents shift one pixel right and down along with the
        // sunken bevel.
        const QRect inner = rect().adjusted(bevel, bevel, -bevel, -bevel).translated(down_ ? 1 : 0, down_ ? 1 : 0);
        // A picture takes the place of the caption. The caption is drawn only when there is no
        // picture id or no picture source.
        if (!button_.Picture().empty() && backend_.pictures) {
            const QPixmap picture = backend_.pictures(button_.Picture());
            // The picture keeps its own size and is centred; a larger one is cut off at the
            // widget's edges.
            QRect place(QPoint(0, 0), picture.size());
            place.moveCenter(inner.center());
            if (isEnabled())
                painter.drawPixmap(place, picture);
            else
                style()->drawItemPixmap(&painter, place, Qt::AlignCenter,
                                        QIcon(picture).pixmap(picture.size(), QIcon::Disabled));
            return;
        }
        painter.setFont(font());
        DrawCaption3D(painter, inner, Qt::AlignCenter, CaptionShown(button_.Caption(), button_.Font()),
                      button_.Font3D(), palette(), isEnabled());
    }
    void mousePressEvent(QMouseEvent* event) override {
        // This changes the drawing only: the router has already told the model of the press before
        // the widget gets it.
        if (event->button() == Qt::LeftButton) SetDown(true);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) SetDown(false);
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        // While the left button is held, leaving the widget draws it up and coming back draws it
        // down again.
        if (event->buttons() & Qt::LeftButton) SetDown(rect().contains(event->position().toPoint()));
    }

private:
    void SetDown(bool down) {
        // Moves arrive in quick succession, so a repaint is asked for only when the state really
        // changes.
        if (down_ == down) return;
        down_ = down;
        update();
    }
    Backend& backend_;
    forms::Button3D& button_;
    bool down_ = false;
};

// The mouse router is installed before the widget handles the event, so the
// widget draws its pressed state and the model sees every button raw.
class Button3DPeer final : public ControlPeer {
public:
    Button3DPeer(Backend& backend, forms::Button3D& button, QWidget* parent)
        : ControlPeer(backend, button, new Button3DWidget(parent, backend, button), MouseRoute::Raw) {
        // Overrides the policy the base constructor chose from focusable(), so a click on this
        // button leaves the focus where it was, for example in the text being edited.
        widget_->setFocusPolicy(Qt::NoFocus);
    }

private:
    void Apply(forms::Property) override { widget_->update(); }
};

// ---- notebooks ----------------------------------------------------------------

class NotebookPeer final : public ControlPeer {
public:
    NotebookPeer(Backend& backend, forms::Notebook& notebook, QWidget* parent)
        : ControlPeer(backend, notebook, new QWidget(parent), MouseRoute::None), notebook_(notebook) {}

private:
    void Apply(forms::Property property) override {
        if (property != forms::Property::PageIndex) return;
        // Goes through all pages, since the one left has to be hidden as well as the new one
        // shown. Pages that have no widget yet are skipped.
        for (int i = 0; i < notebook_.PageCount(); ++i) {
            forms::NotebookPage* page = notebook_.page(i);
            if (QWidget* shown = backend_.WidgetOf(*page)) shown->setVisible(page->Visible() && page->isActivePage());
        }
    }
    forms::Notebook& notebook_;
};

class NotebookPagePeer final : public ControlPeer {
public:
    NotebookPagePeer(Backend& backend, forms::NotebookPage& page, QWidget* parent)
        : ControlPeer(backend, page, new QWidget(parent), MouseRoute::None), page_(page) {}

private:
    // changed() has by then shown or hidden the page by Visible alone; this runs after it and
    // hides the page again unless it is the active one.
    void Apply(forms::Property property) override {
        if (property == forms::Property::Visible || property == forms::Property::PageIndex)
            widget_->setVisible(page_.Visible() && page_.isActivePage());
    }
    forms::NotebookPage& page_;
};

// Controls without a window of their own (the common dialog).
class WindowlessPeer final : public forms::Peer {
public:
    void changed(forms::Property) override {}
};

// Hidden list boxes are mostly the programs' stores (the undo stacks hold
// thousands of entries): no widget mirrors one until it is made visible.
class HiddenListPeer final : public forms::Peer {
public:
    HiddenListPeer(Backend& backend, forms::Control& control) : backend_(backend), control_(control) {}

    void changed(forms::Property property) override {
        // The first time the list becomes visible, the real peer is made and takes over. ApplyAll
        // shows the current state, this change included, so it isn't passed on again. The peer is
        // kept when the list is hidden later.
        if (shown_ == nullptr && property == forms::Property::Visible && control_.Visible()) {
            shown_ = MakeListPeer(backend_, control_);
            // The cast requires MakeListPeer to return a ControlPeer; MakeControlPeer relies on
            // the same.
            static_cast<ControlPeer*>(shown_.get())->ApplyAll();
            return;
        }
        if (shown_ != nullptr) shown_->changed(property);
    }
    void listInserted(int index) override {
        // Before the widget exists there is nothing to update: the entries are held by the
        // control, so changes made until then need no record here.
        if (shown_ != nullptr) shown_->listInserted(index);
    }
    void listRemoved(int index) override {
        if (shown_ != nullptr) shown_->listRemoved(index);
    }
    void listCleared() override {
        if (shown_ != nullptr) shown_->listCleared();
    }

private:
    Backend& backend_;
    forms::Control& control_;
    // Null until the list is first made visible.
    std::unique_ptr<forms::Peer> shown_;
};

}  // namespace

std::unique_ptr<forms::Peer> MakeControlPeer(Backend& backend, forms::Control& control) {
    using K = forms::ControlKind;
    // The widget is created inside its container's widget, so the container's peer has to exist
    // before those of the controls in it.
    QWidget* parent = backend.ParentWidgetOf(control);
    std::unique_ptr<ControlPeer> peer;
    switch (control.kind()) {
    case K::Label: peer = std::make_unique<LabelPeer>(backend, static_cast<forms::Label&>(control), parent); break;
    case K::ListBox:
        // Returned without ApplyAll, as there is no widget to fill. A visible list box falls
        // through and is built like the other lists.
        if (!control.Visible()) return std::make_unique<HiddenListPeer>(backend, control);
        [[fallthrough]];
    case K::TextBox:
    case K::ComboBox:
    case K::DriveListBox:
    case K::DirListBox: {
        auto made = control.kind() == K::TextBox ? MakeTextBoxPeer(backend, control) : MakeListPeer(backend, control);
        static_cast<ControlPeer*>(made.get())->ApplyAll();
        return made;
    }
    case K::CommandButton:
        peer = std::make_unique<CommandButtonPeer>(backend, static_cast<forms::CommandButton&>(control), parent);
        break;
    case K::CheckBox: peer = std::make_unique<CheckBoxPeer>(backend, static_cast<forms::CheckBox&>(control), parent); break;
    case K::OptionButton:
        peer = std::make_unique<OptionButtonPeer>(backend, static_cast<forms::OptionButton&>(control), parent);
        break;
    case K::Frame: peer = std::make_unique<FramePeer>(backend, static_cast<forms::Frame&>(control), parent); break;
    case K::PictureBox:
    case K::Image: peer = std::make_unique<PicturePeer>(backend, control, parent); break;
    case K::Shape: peer = std::make_unique<ShapePeer>(backend, static_cast<forms::Shape&>(control), parent); break;
    case K::Panel3D: peer = std::make_unique<Panel3DPeer>(backend, static_cast<forms::Panel3D&>(control), parent); break;
    case K::Button3D:
        peer = std::make_unique<Button3DPeer>(backend, static_cast<forms::Button3D&>(control), parent);
        break;
    case K::Notebook:
        peer = std::make_unique<NotebookPeer>(backend, static_cast<forms::Notebook&>(control), parent);
        break;
    case K::NotebookPage:
        peer = std::make_unique<NotebookPagePeer>(backend, static_cast<forms::NotebookPage&>(control), parent);
        break;
    // Kinds without a case get a peer that ignores every change, so the caller receives an object
    // and not null.
    default: return std::make_unique<WindowlessPeer>();
    }
    // Run here and not in the constructors, where the virtual Apply would not yet reach the
    // subclass.
    peer->ApplyAll();
    return peer;
}

}  // namespace qtbackend
