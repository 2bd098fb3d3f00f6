// TextLoading: the animated "Loading" label of a board that waits for its rows: the text in
// the player's language followed by up to three dots, one more every second.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Label.h"

class TextLoading : public engine::Behaviour<TextLoading> {
  public:
    engine::Ref<engine::Label> textLoading;
    std::string originText = "Loading";
    int numDots = 0;

    void CallStart();
    void UpdateText();

    static void BindOperations(engine::Operations<TextLoading>& ops) {
        ops.Bind("CallStart", &TextLoading::CallStart);
        ops.Bind("UpdateText", &TextLoading::UpdateText);
    }
};
