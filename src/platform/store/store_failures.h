#pragma once
// Where the game learns that the store refused a read or a write. Every failure is logged; the player
// is told once per engine, by whoever takes the announcement (the game's alert), so a disk that stays
// full does not bury the screen in alerts.
#include <string>

#include "platform/callback_list.h"

class StoreFailures {
public:
    // Called after each failure is logged.
    CallbackList<> onFailure;

    void Report(const std::string& what);
    // There is no store to keep progress in at all (the run plays on a memory store): reported
    // like a failure, and the notice then says that nothing will be kept.
    void ReportNoStorage(const std::string& what);
    bool noStorage() const { return noStorage_; }
    // True exactly once, at the first call after a failure: the caller tells the player.
    bool TakeAnnouncement();
    int count() const { return count_; }

private:
    int count_ = 0;
    bool announced_ = false;
    bool noStorage_ = false;
};
