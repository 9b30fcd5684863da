/*
 * Counts and logs each store failure, then notifies the listeners; the count and a flag let one
 * announcement through per instance.
 */
#include "platform/store/store_failures.h"

#include "platform/log.h"

void StoreFailures::Report(const std::string& what) {
    ++count_;
    Log::Error("saved progress: " + what);
    onFailure.Call();
}

bool StoreFailures::TakeAnnouncement() {
    if (count_ == 0 || announced_) return false;
    announced_ = true;
    return true;
}

void StoreFailures::ReportNoStorage(const std::string& what) {
    noStorage_ = true;
    Report(what);
}
