// Bakes the game font's distance-field atlas at build time, so the game's start skips it.
//   bake-font FONT.ttf OUT.atlas
#include <cstdio>

#include "platform/render/font_atlas.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bake-font FONT.ttf OUT.atlas\n");
        return 2;
    }
    FontAtlas atlas;
    if (!atlas.Load(argv[1]) || !atlas.Save(argv[2])) return 1;
    return 0;
}
