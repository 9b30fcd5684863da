/*
 * Enters the engine's component types and the Material record in the TypeRegistry, each under a
 * text name. ResolveReference looks up the type part of a path there and throws when the name is
 * unknown, so a name changed here breaks content that uses the old one.
 */
#include "platform/scene/platform_types.h"

#include "platform/render/material.h"
#include "platform/scene/anim/animator.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/light.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/graphics/render_settings.h"
#include "platform/scene/graphics/sprite_renderer.h"
#include "platform/scene/graphics/track_surface.h"
#include "platform/scene/particles/particle_effect.h"
#include "platform/scene/physics/box_collider.h"
#include "platform/scene/physics/capsule_collider.h"
#include "platform/scene/physics/rigidbody.h"
#include "platform/scene/physics/sphere_collider.h"
#include "platform/scene/spline/track_follower.h"
#include "platform/scene/spline/track_spline.h"
#include "platform/scene/tween/shader_tween.h"
#include "platform/scene/tween/tween_player.h"
#include "platform/scene/type_registration.h"
#include "platform/scene/ui/button.h"
#include "platform/scene/ui/canvas.h"
#include "platform/scene/ui/event_system.h"
#include "platform/scene/ui/image.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_group.h"

void RegisterPlatformTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    // Collider has a pure virtual method, so no object is exactly of this type, yet its entry
    // makes "a#Collider" a known type name. It is entered before the three shapes that name it as
    // their base.
    r.Component<Collider, Component>("Collider");
    r.Component<BoxCollider, Collider>("BoxCollider");
    r.Component<SphereCollider, Collider>("SphereCollider");
    r.Component<CapsuleCollider, Collider>("CapsuleCollider");
    // The class is empty: its presence is what TriggerSystem::Add looks for when it decides
    // whether a collider has a body.
    r.Component<Rigidbody, Component>("Rigidbody");
    // Entered as a record, without the base type that the components name.
    r.Record<Material>("Material");
    r.Component<Canvas, Component>("Canvas");
    r.Component<RectTransform, Component>("RectTransform");
    r.Component<UiGroup, Component>("UiGroup");
    r.Component<Image, Component>("Image");
    r.Component<Button, Component>("Button");
    r.Component<TextLabel, Component>("TextLabel");
    // The only entry here that passes an execution order; the others leave that argument out.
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
