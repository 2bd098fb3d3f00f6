// The engine fixture is header-only; this keeps the support library non-empty.
#include "support/EngineTest.h"
