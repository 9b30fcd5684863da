#pragma once
// The bot playing level after level on a store of the caller's, as a player would between two
// starts of the game: start, steer, claim the reward or retry, now and then buy an upgrade.
#include <string>

#include "balance/playthrough_bot.h"

class KeyValueStore;

class BotSession {
public:
    // Starts where the store's saved progress stands.
    BotSession(const std::string& contentDir, KeyValueStore& store);

    // One level, from the menu to the next menu.
    RunResult PlayLevel();
    // Runs frames until the next run can be played: the menu shows, or a retried run is under
    // way (objects destroyed on the way are gone then).
    void WaitForTheNextRun();
    int levelsPlayed() const { return played_; }
    // Objects in the scene apart from the built level's (the interface, the runner, pools): the
    // level's own count follows its record and the runner's level, these do not.
    int ObjectsBesideTheLevel() const;
    // Track pieces under the built level's root, and how many its record lists with start and finish.
    int PiecesBuilt() const;
    int PiecesListed() const;

private:
    void Press(const char* path);

    PlaythroughBot bot_;
    int played_ = 0;
    bool purchaseOwed_ = false;  // an upgrade is due at the next menu
};
