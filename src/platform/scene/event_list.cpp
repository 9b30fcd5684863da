/*
 * Runs authored calls in list order, finding each method by name on its target's type only when
 * that call's turn comes.
 */
#include "platform/scene/event_list.h"

#include "platform/scene/engine.h"
#include "platform/scene/type_registry.h"

void EventList::InvokeWith(const nlohmann::json& dynamicArgs) const {
    // The size is read again on every round, so a call appended by an earlier one still runs in
    // this pass.
    for (size_t i = 0; i < calls.size(); ++i) {
        const EventCall call = calls[i];  // a call may change the list
        Engine::Guard("event " + call.method, [&] {
            Component* target = call.target.Get();
            const MethodCall* method = target->type().FindMethod(call.method);
            if (!method) throw std::invalid_argument(target->DebugName() + " has no method " + call.method);
            Engine::Guard(*target, call.method.c_str(), [&] { (*method)(*target, call.args.empty() ? dynamicArgs : call.args); });
        });
    }
}
