#include "platform/qt/backend.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <cmath>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/qt/control_peers.h"
#include "platform/qt/document_box.h"
#include "platform/qt/fonts.h"
#include "platform/qt/form_window.h"
#include "platform/qt/keys.h"
#include "platform/qt/menu_peer.h"
#include "platform/qt/units.h"

namespace qtbackend {

namespace {

std::string Utf8Of(int codePoint) {
    const char32_t c = static_cast<char32_t>(codePoint);
    return QString::fromUcs4(&c, 1).toStdString();
}

// Keys belong to the model when they reach a widget of a form window; open
// menus and the service dialogs keep Qt's own handling. A detached window is
// no form's: its form may be destroyed while Qt still delivers its events
// (File > Exit ends the form before the window's deferred deletion).
FormWindow* FormWindowOf(QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget == nullptr || qobject_cast<QMenu*>(widget) != nullptr) return nullptr;
    auto* window = qobject_cast<FormWindow*>(widget->window());
    return window != nullptr && !window->Detached() ? window : nullptr;
}

}  // namespace

Backend::Backend(forms::Application& app) : app_(app) {
    app_.setPeerFactory(this);
    // A text is as wide as Qt's text layout takes it (a pixel more than the
    // glyphs' advances), a fraction of a pixel counted whole: a label sized to
    // less wraps its last word away.
    app_.textWidth = [this](std::string_view text, const forms::Font& font) {
        const QFontMetricsF metrics(DesktopFont({font.name, font.size, font.bold, font.italic}));
        const QString shown = IsSymbolFont(font.name) ? SymbolCaption(text)
                                                      : QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        const int pixels = static_cast<int>(std::ceil(metrics.size(Qt::TextSingleLine, shown).width()));
        int units = FromPixels(pixels);
        while (ToPixels(units) < pixels) ++units;
        return units;
    };
    app_.realTextMetrics = true;
    qApp->installEventFilter(this);
}

Backend::~Backend() {
    qApp->removeEventFilter(this);
    if (app_.peerFactory() == this) app_.setPeerFactory(nullptr);
}

int Backend::ToPixels(int units) const {
    return app_.scaleMode() == forms::ScaleMode::Twips ? TwipsToPixels(units, ScreenLogicalDpi())
                                                       : DesignPixelsToPixels(units, ScreenLogicalDpi());
}

int Backend::FromPixels(int pixels) const {
    return app_.scaleMode() == forms::ScaleMode::Twips ? PixelsToTwips(pixels, ScreenLogicalDpi())
                                                       : PixelsToDesignPixels(pixels, ScreenLogicalDpi());
}

void Backend::Register(const void* model, QObject* shown) { shown_[model] = shown; }
void Backend::Unregister(const void* model) { shown_.erase(model); }

QObject* Backend::Shown(const void* model) const {
    auto found = shown_.find(model);
    return found == shown_.end() ? nullptr : found->second;
}

FormWindow* Backend::WindowOf(const forms::Form& form) const { return qobject_cast<FormWindow*>(Shown(&form)); }
QWidget* Backend::WidgetOf(const forms::Control& control) const { return qobject_cast<QWidget*>(Shown(&control)); }

QWidget* Backend::ParentWidgetOf(const forms::Control& control) const {
    if (forms::Control* container = control.container().asControl()) {
        if (QWidget* widget = WidgetOf(*container)) return widget;
    }
    FormWindow* window = WindowOf(control.form());
    return window != nullptr ? window->Client() : nullptr;
}

forms::Control* Backend::ControlAt(QWidget* widget) const {
    for (; widget != nullptr; widget = widget->parentWidget()) {
        auto found = controls_.find(widget);
        if (found != controls_.end()) return found->second;
        if (widget->isWindow()) break;
    }
    return nullptr;
}

void Backend::Bind(QWidget* widget, forms::Control& control) { controls_[widget] = &control; }
void Backend::Unbind(QWidget* widget) { controls_.erase(widget); }

std::unique_ptr<forms::Peer> Backend::createPeer(forms::Form& form) { return MakeFormPeer(*this, form); }

std::unique_ptr<forms::Peer> Backend::createPeer(forms::Control& control) {
    if (control.kind() == forms::ControlKind::Menu) return MakeMenuPeer(*this, static_cast<forms::Menu&>(control));
    return MakeControlPeer(*this, control);
}

void Backend::runModal(forms::Form& form) {
    ++modalDepth_;
    QEventLoop loop;
    while (!form.modalDone() && !app_.ended()) loop.processEvents(QEventLoop::WaitForMoreEvents);
    --modalDepth_;
}

void Backend::Wake() {
    QTimer::singleShot(0, this, [] {});
}

