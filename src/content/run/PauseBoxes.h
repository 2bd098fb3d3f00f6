// PauseBoxes: the run's pause box (Resume, Home and Settings under a pause sign) and the resume
// countdown box ("Resume in" over a big number that pops at each second), built into the main
// page's box roots. Every box that resumes a run counts through the one countdown box.
#pragma once

class PageMainGame;

namespace engine {
class GameObject;
}

namespace PauseBoxes {

// Fills the page's pause box and its countdown box and publishes both in the state holder.
// Built after the menu's boxes, so the language picker also refreshes the pause box.
void Build(PageMainGame* page);

// The countdown box (the page's `mesCountTime`, filled on the first call) and the counting-
// number template a box hands it before each count: what a box that resumes a run sets as its
// `countTimeResume` and `effectCount`. Either may be asked before or after Build.
engine::GameObject* CountdownBox(PageMainGame* page);
engine::GameObject* CountNumber(PageMainGame* page);

}  // namespace PauseBoxes
