/*
 * Moves an object along a spline: Update advances percent by speed times frame time, then
 * ApplyPose samples the spline there and sets the transform.
 */
#include "platform/spline/track_follower.h"

#include <algorithm>

#include "platform/field_codecs.h"
#include "platform/game_object.h"
#include "platform/time.h"

void TrackFollower::RebuildImmediate() {
    if (spline) ApplyPose();
}

void TrackFollower::SetPercent(double p) {
    percent = std::clamp(p, 0.0, 1.0);
    if (spline) ApplyPose();
}

SplineSample TrackFollower::CurrentSample() const { return spline->Evaluate(percent); }

// Needs a spline; each caller tests for one first.
void TrackFollower::ApplyPose() {
    SplineSample s = spline->Evaluate(percent);
    transform().SetPositionAndRotation(s.position, s.rotation);
}

void TrackFollower::Update() {
    if (!follow || !spline) return;
    double before = percent;
    percent = spline->Travel(percent, followSpeed * Time::deltaTime());
    ApplyPose();
    // Comparing with `before` reports the arrival once: 0.98 to 1.0 calls it, staying at 1.0 on
    // the next frame does not.
    if (percent >= 1.0 && before < 1.0 && followSpeed > 0.0f) onEndReached.Call(percent);
}

void TrackFollower::Describe(Fields& f) {
    f.Add("spline", &TrackFollower::spline)
        .Add("follow", &TrackFollower::follow)
        .Add("followSpeed", &TrackFollower::followSpeed)
        .Add("percent", &TrackFollower::percent);
}
