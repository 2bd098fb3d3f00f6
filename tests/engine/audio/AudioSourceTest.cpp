// Audio sources against the recording backend: what starts and stops, with which settings, and
// when a sound ends by itself.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynthesis.h"
#include "engine/audio/openal/OpenALDevice.h"
#include "engine/audio/recorder/RecorderDevice.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"

using namespace engine;
using Kind = AudioEvent::Kind;

namespace {

AudioClipPtr MakeClip(const std::string& name, float seconds) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->samples.assign(static_cast<size_t>(seconds * c->sampleRate), 1000);
    return c;
}

// Advances the audio clock in frames of 1/60 s.
void Advance(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 1.0 / 60) Audio::Update(1.0 / 60);
}

class AudioSourceTest : public ::testing::Test {
  protected:
    void SetUp() override {
        World::Reset();
        Audio::Init(Audio::Mode::Recorder);
        rec = Audio::recorder();
        ASSERT_NE(rec, nullptr);
    }
    void TearDown() override {
        World::Reset();
        Audio::SetPaused(false);
        Audio::SetMasterVolume(1);
    }
    AudioSource* NewSource(const std::string& object, AudioClipPtr clip = nullptr) {
        GameObject* go = World::Get().CreateObject(object);
        auto* s = go->AddComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }
    RecorderDevice* rec = nullptr;
};

}  // namespace

TEST_F(AudioSourceTest, RecordsPlayAndStopWithTheSourceSettings) {
    AudioSource* s = NewSource("MainCamera", MakeClip("audioBackgrond", 2.0f));
    s->loop = true;
    s->pitch = 1.25f;
    s->volume = 0.5f;
    s->Play();
    ASSERT_EQ(rec->events().size(), 1u);
    const AudioEvent& play = rec->events()[0];
    EXPECT_EQ(play.kind, Kind::Play);
    EXPECT_EQ(play.clip, "audioBackgrond");
    EXPECT_EQ(play.owner, "MainCamera");
    EXPECT_FLOAT_EQ(play.pitch, 1.25f);
    EXPECT_FLOAT_EQ(play.volume, 0.5f);
    EXPECT_TRUE(play.loop);
    EXPECT_TRUE(s->isPlaying());

    Advance(0.5);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0f);
    ASSERT_EQ(rec->events().size(), 2u);
    EXPECT_EQ(rec->events()[1].kind, Kind::Stop);
    EXPECT_NEAR(rec->events()[1].time, 0.5, 1e-6);
    EXPECT_EQ(rec->activeVoices(), 0u);

    // Muting keeps it playing at volume 0; a change while playing reaches the backend.
    s->Play();
    s->mute = true;
    Advance(1.0 / 60);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(rec->active().begin()->second.volume, 0.0f);
}

TEST_F(AudioSourceTest, ANonLoopingClipEndsAfterItsLengthOverPitch) {
    AudioSource* s = NewSource("Pool", MakeClip("audioButton", 1.0f));
    s->pitch = 2.0f;
    s->Play();
    Advance(0.45);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.9f, 0.02f);
    Advance(0.1);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec->Filter(Kind::Ended, "audioButton").size(), 1u);
    EXPECT_EQ(rec->activeVoices(), 0u);

    // Looping goes round and round.
    s->loop = true;
    s->pitch = 1.0f;
    s->Play();
    Advance(3.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5f, 0.02f);
}

TEST_F(AudioSourceTest, SoundsGoOnWhileGameTimeStandsStillButNotWhileAudioIsPaused) {
    Time::SetTimeScale(0);
    AudioSource* s = NewSource("Pool", MakeClip("coindDrop", 0.5f));
    s->Play();
    Advance(0.6);
    EXPECT_FALSE(s->isPlaying());
    Time::SetTimeScale(1);

    s->Play();
    Advance(0.2);
    Audio::SetPaused(true);
    Advance(5);
    EXPECT_NEAR(s->time(), 0.2f, 0.02f);
    EXPECT_TRUE(rec->paused());
    Audio::SetPaused(false);
    Advance(0.4);
    EXPECT_FALSE(s->isPlaying());

    // A source's own pause: not playing while paused, resumes where it was.
    s->Play();
    Advance(0.1);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    Advance(1);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.1f, 0.02f);
    EXPECT_EQ(rec->Filter(Kind::Pause).size(), 1u);
    EXPECT_EQ(rec->Filter(Kind::UnPause).size(), 1u);
}

