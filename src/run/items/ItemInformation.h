// ItemInformation: a pick-up or trigger marker on the track. It is armed with its piece (does it
// show at all this pass), spins its model, moves on its own, sounds once when it comes within
// reach, keeps coins hidden until they are near, and hides once the hero has passed it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "run/items/TypeItems.h"

class ItemInformation : public engine::Behaviour<ItemInformation> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;

    TypeItems typeItem = TypeItems::coin;
    int percentShow = 100;
    float speedMove = 0;
    std::vector<ObjectRef> objectOther;
    std::vector<ObjectRef> objectMore;
    ObjectRef pointFllow;
    ObjectRef meshShow;
    float speedRotate = 50;
    bool heightItem = false;
    engine::AudioClipPtr audioPlay;
    std::string valueText;
    int indexText = -1;

    void CallStart();
    // Shows and arms every object of the list: obstacles as obstacles, items as items, and the
    // children of anything else as items.
    static void CallStartObject(const std::vector<ObjectRef>& objects);
    void ResetItem();
    void UpdateShowItems();
    void Update() override;

    bool IsArmed() const { return startNow; }
    bool IsWaitingToShow() const { return checkShowItems; }

    static void BindOperations(engine::Operations<ItemInformation>& ops);

  private:
    void Hide();
    // A copy of the catalogue's model takes the place of the shown mesh (none: the mesh stays).
    void ShowModel(const ObjectRef& model);
    bool playedAudio = false;
    bool checkShowItems = false;
    bool startNow = false;
};
