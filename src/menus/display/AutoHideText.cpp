// A label hidden in narrow boxes (see AutoHideText.h).
#include "menus/display/AutoHideText.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"

void AutoHideText::Update() {
    auto* label = GetComponent<engine::Label>();
    auto* rect = GetComponent<engine::RectTransform>();
    if (!label || !rect) return;
    label->SetEnabled(rect->rect().width >= static_cast<float>(minWidth));
}
