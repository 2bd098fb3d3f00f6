// The free-stuff panel's switch (see PageFreeStuff.h).
#include "services/PageFreeStuff.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "services/RewardReady.h"

using namespace engine;

// Readiness is read once per opening; a video that becomes ready later shows only when
// RefreshButtons is called again.
void PageFreeStuff::OnEnable() {
    RefreshButtons(RewardVideoReady());
}

// Video labels and no-connection labels always get opposite states, so one set shows at a time;
// empty references are skipped.
void PageFreeStuff::RefreshButtons(bool connection) {
    for (auto& b : buttons)
        if (Button* button = b.get()) button->interactable = connection;
    for (auto& o : textsVideo)
        if (GameObject* go = o.get()) go->SetActive(connection);
    for (auto& o : videoIcons)
        if (GameObject* go = o.get()) go->SetActive(connection);
    for (auto& o : textsNoConnection)
        if (GameObject* go = o.get()) go->SetActive(!connection);
    for (auto& o : connectionIcon) {
        GameObject* go = o.get();
        if (!go) continue;
        go->SetActive(!connection);
        // The animator sits on the icon's parent, and it runs only while a video is ready.
        if (Transform* parent = go->transform()->parent())
            if (auto* animator = parent->gameObject()->GetComponent<Animator>())
                animator->SetEnabled(connection);
    }
}
