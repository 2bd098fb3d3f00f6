// BoatController is a record only: its fields are set on the templates (see BoatController.h).
#include "state/gear/BoatController.h"
