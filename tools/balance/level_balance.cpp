/*
 * Finds which strategies win a level by giving each a newly built bot, so no run inherits
 * another's progress.
 */
#include "balance/level_balance.h"

const std::vector<Strategy>& LevelBalance::Strategies() {
    static const std::vector<Strategy> all = {Strategy::Greedy, Strategy::Cautious, Strategy::LeftEdge, Strategy::Centre,
                                              Strategy::RightEdge};
    return all;
}

LevelBalance LevelBalance::Play(const std::string& contentDir, int levelCounter, int startLevel, size_t enough) {
    LevelBalance balance;
    for (Strategy strategy : Strategies()) {
        // Tested before the bot is built, so an `enough` of 0 plays nothing at all.
        if (balance.winners.size() >= enough) break;
        PlaythroughBot bot(contentDir, levelCounter, startLevel);
        if (bot.Run(strategy).won) balance.winners.push_back(strategy);
    }
    return balance;
}
