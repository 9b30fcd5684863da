/*
 * Turns a TrueType font into one distance-field texture with glyph boxes, uvs and kerning in em,
 * or restores the same data from a baked file. Load and LoadFromMemory both end in Build, which
 * renders each glyph, packs the bitmaps, copies them into the pixel array and sorts the tables.
 * Save writes the members as raw bytes and LoadBaked reads them back in the same order. The
 * lookups search by halves, so they depend on glyphs_ and kerning_ being sorted by codepoint and
 * pair key. Each loading path clears the old glyphs, kerning and pixels first, so a failed load
 * leaves no glyphs.
 */
#include "platform/render/font_atlas.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/core/log.h"
#include "platform/core/whole_file.h"

#define STB_TRUETYPE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb_truetype.h>
#pragma GCC diagnostic pop

namespace {

// The field loses 128 / 8 = 16 per pixel going outwards, so it falls from 128 on the edge to 0 at
// 8 pixels, just where the padding ends.
constexpr unsigned char kOnEdge = 128;
// Texel steps per pixel of distance: the padding spans the whole range outside the edge.
constexpr float kDistanceScale = 128.0f / FontAtlas::kPadding;
// Empty texels between glyphs, so that filtering and lower mip levels do not bleed.
constexpr int kGap = 2;

// Symbols beyond ASCII that labels use (multipliers, ranges, prices, arrows).
constexpr char32_t kExtras[] = {U'°', U'×', U'÷', U'–', U'—', U'•', U'…', U'€', U'←', U'→', U'★', U'✓', U'✗'};

// stb_truetype allocates the bitmaps, so they go back through its own free function rather than
// delete.
struct SdfDeleter {
    void operator()(unsigned char* bitmap) const { stbtt_FreeSDF(bitmap, nullptr); }
};

// Working data of one glyph while Build runs; only `glyph` is kept afterwards. A null bitmap marks
// a blank, which takes no room in the atlas.
struct RenderedGlyph {
    FontAtlas::Glyph glyph;
    int fontIndex = 0;
    std::unique_ptr<unsigned char, SdfDeleter> bitmap;
    int width = 0;
    int height = 0;
    int x = 0;  // top-left in the atlas
    int y = 0;
};

// The left codepoint fills the high 32 bits, so keys sort by left and then right, and (A, V)
// differs from (V, A).
uint64_t PairKey(char32_t left, char32_t right) {
    return (static_cast<uint64_t>(left) << 32) | static_cast<uint64_t>(right);
}

// Shelf packing, tallest first; returns the atlas height used.
int Pack(std::vector<RenderedGlyph>& glyphs) {
    // Pointers let the packing order differ from the vector's own order; the vector must not grow
    // while they are in use.
    std::vector<RenderedGlyph*> order;
    for (RenderedGlyph& g : glyphs) {
        if (g.bitmap) order.push_back(&g);
    }
    // With heights falling, the first glyph on a shelf is its tallest and little is wasted under
    // the others. The codepoint breaks ties, so the layout does not depend on how the sort treats
    // equals.
    std::sort(order.begin(), order.end(), [](const RenderedGlyph* a, const RenderedGlyph* b) {
        return a->height != b->height ? a->height > b->height : a->glyph.codepoint < b->glyph.codepoint;
    });
    int x = kGap;
    int y = kGap;
    int shelfHeight = 0;
    for (RenderedGlyph* g : order) {
        // Starts a new shelf when the glyph and its gap would pass the right edge. Glyphs 60 wide
        // advance x by 62 from 2, so eight fit in 512 and the ninth, at 498, wraps.
        if (x + g->width + kGap > FontAtlas::kAtlasWidth) {
            x = kGap;
            y += shelfHeight + kGap;
            shelfHeight = 0;
        }
        g->x = x;
        g->y = y;
        x += g->width + kGap;
        shelfHeight = std::max(shelfHeight, g->height);
    }
    return y + shelfHeight + kGap;
}

}  // namespace

