// PlaneFly: the flight along the chosen path.
#include "run/scenery/PlaneFly.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "state/Modules.h"

using namespace engine;

// CallStart picks a random path, puts the plane at its start facing the end and raises startFly.
// Update then moves it forward each frame, plays the sound once and switches the object off near
// the end point.
void PlaneFly::BindOperations(Operations<PlaneFly>& ops) {
    ops.Bind("CallStart", &PlaneFly::CallStart);
}

void PlaneFly::CallStart() {
    // A plane without a path has nowhere to fly.
    if (listPath.empty()) return;
    indexPath = Random::Range(0, static_cast<int>(listPath.size()));
    const PointStartEnd& path = listPath[static_cast<size_t>(indexPath)];
    transform()->SetPosition(path.pointStart);
    transform()->LookAt(path.pointEnd);
    // Without a clip the range test in Update is skipped altogether.
    checkPlayAudio = audioComming != nullptr;
    playedAudio = false;
    startFly = true;
}

void PlaneFly::Update() {
    if (!startFly || indexPath < 0 || indexPath >= static_cast<int>(listPath.size())) return;
    const PointStartEnd& path = listPath[static_cast<size_t>(indexPath)];
    float speed = speedStandar;
    // With a standard speed of 20 and a game speed of 2, such a path is flown at 40 outside the
    // menu.
    if (path.speedFollow && Modules::statusGame != StatusGame::menu) speed += 10 * Modules::speedGameNow;
    transform()->Translate(Vector3::forward() * (speed * Time::deltaTime()), Space::Self);

    const Vector3 at = transform()->position();
    // Paths that follow the game speed sound once z has dropped to the range; the others once z
    // rises above 0.
    if (checkPlayAudio && !playedAudio && (path.speedFollow ? at.z <= rangeAudioComming : at.z > 0)) {
        playedAudio = true;
        Modules::PlayAudioClipFree(audioComming);
    }
    if (Vector3::Distance(at, path.pointEnd) <= 1) {
        startFly = false;
        gameObject()->SetActive(false);
    }
}
