#pragma once
// How far apart the strategies of one level and start level end: the lowest and highest final
// level and coins over every run, and over the runs that won.
#include <vector>

#include "balance/playthrough_bot.h"

struct StrategySpread {
    int lowFinal = 0, highFinal = 0;  // every run's final level (a lost run: its level at the death)
    int lowCoins = 0, highCoins = 0;  // every run's reward (a lost run pays 0)
    int lowWonFinal = 0, highWonFinal = 0;  // the winning runs only; 0 without any
    int lowWonCoins = 0, highWonCoins = 0;

    static StrategySpread Of(const std::vector<RunResult>& runs);
};
