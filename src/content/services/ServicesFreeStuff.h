// The shop's free-stuff offers, as the services see them: the switch between their video and
// "No Connection" looks while a rewarded video is or is not ready, and the wheel-spin offer's
// pacing, hung on the rows the shop builds ("Free5" to "Free10", each with its "ButtonWatch"
// and "TextNoConnection").
#pragma once

namespace engine {
class GameObject;
}

namespace ServicesFreeStuff {

// The reward choice of the free wheel spin among the shop's offers.
constexpr int kWheelChoice = 10;

// Hangs the switch on the shop's free-stuff panel and the wheel's pacing on its wheel row;
// does nothing where the shop has no such panel.
void Attach(engine::GameObject* panelFreeStuff);

}  // namespace ServicesFreeStuff
