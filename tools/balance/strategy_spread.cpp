/*
 * Folds a list of runs into lowest and highest values in one pass, with a second set for wins
 * alone.
 */
#include "balance/strategy_spread.h"

#include <algorithm>

StrategySpread StrategySpread::Of(const std::vector<RunResult>& runs) {
    StrategySpread s;
    bool any = false, anyWon = false;
    for (const RunResult& run : runs) {
        const int coins = run.won ? run.coins : 0;
        // The first run replaces the initial 0; a plain min would keep lowFinal at 0 for finals 12
        // and 30.
        s.lowFinal = any ? std::min(s.lowFinal, run.finalLevel) : run.finalLevel;
        s.highFinal = any ? std::max(s.highFinal, run.finalLevel) : run.finalLevel;
        s.lowCoins = any ? std::min(s.lowCoins, coins) : coins;
        s.highCoins = any ? std::max(s.highCoins, coins) : coins;
        any = true;
        if (!run.won) continue;
        // Wins need their own flag: after a loss, `any` is already set and min(0, 30) would give 0
        // for a first win at 30.
        s.lowWonFinal = anyWon ? std::min(s.lowWonFinal, run.finalLevel) : run.finalLevel;
        s.highWonFinal = anyWon ? std::max(s.highWonFinal, run.finalLevel) : run.finalLevel;
        s.lowWonCoins = anyWon ? std::min(s.lowWonCoins, run.coins) : run.coins;
        s.highWonCoins = anyWon ? std::max(s.highWonCoins, run.coins) : run.coins;
        anyWon = true;
    }
    return s;
}
