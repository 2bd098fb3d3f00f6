// The stand-in video's overlay (see RewardedVideosOverlay.h).
#include "engine/platform/RewardedVideosOverlay.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/RewardedVideos.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

RectTransform* Rect(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size) {
    GameObject* go = GameObject::Create(name, parent);
    auto* rt = go->AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return rt;
}

Label* Text(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, int fontSize,
            Color color) {
    auto* label = Rect(name, parent, anchor, pos, size)->gameObject()->AddComponent<Label>();
    label->fontSize = fontSize;
    label->color = color;
    label->alignment = TextAlign::MiddleCenter;
    // Text takes no pointer hits, so the "X" label doesn't stand between a press and the button
    // under it.
    label->raycastTarget = false;
    return label;
}

Image* Fill(const char* name, Transform* parent, Vector2 anchor, Vector2 pos, Vector2 size, Color color) {
    auto* image = Rect(name, parent, anchor, pos, size)->gameObject()->AddComponent<Image>();
    image->color = color;
    return image;
}

}  // namespace

RewardedVideosOverlay* RewardedVideosOverlay::Open(double seconds, double autoClose) {
    GameObject* root = GameObject::Create("RewardedVideoOverlay");
    auto* rootRect = root->AddComponent<RectTransform>();
    // Opposite corners as anchors tie the root to its whole parent area, unlike Rect, which pins
    // both anchors to one point.
    rootRect->anchorMin = {0, 0};
    rootRect->anchorMax = {1, 1};
    root->AddComponent<Canvas>()->sortingOrder = 1000;
    DontDestroyOnLoad(root);
    Transform* t = root->transform();

    // The screen takes every pointer, so nothing under the video can be touched.
    auto* screen = root->AddComponent<Image>();
    screen->color = Color{0.04f, 0.04f, 0.07f, 1};

    const Vector2 mid{0.5f, 0.5f};
    Fill("Frame", t, mid, {0, 60}, {440, 300}, Color{0.16f, 0.2f, 0.34f, 1})->raycastTarget = false;
    Image* picture = Fill("Picture", t, mid, {0, 60}, {90, 90}, Color{1.0f, 0.72f, 0.2f, 1});
    picture->raycastTarget = false;
    Text("TextTitle", t, mid, {0, 250}, {440, 50}, 30, Color::white())->text = "Rewarded video";
    Label* countdown = Text("TextCountdown", t, mid, {0, -170}, {200, 80}, 64, Color::white());
    Label* status = Text("TextStatus", t, mid, {0, -240}, {440, 40}, 22, Color{1, 1, 1, 0.8f});
    Fill("BarBack", t, mid, {0, -118}, {400, 12}, Color{1, 1, 1, 0.2f})->raycastTarget = false;
    Image* bar = Fill("BarProgress", t, mid, {0, -118}, {400, 12}, Color{0.3f, 0.85f, 0.4f, 1});
    bar->raycastTarget = false;
    bar->type = ImageType::Filled;
    bar->fillMethod = FillMethod::Horizontal;
    bar->fillOrigin = Image::kOriginLeft;
    bar->fillAmount = 0;

    Image* close = Fill("ButtonClose", t, {1, 1}, {-44, -44}, {64, 64}, Color{1, 1, 1, 0.25f});
    // The handler is found by name on the root object, so this string must match the one in
    // BindOperations. The overlay component that answers it is added to the root further down.
    close->gameObject()->AddComponent<Button>()->onClick.AddCall(root, "CloseVideo");
    Text("Text", close->transform(), mid, {0, 0}, {64, 64}, 34, Color::white())->text = "X";

    auto* overlay = root->AddComponent<RewardedVideosOverlay>();
    overlay->textCountdown = countdown;
    overlay->textStatus = status;
    overlay->barProgress = bar;
    overlay->picture = picture;
    overlay->videoSeconds = overlay->secondsLeft = seconds;
    overlay->autoCloseAfter = autoClose;
    // Both values must be read before the two calls below set them to zero, or Finish would
    // restore silence and stopped time.
    overlay->foundTimeScale = Time::timeScale();
    overlay->foundVolume = Audio::masterVolume();
    Time::SetTimeScale(0);
    Audio::SetMasterVolume(0);
    // The texts are filled in here so that they are right even before the first Update.
    countdown->text = std::to_string(static_cast<int>(std::ceil(seconds)));
    status->text = "Reward in " + countdown->text + " s";
    return overlay;
}

void RewardedVideosOverlay::Update() {
    if (finished_) return;
    // Open set the time scale to 0, so the countdown has to run on unscaled time.
    const double dt = Time::unscaledDeltaTime();
    shownFor += dt;
    // The `earned` flag lets the reward be reported only once, though Update goes on running until
    // the overlay is closed.
    if (!earned) {
        secondsLeft = std::max(0.0, secondsLeft - dt);
        if (secondsLeft <= 0) {
            earned = true;
            RewardedVideos::OverlayEarned();
        }
    }
    // Rounding up shows 5 while 4.2 seconds are left, and 0 is reached only when the countdown is
    // really over.
    const int whole = static_cast<int>(std::ceil(secondsLeft));
    if (Label* l = textCountdown.get()) l->text = earned ? "" : std::to_string(whole);
    if (Label* l = textStatus.get())
        l->text = earned ? "Reward earned! Close to go on" : "Reward in " + std::to_string(whole) + " s";
    // With 5 seconds in all and 2 left, the bar is filled to 1 - 2/5 = 0.6. A video of zero length
    // shows a full bar instead of dividing by zero.
    if (Image* b = barProgress.get())
        b->fillAmount = videoSeconds > 0 ? static_cast<float>(1 - secondsLeft / videoSeconds) : 1.0f;
    if (Image* p = picture.get()) {
        // A bouncing square stands for the moving picture.
        if (auto* rt = p->gameObject()->GetComponent<RectTransform>())
            rt->anchoredPosition = {static_cast<float>(150 * std::sin(shownFor * 2.1)),
                                    static_cast<float>(60 + 80 * std::sin(shownFor * 3.3))};
    }
    // This comes after the countdown step, so when both fall due in one frame the reward is
    // reported before the close. With a limit of 1 second and a 5 second video, the close normally
    // comes first and nothing is earned.
    if (autoCloseAfter >= 0 && shownFor >= autoCloseAfter) CloseVideo();
}

void RewardedVideosOverlay::CloseVideo() {
    if (finished_) return;
    // Finish runs before Destroy and sets `finished_`, so the OnDestroy that follows doesn't
    // report a second close.
    Finish();
    Destroy(gameObject());
}

// Covers an overlay destroyed without CloseVideo: time and sound still come back and the close is
// still reported.
void RewardedVideosOverlay::OnDestroy() {
    if (!finished_) Finish();
}

void RewardedVideosOverlay::Finish() {
    // Set first, so that a call back into CloseVideo from the code below returns at once.
    finished_ = true;
    Time::SetTimeScale(foundTimeScale);
    Audio::SetMasterVolume(foundVolume);
    RewardedVideos::OverlayClosed();
}

}  // namespace engine
