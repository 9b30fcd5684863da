#pragma once
// The part of a flat backdrop that screen bands leave visible, as a mesh in the backdrop's own
// frame: the backdrop is the rectangle [low, high] of its local x and z at y = 0, seen from +y.
// Each band keeps the pixels left and right of its hidden run, in pieces of fixed columns,
// clipped to the rectangle's outline on screen. Cut edges lie on pixel boundaries or on the
// outline, so the pieces meet without cracks; a vertex's depth and light are the rectangle's own
// at that point, and the pieces sample them at the same points whatever is hidden, so the
// picture does not change when covers come and go.
#include <vector>

#include <glm/glm.hpp>

#include "platform/render/cover_area.h"
#include "platform/render/mesh_data.h"

class BackdropCut {
public:
    // False when the camera does not see the rectangle's front (draw it whole, and the culling of
    // back faces does the rest). Allocation free once grown.
    bool Build(const glm::mat4& modelViewProjection, glm::ivec2 viewport, glm::vec2 low, glm::vec2 high,
               const std::vector<CoverArea::Band>& bands, MeshData& out);

private:
    void AddPiece(glm::ivec2 from, glm::ivec2 to, const glm::dmat3& toPlane, glm::vec2 viewport, glm::vec2 low,
                  glm::vec2 span, MeshData& out);
    // Keeps the part of `polygon` (counter-clockwise, screen pixels) inside the outline.
    void ClipToOutline(std::vector<glm::vec2>& polygon);

    std::vector<glm::vec4> clip_, clipScratch_;
    std::vector<glm::vec2> outline_;
    std::vector<glm::vec2> piece_, pieceScratch_;
};
