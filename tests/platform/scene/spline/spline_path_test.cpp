/*
 * Checks how a path built from a list of points is sampled by percent, measured, travelled along
 * and projected onto. Most tests build a path from positions or full points, then compare its
 * samples with values worked out by hand or with the path's own other answers, such as Travel
 * against Length. A straight along +z, the bend and the wiggle recur as shapes. Percent means the
 * share of the path's length, and several expected values rest on that. Empty, single-point and
 * repeated-point paths come last, with the exact results they must give.
 */
#include "platform/scene/spline/spline_path.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "glm_near.h"

namespace {
const float kPi = glm::pi<float>();
// About 0.7071, the size of each component of a unit vector halfway between two axes.
const float kHalf = glm::one_over_root_two<float>();

// Only positions are given, so normal and size stay at what SplinePoint starts with; tests that
// need others call SetPoints themselves.
SplinePath MakePath(const std::vector<glm::vec3>& positions) {
    std::vector<SplinePoint> points;
    for (glm::vec3 p : positions) points.push_back({p});
    SplinePath path;
    path.SetPoints(points);
    return path;
}

// A right-hand bend: in along +z, a quarter circle of radius 4 round (4, 0, 6), out along +x.
SplinePath MakeBend() {
    // c is about 2.828, which puts the middle point at (1.172, 0, 8.828): 4 away from (4, 0, 6)
    // and halfway round the quarter circle.
    const float c = 4.0f * std::cos(kPi / 4.0f);
    return MakePath({{0, 0, 0}, {0, 0, 6}, {4.0f - c, 0, 6.0f + c}, {4, 0, 10}, {5, 0, 10}});
}

// Unevenly spaced, climbing and turning both ways.
const std::vector<glm::vec3> kWiggle = {{0, 0, 0}, {1, 0, 3}, {4, 1, 5}, {4, 1.5f, 12}, {0, 2, 14}, {-1, 2, 14.5f}};

// One component that is NaN or infinite fails the whole sample.
bool Finite(const SplineSample& s) {
    return std::isfinite(s.percent) && std::isfinite(s.size) && std::isfinite(s.position.x) &&
           std::isfinite(s.position.y) && std::isfinite(s.position.z) && std::isfinite(s.rotation.w) &&
           std::isfinite(s.rotation.x) && std::isfinite(s.rotation.y) && std::isfinite(s.rotation.z);
}
}  // namespace

// With two points 10 apart, percent 0.25 must land on z 2.5. The identity rotation looks along +z
// with +x to the right, so a straight along +z needs no turn.
TEST(SplinePathStraight, RunsEvenlyFromFirstToLastPointFacingForward) {
    SplinePath path = MakePath({{0, 0, 0}, {0, 0, 10}});
    EXPECT_NEAR(path.Length(), 10.0f, 1e-4f);
    for (double percent : {0.0, 0.25, 0.5, 1.0}) {
        SCOPED_TRACE(percent);
        SplineSample s = path.Evaluate(percent);
        EXPECT_DOUBLE_EQ(s.percent, percent);
        EXPECT_TRUE(Near(s.position, {0, 0, 10.0f * static_cast<float>(percent)}, 1e-5f));
        EXPECT_TRUE(SameRotation(s.rotation, glm::quat(1, 0, 0, 0), 1e-6f));
        EXPECT_TRUE(Near(s.right(), {1, 0, 0}, 1e-5f));
    }
}

TEST(SplinePathStraight, SetPointsReplacesTheCurve) {
    SplinePath path = MakePath({{0, 0, 0}, {0, 0, 10}});
    // Were the old points kept, the count would be 4 and the length more than 3.
    path.SetPoints({{{0, 0, 0}}, {{3, 0, 0}}});
    EXPECT_EQ(path.PointCount(), 2);
    EXPECT_NEAR(path.Length(), 3.0f, 1e-5f);
    EXPECT_TRUE(Near(path.Evaluate(1.0).position, {3, 0, 0}, 1e-5f));
}

