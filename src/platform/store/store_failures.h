#pragma once
// Where the game learns that the store refused a read or a write, or had to replace a damaged save.
// Every failure is logged; the player is told by whoever takes the announcement (the game's alert):
// once per failure, since each refused write is progress the player may lose, except that a page with
// no storage at all is told once.
#include <optional>
#include <string>

#include "platform/core/callback_list.h"

class StoreFailures {
public:
    // What the player is to be told.
    enum class Notice { NotSaved, KeptForSession, NoStorage, Salvaged };

    // Called after each failure is logged.
    CallbackList<> onFailure;

    void Report(const std::string& what, Notice notice = Notice::NotSaved);
    // There is no store to keep progress in at all (the run plays on a memory store): reported
    // like a failure, and the notice then says that nothing will be kept.
    void ReportNoStorage(const std::string& what);
    // A damaged save was set aside and `kept` of its entries carried into the new one, `lost` not (-1:
    // part of it could not be read, so how much is lost is not known).
    void ReportSalvage(const std::string& what, int kept, int lost);
    bool noStorage() const { return noStorage_; }
    // The notice for the latest failure not told yet, once; nothing when all were told.
    std::optional<Notice> TakeAnnouncement();
    int count() const { return count_; }
    int salvagedKept() const { return salvagedKept_; }  // entries a damaged save still gave
    int salvagedLost() const { return salvagedLost_; }  // entries of a damaged save lost, -1 when unknown

private:
    int count_ = 0;
    std::optional<Notice> pending_;
    bool noStorage_ = false;
    int salvagedKept_ = 0;
    int salvagedLost_ = 0;  // -1: unknown
};
