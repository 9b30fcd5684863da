#pragma once
// An ordered list of bound callbacks. Two callbacks on the same target and method are equal,
// so registering one twice keeps it once. A failing callback is logged and the rest still run.
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/missing_reference.h"
#include "platform/core/object.h"

template <class... Args>
class CallbackList {
public:
    template <class C>
    void Register(C* target, void (C::*method)(Args...)) {
        Entry e = Bind(target, method);
        for (const auto& existing : entries_)
            if (existing.Same(e)) return;
        entries_.push_back(std::move(e));
    }
    // A callback with no identity (never equal to another).
    void Register(std::function<void(Args...)> call) {
        Entry e;
        e.call = std::make_shared<const std::function<void(Args...)>>(std::move(call));
        entries_.push_back(std::move(e));
    }
    template <class C>
    void Unregister(C* target, void (C::*method)(Args...)) {
        Entry probe = Bind(target, method);
        for (auto& existing : entries_)
            if (existing.Same(probe)) existing = Entry{};
        Compact();
    }
    void UnregisterAll() { entries_.clear(); }

    // The length is read afresh each step: callbacks registered during the call are reached,
    // and UnregisterAll inside a callback ends the call.
    void Call(Args... args) {
        ++calling_;
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (!entries_[i].call) continue;
            // Shared, so the callable survives its entry being removed while it runs.
            std::shared_ptr<const std::function<void(Args...)>> call = entries_[i].call;
            try {
                if (entries_[i].tracked && entries_[i].life.expired())
                    throw MissingReference("the callback's target was destroyed");
                (*call)(args...);
            } catch (const std::exception& e) {
                Log::Exception("callback", e);
            } catch (...) {
                Log::Exception("callback", "unknown error");
            }
        }
        --calling_;
        Compact();
    }

    size_t Count() const {
        size_t n = 0;
        for (const auto& e : entries_) n += e.call ? 1 : 0;
        return n;
    }

private:
    // Drops the entries left empty by Unregister, except while a call walks the list.
    void Compact() {
        if (calling_ == 0) std::erase_if(entries_, [](const Entry& e) { return !e.call; });
    }

    struct Entry {
        std::shared_ptr<const std::function<void(Args...)>> call;
        const void* target = nullptr;
        unsigned char method[sizeof(void (Object::*)()) * 2] = {};
        bool bound = false;
        bool tracked = false;
        std::weak_ptr<const char> life;
        bool Same(const Entry& o) const {
            return bound && o.bound && call && o.call && target == o.target && std::memcmp(method, o.method, sizeof method) == 0;
        }
    };

    template <class C>
    static Entry Bind(C* target, void (C::*method)(Args...)) {
        static_assert(sizeof(method) <= sizeof(Entry::method));
        Entry e;
        e.call = std::make_shared<const std::function<void(Args...)>>([target, method](Args... args) { (target->*method)(args...); });
        e.target = target;
        std::memcpy(e.method, &method, sizeof(method));
        e.bound = true;
        if constexpr (std::is_base_of_v<Object, C>) {
            e.tracked = true;
            e.life = static_cast<const Object*>(target)->Life();
        }
        return e;
    }

    std::vector<Entry> entries_;
    int calling_ = 0;
};
