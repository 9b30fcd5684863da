#pragma once
// The opaque quads drawn this frame that hide a backdrop (the road's top over the ground), and
// the screen bands they are sure to hide it in. A software or phone GPU pays for every pixel of
// a backdrop it rasterizes, even those the depth test then throws away, so the backdrop is drawn
// only around them.
#include <vector>

#include <glm/glm.hpp>

class CoverArea {
public:
    // Bands and the ends of hidden runs line up with the blocks a rasterizer works in (a
    // software one shades a block whole when a triangle covers all of it), so the backdrop's
    // pieces leave few blocks partly covered.
    static constexpr int kBandHeight = 64;  // rows of pixels per band
    static constexpr int kBlock = 16;       // hidden runs start and end on multiples of this

    // Pixels [x0, x1) of rows [y0, y1) (from the bottom) hide the backdrop; none when x0 >= x1.
    struct Band {
        int y0 = 0, y1 = 0;
        int x0 = 0, x1 = 0;
        bool Hides() const { return x0 < x1; }
        bool operator==(const Band&) const = default;
    };

    void Clear() { corners_.clear(); }
    // Convex planar quads, four corners each in `model`'s frame, counter-clockwise as seen from
    // their front: only their front is drawn.
    void Add(const glm::mat4& model, const std::vector<glm::vec3>& quads);

    // One band per kBandHeight rows, bottom first. A band hides pixels only where every pixel
    // centre lies in quads that face the camera, are drawn whole (neither near nor far plane cuts
    // them) and lie strictly on the camera's side of `plane` (world: dot(xyz, p) + w = 0), so
    // that they are nearer than the plane along every ray through them. Allocation free once
    // the buffers have grown.
    const std::vector<Band>& Hidden(const glm::mat4& viewProjection, glm::ivec2 viewport, glm::vec3 camera,
                                    glm::vec4 plane);

private:
    struct RowSpan {
        int row;
        float lo, hi;
    };
    void AddSpans(const glm::vec2 (&screen)[4], glm::ivec2 viewport);

    std::vector<glm::vec3> corners_;  // world
    std::vector<RowSpan> spans_;
    std::vector<Band> bands_;
};
