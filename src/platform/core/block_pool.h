#pragma once
// Blocks of memory kept for reuse once freed, by size class, for things made and unmade all
// through a run (routine frames and their states): after the first few the frame allocates none.
#include <cstddef>

class BlockPool {
public:
    // At least `bytes`, aligned as operator new aligns; throws std::bad_alloc when none can be had.
    static void* Take(std::size_t bytes);
    // A block from Take with the same `bytes`.
    static void Give(void* block, std::size_t bytes) noexcept;
};

// A standard allocator over the pool, for std::allocate_shared.
template <class T>
struct BlockPoolAllocator {
    using value_type = T;
    BlockPoolAllocator() = default;
    template <class U>
    BlockPoolAllocator(const BlockPoolAllocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(BlockPool::Take(n * sizeof(T))); }
    void deallocate(T* p, std::size_t n) noexcept { BlockPool::Give(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const BlockPoolAllocator<U>&) const { return true; }
};
