// Plugs the engine's services into the frame: physics into the fixed step, the UI's pointer
// handling after input, and the input script's presses and positions into the UI.
#pragma once

// Safe to call more than once (tests do); each service is hooked in once per process.
void InstallEngineServices();
