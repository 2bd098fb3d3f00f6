// The results and weekly boards page (see PageAchievement.h).
#include "online/pages/PageAchievement.h"

#include <cmath>
#include <cstdio>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "menus/pages/MenuPages.h"
#include "online/ButtonLike.h"
#include "online/LoadListEnemy.h"
#include "online/OnlineDump.h"
#include "online/OnlineModules.h"
#include "online/ServerRequest.h"
#include "online/pages/BoardCountUp.h"
#include "online/pages/BoardPageExits.h"
#include "online/pages/TextLoading.h"
#include "run/hero/HeroController.h"
#include "services/CorvanController.h"
#include "services/ServicesText.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "texts/AllLanguages.h"

using namespace engine;

namespace {
// Shows a run's or the player's totals and fills three boards from server replies. CallStart
// resets the week data, shows numbers and hero and posts the score; PostScoreWorld then polls
// statusPost and asks for the boards. FillBoard rebuilds a board's panel from its template and
// hands the rows to FillEntry, whose podium rows also supply the week and start the countdown.
// When the countdown ends, the boards are asked for again. The double-coins offer runs beside
// this: doubleOffered_ opens it and HandleReward closes it.
constexpr float kRowStep = 62;

// Null when the object, the child or its Label is missing, so callers test the result and a
// template may leave parts out.
Label* LabelIn(GameObject* object, const char* child) {
    Transform* t = object ? object->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<Label>() : nullptr;
}
Image* ImageIn(GameObject* object, const char* child) {
    Transform* t = object ? object->transform()->Find(child) : nullptr;
    return t ? t->gameObject()->GetComponent<Image>() : nullptr;
}
void SetShown(const Ref<GameObject>& object, bool shown) {
    if (GameObject* go = object.get()) go->SetActive(shown);
}
// Compares the squared RGBA distance, so colours less than 0.00001 apart count as equal. One
// channel off by 0.01 gives 0.0001 and counts as different.
bool SameColor(Color a, Color b) {
    const float d = (a.r - b.r) * (a.r - b.r) + (a.g - b.g) * (a.g - b.g) + (a.b - b.b) * (a.b - b.b) +
                    (a.a - b.a) * (a.a - b.a);
    return d < 1e-10f;
}
}  // namespace

PageAchievement* PageAchievement::Find() {
    GameObject* camera = MenuPages::PageObject(Modules::containAchievement.get());
    return camera ? camera->GetComponent<PageAchievement>() : nullptr;
}

// False also when something above the root is inactive. Posting, board requests, pictures, the
// reward and Escape depend on it, so a hidden page does none of them.
bool PageAchievement::Open() const {
    GameObject* root = BoardPageExits::RootOf(this);
    return root && root->activeInHierarchy();
}

void PageAchievement::ChangeAllLanguage() {
    using A = AllLanguages;
    using F = ServicesText::Font;
    ServicesText::Show(textPlay, A::menuPlay(), F::A);
    ServicesText::Show(textScore, A::topScore(), F::A);
    ServicesText::Show(textDoubleCoin, A::topDoubleCoin(), F::A);
    ServicesText::Show(textNoName, A::topNoName(), F::A);
    ServicesText::Show(textTab[0], A::topTopCountry(), F::A);
    ServicesText::Show(textTab[1], A::topTopWorld(), F::A);
    ServicesText::Show(textTab[2], A::topTopDogecoin(), F::A);
}

