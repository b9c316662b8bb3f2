#include "platform/qt/form_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QVBoxLayout>
#include <QWindow>

#include "platform/qt/backend.h"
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
    ApplyFlags();
    ApplyGeometry();
    SetTransientOwner();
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

// A dialog stays above the window that was active when it opened, but is
// not its child: disabling that window must leave the dialog usable.
void FormWindow::SetTransientOwner() {
    forms::Form* owner = backend_.app().activeForm();
    if (owner == nullptr || owner == &form_) {
        for (forms::Form* candidate : backend_.app().forms())
            if (candidate != &form_ && candidate->hasMenuBar() && backend_.WindowOf(*candidate)) owner = candidate;
    }
    FormWindow* ownerWindow = owner && owner != &form_ ? backend_.WindowOf(*owner) : nullptr;
    if (ownerWindow == nullptr) return;
    winId();
    ownerWindow->winId();
    windowHandle()->setTransientParent(ownerWindow->windowHandle());
}

void FormWindow::ApplyFlags() {
    const forms::BorderStyle style = form_.BorderStyle();
    Qt::WindowFlags flags = Qt::CustomizeWindowHint;
    flags |= (style == forms::BorderStyle::FixedToolWindow || style == forms::BorderStyle::SizableToolWindow)
                 ? Qt::Tool
             : style == forms::BorderStyle::FixedDialog ? Qt::Dialog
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
        // The menus were made after the window took its size.
        if (!isVisible()) ApplyGeometry();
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
    if (applying_ != 0 || detached_) return;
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
