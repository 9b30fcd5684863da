/*
 * Turns authored events into JSON and back, and copies them between components. Loading resolves
 * the target first, because its type decides which methods exist and which arguments fit. Saving
 * and copying do no such checks.
 */
#include "platform/scene/event_list_codec.h"

#include <stdexcept>

#include "platform/scene/method_table.h"
#include "platform/scene/type_registry.h"

namespace {
EventCall LoadCall(const nlohmann::json& e, LoadContext& ctx) {
    if (!e.is_object() || !e.contains("target") || !e.contains("method") || !e["method"].is_string())
        throw ContentError("a call needs \"target\" and \"method\"");
    EventCall call;
    FieldCodec<Ref<Component>>::Load(call.target, e["target"], ctx);
    if (!call.target) throw ContentError("a call needs a target component");
    call.method = e["method"].get<std::string>();
    // A missing "args" leaves the empty list from EventCall, which at run time means the call
    // takes the event's dynamic arguments.
    if (e.contains("args")) {
        if (!e["args"].is_array()) throw ContentError("\"args\" must be a list");
        call.args = e["args"];
    }
    const MethodCall* method = call.target->type().FindMethod(call.method);
    if (!method) throw ContentError(call.target->type().name + " has no method '" + call.method + "'");
    // Checked here, so a wrong call is a content error at load and not a failure in play.
    try {
        method->CheckArgs(call.args);
    } catch (const std::invalid_argument& error) {
        throw ContentError(call.target->type().name + "." + call.method + ": " + error.what());
    }
    return call;
}
}  // namespace

void FieldCodec<EventList>::Load(EventList& v, const nlohmann::json& j, LoadContext& ctx) {
    if (!j.is_array()) codec::WrongType("a list of calls {target, method, args}", j);
    // Old calls go first, so loading replaces the list; if entry 2 throws, entries 0 and 1 stay in
    // it.
    v.calls.clear();
    for (size_t i = 0; i < j.size(); ++i) {
        auto scope = ctx.EnterIndex(i);
        // The index scope is declared outside Locate so that it is still entered when Where() is
        // asked for the place of the error.
        ContentError::Locate([&] { v.calls.push_back(LoadCall(j[i], ctx)); }, [&] { return ctx.Where(); });
    }
}

nlohmann::json FieldCodec<EventList>::Save(const EventList& v, DumpContext& ctx) {
    nlohmann::json out = nlohmann::json::array();
    for (const auto& c : v.calls)
        out.push_back({{"target", FieldCodec<Ref<Component>>::Save(c.target, ctx)}, {"method", c.method}, {"args", c.args}});
    return out;
}

void FieldCodec<EventList>::Copy(EventList& d, const EventList& s, RemapTable& map) {
    d.calls.resize(s.calls.size());
    for (size_t i = 0; i < s.calls.size(); ++i) {
        // The target goes through the remap table, while the method name and arguments are copied
        // as they are.
        FieldCodec<Ref<Component>>::Copy(d.calls[i].target, s.calls[i].target, map);
        d.calls[i].method = s.calls[i].method;
        d.calls[i].args = s.calls[i].args;
    }
}
