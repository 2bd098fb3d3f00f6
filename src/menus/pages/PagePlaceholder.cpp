// A page root's stand-in page (see PagePlaceholder.h).
#include "menus/pages/PagePlaceholder.h"

#include "engine/core/GameObject.h"
#include "menus/pages/MenuPages.h"

// Skips itself in the search, since it binds "CallStart" too, and hands a null root to the main
// page when it has no parent.
void PagePlaceholder::CallStart() {
    for (const auto& c : gameObject()->components())
        if (c.get() != this && c->HasOperation("CallStart")) return;
    engine::Transform* parent = transform()->parent();
    MenuPages::ShowMainPage(parent ? parent->gameObject() : nullptr);
}
