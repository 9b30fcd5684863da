#pragma once
// A smooth path through authored points (centripetal Catmull-Rom), in its own frame. Percents are
// by arc length, so moving a percent at a steady rate moves evenly in world units.
//
// The path leaves its first point towards the second and arrives at its last point from the one
// before it: authors fix a piece's entry and exit directions with the first and last two points.
// Consecutive points closer than 1e-5 world units are one point on the curve; a path
// with fewer than two distinct points is a single spot facing +z, and an empty one is the origin.
#include <vector>

#include "platform/scene/spline/spline_point.h"
#include "platform/scene/spline/spline_sample.h"

class SplinePath {
public:
    // Rebuilds the curve and its arc-length table; the only call that allocates.
    void SetPoints(std::vector<SplinePoint> points);
    int PointCount() const { return static_cast<int>(points_.size()); }

    // Percents outside 0..1 are clamped.
    SplineSample Evaluate(double percent) const;
    // Exactly at control point `index` (clamped to the points), with that point's normal and size.
    SplineSample EvaluateAtPoint(int index) const;
    double PointPercent(int index) const;

    // World length between two percents, whichever order they come in.
    float Length(double from = 0.0, double to = 1.0) const;
    // The percent reached after moving `distance` world units along the path (backwards when
    // negative), clamped to 0..1.
    double Travel(double fromPercent, float distance) const;
    // The closest point of the path to `point` between the percents `from` and `to`.
    SplineSample Project(glm::vec3 point, double from = 0.0, double to = 1.0) const;

private:
    // One piece of curve between two distinct points: position(u) = ((a u + b) u + c) u + d, u in 0..1.
    struct Segment {
        glm::vec3 a, b, c, d;
        glm::vec3 normal0, normal1;
        float size0, size1;

        glm::vec3 Position(float u) const { return ((a * u + b) * u + c) * u + d; }
        glm::vec3 Tangent(float u) const { return (3.0f * a * u + 2.0f * b) * u + c; }
        // Length of the curve from u0 to u1; accurate over a table interval, not a whole segment.
        double ArcLength(float u0, float u1) const;
    };

    // Curve parameters run over 0..segment count; table node k sits at parameter k / kSamples. The
    // table brackets a percent, then one Newton step on the arc length inside the bracket removes
    // the speed ripple a linear blend between nodes would leave.
    static constexpr int kSamples = 24;

    void Locate(double param, int& segment, float& u) const;
    double ParamToPercent(double param) const;
    double PercentToParam(double percent) const;
    SplineSample SampleAt(double param, double percent) const;
    SplineSample Spot(int index, double percent) const;
    glm::vec3 PositionAt(double param) const;
    // Half the rate of change of the squared distance to `point`: zero where the path is closest.
    float Slope(glm::vec3 point, double param) const;
    double Refine(glm::vec3 point, double lo, double best, double hi) const;

    std::vector<SplinePoint> points_;
    std::vector<Segment> segments_;
    // For each point, the index of the distinct point (segment start) it falls on.
    std::vector<int> pointKnots_;
    // Arc length from the start and position at each table node.
    std::vector<double> nodeDistances_;
    std::vector<glm::vec3> nodePositions_;
    double length_ = 0.0;
};
