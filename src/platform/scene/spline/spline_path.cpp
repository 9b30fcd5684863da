/*
 * Builds a curve of cubic segments from control points and answers queries on it by arc length.
 * SetPoints merges duplicates, derives the segments and fills a table of distances and positions;
 * the queries turn a percent into a curve parameter through that table, then sample the segment it
 * falls in. Project works the other way, from a point in space to a parameter and back to a
 * percent. With fewer than two distinct points segments_ stays empty, and every path into the
 * segment helpers has to rule that out first.
 */
#include "platform/scene/spline/spline_path.h"

#include <algorithm>
#include <cmath>

namespace {
// Squared because SetPoints compares it with a squared gap, which saves a root.
constexpr float kMergeDistance2 = 1e-5f * 1e-5f;
// Bisection steps in Project: a table interval shrinks below 1e-7 of a segment.
constexpr int kRefineSteps = 20;

// A zero normal stays zero; dividing by its length would spread NaN into the rotations.
glm::vec3 UnitOrZero(glm::vec3 v) {
    float length = glm::length(v);
    return length > 0.0f ? v / length : v;
}
}  // namespace

// Three-point Gauss-Legendre quadrature of the speed.
double SplinePath::Segment::ArcLength(float u0, float u1) const {
    const float half = 0.5f * (u1 - u0);
    const float mid = u0 + half;
    const float offset = std::sqrt(0.6f) * half;
    // The weights add up to 2, so a constant speed of 6 from u 0 to 0.5 gives 0.25 * 12 = 3, the
    // exact length.
    return half * (8.0 / 9.0 * glm::length(Tangent(mid)) + 5.0 / 9.0 * glm::length(Tangent(mid - offset)) +
                   5.0 / 9.0 * glm::length(Tangent(mid + offset)));
}

void SplinePath::SetPoints(std::vector<SplinePoint> points) {
    points_ = std::move(points);
    segments_.clear();
    pointKnots_.clear();
    nodeDistances_.clear();
    nodePositions_.clear();
    length_ = 0.0;

    // Knots are the distinct positions; a run of duplicates enters with its first point's normal
    // and size and leaves with its last one's.
    std::vector<int> knotFirst;
    std::vector<int> knotLast;
    for (int i = 0; i < PointCount(); ++i) {
        const glm::vec3 gap = knotFirst.empty() ? glm::vec3(1.0f) : points_[i].position - points_[knotFirst.back()].position;
        if (glm::dot(gap, gap) > kMergeDistance2) {
            knotFirst.push_back(i);
            knotLast.push_back(i);
        } else {
            knotLast.back() = i;
        }
        pointKnots_.push_back(static_cast<int>(knotFirst.size()) - 1);
    }
    const int knots = static_cast<int>(knotFirst.size());
    if (knots < 2) return;

    // Beyond the ends the knots are mirrored, which makes the end tangents the end chords.
    auto knot = [&](int k) {
        if (k < 0) return 2.0f * points_[knotFirst[0]].position - points_[knotFirst[1]].position;
        if (k >= knots)
            return 2.0f * points_[knotFirst[knots - 1]].position - points_[knotFirst[knots - 2]].position;
        return points_[knotFirst[k]].position;
    };
    segments_.reserve(knots - 1);
    for (int k = 0; k + 1 < knots; ++k) {
        glm::vec3 p0 = knot(k - 1), p1 = knot(k), p2 = knot(k + 1), p3 = knot(k + 2);
        // Centripetal knot spacing: no cusps or loops however unevenly the points are spaced.
        float dt0 = std::sqrt(glm::length(p1 - p0));
        // Used as a divisor below and never zero, since merging leaves adjacent knots more than
        // 1e-5 apart.
        float dt1 = std::sqrt(glm::length(p2 - p1));
        float dt2 = std::sqrt(glm::length(p3 - p2));
        // Tangents at p1 and p2 for the uneven knot spacing; the factor dt1 rescales them to u
        // running over 0..1.
        glm::vec3 m1 = ((p1 - p0) / dt0 - (p2 - p0) / (dt0 + dt1) + (p2 - p1) / dt1) * dt1;
        glm::vec3 m2 = ((p2 - p1) / dt1 - (p3 - p1) / (dt1 + dt2) + (p3 - p2) / dt2) * dt1;
        const SplinePoint& from = points_[knotLast[k]];
        const SplinePoint& to = points_[knotFirst[k + 1]];
        // Hermite form expanded into powers of u: u = 0 gives p1 and u = 1 gives p2. With only two
        // knots both tangents equal the chord, a and b vanish, and the segment is a straight line.
        segments_.push_back({2.0f * (p1 - p2) + m1 + m2, 3.0f * (p2 - p1) - 2.0f * m1 - m2, m1, p1,
                             UnitOrZero(from.normal), UnitOrZero(to.normal), from.size, to.size});
    }

    // Neighbouring segments share a node, so 2 segments need 2 * 24 + 1 = 49.
    const int nodes = static_cast<int>(segments_.size()) * kSamples + 1;
    nodeDistances_.reserve(nodes);
    nodePositions_.reserve(nodes);
    nodeDistances_.push_back(0.0);
    nodePositions_.push_back(segments_.front().d);
    double distance = 0.0;
    for (const Segment& segment : segments_) {
        for (int j = 0; j < kSamples; ++j) {
            const float u0 = static_cast<float>(j) / kSamples;
            const float u1 = j + 1 == kSamples ? 1.0f : static_cast<float>(j + 1) / kSamples;
            distance += segment.ArcLength(u0, u1);
            nodeDistances_.push_back(distance);
            nodePositions_.push_back(segment.Position(u1));
        }
    }
    length_ = distance;
}

