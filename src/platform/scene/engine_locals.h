#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <vector>

// Values that live once per engine, one of each C++ type asked for, made on first use: the
// state a system would otherwise keep in a static (a singleton's instance, the enabled members
// of a type, a cached main camera). A type's place is one index, so a lookup costs a bounds
// check and a load, never a search. The places and the values' memory are taken when the engine
// is made, so a value first asked for late in a run (a screen that first shows at the finish)
// allocates nothing.
class EngineLocals {
public:
    EngineLocals() : arena_(std::make_unique<std::byte[]>(kArenaBytes)) { values_.reserve(kPlaces); }
    EngineLocals(const EngineLocals&) = delete;
    EngineLocals& operator=(const EngineLocals&) = delete;
    ~EngineLocals() {
        for (Value* value : values_) {
            if (!value) continue;
            if (InArena(value)) {
                value->~Value();
            } else {
                delete value;
            }
        }
    }

    template <class T>
    T& Get() {
        const size_t at = IndexOf<T>();
        if (at >= values_.size()) values_.resize(at + 1, nullptr);
        Value*& value = values_[at];
        if (!value) value = Make<Held<T>>();
        return static_cast<Held<T>*>(value)->held;
    }

private:
    static constexpr size_t kPlaces = 256;         // types asked for; more only grow the list
    static constexpr size_t kArenaBytes = 16384;   // what the values take; more go to the heap
    static constexpr size_t kAlign = alignof(std::max_align_t);

    struct Value {
        virtual ~Value() = default;
    };
    template <class T>
    struct Held final : Value {
        T held{};
    };

    template <class V>
    Value* Make() {
        constexpr size_t size = (sizeof(V) + kAlign - 1) / kAlign * kAlign;
        if (alignof(V) > kAlign || used_ + size > kArenaBytes) return new V();
        Value* value = new (arena_.get() + used_) V();
        used_ += size;
        return value;
    }
    bool InArena(const Value* value) const {
        const auto* at = reinterpret_cast<const std::byte*>(value);
        return at >= arena_.get() && at < arena_.get() + kArenaBytes;
    }

    // Indexes are handed out for the whole process, in the order types are first asked for.
    template <class T>
    static size_t IndexOf() {
        static const size_t index = nextIndex_.fetch_add(1);
        return index;
    }
    static inline std::atomic<size_t> nextIndex_{0};

    std::unique_ptr<std::byte[]> arena_;  // kArenaBytes, suitably aligned by operator new[]
    size_t used_ = 0;                     // bytes of the arena handed out
    std::vector<Value*> values_;          // by type index; null until asked for
};
