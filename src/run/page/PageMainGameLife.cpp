// PageMainGame: where the run's end finds the main page to bring the menu back.
#include "run/page/PageMainGame.h"
#include "state/Modules.h"

using namespace engine;

PageMainGame* PageMainGame::OnMainCamera() {
    GameObject* root = Modules::containMainGame.get();
    if (!root) return nullptr;
    Transform* camera = root->transform()->Find("CamContent/MainCamera");
    return camera ? camera->gameObject()->GetComponent<PageMainGame>() : nullptr;
}
