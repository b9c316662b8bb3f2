#include "platform/qt/menu_peer.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/qt/backend.h"
#include "platform/qt/form_window.h"

namespace qtbackend {

namespace {

// Qt closes a menu (Escape, a pick, a click outside) by destroying its
// native window, and the window it makes for the next showing is typed as a
// normal window, as is a menu popped up over a window: neither would read as
// a menu to the window manager, a compositor or assistive technology. Each
// showing gives the window its type again before it is mapped: a drop-down
// menu under the menu bar (Qt marks those), a popup menu otherwise.
class MenuWindowType final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* menu = static_cast<QWidget*>(watched);
            const bool dropDown = menu->testAttribute(Qt::WA_X11NetWmWindowTypeDropDownMenu);
            const Qt::WidgetAttribute type =
                dropDown ? Qt::WA_X11NetWmWindowTypeDropDownMenu : Qt::WA_X11NetWmWindowTypePopupMenu;
            menu->setAttribute(dropDown ? Qt::WA_X11NetWmWindowTypePopupMenu : Qt::WA_X11NetWmWindowTypeDropDownMenu,
                               false);
            // Setting an attribute it already has would not reach the window.
            menu->setAttribute(type, false);
            menu->setAttribute(type, true);
        }
        return QObject::eventFilter(watched, event);
    }
};

class MenuPeer final : public forms::Peer {
public:
    MenuPeer(Backend& backend, forms::Menu& menu) : backend_(backend), menu_(menu) {
        QWidget* parent = ParentMenu();
        if (menu_.hasItems() || menu_.isTitle()) {
            submenu_ = new QMenu(parent);
            submenu_->setObjectName(QString::fromStdString(menu_.Name()));
            action_ = submenu_->menuAction();
            backend_.Register(&menu_, submenu_);
            submenu_->installEventFilter(new MenuWindowType(submenu_));
            QObject::connect(submenu_, &QMenu::aboutToShow, submenu_, [this] { Opening(); });
            QObject::connect(submenu_, &QMenu::aboutToHide, submenu_, [this] { Closing(); });
        } else {
            action_ = new QAction(parent);
            action_->setObjectName(QString::fromStdString(menu_.Name()));
            backend_.Register(&menu_, action_);
            QObject::connect(action_, &QAction::triggered, action_, [this] { Picked(); });
        }
        ApplyText();
        action_->setSeparator(menu_.isSeparator());
        ApplyEnabled();
        action_->setVisible(menu_.Visible());
        ApplyChecked();
        if (parent != nullptr) parent->addAction(action_);
        // The menu bar's height is part of the window's size.
        if (menu_.isTitle())
            if (FormWindow* window = backend_.WindowOf(menu_.form())) window->ApplyGeometry();
    }

    ~MenuPeer() override {
        *alive_ = false;
        backend_.Unregister(&menu_);
        QObject::disconnect(action_, nullptr, nullptr, nullptr);
        if (submenu_ != nullptr) {
            QObject::disconnect(submenu_, nullptr, nullptr, nullptr);
            submenu_->deleteLater();
        } else {
            action_->deleteLater();
        }
    }

    void changed(forms::Property property) override {
        using P = forms::Property;
        switch (property) {
        case P::Caption:
            action_->setSeparator(menu_.isSeparator());
            ApplyText();
            break;
        case P::Shortcut: ApplyText(); break;
        case P::Enabled: ApplyEnabled(); break;
        case P::Visible: action_->setVisible(menu_.Visible()); break;
        case P::Checked: ApplyChecked(); break;
        default: break;
        }
    }

private:
    QWidget* ParentMenu() const {
        if (forms::Menu* parent = menu_.parentMenu()) return qobject_cast<QMenu*>(backend_.Shown(parent));
        FormWindow* window = backend_.WindowOf(menu_.form());
        return window != nullptr ? window->EnsureMenuBar() : nullptr;
    }

    // A menu's widget passes its enabled state to its title, and Qt enables a
    // window's child widgets with the window: the widget is disabled in its
    // own right, so that re-enabling the window leaves a disabled title grey.
    void ApplyEnabled() {
        if (submenu_ != nullptr) submenu_->setEnabled(menu_.Enabled());
        action_->setEnabled(menu_.Enabled());
    }

    void ApplyText() {
        // A separator is a line only; a text would be drawn as its heading.
        if (menu_.isSeparator()) {
            action_->setText(QString());
            return;
        }
        QString text = QString::fromStdString(menu_.Caption());
        if (menu_.shortcut()) text += QLatin1Char('\t') + QString::fromStdString(menu_.shortcut().text());
        action_->setText(text);
    }

    void ApplyChecked() {
        action_->setCheckable(menu_.Checked());
        action_->setChecked(menu_.Checked());
    }

    // Opening a title or submenu is its Click in the model, where the program
    // enables and checks items before they show. A menu the model opened
    // itself (by its access key) or a popup it runs is not opened twice.
    void Opening() {
        if (backend_.InPopup() || backend_.input().openMenu() == &menu_) return;
        backend_.input().userOpenMenu(menu_);
    }

    // Escape leaves Qt's menu bar holding the keyboard focus, as if the user
    // went on walking the bar; in the model the menus are closed and the keys
    // go to the focused control, which gets the focus back (and with it its
    // caret).
    void Closing() {
        QTimer::singleShot(0, submenu_, [this, alive = std::weak_ptr<bool>(alive_)] {
            const std::shared_ptr<bool> peer = alive.lock();
            if (!peer || !*peer || QApplication::activePopupWidget() != nullptr) return;
            if (backend_.input().openMenu() != nullptr) backend_.input().userCloseMenus();
            FormWindow* window = backend_.WindowOf(menu_.form());
            QMenuBar* bar = window != nullptr ? window->MenuBar() : nullptr;
            if (bar == nullptr || !bar->hasFocus()) return;
            forms::Control* focused = backend_.app().focusedControl();
            QWidget* keep =
                focused != nullptr && &focused->form() == &menu_.form() ? backend_.WidgetOf(*focused) : nullptr;
            if (keep != nullptr)
                keep->setFocus(Qt::OtherFocusReason);
            else
                bar->clearFocus();
        });
    }

    void Picked() {
        // The pick may unload the form and with it this peer.
        const std::shared_ptr<bool> alive = alive_;
        Backend& backend = backend_;
        backend.input().userPickMenu(menu_);
        if (*alive) ApplyChecked();
        backend.AfterInput();
    }

    Backend& backend_;
    forms::Menu& menu_;
    QMenu* submenu_ = nullptr;
    QAction* action_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace

std::unique_ptr<forms::Peer> MakeMenuPeer(Backend& backend, forms::Menu& menu) {
    return std::make_unique<MenuPeer>(backend, menu);
}

}  // namespace qtbackend
