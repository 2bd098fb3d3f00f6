// PagePlaceholder: stands on the "MainCamera" of a page root whose page is not built yet. When
// an opener calls its CallStart and no other component of the object answers that call, it
// takes the player back to the main page, so an opened page is never an empty screen. Once the
// real page sits beside it, it does nothing.
#pragma once

#include "engine/core/Component.h"
#include "services/StandInPage.h"

class PagePlaceholder : public engine::Behaviour<PagePlaceholder>, public StandInPage {
  public:
    static void BindOperations(engine::Operations<PagePlaceholder>& ops) {
        ops.Bind("CallStart", &PagePlaceholder::CallStart);
    }
    void CallStart();
};