SplineSample SplinePath::Evaluate(double percent) const {
    percent = std::clamp(percent, 0.0, 1.0);
    if (segments_.empty()) return Spot(0, percent);
    return SampleAt(PercentToParam(percent), percent);
}

SplineSample SplinePath::EvaluateAtPoint(int index) const {
    if (points_.empty()) return SplineSample{};
    index = std::clamp(index, 0, PointCount() - 1);
    if (segments_.empty()) return Spot(index, 0.0);
    // Points merged into one knot share a place and tangent but keep their own normal and size.
    // The last knot starts no segment, so it takes the end tangent of the one before: with 2
    // segments, knot 2 uses segment 1 at u = 1. Elsewhere c is the tangent at u = 0.
    const int knot = pointKnots_[index];
    const bool last = knot == static_cast<int>(segments_.size());
    const Segment& segment = segments_[last ? knot - 1 : knot];
    const SplinePoint& point = points_[index];
    SplineSample sample;
    sample.percent = PointPercent(index);
    sample.position = point.position;
    sample.rotation = SplineSample::FacingRotation(last ? segment.Tangent(1.0f) : segment.c, point.normal);
    sample.size = point.size;
    return sample;
}

double SplinePath::PointPercent(int index) const {
    if (segments_.empty()) return 0.0;
    index = std::clamp(index, 0, PointCount() - 1);
    // Knot k is table node k * kSamples, so knot 1 reads node 24. Merged points get the same
    // percent.
    return nodeDistances_[pointKnots_[index] * kSamples] / length_;
}

float SplinePath::Length(double from, double to) const {
    return static_cast<float>(std::abs(std::clamp(to, 0.0, 1.0) - std::clamp(from, 0.0, 1.0)) * length_);
}

double SplinePath::Travel(double fromPercent, float distance) const {
    fromPercent = std::clamp(fromPercent, 0.0, 1.0);
    // A single spot has no length to divide by, so the percent stays put. On a path of length 8,
    // moving 2 from 0.25 reaches 0.5.
    if (length_ <= 0.0) return fromPercent;
    return std::clamp(fromPercent + distance / length_, 0.0, 1.0);
}

SplineSample SplinePath::Project(glm::vec3 point, double from, double to) const {
    const double start = std::clamp(std::min(from, to), 0.0, 1.0);
    const double end = std::clamp(std::max(from, to), 0.0, 1.0);
    if (segments_.empty()) return Spot(0, start);

    // Coarse: the range ends and every table node between them.
    const double lo = PercentToParam(start);
    const double hi = PercentToParam(end);
    auto distance2 = [&](glm::vec3 p) { return glm::dot(p - point, p - point); };
    double best = lo;
    float bestDistance2 = distance2(PositionAt(lo));
    if (distance2(PositionAt(hi)) < bestDistance2) {
        best = hi;
        bestDistance2 = distance2(PositionAt(hi));
    }
    // Only nodes strictly inside the range, as both ends were tried above: lo = 0.1 gives 2.4 and
    // starts at node 3, hi = 0.5 gives 12 and stops at node 11. A range within one interval runs
    // no iterations.
    const int firstNode = static_cast<int>(std::floor(lo * kSamples)) + 1;
    const int lastNode = static_cast<int>(std::ceil(hi * kSamples)) - 1;
    for (int k = firstNode; k <= lastNode; ++k) {
        if (distance2(nodePositions_[k]) < bestDistance2) {
            best = static_cast<double>(k) / kSamples;
            bestDistance2 = distance2(nodePositions_[k]);
        }
    }
    const double step = 1.0 / kSamples;
    // The search reaches one table interval to each side but stays inside the range. When the
    // closest place is a range end, Refine hands back that very bound, which the exact comparisons
    // below rely on.
    const double param = Refine(point, std::max(lo, best - step), best, std::min(hi, best + step));
    // At a range end, report the end itself rather than its round trip through a float parameter.
    if (param == lo) return SampleAt(param, start);
    if (param == hi) return SampleAt(param, end);
    // Clamped because rounding in the conversion could carry the percent just outside the range.
    return SampleAt(param, std::clamp(ParamToPercent(param), start, end));
}

