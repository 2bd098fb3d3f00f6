// MessageListTask: the task list box of the main page. Its page view shows the 16 page icons
// (done pages ticked, later ones locked); a page icon opens the task view with the ten tasks of
// that page, done ones ticked and open ones with their skip price. The close button and the
// back key go from the task view to the page view, and from there close the box.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

class MessageListTask : public engine::Behaviour<MessageListTask> {
  public:
    using ObjectRef = engine::Ref<engine::GameObject>;
    using TextRef = engine::Ref<engine::Label>;

    TextRef textTitle, textNote;
    // The note block; the page icons (one child per page: child 1 the lock, child 2 the tick).
    ObjectRef containNote, containIcon;
    // The ten task rows (child 0: row number and tick; child 1: the text) and the task view's frame.
    ObjectRef containTask, listContentTask;
    TextRef textKey, textCoin;
    TextRef buttonMissionText, buttonChallengeText;

    static void BindOperations(engine::Operations<MessageListTask>& ops);

    void OnEnable() override;
    void Update() override;

    void StartShowMessage();
    void ClickShowList(int index);
    void ButtonCloseMessage();
    void UpdateTexts();
    // The note after an open task of page `page`: its skip price, or that it cannot be skipped.
    static std::string SkipNote(int page);

  private:
    void GetObjectStart();
    void ResetActive();
    void UpdateStatePage();

    bool firstTime = true;
    std::vector<ObjectRef> listLockIcon, listTickIcon, listTextIndex, listTickIndex;
    std::vector<TextRef> listTextContent;
    uint64_t openedFrame_ = ~uint64_t{0};
};
