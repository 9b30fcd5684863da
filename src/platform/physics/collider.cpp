#include "platform/physics/collider.h"

#include "platform/field_codecs.h"
#include "platform/game_object.h"

glm::vec3 Collider::WorldCenter() const { return transform().TransformPoint(center); }

void Collider::Describe(Fields& f) {
    f.Add("center", &Collider::center)
        .Doc("metres from the object's origin, along its own axes");
}
