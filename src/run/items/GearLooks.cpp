// The gear looks by code (see GearLooks.h).
#include "run/items/GearLooks.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "state/Modules.h"

using namespace engine;

namespace {

// Picks the code being tried, or the chosen one when none is tried, and applies the matching list
// entry to the parent's renderer. Both OnEnable methods go through this helper, each with its own
// list and its own remembered code, which skips work when nothing changed. A code missing from the
// list leaves the look and the remembered code alone, so the next activation searches again.
template <class Entry>
void Dress(Component* self, const std::vector<Entry>& list, std::string& oldCode, const std::string& trying,
           const std::string& use) {
    const std::string& code = trying.empty() ? use : trying;
    if (code == oldCode) return;
    Transform* parent = self->transform()->parent();
    MeshRenderer* renderer = parent ? parent->gameObject()->GetComponent<MeshRenderer>() : nullptr;
    for (const Entry& e : list) {
        if (e.id != code) continue;
        if (renderer) {
            renderer->mesh = e.mesh;
            renderer->primitive = e.primitive;
            if (e.material) renderer->SetMaterial(e.material);
        }
        oldCode = code;
        return;
    }
}

}  // namespace

void ChangeMeshHoverboard::OnEnable() {
    Dress(this, listHoverboard, oldCode, Modules::codeSkisTrying, Modules::codeSkisUse);
}

void ChangeMeshJetpack::OnEnable() {
    Dress(this, listJetpack, oldCode, Modules::codeJetpackTrying, Modules::codeJetpackUse);
}

void CheckUseSkis::FixedUpdate() {
    GameObject* mesh = meshShowSkis.get();
    if (!mesh) return;
    const std::string& code =
        Modules::codeSkisTrying.empty() ? Modules::codeSkisUse : Modules::codeSkisTrying;
    bool show = false;
    GameObject* bone = boneControllSkis.get();
    // A child on the bone means a board is already attached there, so the carried one stays
    // hidden.
    if (!(bone && bone->transform()->childCount() > 0)) {
        const auto& hover = Modules::listIDSkisHover;
        show = Modules::totalSkis >= 1 && !Modules::useRocket &&
               std::find(hover.begin(), hover.end(), code) == hover.end();
    }
    // Runs every fixed step, so the object is touched only when its state must change.
    if (mesh->activeSelf() != show) mesh->SetActive(show);
}
