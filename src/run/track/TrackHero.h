// TrackHero: what the track asks of the playing hero (Modules::mainCharacter). The hero
// component implements it; the track finds it on the hero's object and does without it when
// no hero is there yet.
#pragma once

class TrackHero {
  public:
    virtual ~TrackHero() = default;
    // Height of the ground under the hero's ray point, 0 when no ground is found.
    virtual float GetGroundNear() const = 0;
};
