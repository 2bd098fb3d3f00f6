// ScenesDump: what the state dump's `run` shows of the special scenes: the kind of scene the
// track lays out, its pieces, the backdrop, the hidden hero, the balloon and the chest's prize.
#pragma once

namespace ScenesDump {

// Adds the writer after the run's own (idempotent).
void Register();

}  // namespace ScenesDump
