/*
 * Turns the runner's place on a chain of track pieces into one fraction and stretches the fill bar
 * to it. Each frame refreshes the labels if the level changed, remeasures the pieces if the track
 * changed, then finds the piece whose spline the runner follows. The piece's start distance plus
 * the part of it already run, over the total length, gives the progress.
 */
#include "ui/level_progression_widget.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "data/chunk.h"
#include "flow/level_manager.h"
#include "platform/scene/reference_codec.h"
#include "platform/scene/spline/track_follower.h"
#include "platform/scene/spline/track_spline.h"
#include "platform/scene/ui/rect_transform.h"
#include "platform/scene/ui/text_label.h"
#include "runner/player.h"

void LevelProgressionWidget::Update() {
    ShowLevel();
    // Must come before PieceOn, whose result indexes the start distances filled here.
    Measure();
    progress_ = 0.0f;
    const TrackFollower* follower = Player::Instance().playerFollower.TryGet();
    const LevelCreator* creator = LevelManager::Instance().levelCreator();
    // A positive total also keeps the division below from dividing by zero.
    if (follower && creator && total_ > 0.0f) {
        const size_t i = PieceOn(follower->spline.TryGet());
        if (i < startOf_.size()) {
            // The last piece has no successor, so its end is the total. With pieces 10, 20 and 30
            // long the starts are 0, 10 and 30; a percent of 0.5 on the second gives (10 + 10) /
            // 60, about 0.33.
            float length = (i + 1 < startOf_.size() ? startOf_[i + 1] : total_) - startOf_[i];
            progress_ = std::clamp((startOf_[i] + length * static_cast<float>(follower->percent)) / total_, 0.0f, 1.0f);
        }
    }
    if (RectTransform* bar = fill.TryGet()) bar->anchorMax.x = progress_;
}

size_t LevelProgressionWidget::PieceOn(const TrackSpline* spline) {
    // Update calls this only after checking that the level creator exists.
    const auto& chunks = LevelManager::Instance().levelCreator()->Chunks();
    auto on = [&](size_t i) {
        const Chunk* chunk = i < chunks.size() ? chunks[i].TryGet() : nullptr;
        return chunk && spline && chunk->ChunkSpline.TryGet() == spline;
    };
    // The remembered piece is tested again because the chunks may have changed while the spline
    // pointer stayed the same.
    if (spline == pieceSpline_ && on(piece_)) return piece_;
    pieceSpline_ = spline;
    for (piece_ = 0; piece_ < chunks.size() && piece_ < startOf_.size(); ++piece_)
        if (on(piece_)) return piece_;
    // The piece count means not found; it fails the caller's range check, so the bar stays at 0.
    return piece_ = chunks.size();
}

void LevelProgressionWidget::Measure() {
    const LevelCreator* creator = LevelManager::Instance().levelCreator();
    if (!creator) return;
    const auto& chunks = creator->Chunks();
    const void* first = chunks.empty() ? nullptr : chunks.front().TryGet();
    if (first == measuredFor_ && chunks.size() == measuredCount_) return;
    measuredFor_ = first;
    measuredCount_ = chunks.size();
    startOf_.clear();
    total_ = 0.0f;
    for (const Ref<Chunk>& ref : chunks) {
        // A missing piece still gets an entry, of zero length, so that indices here match those of
        // the chunks.
        startOf_.push_back(total_);
        const Chunk* chunk = ref.TryGet();
        if (const TrackSpline* spline = chunk ? chunk->ChunkSpline.TryGet() : nullptr) total_ += spline->CalculateLength();
    }
}

void LevelProgressionWidget::ShowLevel() {
    int level = LevelManager::Instance().Level();
    if (level == shownLevel_) return;
    shownLevel_ = level;
    // Read through the manager's own text so both labels agree with the rest of the interface.
    std::string current = LevelManager::Instance().GetLevelText();
    if (TextLabel* label = currentLevelLabel.TryGet()) label->SetText(current);
    if (TextLabel* label = nextLevelLabel.TryGet()) {
        // Parses the leading digits of the text: "12" gives 13, and text that starts with no
        // number gives 1.
        label->SetText(std::to_string(std::strtoll(current.c_str(), nullptr, 10) + 1));
    }
}

void LevelProgressionWidget::Describe(Fields& f) {
    f.Add("fill", &LevelProgressionWidget::fill)
        .Doc("stretched from the left to the share of the track run")
        .Add("currentLevelLabel", &LevelProgressionWidget::currentLevelLabel)
        .Doc("the number of the level being played")
        .Add("nextLevelLabel", &LevelProgressionWidget::nextLevelLabel)
        .Doc("the number of the level after it")
        .ShowValue<LevelProgressionWidget>("progress", [](const LevelProgressionWidget& w) { return w.progress_; })
        .Doc("0 at the start of the track, 1 at its end; 0 while no track is built");
}
