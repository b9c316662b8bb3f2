// The peer protocol: how a backend mirrors the model.
//
// The model tells a peer about every change; the peer reads the new state from
// its model object and redraws. A peer never changes model state itself: user
// input goes back through forms::Input, the same way the headless driver goes.
// Forms that were never shown have no peers; peers are made when a form is first
// shown (form first, then its controls in design order, containers before their
// children) and dropped when it is unloaded.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>

#include "platform/forms/types.h"

namespace forms {

class Form;
class Control;
class Menu;

class Peer {
public:
    virtual ~Peer() = default;
    virtual void changed(Property property) = 0;
    // Text boxes and combo boxes: bytes [start, start + removedLength) were
    // replaced by `inserted`. Setting Text by code comes as one replacement of
    // the whole old text.
    virtual void textReplaced(std::size_t start, std::size_t removedLength, std::string_view inserted) {
        (void)start, (void)removedLength, (void)inserted;
    }
    // List boxes, combo boxes, folder and drive lists.
    virtual void listInserted(int index) { (void)index; }
    virtual void listRemoved(int index) { (void)index; }
    virtual void listCleared() {}
};

class PeerFactory {
public:
    virtual ~PeerFactory() = default;
    virtual std::unique_ptr<Peer> createPeer(Form& form) = 0;
    virtual std::unique_ptr<Peer> createPeer(Control& control) = 0;
    // Runs a nested event loop until form.modalDone() (a modal result was set,
    // or the form was hidden or unloaded).
    virtual void runModal(Form& form) = 0;
    // Shows `menu`'s items as a popup at a point of the form's client area (form
    // units) or at the mouse; returns when it closes. A choice comes back
    // through Input::userPickMenu before or after this returns.
    virtual void popupMenu(Menu& menu, std::optional<int> x, std::optional<int> y) = 0;
    // Application::End ran: leave the event loop.
    virtual void programEnded() = 0;
};

}  // namespace forms
