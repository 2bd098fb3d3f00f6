// The stand-in rewarded-video service (see RewardedVideos.h).
#include "engine/platform/RewardedVideos.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/RewardedVideosOverlay.h"
#include "engine/time/Time.h"

namespace engine {

namespace {

// Requests change this state and put events in `queue`; Pump alone calls the listener, so it never
// runs inside a request.
struct Service {
    RewardedVideos::Mode mode = RewardedVideos::Mode::Available;
    bool initialized = false;
    std::function<void(bool, const std::string&)> initDone;
    std::function<void(RewardedVideos::Event, const std::string&)> listener;
    bool loading = false;
    double loadDue = 0;
    bool loaded = false;
    std::vector<std::pair<RewardedVideos::Event, std::string>> queue;
    Ref<RewardedVideosOverlay> overlay;
    RewardedVideos::Counters counters;
};

Service& S() {
    static Service s;
    return s;
}

void Queue(RewardedVideos::Event e, std::string error = {}) {
    S().queue.emplace_back(e, std::move(error));
}

// ParseMode and ModeName convert between index and enum value by a cast, so the names must stay in
// the order of Mode.
constexpr const char* kModeNames[] = {"available", "unavailable",  "fail-load",
                                      "fail-open", "closed-early", "earned"};

}  // namespace

bool RewardedVideos::ParseMode(std::string_view text, Mode* mode) {
    for (int i = 0; i < static_cast<int>(std::size(kModeNames)); ++i) {
        if (text == kModeNames[i]) {
            if (mode) *mode = static_cast<Mode>(i);
            return true;
        }
    }
    return false;
}

const char* RewardedVideos::ModeName(Mode mode) {
    return kModeNames[static_cast<int>(mode)];
}

void RewardedVideos::SetMode(Mode mode) {
    S().mode = mode;
}
RewardedVideos::Mode RewardedVideos::mode() {
    return S().mode;
}

void RewardedVideos::Initialize(std::function<void(bool, const std::string&)> done) {
    // Pump takes a non-empty `initDone` as the request to start, so a missing callback is replaced
    // by one that does nothing.
    S().initDone = done ? std::move(done) : [](bool, const std::string&) {};
}

bool RewardedVideos::initialized() {
    return S().initialized;
}

void RewardedVideos::SetListener(std::function<void(Event, const std::string&)> listener) {
    S().listener = std::move(listener);
}

void RewardedVideos::LoadRewardedVideo() {
    Service& s = S();
    // Counts each call, including those that fail or change nothing.
    s.counters.requests++;
    if (!s.initialized) {
        Queue(Event::LoadFailed, "the service is not started");
        return;
    }
    // One video at a time: a request while one is loading or loaded changes nothing.
    if (s.loading || s.loaded) return;
    s.loading = true;
    s.loadDue = Time::realtimeAsDouble() + kLoadSeconds;
}

bool RewardedVideos::IsRewardedVideoLoaded() {
    // A new load may finish while the previous video is still on screen, so `loaded` alone is not
    // enough.
    return S().loaded && !showing();
}

bool RewardedVideos::showing() {
    return static_cast<bool>(S().overlay);
}

void RewardedVideos::ShowRewardedVideo(std::string_view) {
    Service& s = S();
    if (showing()) {
        Queue(Event::OpenFailed, "a video is showing already");
        s.counters.openFailed++;
        return;
    }
    if (!s.loaded) {
        Queue(Event::OpenFailed, "no video is loaded");
        s.counters.openFailed++;
        return;
    }
    s.loaded = false;  // a video is shown once
    // The mode is read when showing, so a change after loading counts. A failed opening still uses
    // up the loaded video.
    if (s.mode == Mode::FailOpen) {
        Queue(Event::OpenFailed, "the video could not be opened");
        s.counters.openFailed++;
        return;
    }
    // The negative value stays for modes other than Earned and ClosedEarly, which set a closing
    // time.
    double autoClose = -1;
    if (s.mode == Mode::Earned) autoClose = kVideoSeconds;
    if (s.mode == Mode::ClosedEarly) autoClose = kClosedEarlySeconds;
    s.overlay = RewardedVideosOverlay::Open(kVideoSeconds, autoClose);
    s.counters.shown++;
    Queue(Event::Opened);
}

void RewardedVideos::OverlayEarned() {
    S().counters.earned++;
    Queue(Event::Earned);
}

void RewardedVideos::OverlayClosed() {
    S().counters.closed++;
    // Dropping the reference makes showing() false at once, before the listener hears of the
    // closing.
    S().overlay = nullptr;
    Queue(Event::Closed);
}

void RewardedVideos::Pump() {
    Service& s = S();
    if (s.initDone) {
        // The callback is moved out and the member cleared before the call, so calling Initialize
        // from inside it is kept for the next pump.
        auto done = std::move(s.initDone);
        s.initDone = nullptr;
        const bool ok = s.mode != Mode::Unavailable;
        // Set before `done` runs, so the callback can already request a video.
        s.initialized = ok;
        done(ok, ok ? std::string() : std::string("no advertising network answered"));
    }
    // The mode at the moment the load falls due decides its outcome. The event queued here goes
    // out in this same pump.
    if (s.loading && Time::realtimeAsDouble() >= s.loadDue) {
        s.loading = false;
        if (s.mode == Mode::FailLoad) {
            Queue(Event::LoadFailed, "no video to load");
        } else {
            s.loaded = true;
            s.counters.loaded++;
            Queue(Event::Loaded);
        }
    }
    if (s.queue.empty()) return;
    // Events a listener causes wait for the next frame's pump.
    auto due = std::move(s.queue);
    // A moved-from vector has no specified content, so it is emptied explicitly before listeners
    // add to it.
    s.queue.clear();
    for (auto& [event, error] : due)
        if (s.listener) s.listener(event, error);
}

void RewardedVideos::Install() {
    // Kept outside Service so that Reset does not forget it and a later Install cannot add a
    // second hook.
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::Get().AddInputHook([] { Pump(); });
}

const RewardedVideos::Counters& RewardedVideos::counters() {
    return S().counters;
}

void RewardedVideos::Reset() {
    // The overlay puts time and sound back before the service forgets it.
    if (RewardedVideosOverlay* o = S().overlay.get()) o->CloseVideo();
    // Drops the mode, callbacks, counters and pending events together, including an event that
    // closing the overlay has just queued.
    S() = Service{};
}

}  // namespace engine