TEST_F(AudioSourceTest, PlayRestartsAndOneShotsLayerOnTop) {
    AudioSource* s = NewSource("Pool", MakeClip("audioSwipeMove", 1.0f));
    s->Play();
    Advance(0.5);
    s->clip = MakeClip("audioSwipeUp", 1.0f);
    s->Play();  // cuts the first sound off and starts the new clip from its start
    EXPECT_EQ(s->time(), 0.0f);
    ASSERT_EQ(rec->events().size(), 3u);
    EXPECT_EQ(rec->events()[1].kind, Kind::Stop);
    EXPECT_EQ(rec->events()[1].clip, "audioSwipeMove");
    EXPECT_EQ(rec->events()[2].clip, "audioSwipeUp");
    s->Stop();

    s->volume = 0.8f;
    s->PlayOneShot(MakeClip("audioButton", 0.25f), 0.5f);
    EXPECT_TRUE(s->isPlaying());
    auto shots = rec->Filter(Kind::Play, "audioButton");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_FLOAT_EQ(shots[0].volume, 0.4f);
    EXPECT_FALSE(shots[0].loop);
    Advance(0.3);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec->Filter(Kind::Ended, "audioButton").size(), 1u);
}

TEST_F(AudioSourceTest, NothingToPlayIsQuiet) {
    AudioSource* s = NewSource("Pool");
    s->Play();
    s->PlayOneShot(nullptr);
    s->clip = std::make_shared<AudioClip>();  // no samples
    s->Play();
    s->pitch = -1;
    EXPECT_FALSE(s->isPlaying());
    s->Stop();
    s->Pause();
    s->SetTime(3);
    EXPECT_TRUE(rec->events().empty());
}

TEST_F(AudioSourceTest, FollowsItsObjectsLifeCycle) {
    GameObject* go = World::Get().CreateObject("PageMenu");
    auto* s = go->AddComponent<AudioSource>();
    EXPECT_FALSE(s->isPlaying());  // nothing to play on awake
    s->clip = MakeClip("audioBGMenu", 2.0f);
    s->loop = true;
    go->SetActive(false);
    s->Play();  // an inactive object does not start
    EXPECT_FALSE(s->isPlaying());
    go->SetActive(true);  // play-on-awake starts it on every enable
    EXPECT_TRUE(s->isPlaying());
    go->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(rec->Filter(Kind::Stop, "audioBGMenu").size(), 1u);
    go->SetActive(true);
    EXPECT_EQ(rec->Filter(Kind::Play, "audioBGMenu").size(), 2u);

    // A copy has the settings, not the playback; destroying the object stops its sound.
    GameObject* copy = World::Get().Instantiate(go);
    auto* cs = copy->GetComponent<AudioSource>();
    ASSERT_NE(cs, nullptr);
    EXPECT_EQ(cs->clip, s->clip);
    EXPECT_TRUE(cs->loop);
    World::Get().DestroyImmediate(go);
    EXPECT_EQ(rec->Filter(Kind::Stop, "audioBGMenu").size(), 2u);
}

