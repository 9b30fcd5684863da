// The atlas the build bakes holds a glyph for every character the shipped content writes, and
// reads back the same as the atlas built from the font on the spot.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/render/font_atlas.h"

namespace baked_font_test {

// The codepoints of a UTF-8 string (the content is UTF-8 JSON).
void Decode(const std::string& text, std::set<char32_t>& out) {
    // Steps from lead byte to lead byte, so the text has to be valid UTF-8. For example, the bytes
    // C3 A9 have length 2: C3 & 1F gives 3, then (3 << 6) | 29 gives E9, the codepoint of é.
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t c = length == 1 ? lead : lead & (0x3F >> (length - 1));
        // The second bound stops a sequence cut short by the end of the string from reading past
        // it.
        for (int k = 1; k < length && i + k < text.size(); ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // Control characters such as line breaks are left out, since they need no glyph.
        if (c >= 32) out.insert(c);
        i += static_cast<size_t>(length);
    }
}

// Walks the JSON tree depth first. Iterating over an object yields its values, so keys are not
// collected, and numbers, booleans and nulls add nothing.
void Collect(const nlohmann::json& value, std::set<char32_t>& out) {
    if (value.is_string()) Decode(value.get<std::string>(), out);
    if (value.is_structured())
        for (const auto& item : value) Collect(item, out);
}

TEST(BakedFontTest, HasEveryGlyphTheContentWrites) {
    Log::SetEcho(false);
    std::set<char32_t> used;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(GR_SOURCE_CONTENT))
        if (entry.path().extension() == ".json") Collect(nlohmann::json::parse(std::ifstream(entry.path())), used);
    // Without this, a content folder holding no texts would leave the loop below nothing to check,
    // and the test would pass.
    ASSERT_GT(used.size(), 40u) << "the content's texts were read";

    FontAtlas baked;
    ASSERT_TRUE(baked.LoadBaked(GR_FONT_ATLAS));
    for (char32_t c : used) EXPECT_NE(baked.Find(c), nullptr) << "no glyph for U+" << std::hex << static_cast<uint32_t>(c);
}

TEST(BakedFontTest, ReadsBackAsBuiltAndRefusesOtherFiles) {
    Log::SetEcho(false);
    FontAtlas built;
    // The font has to be installed at this path on the machine that runs the test; if it can't be
    // loaded, the test stops here with a failure.
    ASSERT_TRUE(built.Load("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
    FontAtlas baked;
    ASSERT_TRUE(baked.LoadBaked(GR_FONT_ATLAS));
    EXPECT_EQ(baked.Pixels(), built.Pixels());
    EXPECT_EQ(baked.Height(), built.Height());
    EXPECT_FLOAT_EQ(baked.Kerning('A', 'V'), built.Kerning('A', 'V'));
    for (char32_t c : FontAtlas::Codepoints()) {
        const FontAtlas::Glyph* a = baked.Find(c);
        const FontAtlas::Glyph* b = built.Find(c);
        // Both atlases must have the glyph or both must lack it. As the assertion ends the test on
        // a difference, a non-null a below means that b can be read too.
        ASSERT_EQ(a == nullptr, b == nullptr);
        if (a) {
            EXPECT_EQ(a->uvMin, b->uvMin) << static_cast<uint32_t>(c);
        }
    }

    // A truncated file and a file of another kind are refused, leaving no half-read atlas.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "baked_font_test";
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(GR_FONT_ATLAS, dir / "cut.atlas", std::filesystem::copy_options::overwrite_existing);
    std::filesystem::resize_file(dir / "cut.atlas", std::filesystem::file_size(dir / "cut.atlas") / 2);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // loop reads it.
    std::ofstream(dir / "text.atlas") << "not an atlas";
    // The last name is never created in the folder, which covers a file that can't be opened.
    for (const char* name : {"cut.atlas", "text.atlas", "missing.atlas"}) {
        FontAtlas atlas;
        EXPECT_FALSE(atlas.LoadBaked((dir / name).string())) << name;
        EXPECT_FALSE(atlas.Loaded()) << name;
    }
    std::filesystem::remove_all(dir);
}

}  // namespace baked_font_test
