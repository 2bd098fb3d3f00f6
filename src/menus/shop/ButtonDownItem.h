// ButtonDownItem: a row of a scrolling list that grows open and shrinks closed when tapped;
// opening one row closes the others of the list, and a row low on the screen pulls the list
// up as it opens.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class LayoutElement;
class ScrollRect;
}  // namespace engine

class ButtonDownItem : public engine::Behaviour<ButtonDownItem> {
  public:
    engine::Ref<engine::GameObject> listItems;
    float minHeightItem = 80;
    float maxHeightItem = 160;
    bool statusOpen = false;
    engine::Ref<engine::GameObject> objParent;
    engine::Ref<engine::ScrollRect> myScrollrect;
    float pointWorld = -1;

    static void BindOperations(engine::Operations<ButtonDownItem>& ops);

    void Awake() override;
    void Update() override;

    void ButtonClick();
    void ButtonDown();
    void ButtonUp();
    void CloseItemOther();
    void TurnOffEffectScroll();
    void TurnOnEffectScroll();

    bool running() const { return mesRun; }

  private:
    float originElas = 0, originDeceler = 0;
    engine::Ref<engine::LayoutElement> layoutEdit;
    float speedRun = 250;
    bool mesRun = false;
    int typeRun = 1;
    bool pullUp = false;
};
