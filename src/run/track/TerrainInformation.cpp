// Re-arming a pooled terrain piece: everything a run changed on it (coins taken, obstacles moved
// or hidden) is put back from the positions recorded when the instance was made.
#include "run/track/TerrainInformation.h"

#include "engine/core/Transform.h"
#include "state/Modules.h"

using namespace engine;

namespace {

void AppendChildren(const Ref<GameObject>& parent, std::vector<Ref<GameObject>>& out) {
    if (!parent) return;
    for (Transform* child : parent->transform()->children()) out.emplace_back(child->gameObject());
}

// Goes two levels down: the parent's children are rows, and only what lies inside the rows is
// collected.
void AppendGrandChildren(const Ref<GameObject>& parent, std::vector<Ref<GameObject>>& out) {
    if (!parent) return;
    for (Transform* row : parent->transform()->children()) AppendChildren(row->gameObject(), out);
}

}  // namespace

bool TerrainInformation::IsArmable(const GameObject* go) {
    if (!go) return false;
    for (const auto& c : go->components())
        if (c->HasOperation("CallStart")) return true;
    return false;
}

void TerrainInformation::Arm(GameObject* go) {
    // One arming per object: an obstacle and an item never share an object, and a second
    // publisher must not roll its own chance to show on the same pass.
    for (const auto& c : go->components())
        if (c->HasOperation("CallStart")) {
            c->CallOperation("CallStart");
            return;
        }
}

// Meant to run once per instance: it appends without clearing, so a second call would enter every
// object twice. It must also run before the piece is played, as the positions read here are the
// ones each later reset restores.
void TerrainInformation::GetStart() {
    AppendChildren(containDisplays, listDisplays);
    AppendChildren(containInsteads, listInsteads);
    AppendGrandChildren(coinDisplays, listDisplays);
    AppendGrandChildren(coinInsteads, listInsteads);
    for (const ObjectRef& o : listObjectChilds) {
        if (!o) continue;
        // An object that can be armed is taken itself; anything else is treated as a group and its
        // direct children are taken.
        if (IsArmable(o.get()))
            listDisplays.push_back(o);
        else
            AppendChildren(o, listDisplays);
    }
    // A missing object still gets a zero entry, which keeps both lists in step so that one index
    // serves object and position.
    for (const ObjectRef& d : listDisplays)
        listOriginPointDisplays.push_back(d ? d->transform()->localPosition : Vector3{});
    for (const ObjectRef& i : listInsteads)
        listOriginPointInsteads.push_back(i ? i->transform()->localPosition : Vector3{});
}

void TerrainInformation::ResetInstead(size_t index) {
    const ObjectRef& o = listInsteads[index];
    if (!o) return;
    o->transform()->localPosition = listOriginPointInsteads[index];
    o->SetActive(false);
}

void TerrainInformation::ResetDisplay(size_t index) {
    const ObjectRef& o = listDisplays[index];
    if (!o) return;
    o->transform()->localPosition = listOriginPointDisplays[index];
    o->SetActive(true);
    // Arming comes after activation because it may decide whether the object shows; activating
    // afterwards would override that choice.
    Arm(o.get());
}

void TerrainInformation::Restart(bool handleSafe) {
    if (objectRotate) objectRotate->transform()->localRotation = Quaternion::Euler({0, 0, 0});
    // At level 0 both objects show, at level 1 only objectTwoSide, and at level 2 neither.
    if (objectTwoSide) objectTwoSide->SetActive(Modules::reducedEffect != 2);
    if (objectWater) objectWater->SetActive(Modules::reducedEffect < 1);
    // Only the counters are set here; Update does the resets. Calling this during an unfinished
    // spread reset starts it again from the first entry.
    if (handleSafe) {
        startReset = true;
        runReset = 0;
        typeReset = 0;
        return;
    }
    for (size_t i = 0; i < listInsteads.size(); ++i) ResetInstead(i);
    for (size_t i = 0; i < listDisplays.size(); ++i) ResetDisplay(i);
}

// Works through listInsteads, then listDisplays, handelPerTime steps a frame. Moving to the second
// list and finishing take a step each: 3 insteads and 4 displays need 3 + 1 + 4 + 1 = 9 steps,
// which is five frames at 2 steps each.
void TerrainInformation::Update() {
    if (!startReset) return;
    for (int step = 0; step < handelPerTime; ++step) {
        if (typeReset == 0) {
            if (runReset < static_cast<int>(listInsteads.size())) {
                ResetInstead(static_cast<size_t>(runReset));
                ++runReset;
            } else {
                typeReset = 1;
                runReset = 0;
            }
        } else {
            if (runReset < static_cast<int>(listDisplays.size())) {
                ResetDisplay(static_cast<size_t>(runReset));
                ++runReset;
            } else {
                startReset = false;
                runReset = 0;
                typeReset = 0;
                return;
            }
        }
    }
}
