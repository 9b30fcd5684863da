#pragma once
#include <nlohmann/json.hpp>

#include "platform/dump_context.h"

class Engine;

// The whole observable state as one JSON object: frame, clocks, every object with its
// components and fields, the store's entries and the journals.
class StateDumper {
public:
    static nlohmann::json Dump(Engine& engine, DumpContext& ctx);
    static nlohmann::json DumpObject(const class GameObject& object, DumpContext& ctx);
};