// The first and last percents are compared exactly, so the ends may not drift to something like
// 0.9999999.
TEST(SplinePathCurve, PassesExactlyThroughEveryPoint) {
    SplinePath path = MakePath(kWiggle);
    EXPECT_EQ(path.PointPercent(0), 0.0);
    EXPECT_EQ(path.PointPercent(path.PointCount() - 1), 1.0);
    for (int i = 0; i < path.PointCount(); ++i) {
        SCOPED_TRACE(i);
        SplineSample at = path.EvaluateAtPoint(i);
        // Asked for by index, the point must come back exactly; reached through its percent below,
        // it may carry a little rounding.
        EXPECT_EQ(at.position, kWiggle[i]);
        EXPECT_EQ(at.percent, path.PointPercent(i));
        // Strictly rising percents hold here because no two wiggle points coincide; repeated
        // points share a percent, as the duplicates tests show.
        if (i > 0) {
            EXPECT_GT(path.PointPercent(i), path.PointPercent(i - 1));
        }
        SplineSample byPercent = path.Evaluate(path.PointPercent(i));
        EXPECT_TRUE(Near(byPercent.position, kWiggle[i], 1e-5f));
        EXPECT_TRUE(SameRotation(byPercent.rotation, at.rotation, 1e-6f));
    }
}

TEST(SplinePathCurve, TurnsWithoutKinksAtInnerPoints) {
    SplinePath path = MakePath(kWiggle);
    // The first and last points are skipped because the path has only one side there to compare.
    for (int i = 1; i + 1 < path.PointCount(); ++i) {
        SCOPED_TRACE(i);
        double p = path.PointPercent(i);
        // Two unit vectors 1e-3 apart differ by about 0.06 degrees, so even a slight corner at the
        // point would fail.
        EXPECT_TRUE(Near(path.Evaluate(p - 1e-5).forward(), path.Evaluate(p + 1e-5).forward(), 1e-3f));
    }
}

// The wiggle's points are unevenly spaced on purpose: if percent counted spans instead of
// distance, the long span from (4, 1, 5) to (4, 1.5, 12) would take bigger steps than the short
// last one.
TEST(SplinePathCurve, EqualPercentStepsCoverEqualDistances) {
    SplinePath path = MakePath(kWiggle);
    const int steps = 400;
    const float expected = path.Length() / steps;
    float total = 0.0f;
    for (int i = 0; i < steps; ++i) {
        // The 1.0 terms keep the division in double; i / steps in integers would be 0 for every
        // step.
        float step = glm::length(path.Evaluate((i + 1.0) / steps).position - path.Evaluate(i * 1.0 / steps).position);
        EXPECT_NEAR(step, expected, 0.001f * expected) << "step " << i;
        total += step;
    }
    // Straight steps cut the curve's corners a little, so their sum may differ from the length by
    // a ten-thousandth of it.
    EXPECT_NEAR(total, path.Length(), 1e-4f * path.Length());
}

// Nine points, 11.25 degrees apart, lie on a quarter circle of radius 5. The true arc is about
// 7.854 and the path may differ from it by 0.2 percent, about 0.016.
TEST(SplinePathCurve, LengthOfAQuarterCircleMatchesTheArc) {
    std::vector<glm::vec3> arc;
    for (int i = 0; i <= 8; ++i) {
        float angle = kPi / 2.0f * static_cast<float>(i) / 8.0f;
        arc.push_back({5.0f - 5.0f * std::cos(angle), 0, 5.0f * std::sin(angle)});
    }
    EXPECT_NEAR(MakePath(arc).Length(), 5.0f * kPi / 2.0f, 0.002f * 5.0f * kPi / 2.0f);
}

TEST(SplinePathCurve, LengthsBetweenPercentsAddUp) {
    SplinePath path = MakePath(kWiggle);
    EXPECT_NEAR(path.Length(0.0, 0.3) + path.Length(0.3, 0.8) + path.Length(0.8, 1.0), path.Length(), 1e-4f);
    // The order of the two percents makes no difference, and the length stays positive.
    EXPECT_FLOAT_EQ(path.Length(0.8, 0.3), path.Length(0.3, 0.8));
    // Percents outside 0..1 are clamped, so -1 to 2 measures the whole path.
    EXPECT_FLOAT_EQ(path.Length(-1.0, 2.0), path.Length());
}

