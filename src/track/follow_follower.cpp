/*
 * Leads a track follower through a list of track pieces, one spline at a time. CreateFirstLevel
 * stores the pieces and attaches the first spline; each end-reached event then moves the index on
 * and attaches the next.
 */
#include "track/follow_follower.h"

#include "runner/player.h"

FollowFollower::FollowFollower(Player& player) : _follower(player.playerFollower) { AddListeners(); }

void FollowFollower::AddListeners() {
    if (_follower) _follower->onEndReached.Register(this, &FollowFollower::OnEndReach);
}

void FollowFollower::RemoveListeners() {
    if (_follower) _follower->onEndReached.Unregister(this, &FollowFollower::OnEndReach);
}

void FollowFollower::CreateFirstLevel(const std::vector<Ref<Chunk>>& chunks) {
    _startingSpline = 0;
    _chunks = chunks;
    AttachSpline();
}

void FollowFollower::AttachSpline() {
    // Past the last piece, or with no pieces at all, the follower keeps the spline it has.
    if (_startingSpline >= static_cast<int>(_chunks.size())) return;
    const Chunk& chunk = *_chunks[static_cast<size_t>(_startingSpline)];
    _follower->SetSpline(chunk.ChunkSpline.Get());
    // Rebuilt before the percent is set, so that 0 means the start of the new spline.
    _follower->RebuildImmediate();
    _follower->SetPercent(0.0);
}

void FollowFollower::OnEndReach(double) {
    ++_startingSpline;
    AttachSpline();
}