// A clip made on first use: nothing is made until a source needs it, then once, and it plays
// its full length from the first frame, alone or as a one-shot.
TEST_F(AudioSourceTest, ADeferredClipIsMadeOnceOnItsFirstPlay) {
    int made = 0;
    auto maker = [&made] {
        ++made;
        return std::vector<int16_t>(22050, 1000);
    };
    AudioClipPtr clip = ClipSynthesis::Deferred("audioButton", 44100, 1, maker);
    AudioClipPtr shot = ClipSynthesis::Deferred("coindDrop", 44100, 1, maker);
    AudioClipPtr never = ClipSynthesis::Deferred("audioHorn", 44100, 1, maker);
    AudioSource* s = NewSource("Pool", clip);
    EXPECT_EQ(made, 0);
    EXPECT_TRUE(ClipSynthesis::Pending(clip.get()));
    EXPECT_FLOAT_EQ(clip->length(), 0.0f);

    s->Play();
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(ClipSynthesis::Pending(clip.get()));
    EXPECT_TRUE(s->isPlaying());
    ASSERT_EQ(rec->events().size(), 1u);
    EXPECT_EQ(rec->events()[0].kind, Kind::Play);
    s->PlayOneShot(shot, 1.0f);
    EXPECT_EQ(made, 2);
    Advance(0.45);
    EXPECT_TRUE(s->isPlaying());
    Advance(0.1);
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_EQ(made, 2);
    EXPECT_TRUE(ClipSynthesis::Pending(never.get()));
    EXPECT_TRUE(never->samples.empty());
}

TEST(AudioDeviceTest, OpenALFallsBackWithoutASoundCard) {
    Audio::Init(Audio::Mode::OpenAL);
    EXPECT_FALSE(Audio::deviceName().empty());
    RecordProperty("device", Audio::deviceName());
    EXPECT_EQ(Audio::recorder(), nullptr);
    // OpenAL is asked for no more sources than the pool; it still gives the whole pool.
    if (auto* al = dynamic_cast<OpenALDevice*>(&Audio::device())) EXPECT_EQ(al->sourcePoolSize(), 32u);
    World::Reset();
    GameObject* go = World::Get().CreateObject("Speaker");
    auto* s = go->AddComponent<AudioSource>();
    s->clip = MakeClip("audioTapPlay", 0.2f);
    s->pitch = 0.75f;
    s->Play();
    s->PlayOneShot(s->clip);
    Audio::SetMasterVolume(0.5f);
    Audio::SetPaused(true);
    Audio::SetPaused(false);
    Advance(0.3);
    EXPECT_FALSE(s->isPlaying());
    Audio::Shutdown();
    World::Reset();
    Audio::Init(Audio::Mode::Recorder);
    EXPECT_EQ(Audio::deviceName(), "Recorder");
}

TEST(AudioDeviceTest, OpenALFreesUploadedSamplesAndTheClipStillPlaysItsLength) {
    Audio::Init(Audio::Mode::OpenAL);
    if (Audio::deviceName() == "Silent") GTEST_SKIP() << "no OpenAL output at all";
    World::Reset();
    GameObject* go = World::Get().CreateObject("Speaker");
    auto* s = go->AddComponent<AudioSource>();
    s->clip = MakeClip("audioTapPlay", 0.5f);
    s->Play();
    // The samples live in OpenAL's buffer now; the clip keeps only how long it is.
    EXPECT_TRUE(s->clip->samples.empty());
    EXPECT_FLOAT_EQ(s->clip->length(), 0.5f);
    Advance(0.25);
    EXPECT_TRUE(s->isPlaying());
    Advance(0.3);
    EXPECT_FALSE(s->isPlaying());
    // A freed clip plays again from the buffer it already has.
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    // A clip made on first use goes to OpenAL and is freed at once.
    auto later =
        ClipSynthesis::Deferred("audioTapPlay", 44100, 1, [] { return std::vector<int16_t>(4410, 9); });
    s->PlayOneShot(later, 1.0f);
    EXPECT_TRUE(later->samples.empty());
    EXPECT_NE(later->deviceBuffer, 0u);
    EXPECT_FLOAT_EQ(later->length(), 0.1f);
    Audio::Shutdown();
    World::Reset();
    Audio::Init(Audio::Mode::Recorder);
    // The recorder leaves a clip's samples where they are.
    auto kept = MakeClip("audioTapPlay", 0.1f);
    GameObject* other = World::Get().CreateObject("Speaker");
    auto* r = other->AddComponent<AudioSource>();
    r->clip = kept;
    r->Play();
    EXPECT_EQ(kept->samples.size(), 4410u);
    World::Reset();
}
