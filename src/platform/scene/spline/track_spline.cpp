/*
 * Answers path queries in world space from a curve held in the piece's own frame. Each query goes
 * through the lazily built curve, then either places the resulting sample with the transform or
 * rescales a distance by the largest absolute scale axis.
 */
#include "platform/scene/spline/track_spline.h"

#include "platform/core/field_codecs.h"
#include "platform/scene/game_object.h"

const SplinePath& TrackSpline::Path() const {
    // The built curve is reused, so edits to points go unseen until Rebuild clears the flag.
    if (!built_) {
        std::vector<SplinePoint> raw;
        raw.reserve(points.size());
        for (const auto& p : points) raw.push_back({p.position, p.normal, p.size});
        path_.SetPoints(std::move(raw));
        built_ = true;
    }
    return path_;
}

SplineSample TrackSpline::ToWorld(const SplineSample& local) const {
    const Transform& t = transform();
    return TransformSample(local, t.position(), t.rotation(), t.lossyScale());
}

float TrackSpline::CalculateLength(double from, double to) const {
    // Lengths are in world units: the piece's scale applies (authored pieces are unscaled).
    glm::vec3 s = transform().lossyScale();
    return Path().Length(from, to) * std::max(std::abs(s.x), std::max(std::abs(s.y), std::abs(s.z)));
}

double TrackSpline::Travel(double fromPercent, float worldDistance) const {
    glm::vec3 s = transform().lossyScale();
    float scale = std::max(std::abs(s.x), std::max(std::abs(s.y), std::abs(s.z)));
    // The walk needs local distance: with scale (2, 1, 1), 10 world units become 5. A zero scale
    // moves nothing instead of dividing by zero.
    return Path().Travel(fromPercent, scale > 0.0f ? worldDistance / scale : 0.0f);
}

SplineSample TrackSpline::Project(glm::vec3 worldPoint, double from, double to) const {
    glm::vec3 local = transform().InverseTransformPoint(worldPoint);
    return ToWorld(Path().Project(local, from, to));
}

void TrackSpline::Describe(Fields& f) {
    f.Add("points", &TrackSpline::points)
        .Doc("the path's cross-sections in order");
}
