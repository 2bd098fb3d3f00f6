// The services' scene objects: the services controller and the rewarded-video wrapper. Each
// scene that may come first holds them; the first pair lives on across scene loads and a
// later copy removes itself.
#pragma once

namespace ServicesObjects {
void Build();
}
