/*
 * Enters the engine's own component types and the Material record in the one registry that
 * TypeRegistry::Get returns. Each entry ties a C++ type to a text name, and a component also names
 * its parent type as the second template argument. The work is a single straight run of calls with
 * no conditions.
 */
#include "platform/platform_types.h"

#include "platform/anim/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/light.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/render_settings.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/graphics/track_surface.h"
#include "platform/material.h"
#include "platform/particles/particle_effect.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/spline/track_follower.h"
#include "platform/spline/track_spline.h"
#include "platform/tween/shader_tween.h"
#include "platform/tween/tween_player.h"
#include "platform/type_registration.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text_label.h"
#include "platform/ui/ui_group.h"

// The names are given as strings, apart from the C++ identifiers, so renaming a class leaves its
// registered name as it was until the string is changed too.
void RegisterPlatformTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // Collider comes ahead of the three shapes that name it as their parent, so its entry is
    // already made when theirs are added.
    r.Component<Collider, Component>("Collider");
    r.Component<BoxCollider, Collider>("BoxCollider");
    r.Component<SphereCollider, Collider>("SphereCollider");
    r.Component<CapsuleCollider, Collider>("CapsuleCollider");
    r.Component<Rigidbody, Component>("Rigidbody");
    // Material goes in as a record, not a component, so it names no parent type.
    r.Record<Material>("Material");
    r.Component<Canvas, Component>("Canvas");
    r.Component<RectTransform, Component>("RectTransform");
    r.Component<UiGroup, Component>("UiGroup");
    r.Component<Image, Component>("Image");
    r.Component<Button, Component>("Button");
    r.Component<TextLabel, Component>("TextLabel");
    // The one entry that passes an execution order; the other components take the default.
    r.Component<EventSystem, Component>("EventSystem", EventSystem::kExecutionOrder);
    r.Component<TweenPlayer, Component>("TweenPlayer");
    r.Component<ShaderTween, Component>("ShaderTween");
    r.Component<ParticleEffect, Component>("ParticleEffect");
    r.Component<TrackSpline, Component>("TrackSpline");
    r.Component<TrackFollower, Component>("TrackFollower");
    r.Component<Animator, Component>("Animator");
    r.Component<Camera, Component>("Camera");
    r.Component<Light, Component>("Light");
    r.Component<MeshRenderer, Component>("MeshRenderer");
    r.Component<RenderSettings, Component>("RenderSettings");
    r.Component<SpriteRenderer, Component>("SpriteRenderer");
    r.Component<TrackSurface, Component>("TrackSurface");
}
