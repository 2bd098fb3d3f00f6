// The track's score step: each frame's score feeds the tasks, passes the praise thresholds,
// writes the score label and moves the weekly-top and competitor markers.
#include <algorithm>
#include <cctype>

#include "engine/core/Math.h"
#include "engine/core/World.h"
#include "engine/net/Http.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/text/RichText.h"
#include "run/track/ScoreLabel.h"
#include "run/track/TerrainController.h"
#include "run/track/TrackNeighbours.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "tasks/TaskData.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {

// Halves go to the even neighbour: 2.5 gives "2" and 3.5 gives "4". The cast to an integer keeps
// std::to_string from printing decimals.
std::string Rounded(double v) {
    return std::to_string(static_cast<long long>(Mathf::RoundHalfEven(v)));
}

// A competitor's name as the marker shows it: upper case for the ASCII letters only (a
// multi-byte letter is left whole), and any tag in it shown as text.
std::string MarkerName(const std::string& name) {
    std::string upper = name;
    // Each byte passes through unsigned char because std::toupper does not accept the negative
    // values a plain char may hold. Bytes of 0x80 and above, which make up multi-byte UTF-8
    // letters, stay as they are.
    for (char& c : upper)
        if (static_cast<unsigned char>(c) < 0x80)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Escaping comes last so that the upper-casing cannot alter anything the escape puts in.
    return RichText::Escape(upper);
}

