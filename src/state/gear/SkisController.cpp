// SkisController is a record only: its fields are set on the templates (see SkisController.h).
#include "state/gear/SkisController.h"
