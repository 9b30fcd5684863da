/*
 * Counts and logs each storage failure, then keeps at most one notice waiting until
 * TakeAnnouncement hands it over and clears it.
 */
#include "platform/store/store_failures.h"

#include "platform/core/log.h"

void StoreFailures::Report(const std::string& what, Notice notice) {
    ++count_;
    Log::Error("saved progress: " + what);
    // Without storage every write would say the same again; a salvage not yet told stays first.
    const bool toldOnce = noStorage_ && notice != Notice::NoStorage;
    if (!toldOnce && pending_ != Notice::Salvaged) pending_ = notice;
    onFailure.Call();
}

std::optional<StoreFailures::Notice> StoreFailures::TakeAnnouncement() {
    const std::optional<Notice> notice = pending_;
    pending_.reset();
    return notice;
}

void StoreFailures::ReportNoStorage(const std::string& what) {
    // Set before Report, so a listener called from it already finds noStorage() true.
    noStorage_ = true;
    Report(what, Notice::NoStorage);
}

void StoreFailures::ReportSalvage(const std::string& what, int kept, int lost) {
    // Stored before Report, so listeners read the counts of this salvage.
    salvagedKept_ = kept;
    salvagedLost_ = lost;
    Report(what, Notice::Salvaged);
}
