#pragma once
#include <glm/glm.hpp>

#include "platform/core/describable.h"

class Fields;

// An authored control point of a track piece's path, in the piece's own frame.
struct TrackPoint : Describable {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 1.0f, 0.0f};
    float size = 1.0f;
    static void Describe(Fields& f);
};
