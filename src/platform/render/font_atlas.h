#pragma once
// One bold font rendered once into a signed-distance-field atlas: printable ASCII plus a few
// symbols the game shows. CPU only, so layout works headless; the renderer uploads Pixels().
// Lengths are in em (the font size), y up, relative to the pen on the baseline.
#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

class FontAtlas {
public:
    struct Glyph {
        char32_t codepoint = 0;
        float advance = 0.0f;
        glm::vec2 boxMin{0.0f};  // quad corners, padding for the outline included
        glm::vec2 boxMax{0.0f};
        glm::vec2 uvMin{0.0f};  // atlas uv at boxMin and boxMax
        glm::vec2 uvMax{0.0f};
        bool visible = false;  // false for blanks such as the space
    };

    struct Metrics {
        float ascent = 0.0f;
        float descent = 0.0f;  // negative: below the baseline
        float lineHeight = 0.0f;
        float capHeight = 0.0f;
    };

    static constexpr int kGlyphPixels = 48;  // em size of the rendered glyphs
    static constexpr int kPadding = 8;       // pixels of distance field around each glyph
    static constexpr int kAtlasWidth = 512;
    static constexpr char32_t kFallback = U'?';

    // Reads a TTF file; false (and an error in the log) when it cannot be read or parsed.
    bool Load(const std::string& ttfPath);
    bool LoadFromMemory(const std::vector<unsigned char>& ttf);
    // A baked atlas, as Save writes it (the build bakes one, so start-up skips the rendering);
    // false (logged) for a missing, damaged or older file.
    bool LoadBaked(const std::string& path);
    bool Save(const std::string& path) const;
    // The codepoints an atlas holds when its font has them: printable ASCII and a few symbols.
    static const std::vector<char32_t>& Codepoints();
    bool Loaded() const { return !glyphs_.empty(); }

    // nullptr when the atlas lacks the codepoint.
    const Glyph* Find(char32_t codepoint) const;
    // The glyph, or the fallback for what the atlas lacks (nullptr only if that is missing too).
    const Glyph* FindOrFallback(char32_t codepoint) const;
    // Added to the pen between two glyphs; negative brings them closer.
    float Kerning(char32_t left, char32_t right) const;
    const Metrics& GetMetrics() const { return metrics_; }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // One byte per texel, rows top first; 128 is the glyph edge, larger inside.
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    // Converts a texel value (0..1) minus EdgeValue() into em.
    static float SdfToEm();
    static float EdgeValue();
    // The widest outline the distance field can draw cleanly.
    static float MaxOutline();

private:
    void Clear();
    bool Build(const std::vector<unsigned char>& ttf, const std::string& name);

    struct KerningPair {
        uint64_t key;
        float amount;
    };

    std::vector<Glyph> glyphs_;  // sorted by codepoint
    std::vector<KerningPair> kerning_;  // sorted by key, only non-zero pairs
    Metrics metrics_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};
