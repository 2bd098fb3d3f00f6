// The services' scene objects (see ServicesObjects.h).
#include "content/services/ServicesObjects.h"

#include "engine/core/GameObject.h"
#include "services/CorvanController.h"
#include "services/MediationAdsController.h"

using namespace engine;

// Makes one object for each controller without looking for an existing pair, so handling of
// duplicates is left to the controllers themselves.
void ServicesObjects::Build() {
    GameObject::Create("CorvanController")->AddComponent<CorvanController>();
    GameObject::Create("MediationAdsController")->AddComponent<MediationAdsController>();
}
