// ChangeMesh: the next look in turn, on a self-scheduling call.
#include "run/scenery/ChangeMesh.h"

#include "engine/core/Random.h"

using namespace engine;

// ChangeMeshNow hides the whole list, shows the next entry and books itself again, so the chain
// started by Start runs on.
void ChangeMesh::BindOperations(Operations<ChangeMesh>& ops) {
    ops.Bind("ChangeMeshNow", &ChangeMesh::ChangeMeshNow);
}

void ChangeMesh::Start() {
    Invoke("ChangeMeshNow", Random::Range(timeChange.x, timeChange.y));
}

void ChangeMesh::ChangeMeshNow() {
    for (auto& mesh : listMesh)
        if (mesh) mesh->SetActive(false);
    ++indexNow;
    // With three looks, index 2 steps to 3 and wraps to 0. An empty list also lands on 0, which
    // the next test rejects.
    if (indexNow >= static_cast<int>(listMesh.size())) indexNow = 0;
    if (indexNow < static_cast<int>(listMesh.size()))
        if (GameObject* shown = listMesh[static_cast<size_t>(indexNow)].get()) shown->SetActive(true);
    Invoke("ChangeMeshNow", Random::Range(timeChange.x, timeChange.y));
}
