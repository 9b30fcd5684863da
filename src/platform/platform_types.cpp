#include "platform/platform_types.h"

#include "platform/material.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/spline/track_follower.h"
#include "platform/spline/track_spline.h"
#include "platform/type_registration.h"

void RegisterPlatformTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Component<Collider, Component>("Collider");
    r.Component<BoxCollider, Collider>("BoxCollider");
    r.Component<SphereCollider, Collider>("SphereCollider");
    r.Component<CapsuleCollider, Collider>("CapsuleCollider");
    r.Component<Rigidbody, Component>("Rigidbody");
    r.Record<Material>("Material");
    r.Component<TrackSpline, Component>("TrackSpline");
    r.Component<TrackFollower, Component>("TrackFollower");
}
