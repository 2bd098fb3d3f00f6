// The start-up sync with the board server (see LoadListEnemy.h).
#include "online/LoadListEnemy.h"

#include "online/BoardRows.h"
#include "online/OnlineDump.h"
#include "online/OnlineModules.h"
#include "online/ServerRequest.h"
#include "online/WeekReward.h"
#include "state/Modules.h"

using namespace engine;

// Runs the start-up exchange with the board server as a chain of posts whose replies arrive later.
// CallStart resets the state, then starts the reward request and the score post; PostScoreTop and
// PostScoreWorld re-invoke themselves until statusPost says the score was accepted, and then fetch
// the boards. A reward line with an open place for the player leads from ReadWeekReward to
// ClaimWeekReward, which waits for the payment before it posts. Results land in Modules and
// OnlineDump.
void LoadListEnemy::Start() {
    CallStart();
}

void LoadListEnemy::CallStart() {
    statusPost = false;
    postAnswered_ = false;
    waitsTop_ = waitsWorld_ = 0;
    // The three lists are filled side by side, one entry per competitor, so they are cleared
    // together and before a new fetch can append.
    Modules::fbAvatarEnemy.clear();
    Modules::fbNameEnemy.clear();
    Modules::fbHighScore.clear();
    GetWeekReward();
    PostScore();
    PostScoreTop();
    if (Modules::countryEnemy == 1) PostScoreWorld();
}

HttpFields LoadListEnemy::ScoreFields() {
    const std::string avatar = Modules::fbLinkAvatar.empty() ? std::string("Null") : Modules::fbLinkAvatar;
    return {{"table", OnlineModules::kBoardTable},
            {"idUser", OnlineModules::PlayerId()},
            {"name", Modules::fbName},
            {"avatar", avatar},
            {"score", std::to_string(OnlineModules::RoundScore(Modules::totalScore))},
            {"scoreWeek", std::to_string(OnlineModules::RoundScore(Modules::totalScoreWeek))},
            {"country", OnlineModules::StoredCountry()},
            {"win", "0"},
            {"lose", "0"},
            {"fail", "0"}};
}

void LoadListEnemy::PostScore() {
    // Without a device id there is no score to post, so the post counts as accepted and the board
    // fetches go ahead at once.
    if (OnlineModules::PlayerId() == "Null") {
        statusPost = true;
        postAnswered_ = true;
        return;
    }
    StartRoutine(ServerRequest::Post(Modules::linkPost, ScoreFields(), [this](const ServerReply& reply) {
        postAnswered_ = true;
        // Any answer but "Done" leaves this false; with postAnswered_ true the waits then give up
        // instead of running out their time.
        statusPost = reply.text == "Done";
    }));
}

// Each wait checks once a second, for as long as the post may still be accepted.
void LoadListEnemy::PostScoreTop() {
    if (statusPost) {
        GetScoreTop();
        return;
    }
    // A refused post ends the wait at once. Otherwise thirty re-checks are scheduled a second
    // apart, and the last of them gives up if the post is still not accepted.
    if (postAnswered_ || ++waitsTop_ > kMaxWaits) return;
    Invoke("PostScoreTop", 1);
}

void LoadListEnemy::PostScoreWorld() {
    if (statusPost) {
        GetScoreCountry();
        return;
    }
    if (postAnswered_ || ++waitsWorld_ > kMaxWaits) return;
    Invoke("PostScoreWorld", 1);
}

void LoadListEnemy::GetScoreTop() {
    StartRoutine(ServerRequest::Post(
        Modules::linkGet, {{"table", OnlineModules::kBoardTable}, {"limit", "3"}, {"order", "ScoreWeek"}},
        [this](const ServerReply& reply) {
            if (reply.text.empty()) return;
            const std::vector<BoardRow> rows = BoardRows::Read(reply.text, 3);
            // A failed request has already returned above, so the dump then keeps the board's
            // earlier rows; a reply without readable rows replaces them with an empty list.
            OnlineDump::Remember("top", rows);
            if (rows.empty()) return;
            // One row alone does not make a leader: the stored score, picture and country stay as
            // they were.
            if (rows.size() >= 2) {
                Modules::scoreTop =
                    static_cast<int>(std::clamp<long long>(rows[0].boardScore, INT32_MIN, INT32_MAX));
                Modules::linkIconTop = rows[0].avatar;
                Modules::codeCountryTop = rows[0].country;
            }
            std::string ids;
            // Pads to three places with -1, so a board with the row ids 12 and 7 sends "12,7,-1".
            for (size_t i = 0; i < 3; ++i)
                ids += (i ? "," : "") + (i < rows.size() ? rows[i].rowId : std::string("-1"));
            StartRoutine(OnlineModules::PostUpdateTopper("", ids, ""));
        }));
}

