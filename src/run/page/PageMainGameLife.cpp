// PageMainGame: where the run's end finds the main page to bring the menu back.
#include "run/page/PageMainGame.h"
#include "state/MainCamera.h"
#include "state/Modules.h"

using namespace engine;

PageMainGame* PageMainGame::OnMainCamera() {
    return MainCamera::Get<PageMainGame>();
}
