// The game's sound clips, synthesised once a process (nothing is read from disk), keyed
// by the clip fields of the start-up registry and the scene objects that play them.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Assets.h"

class Sounds {
  public:
    using ClipMap = std::map<std::string, engine::AudioClipPtr>;

    // Every clip by field name ("audioBackgrond", "audioButton", "coindDrop", ...). A field that
    // holds a list of clips has its entries under "field/0", "field/1", ...; each clip is named
    // by its key. The coin pickup is "EatCoin", the name the pickup effect treats as a coin;
    // "coindDropAudio" (the registry's field) is the same clip as "coindDrop".
    static ClipMap Build();

    // The entries of a list field in order ("audioBrazoStart" -> its clips); empty if none.
    static std::vector<engine::AudioClipPtr> List(const ClipMap& clips, const std::string& field);

    // Music and continuous effects, made to loop without a seam.
    static bool IsLoop(const std::string& key);
};