bool FontAtlas::Load(const std::string& ttfPath) {
    std::string text;
    WholeFile::Read(ttfPath, text);
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    // An empty buffer is what counts as unreadable, so an empty file gives the same error.
    if (bytes.empty()) {
        Clear();
        Log::Error("FontAtlas: cannot read font file " + ttfPath);
        return false;
    }
    return Build(bytes, ttfPath);
}

bool FontAtlas::LoadFromMemory(const std::vector<unsigned char>& ttf) { return Build(ttf, "font data in memory"); }

void FontAtlas::Clear() {
    glyphs_.clear();
    kerning_.clear();
    pixels_.clear();
    width_ = height_ = 0;
}

bool FontAtlas::Build(const std::vector<unsigned char>& ttf, const std::string& name) {
    Clear();
    stbtt_fontinfo info;
    // Empty data takes the failure path without handing stb_truetype a pointer to nothing.
    const int offset = ttf.empty() ? -1 : stbtt_GetFontOffsetForIndex(ttf.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&info, ttf.data(), offset)) {
        Log::Error("FontAtlas: not a usable TrueType font: " + name);
        return false;
    }
    // Maps font units to em: with 2048 units per em, an advance of 1024 becomes 0.5. The bitmaps
    // use pixelScale instead, and their sizes are divided by kGlyphPixels to get back to em.
    const float emScale = stbtt_ScaleForMappingEmToPixels(&info, 1.0f);
    const float pixelScale = emScale * kGlyphPixels;

    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &lineGap);
    metrics_.ascent = ascent * emScale;
    metrics_.descent = descent * emScale;
    // Descent is negative, so subtracting it adds the depth below the baseline.
    metrics_.lineHeight = (ascent - descent + lineGap) * emScale;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The top of a capital H gives the cap height; a font without one falls back to the ascent.
    metrics_.capHeight = stbtt_GetCodepointBox(&info, 'H', &x0, &y0, &x1, &y1) ? y1 * emScale : metrics_.ascent;

    const std::vector<char32_t>& codepoints = Codepoints();
    std::vector<RenderedGlyph> rendered;
    rendered.reserve(codepoints.size());
    for (char32_t codepoint : codepoints) {
        const int index = stbtt_FindGlyphIndex(&info, static_cast<int>(codepoint));
        // Index 0 is the font's missing-glyph shape. Leaving it out lets Find return nullptr and
        // FindOrFallback step in.
        if (index == 0) continue;
        RenderedGlyph& r = rendered.emplace_back();
        r.fontIndex = index;
        r.glyph.codepoint = codepoint;
        int advance = 0, bearing = 0;
        stbtt_GetGlyphHMetrics(&info, index, &advance, &bearing);
        r.glyph.advance = advance * emScale;
        int xoff = 0, yoff = 0;
        r.bitmap.reset(stbtt_GetGlyphSDF(&info, pixelScale, index, kPadding, kOnEdge, kDistanceScale, &r.width,
                                         &r.height, &xoff, &yoff));
        // Blanks have no bitmap but stay in the list with their advance, so the pen still moves
        // over them.
        if (!r.bitmap) continue;
        r.glyph.visible = true;
        // The bitmap grows downwards from (xoff, yoff); the glyph box is y up.
        r.glyph.boxMin = glm::vec2(xoff, -(yoff + r.height)) / static_cast<float>(kGlyphPixels);
        // For xoff -6, yoff -42 and a 40 x 50 bitmap, the box runs from (-6, -8) to (34, 42)
        // pixels, then is divided by 48.
        r.glyph.boxMax = glm::vec2(xoff + r.width, -yoff) / static_cast<float>(kGlyphPixels);
    }

    width_ = kAtlasWidth;
    // A height divisible by 16 keeps the first mip levels aligned with the base level.
    height_ = (Pack(rendered) + 15) / 16 * 16;
    // Texels that no glyph covers stay 0, the value farthest outside an edge, so the gaps read as
    // empty.
    pixels_.assign(static_cast<size_t>(width_) * height_, 0);
    const glm::vec2 texel{1.0f / width_, 1.0f / height_};
    for (RenderedGlyph& r : rendered) {
        if (r.bitmap) {
            for (int row = 0; row < r.height; ++row) {
                std::copy_n(r.bitmap.get() + static_cast<size_t>(row) * r.width, r.width,
                            pixels_.begin() + static_cast<ptrdiff_t>(r.y + row) * width_ + r.x);
            }
            // Rows run top first, so the bottom of the glyph has the larger v.
            r.glyph.uvMin = glm::vec2(r.x, r.y + r.height) * texel;
            r.glyph.uvMax = glm::vec2(r.x + r.width, r.y) * texel;
        }
        glyphs_.push_back(r.glyph);
    }
    std::sort(glyphs_.begin(), glyphs_.end(),
              [](const Glyph& a, const Glyph& b) { return a.codepoint < b.codepoint; });

    // Tries every ordered pair, since kerning depends on which glyph comes first. It walks
    // `rendered` because only that still holds the font's glyph indices.
    for (const RenderedGlyph& left : rendered) {
        for (const RenderedGlyph& right : rendered) {
            const int amount = stbtt_GetGlyphKernAdvance(&info, left.fontIndex, right.fontIndex);
            if (amount != 0) {
                kerning_.push_back({PairKey(left.glyph.codepoint, right.glyph.codepoint), amount * emScale});
            }
        }
    }
    std::sort(kerning_.begin(), kerning_.end(),
              [](const KerningPair& a, const KerningPair& b) { return a.key < b.key; });
    return true;
}

