#include "platform/qt/form_window.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/forms/forms.h"
#include "platform/qt/backend.h"
#include "platform/qt/control_peers.h"
#include "platform/qt/fonts.h"
#include "platform/qt/screen.h"

namespace qtbackend {

namespace {

bool Sizable(forms::BorderStyle style) {
    return style == forms::BorderStyle::Sizable || style == forms::BorderStyle::SizableToolWindow;
}

class Applying {
public:
    explicit Applying(int& depth) : depth_(depth) { ++depth_; }
    ~Applying() { --depth_; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;

private:
    int& depth_;
};

// Qt names a window without a title after the program; a form without a
// caption keeps its title bar empty.
QString TitleOf(const forms::Form& form) {
    const QString caption = QString::fromStdString(form.Caption());
    return caption.isEmpty() ? QStringLiteral(" ") : caption;
}

// A dialog's border marks a window that belongs to the one it is opened
// from even while that one stays enabled (a search window over the window it
// searches).
bool DialogBorder(forms::BorderStyle style) {
    return style == forms::BorderStyle::FixedDialog || style == forms::BorderStyle::FixedToolWindow ||
           style == forms::BorderStyle::SizableToolWindow;
}

// The window keeps its widgets enabled so that it keeps its look; what a
// screen reader hears is the model's state.
class FormWindowAccessible final : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(FormWindow* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        const auto* window = static_cast<const FormWindow*>(widget());
        if (!window->Detached() && !window->form().Enabled()) {
            state.disabled = true;
            state.focusable = false;
            state.focused = false;
        }
        return state;
    }
};

QAccessibleInterface* FormWindowAccessibility(const QString& className, QObject* object) {
    if (className != QLatin1String(FormWindow::staticMetaObject.className())) return nullptr;
    auto* window = qobject_cast<FormWindow*>(object);
    return window != nullptr ? new FormWindowAccessible(window) : nullptr;
}

}  // namespace

FormWindow::FormWindow(Backend& backend, forms::Form& form)
    : QWidget(nullptr, Qt::Window), backend_(backend), form_(form), client_(new QWidget(this)) {
    setObjectName(QString::fromStdString(form.Name()));
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_, 1);
    client_->setObjectName(QStringLiteral("client"));
    client_->setAutoFillBackground(true);
    setFont(DesktopFont({form.Font().name, form.Font().size, form.Font().bold, form.Font().italic,
                         form.Font().underline, form.Font().strikethrough}));
    setWindowTitle(TitleOf(form));
    ApplyBackColor();
    ApplyFlags();
    ApplyGeometry();
    static const bool accessibilityInstalled = (QAccessible::installFactory(FormWindowAccessibility), true);
    (void)accessibilityInstalled;
}

FormWindow::~FormWindow() = default;

QMenuBar* FormWindow::EnsureMenuBar() {
    if (menuBar_ == nullptr) {
        menuBar_ = new QMenuBar(this);
        menuBar_->setNativeMenuBar(false);
        static_cast<QVBoxLayout*>(layout())->setMenuBar(menuBar_);
        ApplyGeometry();
    }
    return menuBar_;
}

// A window shown while the one it is opened from is disabled belongs to that
// one, and so does a window with a dialog's border: the window manager keeps
// it above its owner and out of the task bar.
// It is not the owner's child widget, so that it is deleted with its own form
// and never moves with the owner's geometry. Decided at each show, since a
// hidden window may be shown again from another.
void FormWindow::ApplyOwner() {
    forms::Form* opener = form_.opener();
    FormWindow* owner = opener != nullptr && (!opener->Enabled() || DialogBorder(form_.BorderStyle()))
                            ? backend_.WindowOf(*opener)
                            : nullptr;
    if (owner == this) owner = nullptr;
    if (owner != owner_) {
        owner_ = owner;
        ApplyFlags();
    }
    winId();
    if (owner != nullptr) owner->winId();
    windowHandle()->setTransientParent(owner != nullptr ? owner->windowHandle() : nullptr);
}

void FormWindow::ApplyFlags() {
    const forms::BorderStyle style = form_.BorderStyle();
    Qt::WindowFlags flags = Qt::CustomizeWindowHint;
    // Only a dialog type makes the platform name the owner to the window manager.
    flags |= owner_ != nullptr ? Qt::Dialog
             : (style == forms::BorderStyle::FixedToolWindow || style == forms::BorderStyle::SizableToolWindow)
                 ? Qt::Tool
                 : Qt::Window;
    if (style == forms::BorderStyle::None) {
        flags |= Qt::FramelessWindowHint;
    } else {
        flags |= Qt::WindowTitleHint;
        if (form_.ControlBox()) {
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
            if (form_.MinButton()) flags |= Qt::WindowMinimizeButtonHint;
            if (form_.MaxButton() && Sizable(style)) flags |= Qt::WindowMaximizeButtonHint;
        }
    }
    const bool wasVisible = isVisible();
    Applying applying(applying_);
    setWindowFlags(flags);
    if (form_.isModal()) setWindowModality(Qt::ApplicationModal);
    if (wasVisible) show();
}

