// TaskBoxes: the main page's task list box with its page icons, task rows and skip buttons,
// and the task toast and reminder over the main page.
#pragma once

class PageMainGame;

namespace TaskBoxes {

// Builds into the page's task box root and puts the toast on the page's root.
void Build(PageMainGame* page);

}  // namespace TaskBoxes
