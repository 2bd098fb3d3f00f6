// The task list box (see MessageListTask.h).
#include "tasks/MessageListTask.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/Label.h"
#include "state/Modules.h"
#include "tasks/LanguageTask.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

using namespace engine;

namespace {

// A reference that yields no object is skipped, so callers can pass optional parts and list
// entries without checking them first.
void Show(const MessageListTask::ObjectRef& ref, bool shown) {
    if (GameObject* go = ref.get()) go->SetActive(shown);
}

bool Shown(const MessageListTask::ObjectRef& ref) {
    GameObject* go = ref.get();
    return go && go->activeSelf();
}

// A null font leaves the label's current font in place; the text is written either way.
void Set(const MessageListTask::TextRef& ref, const std::string& text, const FontPtr& font) {
    Label* label = ref.get();
    if (!label) return;
    label->text = text;
    if (font) label->font = font;
}

// Gives null for a null parent or an index past the last child, so calls can be chained: a row
// without its marks child still produces null entries instead of a bad access.
GameObject* ChildObject(Transform* t, int index) {
    return t && index < t->childCount() ? t->GetChild(index)->gameObject() : nullptr;
}

}  // namespace

void MessageListTask::BindOperations(Operations<MessageListTask>& ops) {
    ops.Bind("StartShowMessage", &MessageListTask::StartShowMessage);
    ops.Bind("ClickShowList", &MessageListTask::ClickShowList);
    ops.Bind("ButtonCloseMessage", &MessageListTask::ButtonCloseMessage);
    ops.Bind("UpdateTexts", &MessageListTask::UpdateTexts);
}

void MessageListTask::OnEnable() {
    // Update compares against this frame, so the Escape press that was already down when the box
    // opened does not close it at once.
    openedFrame_ = Time::frameCount();
    UpdateTexts();
}

void MessageListTask::Update() {
    if (Input::GetKeyDown(KeyCode::Escape) && Time::frameCount() != openedFrame_) ButtonCloseMessage();
}

void MessageListTask::GetObjectStart() {
    // The lists below are filled by appending, so a second pass would double every entry.
    // StartShowMessage and ClickShowList both call this, and whichever comes first does the work.
    if (!firstTime) return;
    firstTime = false;
    if (GameObject* icons = containIcon.get())
        for (Transform* icon : icons->transform()->children()) {
            // An entry is appended even when the child is absent, which keeps the position in the
            // list equal to the page number.
            listLockIcon.emplace_back(ChildObject(icon, 1));
            listTickIcon.emplace_back(ChildObject(icon, 2));
        }
    if (GameObject* rows = containTask.get())
        for (Transform* row : rows->transform()->children()) {
            Transform* marks = row->childCount() > 0 ? row->GetChild(0) : nullptr;
            // The three row lists grow in step, null entries included; ClickShowList indexes all
            // of them by the size of listTextContent.
            listTextIndex.emplace_back(ChildObject(marks, 0));
            listTickIndex.emplace_back(ChildObject(marks, 1));
            GameObject* text = ChildObject(row, 1);
            listTextContent.emplace_back(text ? text->GetComponent<Label>() : nullptr);
        }
}

void MessageListTask::StartShowMessage() {
    GetObjectStart();
    const FontPtr fontA = MessageTexts::FontA(), fontB = MessageTexts::FontB();
    Set(textTitle, LanguageTask::Text(LanguageTask::taskTitle()), fontA);
    Set(textNote, LanguageTask::Text(LanguageTask::taskNote()), fontB);
    Set(buttonMissionText, LanguageTask::Text(AllLanguages::menuMissions()), fontA);
    Set(buttonChallengeText, LanguageTask::Text(AllLanguages::menuChallenge()), fontA);
    // Returns the box to the page view, whichever view it showed before.
    UpdateStatePage();
}

void MessageListTask::ResetActive() {
    Show(containNote, true);
    Show(containIcon, true);
    Show(containTask, false);
    Show(listContentTask, false);
}

void MessageListTask::UpdateStatePage() {
    ResetActive();
    for (size_t p = 0; p < listLockIcon.size(); ++p) {
        const int page = static_cast<int>(p);
        // With pageTask at 3, pages 0 to 2 get the tick, pages 4 and up the lock, and page 3
        // itself neither.
        Show(listLockIcon[p], page > TaskData::pageTask);
        if (p < listTickIcon.size()) Show(listTickIcon[p], page < TaskData::pageTask);
    }
}

std::string MessageListTask::SkipNote(int page) {
    // With maxPage at 15, page 15 gets the cannot-skip note, while pages 0 to 14 get the price,
    // such as 5000 followed by the translated words.
    if (page >= TaskData::maxPage) return " (" + LanguageTask::Text(LanguageTask::taskCantSkip()) + ")";
    return " (" + std::to_string(TaskData::diamondSkip) + " " +
           LanguageTask::Text(LanguageTask::taskSkipNote()) + ")";
}

void MessageListTask::ClickShowList(int index) {
    if (index < 0 || index > TaskData::pageTask) return;  // locked pages do not open
    GetObjectStart();
    const std::string note = SkipNote(index);
    TaskData::pageTaskShow = index;
    const FontPtr fontB = MessageTexts::FontB();
    const bool current = index == TaskData::pageTask;
    // Bounded by the rows found in the box and also by the ten flags of listTask, which is read
    // with the same index.
    for (size_t i = 0; i < listTextContent.size() && i < static_cast<size_t>(TaskData::kTasksPerPage); ++i) {
        const int id = index * TaskData::kTasksPerPage + static_cast<int>(i);
        // listTask holds the flags of the page in progress alone. Any other page that gets past
        // the check above lies before it, so its rows all count as done.
        const bool done = !current || TaskData::listTask[i] == 1;
        Show(listTextIndex[i], !done);
        Show(listTickIndex[i], done);
        Set(listTextContent[i], LanguageTask::TaskText(id) + (done ? "" : note), fontB);
    }
    Show(listContentTask, true);
    Show(containNote, false);
    Show(containIcon, false);
    // The skip buttons refresh as their rows become active.
    Show(containTask, true);
}

void MessageListTask::ButtonCloseMessage() {
    Modules::PlayAudioClipFree(Modules::audioButton);
    // The active flag of containTask tells which view is up: ClickShowList turns it on and
    // ResetActive turns it off.
    if (Shown(containTask)) {
        // This recomputes locks and ticks as well as switching the view, so a page completed while
        // its tasks were listed now shows its tick.
        UpdateStatePage();
        return;
    }
    if (auto* animator = GetComponent<Animator>()) animator->SetTrigger("TriClose");
}

void MessageListTask::UpdateTexts() {
    if (Label* keys = textKey.get()) keys->text = std::to_string(Modules::totalKey);
    if (Label* coins = textCoin.get()) coins->text = std::to_string(Modules::totalCoin);
}