void SplinePath::Locate(double param, int& segment, float& u) const {
    const int count = static_cast<int>(segments_.size());
    param = std::clamp(param, 0.0, static_cast<double>(count));
    // The end of the path belongs to the last segment: with 3 segments, 3.0 gives segment 2 at u =
    // 1, while 1.0 gives segment 1 at u = 0. Needs at least one segment.
    segment = std::min(static_cast<int>(param), count - 1);
    u = static_cast<float>(param - segment);
}

double SplinePath::ParamToPercent(double param) const {
    int index;
    float u;
    Locate(param, index, u);
    // Starts from the nearest node at or below u and integrates only the rest: parameter 1.5 is
    // segment 1, j = 12, node 36. At u = 1 j stays 23 and the last interval is integrated in full.
    const int j = std::min(static_cast<int>(u * kSamples), kSamples - 1);
    const double distance =
        nodeDistances_[index * kSamples + j] + segments_[index].ArcLength(static_cast<float>(j) / kSamples, u);
    return std::clamp(distance / length_, 0.0, 1.0);
}

double SplinePath::PercentToParam(double percent) const {
    const double target = percent * length_;
    const auto after = std::upper_bound(nodeDistances_.begin(), nodeDistances_.end(), target);
    // The node before the first one beyond the target. At percent 1 no node lies beyond, and the
    // upper limit keeps k + 1 inside the table.
    const int k = std::clamp(static_cast<int>(after - nodeDistances_.begin()) - 1, 0,
                             static_cast<int>(nodeDistances_.size()) - 2);
    const double span = nodeDistances_[k + 1] - nodeDistances_[k];
    const double fraction = span > 0.0 ? std::clamp((target - nodeDistances_[k]) / span, 0.0, 1.0) : 0.0;
    const int index = k / kSamples;
    const Segment& segment = segments_[index];
    const float u0 = static_cast<float>(k - index * kSamples) / kSamples;
    float u = u0 + static_cast<float>(fraction) / kSamples;
    const float speed = glm::length(segment.Tangent(u));
    if (speed > 0.0f) {
        // The length error of the linear guess divided by the speed is the correction in u: 0.02
        // too far at speed 10 steps back 0.002. The clamp keeps the result in its bracket; at zero
        // speed the linear guess stands.
        const double overshoot = nodeDistances_[k] + segment.ArcLength(u0, u) - target;
        u = std::clamp(u - static_cast<float>(overshoot / speed), u0, u0 + 1.0f / kSamples);
    }
    return index + static_cast<double>(u);
}

// The caller's percent is stored as given, so a query returns exactly the percent it asked for.
// Normal and size blend linearly in u, not in arc length.
SplineSample SplinePath::SampleAt(double param, double percent) const {
    int index;
    float u;
    Locate(param, index, u);
    const Segment& segment = segments_[index];
    SplineSample sample;
    sample.percent = percent;
    sample.position = segment.Position(u);
    sample.rotation = SplineSample::FacingRotation(segment.Tangent(u), glm::mix(segment.normal0, segment.normal1, u));
    sample.size = glm::mix(segment.size0, segment.size1, u);
    return sample;
}

// The answer when there is no curve; rotation keeps its default, and index is not used on an empty
// path.
SplineSample SplinePath::Spot(int index, double percent) const {
    SplineSample sample;
    sample.percent = percent;
    if (!points_.empty()) {
        sample.position = points_[index].position;
        sample.size = points_[index].size;
    }
    return sample;
}

glm::vec3 SplinePath::PositionAt(double param) const {
    int index;
    float u;
    Locate(param, index, u);
    return segments_[index].Position(u);
}

float SplinePath::Slope(glm::vec3 point, double param) const {
    int index;
    float u;
    Locate(param, index, u);
    // Negative while moving forward brings the path closer: at x = 3 heading +x towards a point at
    // x = 5 it is -2.
    return glm::dot(segments_[index].Position(u) - point, segments_[index].Tangent(u));
}

// `best` is the closest candidate of the coarse search; lo and hi are its neighbours (or the range
// ends). The minimum lies on the side the distance falls towards, found by bisecting the slope.
double SplinePath::Refine(glm::vec3 point, double lo, double best, double hi) const {
    const float slope = Slope(point, best);
    if (slope == 0.0f) return best;
    const bool forward = slope < 0.0f;
    double nearEnd = best;
    double farEnd = forward ? hi : lo;
    // Still falling at the far end: that end is the closest.
    if ((Slope(point, farEnd) < 0.0f) == forward) return farEnd;
    for (int i = 0; i < kRefineSteps; ++i) {
        const double mid = 0.5 * (nearEnd + farEnd);
        // nearEnd stays where the distance still falls towards farEnd, and farEnd where it no
        // longer does, so the minimum remains between them at each halving.
        if ((Slope(point, mid) < 0.0f) == forward)
            nearEnd = mid;
        else
            farEnd = mid;
    }
    return 0.5 * (nearEnd + farEnd);
}