void PageAchievement::CallStart() {
    // -1 means not known yet. FillEntry sets these two only while they are -1, so the reset lets
    // this opening take fresh values.
    weekNow = -1;
    timeLeft = -1;
    ChangeAllLanguage();
    long long coins = Modules::totalCoin;
    long long score = OnlineModules::RoundScore(Modules::totalScore);
    // BlinkDoubleCoin schedules itself again, so a chain left from an earlier opening would run
    // beside the new one and toggle the colours twice as often.
    CancelInvoke("BlinkDoubleCoin");
    CancelInvoke("UpdateTimeLeft");
    Button* button = doubleCoin.get();
    Image* face = button ? button->GetComponent<Image>() : nullptr;
    if (Modules::showScorePlay) {
        coins = Modules::coinPlayer;
        score = OnlineModules::RoundScore(Modules::scorePlayer);
        // One double-coins grant for this opening, and none for a run without coins.
        doubleOffered_ = Modules::coinPlayer > 0;
        if (button) button->interactable = doubleOffered_;
        if (doubleOffered_) BlinkDoubleCoin();
    } else {
        doubleOffered_ = false;
        if (button) button->interactable = false;
        // The cancelled blink may have stopped on the B colours, so the resting A colours are put
        // back.
        if (face) face->color = colorBlinkCoinA;
        if (Label* l = textDoubleCoin.get()) l->color = colorBlinkTextA;
    }
    BoardCountUp::Show(textHighScore, score);
    BoardCountUp::Show(textHighCoin, coins);
    if (Label* l = fbScore.get()) l->text = std::to_string(OnlineModules::RoundScore(Modules::totalScore));
    ShowHero(Modules::showScorePlay);
    // Cleared only after ShowHero has been given it; the next opening shows the totals unless the
    // flag is set again.
    Modules::showScorePlay = false;
    // A board that still has a panel from an earlier opening keeps it visible until the new rows
    // arrive; only boards without one show the loading panel.
    for (int b = 0; b < 3; ++b) ShowLoading(static_cast<Board>(b), !panelTop[b]);
    if (Open()) PostScore();
    // Gives this opening its full number of waits in PostScoreWorld, which must therefore be
    // called after it.
    postWaits_ = 0;
    PostScoreWorld();
    if (Modules::audioBGMenu) Modules::PlayAudioClipLoop(Modules::audioBGMenu, gameObject(), true, true);
    if (Label* l = textKey.get()) l->text = std::to_string(Modules::totalKey);
    if (Label* l = textCoin.get()) l->text = std::to_string(Modules::totalCoin);
}

void PageAchievement::ShowLoading(Board board, bool shown) {
    GameObject* panel = panelLoading[static_cast<int>(board)].get();
    if (!panel) return;
    panel->SetActive(shown);
    if (shown)
        if (auto* loading = panel->GetComponent<TextLoading>()) loading->CallStart();
}

// Without a player id nothing is sent, and statusPost is set at once so the boards need not wait.
// Otherwise only the exact reply "Done" sets it; another text leaves PostScoreWorld waiting.
void PageAchievement::PostScore() {
    if (OnlineModules::PlayerId() == "Null") {
        statusPost = true;
        return;
    }
    StartRoutine(
        ServerRequest::Post(Modules::linkPost, LoadListEnemy::ScoreFields(),
                            [this](const ServerReply& reply) { statusPost = reply.text == "Done"; }));
}

// Calls itself again each second until statusPost is true. If kMaxWaits were 3, the fourth call
// that still finds it false would schedule nothing, and the boards would not be requested.
void PageAchievement::PostScoreWorld() {
    if (!statusPost) {
        // The post is waited for as long as it may still be answered, not for ever.
        if (++postWaits_ <= LoadListEnemy::kMaxWaits) Invoke("PostScoreWorld", 1);
        return;
    }
    // The page may have been closed during the wait.
    if (!Open()) return;
    GetScore(Board::Country);
    GetScore(Board::World);
    GetScore(Board::Dogecoin);
}

// Country and World share the weekly order and differ by the country filter, while Dogecoin has an
// order of its own. The limit is the same maxListRank by which FillBoard caps the rows it reads.
HttpFields PageAchievement::BoardFields(Board board) {
    const std::string limit = std::to_string(Modules::maxListRank);
    switch (board) {
        case Board::Country:
            return {{"table", OnlineModules::kBoardTable},
                    {"limit", limit},
                    {"country", OnlineModules::StoredCountry()},
                    {"order", "ScoreWeek"}};
        case Board::World:
            return {{"table", OnlineModules::kBoardTable}, {"limit", limit}, {"order", "ScoreWeek"}};
        case Board::Dogecoin:
            return {{"table", OnlineModules::kBoardTable}, {"limit", limit}, {"order", "ScoreDoge"}};
    }
    return {};
}

