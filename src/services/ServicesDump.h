// The services' sections of `--dump-state`: `ads` (the video service's mode and counts, the
// last reward choice requested) and `notifications` (the schedule as written to the file).
#pragma once

namespace ServicesDump {
void Register();
}