// Follows the bend from facing +z to facing +x, checking the ends exactly and the way between them
// within bounds.
TEST(SplinePathBend, TurnsRightAndLeavesFacingPlusX) {
    SplinePath path = MakeBend();
    EXPECT_TRUE(Near(path.Evaluate(1.0).position, {5, 0, 10}, 1e-5f));
    EXPECT_TRUE(SameRotation(path.Evaluate(0.0).rotation, glm::quat(1, 0, 0, 0), 1e-6f));
    SplineSample end = path.Evaluate(1.0);
    // A quarter turn of +90 degrees about +y carries +z to +x, and with it the right side from +x
    // to -z.
    EXPECT_TRUE(SameRotation(end.rotation, glm::angleAxis(kPi / 2.0f, glm::vec3(0, 1, 0)), 1e-6f));
    EXPECT_TRUE(Near(end.forward(), {1, 0, 0}, 1e-5f));
    EXPECT_TRUE(Near(end.right(), {0, 0, -1}, 1e-5f));
    // Point 2 is the middle of the arc, where the direction is 45 degrees between +z and +x.
    EXPECT_TRUE(Near(path.EvaluateAtPoint(2).forward(), {kHalf, 0, kHalf}, 1e-5f));
    for (int i = 0; i <= 100; ++i) {
        SplineSample s = path.Evaluate(i / 100.0);
        SCOPED_TRACE(s.percent);
        // The curve wobbles a few degrees where the straights meet the arc; a wrong tangent loops.
        float heading = std::atan2(s.forward().x, s.forward().z) * 180.0f / kPi;
        // The heading is 0 along +z and 90 along +x, so the bounds leave 6 degrees on either side
        // of the turn.
        EXPECT_GT(heading, -6.0f);
        EXPECT_LT(heading, 96.0f);
        // The bend is flat, so the path may turn but must not roll.
        EXPECT_TRUE(Near(s.up(), {0, 1, 0}, 1e-5f));
    }
}

// A straight path from the origin to end, with the directions expected at its middle.
struct SlopeCase {
    glm::vec3 end;
    glm::vec3 forward;
    glm::vec3 up;
};

class SplinePathSlope : public testing::TestWithParam<SlopeCase> {};

TEST_P(SplinePathSlope, PitchesWithThePath) {
    SplineSample s = MakePath({{0, 0, 0}, GetParam().end}).Evaluate(0.5);
    EXPECT_TRUE(Near(s.forward(), GetParam().forward, 1e-5f));
    EXPECT_TRUE(Near(s.up(), GetParam().up, 1e-5f));
    // The slopes all lie in the plane x = 0, so pitching leaves the right side at +x, even when
    // the path goes straight up.
    EXPECT_TRUE(Near(s.right(), {1, 0, 0}, 1e-5f));
}

// A climb to (0, 5, 5) pitches 45 degrees, so up leans back to (0, 0.7071, -0.7071). Carrying the
// same pitch on to 90 degrees gives -z as the up of the vertical path, where world up is of no
// use.
INSTANTIATE_TEST_SUITE_P(Slopes, SplinePathSlope,
                         testing::Values(SlopeCase{{0, 5, 5}, {0, kHalf, kHalf}, {0, kHalf, -kHalf}},
                                         SlopeCase{{0, -5, 5}, {0, -kHalf, kHalf}, {0, kHalf, kHalf}},
                                         SlopeCase{{0, 10, 0}, {0, 1, 0}, {0, 0, -1}}));

// The normals of the points at z 0 and z 10, and the up expected at percent between them.
struct NormalCase {
    glm::vec3 first;
    glm::vec3 last;
    double percent;
    glm::vec3 up;
};

class SplinePathNormals : public testing::TestWithParam<NormalCase> {};

TEST_P(SplinePathNormals, UpFollowsTheNormalsAcrossThePath) {
    SplinePath path;
    path.SetPoints({{{0, 0, 0}, GetParam().first}, {{0, 0, 10}, GetParam().last}});
    EXPECT_TRUE(Near(path.Evaluate(GetParam().percent).up(), GetParam().up, 1e-5f));
}

