// The desktop backend: forms of the model shown as Qt widgets.
//
// Backend is the model's PeerFactory. It keeps which widget shows which form
// or control, converts the program's units to pixels, sends every key of a
// form window through the model's key pipeline (forms::Input) and runs the
// nested event loops of modal forms and popups.
#pragma once

#include <QObject>
#include <QPixmap>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/forms/forms.h"

class QMenu;
class QWidget;

namespace qtbackend {

class FormWindow;

class Backend final : public QObject, public forms::PeerFactory {
    Q_OBJECT
public:
    explicit Backend(forms::Application& app);
    ~Backend() override;

    forms::Application& app() const { return app_; }
    forms::Input& input() const { return app_.input(); }

    // ---- units ----------------------------------------------------------------
    int ToPixels(int units) const;
    int FromPixels(int pixels) const;

    // ---- which widget shows what -----------------------------------------------
    void Register(const void* model, QObject* shown);
    void Unregister(const void* model);
    QObject* Shown(const void* model) const;
    FormWindow* WindowOf(const forms::Form& form) const;
    QWidget* WidgetOf(const forms::Control& control) const;
    // Where a control's widget goes: its container's widget.
    QWidget* ParentWidgetOf(const forms::Control& control) const;
    // The control a widget (or a widget inside it) shows; null when none.
    forms::Control* ControlAt(QWidget* widget) const;
    void Bind(QWidget* widget, forms::Control& control);
    void Unbind(QWidget* widget);

    // Pictures by the design's picture id; the programs install their own.
    std::function<QPixmap(const std::string& pictureId)> pictures;

    // ---- after each piece of input -------------------------------------------------
    // Shows the menu the model opened by keyboard, and drops finished forms.
    void AfterInput();
    bool InPopup() const { return popupDepth_ > 0; }

    // ---- PeerFactory ---------------------------------------------------------------
    std::unique_ptr<forms::Peer> createPeer(forms::Form& form) override;
    std::unique_ptr<forms::Peer> createPeer(forms::Control& control) override;
    void runModal(forms::Form& form) override;
    void popupMenu(forms::Menu& menu, std::optional<int> x, std::optional<int> y) override;
    void programEnded() override;

    // Wakes a running nested loop so it tests its end condition.
    void Wake();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool RouteKey(QWidget* receiver, QEvent* event);
    void FollowUser(FormWindow& window);
    void ShowOpenMenu();

    forms::Application& app_;
    std::unordered_map<const void*, QObject*> shown_;
    std::unordered_map<QWidget*, forms::Control*> controls_;
    int popupDepth_ = 0;
    int modalDepth_ = 0;
};

}  // namespace qtbackend
