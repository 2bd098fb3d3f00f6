// Label measuring and drawing through TextLayout.
#include "engine/ui/Label.h"

#include "engine/core/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Pixels for a box side; a size that is not a number (a broken layout) or absurdly large is
// held to what a texture can be, rather than reaching the rasteriser.
int BoxPixels(float units) {
    if (!(units > 0.0f)) return 1;
    return std::max(1, static_cast<int>(std::ceil(std::min(units, 8192.0f) - 0.01f)));
}
}  // namespace

TextStyle Label::StyleAt(float scale, float boxWidth) const {
    TextStyle st;
    st.font = font;
    st.pixelSize = static_cast<float>(std::max(1, fontSize)) * scale;
    // The colour's alpha goes on the vertices, so a fade does not rasterise again.
    st.color = {color.r, color.g, color.b, 1.0f};
    st.align = alignment;
    st.wrapWidth = horizontalOverflow == HorizontalWrapMode::Wrap ? boxWidth * scale : 0.0f;
    st.richText = richText;
    st.lineSpacing = lineSpacing;
    return st;
}

TextSize Label::MeasureCached(const TextStyle& style) const {
    Measured& m = measured_[style.wrapWidth > 0.0f ? 1 : 0];
    if (!m.valid || !(m.style == style) || m.text != text) {
        m.size = TextLayout::Measure(text, style);
        m.text = text;
        m.style = style;
        m.valid = true;
    }
    return m.size;
}

float Label::preferredWidth() const {
    TextStyle st = StyleAt(1.0f, 0.0f);
    st.wrapWidth = 0.0f;
    return MeasureCached(st).width;
}

float Label::preferredHeight() const {
    float w = 0.0f;
    if (horizontalOverflow == HorizontalWrapMode::Wrap) {
        if (const auto* rt = GetComponent<RectTransform>()) w = rt->rect().width;
    }
    TextStyle st = StyleAt(1.0f, w);
    if (horizontalOverflow == HorizontalWrapMode::Wrap && w <= 0.0f) st.wrapWidth = 0.0f;
    return MeasureCached(st).height;
}

void Label::Populate(UiMeshWriter& out) {
    if (text.empty()) return;
    const UiPlacement& p = out.placement();
    const Rect& r = p.rect;
    float s = p.canvasScale > 0 ? p.canvasScale : 1.0f;
    TextStyle st = StyleAt(s, std::max(0.0f, r.width));
    int boxW = BoxPixels(r.width * s);
    int boxH = BoxPixels(r.height * s);

    if (!texture_ || boxW != drawnW_ || boxH != drawnH_ || !(st == drawnStyle_) || text != drawnText_) {
        // Only the text's own extent is drawn (with a pixel to spare on each side for glyphs
        // that overhang), clipped to the box unless the label overflows it. A short score in a
        // wide box is then a small picture that lives in the UI atlas, not megabytes of clear
        // pixels for every value it shows, each with a texture of its own.
        TextSize m = TextLayout::Measure(text, st);
        int textW = BoxPixels(m.width) + 2, textH = BoxPixels(m.height) + 2;
        int w = horizontalOverflow == HorizontalWrapMode::Overflow ? textW : std::min(boxW, textW);
        int h = verticalOverflow == VerticalWrapMode::Overflow ? textH : std::min(boxH, textH);
        texture_ = TextLayout::Rasterize(text, st, w, h);
        ++rasterCount_;
        drawnText_ = text;
        drawnStyle_ = st;
        drawnW_ = boxW;
        drawnH_ = boxH;
        quadSize_ = {w / s, h / s};
    }

    // The texture box overhangs the rectangle on the sides the alignment points away from.
    int column = static_cast<int>(alignment) % 3, row = static_cast<int>(alignment) / 3;
    Rect q{r.x, r.y, quadSize_.x, quadSize_.y};
    if (column == 1) q.x = r.x + (r.width - q.width) / 2;
    if (column == 2) q.x = r.x + r.width - q.width;
    if (row == 0) q.y = r.y + r.height - q.height;
    if (row == 1) q.y = r.y + (r.height - q.height) / 2;
    Color c = tint;
    c.a *= color.a;
    out.Begin(texture_);
    out.AddQuad(q, {0, 0, 1, 1}, c);
}

}  // namespace engine
