// ChangeHeightFog: fog distances and the sky-change alpha by the hero's height.
#include "run/scenery/ChangeHeightFog.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/RenderSettings.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Ties the fog and the sky-change picture's alpha to the hero's height while the state is
// flyScene. FixedUpdate works out both at each physics step, and ResetValue puts the distances
// back.
void SetChangeMapAlpha(float alpha) {
    if (!Modules::matBGChangeMap) return;
    Color c = Modules::colorBGChangeMap;
    c.a = alpha;
    Modules::matBGChangeMap->color = c;
}

}  // namespace

void ChangeHeightFog::BindOperations(Operations<ChangeHeightFog>& ops) {
    ops.Bind("ResetValue", &ChangeHeightFog::ResetValue);
}

void ChangeHeightFog::FixedUpdate() {
    GameObject* hero = Modules::mainCharacter.get();
    if (!hero || Modules::statusGame != StatusGame::flyScene) return;
    // The share of maxHeight reached. With the defaults and no temple offsets, a height of 25
    // gives 0.5 and fog from 35 to 65; at 50 the end would be 0, so the minimum of 30 holds.
    const float t = hero->transform()->position().y / maxHeight;
    RenderSettings::fogStartDistance =
        std::max(std::max(fogOrigin.x - Modules::distanceFogTempleX, 0.0f) * (1 - t), fogMinValue.x);
    RenderSettings::fogEndDistance =
        std::max(std::max(fogOrigin.y - Modules::distanceFogTempleY, 0.0f) * (1 - t), fogMinValue.y);
    SetChangeMapAlpha(t);
}

void ChangeHeightFog::ResetValue(bool resetColorTemple) {
    const float start = fogOrigin.x - Modules::distanceFogTempleX;
    const float end = fogOrigin.y - Modules::distanceFogTempleY;
    // Temple offsets larger than the origin would give a negative distance, and the minimum then
    // takes its place.
    RenderSettings::fogStartDistance = start < 0 ? fogMinValue.x : start;
    RenderSettings::fogEndDistance = end < 0 ? fogMinValue.y : end;
    if (Modules::statusGame == StatusGame::flyScene && resetColorTemple) SetChangeMapAlpha(0);
}
