// PausablePage: what the rewarded-video wrapper asks of the main page when the game goes to the
// background during a run: the resume count the page holds (running, it means the game is
// paused already). The run's PageMainGame implements it.
#pragma once

namespace engine {
class GameObject;
}

class PausablePage {
  public:
    virtual ~PausablePage() = default;
    virtual engine::GameObject* ResumeCountBox() const = 0;
};
