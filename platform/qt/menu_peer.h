// Menus: titles of the menu bar and submenus as QMenus, items as QActions.
//
// A shortcut is shown beside its item but is not a Qt shortcut: the model
// runs shortcuts from its key pipeline, only while the item and its menus are
// enabled, and swallows them otherwise.
#pragma once

#include <memory>

#include "platform/forms/menu.h"

namespace qtbackend {

class Backend;

std::unique_ptr<forms::Peer> MakeMenuPeer(Backend& backend, forms::Menu& menu);

}  // namespace qtbackend
