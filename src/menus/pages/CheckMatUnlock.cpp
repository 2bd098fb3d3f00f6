// Grey and coloured display models (see CheckMatUnlock.h).
#include "menus/pages/CheckMatUnlock.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "state/Modules.h"

using namespace engine;

// Looks codeValue up in the unlock list of its kind and, when found, pairs parts with coloured
// materials by position. It never restores grey.
void CheckMatUnlock::CheckNow() {
    const auto& unlocked = typeShop == TypeShop::hero ? Modules::listHeroUnlock : Modules::listSkisUnlock;
    if (std::find(unlocked.begin(), unlocked.end(), codeValue) == unlocked.end()) return;
    if (listMatGay.empty() || listMatColor.empty()) return;
    auto rendererOf = [](const Ref<GameObject>& part) -> MeshRenderer* {
        return part ? part->GetComponent<MeshRenderer>() : nullptr;
    };
    // The first part stands for the whole set: once it has its colour, repeated calls stop here.
    if (MeshRenderer* first = rendererOf(listMatGay.front());
        first && first->material() == listMatColor.front())
        return;
    // Stops at the shorter list, so surplus parts keep their material.
    for (size_t i = 0; i < listMatGay.size() && i < listMatColor.size(); ++i)
        if (MeshRenderer* r = rendererOf(listMatGay[i])) r->SetMaterial(listMatColor[i]);
}
