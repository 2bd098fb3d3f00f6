// The hero reveal pages' shared steps (see HeroShow.h).
#include "menus/pages/HeroShow.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "menus/pages/MenuPages.h"
#include "run/hero/HeroController.h"
#include "run/hero/ShadowFixed.h"
#include "run/life/ModulesLife.h"
#include "state/Modules.h"

using namespace engine;

void HeroShow::ShowHero(Ref<GameObject>& myHero, GameObject* root, const Stage& stage) {
    if (GameObject* old = myHero.get()) {
        if (auto* shadow = old->GetComponent<ShadowFixed>()) shadow->RemoveShadow();
        Destroy(old);
    }
    myHero = {};
    GameObject* found = nullptr;
    for (const auto& t : Modules::listHeroUse)
        if (GameObject* hero = t.get())
            if (auto* c = hero->GetComponent<HeroController>(); c && c->idHero == Modules::codeHeroUse) {
                found = hero;
                break;
            }
    if (!found || !root) return;
    GameObject* copy =
        Instantiate(found, stage.pointBeginHero, Quaternion::Euler(stage.angleBeginHero), root->transform());
    copy->transform()->localScale = stage.scaleHero;
    copy->SetActive(true);
    myHero = copy;
    if (auto* hero = copy->GetComponent<HeroController>()) {
        hero->SetupShowMenu(1);
        // Its own animator runs the run clip; the run's shared clip flag stays the playing hero's.
        if (Animator* animator = hero->aniHero.get()) {
            animator->speed = 0.75f;
            if (!hero->aniRunNormal.empty()) animator->Play(hero->aniRunNormal, 0, 0.0f);
        }
        for (const auto& hide : hero->listObjectHide)
            if (GameObject* h = hide.get()) h->SetActive(false);
    }
}

void HeroShow::Walk(GameObject* myHero, const Stage& stage, float deltaTime) {
    if (!myHero) return;
    Transform* t = myHero->transform();
    t->SetPosition(Vector3::MoveTowards(t->position(), stage.pointShowHero, stage.speedMove * deltaTime));
}

void HeroShow::Continue(GameObject* root) {
    // Reopened from the menu, a reveal page is only a look back: the menu takes the player back.
    if (Modules::statusGame == StatusGame::menu) {
        MenuPages::ShowMainPage(root);
        return;
    }
    Modules::CheckNextPageGameOver(root);
}
