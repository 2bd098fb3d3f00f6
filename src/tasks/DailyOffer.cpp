// The shared side of the daily popups (see DailyOffer.h).
#include "tasks/DailyOffer.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/net/Http.h"
#include "state/Modules.h"
#include "state/StoredText.h"
#include "tasks/DailyRecord.h"
#include "tasks/LanguageTask.h"
#include "tasks/ListMissionsClass.h"
#include "tasks/ModulesMissions.h"
#include "texts/AllLanguages.h"
#include "texts/MessageTexts.h"

using namespace engine;

namespace {

void Set(const Ref<Label>& ref, const std::string& text, const FontPtr& font) {
    Label* label = ref.get();
    if (!label) return;
    label->text = text;
    if (font) label->font = font;
}

}  // namespace

std::string& DailyOffer::use() const {
    return kind_ == Kind::mission ? Modules::dataMissionsUse : Modules::dataChallengeUse;
}
std::string& DailyOffer::fetched() const {
    return kind_ == Kind::mission ? Modules::dataMissionsNew : Modules::dataChallengeNew;
}
std::string& DailyOffer::old() const {
    return kind_ == Kind::mission ? Modules::dataMissionsOld : Modules::dataChallengeOld;
}
bool& DailyOffer::autoGet() const {
    return kind_ == Kind::mission ? Modules::autoGetMissions : Modules::autoGetChallenge;
}
bool DailyOffer::newDay() const {
    return kind_ == Kind::mission ? Modules::newMissions : Modules::newChallenge;
}
void DailyOffer::SaveUse() const {
    if (kind_ == Kind::mission)
        Modules::SaveDataMissions();
    else
        Modules::SaveDataChallenge();
}
void DailyOffer::ResetRun() const {
    if (kind_ == Kind::mission)
        Modules::ResetMissions();
    else
        Modules::ResetChallenge();
}

bool DailyOffer::Valid(const std::string& record) const {
    if (kind_ == Kind::mission)
        return DailyRecord::ParseMission(record, static_cast<int>(Modules::listMissions.size())).has_value();
    return DailyRecord::ParseChallenge(record, Modules::ChallengeLetters()).has_value();
}

bool DailyOffer::Accept(std::string reply) const {
    while (!reply.empty() && (reply.back() == '\n' || reply.back() == '\r' || reply.back() == ' '))
        reply.pop_back();
    if (reply.empty() || reply == "null" || !Valid(reply)) return false;
    // The record just completed comes again only on a new day.
    if (!newDay() && reply == old()) return false;
    fetched() = reply;
    return true;
}

void DailyOffer::Adopt() const {
    use() = fetched();
    SaveUse();
    ResetRun();
    autoGet() = false;
}

Routine DailyOffer::Fetch(bool post, std::function<void(const std::string&)> done) const {
    const std::string& link = kind_ == Kind::mission ? Modules::linkGetMissions : Modules::linkGetChallenge;
    const std::string table = kind_ == Kind::mission ? "missionsebok" : "challengeebok";
    HttpRequestPtr request = post ? Http::PostForm(link, {{"table", table}}) : Http::Get(link + "?table=" + table);
    co_await WaitForRequest(request);
    // A failed request, an error status included, has no record in it.
    done(request->succeeded() ? request->text() : std::string());
}

void DailyOffer::UpdateLanguage(const View& view) const {
    const bool mission = kind_ == Kind::mission;
    const FontPtr fontA = MessageTexts::FontA(), fontB = MessageTexts::FontB();
    Set(view.textTitle,
        LanguageTask::Text(mission ? AllLanguages::menuMissions() : AllLanguages::menuChallenge()), fontA);
    Set(view.textInfo,
        LanguageTask::Text(mission ? AllLanguages::menuTitleMissions() : AllLanguages::menuTitleChallenge()),
        fontB);
    Set(view.textNote,
        LanguageTask::Text(mission ? AllLanguages::menuNoteMissions() : AllLanguages::menuNoteChallenge()),
        fontB);
    Set(view.textNoContent,
        LanguageTask::Text(mission ? AllLanguages::menuNoMissions() : AllLanguages::menuNoChallenge()),
        fontA);
}

void DailyOffer::SetValueContent(const View& view, const std::string& record, bool boardIcon) const {
    const std::vector<std::string_view> f = StoredText::Fields(record);
    if (kind_ == Kind::challenge) {
        if (Label* word = view.textValueText.get(); word && f.size() > 2) word->text = std::string(f[2]);
        return;
    }
    auto mission = DailyRecord::ParseMission(record, static_cast<int>(Modules::listMissions.size()));
    if (!mission) return;
    if (Image* icon = view.iconRequire.get())
        if (const auto& row = Modules::listMissions[mission->item]) icon->sprite = row->icon;
    if (Label* number = view.numRequire.get()) number->text = "x" + std::string(f[3]);
    if (Image* icon = view.iconResult.get()) {
        SpritePtr board = boardIcon && mission->kind == 2 ? Modules::ChangeIconHoverboard("") : SpritePtr{};
        if (board)
            icon->sprite = board;
        else if (mission->kind < static_cast<int>(Modules::listIconBonus.size()))
            icon->sprite = Modules::listIconBonus[mission->kind];
    }
    if (Label* number = view.numResult.get()) number->text = "x" + std::string(f[5]);
}
