// The `online` section of `--dump-state`: the player's row and id, the rows of the last reply
// of each board, the likes given, the country code, the leader and the weekly reward state.
#pragma once

#include <string>
#include <vector>

#include "online/BoardRows.h"

class OnlineDump {
  public:
    static void Register();
    // Keeps the rows a board's last reply gave ("world", "country", "dogecoin", "top", "competitors").
    static void Remember(const std::string& board, const std::vector<BoardRow>& rows);
    static void Forget();
};
