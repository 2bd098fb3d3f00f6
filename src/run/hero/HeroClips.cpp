// The hero's clips named after their states (see HeroClips.h).
#include "run/hero/HeroClips.h"

void HeroClips::FillByName() {
#define ER_HERO_CLIP_FILL(name) ani##name = #name;
    ER_HERO_CLIPS(ER_HERO_CLIP_FILL)
#undef ER_HERO_CLIP_FILL
#define ER_HERO_CLIP_LIST_FILL(name) ani##name = {#name};
    ER_HERO_CLIP_LISTS(ER_HERO_CLIP_LIST_FILL)
#undef ER_HERO_CLIP_LIST_FILL
}
