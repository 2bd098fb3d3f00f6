// The sound helpers: the coin pitch streak and its spacing, the switches, the choice of a
// source from the shared pool, and loops on an object's own source.
#include <vector>

#include "BootTest.h"
#include "engine/audio/AudioSource.h"
#include "state/PlayAudioOnEnable.h"

using namespace engine;

namespace {

AudioClipPtr Clip(const char* name, float seconds = 1) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples.assign(static_cast<size_t>(c->sampleRate * seconds), 0);
    return c;
}

}  // namespace

class SoundTest : public BootTest {
  protected:
    void SetUp() override {
        BootTest::SetUp();
        for (int i = 0; i < 3; ++i) {
            auto* s = GameObject::Create("Source" + std::to_string(i))->AddComponent<AudioSource>();
            s->playOnAwake = false;
            sources.push_back(s);
            Modules::audioSource.emplace_back(s);
        }
        Audio::recorder()->Clear();
    }
    // The pitches the coin clip was started at, in order.
    static std::vector<float> CoinPitches() {
        std::vector<float> out;
        for (const AudioEvent& e : Audio::recorder()->Filter(AudioEvent::Kind::Play, "EatCoin"))
            out.push_back(e.pitch);
        return out;
    }
    // Coins every `gap` seconds of game time, `n` of them.
    void Coins(int n, double gap) {
        for (int i = 0; i < n; ++i) {
            Modules::PlayAudioClipFree(coin, true);
            RunFor(gap, 0.01);
        }
    }

    AudioClipPtr coin = Clip("EatCoin", 0.05f);
    AudioClipPtr button = Clip("Button");
    std::vector<AudioSource*> sources;
};

TEST_F(SoundTest, CoinStreakRisesAndStaysAtTheTop) {
    RunFor(1, 0.01);  // game time 0 would read as "no coin yet"
    Coins(7, 0.2);
    const std::vector<float> expected{0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f};
    const std::vector<float> got = CoinPitches();
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-5) << i;
}

TEST_F(SoundTest, CoinSpacingAndStreakRestart) {
    RunFor(1, 0.01);
    Modules::PlayAudioClipFree(coin, true);
    RunFor(0.05, 0.01);
    Modules::PlayAudioClipFree(coin, true);  // too close: dropped, pitch unchanged
    EXPECT_EQ(CoinPitches().size(), 1u);
    EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-6);
    RunFor(0.15, 0.01);
    Modules::PlayAudioClipFree(coin, true);  // 0.2 s after the first: the streak goes on
    RunFor(0.6, 0.01);
    Modules::PlayAudioClipFree(coin, true);  // 0.5 s or more: a new streak
    const std::vector<float> got = CoinPitches();
    ASSERT_EQ(got.size(), 3u);
    EXPECT_NEAR(got[1], 0.79f, 1e-5);
    EXPECT_NEAR(got[2], 0.75f, 1e-5);

    // A new run's reset starts the next streak at the bottom again.
    RunFor(0.2, 0.01);
    Modules::ResetGame();
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_NEAR(CoinPitches().back(), 0.75f, 1e-5);
}

