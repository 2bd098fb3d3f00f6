// The program: parses the command line and runs the game.
#include "app/Program.h"

int main(int argc, char** argv) { return RunProgram(argc, argv); }
