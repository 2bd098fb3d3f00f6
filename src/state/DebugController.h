// DebugController: the debug overlay, a label that gains the frame rate once a second (keeping
// its last 30 lines) and is cut back to its last 30 lines every 3 s.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "state/SceneTypes.h"

class DebugController : public engine::Behaviour<DebugController> {
  public:
    static constexpr size_t kKeepLines = 30;

    engine::Ref<engine::Label> textDebug;
    bool checkFPS = true;

    void Awake() override;
    void Start() override;
    void ShowFPS();
    void ClearText();

    // The last kKeepLines lines of `text` when it has more, else `text` unchanged.
    static std::string TrimLines(const std::string& text);

    static void BindOperations(engine::Operations<DebugController>& ops) {
        ops.Bind("ShowFPS", &DebugController::ShowFPS);
        ops.Bind("ClearText", &DebugController::ClearText);
    }
};
