#pragma once
// The bold TTF every text is drawn with (the fonts-dejavu-core package), loaded once for the
// whole test program: building its atlas renders every glyph's distance field.
class FontAtlas;

class TestFont {
public:
    // Throws when the font cannot be read, so each test that needs it fails and says why.
    static const FontAtlas& Get();
};
