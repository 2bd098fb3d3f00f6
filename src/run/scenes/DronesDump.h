// DronesDump: the drones, traps, the parcel delivery and the guide's hint in the `run` section of
// the state dump.
#pragma once

namespace DronesDump {
void RegisterStateDump();
}