const std::vector<char32_t>& FontAtlas::Codepoints() {
    static const std::vector<char32_t> all = [] {
        std::vector<char32_t> list;
        for (char32_t c = 32; c <= 126; ++c) list.push_back(c);
        list.insert(list.end(), std::begin(kExtras), std::end(kExtras));
        return list;
    }();
    return all;
}

namespace {
// "GRFA", then the version: a file of another layout is refused, never misread.
constexpr uint32_t kMagic = 0x41465247;
// Version 2 keeps each pixel row as its difference from the row above (row 0 as it is): the
// same bytes, losslessly, but smooth distance fields then compress to two thirds in the bundle.
constexpr uint32_t kVersion = 2;

// Between rows as they are and rows as differences, in place; `back` undoes the filter.
void RowDelta(std::vector<unsigned char>& pixels, size_t width, bool back) {
    // Differences wrap modulo 256, which keeps the filter lossless: 10 below 250 is stored as 16,
    // and 250 + 16 wraps back to 10.
    if (width == 0 || pixels.size() < width) return;
    if (back) {
        // Runs forwards, because the row above must already be restored when it is added.
        for (size_t i = width; i < pixels.size(); ++i) pixels[i] = static_cast<unsigned char>(pixels[i] + pixels[i - width]);
    } else {
        // Runs backwards, because the row above must still hold its original bytes when it is
        // subtracted. The last index handled is `width`, so row 0 stays as it is.
        for (size_t i = pixels.size(); i-- > width;) pixels[i] = static_cast<unsigned char>(pixels[i] - pixels[i - width]);
    }
}

// Copies the value's memory as it is, so T must be trivially copyable. A change to the layout of
// Glyph, Metrics or KerningPair changes the file format and needs a new kVersion.
template <class T>
void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}
template <class T>
void PutAll(std::string& out, const std::vector<T>& values) {
    Put(out, static_cast<uint32_t>(values.size()));
    out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

// Reads the fields in order from a file's bytes; false once they run out.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes_(bytes) {}
    template <class T>
    bool Get(T& value) {
        return Take(&value, sizeof value);
    }
    template <class T>
    bool GetAll(std::vector<T>& values, uint32_t limit) {
        uint32_t count = 0;
        // The count is checked before the resize, so a damaged file cannot ask for an enormous
        // buffer.
        if (!Get(count) || count > limit) return false;
        values.resize(count);
        return Take(values.data(), count * sizeof(T));
    }

private:
    bool Take(void* to, size_t size) {
        // at_ moves only after this check and so never passes the end, which keeps the unsigned
        // subtraction from wrapping.
        if (bytes_.size() - at_ < size) return false;
        if (size > 0) std::memcpy(to, bytes_.data() + at_, size);
        at_ += size;
        return true;
    }
    const std::string& bytes_;
    size_t at_ = 0;
};
}  // namespace

