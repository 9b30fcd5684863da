#include "platform/persistent_int.h"

#include "platform/engine.h"
#include "platform/store/key_value_store.h"

int32_t PersistentInt::Value() {
    if (!loaded_) {
        value_ = Engine::Current().store().GetInt(key_).value_or(default_);
        loaded_ = true;
    }
    return value_;
}

void PersistentInt::Value(int32_t value) {
    value_ = value;
    Engine::Current().store().SetInt(key_, value);
    loaded_ = false;
}
