#pragma once
#include "platform/core/callback_list.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"
#include "platform/scene/spline/track_spline.h"

// Moves and turns its object along a TrackSpline at `followSpeed` world units per second
// while `follow` is on. Reaching the end while moving forward raises onEndReached.
class TrackFollower : public Component {
public:
    Ref<TrackSpline> spline;
    bool follow = false;
    float followSpeed = 10.0f;
    double percent = 0.0;
    CallbackList<double> onEndReached;

    void SetSpline(TrackSpline* s) { spline = s; }
    // Re-reads the path and puts the object on it at the current percent.
    void RebuildImmediate();
    // Jumps to a percent without checking triggers or junctions.
    void SetPercent(double p);

    void Update() override;
    static void Describe(Fields& f);

private:
    void ApplyPose();
};
