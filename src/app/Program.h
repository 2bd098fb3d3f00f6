// Runs the game: sets up the data folder, the store, the device and the backends from the
// command line, then plays frames until the player quits or the frame count is reached.
#pragma once

int RunProgram(int argc, char** argv);
