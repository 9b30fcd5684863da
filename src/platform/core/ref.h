#pragma once
#include <string>
#include <typeinfo>

#include "platform/core/missing_reference.h"
#include "platform/core/object.h"

// The weak reference used for every authored reference and every cached instance.
// Reading through an empty or dead Ref throws MissingReference.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { Set(target); }
    template <class U>
    Ref(const Ref<U>& other) {
        if (other) Set(other.Get());
    }

    bool Alive() const { return ptr_ != nullptr && !life_.expired(); }
    explicit operator bool() const { return Alive(); }

    T* Get() const {
        if (!Alive()) throw MissingReference(std::string("missing reference to ") + typeid(T).name());
        return ptr_;
    }
    // The target if alive, else nullptr; never throws.
    T* TryGet() const { return Alive() ? ptr_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }

    bool operator==(const Ref& other) const { return TryGet() == other.TryGet(); }
    bool operator==(const T* other) const { return TryGet() == other; }

private:
    void Set(T* target) {
        ptr_ = target;
        if (target) life_ = static_cast<const Object*>(target)->Life();
    }

    T* ptr_ = nullptr;
    std::weak_ptr<const char> life_;
};
