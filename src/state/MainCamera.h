// MainCamera: the main page's camera object, "CamContent/MainCamera" under the main page's root
// (Modules.containMainGame). It carries the main page, the track, the follow camera and the
// plane, so the floors below the page reach them through it rather than by the path.
#pragma once

#include "engine/core/GameObject.h"

class MainCamera {
  public:
    MainCamera() = delete;

    // The camera object under a main page root; none without a root or the object.
    static engine::GameObject* Of(engine::GameObject* root);
    // The one under Modules.containMainGame.
    static engine::GameObject* Object();
    // A component of that object; none without it.
    template <class T>
    static T* Get() {
        engine::GameObject* go = Object();
        return go ? go->GetComponent<T>() : nullptr;
    }
};
