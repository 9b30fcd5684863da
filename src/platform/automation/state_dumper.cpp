#include "platform/automation/state_dumper.h"

#include "platform/component.h"
#include "platform/engine.h"
#include "platform/fields.h"
#include "platform/log.h"
#include "platform/store/key_value_store.h"
#include "platform/type_registry.h"

nlohmann::json StateDumper::DumpObject(const GameObject& object, DumpContext& ctx) {
    nlohmann::json components = nlohmann::json::array();
    components.push_back({{"type", "Transform"},
                          {"enabled", true},
                          {"fields", FieldsOf<Transform>().SaveObject(object.transform(), ctx)}});
    for (const auto& c : object.components()) {
        nlohmann::json fields = c->type().fields ? c->type().fields->SaveObject(*c, ctx) : nlohmann::json::object();
        components.push_back({{"type", c->type().name}, {"enabled", c->enabled()}, {"fields", std::move(fields)}});
    }
    return {{"path", object.Path()},
            {"active", object.activeSelf()},
            {"activeInHierarchy", object.activeInHierarchy()},
            {"components", std::move(components)}};
}

nlohmann::json StateDumper::Dump(Engine& engine, DumpContext& ctx) {
    nlohmann::json objects = nlohmann::json::array();
    engine.ForEachObject([&](GameObject& o) { objects.push_back(DumpObject(o, ctx)); });

    nlohmann::json store = nlohmann::json::object();
    for (const auto& [key, value] : engine.store().Entries()) store[key] = value;

    nlohmann::json log = nlohmann::json::array();
    for (const auto& line : Log::Journal()) log.push_back({{"level", Log::LevelName(line.level)}, {"text", line.text}});
    nlohmann::json journal = {{"log", std::move(log)}};
    for (const char* channel : {"haptics", "analytics", "social", "audio"})
        journal[channel] = engine.journal().Channel(channel);

    const TimeState& t = engine.time();
    return {{"frame", t.frameCount}, {"time", t.time},       {"realtime", t.realtime},
            {"objects", objects},    {"store", store},       {"journal", journal}};
}
