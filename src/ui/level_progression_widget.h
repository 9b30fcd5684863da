#pragma once
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

class RectTransform;
class TextLabel;
class TrackSpline;

// The run's progress bar: how far along the built track the runner is, between the number of
// the level being played and the next one.
class LevelProgressionWidget : public Component {
public:
    Ref<RectTransform> fill;
    Ref<TextLabel> currentLevelLabel;
    Ref<TextLabel> nextLevelLabel;

    void Update() override;
    // 0 at the start of the track, 1 at its end; 0 while no track is built.
    float Progress() const { return progress_; }

    static void Describe(Fields& f);

private:
    void Measure();
    void ShowLevel();
    // The first piece on `spline`, or the piece count; looked for again only when the runner
    // has moved onto another spline or the track changed.
    size_t PieceOn(const TrackSpline* spline);

    float progress_ = 0.0f;
    const void* measuredFor_ = nullptr;  // the first piece of the track last measured
    size_t measuredCount_ = 0;
    std::vector<float> startOf_;         // distance from the track's start to each piece's start
    float total_ = 0.0f;
    int shownLevel_ = -1;
    const TrackSpline* pieceSpline_ = nullptr;  // PieceOn's last question and answer
    size_t piece_ = 0;
};
