// GearModels: the gear catalogue's templates built from primitives, by the records of gear.txt:
// the seven heroes (the hero model with other builds, colours and hats, and the bones gear hangs
// from), the boards, hoverbikes, jetpacks, wings, brooms and boats with their catalogue records
// and placements, and the icon lists.
#pragma once

#include "content/run/GearData.h"
#include "engine/core/GameObject.h"

class GearModels {
  public:
    GearModels() = delete;
    // Fills the state holder's empty gear lists (templates and icons) from the catalogue, once
    // per process; the templates live under the world's template root.
    static void Publish();
    // Hangs the run's power-up models (shoes, magnet, cable, jet ball) by the catalogue's
    // placements, sets the HUD's power-up icons and the slot columns, and registers the dump of
    // the slots and of the hero's worn models.
    // `world` holds the run's templates, `canvas` the run's HUD.
    static void DressRun(engine::GameObject* world, engine::GameObject* canvas);

    static engine::GameObject* BuildHero(const GearEntry& hero);
    static engine::GameObject* BuildBoard(const GearEntry& board);
    static engine::GameObject* BuildJetpack(const GearEntry& jetpack);
    static engine::GameObject* BuildBoat(const GearEntry& boat);
    // The special boards a secret box grants (1 the golden board, 2 the night board), with
    // SkisController records of their own codes ("901", "902").
    static GearEntry SecretBoardEntry(int which);
    static engine::GameObject* BuildSecretBoard(int which);
};
