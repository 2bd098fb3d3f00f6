// RewardPagesDump: the prize pages' part of the state dump's "pages": the last prize a page
// paid in this process, the prize pages in the order they showed (and the page each left for),
// and the state of each prize page while it shows.
#pragma once

#include <string>

class RewardPagesDump {
  public:
    RewardPagesDump() = delete;
    // Once per process; later calls do nothing.
    static void Register();
    // A prize page showed (its root's field name), or left for the page of a return name.
    static void Visit(const char* name);
};
