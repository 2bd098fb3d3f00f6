// Follows its own object's activation with the pool object's.
#include "run/scenery/CheckActiveMain.h"

#include "engine/core/GameObject.h"
#include "state/Modules.h"

void CheckActiveMain::OnEnable() {
    if (Modules::poolTerrains) Modules::poolTerrains->SetActive(true);
}

void CheckActiveMain::OnDisable() {
    if (Modules::poolTerrains) Modules::poolTerrains->SetActive(false);
}
