#include "platform/render/mesh_factory.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace {

// A flat grid facing `normal`; `halfUp` is up as a viewer in front of the face sees it.
void AddFace(MeshData& mesh, const glm::vec3& center, const glm::vec3& normal, const glm::vec3& halfUp,
             float halfWidth, int cells) {
    const glm::vec3 halfRight = glm::cross(normal, glm::normalize(halfUp)) * halfWidth;
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    const auto row = static_cast<uint32_t>(cells + 1);
    for (int j = 0; j <= cells; ++j) {
        for (int i = 0; i <= cells; ++i) {
            const glm::vec2 uv{static_cast<float>(i) / cells, static_cast<float>(j) / cells};
            mesh.AddVertex(center + halfRight * (2.0f * uv.x - 1.0f) + halfUp * (2.0f * uv.y - 1.0f), normal, uv);
        }
    }
    for (uint32_t j = 0; j < static_cast<uint32_t>(cells); ++j) {
        for (uint32_t i = 0; i < static_cast<uint32_t>(cells); ++i) {
            const uint32_t bottomLeft = first + j * row + i;
            mesh.AddQuad(bottomLeft, bottomLeft + 1, bottomLeft + row + 1, bottomLeft + row);
        }
    }
}

// One ring of a surface of revolution around y: its radius, height, the profile normal
// (radial part, y part) and the v coordinate.
struct ProfilePoint {
    float radius;
    float y;
    glm::vec2 normal;
    float v;
};

// Sweeps the profile (bottom to top) around y. Triangles that would collapse on a ring of
// radius 0 (poles, apex) are left out.
void AddRevolution(MeshData& mesh, const std::vector<ProfilePoint>& profile, int segments) {
    const auto first = static_cast<uint32_t>(mesh.positions.size());
    for (const ProfilePoint& point : profile) {
        for (int s = 0; s <= segments; ++s) {
            const float t = static_cast<float>(s) / segments;
            const float angle = t * glm::two_pi<float>();
            const glm::vec3 radial{std::sin(angle), 0.0f, std::cos(angle)};
            const glm::vec3 normal = glm::normalize(radial * point.normal.x + glm::vec3(0.0f, point.normal.y, 0.0f));
            mesh.AddVertex(radial * point.radius + glm::vec3(0.0f, point.y, 0.0f), normal, {1.0f - t, point.v});
        }
    }
    // Growing angle moves left as seen from outside, so segment s + 1 is the left edge of a cell.
    const auto row = static_cast<uint32_t>(segments + 1);
    for (size_t k = 0; k + 1 < profile.size(); ++k) {
        const bool bottomIsPoint = profile[k].radius == 0.0f;
        const bool topIsPoint = profile[k + 1].radius == 0.0f;
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t br = first + static_cast<uint32_t>(k) * row + s;
            const uint32_t bl = br + 1;
            const uint32_t tr = br + row;
            const uint32_t tl = tr + 1;
            if (!bottomIsPoint) mesh.AddTriangle(bl, br, tr);
            if (!topIsPoint) mesh.AddTriangle(bl, tr, tl);
        }
    }
}

// A flat disc at height y facing up (+y) or down (-y).
void AddCap(MeshData& mesh, float y, float radius, bool facingUp, int segments) {
    const glm::vec3 normal{0.0f, facingUp ? 1.0f : -1.0f, 0.0f};
    const uint32_t center = mesh.AddVertex({0.0f, y, 0.0f}, normal, {0.5f, 0.5f});
    for (int s = 0; s <= segments; ++s) {
        const float angle = static_cast<float>(s) / segments * glm::two_pi<float>();
        const glm::vec2 dir{std::sin(angle), std::cos(angle)};
        mesh.AddVertex({dir.x * radius, y, dir.y * radius}, normal, glm::vec2(0.5f) + dir * 0.5f);
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        const uint32_t a = center + 1 + s;
        if (facingUp) {
            mesh.AddTriangle(center, a + 1, a);
        } else {
            mesh.AddTriangle(center, a, a + 1);
        }
    }
}