void LoadListEnemy::GetScoreCountry() {
    StartRoutine(ServerRequest::Post(Modules::linkGetCountry,
                                     {{"table", OnlineModules::kBoardTable},
                                      {"limit", std::to_string(Modules::maxListRank)},
                                      {"country", OnlineModules::StoredCountry()},
                                      {"order", "ScoreWeek"}},
                                     [](const ServerReply& reply) {
                                         const auto rows = BoardRows::Read(
                                             reply.text, static_cast<size_t>(Modules::maxListRank));
                                         OnlineDump::Remember("competitors", rows);
                                         for (const BoardRow& r : rows) {
                                             // A competitor tied with the player stays in the
                                             // list; only lower scores are left out.
                                             if (static_cast<double>(r.boardScore) < Modules::totalScore)
                                                 continue;
                                             Modules::fbNameEnemy.push_back(r.name);
                                             Modules::fbHighScore.push_back(static_cast<float>(r.boardScore));
                                             Modules::fbAvatarEnemy.push_back(r.avatar);
                                         }
                                     }));
}

void LoadListEnemy::GetWeekReward() {
    const std::string me = OnlineModules::PlayerId();
    if (me == "Null") {
        statusPost = true;
        return;
    }
    StartRoutine(ServerRequest::Post(Modules::linkGetTop,
                                     {{"table", OnlineModules::kRewardTable}, {"myID", me}},
                                     [this](const ServerReply& reply) { ReadWeekReward(reply.text); }));
}

void LoadListEnemy::ReadWeekReward(const std::string& reply) {
    for (const auto& f : BoardRows::Lines(reply, 4)) {
        if (f.size() < 4) continue;
        std::vector<std::string> ids, flags;
        for (const auto& [field, out] : {std::pair{&f[1], &ids}, std::pair{&f[2], &flags}}) {
            size_t from = 0;
            // Takes at most three entries per list, one for each place; an empty list still gives
            // one empty entry.
            while (out->size() < 3) {
                const size_t comma = field->find(',', from);
                out->push_back(
                    field->substr(from, comma == std::string::npos ? std::string::npos : comma - from));
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
        }
        Modules::lastWeek = f[0];
        Modules::idGetReward = f[1];
        Modules::statusGetReward = f[2];
        Modules::myIDDB = f[3];
        const int place = WeekReward::FindPlace(ids, flags, f[3]);
        if (place == 0) continue;
        // Places count from 1, and 0 means none on this line, so place 2 sets flags[1] and "0,0,0"
        // becomes the claim "0,1,0".
        flags[static_cast<size_t>(place - 1)] = "1";
        claimFlags_.clear();
        for (size_t i = 0; i < flags.size(); ++i) claimFlags_ += (i ? "," : "") + flags[i];
        claimWeek_ = f[0];
        claims_ = 0;
        // The main page pays first; the claim follows once the payment is saved.
        if (!WeekReward::IsPaid(claimWeek_)) {
            Modules::typeWeekReward = place;
            WeekReward::pendingWeek = claimWeek_;
        }
        ClaimWeekReward();
        return;  // one place at a time: the next start finds any other
    }
}

void LoadListEnemy::ClaimWeekReward() {
    if (claimWeek_.empty()) return;
    // Looks again every second until the payment is saved, so a reward is not marked claimed
    // before the player has it. These waits do not use up claims_.
    if (!WeekReward::IsPaid(claimWeek_)) {
        Invoke("ClaimWeekReward", 1);
        return;
    }
    const std::string week = claimWeek_;
    StartRoutine(OnlineModules::PostUpdateTopper(week, "", claimFlags_, [this](bool done) {
        if (done) {
            claimWeek_.clear();
            Modules::statusGetReward = claimFlags_;
        } else if (++claims_ < kMaxClaims) {
            // With kMaxClaims at 12, each of the first eleven refusals leads to another try and
            // the twelfth ends them.
            Invoke("ClaimWeekReward", kClaimRetry);
        }
    }));
}