// Blended as they are, the normals (0, 5, 0) and (0.5, 0, 0) would give (0.25, 2.5, 0) at the
// middle, nearly +y; the 45 degrees expected here need their lengths taken out first. In the case
// at 0.3 the normals differ only along the path, so once that part is removed up is +y whatever
// the percent.
INSTANTIATE_TEST_SUITE_P(
    Normals, SplinePathNormals,
    testing::Values(NormalCase{{0, 1, 0}, {1, 0, 0}, 0.0, {0, 1, 0}},
                    NormalCase{{0, 1, 0}, {1, 0, 0}, 0.5, {kHalf, kHalf, 0}},
                    NormalCase{{0, 1, 0}, {1, 0, 0}, 1.0, {1, 0, 0}},
                    // Lengths do not weigh the blend.
                    NormalCase{{0, 5, 0}, {0.5f, 0, 0}, 0.5, {kHalf, kHalf, 0}},
                    // Normals leaning along the path are made square to it.
                    NormalCase{{0, 1, -1}, {0, 1, 1}, 0.3, {0, 1, 0}},
                    // A normal along the path falls back to world up.
                    NormalCase{{0, 0, 1}, {0, 0, 1}, 0.5, {0, 1, 0}}));

TEST(SplinePathSize, IsBlendedBetweenPoints) {
    SplinePath path;
    path.SetPoints({{{0, 0, 0}, {0, 1, 0}, 1.0f}, {{0, 0, 10}, {0, 1, 0}, 3.0f}, {{0, 0, 20}, {0, 1, 0}, 2.0f}});
    // Both spans are 10 long, so the middle point sits at 0.5 and percent 0.125 is a quarter of
    // the first span: 1 + 0.25 * (3 - 1) = 1.5.
    for (auto [percent, size] : {std::pair{0.0, 1.0f}, {0.125, 1.5f}, {0.25, 2.0f}, {0.5, 3.0f}, {1.0, 2.0f}})
        EXPECT_NEAR(path.Evaluate(percent).size, size, 1e-4f) << "at " << percent;
    EXPECT_EQ(path.EvaluateAtPoint(1).size, 3.0f);
}

// A start, a signed distance and the percent where the move must end.
struct TravelCase {
    double from;
    float lengths;  // distance as a multiple of the path's length
    double reached;
};

class SplinePathTravel : public testing::TestWithParam<TravelCase> {};

TEST_P(SplinePathTravel, MovesByWorldDistance) {
    SplinePath path = MakePath(kWiggle);
    // Percent is a share of the length, so moving 0.3 lengths from 0.2 ends at 0.5 whatever the
    // shape of the path.
    EXPECT_NEAR(path.Travel(GetParam().from, GetParam().lengths * path.Length()), GetParam().reached, 1e-6);
}

// The last two cases run past an end: 0.9 plus a whole length stops at 1, and 0.1 minus a whole
// length stops at 0.
INSTANTIATE_TEST_SUITE_P(Travel, SplinePathTravel,
                         testing::Values(TravelCase{0.2, 0.3f, 0.5}, TravelCase{0.5, -0.3f, 0.2},
                                         TravelCase{0.4, 0.0f, 0.4}, TravelCase{0.9, 1.0f, 1.0},
                                         TravelCase{0.1, -1.0f, 0.0}));

TEST(SplinePathTravel, DistanceTravelledMatchesLength) {
    SplinePath path = MakePath(kWiggle);
    // The straight lines between the wiggle's points already add up to about 19.5, so 7.5 from
    // 0.15 stays short of the end and is not cut off there.
    EXPECT_NEAR(path.Length(0.15, path.Travel(0.15, 7.5f)), 7.5f, 1e-4f);
}

// Runs each projection test on both shapes, chosen by name.
class SplinePathProject : public testing::TestWithParam<const char*> {
protected:
    // The std::string makes this a comparison of text; two const char pointers would compare by
    // address. Any name but "bend" gives the wiggle.
    SplinePath Path() const { return std::string(GetParam()) == "bend" ? MakeBend() : MakePath(kWiggle); }
};

