// PageHighScore: the new-best page: the best score counts up while the hero in use runs in and
// one of its voice lines plays; a tap or the back key hands on to the pages after the run.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "menus/pages/HeroShow.h"

namespace engine {
class Label;
}

class PageHighScore : public engine::Behaviour<PageHighScore> {
  public:
    using TextRef = engine::Ref<engine::Label>;
    TextRef textHighScore;
    HeroShow::Stage stage;
    TextRef textTitleHighScore, textTapToContinue;

    static void BindOperations(engine::Operations<PageHighScore>& ops) {
        ops.Bind("CallStart", &PageHighScore::CallStart);
        ops.Bind("ChangeAllLanguage", &PageHighScore::ChangeAllLanguage);
        ops.Bind("TapToContinue", &PageHighScore::TapToContinue);
    }

    void Update() override;
    void CallStart();
    void ChangeAllLanguage();
    void TapToContinue();
    engine::GameObject* myHero() const { return myHero_.get(); }

  private:
    engine::Ref<engine::GameObject> myHero_;
};