// The board is captured by value, so the three replies may come in any order and each still fills
// its own board.
void PageAchievement::GetScore(Board board) {
    const std::string& url = board == Board::Country ? Modules::linkGetCountry
                             : board == Board::World ? Modules::linkGet
                                                     : Modules::linkGetDCScore;
    StartRoutine(ServerRequest::Post(
        url, BoardFields(board), [this, board](const ServerReply& reply) { FillBoard(board, reply.text); }));
}

void PageAchievement::FillBoard(Board board, const std::string& reply) {
    const int b = static_cast<int>(board);
    // The lower bound matters because a negative int cast to size_t would become a huge row limit.
    const std::vector<BoardRow> rows =
        BoardRows::Read(reply, static_cast<size_t>(std::max(0, Modules::maxListRank)));
    // Set before the rows are checked, so an empty reply counts as answered too.
    answered_[b] = true;
    // Indexed by Board, so the order must match the enum.
    static const char* kNames[] = {"country", "world", "dogecoin"};
    OnlineDump::Remember(kNames[b], rows);
    // An earlier panel is not destroyed on this path; the loading panel is shown and the old rows
    // stay in place.
    if (rows.empty()) {
        ShowLoading(board, true);
        return;
    }
    GameObject* temp = listTemp[b].get();
    GameObject* parent = parentList[b].get();
    if (!temp || !parent) return;
    // Reached only with rows, a template and a parent at hand, so the old panel goes only when a
    // new one can replace it.
    if (GameObject* old = panelTop[b].get()) Destroy(old);
    GameObject* panel = Instantiate(temp, parent->transform(), false);
    panel->SetActive(true);
    panelTop[b] = panel;
    // The rows scroll: "Content" sits in the panel's scroll view.
    Transform* content = panel->transform()->Find("View/Content");
    Transform* podium = content ? content->Find("TopThreeIndex") : nullptr;
    Transform* item = content ? content->Find("Item") : nullptr;
    static const char* kPlaces[] = {"Place1", "Place2", "Place3"};
    for (size_t p = 0; p < 3; ++p) {
        Transform* entry = podium ? podium->Find(kPlaces[p]) : nullptr;
        if (!entry) continue;
        // With two rows, Place1 and Place2 are shown and Place3 is hidden.
        entry->gameObject()->SetActive(p < rows.size());
        if (p < rows.size()) FillEntry(entry->gameObject(), rows[p], board, true);
    }
    // Every row here belongs to the stored country, so the podium carries one flag and FillEntry
    // sets none per row.
    if (board == Board::Country && podium)
        if (Image* flag = ImageIn(podium->gameObject(), "CountryFlag"))
            flag->sprite = OnlineModules::GetIconFlag(OnlineModules::StoredCountry());
    if (item) {
        item->gameObject()->SetActive(rows.size() > 3);
        auto* itemRect = item->gameObject()->GetComponent<RectTransform>();
        // The list starts at index 3, which is place 4. "Item" itself becomes that row and later
        // ones are copies of it, each 62 lower: p = 5 sits 124 below "Item".
        for (size_t p = 3; p < rows.size(); ++p) {
            GameObject* row = p == 3 ? item->gameObject() : Instantiate(item->gameObject(), content, false);
            if (auto* rt = row->GetComponent<RectTransform>(); rt && itemRect)
                rt->anchoredPosition = {itemRect->anchoredPosition.x,
                                        itemRect->anchoredPosition.y - kRowStep * static_cast<float>(p - 3)};
            // Index 3 is odd, so "Item" keeps its own background and every copy starts with it; p
            // = 4, 6 and so on then get the line colour.
            if (Image* bg = row->GetComponent<Image>(); bg && p % 2 == 0) bg->color = Modules::colorListLine;
            FillEntry(row, rows[p], board, false);
            if (Label* index = LabelIn(row, "Index")) index->text = std::to_string(p + 1);
        }
    }
    rowsShown_[b] = static_cast<int>(rows.size());
    ShowLoading(board, false);
    if (board == Board::World) {
        // The text holds three ids whatever the number of rows, with "-1" for an empty place: two
        // rows with ids 12 and 7 give "12,7,-1".
        std::string ids;
        for (size_t i = 0; i < 3; ++i)
            ids += (i ? "," : "") + (i < rows.size() ? rows[i].rowId : std::string("-1"));
        StartRoutine(OnlineModules::PostUpdateTopper("", ids, ""));
    }
}