// The model's outer size is the client size plus a nominal frame; the window
// gets the client size (and its real menu bar), whatever frame the window
// manager draws around it. A window on screen maximised or minimised is the
// window manager's to size; one not yet shown takes the model's normal bounds
// whatever its state, since a window that never had a size is never mapped
// and restoring it needs them.
void FormWindow::ApplyGeometry() {
    Applying applying(applying_);
    if (form_.WindowState() != forms::vbNormal && isVisible()) return;
    const forms::Form::Bounds bounds = form_.NormalBounds();
    const forms::FrameSize frame = forms::nominalFrame(form_.BorderStyle(), form_.hasMenuBar(), backend_.app().scaleMode());
    const int clientWidth = backend_.ToPixels(std::max(0, bounds.width - frame.width));
    const int clientHeight = backend_.ToPixels(std::max(0, bounds.height - frame.height));
    const int menuHeight = MenuBarHeight(std::max(clientWidth, 1));
    const QSize size(std::max(clientWidth, 1), std::max(clientHeight, 1) + menuHeight);
    if (Sizable(form_.BorderStyle())) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(size);
    } else {
        setFixedSize(size);
    }
    move(backend_.ToPixels(bounds.left), backend_.ToPixels(bounds.top));
}

// The menu bar's height depends on its titles and style, which are complete
// only once the window is polished: measured then, as the layout will.
int FormWindow::MenuBarHeight(int width) const {
    if (menuBar_ == nullptr) return 0;
    menuBar_->ensurePolished();
    const int height = menuBar_->heightForWidth(width);
    return std::max(height, menuBar_->sizeHint().height());
}

void FormWindow::ApplyVisible() {
    Applying applying(applying_);
    if (form_.Visible()) {
        if (!isVisible()) {
            ApplyOwner();
            LinkLabels();
            // The menus were made after the window took its size.
            ApplyGeometry();
        }
        if (form_.isModal() && windowModality() != Qt::ApplicationModal) {
            hide();
            setWindowModality(Qt::ApplicationModal);
        }
        show();
        if (form_.Enabled()) {
            raise();
            activateWindow();
        }
    } else {
        hide();
    }
    backend_.Wake();
}

// A label names the field its access key leads to, so that assistive
// technology reads the field by its label.
void FormWindow::LinkLabels() {
    for (forms::Control* control : form_.controls()) {
        if (control->kind() != forms::ControlKind::Label || control->accessKey() == 0) continue;
        auto* label = qobject_cast<QLabel*>(backend_.WidgetOf(*control));
        forms::Control* field = forms::labelledControl(*control);
        if (label != nullptr && field != nullptr) label->setBuddy(backend_.WidgetOf(*field));
    }
}

FormWindow* ActiveFormWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<FormWindow*>(widget);
        if (window != nullptr && !window->Detached() && window->isVisible() && window->form().isActive()) return window;
    }
    return nullptr;
}

void FormWindow::AnnounceEnabled() {
    QAccessible::State changed;
    changed.disabled = true;
    QAccessibleStateChangeEvent event(this, changed);
    QAccessible::updateAccessibility(&event);
}

// A window that takes no input passes the activation on to the window that
// holds it so: the modal dialog running, else the model's active form, else
// the window it owns. The window manager activates it on a click or from the
// task bar; the user then finds the focus where the keys are taken.
void FormWindow::ForwardActivation() {
    QWidget* target = QApplication::activeModalWidget();
    if (target == nullptr && !form_.Enabled()) {
        forms::Form* active = backend_.app().activeForm();
        if (active != nullptr && active != &form_ && active->Visible() && active->Enabled())
            target = backend_.WindowOf(*active);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* owned = qobject_cast<FormWindow*>(window);
            if (target == nullptr && owned != nullptr && owned->owner_ == this && owned->isVisible() &&
                !owned->detached_ && owned->form().Enabled())
                target = owned;
        }
    }
    if (target == nullptr || target == this || !target->isVisible()) return;
    QTimer::singleShot(0, target, [target] {
        if (!target->isVisible()) return;
        target->raise();
        target->activateWindow();
    });
}

