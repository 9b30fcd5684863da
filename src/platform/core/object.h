#pragma once
#include <memory>

#include "platform/core/describable.h"

// An engine object with a lifetime that weak references can observe: once the engine
// destroys it, every Ref to it reads as absent.
class Object : public Describable {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::weak_ptr<const char> Life() const { return life_; }

private:
    std::shared_ptr<const char> life_ = std::make_shared<const char>('\0');
};
