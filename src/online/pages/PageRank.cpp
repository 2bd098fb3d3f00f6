// The all-time tier page (see PageRank.h).
#include "online/pages/PageRank.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "online/BoardRows.h"
#include "online/ButtonLike.h"
#include "online/OnlineDump.h"
#include "online/OnlineModules.h"
#include "online/ServerRequest.h"
#include "online/pages/BoardCountUp.h"
#include "online/pages/BoardPageExits.h"
#include "online/pages/TextLoading.h"
#include "services/ServicesText.h"
#include "state/Modules.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {
// Shows the all-time scores in tiers, each filled by its own request. CallStart shows the loading
// panel, sends the requests and starts CheckShowPanelList, which checks once a second whether
// statusGet has reached kTiers. FillTier copies the list's second child for each row and then
// counts the reply, so the lists appear together. The tier number indexes kTierList, textTier,
// parentTier and colorLight alike, so their orders must agree.
constexpr float kRowStep = 60, kTitleHeight = 56;
// The bounds are text because GetScoreTier sends them unchanged as form fields. The title is a
// function, so ChangeAllLanguage asks for it anew on each call.
struct Tier {
    const char* name;
    const char* minScore;
    const char* maxScore;  // none for the top tier
    const std::vector<std::string>& (*title)();
};
// Each maxScore equals the minScore of the tier above, so moving a bound means changing two rows.
const Tier kTierList[] = {
    {"legendary", "10000000", nullptr, &AllLanguages::rankLegendary},
    {"diamond", "1000000", "10000000", &AllLanguages::rankDiamond},
    {"gold", "500000", "1000000", &AllLanguages::rankGold},
    {"silver", "100000", "500000", &AllLanguages::rankSilver},
};
Label* LabelIn(GameObject* object, const char* child) {
    Transform* t = object ? object->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<Label>() : nullptr;
}
Image* ImageIn(GameObject* object, const char* child) {
    Transform* t = object ? object->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}
}  // namespace

void PageRank::ChangeAllLanguage() {
    for (int t = 0; t < kTiers; ++t)
        ServicesText::Show(textTier[t], kTierList[t].title(), ServicesText::Font::A);
    ServicesText::Show(textPlay, AllLanguages::menuPlay(), ServicesText::Font::A);
}

void PageRank::CallStart() {
    ChangeAllLanguage();
    if (Label* l = textCoin.get()) l->text = std::to_string(Modules::totalCoin);
    if (Label* l = textKey.get()) l->text = std::to_string(Modules::totalKey);
    BoardCountUp::Show(textHighScore, OnlineModules::RoundScore(Modules::totalScore));
    if (Modules::audioBGMenu) Modules::PlayAudioClipLoop(Modules::audioBGMenu, gameObject(), true, true);
    // Zeroed before the requests go out, because each reply adds one.
    statusGet = 0;
    if (GameObject* p = panelLoading.get()) {
        p->SetActive(true);
        if (auto* dots = p->GetComponent<TextLoading>()) dots->CallStart();
    }
    if (GameObject* p = panelList.get()) p->SetActive(false);
    // A check still pending from an earlier opening would otherwise run beside the new one.
    CancelInvoke("CheckShowPanelList");
    Invoke("CheckShowPanelList", 1);
    for (int t = 0; t < kTiers; ++t) GetScoreTier(t);
}

void PageRank::CheckShowPanelList() {
    if (statusGet >= kTiers) {
        if (GameObject* p = panelLoading.get()) p->SetActive(false);
        if (GameObject* p = panelList.get()) p->SetActive(true);
        return;
    }
    Invoke("CheckShowPanelList", 1);
}

void PageRank::GetScoreTier(int tier) {
    const Tier& t = kTierList[tier];
    HttpFields fields{{"table", OnlineModules::kBoardTable},
                      {"limit", std::to_string(Modules::maxListRank)},
                      {"order", "Score"},
                      {"minScore", t.minScore}};
    // The top tier sends no maxScore field at all, which leaves it open upwards.
    if (t.maxScore) fields.emplace_back("maxScore", t.maxScore);
    StartRoutine(ServerRequest::Post(Modules::linkGetRank, std::move(fields),
                                     [this, tier](const ServerReply& reply) { FillTier(tier, reply.text); }));
}

