// SpawnParticles: one copy of the selected template at a time.
#include "run/scenery/SpawnParticles.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"

using namespace engine;

// Start shows the template at index, and Update replaces the copy on a key press.
void SpawnParticles::Start() {
    Show();
}

void SpawnParticles::Show() {
    if (index < 0 || index >= static_cast<int>(particles.size())) return;
    if (const GameObject* source = particles[static_cast<size_t>(index)].get())
        currentParticle = Instantiate(source, transform()->position(), Quaternion::identity());
}

void SpawnParticles::Update() {
    const int count = static_cast<int>(particles.size());
    if (count == 0) return;
    const bool up = Input::GetKeyDown(KeyCode::UpArrow);
    // Up wins when both keys go down in one frame.
    const bool down = !up && Input::GetKeyDown(KeyCode::DownArrow);
    if (!up && !down) return;
    // Adding count before the step back avoids a negative index: with 4 templates, 0 goes to 3.
    index = up ? (index + 1) % count : (index + count - 1) % count;
    // Destroyed before Show overwrites the reference to it.
    if (currentParticle) Destroy(currentParticle.get());
    Show();
}
