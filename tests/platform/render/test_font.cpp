/*
 * Loads the test font into a single FontAtlas on first use and returns that same atlas to later
 * callers.
 */
#include "platform/render/test_font.h"

#include <stdexcept>
#include <string>

#include "platform/render/font_atlas.h"

namespace {
constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

const FontAtlas& TestFont::Get() {
    static FontAtlas font;
    // The result is kept too, so after a failed load later calls throw again without another
    // attempt.
    static const bool loaded = font.Load(kFontPath);
    if (!loaded) throw std::runtime_error(std::string("cannot read ") + kFontPath);
    return font;
}
