// StateBag: the phase of the run's parcel delivery.
#pragma once

enum class StateBag { nothing = 0, cooldown = 1, takeBag = 2, runPlay = 3, endBag = 4 };
