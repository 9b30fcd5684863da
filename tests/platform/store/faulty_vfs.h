#pragma once
// SQLite's own file layer with faults switched on and off by the test: while it is installed it is the
// default, so every connection opened meanwhile goes through it. What it imitates is what the system
// reports for a full disk or a folder that refuses new files.
#include <sqlite3.h>

#include <string>

class FaultyVfs {
public:
    FaultyVfs();
    ~FaultyVfs();
    FaultyVfs(const FaultyVfs&) = delete;
    FaultyVfs& operator=(const FaultyVfs&) = delete;

    // Writes, truncations and growing the shared memory fail as on a full disk (SQLITE_FULL).
    bool diskFull = false;
    // Opening a file whose name ends in this (e.g. "-wal") fails as in a folder without write permission.
    std::string refuseOpening;

private:
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);

    sqlite3_vfs vfs_{};
    sqlite3_vfs* real_ = nullptr;
};
