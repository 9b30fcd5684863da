/*
 * Keeps an object on a spline by storing a path fraction and turning it into a world pose. Each
 * update advances the fraction by a distance, writes the pose and then may report the end; the
 * direct setters share the pose step but never report.
 */
#include "platform/scene/spline/track_follower.h"

#include <algorithm>

#include "platform/scene/game_object.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/time.h"

void TrackFollower::RebuildImmediate() {
    if (spline) ApplyPose();
}

void TrackFollower::SetPercent(double p) {
    percent = std::clamp(p, 0.0, 1.0);
    if (spline) ApplyPose();
}

void TrackFollower::ApplyPose() {
    SplineSample s = spline->Evaluate(percent);
    transform().SetPositionAndRotation(s.position, s.rotation);
}

void TrackFollower::Update() {
    if (!follow || !spline) return;
    double before = percent;
    percent = spline->Travel(percent, followSpeed * Time::deltaTime());
    ApplyPose();
    // The check on the earlier value limits this to the step that arrives, so resting at 1 stays
    // silent. Listeners run after the pose is written.
    if (percent >= 1.0 && before < 1.0 && followSpeed > 0.0f) onEndReached.Call(percent);
}

void TrackFollower::Describe(Fields& f) {
    f.Add("spline", &TrackFollower::spline)
        .Doc("the path followed")
        .Add("follow", &TrackFollower::follow)
        .Doc("true: moves along the path every frame")
        .Add("followSpeed", &TrackFollower::followSpeed)
        .Doc("metres per second along the path")
        .Add("percent", &TrackFollower::percent)
        .Doc("where on the path, 0 at the start to 1 at the end");
}
