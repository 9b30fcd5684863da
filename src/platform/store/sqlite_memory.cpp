#include "platform/store/sqlite_memory.h"

#include <sqlite3.h>

#include <cstring>
#include <mutex>
#include <new>

#include "platform/core/block_pool.h"

namespace {
// Each block starts with its size, so that a free or a resize knows its class; 16 bytes keep
// what follows as aligned as the pool's blocks.
constexpr size_t kHeader = 16;

size_t& SizeOf(void* memory) { return *reinterpret_cast<size_t*>(static_cast<char*>(memory) - kHeader); }

void* Malloc(int bytes) {
    void* block = nullptr;
    const size_t size = static_cast<size_t>(bytes) + kHeader;
    try {
        block = BlockPool::Take(size);
    } catch (const std::bad_alloc&) {
        return nullptr;  // SQLite reports SQLITE_NOMEM
    }
    *static_cast<size_t*>(block) = size;
    return static_cast<char*>(block) + kHeader;
}

void Free(void* memory) {
    if (!memory) return;
    BlockPool::Give(static_cast<char*>(memory) - kHeader, SizeOf(memory));
}

int Size(void* memory) { return memory ? static_cast<int>(SizeOf(memory) - kHeader) : 0; }

void* Realloc(void* memory, int bytes) {
    void* moved = Malloc(bytes);
    if (!moved) return nullptr;  // the old block stays SQLite's
    const int kept = Size(memory);
    std::memcpy(moved, memory, static_cast<size_t>(kept < bytes ? kept : bytes));
    Free(memory);
    return moved;
}

int Roundup(int bytes) { return (bytes + 7) & ~7; }
int Init(void*) { return SQLITE_OK; }
void Shutdown(void*) {}
}  // namespace

void SqliteMemory::Install() {
    static std::once_flag once;
    std::call_once(once, [] {
        static const sqlite3_mem_methods methods{Malloc, Free, Realloc, Size, Roundup, Init, Shutdown, nullptr};
        // Refused once SQLite is in use (a tool that opened a database itself): it then keeps
        // its own allocator, which serves as well, only without reuse.
        sqlite3_config(SQLITE_CONFIG_MALLOC, &methods);
    });
}
