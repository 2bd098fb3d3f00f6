// The services' part of the main scene: the free-key and free-hoverboard boxes in the box
// roots the main page publishes, the notification scheduler, the coin-multiplier popup, and
// the free-stuff offers in the shop's free-stuff panel once the shop has one.
#pragma once

namespace ServicesScene {

// Called last in the main scene's build, once the main page, its box roots and the menu are there.
void Build();

}  // namespace ServicesScene
