// ChangeImageClick: a gear thumbnail's button. A tap hands the item's code to the gear page's
// operation the button names and opens the thumbnail; open and closed looks swap the picture
// and colour, the badge's layer and the model's turntable.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

class ChangeImageClick : public engine::Behaviour<ChangeImageClick> {
  public:
    std::string codeObject;
    engine::SpritePtr spriteFrontButton;
    engine::Color colorFontButton = engine::Color::white();
    engine::SpritePtr spriteOriginButton;
    engine::Color colorOriginButton = engine::Color::white();

    static void BindOperations(engine::Operations<ChangeImageClick>& ops) {
        ops.Bind("ButtonClick", &ChangeImageClick::ButtonClick);
        ops.Bind("OpenImageFront", &ChangeImageClick::OpenImageFront);
        ops.Bind("CloseImageFront", &ChangeImageClick::CloseImageFront);
    }

    void ButtonClick(const std::string& nameFunction);
    void OpenImageFront();
    void CloseImageFront();

  private:
    void Look(const engine::SpritePtr& sprite, engine::Color color, const char* layer, bool turning);
};
