/*
 * Links a component to its owner and the current world: enabling, sleeping and the ownership of
 * routines. The flags live in the component, while the world keeps the frame's work and guards the
 * hooks.
 */
#include "platform/scene/component.h"

#include "platform/core/log.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type_registry.h"
#include "platform/scene/world.h"

Transform& Component::transform() const { return owner_->transform(); }

bool Component::isActiveAndEnabled() const { return enabled_ && owner_->activeInHierarchy(); }

void Component::Sleep(double seconds) { World::Current().Sleep(*this, seconds); }

void Component::Wake() {
    if (asleep_) World::Current().Wake(*this);
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    owner_->TouchTriggers();
    // The new flag is kept even when no hook may run yet: the object is not live or active, or the
    // component has not awoken.
    if (!owner_->live() || !owner_->activeInHierarchy() || !awoken_) return;
    if (enabled) {
        World::Current().Enabled(*this);
        World::Guard(*this, "OnEnable", [this] { OnEnable(); });
    } else World::Guard(*this, "OnDisable", [this] { OnDisable(); });
}

Routine Component::StartRoutine(Routine routine) {
    if (!routine.state_ || routine.state_->finished) return routine;
    if (!owner_->activeInHierarchy()) {
        Log::Error(DebugName() + ": a routine cannot start on an inactive object");
        routine.Stop();
        return routine;
    }
    RoutineState& s = *routine.state_;
    s.owned = true;
    s.owner = this;
    // Stamps the routine with the owner's present life and epoch. StopAllRoutines raises epoch_,
    // which tells older routines from those started later.
    s.ownerLife = Life();
    s.ownerEpoch = epoch_;
    return routine;
}

std::string Component::DebugName() const { return owner_->Path() + "#" + (type_ ? type_->name : "?"); }
