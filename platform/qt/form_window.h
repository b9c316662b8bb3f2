// A form's window: the menu bar above a client area in which the controls sit
// at absolute positions.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/forms/form.h"

class QMenuBar;

namespace qtbackend {

class Backend;

class FormWindow final : public QWidget {
    Q_OBJECT
public:
    FormWindow(Backend& backend, forms::Form& form);
    ~FormWindow() override;

    forms::Form& form() const { return form_; }
    QWidget* Client() const { return client_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    QMenuBar* EnsureMenuBar();
    // The window this one was shown over and stays above; null for a window
    // of its own (the first window, or one opened beside an enabled one).
    FormWindow* Owner() const { return owner_; }

    // The model's state, shown.
    void ApplyGeometry();
    void ApplyFlags();
    void ApplyVisible();
    void ApplyWindowState();
    void ApplyPointer();
    void ApplyBackColor();
    // Tells assistive technology that the window's input is blocked or free.
    void AnnounceEnabled();
    // The form's peer is gone, and the form itself may be: the window only
    // waits to be deleted and tells the model nothing more.
    void Detach() { detached_ = true; }
    bool Detached() const { return detached_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void ApplyOwner();
    void LinkLabels();
    void ForwardActivation();
    int MenuBarHeight(int width) const;

    Backend& backend_;
    forms::Form& form_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    QPointer<FormWindow> owner_;
    int applying_ = 0;  // the window is being set from the model
    bool detached_ = false;
};

std::unique_ptr<forms::Peer> MakeFormPeer(Backend& backend, forms::Form& form);

// The shown window of the model's active form, while its form lives; null
// when there is none.
FormWindow* ActiveFormWindow();

}  // namespace qtbackend
