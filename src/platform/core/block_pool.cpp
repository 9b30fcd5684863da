#include "platform/core/block_pool.h"

#include <array>
#include <mutex>
#include <new>

namespace {
constexpr std::size_t kGrain = 64;    // bytes of a size class step
constexpr std::size_t kClasses = 32;  // blocks up to 2 KB are kept; larger ones go to the heap

struct FreeBlock {
    FreeBlock* next;
};

// Routines can start on the loading thread as well as the main one.
std::mutex gLock;
std::array<FreeBlock*, kClasses> gFree{};

std::size_t ClassOf(std::size_t bytes) { return (bytes + kGrain - 1) / kGrain; }
}  // namespace

void* BlockPool::Take(std::size_t bytes) {
    const std::size_t c = ClassOf(bytes);
    if (c == 0 || c > kClasses) return ::operator new(bytes);
    {
        std::lock_guard<std::mutex> hold(gLock);
        if (FreeBlock* b = gFree[c - 1]) {
            gFree[c - 1] = b->next;
            return b;
        }
    }
    return ::operator new(c * kGrain);
}

void BlockPool::Give(void* block, std::size_t bytes) noexcept {
    if (!block) return;
    const std::size_t c = ClassOf(bytes);
    if (c == 0 || c > kClasses) {
        ::operator delete(block);
        return;
    }
    std::lock_guard<std::mutex> hold(gLock);
    auto* b = static_cast<FreeBlock*>(block);
    b->next = gFree[c - 1];
    gFree[c - 1] = b;
}
