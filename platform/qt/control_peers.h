// Peers of the controls: each shows its control in a widget and turns the
// user's mouse input into calls on forms::Input. Keys never reach a control's
// widget: the backend sends them through the model's key pipeline.
#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>

#include "platform/forms/control.h"

namespace qtbackend {

class Backend;

// How a widget's mouse buttons reach the model.
enum class MouseRoute {
    Click,  // a left press and release inside is userClick; other buttons raw
    Raw,    // every press, release and move as it comes (3D buttons)
    None,   // the widget reports its own (the document box, lists)
};

class ControlPeer : public forms::Peer {
public:
    ControlPeer(Backend& backend, forms::Control& control, QWidget* widget, MouseRoute route);
    ~ControlPeer() override;

    void changed(forms::Property property) override;
    QWidget* widget() const { return widget_; }
    // Shows every property: called once when the peer is made.
    void ApplyAll();

protected:
    // Kind-specific properties; the common ones (geometry, visibility,
    // enabling, font, colours, stacking, focus) are handled here.
    virtual void Apply(forms::Property property) { (void)property; }
    // Runs a piece of user input; false when the peer was dropped meanwhile
    // (the input unloaded its form), so the caller must not touch it.
    template <class F>
    bool Input(F&& call);

    // Expires with the peer, for helpers that outlive it with the widget.
    std::weak_ptr<bool> Liveness() const { return alive_; }

    Backend& backend_;
    forms::Control& control_;
    QPointer<QWidget> widget_;

private:
    void ApplyGeometry();
    void ApplyFont();
    void ApplyColors();
    void ApplyStacking();
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    QObject* mouseRouter_ = nullptr;
};

std::unique_ptr<forms::Peer> MakeControlPeer(Backend& backend, forms::Control& control);

// A model colour (0x00BBGGRR) on screen; system colours are not given here.
QColor ColorOf(forms::Color color);

// Kind-specific factories, one file each group.
std::unique_ptr<forms::Peer> MakeTextBoxPeer(Backend& backend, forms::Control& control);
std::unique_ptr<forms::Peer> MakeListPeer(Backend& backend, forms::Control& control);

}  // namespace qtbackend

#include "platform/qt/backend.h"

namespace qtbackend {

template <class F>
bool ControlPeer::Input(F&& call) {
    const std::shared_ptr<bool> alive = alive_;
    Backend& backend = backend_;
    call(backend.input());
    if (*alive) backend.AfterInput();
    return *alive;
}

}  // namespace qtbackend
