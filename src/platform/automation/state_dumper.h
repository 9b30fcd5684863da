#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/dump_context.h"

class Engine;

// The whole observable state as one JSON object: frame, clocks, every object with its
// components and fields, the store's entries and the journals.
class StateDumper {
public:
    static nlohmann::json Dump(Engine& engine, DumpContext& ctx);
    // The same document, as Dump(...).dump(1) spells it, written to `out` one object at a time
    // so that a big scene never stands whole in memory; false when anything failed to be written.
    static bool Write(Engine& engine, DumpContext& ctx, std::FILE* out);
    static nlohmann::json DumpObject(const class GameObject& object, DumpContext& ctx);
    // `text` with every byte that is not part of well-formed UTF-8 written as \xNN: JSON holds only
    // UTF-8, and a save key from elsewhere may be any bytes.
    static std::string Printable(std::string_view text);

private:
    // Everything but the objects: clocks, store and journals.
    static nlohmann::json Rest(Engine& engine);
};
