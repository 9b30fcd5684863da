#pragma once
#include <cstddef>
#include <string>
#include <vector>

// Counts every heap allocation of the process, for tests and benchmarks that check a frame's
// share. Its source replaces malloc and its kin (operator new under a sanitizer, whose runtime
// owns malloc), so C libraries such as the GL driver are counted too; it is compiled only into
// the programs that count (the build keeps it out of the engine library).
class AllocationCounter {
public:
    // Where allocations come from: how many, and the innermost calls of the stack.
    struct Site {
        long count = 0;
        std::string where;  // innermost call first, " < " between calls
        bool own = false;   // the innermost call is the program's own code, not a library's
    };

    static long Count();        // every thread's allocations so far
    static long ThreadCount();  // the calling thread's
    // The calling thread's traced allocations whose site is the program's own code (Site::own).
    static long ThreadOwnCount();
    // While on, each allocation of the calling thread notes its call stack for Sites.
    static void Trace(bool on);
    // False where stacks cannot be noted (sanitized builds): Sites stays empty.
    static bool CanTrace();
    // The noted sites, the most frequent first (at most `most`), and forgets them.
    static std::vector<Site> TakeSites(size_t most);
};
