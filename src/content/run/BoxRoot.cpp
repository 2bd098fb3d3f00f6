// The root object of one of the run page's message boxes.
#include "content/run/BoxRoot.h"

#include <map>
#include <string>

#include "content/UiBuild.h"
#include "engine/anim/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

using namespace engine;

namespace BoxRoot {

GameObject* For(Ref<GameObject>& field, const char* name, const char* canvasName) {
    if (GameObject* root = field.get()) return root;
    static std::map<std::string, Ref<GameObject>> canvases;
    // A new name gets an empty entry here, which the check below fills with a canvas. Boxes that
    // pass the same name share that canvas.
    Ref<GameObject>& canvas = canvases[canvasName];
    if (!canvas) {
        GameObject* c = GameObject::Create(canvasName);
        c->AddComponent<RectTransform>();
        c->AddComponent<Canvas>()->sortingOrder = 20;
        canvas = c;
    }
    GameObject* root = UiBuild::Fill(name, canvas->transform())->gameObject();
    Tweens::MakeBoxAnimator(root);
    // Hidden only after the animator is on it. The caller switches the root on to show the box.
    root->SetActive(false);
    field = root;
    return root;
}

}  // namespace BoxRoot
