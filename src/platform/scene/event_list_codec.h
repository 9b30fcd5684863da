#pragma once
// Loading an authored event checks that its target's type offers the method.
#include "platform/scene/event_list.h"
#include "platform/scene/reference_codec.h"

template <>
struct FieldCodec<EventList> {
    static void Load(EventList& v, const nlohmann::json& j, LoadContext& ctx);
    static nlohmann::json Save(const EventList& v, DumpContext& ctx);
    static void Copy(EventList& d, const EventList& s, RemapTable& map);
};