// The client area shows the form's own background colour, and the controls
// on it inherit it as they inherit a frame's; a form in the system's colours
// keeps the style's.
void FormWindow::ApplyBackColor() {
    QPalette palette;
    if (!forms::isSystemColor(form_.BackColor())) palette.setColor(QPalette::Window, ColorOf(form_.BackColor()));
    client_->setPalette(palette);
}

void FormWindow::ApplyWindowState() {
    Applying applying(applying_);
    switch (form_.WindowState()) {
    case forms::vbMinimized: setWindowState(Qt::WindowMinimized); break;
    case forms::vbMaximized: setWindowState(Qt::WindowMaximized); break;
    default: setWindowState(Qt::WindowNoState); break;
    }
}

void FormWindow::ApplyPointer() {
    if (std::optional<Qt::CursorShape> shape = CursorOf(form_.MousePointer()))
        setCursor(*shape);
    else
        unsetCursor();
}

// The window manager's close button is a request to the model: the form's
// Cancel path, its Unload, or nothing; the model hides or unloads the form.
void FormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (applying_ == 0 && !detached_) {
        backend_.input().userCloseRequest(form_);
        backend_.AfterInput();
    }
}

void FormWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (applying_ != 0 || detached_ || !isVisible() || form_.WindowState() == forms::vbMinimized) return;
    const forms::FrameSize frame = forms::nominalFrame(form_.BorderStyle(), form_.hasMenuBar(), backend_.app().scaleMode());
    const int width = backend_.FromPixels(client_->width()) + frame.width;
    const int height = backend_.FromPixels(client_->height()) + frame.height;
    if (width == form_.Width() && height == form_.Height()) return;
    backend_.input().userResize(form_, width, height);
    // The model may have refused the size or kept a minimum.
    ApplyGeometry();
    backend_.AfterInput();
}

void FormWindow::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    if (applying_ != 0 || detached_ || !isVisible() || form_.WindowState() != forms::vbNormal) return;
    const int left = backend_.FromPixels(x()), top = backend_.FromPixels(y());
    if (left == form_.Left() && top == form_.Top()) return;
    backend_.input().userMove(form_, left, top);
}

void FormWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (detached_) return;
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) ForwardActivation();
    if (applying_ != 0) return;
    if (event->type() == QEvent::WindowStateChange) {
        const Qt::WindowStates states = windowState();
        const int state = (states & Qt::WindowMinimized)   ? forms::vbMinimized
                          : (states & Qt::WindowMaximized) ? forms::vbMaximized
                                                           : forms::vbNormal;
        if (state != form_.WindowState()) {
            backend_.input().userWindowState(form_, state);
            backend_.AfterInput();
        }
    }
}

namespace {

class FormPeer final : public forms::Peer {
public:
    FormPeer(Backend& backend, forms::Form& form) : backend_(backend), form_(form), window_(new FormWindow(backend, form)) {
        backend_.Register(&form_, window_);
        window_->ApplyPointer();
        if (form_.WindowState() != forms::vbNormal) window_->ApplyWindowState();
    }
    ~FormPeer() override {
        backend_.Unregister(&form_);
        window_->Detach();
        window_->hide();
        window_->deleteLater();
        backend_.Wake();
    }

    void changed(forms::Property property) override {
        using P = forms::Property;
        switch (property) {
        case P::Caption: window_->setWindowTitle(TitleOf(form_)); break;
        case P::Left:
        case P::Top:
        case P::Width:
        case P::Height: window_->ApplyGeometry(); break;
        case P::Visible: window_->ApplyVisible(); break;
        case P::WindowState: window_->ApplyWindowState(); break;
        case P::BorderStyle:
        case P::ControlBox:
        case P::MinButton:
        case P::MaxButton: window_->ApplyFlags(); break;
        case P::MousePointer: window_->ApplyPointer(); break;
        case P::BackColor: window_->ApplyBackColor(); break;
        case P::Enabled: window_->AnnounceEnabled(); break;
        case P::Active:
            if (form_.isActive()) {
                window_->raise();
                window_->activateWindow();
            }
            break;
        case P::ModalResult: backend_.Wake(); break;
        default: break;
        }
    }

private:
    Backend& backend_;
    forms::Form& form_;
    FormWindow* window_;
};

}  // namespace

std::unique_ptr<forms::Peer> MakeFormPeer(Backend& backend, forms::Form& form) {
    return std::make_unique<FormPeer>(backend, form);
}

}  // namespace qtbackend
