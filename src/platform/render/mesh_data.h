#pragma once
// A mesh on the CPU side, as primitives and run-time builders (the track surface) fill it.
// Winding: a front face is counter-clockwise as a viewer in front of it sees it. The world is
// left-handed (+x right, +y up, +z forward), so the outward normal of triangle (a, b, c) is
// cross(c - a, b - a), the opposite of the right-hand rule.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

struct MeshData {
    struct Bounds {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
    };

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;  // one per position, unit length
    std::vector<glm::vec2> uvs;      // one per position; v = 1 at the top for vertical gradients
    std::vector<uint32_t> indices;   // triangles; the upload narrows them to 16 bits when it can
    // Solid faces that hide what lies behind them, as convex planar quads (four corners each,
    // counter-clockwise from the front); the renderer skips a backdrop's pixels behind them.
    std::vector<glm::vec3> covers;

    void Clear();
    // Adds a vertex and returns its index.
    uint32_t AddVertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);
    // Two triangles from four corners named as a viewer in front of the quad sees them.
    void AddQuad(uint32_t bottomLeft, uint32_t bottomRight, uint32_t topRight, uint32_t topLeft);
    Bounds ComputeBounds() const;
};