TEST_F(SoundTest, EffectsSwitchOffLeavesTheStreakAlone) {
    RunFor(1, 0.01);
    Modules::volumeAction = 0;
    Modules::PlayAudioClipFree(coin, true);
    Modules::PlayAudioClipFree(button);
    EXPECT_TRUE(Audio::recorder()->Filter(AudioEvent::Kind::Play).empty());
    EXPECT_EQ(Modules::pitchCoin, 0.95f);
    EXPECT_EQ(Modules::oldTime, 0.0f);
    // A looping effect still starts, silently.
    GameObject* boat = GameObject::Create("Boat");
    Modules::PlayAudioClipLoop(button, boat, false, false);
    EXPECT_EQ(boat->GetComponent<AudioSource>()->volume, 0.0f);
    EXPECT_TRUE(boat->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(SoundTest, MissingClipOrPoolIsSilentButTheStreakMoves) {
    RunFor(1, 0.01);
    Modules::PlayAudioClipFree(nullptr);
    Modules::audioSource.clear();
    Modules::PlayAudioClipFree(coin, true);
    EXPECT_TRUE(Audio::recorder()->Filter(AudioEvent::Kind::Play).empty());
    EXPECT_NEAR(Modules::pitchCoin, 0.75f, 1e-6);
    // A pool whose sources are gone is as good as none.
    GameObject* go = GameObject::Create("Gone");
    Modules::audioSource.emplace_back(go->AddComponent<AudioSource>());
    World::Get().DestroyImmediate(go);
    Modules::PlayAudioClipFree(button);
    EXPECT_TRUE(Audio::recorder()->Filter(AudioEvent::Kind::Play).empty());
}

TEST_F(SoundTest, PoolTakesTheFirstIdleSourceElseCutsTheFirst) {
    RunFor(1, 0.01);
    for (AudioSource* s : sources) {
        s->clip = button;
        s->Play();
    }
    sources[1]->Stop();
    Audio::recorder()->Clear();
    Modules::PlayAudioClipFree(Clip("Swipe"));
    ASSERT_EQ(Audio::recorder()->Filter(AudioEvent::Kind::Play).size(), 1u);
    EXPECT_EQ(Audio::recorder()->Filter(AudioEvent::Kind::Play)[0].owner, "Source1");
    // All busy: source 0 restarts with the new clip.
    Modules::PlayAudioClipFree(Clip("Jump"));
    auto plays = Audio::recorder()->Filter(AudioEvent::Kind::Play, "Jump");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].owner, "Source0");
    EXPECT_EQ(sources[0]->clip->name, "Jump");
}

TEST_F(SoundTest, AButtonAfterACoinPlaysAtPitchOne) {
    RunFor(1, 0.01);
    Modules::PlayAudioClipFree(coin, true);
    RunFor(0.2, 0.01);  // the coin has ended: source 0 is idle again
    Modules::PlayAudioClipFree(button);
    auto plays = Audio::recorder()->Filter(AudioEvent::Kind::Play, "Button");
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].owner, "Source0");
    EXPECT_EQ(plays[0].pitch, 1.0f);
}

TEST_F(SoundTest, LoopsUseTheObjectsFirstSource) {
    GameObject* page = GameObject::Create("Page");
    Modules::StopAudioClipLoop(page);  // never played: nothing happens
    EXPECT_EQ(page->GetComponent<AudioSource>(), nullptr);

    Modules::volumeBackground = 0;
    Modules::PlayAudioClipLoop(button, page, true, true);
    AudioSource* s = page->GetComponent<AudioSource>();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->loop);
    EXPECT_TRUE(s->playOnAwake);
    EXPECT_EQ(s->volume, 0.0f);
    Modules::volumeBackground = 1;
    Modules::PlayAudioClipLoop(button, page, true, true);  // restarts at full volume
    EXPECT_EQ(page->GetComponents<AudioSource>().size(), 1u);
    EXPECT_EQ(s->volume, 1.0f);
    EXPECT_EQ(Audio::recorder()->Filter(AudioEvent::Kind::Play, "Button").size(), 2u);

    Modules::StopAudioClipLoop(page);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->clip, button);  // kept for the next loop
}

TEST_F(SoundTest, BonusTextSoundsEachTimeItsObjectIsEnabled) {
    Modules::audioBonusText = Clip("BonusText");
    GameObject* banner = GameObject::Create("Banner");
    banner->SetActive(false);
    banner->AddComponent<PlayAudioOnEnable>();
    auto plays = [] { return Audio::recorder()->Filter(AudioEvent::Kind::Play, "BonusText").size(); };
    EXPECT_EQ(plays(), 0u);
    banner->SetActive(true);
    EXPECT_EQ(plays(), 1u);
    banner->SetActive(false);
    banner->SetActive(true);
    EXPECT_EQ(plays(), 2u);
    Modules::volumeAction = 0;  // the effects switch silences it like every other one-shot
    banner->SetActive(false);
    banner->SetActive(true);
    EXPECT_EQ(plays(), 2u);
    Modules::volumeAction = 1;
    Modules::audioBonusText = nullptr;
}
