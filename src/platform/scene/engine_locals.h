#pragma once
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

// Values that live once per engine, one of each C++ type asked for, made on first use: the
// state a system would otherwise keep in a static (a singleton's instance, the enabled members
// of a type, a cached main camera). A type's place is one index, so a lookup costs a bounds
// check and a load, never a search; a value made on a frame allocates once, on its first use.
class EngineLocals {
public:
    EngineLocals() = default;
    EngineLocals(const EngineLocals&) = delete;
    EngineLocals& operator=(const EngineLocals&) = delete;

    template <class T>
    T& Get() {
        const size_t at = IndexOf<T>();
        if (at >= values_.size()) values_.resize(at + 1);
        std::unique_ptr<Value>& value = values_[at];
        if (!value) value = std::make_unique<Held<T>>();
        return static_cast<Held<T>*>(value.get())->held;
    }

private:
    struct Value {
        virtual ~Value() = default;
    };
    template <class T>
    struct Held final : Value {
        T held{};
    };
    // Indexes are handed out for the whole process, in the order types are first asked for.
    template <class T>
    static size_t IndexOf() {
        static const size_t index = nextIndex_.fetch_add(1);
        return index;
    }
    static inline std::atomic<size_t> nextIndex_{0};

    std::vector<std::unique_ptr<Value>> values_;
};
