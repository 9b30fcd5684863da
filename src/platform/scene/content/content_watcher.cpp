/*
 * Detects edits under a folder by taking a snapshot of each regular file's write time and size and
 * comparing it with the snapshot before.
 */
#include "platform/scene/content/content_watcher.h"

#include <system_error>

namespace fs = std::filesystem;

ContentWatcher::ContentWatcher(std::string root) : root_(std::move(root)), seen_(Look()) {}

bool ContentWatcher::Changed() {
    std::map<std::string, Stamp> now = Look();
    bool changed = now != seen_;
    // The new snapshot replaces the old one either way, so one edit is reported once and not again
    // on later calls.
    seen_ = std::move(now);
    return changed;
}

std::map<std::string, ContentWatcher::Stamp> ContentWatcher::Look() const {
    std::map<std::string, Stamp> out;
    std::error_code ec;
    // A file that vanishes between listing and reading simply counts as changed next time.
    for (fs::recursive_directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        Stamp stamp;
        stamp.time = it->last_write_time(ec);
        stamp.size = it->file_size(ec);
        out[fs::relative(it->path(), root_, ec).generic_string()] = stamp;
    }
    return out;
}
