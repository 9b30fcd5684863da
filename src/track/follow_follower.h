#pragma once
#include <vector>

#include "data/chunk.h"
#include "platform/core/ref.h"
#include "platform/scene/spline/track_follower.h"

class Player;

// Hands the runner from the end of one piece's path to the start of the next.
class FollowFollower {
public:
    explicit FollowFollower(Player& player);
    ~FollowFollower() { RemoveListeners(); }
    FollowFollower(const FollowFollower&) = delete;
    FollowFollower& operator=(const FollowFollower&) = delete;

    void AddListeners();
    void RemoveListeners();
    void Clean() { RemoveListeners(); }
    void CreateFirstLevel(const std::vector<Ref<Chunk>>& chunks);
    void AttachSpline();
    void OnEndReach(double);

    int startingSpline() const { return _startingSpline; }

private:
    Ref<TrackFollower> _follower;
    int _startingSpline = 0;
    std::vector<Ref<Chunk>> _chunks;
};