// Gives null when the object or the named child is missing. Callers test the result, so a marker
// lacking its picture or label is simply left unfilled.
template <class T>
T* ChildComponent(GameObject* go, const char* name) {
    if (!go) return nullptr;
    Transform* child = go->transform()->Find(name);
    return child ? child->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace

// Two figures are in play: s, this frame's increment, feeds the task counters and the bonus-road
// sum, while the labels and the normal thresholds read the running total in Modules::scorePlayer,
// which this method does not change.
void TerrainController::ScoreEvents(float s) {
    // Task events.
    TaskData::Report(TaskEvent::scoreGained, s);
    if (Modules::useBoat) TaskData::Report(TaskEvent::boatScore, s);
    // This counter and the two below are running sums, and the sum is what gets reported, unlike
    // the bare increment above. Starting from 0, increments of 2 and 3 report 2 and then 5.
    TaskData::countScoreNoDiamond += s;
    TaskData::Report(TaskEvent::scoreNoCoin, TaskData::countScoreNoDiamond);
    TaskData::countScoreNoJump += s;
    TaskData::Report(TaskEvent::scoreNoJump, TaskData::countScoreNoJump);
    TaskData::countScoreNoItem += s;
    TaskData::Report(TaskEvent::scoreNoPowerUp, TaskData::countScoreNoItem);

    // Praise texts: one a frame, the first not yet shown of the order.
    const float score = Modules::scorePlayer;
    const bool brazo = Modules::groupId == 1;
    // Each flag is tested outside its score check, so a later praise waits until the earlier ones
    // have been shown. With thresholds of 100 and 200, a jump to 250 shows the first text in this
    // frame and the second in the next.
    if (!Modules::useBonus) {
        if (!Modules::mesNormalTextGood) {
            if (score >= static_cast<float>(Modules::scoreNormalTextGood))
                ShowPraise(Modules::textGood, Modules::mesNormalTextGood,
                           brazo ? Modules::audioBrazoGood : Modules::audioPellaGood);
        } else if (!Modules::mesNormalTextAwesome) {
            if (score >= static_cast<float>(Modules::scoreNormalTextAwesome))
                ShowPraise(Modules::textAwesome, Modules::mesNormalTextAwesome,
                           brazo ? Modules::audioBrazoAwesome : Modules::audioPellaAwesome);
        } else if (!Modules::mesNormalTextPerfect) {
            if (score >= static_cast<float>(Modules::scoreNormalTextPerfect))
                ShowPraise(Modules::textPerfect, Modules::mesNormalTextPerfect,
                           brazo ? Modules::audioBrazoPerfect : Modules::audioPellaPerfect);
        } else if (!Modules::mesNormalTextExellent) {
            if (score >= static_cast<float>(Modules::scoreNormalTextExellent))
                ShowPraise(Modules::textExcellent, Modules::mesNormalTextExellent,
                           brazo ? Modules::audioBrazoExcelent : Modules::audioPellaExcelent);
        }
    } else {
        // The increment is added before the comparison, so a threshold reached in this frame
        // counts at once. The bonus road has its own sum and flags, and its praises carry no
        // voice.
        Modules::scoreBonusRoadRun += s;
        const float bonus = Modules::scoreBonusRoadRun;
        if (!Modules::mesBonusTextAwesome) {
            if (bonus >= static_cast<float>(Modules::scoreBonusTextAwesome))
                ShowPraise(Modules::textAwesome, Modules::mesBonusTextAwesome, nullptr);
        } else if (!Modules::mesBonusTextPerfect) {
            if (bonus >= static_cast<float>(Modules::scoreBonusTextPerfect))
                ShowPraise(Modules::textPerfect, Modules::mesBonusTextPerfect, nullptr);
        }
    }

    if (Label* label = Modules::textScorePlay.get()) label->text = ScoreLabel::Text(score);

    // The weekly top: the distance to it, then once a run the player's own picture and flag.
    const float top = static_cast<float>(Modules::scoreTop);
    // A score equal to the top still counts as not beaten and shows "0".
    if (score <= top) {
        if (Label* label = Modules::textWorldScore.get())
            label->text = Rounded(static_cast<double>(top) - score);
    } else if (!changeScoreTop) {
        // Set before the messages go out; it keeps the later frames above the top from sending
        // them again.
        changeScoreTop = true;
        SendMessage("LoadImageTop", Modules::fbLinkAvatar);
        std::string country = SaveLoadData::LoadData("CodeCountry");
        if (country.empty()) country = "Null";
        SendMessage("ShowFlagTop", country);
        if (Label* label = Modules::textWorldScore.get())
            if (Transform* parent = label->transform()->parent()) parent->gameObject()->SetActive(false);
    }

    UpdateCompetitor();
}

// The flag passed as `shown` is the caller's own in Modules. It is set even when there is no
// parent or template to show, otherwise the chain in ScoreEvents would stay on this praise and
// repeat the voice every frame.
void TerrainController::ShowPraise(const std::vector<Ref<GameObject>>& templates, bool& shown,
                                   const AudioClipPtr& voice) {
    GameObject* parent = Modules::parentTextEffect.get();
    shown = true;
    if (parent) {
        for (Transform* child : parent->transform()->children()) World::Get().Destroy(child->gameObject());
        const int i = Modules::indexLanguage;
        // A language index outside the list falls back to the first template: index 5 with three
        // templates uses entry 0. An empty list gives no text, but the voice still plays.
        const GameObject* text = i >= 0 && i < static_cast<int>(templates.size()) ? templates[i].get()
                                 : templates.empty()                              ? nullptr
                                                                                  : templates.front().get();
        if (text) {
            GameObject* copy = Instantiate(text, parent->transform(), false);
            copy->SetActive(true);
            // TrackTextEffect is a plain interface and not a component type, so the copy's
            // components are searched by cast.
            for (const auto& c : copy->components())
                if (auto* effect = dynamic_cast<TrackTextEffect*>(c.get()))
                    effect->SetHideObjects(Modules::parentShowHide);
        }
    }
    if (voice) Modules::PlayAudioClipFree(voice);
}

// The lists are consumed from the back: the last entry belongs to the competitor being chased,
// whose score is held in totalScoreNow. That value must already be set for the first competitor,
// since it is written here only when moving on to the next.
void TerrainController::UpdateCompetitor() {
    GameObject* panel = Modules::panelHighScoreNow.get();
    if (!panel || !panel->activeSelf()) return;
    const float score = Modules::scorePlayer;
    auto& friends = Modules::fbHighFriend;
    // At most one friend is passed per frame. With {900, 500} and a score of 600, the 500 is
    // removed and reported and the 900 stays.
    if (!friends.empty() && friends.back() <= score) {
        friends.pop_back();
        TaskData::Report(TaskEvent::friendPassed);
    }
    auto& scores = Modules::fbHighScore;
    auto& names = Modules::fbNameEnemy;
    auto& avatars = Modules::fbAvatarEnemy;
    // No competitor to chase: the marker has nothing to show.
    if (scores.empty()) {
        panel->SetActive(false);
        return;
    }
    Image* avatar = ChildComponent<Image>(panel, "Avatar");
    Label* name = ChildComponent<Label>(panel, "TextHighScore");
    if (Modules::totalScoreNow <= score) {
        // Must run before the marker is refilled, because the effect takes the passed rival's
        // picture and name from it.
        CreateEffectAvatar(avatar ? avatar->sprite : SpritePtr{}, name ? name->text : std::string());
        if (scores.size() < 2) {
            panel->SetActive(false);
        } else {
            // The entry before the last is the next competitor: with scores {900, 500}, next is 0
            // and 900 becomes the target. The last entries are removed only afterwards, so this
            // index fits the full lists.
            const size_t next = scores.size() - 2;
            // The placeholder stays for as long as no picture arrives, which includes a load that
            // LoadImage gives up.
            if (avatar) avatar->sprite = Modules::iconAvatarNull;
            if (next < avatars.size()) StartRoutine(LoadImage(avatars[next]));
            if (name && next < names.size()) name->text = MarkerName(names[next]);
            Modules::totalScoreNow = scores[next];
        }
        scores.pop_back();
        if (!names.empty()) names.pop_back();
        if (!avatars.empty()) avatars.pop_back();
        return;
    }
    if (Label* distance = Modules::textHighScore.get())
        distance->text = Rounded(static_cast<double>(Modules::totalScoreNow) - score);
}

void TerrainController::CreateEffectAvatar(const SpritePtr& sprite, const std::string& text) {
    const float now = Time::time();
    // Copies are made at least 0.2 s apart but live for 1 s, so several can be present at once.
    if (now - oldTimeEffect < 0.2f) return;
    oldTimeEffect = now;
    GameObject* effect = effectAvatar.get();
    GameObject* parent = containEffectAvatar.get();
    if (!effect || !parent) return;
    GameObject* copy = Instantiate(effect, parent->transform(), false);
    copy->SetActive(true);
    if (Image* image = ChildComponent<Image>(copy, "Avatar")) image->sprite = sprite;
    if (Label* label = ChildComponent<Label>(copy, "TextHighScore")) label->text = text;
    World::Get().Destroy(copy, 1.0f);
}

// The address is taken by value because the routine outlives the call: UpdateCompetitor removes
// the list entry it came from right after starting it.
Routine TerrainController::LoadImage(std::string url) {
    const float now = Time::time();
    if (now - oldTimeLoad < 0.2f) co_return;
    oldTimeLoad = now;
    if (url == "Null") co_return;
    HttpRequestPtr request = Http::GetPicture(url);
    co_await WaitForRequest(request);
    if (!request->succeeded() || !request->picture()) co_return;
    const TexturePtr& pic = request->picture();
    auto sprite = std::make_shared<Sprite>();
    sprite->texture = pic;
    // The picture is cropped to 128 a side, not scaled: 200 by 100 gives a rect of 128 by 100.
    sprite->rect = Rect{0, 0, static_cast<float>(std::min(pic->width, 128)),
                        static_cast<float>(std::min(pic->height, 128))};
    // The marker is looked up only after the wait, since a pointer taken before it could have gone
    // stale by now.
    if (Image* image = ChildComponent<Image>(Modules::panelHighScoreNow.get(), "Avatar"))
        image->sprite = sprite;
}
