/*
 * Each frame sets a label's alpha to its distance fog times a clearance that falls while the label
 * is blocked. Update finds the label's screen rectangle, enters or leaves the engine's registry,
 * sets the area it claims, then asks Blocked which way to fade. Labels see each other's rank,
 * alpha and claim through that registry.
 */
#include "feedback/text_fog.h"

#include <algorithm>

#include "feedback/fog_alpha.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/camera.h"
#include "platform/scene/graphics/render_settings.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"
#include "platform/scene/ui/text_label.h"
#include "platform/scene/ui/ui_occupancy.h"

TextFog::~TextFog() { EnabledRegistry<TextFog>::Remove(registrySlot_); }

EnabledRegistry<TextFog>& TextFog::Registry(const Engine& engine) { return engine.Local<EnabledRegistry<TextFog>>(); }

// A disabled label gets no Update to take it out of the registry, so it leaves here.
void TextFog::OnDisable() {
    EnabledRegistry<TextFog>::Remove(registrySlot_);
    placed_ = false;
}

void TextFog::Start() { text = GetComponent<TextLabel>(); }

bool TextFog::Blocked(const UiRect& at) const {
    Engine& engine = Engine::Current();
    if (UiOccupancy::Covered(engine, at)) return true;
    bool under = false;
    Registry(engine).ForEach([&](const TextFog& other) {
        // Equal ranks do not block each other, which also makes the label skip itself. One faded
        // to alpha 0.05 or less holds no space.
        if (under || other.rank <= rank || !other.text || other.text->alpha <= 0.05f) return;
        under = other.isActiveAndEnabled() && UiOccupancy::Overlap(other.claimed_, at);
    });
    return under;
}

void TextFog::Update() {
    Camera* camera = Camera::main();
    if (!camera) return;
    const glm::vec3 position = transform().position();
    float d = glm::distance(camera->transform().position(), position);
    const float fog = FogAlpha(d, RenderSettings::FogStart(), RenderSettings::FogEnd());
    placed_ = fog > 0.0f && UiOccupancy::LabelRect(*text, *camera, shown_);
    // Only placed labels are in the registry: a label checks those, not every label of the level.
    if (placed_) Registry(Engine::Current()).Add(this, registrySlot_);
    else EnabledRegistry<TextFog>::Remove(registrySlot_);
    claimed_ = shown_;
    if (placed_ && claimDown) {
        const glm::vec3 foot = camera->WorldToScreenPoint(claimDown->position());
        // The depth test ignores a foot that is not in front of the near plane. The top edge stays
        // put: y 300 and height 40 with a foot at 180 become y 180 and height 160.
        if (foot.z > camera->nearClip && foot.y < claimed_.y) {
            claimed_.height += claimed_.y - foot.y;
            claimed_.y = foot.y;
        }
    }
    const float step = fadeRate * Time::unscaledDeltaTime();
    // Tested with shown_, not claimed_, so the stretch down to the foot affects lower ranks but
    // not this label. At fadeRate 8 a full fade takes an eighth of a second, even while the game
    // clock is stopped.
    clear_ = placed_ && Blocked(shown_) ? std::max(0.0f, clear_ - step) : std::min(1.0f, clear_ + step);
    text->alpha = fog * clear_;
    // Past the fog's end it stays clear for a while.
    if (const double nap = Camera::FarNap(position, 0.0f)) Sleep(nap);
}

void TextFog::Describe(Fields& f) {
    f.Add("rank", &TextFog::rank)
        .Doc("labels of a higher rank stay clear of this one")
        .Add("fadeRate", &TextFog::fadeRate)
        .Doc("share of a full fade made per second of real time")
        .Range(0, 1e6)
        .Add("claimDown", &TextFog::claimDown)
        .Doc("when set, what lower ranks keep clear of reaches down to this object (the runner's number: down to its feet)");
}