bool FontAtlas::Save(const std::string& path) const {
    std::string out;
    Put(out, kMagic);
    Put(out, kVersion);
    Put(out, metrics_);
    Put(out, width_);
    Put(out, height_);
    PutAll(out, glyphs_);
    PutAll(out, kerning_);
    // Filters a copy, as pixels_ must stay usable as an image after saving.
    std::vector<unsigned char> rows = pixels_;
    RowDelta(rows, static_cast<size_t>(width_), false);
    PutAll(out, rows);
    const bool ok = WholeFile::Write(path, out);
    if (!ok) Log::Error("FontAtlas: cannot write " + path);
    return ok;
}

bool FontAtlas::LoadBaked(const std::string& path) {
    Clear();
    std::string bytes;
    WholeFile::Read(path, bytes);
    Reader in(bytes);
    uint32_t magic = 0, version = 0;
    constexpr uint32_t kLimit = 1u << 24;
    // The order must match Save field for field. The chain stops at the first failure, and the
    // size test ties the pixel count to the stated dimensions.
    bool ok = in.Get(magic) && magic == kMagic && in.Get(version) && version == kVersion && in.Get(metrics_) &&
              in.Get(width_) && in.Get(height_) && in.GetAll(glyphs_, kLimit) && in.GetAll(kerning_, kLimit) &&
              in.GetAll(pixels_, kLimit) && width_ > 0 && height_ > 0 &&
              pixels_.size() == static_cast<size_t>(width_) * static_cast<size_t>(height_);
    if (!ok) {
        Clear();
        Log::Error("FontAtlas: not a baked atlas of this version: " + path);
        return false;
    }
    RowDelta(pixels_, static_cast<size_t>(width_), true);
    return true;
}

const FontAtlas::Glyph* FontAtlas::Find(char32_t codepoint) const {
    const auto it = std::lower_bound(glyphs_.begin(), glyphs_.end(), codepoint,
                                     [](const Glyph& g, char32_t c) { return g.codepoint < c; });
    return it != glyphs_.end() && it->codepoint == codepoint ? &*it : nullptr;
}

const FontAtlas::Glyph* FontAtlas::FindOrFallback(char32_t codepoint) const {
    const Glyph* glyph = Find(codepoint);
    return glyph ? glyph : Find(kFallback);
}

// Build stores only non-zero pairs, so a pair that is not found means no adjustment.
float FontAtlas::Kerning(char32_t left, char32_t right) const {
    const uint64_t key = PairKey(left, right);
    const auto it = std::lower_bound(kerning_.begin(), kerning_.end(), key,
                                     [](const KerningPair& p, uint64_t k) { return p.key < k; });
    return it != kerning_.end() && it->key == key ? it->amount : 0.0f;
}

// A texel difference times 255 gives field steps, 16 steps make a pixel and 48 pixels an em. A
// texel of 144 is 16 / 255 above the edge, which comes to 1/48 em.
float FontAtlas::SdfToEm() { return 255.0f / (kDistanceScale * kGlyphPixels); }

float FontAtlas::EdgeValue() { return kOnEdge / 255.0f; }

// With 8 pixels of padding this is 7/48, about 0.146 em.
float FontAtlas::MaxOutline() {
    // Keep a pixel of the field for the anti-aliased outer edge.
    return static_cast<float>(kPadding - 1) / kGlyphPixels;
}
