// The state holder's step that reaches the main page: the swipe thresholds follow the stored
// sensitivity.
#include "run/page/ModulesPage.h"

#include "engine/core/GameObject.h"
#include "run/page/PageMainGame.h"
#include "state/Modules.h"

using namespace engine;

void Modules::UpdateValueSensitivity() {
    GameObject* camera = GameObject::FindWithTag("MainCamera");
    if (auto* page = camera ? camera->GetComponent<PageMainGame>() : nullptr)
        page->ApplySensitivity(valueSensitivity);
}
