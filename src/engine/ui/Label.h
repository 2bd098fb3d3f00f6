// Label: text drawn into the element's rectangle. Text is laid out by TextLayout both in the
// window and headless, so measured sizes are the same in tests; it is rasterised at the
// screen's resolution and only again when the text, its style or the box size changes.
#pragma once

#include <string>

#include "engine/core/Assets.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Label final : public Behaviour<Label>, public Graphic {
  public:
    std::string text;
    FontPtr font;       // none: the default family
    int fontSize = 24;  // canvas units
    TextAlign alignment = TextAlign::UpperLeft;
    // <color=...> tags are read; outside text must be escaped (RichText::Escape) before it goes in.
    bool richText = true;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1.0f;

    // The text's size in canvas units: its width on one line (breaking only at line breaks),
    // and its height when wrapped to the rectangle's width (with wrapping on).
    float preferredWidth() const;
    float preferredHeight() const;

    Component* graphicComponent() override { return this; }
    void Populate(UiMeshWriter& out) override;

    // The texture drawn last and the number of times the text was rasterised.
    const TexturePtr& texture() const { return texture_; }
    int rasterCount() const { return rasterCount_; }

  private:
    TextStyle StyleAt(float scale, float boxWidth) const;
    // A measure at canvas scale, remembered until the text or style changes (layouts ask
    // every frame).
    TextSize MeasureCached(const TextStyle& style) const;

    // What the current texture was made from.
    std::string drawnText_;
    TextStyle drawnStyle_;
    int drawnW_ = -1, drawnH_ = -1;
    TexturePtr texture_;
    Vector2 quadSize_;  // canvas units
    int rasterCount_ = 0;

    struct Measured {
        std::string text;
        TextStyle style;
        TextSize size;
        bool valid = false;
    };
    mutable Measured measured_[2];  // unwrapped, wrapped
};

}  // namespace engine
