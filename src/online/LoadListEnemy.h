// LoadListEnemy: the start-up sync with the board server, once per start of the main scene.
// It posts the player's score, then reads the week's top three (reporting them back) and the
// country competitors that runs show, and asks for the weekly top-three reward: a place found
// is paid by the main page (WeekReward) and claimed here after it was paid.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/net/HttpRequest.h"

class LoadListEnemy : public engine::Behaviour<LoadListEnemy> {
  public:
    // How many seconds the top-three and competitor fetches wait for the score post.
    static constexpr int kMaxWaits = 30;
    // Seconds between two claims the server did not accept.
    static constexpr float kClaimRetry = 5;
    static constexpr int kMaxClaims = 12;

    bool statusPost = false;

    void Start() override;
    void CallStart();
    void PostScore();
    void GetScoreTop();
    void GetScoreCountry();
    void GetWeekReward();
    void PostScoreTop();
    void PostScoreWorld();
    void ClaimWeekReward();
    void PostScoreFBNew() {}
    void GetScoreFBNew() {}

    // The score post's form, fields in order.
    static engine::HttpFields ScoreFields();

    static void BindOperations(engine::Operations<LoadListEnemy>& ops) {
        ops.Bind("CallStart", &LoadListEnemy::CallStart);
        ops.Bind("PostScoreTop", &LoadListEnemy::PostScoreTop);
        ops.Bind("PostScoreWorld", &LoadListEnemy::PostScoreWorld);
        ops.Bind("ClaimWeekReward", &LoadListEnemy::ClaimWeekReward);
    }

  private:
    void ReadWeekReward(const std::string& reply);

    bool postAnswered_ = false;
    int waitsTop_ = 0, waitsWorld_ = 0, claims_ = 0;
    std::string claimWeek_, claimFlags_;
};
