#pragma once
// Procedural primitives, sized like the usual engine primitives so authored scales carry over.
// On every curved side, uv.y is the height above the bottom as a fraction of the whole, so the
// gradient shading runs straight up in the world.
#include "platform/render/mesh_data.h"

class MeshFactory {
public:
    // Unit cube centred at the origin; each face has its own vertices and uv 0..1.
    static MeshData Box();
    // Radius 0.5 at the origin.
    static MeshData Sphere(int segments = 24, int rings = 16);
    // Along y, height 2 (y -1..1), radius 0.5: a cylinder of height 1 between two half spheres.
    static MeshData Capsule(int segments = 24, int capRings = 8);
    // Along y, height 2 (y -1..1), radius 0.5, with flat caps.
    static MeshData Cylinder(int segments = 24);
    // Base of radius 0.5 at y = -0.5, apex at y = 0.5, so it fits the unit cube.
    static MeshData Cone(int segments = 24);
    // 10 x 10 on XZ at y = 0, facing +y; uv (0,0) at (-5, -5).
    static MeshData Plane(int subdivisions = 1);
    // 1 x 1 on XY at z = 0, facing -z (towards a camera with identity rotation); uv (0,0) at the
    // bottom-left, so uv.y runs bottom to top as the gradient shading expects.
    static MeshData Quad();
};
