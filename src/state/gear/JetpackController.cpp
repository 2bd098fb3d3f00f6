// JetpackController is a record only: its fields are set on the templates (see JetpackController.h).
#include "state/gear/JetpackController.h"
