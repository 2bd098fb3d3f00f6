// CheckMatUnlock: on a menu display model, shows an owned hero or board in its colours and
// leaves one not owned in grey: once, when the model first shows, each grey part gets its
// coloured material when the code is in the kind's unlock list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

enum class TypeShop { hero = 0, skis = 1 };

class CheckMatUnlock : public engine::Behaviour<CheckMatUnlock> {
  public:
    std::string codeValue = "000";
    TypeShop typeShop = TypeShop::hero;
    std::vector<engine::Ref<engine::GameObject>> listMatGay;
    std::vector<engine::MaterialPtr> listMatColor;

    static void BindOperations(engine::Operations<CheckMatUnlock>& ops) {
        ops.Bind("CheckNow", &CheckMatUnlock::CheckNow);
    }

    void Start() override { CheckNow(); }
    void CheckNow();
};
