#pragma once
// Counts every heap allocation of the process, for tests and benchmarks that check a frame's
// share. Its source replaces the global operator new, so it is compiled only into the programs
// that count (the build keeps it out of the engine library).
class AllocationCounter {
public:
    static long Count();
};