void PageAchievement::FillEntry(GameObject* entry, const BoardRow& row, Board board, bool podium) {
    // Other players' names are shown as they are, never as markup.
    if (Label* name = LabelIn(entry, "Name")) name->text = RichText::Escape(row.name);
    if (Label* score = LabelIn(entry, "Score")) score->text = std::to_string(row.boardScore);
    if (Transform* like = entry->transform()->Find("BGLike"))
        if (auto* button = like->gameObject()->GetComponent<ButtonLike>()) {
            button->idLike = row.rowId;
            button->SetValue(std::to_string(row.likes));
        }
    if (board != Board::Country)
        if (Image* flag = ImageIn(entry, "Flag/Icon")) flag->sprite = OnlineModules::GetIconFlag(row.country);
    OnlineModules::SetBadges(entry, row.allTime);
    LoadPicture(row.avatar, ImageIn(entry, "Avatar"));
    if (podium) {
        // Three podiums of up to three rows pass through here; the first value taken stands, and
        // later rows leave it alone.
        if (weekNow == -1) weekNow = row.week;
        if (timeLeft == -1) {
            timeLeft = static_cast<int>(row.secondsLeft);
            // Keeps a single countdown running; two would take two seconds off for each one that
            // passes.
            CancelInvoke("UpdateTimeLeft");
            InvokeRepeating("UpdateTimeLeft", 1, 1);
        }
    }
}

// A reply that arrives after the page was closed still fills its rows but starts no picture loads.
void PageAchievement::LoadPicture(const std::string& url, Image* target) {
    // Board rows carry their own addresses: only pictures of the server's avatar folder are fetched.
    if (Open()) OnlineModules::ShowAvatar(this, url, target);
}

// Runs once a second. From 2, two ticks lead to 0 and the third stops the repeat and, if the page
// is open, requests the boards. A negative start is set to 0 on the first tick.
void PageAchievement::UpdateTimeLeft() {
    if (timeLeft <= 0) {
        CancelInvoke("UpdateTimeLeft");
        timeLeft = 0;
        if (Open()) {
            GetScore(Board::Country);
            GetScore(Board::World);
            GetScore(Board::Dogecoin);
        }
        return;
    }
    --timeLeft;
}

std::string PageAchievement::GetInfoWeek() const {
    return ServicesText::Pick(AllLanguages::topWeek()) + ": " +
           (weekNow == -1 ? "?" : std::to_string(weekNow));
}

// Hours are not split into days: 93784 seconds give "026:03:04". Question marks stand in until a
// podium row has brought the time.
std::string PageAchievement::GetInfoTimeLeft() const {
    std::string left = "???:??:??";
    if (timeLeft != -1) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%03d:%02d:%02d", timeLeft / 3600, (timeLeft % 3600) / 60,
                      timeLeft % 60);
        left = buf;
    }
    return ServicesText::Pick(AllLanguages::topTimeLeft()) + ": " + left;
}

// Takes its state from the button's colour instead of a flag: A turns to B and anything else to A,
// so a full cycle takes one second. It runs until CancelInvoke, even when the button has no image.
void PageAchievement::BlinkDoubleCoin() {
    Button* button = doubleCoin.get();
    Image* face = button ? button->GetComponent<Image>() : nullptr;
    Label* label = textDoubleCoin.get();
    if (face) {
        const bool a = SameColor(face->color, colorBlinkCoinA);
        face->color = a ? colorBlinkCoinB : colorBlinkCoinA;
        if (label) label->color = a ? colorBlinkTextB : colorBlinkTextA;
    }
    Invoke("BlinkDoubleCoin", 0.5f);
}