// Steps off the path at a known sample and expects Project to lead back to that sample, both ends
// included.
TEST_P(SplinePathProject, FindsThePointBesideThePath) {
    SplinePath path = Path();
    for (int i = 0; i <= 20; ++i) {
        SplineSample on = path.Evaluate(i / 20.0);
        SCOPED_TRACE(on.percent);
        // Square to the path, well inside the radius of its bends.
        glm::vec3 beside = on.position + 0.6f * on.right() - 0.3f * on.up();
        // The offset has no part along forward and is about 0.67 long, against a radius of 4 for
        // the bend, so the sample it started from is the nearest point.
        SplineSample found = path.Project(beside);
        EXPECT_TRUE(Near(found.position, on.position, 1e-4f));
        EXPECT_NEAR(found.percent, on.percent, 1e-5);
        // The percent and the position found must describe the same place, not merely each be
        // close to the expected one.
        EXPECT_TRUE(Near(path.Evaluate(found.percent).position, found.position, 1e-5f));
    }
}

// The two extra arguments limit the search to a stretch of the path.
TEST_P(SplinePathProject, StaysInsideTheRange) {
    SplinePath path = Path();
    auto beside = [&](double percent) {
        SplineSample s = path.Evaluate(percent);
        return s.position + 0.5f * s.right();
    };
    // The nearest point at 0.3 lies inside 0.2..0.5 and is found as it would be without limits.
    EXPECT_NEAR(path.Project(beside(0.3), 0.2, 0.5).percent, 0.3, 1e-5);
    // Here the nearest point lies outside the stretch, so the result is the limit on that side.
    EXPECT_NEAR(path.Project(beside(0.8), 0.2, 0.5).percent, 0.5, 1e-9);
    EXPECT_NEAR(path.Project(beside(0.1), 0.2, 0.5).percent, 0.2, 1e-9);
    // Limits given in reverse mean the same stretch.
    EXPECT_NEAR(path.Project(beside(0.8), 0.5, 0.2).percent, 0.5, 1e-9);
    // The position must be clamped along with the percent, not left at the nearest point of the
    // whole path.
    EXPECT_TRUE(Near(path.Project(beside(0.8), 0.2, 0.5).position, path.Evaluate(0.5).position, 1e-5f));
}

// Three units straight out from an end, the end itself is nearest, and its percent must be exactly
// 0 or 1.
TEST_P(SplinePathProject, ClampsBeyondTheEnds) {
    SplinePath path = Path();
    SplineSample first = path.Evaluate(0.0);
    SplineSample last = path.Evaluate(1.0);
    EXPECT_EQ(path.Project(first.position - 3.0f * first.forward()).percent, 0.0);
    EXPECT_EQ(path.Project(last.position + 3.0f * last.forward()).percent, 1.0);
}

INSTANTIATE_TEST_SUITE_P(Paths, SplinePathProject, testing::Values("bend", "wiggle"));

// A path with no points still answers every query: position zero, no rotation, size 1.
TEST(SplinePathDegenerate, EmptyPathIsTheOrigin) {
    SplinePath path;
    EXPECT_EQ(path.PointCount(), 0);
    EXPECT_EQ(path.Length(), 0.0f);
    // With no length to move along, Travel hands back the percent it was given.
    EXPECT_EQ(path.Travel(0.3, 5.0f), 0.3);
    EXPECT_EQ(path.PointPercent(0), 0.0);
    // The three ways to get a sample must agree; index 0 is allowed even though there is no point
    // 0.
    for (SplineSample s : {path.Evaluate(0.5), path.EvaluateAtPoint(0), path.Project({1, 2, 3})}) {
        EXPECT_EQ(s.position, glm::vec3(0));
        EXPECT_TRUE(SameRotation(s.rotation, glm::quat(1, 0, 0, 0), 0.0f));
        EXPECT_EQ(s.size, 1.0f);
    }
}

