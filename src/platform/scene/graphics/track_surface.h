#pragma once
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class TrackSpline;
class MeshRenderer;
struct SplineSample;

// Extrudes a track piece's path into its drawn surface: the road (with its width from the
// path's sizes), raised edges down the sides, and dashed lane marks. Built once on the first
// frame in the piece's own frame; the renderers draw it with their materials.
class TrackSurface : public Component {
public:
    Ref<TrackSpline> spline;
    Ref<MeshRenderer> road;
    Ref<MeshRenderer> edges;
    Ref<MeshRenderer> marks;
    float thickness = 1.0f;
    float edgeWidth = 0.35f;
    float edgeHeight = 0.25f;
    int lanes = 3;
    float step = 1.0f;

    void Start() override { Build(); }
    void Build();

    static void Describe(Fields& f);

private:
    static constexpr float kMaxSectionLength = 6.0f;
    static constexpr float kStraightTolerance = 0.005f;
    // Whether the samples between `from` and `to` lie on the straight piece between those two.
    static bool Straight(const std::vector<SplineSample>& samples, int from, int to);
};