// Rings of a half sphere of radius r centred at height cy, from the equator to the pole in
// `direction` (+1 top, -1 bottom), appended in bottom-to-top order; v spans the whole shape.
void AppendHemisphere(std::vector<ProfilePoint>& profile, float r, float cy, int rings, float direction,
                      float totalHeight, float bottom) {
    std::vector<ProfilePoint> points;
    for (int k = 0; k <= rings; ++k) {
        const float lat = static_cast<float>(k) / rings * glm::half_pi<float>();
        const float y = cy + direction * std::sin(lat) * r;
        const float radius = k == rings ? 0.0f : std::cos(lat) * r;
        points.push_back({radius, y, {std::cos(lat), direction * std::sin(lat)}, (y - bottom) / totalHeight});
    }
    if (direction < 0.0f) std::reverse(points.begin(), points.end());
    profile.insert(profile.end(), points.begin(), points.end());
}

}  // namespace

MeshData MeshFactory::Box() {
    MeshData mesh;
    const glm::vec3 up{0.0f, 1.0f, 0.0f};
    const glm::vec3 forward{0.0f, 0.0f, 1.0f};
    AddFace(mesh, {0.5f, 0.0f, 0.0f}, {1.0f, 0.0f, 0.0f}, up * 0.5f, 0.5f, 1);
    AddFace(mesh, {-0.5f, 0.0f, 0.0f}, {-1.0f, 0.0f, 0.0f}, up * 0.5f, 0.5f, 1);
    AddFace(mesh, {0.0f, 0.0f, 0.5f}, {0.0f, 0.0f, 1.0f}, up * 0.5f, 0.5f, 1);
    AddFace(mesh, {0.0f, 0.0f, -0.5f}, {0.0f, 0.0f, -1.0f}, up * 0.5f, 0.5f, 1);
    AddFace(mesh, {0.0f, 0.5f, 0.0f}, {0.0f, 1.0f, 0.0f}, forward * 0.5f, 0.5f, 1);
    AddFace(mesh, {0.0f, -0.5f, 0.0f}, {0.0f, -1.0f, 0.0f}, -forward * 0.5f, 0.5f, 1);
    return mesh;
}

MeshData MeshFactory::Sphere(int segments, int rings) {
    segments = std::max(segments, 3);
    rings = std::max(rings, 2);
    std::vector<ProfilePoint> profile;
    for (int k = 0; k <= rings; ++k) {
        const float lat = (static_cast<float>(k) / rings - 0.5f) * glm::pi<float>();
        const float radius = (k == 0 || k == rings) ? 0.0f : std::cos(lat) * 0.5f;
        const float y = std::sin(lat) * 0.5f;
        profile.push_back({radius, y, {std::cos(lat), std::sin(lat)}, y + 0.5f});
    }
    MeshData mesh;
    AddRevolution(mesh, profile, segments);
    return mesh;
}

MeshData MeshFactory::Capsule(int segments, int capRings) {
    segments = std::max(segments, 3);
    capRings = std::max(capRings, 1);
    std::vector<ProfilePoint> profile;
    AppendHemisphere(profile, 0.5f, -0.5f, capRings, -1.0f, 2.0f, -1.0f);
    AppendHemisphere(profile, 0.5f, 0.5f, capRings, 1.0f, 2.0f, -1.0f);
    MeshData mesh;
    AddRevolution(mesh, profile, segments);
    return mesh;
}

MeshData MeshFactory::Cylinder(int segments) {
    segments = std::max(segments, 3);
    MeshData mesh;
    AddRevolution(mesh, {{0.5f, -1.0f, {1.0f, 0.0f}, 0.0f}, {0.5f, 1.0f, {1.0f, 0.0f}, 1.0f}}, segments);
    AddCap(mesh, 1.0f, 0.5f, true, segments);
    AddCap(mesh, -1.0f, 0.5f, false, segments);
    return mesh;
}

MeshData MeshFactory::Cone(int segments) {
    segments = std::max(segments, 3);
    // The slant normal: perpendicular to the side, whose run is the radius and rise the height.
    const glm::vec2 slant = glm::normalize(glm::vec2(1.0f, 0.5f));
    MeshData mesh;
    AddRevolution(mesh, {{0.5f, -0.5f, slant, 0.0f}, {0.0f, 0.5f, slant, 1.0f}}, segments);
    AddCap(mesh, -0.5f, 0.5f, false, segments);
    return mesh;
}

MeshData MeshFactory::Plane(int subdivisions) {
    MeshData mesh;
    AddFace(mesh, glm::vec3(0.0f), {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 5.0f}, 5.0f, std::max(subdivisions, 1));
    return mesh;
}

MeshData MeshFactory::Quad() {
    MeshData mesh;
    AddFace(mesh, glm::vec3(0.0f), {0.0f, 0.0f, -1.0f}, {0.0f, 0.5f, 0.0f}, 0.5f, 1);
    return mesh;
}
