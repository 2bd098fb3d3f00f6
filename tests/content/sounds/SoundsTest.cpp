// The synthesised clips: every field the game plays has one, none is silent or clipped, and
// the music and engine loops are long and join without a click.
#include <gtest/gtest.h>

#include <cstdlib>

#include "content/sounds/Sounds.h"
#include "engine/audio/ClipSynthesis.h"

using engine::AudioClipPtr;

namespace {

// Looks up and measures the game's synthesised clips, which are built once and shared by the tests
// through one function-local map. The first test reads only keys, names and lists, so it uses the
// map as built. The two that read samples go through the second helper, which has the samples made
// and then hands back the same map. A predicate on the key splits clips into loops and one-shots,
// and the length and seam checks differ between the two.
const Sounds::ClipMap& Clips() {
    static const Sounds::ClipMap clips = Sounds::Build();
    return clips;
}

// The clips with their samples made, as a first play makes them.
const Sounds::ClipMap& MadeClips() {
    // Ensure works on the clip the shared map points at, which is why the map returned next holds
    // the samples.
    for (const auto& [key, clip] : Clips()) engine::ClipSynthesis::Ensure(clip);
    return Clips();
}

}  // namespace

// Keys are matched letter by letter, odd spellings such as "audioBackgrond" and "Excelent"
// included. Changing a spelling here alone makes its lookup fail.
TEST(Sounds, EveryClipFieldOfTheGameHasAClip) {
    const char* fields[] = {
        "audioBackgrond",     "audioRoadBonus",
        "audioTempleRun",     "audioBGMenu",
        "audioBGOpenBox",     "audioBGWheelSpin",
        "audioButton",        "audioTapPlay",
        "coindDropAudio",     "coindDrop",
        "audioOpenBox",       "audioSwipeMove",
        "audioSwipeUp",       "audioSwipeDown",
        "audioUpSkis",        "audioBoatSwipeMove",
        "audioBoatRun",       "audioCollider",
        "audioColliderDie",   "audioShowMessage",
        "audioRocket",        "audioCable",
        "audioJetBall",       "audioTrapoline",
        "audioBrokenGlass",   "audioParReborn",
        "audioParColSkis",    "audioBonusText",
        "audioEatBonusBox",   "audioTrapClose",
        "audioSneakerLeft",   "audioSneakerRight",
        "audioSneakerJump",   "audioPickSpinWheel",
        "audioChallMissDone", "audioTaskDone",
        "audioBuyCoin",       "audioSkisJumpStart",
        "audioJetpackStart",  "audioBoatSpeedUp",
        "audioBoatDown",      "audioBoatJump",
        "audioUpgrade",       "audioKeyReborn",
        "audioDiamondFrenzy", "EatCoin",
        "audioHorn",          "audioPlay",
        "audioOpen",          "audioComeIn",
        "audioGoOut",         "audioDropTrap",
        "audioComming",       "audioEffect",
        "audioWheelTick",     "audioShowCard",
        "audioChange",        "audioJumpJumper",
    };
    for (const char* f : fields) EXPECT_TRUE(Clips().count(f)) << f;
    // Each name is joined to 11 words and 5 list names, as in "audioBrazoGood" and
    // "audioPellaStart".
    for (const char* who : {"Brazo", "Pella"}) {
        for (const char* word : {"Good", "Awesome", "Perfect", "Excelent", "AmazingMoves", "SwipeLeft",
                                 "SwipeRight", "SwipeUp", "SwipeDown", "CaughtDrone", "DoubleTap"})
            EXPECT_TRUE(Clips().count(std::string("audio") + who + word)) << who << word;
        for (const char* list : {"Start", "Near", "Far", "Caught", "HighScore"})
            EXPECT_GE(Sounds::List(Clips(), std::string("audio") + who + list).size(), 1u) << who << list;
    }
    for (const char* list : {"audioMissCatchMale", "audioMissCatchFemale", "audioDeliveryBag"})
        EXPECT_GE(Sounds::List(Clips(), list).size(), 1u) << list;
    // An unknown list name gives an empty list, not an error.
    EXPECT_TRUE(Sounds::List(Clips(), "audioNothing").empty());
    // Two keys share one clip, which is why the name check in the next test leaves out
    // "coindDropAudio".
    EXPECT_EQ(Clips().at("coindDropAudio"), Clips().at("coindDrop"));
    EXPECT_EQ(Clips().at("EatCoin")->name, "EatCoin");
}

TEST(Sounds, ClipsAreAudibleAndNeverClip) {
    for (const auto& [key, clip] : MadeClips()) {
        // ASSERT ends the whole test here, since the lines below read through the pointer.
        ASSERT_TRUE(clip) << key;
        EXPECT_EQ(clip->sampleRate, 44100) << key;
        EXPECT_EQ(clip->channels, 1) << key;
        ASSERT_FALSE(clip->samples.empty()) << key;
        if (key != "coindDropAudio") {
            EXPECT_EQ(clip->name, key);
        }
        // A run is a stretch of neighbouring samples at full scale: 32767, 32767, 100 takes it
        // through 1, 2 and 0, and the longest stays 2.
        int peak = 0, run = 0, longestRun = 0;
        for (int16_t s : clip->samples) {
            // As an int, -32768 has the absolute value 32768, which int16_t could not hold, so it
            // counts as full scale too.
            int a = std::abs(static_cast<int>(s));
            peak = std::max(peak, a);
            run = a >= 32767 ? run + 1 : 0;
            longestRun = std::max(longestRun, run);
        }
        EXPECT_GT(peak, 3000) << key << " is nearly silent";
        // One lone sample at full scale passes; two in a row count as a flattened top.
        EXPECT_LT(longestRun, 2) << key << " is clipped";
        if (!Sounds::IsLoop(key)) {
            EXPECT_LT(clip->length(), 3.0f) << key;
        }
    }
}

TEST(Sounds, LoopsAreLongAndJoinSmoothly) {
    // Counted so that the test cannot pass by finding no loops at all.
    int loops = 0;
    for (const auto& [key, clip] : MadeClips()) {
        if (!Sounds::IsLoop(key)) continue;
        ++loops;
        EXPECT_GT(clip->length(), 1.0f) << key;
        const auto& s = clip->samples;
        // The step across the seam is no steeper than the sound itself ever moves inside.
        int steepest = 0;
        for (size_t i = 1; i < s.size(); ++i) steepest = std::max(steepest, std::abs(s[i] - s[i - 1]));
        // The last sample is followed by the first when the clip loops. With a steepest inner step
        // of 900, an end at -200 and a start at 500 differ by 700 and pass.
        EXPECT_LE(std::abs(s.front() - s.back()), steepest) << key << " clicks where it loops";
    }
    EXPECT_GE(loops, 8);
}