// A video that was not earned changes nothing, so the offer stays open for another try.
void PageAchievement::CallReward(bool earned) {
    if (earned) HandleReward();
}

void PageAchievement::HandleReward() {
    // A second call for the same opening ends here, because the first has cleared doubleOffered_.
    if (!Open() || !doubleOffered_) return;
    // Granted once for this opening, and stored at once.
    doubleOffered_ = false;
    {
        SaveLoadData::Batch batch;
        // The sum is made in long long and capped, since an int could overflow: 2147483000 + 1000
        // is stored as 2147483647.
        Modules::totalCoin = static_cast<int>(
            std::min<long long>(static_cast<long long>(Modules::totalCoin) + Modules::coinPlayer, INT32_MAX));
        Modules::SaveCoin();
    }
    if (Label* l = textCoin.get()) l->text = std::to_string(Modules::totalCoin);
    // The label shows the run's coins doubled while the total gains them once: 300 coins show as
    // 600 and add 300.
    BoardCountUp::Show(textHighCoin, static_cast<long long>(Modules::coinPlayer) * 2);
    // The blink would otherwise go on rescheduling itself. It may have stopped on the B colours,
    // so the A colours are set below.
    CancelInvoke("BlinkDoubleCoin");
    if (Button* button = doubleCoin.get()) {
        button->interactable = false;
        if (Image* face = button->GetComponent<Image>()) face->color = colorBlinkCoinA;
    }
    if (Label* l = textDoubleCoin.get()) l->color = colorBlinkTextA;
}

void PageAchievement::ShowHero(bool afterRun) {
    if (GameObject* old = mainCharacter.get()) World::Get().Destroy(old);
    // Emptied at once, so no reference to the destroyed copy remains if there is no stage,
    // matching hero or model below.
    mainCharacter = {};
    GameObject* stage = heroStage.get();
    if (!stage) return;
    for (const auto& entry : Modules::listHeroUse) {
        auto* hero = entry ? entry->GetComponent<HeroController>() : nullptr;
        if (!hero || hero->idHero != Modules::codeHeroUse) continue;
        // The stunned model is used only after a run and only if the hero has one; otherwise the
        // idle model is copied.
        GameObject* model =
            afterRun && hero->modelIdelStun ? hero->modelIdelStun.get() : hero->modelIdelShow.get();
        if (!model) return;
        GameObject* copy = World::Get().Instantiate(model, stage->transform(), false);
        copy->transform()->localPosition = pointShowHero;
        copy->transform()->localScale = scaleShowHero;
        copy->transform()->SetLocalEulerAngles({0, 180, 0});
        copy->SetActive(true);
        mainCharacter = copy;
        return;
    }
}

// Changes visibility only and sends no request; FillBoard fills a board whether or not its tab is
// shown.
void PageAchievement::ShowTab(Board board) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    for (int b = 0; b < 3; ++b) SetShown(parentList[b], b == static_cast<int>(board));
}

void PageAchievement::ButtonPlayClick() {
    BoardPageExits::Play(this);
}
void PageAchievement::ButtonGoHomeClick() {
    BoardPageExits::Home(this);
}
void PageAchievement::ButtonHeroClick() {
    BoardPageExits::Open(this, Modules::containHeroConstruct);
}
void PageAchievement::ButtonShopClick() {
    BoardPageExits::Open(this, Modules::containShopItem);
}

// The click itself pays nothing; on this page the coins are added in HandleReward.
void PageAchievement::WatchVideoRewardClicked(int choice) {
    Modules::PlayAudioClipFree(Modules::audioButton);
    if (CorvanController* services = CorvanController::Instance.get()) services->ShowRewardVideo(choice);
}

// Without the Open test a hidden page would also react to Escape and switch pages.
void PageAchievement::Update() {
    if (Open() && Input::GetKeyDown(KeyCode::Escape)) ButtonGoHomeClick();
}
