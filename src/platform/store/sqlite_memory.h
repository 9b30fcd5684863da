#pragma once
// SQLite's memory from the block pool. The save's statements make and free small blocks on every
// transaction (this system's SQLite is built without a lookaside of its own); the pool hands the
// freed blocks back, so a save made during play, as on the finish, asks the heap for nothing new.
class SqliteMemory {
public:
    // Before SQLite is first used; once per process, later calls do nothing. When SQLite is in
    // use already it keeps its own allocator.
    static void Install();
};
