#pragma once
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/spline/spline_path.h"
#include "platform/scene/spline/track_point.h"

// A track piece's path: control points authored in the piece's own frame from its entry to
// its exit. Local evaluation is relative to the piece; world evaluation places it.
class TrackSpline : public Component {
public:
    std::vector<TrackPoint> points;

    int PointCount() const { return static_cast<int>(points.size()); }
    SplineSample EvaluateLocal(double percent) const { return Path().Evaluate(percent); }
    SplineSample EvaluateAtPoint(int index) const { return Path().EvaluateAtPoint(index); }
    SplineSample Evaluate(double percent) const { return ToWorld(Path().Evaluate(percent)); }
    float CalculateLength(double from = 0.0, double to = 1.0) const;
    double Travel(double fromPercent, float worldDistance) const;
    // The closest point of the path to a world position within [from, to].
    SplineSample Project(glm::vec3 worldPoint, double from = 0.0, double to = 1.0) const;
    SplineSample ToWorld(const SplineSample& local) const;
    // Rebuilds the curve after `points` changed in code.
    void Rebuild() { built_ = false; }

    static void Describe(Fields& f);

private:
    const SplinePath& Path() const;
    mutable SplinePath path_;
    mutable bool built_ = false;
};
