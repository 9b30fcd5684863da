#include "platform/core/allocation_counter.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define GR_SANITIZED_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define GR_SANITIZED_HEAP 1
#endif
#endif

namespace {
std::atomic<long> gAllocations{0};
thread_local long tAllocations = 0;
thread_local long tOwnAllocations = 0;
thread_local bool tTracing = false;
thread_local bool tInside = false;  // noting a stack, whose unwinder may allocate itself

constexpr int kDepth = 20;
constexpr size_t kSlots = 1024;
struct Slot {
    uint64_t key = 0;  // 0: free
    long count = 0;
    int depth = 0;
    void* frames[kDepth];
};
Slot gSlots[kSlots];
long gUnnoted = 0;  // allocations traced once every slot was taken
std::atomic_flag gSlotsLock = ATOMIC_FLAG_INIT;

// Whether the innermost caller outside the C++ library (operator new, string growth) is the
// program itself rather than one of its libraries.
bool FromProgram(void* const* frames, int depth) {
    Dl_info here{};
    if (!dladdr(reinterpret_cast<void*>(&AllocationCounter::Count), &here)) return false;
    for (int i = 0; i < depth; ++i) {
        Dl_info there{};
        if (!dladdr(frames[i], &there)) return false;
        if (there.dli_fname && std::strstr(there.dli_fname, "libstdc++")) continue;
        return there.dli_fbase == here.dli_fbase;
    }
    return false;
}

// Not inlined, so the stack's first three frames are always this file's own.
__attribute__((noinline)) void NoteStack() {
    void* frames[kDepth];
    const int depth = backtrace(frames, kDepth);
    uint64_t key = 1469598103934665603ull;
    for (int i = 0; i < depth; ++i) key = (key ^ reinterpret_cast<uintptr_t>(frames[i])) * 1099511628211ull;
    key |= 1;
    if (depth > 3 && FromProgram(frames + 3, depth - 3)) ++tOwnAllocations;
    while (gSlotsLock.test_and_set(std::memory_order_acquire)) {}
    size_t i = key % kSlots, probes = 0;
    while (gSlots[i].key != 0 && gSlots[i].key != key && ++probes < kSlots) i = (i + 1) % kSlots;
    if (probes == kSlots) {
        ++gUnnoted;
    } else {
        Slot& s = gSlots[i];
        if (s.key == 0) {
            s.key = key;
            s.depth = depth;
            std::memcpy(s.frames, frames, sizeof(void*) * static_cast<size_t>(depth));
        }
        ++s.count;
    }
    gSlotsLock.clear(std::memory_order_release);
}

__attribute__((noinline)) void Counted() {
    gAllocations.fetch_add(1, std::memory_order_relaxed);
    ++tAllocations;
    if (tTracing && !tInside) {
        tInside = true;
        NoteStack();
        tInside = false;
    }
}

// A frame as a reader wants it: the function's name without its arguments, or the library's.
std::string Describe(void* frame) {
    Dl_info info{};
    if (!dladdr(frame, &info)) return "?";
    if (info.dli_sname) {
        int status = 0;
        char* plain = abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status);
        std::string name = status == 0 && plain ? plain : info.dli_sname;
        std::free(plain);
        if (size_t open = name.find('('); open != std::string::npos && open > 0) name.resize(open);
        // Long template arguments (the JSON library's) say nothing a reader needs.
        std::string shortened;
        int depth = 0;
        size_t opened = 0;
        for (size_t i = 0; i < name.size(); ++i) {
            const char ch = name[i];
            if (ch == '<' && depth++ == 0) opened = shortened.size();
            shortened += ch;
            if (ch == '>' && --depth == 0 && shortened.size() - opened > 40) shortened.replace(opened, std::string::npos, "<...>");
        }
        return shortened;
    }
    const char* file = info.dli_fname ? std::strrchr(info.dli_fname, '/') : nullptr;
    return file ? file + 1 : info.dli_fname ? info.dli_fname : "?";
}
}  // namespace

long AllocationCounter::Count() { return gAllocations.load(std::memory_order_relaxed); }
long AllocationCounter::ThreadCount() { return tAllocations; }
long AllocationCounter::ThreadOwnCount() { return tOwnAllocations; }
void AllocationCounter::Trace(bool on) { tTracing = on && CanTrace(); }

std::vector<AllocationCounter::Site> AllocationCounter::TakeSites(size_t most) {
    std::vector<Slot> taken;
    long unnoted = 0;
    {
        const bool was = tTracing;
        tTracing = false;
        while (gSlotsLock.test_and_set(std::memory_order_acquire)) {}
        for (Slot& s : gSlots)
            if (s.key != 0) {
                taken.push_back(s);
                s = Slot{};
            }
        unnoted = gUnnoted;
        gUnnoted = 0;
        gSlotsLock.clear(std::memory_order_release);
        tTracing = was;
    }
    std::sort(taken.begin(), taken.end(), [](const Slot& a, const Slot& b) { return a.count > b.count; });
    std::vector<Site> sites;
    for (const Slot& s : taken) {
        if (sites.size() == most) break;
        Site site{s.count, {}, FromProgram(s.frames + 3, s.depth - 3)};
        // Repeats of one library are told once.
        std::string last;
        int told = 0;
        for (int i = 3; i < s.depth && told < 6; ++i) {
            std::string call = Describe(s.frames[i]);
            if (call == last || call.rfind("operator new", 0) == 0) continue;
            site.where += (told++ ? " < " : "") + call;
            last = call;
        }
        sites.push_back(site);
    }
    if (unnoted > 0) sites.push_back({unnoted, "(stacks not noted: too many sites)", false});
    return sites;
}

#ifdef GR_SANITIZED_HEAP
// The sanitizer's runtime owns malloc: only the game's operator new is counted, paired with
// malloc and free. Every unaligned form is replaced, since a form left to the runtime would hand
// our delete memory it did not get from malloc.
bool AllocationCounter::CanTrace() { return false; }

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
void* CountedNew(std::size_t size) noexcept {
    Counted();
    return std::malloc(size ? size : 1);
}
}  // namespace

void* operator new(std::size_t size) {
    if (void* p = CountedNew(size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return CountedNew(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return CountedNew(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
#else
// The C library's allocator under its own names; the program's malloc stands in front of it for
// every library of the process, operator new included.
bool AllocationCounter::CanTrace() { return true; }

extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* p, size_t size);
void* __libc_memalign(size_t alignment, size_t size);
void __libc_free(void* p);

void* malloc(size_t size) {
    Counted();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size) {
    Counted();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size) {
    Counted();
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size) {
    Counted();
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(size_t alignment, size_t size) { return memalign(alignment, size); }
void* valloc(size_t size) { return memalign(4096, size); }
int posix_memalign(void** out, size_t alignment, size_t size) {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) { __libc_free(p); }
}
#endif
