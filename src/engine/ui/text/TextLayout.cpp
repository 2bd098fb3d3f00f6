// Label text through Pango: colour tags become foreground attributes, the block is placed in
// the label's box by its alignment, and the result is cached so an unchanged label costs nothing.
#include "engine/ui/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <list>
#include <unordered_map>

#include "engine/ui/text/PangoShared.h"
#include "engine/ui/text/RichText.h"

namespace engine {

namespace {

constexpr int kMaxBox = 4096;  // larger boxes are clipped, never allocated

struct Entry {
    std::string key;
    TextSize size;
    TexturePtr texture;  // null for a measure-only entry
    // The picture's pixel bytes when it was made: the window frees them once they are on the
    // GPU, and the cache still counts what the picture stands for.
    size_t bytes = 0;
};

struct Cache {
    std::list<Entry> lru;  // front: most recently used
    std::unordered_map<std::string, std::list<Entry>::iterator> index;
    size_t capacity = 512;
    // The pixels held are bounded as well as the count. A label keeps its own picture while it
    // shows, so the cache only spares labels that go back to an earlier text; a counter that
    // shows a new value each frame would otherwise fill it with pictures never drawn again.
    size_t maxBytes = size_t{2} << 20;
    size_t bytes = 0;

    Entry* Find(const std::string& key) {
        auto it = index.find(key);
        if (it == index.end()) return nullptr;
        lru.splice(lru.begin(), lru, it->second);
        return &*it->second;
    }
    void Add(Entry e) {
        e.bytes = e.texture ? e.texture->rgba.size() : 0;
        bytes += e.bytes;
        lru.push_front(std::move(e));
        index[lru.front().key] = lru.begin();
        Trim();
    }
    void Trim() {
        // The newest entry always stays, however large.
        while (lru.size() > 1 && (lru.size() > capacity || bytes > maxBytes)) {
            bytes -= lru.back().bytes;
            index.erase(lru.back().key);
            lru.pop_back();
        }
        if (capacity == 0) Clear();
    }
    void Clear() {
        lru.clear();
        index.clear();
        bytes = 0;
    }
};

Cache& TheCache() {
    static Cache c;
    return c;
}

template <class T>
void AppendRaw(std::string& k, const T& v) {
    char b[sizeof(T)];
    std::memcpy(b, &v, sizeof(T));
    k.append(b, sizeof(T));
}

std::string Key(std::string_view text, const TextStyle& s, int boxW, int boxH) {
    std::string k;
    k.reserve(text.size() + 64);
    if (s.font) {
        k += s.font->family;
        k += s.font->bold ? "\x01" : "\x02";
    }
    k += '\0';
    AppendRaw(k, s.pixelSize);
    AppendRaw(k, s.color);
    AppendRaw(k, s.align);
    AppendRaw(k, s.wrapWidth);
    AppendRaw(k, s.richText);
    AppendRaw(k, s.lineSpacing);
    AppendRaw(k, boxW);
    AppendRaw(k, boxH);
    k.append(text);
    return k;
}

uint16_t To16(float c) {
    return static_cast<uint16_t>(std::lround(std::clamp(c, 0.0f, 1.0f) * 65535.0f));
}

int Column(TextAlign a) {
    return static_cast<int>(a) % 3;
}  // 0 left, 1 centre, 2 right
int Row(TextAlign a) {
    return static_cast<int>(a) / 3;
}  // 0 upper, 1 middle, 2 lower

// A layout of the text in the style; the caller unrefs it.
PangoLayout* MakeLayout(std::string_view text, const TextStyle& style) {
    PangoLayout* layout = pango_layout_new(text::Context());
    PangoFontDescription* desc = text::Describe(style.font.get(), style.pixelSize);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);

    std::string clean = text::SanitizeUtf8(text);
    RichText rt;
    if (style.richText)
        rt = RichText::Parse(clean);
    else
        rt.plain = std::move(clean);
    pango_layout_set_text(layout, rt.plain.data(), static_cast<int>(rt.plain.size()));

    if (!rt.runs.empty()) {
        PangoAttrList* attrs = pango_attr_list_new();
        for (const auto& r : rt.runs) {
            PangoAttribute* fg = pango_attr_foreground_new(To16(r.color.r), To16(r.color.g), To16(r.color.b));
            fg->start_index = static_cast<guint>(r.begin);
            fg->end_index = static_cast<guint>(r.end);
            pango_attr_list_insert(attrs, fg);
            // The label's own alpha fades tagged text along with the rest.
            PangoAttribute* al = pango_attr_foreground_alpha_new(
                std::max<uint16_t>(1, To16(r.color.a * std::clamp(style.color.a, 0.0f, 1.0f))));
            al->start_index = static_cast<guint>(r.begin);
            al->end_index = static_cast<guint>(r.end);
            pango_attr_list_insert(attrs, al);
        }
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
    }

