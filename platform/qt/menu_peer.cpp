#include "platform/qt/menu_peer.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "platform/qt/backend.h"
#include "platform/qt/form_window.h"

namespace qtbackend {

namespace {

class MenuPeer final : public forms::Peer {
public:
    MenuPeer(Backend& backend, forms::Menu& menu) : backend_(backend), menu_(menu) {
        QWidget* parent = ParentMenu();
        if (menu_.hasItems() || menu_.isTitle()) {
            submenu_ = new QMenu(parent);
            submenu_->setObjectName(QString::fromStdString(menu_.Name()));
            action_ = submenu_->menuAction();
            backend_.Register(&menu_, submenu_);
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

    void Closing() {
        QTimer::singleShot(0, submenu_, [this] {
            if (QApplication::activePopupWidget() == nullptr && backend_.input().openMenu() != nullptr)
                backend_.input().userCloseMenus();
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
