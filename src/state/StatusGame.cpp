// Names of the game states, for the state dump and debug lines.
#include "state/StatusGame.h"

// Turns a game state into the spelling of its enumerator; the switch has no default, so a value
// outside the enum, such as a cast 8, drops out of it and gives "unknown", never null.
const char* StatusGameName(StatusGame status) {
    switch (status) {
        case StatusGame::menu:
            return "menu";
        case StatusGame::start:
            return "start";
        case StatusGame::play:
            return "play";
        case StatusGame::pause:
            return "pause";
        case StatusGame::flyScene:
            return "flyScene";
        case StatusGame::over:
            return "over";
        case StatusGame::bonusEffect:
            return "bonusEffect";
        case StatusGame::stop:
            return "stop";
    }
    return "unknown";
}
