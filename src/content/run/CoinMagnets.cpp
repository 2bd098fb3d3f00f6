// The coin pull's scene values (see CoinMagnets.h).
#include "content/run/CoinMagnets.h"

namespace CoinMagnets {

MagnetController* Add(engine::GameObject* model, TypeMagnet kind) {
    if (!model) return nullptr;
    auto* pull = model->GetComponent<MagnetController>();
    if (!pull) pull = model->AddComponent<MagnetController>();
    pull->typeMagnet = kind;
    // Reaches both side lanes; a coin flies in within a quarter of a second and counts once it
    // touches the hero's middle.
    pull->radiusMagnet = 10;
    pull->speedMove = 45;
    pull->radiusEnd = 0.6f;
    return pull;
}

}  // namespace CoinMagnets