// An empty reply keeps the earlier rows and list height, but still hides the template and counts
// as an answer. Ten rows give a height of 56 + 60 * 10 = 656.
void PageRank::FillTier(int tier, const std::string& reply) {
    GameObject* list = parentTier[tier].get();
    const std::vector<BoardRow> rows =
        BoardRows::Read(reply, static_cast<size_t>(std::max(0, Modules::maxListRank)));
    OnlineDump::Remember(std::string("tier-") + kTierList[tier].name, rows);
    Transform* lt = list ? list->transform() : nullptr;
    // Child 1 is the row template; a list with fewer than two children gets no rows.
    GameObject* temp = lt && lt->childCount() > 1 ? lt->GetChild(1)->gameObject() : nullptr;
    if (!rows.empty() && temp) {
        // Children from index 2 on are rows of an earlier fill. With five children, 4, 3 and 2 are
        // destroyed; going downwards keeps the lower indexes valid even if a child leaves the list
        // at once.
        for (int i = lt->childCount() - 1; i >= 2; --i) Destroy(lt->GetChild(i)->gameObject());
        // The template is active while it is copied, so the copies are active too; it is hidden
        // again after the loop.
        temp->SetActive(true);
        auto* tempRect = temp->GetComponent<RectTransform>();
        for (size_t u = 0; u < rows.size(); ++u) {
            const BoardRow& r = rows[u];
            GameObject* row = Instantiate(temp, lt, false);
            if (auto* rt = row->GetComponent<RectTransform>(); rt && tempRect)
                rt->anchoredPosition = {tempRect->anchoredPosition.x,
                                        tempRect->anchoredPosition.y - kRowStep * static_cast<float>(u)};
            // The second, fourth and further even places get the tier's colour; the others keep
            // the template's.
            if (Image* bg = row->GetComponent<Image>(); bg && u % 2 == 1) bg->color = colorLight[tier];
            if (Label* l = LabelIn(row, "Name")) l->text = RichText::Escape(r.name);
            if (Label* l = LabelIn(row, "Score")) l->text = std::to_string(r.allTime);
            if (Label* l = LabelIn(row, "Index")) l->text = std::to_string(u + 1);
            if (Transform* like = row->transform()->Find("BGLike"))
                if (auto* button = like->gameObject()->GetComponent<ButtonLike>()) {
                    button->idLike = r.rowId;
                    button->SetValue(std::to_string(r.likes));
                }
            if (Image* flag = ImageIn(row, "Flag/Icon")) flag->sprite = OnlineModules::GetIconFlag(r.country);
            OnlineModules::SetBadges(row, r.allTime);
            OnlineModules::ShowAvatar(this, r.avatar, ImageIn(row, "Avatar"));
        }
    }
    // Outside the row block, so the template is hidden after an empty reply as well and never
    // passes for a player.
    if (temp) temp->SetActive(false);
    // The tier's list is as tall as its rows, so the four lists follow each other closely.
    if (list && !rows.empty())
        if (auto* size = list->GetComponent<LayoutElement>())
            size->minHeight = size->preferredHeight =
                kTitleHeight + kRowStep * static_cast<float>(rows.size());
    // Every answer counts, whatever it held, so the page never waits for ever.
    ++statusGet;
}

void PageRank::ButtonPlayClick() {
    BoardPageExits::Play(this);
}
void PageRank::ButtonGoHomeClick() {
    BoardPageExits::Home(this);
}
void PageRank::ButtonRankClick() {
    BoardPageExits::Open(this, Modules::containAchievement);
}

// The root is tested first, so Escape does nothing here while the page is hidden.
void PageRank::Update() {
    GameObject* root = BoardPageExits::RootOf(this);
    if (root && root->activeInHierarchy() && Input::GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}
