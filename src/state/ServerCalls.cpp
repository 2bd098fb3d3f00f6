// The installed server routine (see ServerCalls.h).
#include "state/ServerCalls.h"

namespace {
ServerCalls*& Installed() {
    static ServerCalls* calls = nullptr;
    return calls;
}
}  // namespace

ServerCalls* ServerCalls::Current() {
    return Installed();
}
void ServerCalls::Use(ServerCalls* calls) {
    Installed() = calls;
}