// One point gives a position and a size but no direction, so the rotation stays the identity and
// the point's normal (1, 0, 0) does not roll it.
TEST(SplinePathDegenerate, SinglePointIsThatPointFacingForward) {
    SplinePath path;
    path.SetPoints({{{1, 2, 3}, {1, 0, 0}, 2.5f}});
    EXPECT_EQ(path.Length(), 0.0f);
    EXPECT_EQ(path.Travel(0.7, -4.0f), 0.7);
    for (SplineSample s : {path.Evaluate(0.5), path.EvaluateAtPoint(0), path.Project({9, 9, 9})}) {
        EXPECT_EQ(s.position, glm::vec3(1, 2, 3));
        EXPECT_TRUE(SameRotation(s.rotation, glm::quat(1, 0, 0, 0), 0.0f));
        EXPECT_EQ(s.size, 2.5f);
    }
}

// Each parameter is a list of positions in which points coincide or nearly do.
class SplinePathDuplicates : public testing::TestWithParam<std::vector<glm::vec3>> {};

// A span of no length invites a division by zero or the normalising of a zero vector, and either
// would spread NaN into the samples.
TEST_P(SplinePathDuplicates, GiveNoNaN) {
    SplinePath path = MakePath(GetParam());
    for (int i = 0; i <= 100; ++i) {
        EXPECT_TRUE(Finite(path.Evaluate(i / 100.0))) << "at " << i / 100.0;
        // The query point moves from z 0 to z 10 beside the path, so it passes the places where
        // the points repeat.
        EXPECT_TRUE(Finite(path.Project({0.3f, 1.0f, static_cast<float>(i) * 0.1f}))) << "near z " << static_cast<float>(i) * 0.1f;
    }
    for (int i = 0; i < path.PointCount(); ++i) {
        EXPECT_TRUE(Finite(path.EvaluateAtPoint(i))) << "point " << i;
        EXPECT_TRUE(std::isfinite(path.PointPercent(i))) << "point " << i;
    }
    EXPECT_TRUE(std::isfinite(path.Length()));
}

// The lists repeat points at the start, in the middle and at the end, then use one place three
// times for a path of no length, then leave a gap of only 0.0001 that an exact equality test would
// not catch.
INSTANTIATE_TEST_SUITE_P(Duplicates, SplinePathDuplicates,
                         testing::Values(std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 5}, {0, 0, 10}},
                                         std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 10}, {0, 0, 10}},
                                         std::vector<glm::vec3>{{2, 0, 0}, {2, 0, 0}, {2, 0, 0}},
                                         std::vector<glm::vec3>{{0, 0, 0}, {0, 0, 5}, {0, 0, 5.0001f}, {0, 0, 10}}));

// Five points stand on three places, so the length is 10 and the pair at z 5 shares percent 0.5.
TEST(SplinePathDuplicates, CountAsOnePointOnTheCurve) {
    SplinePath path;
    path.SetPoints({{{0, 0, 0}, {0, 1, 0}, 1.0f},
                    {{0, 0, 0}, {0, 1, 0}, 1.0f},
                    {{0, 0, 5}, {0, 1, 0}, 2.0f},
                    {{0, 0, 5}, {0, 1, 0}, 4.0f},
                    {{0, 0, 10}, {0, 1, 0}, 4.0f}});
    EXPECT_NEAR(path.Length(), 10.0f, 1e-4f);
    const double percents[] = {0.0, 0.0, 0.5, 0.5, 1.0};
    for (int i = 0; i < path.PointCount(); ++i) EXPECT_NEAR(path.PointPercent(i), percents[i], 1e-6) << "point " << i;
    for (int i = 0; i <= 10; ++i)
        EXPECT_TRUE(SameRotation(path.Evaluate(i / 10.0).rotation, glm::quat(1, 0, 0, 0), 1e-6f)) << i / 10.0;
    // A step in width: the path arrives with the first of the pair and leaves with the second.
    EXPECT_NEAR(path.Evaluate(0.499).size, 2.0f, 0.01f);
    // Just before the middle the size is still blending from 1 to 2, about 1.998. Just after it
    // both ends of the span are 4, hence the tighter tolerance.
    EXPECT_NEAR(path.Evaluate(0.501).size, 4.0f, 1e-5f);
    // Only the index can tell the two points of a pair apart, since their percents are equal.
    EXPECT_EQ(path.EvaluateAtPoint(2).size, 2.0f);
    EXPECT_EQ(path.EvaluateAtPoint(3).size, 4.0f);
}
