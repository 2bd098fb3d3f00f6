// The sky-item pools: kept across scene loads and cleared between flights and runs.
#include "run/items/HighItemsController.h"

#include "engine/core/World.h"

void HighItemsController::BindOperations(engine::Operations<HighItemsController>& ops) {
    ops.Bind("ResetAllItems", &HighItemsController::ResetAllItems);
}

void HighItemsController::Awake() {
    engine::DontDestroyOnLoad(gameObject());
}

void HighItemsController::ResetAllItems() {
    for (auto* list : {&listCoins, &listItems})
        for (const ObjectRef& o : *list)
            if (o) o->SetActive(false);
}
