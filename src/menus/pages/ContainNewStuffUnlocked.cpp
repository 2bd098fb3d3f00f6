// The free-hero page (see ContainNewStuffUnlocked.h).
#include "menus/pages/ContainNewStuffUnlocked.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "state/Modules.h"

using namespace engine;

// Opening the page creates the display copy and starts the looping music; Update then walks the
// copy toward its show point. Escape takes the same path as a tap, button sound included. Walk
// accepts a null hero, so Update may run before CallStart.
void ContainNewStuffUnlocked::CallStart() {
    HeroShow::ShowHero(myHero_, Modules::containNewStuffUnlocked.get(), stage);
    Modules::PlayAudioClipLoop(Modules::audioBGOpenBox, gameObject(), true, true);
}

void ContainNewStuffUnlocked::Update() {
    HeroShow::Walk(myHero_.get(), stage, Time::deltaTime());
    if (Input::GetKeyDown(KeyCode::Escape)) TapToContinue();
}

void ContainNewStuffUnlocked::TapToContinue() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    HeroShow::Continue(Modules::containNewStuffUnlocked.get());
}
