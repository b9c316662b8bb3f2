// A form's window: the menu bar above a client area in which the controls sit
// at absolute positions.
#pragma once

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

    // The model's state, shown.
    void ApplyGeometry();
    void ApplyFlags();
    void ApplyVisible();
    void ApplyWindowState();
    void ApplyPointer();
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
    void SetTransientOwner();
    int MenuBarHeight(int width) const;

    Backend& backend_;
    forms::Form& form_;
    QWidget* client_;
    QMenuBar* menuBar_ = nullptr;
    int applying_ = 0;  // the window is being set from the model
    bool detached_ = false;
};

std::unique_ptr<forms::Peer> MakeFormPeer(Backend& backend, forms::Form& form);

}  // namespace qtbackend