void Backend::popupMenu(forms::Menu& menu, std::optional<int> x, std::optional<int> y) {
    auto* shown = qobject_cast<QMenu*>(Shown(&menu));
    if (shown == nullptr) return;
    QPoint at = QCursor::pos();
    if (x && y) {
        if (FormWindow* window = WindowOf(menu.form()))
            at = window->Client()->mapToGlobal(QPoint(ToPixels(*x), ToPixels(*y)));
    }
    ++popupDepth_;
    shown->exec(at);
    --popupDepth_;
    // Escape or a click outside ends the popup with no pick, which the model
    // hears nothing of: its menu would stay open, and the input that raised
    // the popup would then drop it down from the menu bar.
    if (QApplication::activePopupWidget() == nullptr) input().userCloseMenus();
}

void Backend::programEnded() {
    Wake();
    QCoreApplication::exit(0);
}

// The window manager activates windows on its own, and the model activates
// forms and asks for their windows: echoing every activation back would make
// two windows take turns for ever. The model hears of a window only when the
// user acts in it.
void Backend::FollowUser(FormWindow& window) {
    if (app_.activeForm() != &window.form()) input().userActivate(window.form());
}

void Backend::AfterInput() {
    ShowOpenMenu();
    app_.collectGarbage();
}

// Alt and a title's access key open the title in the model; the menu bar shows
// it, and from then on the open menu takes the keys as menus do.
void Backend::ShowOpenMenu() {
    forms::Menu* open = input().openMenu();
    if (open == nullptr || QApplication::activePopupWidget() != nullptr) return;
    forms::Menu* title = open;
    while (title->parentMenu() != nullptr) title = title->parentMenu();
    FormWindow* window = WindowOf(title->form());
    auto* menu = qobject_cast<QMenu*>(Shown(title));
    if (window == nullptr || menu == nullptr || window->MenuBar() == nullptr) return;
    window->MenuBar()->setActiveAction(menu->menuAction());
}

namespace {

// What the user does with the mouse, keyboard or pen, which a window the
// model disabled does not take.
bool IsUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
    case QEvent::ToolTip:
    case QEvent::ContextMenu:
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::TouchBegin:
    case QEvent::DragEnter:
    case QEvent::Drop: return true;
    default: return false;
    }
}

}  // namespace

bool Backend::eventFilter(QObject* watched, QEvent* event) {
    // A window the model disabled keeps its look (its widgets stay enabled,
    // nothing is greyed); only its input is blocked. A key is claimed before
    // Qt's shortcuts see it, or the menu bar's access keys would open menus.
    if (IsUserInput(event->type())) {
        if (FormWindow* window = FormWindowOf(watched); window != nullptr && !window->form().Enabled()) {
            if (event->type() == QEvent::ShortcutOverride) event->accept();
            return true;
        }
    }
    switch (event->type()) {
    case QEvent::ShortcutOverride:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::InputMethod:
        if (FormWindowOf(watched) != nullptr) return RouteKey(static_cast<QWidget*>(watched), event);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (FormWindow* window = FormWindowOf(watched)) FollowUser(*window);
        break;
    case QEvent::FocusIn:
        // Only a click is the user's choice of control; focus that follows
        // window activation or the model's own SetFocus is not news to it.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason && FormWindowOf(watched) != nullptr) {
            forms::Control* control = ControlAt(static_cast<QWidget*>(watched));
            if (control != nullptr && app_.focusedControl() != control && !input().userFocus(*control)) {
                forms::Control* focused = app_.focusedControl();
                if (QWidget* keep = focused ? WidgetOf(*focused) : nullptr) QTimer::singleShot(0, keep, [keep] { keep->setFocus(); });
            }
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// No widget of a form acts on a key by itself: Qt's shortcuts (mnemonics of
// buttons and menu titles included) never fire, and every key goes to the
// model, which edits, moves the caret, presses buttons and runs menu
// shortcuts by its own rules and tells the peers what changed.
bool Backend::RouteKey(QWidget* receiver, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
        return true;
    }
    if (FormWindow* window = FormWindowOf(receiver)) FollowUser(*window);
    if (event->type() == QEvent::InputMethod) {
        const QString commit = static_cast<QInputMethodEvent*>(event)->commitString();
        if (!commit.isEmpty()) input().userTypeText(commit.toStdString());
        AfterInput();
        return true;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    const KeyStroke stroke = StrokeOf(*key);
    if (event->type() == QEvent::KeyRelease) {
        if (stroke.keyCode != 0) input().userKeyUp(stroke.keyCode, stroke.shift);
        return true;
    }
    // Before the model, which may close the box's window.
    if (auto* box = qobject_cast<DocumentBox*>(receiver)) box->KeyComing(stroke);
    if (stroke.keyCode != 0)
        input().userKeyDown(stroke.keyCode, stroke.shift, stroke.character != 0 ? Utf8Of(stroke.character) : "");
    else if (stroke.character != 0)
        input().userTypeText(Utf8Of(stroke.character));
    AfterInput();
    return true;
}

}  // namespace qtbackend