    if (style.wrapWidth > 0 && std::isfinite(style.wrapWidth)) {
        pango_layout_set_width(layout, static_cast<int>(std::min(style.wrapWidth, 100000.0f) * PANGO_SCALE));
        // Words first; a word longer than the line is broken between characters.
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD_CHAR);
    }
    static constexpr PangoAlignment kAlign[] = {PANGO_ALIGN_LEFT, PANGO_ALIGN_CENTER, PANGO_ALIGN_RIGHT};
    pango_layout_set_alignment(layout, kAlign[Column(style.align)]);
    if (style.lineSpacing > 0 && style.lineSpacing != 1.0f && std::isfinite(style.lineSpacing))
        pango_layout_set_line_spacing(layout, std::min(style.lineSpacing, 10.0f));
    return layout;
}

TextSize LogicalSize(PangoLayout* layout, PangoRectangle* rectOut = nullptr) {
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    if (rectOut) *rectOut = logical;
    return {static_cast<float>(logical.width) / PANGO_SCALE,
            static_cast<float>(logical.height) / PANGO_SCALE};
}

TexturePtr Draw(std::string_view text, const TextStyle& style, int boxW, int boxH, TextSize& sizeOut) {
    auto tex = std::make_shared<Texture>();
    tex->name = "text:" + std::string(text.substr(0, 32));
    PangoLayout* layout = MakeLayout(text, style);
    PangoRectangle logical;
    sizeOut = LogicalSize(layout, &logical);
    if (boxW <= 0 || boxH <= 0) {
        g_object_unref(layout);
        tex->width = tex->height = 1;
        tex->rgba.assign(4, 0);
        return tex;
    }
    boxW = std::min(boxW, kMaxBox);
    boxH = std::min(boxH, kMaxBox);

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, boxW, boxH);
    cairo_t* cr = cairo_create(surface);
    double bw = sizeOut.width, bh = sizeOut.height;
    double x = Column(style.align) == 0 ? 0 : Column(style.align) == 1 ? (boxW - bw) / 2 : boxW - bw;
    double y = Row(style.align) == 0 ? 0 : Row(style.align) == 1 ? (boxH - bh) / 2 : boxH - bh;
    // Whole pixels keep the glyphs as sharp as the measuring promised.
    x = std::floor(x + 0.5) - static_cast<double>(logical.x) / PANGO_SCALE;
    y = std::floor(y + 0.5) - static_cast<double>(logical.y) / PANGO_SCALE;
    const Color& c = style.color;
    cairo_set_source_rgba(cr, std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f),
                          std::clamp(c.b, 0.0f, 1.0f), std::clamp(c.a, 0.0f, 1.0f));
    cairo_move_to(cr, x, y);
    pango_cairo_show_layout(cr, layout);
    cairo_destroy(cr);
    g_object_unref(layout);

    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    tex->width = boxW;
    tex->height = boxH;
    tex->rgba.resize(static_cast<size_t>(boxW) * boxH * 4);
    for (int row = 0; row < boxH; ++row) {
        const uint32_t* src = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(row) * stride);
        uint8_t* dst = tex->rgba.data() + static_cast<size_t>(row) * boxW * 4;
        for (int col = 0; col < boxW; ++col) {
            uint32_t p = src[col];  // premultiplied ARGB in a native word
            uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
            if (a != 0 && a != 255) {
                r = std::min<uint32_t>(255, (r * 255 + a / 2) / a);
                g = std::min<uint32_t>(255, (g * 255 + a / 2) / a);
                b = std::min<uint32_t>(255, (b * 255 + a / 2) / a);
            }
            dst[col * 4 + 0] = static_cast<uint8_t>(r);
            dst[col * 4 + 1] = static_cast<uint8_t>(g);
            dst[col * 4 + 2] = static_cast<uint8_t>(b);
            dst[col * 4 + 3] = static_cast<uint8_t>(a);
        }
    }
    cairo_surface_destroy(surface);
    return tex;
}

}  // namespace

bool TextStyle::operator==(const TextStyle& o) const {
    bool sameFont =
        font == o.font || (font && o.font && font->family == o.font->family && font->bold == o.font->bold);
    return sameFont && pixelSize == o.pixelSize && color == o.color && align == o.align &&
           wrapWidth == o.wrapWidth && richText == o.richText && lineSpacing == o.lineSpacing;
}

TextSize TextLayout::Measure(std::string_view text, const TextStyle& style) {
    Cache& cache = TheCache();
    std::string key = Key(text, style, -1, -1);
    if (Entry* e = cache.Find(key)) return e->size;
    PangoLayout* layout = MakeLayout(text, style);
    TextSize size = LogicalSize(layout);
    g_object_unref(layout);
    cache.Add(Entry{std::move(key), size, nullptr});
    return size;
}

TexturePtr TextLayout::Rasterize(std::string_view text, const TextStyle& style, int boxW, int boxH) {
    Cache& cache = TheCache();
    std::string key = Key(text, style, boxW, boxH);
    if (Entry* e = cache.Find(key)) return e->texture;
    TextSize size;
    TexturePtr tex = Draw(text, style, boxW, boxH, size);
    cache.Add(Entry{std::move(key), size, tex});
    return tex;
}

void TextLayout::SetCacheCapacity(size_t entries) {
    TheCache().capacity = entries;
    TheCache().Trim();
}

size_t TextLayout::cacheSize() {
    return TheCache().lru.size();
}

size_t TextLayout::cacheBytes() {
    return TheCache().bytes;
}

void TextLayout::ClearCache() {
    TheCache().Clear();
}

}  // namespace engine
