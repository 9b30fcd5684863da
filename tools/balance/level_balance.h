#pragma once
// Which of a player's strategies win one level from one start level: what tells a designer that
// a level cannot be won, or can be won only one way.
#include <string>
#include <vector>

#include "balance/playthrough_bot.h"

struct LevelBalance {
    // The ways a player takes a level: reading the gates (greedy, cautious) or holding one lane.
    static const std::vector<Strategy>& Strategies();

    // Plays the level of the play order at levelCounter with each strategy in turn, stopping once
    // `enough` of them have won.
    static LevelBalance Play(const std::string& contentDir, int levelCounter, int startLevel, size_t enough);

    std::vector<Strategy> winners;  // the strategies that won, in the order played
};
