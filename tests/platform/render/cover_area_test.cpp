/*
 * Checks which horizontal bands of the screen a set of quads surely hides from a backdrop plane
 * behind them. Quads go in through Add with a model matrix, and Hidden turns all those gathered
 * since the last Clear into one run of columns for each band. The table test compares these runs
 * with expected ones, and a second test moves a quad by its model matrix.
 */
#include "platform/render/cover_area.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cover_area_test {

// The clip space is the world here (identity view-projection), so a corner (x, y) lands on pixel
// ((x + 1) * 64, (y + 1) * 128) of a 128 x 256 viewport, four bands high; z in [-1, 1] is between
// the near and far planes. The backdrop is the plane z = 0.9, the camera far in front of it.
constexpr glm::ivec2 kViewport{128, 256};
const glm::vec3 kCamera{0.0f, 0.0f, -10.0f};
const glm::vec4 kPlane{0.0f, 0.0f, 1.0f, -0.9f};

// The corner order matters: the same corners listed the other way round make a quad seen from
// behind, which is culled.
std::vector<glm::vec3> Quad(float x0, float y0, float x1, float y1, float z = 0.0f) {
    return {{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}};  // counter-clockwise on screen
}

struct Case {
    std::string name;
    std::vector<std::vector<glm::vec3>> quads;
    std::vector<CoverArea::Band> expected;  // bands 0..3 (x0 == x1: hides nothing)
};

constexpr int kRows = CoverArea::kBandHeight;
// Rows count up from y = -1, so band 0 is at the low end of y and Hides(1, 0, 128) covers rows 64
// to 128 over the full width.
CoverArea::Band Hides(int band, int x0, int x1) { return {band * kRows, band * kRows + kRows, x0, x1}; }
CoverArea::Band Nothing(int band) { return {band * kRows, band * kRows + kRows, 0, 0}; }
const std::vector<CoverArea::Band> kNone{Nothing(0), Nothing(1), Nothing(2), Nothing(3)};

TEST(CoverAreaTest, HidesOnlyWhereEveryPixelOfTheBandIsSurelyCovered) {
    // Quads reaching x = ±1.5 span columns -32 to 160, so their side edges are off the screen.
    // Those at ±0.7 span 19.2 to 108.8; a pixel inwards and rounded to steps of 16, that leaves 32
    // to 96. The slanted edge runs from column 64 at row 0 to 96 at row 128, so band 0 is limited
    // by 64, less a pixel, giving 48, and band 1 by 80, giving 64.
    const std::vector<Case> cases = {
        {"the lower half, wider than the screen", {Quad(-1.5f, -1, 1.5f, 0)}, {Hides(0, 0, 128), Hides(1, 0, 128), Nothing(2), Nothing(3)}},
        {"two quads meeting inside a band cover it together",
         {Quad(-1.5f, -1, 1.5f, -0.6f), Quad(-1.5f, -0.6f, 1.5f, 0)},
         {Hides(0, 0, 128), Hides(1, 0, 128), Nothing(2), Nothing(3)}},
        {"two quads side by side make one run",
         {Quad(-1.5f, -1, 0, 0), Quad(0, -1, 1.5f, 0)},
         {Hides(0, 0, 128), Hides(1, 0, 128), Nothing(2), Nothing(3)}},
        {"a band only partly covered hides nothing", {Quad(-1.5f, -1, 1.5f, -0.1f)}, {Hides(0, 0, 128), Nothing(1), Nothing(2), Nothing(3)}},
        {"the ends keep a pixel off the quad's edges, then round inwards to blocks",
         {Quad(-0.7f, -1, 0.7f, 0)},
         {Hides(0, 32, 96), Hides(1, 32, 96), Nothing(2), Nothing(3)}},
        {"a slanted edge narrows the run to what every row covers",
         {{{-1.5f, -1, 0}, {0, -1, 0}, {0.5f, 0, 0}, {-1.5f, 0, 0}}},
         {Hides(0, 0, 48), Hides(1, 0, 64), Nothing(2), Nothing(3)}},
        {"too narrow a run is not worth a cut", {Quad(-0.2f, -1, 0.2f, 1)}, kNone},
        {"a quad seen from behind is culled, so it hides nothing", {{{-1.5f, 0, 0}, {1.5f, 0, 0}, {1.5f, -1, 0}, {-1.5f, -1, 0}}}, kNone},
        {"a quad beyond the backdrop hides nothing", {Quad(-1.5f, -1, 1.5f, 0, 0.95f)}, kNone},
        {"a quad the near plane cuts hides nothing", {{{-1.5f, -1, -1.5f}, {1.5f, -1, 0}, {1.5f, 0, 0}, {-1.5f, 0, 0}}}, kNone},
    };
    CoverArea covers;
    for (const Case& c : cases) {
        // One object serves all the cases, so without this the quads of earlier cases would go on
        // hiding bands in later ones.
        covers.Clear();
        for (const auto& quad : c.quads) covers.Add(glm::mat4(1.0f), quad);
        const std::vector<CoverArea::Band>& bands = covers.Hidden(glm::mat4(1.0f), kViewport, kCamera, kPlane);
        ASSERT_EQ(bands.size(), c.expected.size()) << c.name;
        for (size_t b = 0; b < bands.size(); ++b) {
            EXPECT_EQ(bands[b].y0, c.expected[b].y0) << c.name << ", band " << b;
            EXPECT_EQ(bands[b].Hides(), c.expected[b].Hides()) << c.name << ", band " << b;
            // The ends are compared only when both bands hide something, as an empty run may sit
            // at any column.
            if (bands[b].Hides() && c.expected[b].Hides()) {
                EXPECT_EQ(bands[b].x0, c.expected[b].x0) << c.name << ", band " << b;
                EXPECT_EQ(bands[b].x1, c.expected[b].x1) << c.name << ", band " << b;
            }
        }
    }
}

TEST(CoverAreaTest, QuadsAreTakenToTheWorldByTheirModel) {
    CoverArea covers;
    glm::mat4 up(1.0f);
    // The fourth column is the translation, here 1 up in y. The quad moves from y -1..0 to 0..1,
    // which is rows 128 to 256, so bands 2 and 3 are hidden; with the model ignored it would be
    // bands 0 and 1.
    up[3] = glm::vec4(0.0f, 1.0f, 0.0f, 1.0f);
    covers.Add(up, Quad(-1.5f, -1, 1.5f, 0));
    const std::vector<CoverArea::Band>& bands = covers.Hidden(glm::mat4(1.0f), kViewport, kCamera, kPlane);
    ASSERT_EQ(bands.size(), 4u);
    EXPECT_FALSE(bands[0].Hides());
    EXPECT_FALSE(bands[1].Hides());
    EXPECT_EQ(bands[2], Hides(2, 0, 128));
    EXPECT_EQ(bands[3], Hides(3, 0, 128));
}

}  // namespace cover_area_test
