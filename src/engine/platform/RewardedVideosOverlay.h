// The stand-in video's full-screen overlay: a dark screen with a moving picture, the seconds
// left and a close button. It stops time and mutes the sound while it shows and puts back the
// time scale and volume it found. Closing before the countdown ends gives no reward.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine {

class RewardedVideosOverlay : public Behaviour<RewardedVideosOverlay> {
  public:
    // Builds the overlay object (kept across scene loads) and starts the video.
    // autoCloseAfter < 0: the player closes it; otherwise it closes itself after that many
    // seconds of real time (paying when the countdown has ended by then).
    static RewardedVideosOverlay* Open(double videoSeconds, double autoCloseAfter);

    Ref<Label> textCountdown, textStatus;
    Ref<Image> barProgress, picture;
    double secondsLeft = 0, videoSeconds = 0, autoCloseAfter = -1, shownFor = 0;
    bool earned = false;
    float foundTimeScale = 1, foundVolume = 1;

    void Update() override;
    void OnDestroy() override;
    // The close button.
    void CloseVideo();

    static void BindOperations(Operations<RewardedVideosOverlay>& ops) {
        ops.Bind("CloseVideo", &RewardedVideosOverlay::CloseVideo);
    }

  private:
    void Finish();
    bool finished_ = false;
};

}  // namespace engine
