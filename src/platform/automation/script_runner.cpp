/*
 * Before each frame, the steps that are due become queued input events, component calls, store
 * writes or calls of the dump and screenshot hooks. BeforeFrame picks the steps and hands each to
 * Run; an exception from Run becomes a Failure and a log line, so a bad step does not stop those
 * after it. BeforeFrame and Finish share ran_, which marks steps already tried, and next_, which
 * skips the finished front of the list. Finish belongs after the last BeforeFrame, since it marks
 * whatever is left as failed.
 */
#include "platform/automation/script_runner.h"

#include <stdexcept>

#include "platform/core/log.h"
#include "platform/core/object_path.h"
#include "platform/scene/component.h"
#include "platform/scene/content/object_lookup.h"
#include "platform/scene/engine.h"
#include "platform/scene/type_registry.h"
#include "platform/store/key_value_store.h"

Component* ScriptRunner::FindComponent(const std::string& target) {
    const ObjectPath ref = ObjectPath::Parse(target);
    if (!ref.file.empty()) throw std::runtime_error("call target '" + target + "': a call goes to an object of the scene, not a file");
    // Looked for in the raw text, so a path without a type is refused before any object is
    // searched for.
    if (target.find('#') == std::string::npos) throw std::runtime_error("call target '" + target + "' needs '#Type'");
    GameObject* object = GameObject::FindByPath(ref.path);
    if (!object) throw std::runtime_error("call target '" + target + "': no such object");
    const TypeInfo* type = TypeRegistry::Get().Find(ref.type);
    if (!type) throw std::runtime_error("call target '" + target + "': unknown type");
    if (Component* c = ObjectLookup::MatchComponent(*object, type)) return c;
    throw std::runtime_error("call target '" + target + "': the object has no such component");
}

void ScriptRunner::Call(const std::string& target, const std::string& method, const nlohmann::json& args) {
    Component* c = FindComponent(target);
    const MethodCall* call = c->type().FindMethod(method);
    if (!call) throw std::runtime_error("call target '" + target + "' has no method '" + method + "'");
    // Guard only tells success from failure, so the lambda copies the exception's text here and
    // rethrows it for Guard to handle. The default remains for anything not derived from
    // std::exception.
    std::string why = "unknown error";
    if (!Engine::Guard(*c, method.c_str(), [&] {
            try {
                (*call)(*c, args);
            } catch (const std::exception& e) {
                why = e.what();
                throw;
            }
        }))
        throw std::runtime_error("call " + target + " " + method + " failed: " + why);
}

void ScriptRunner::BeforeFrame(Engine& engine) {
    // The number of the frame about to begin: with frameCount 0, steps at frame 1 or lower are
    // due.
    long frame = static_cast<long>(engine.time().frameCount) + 1;
    double time = engine.time().time;
    engine.input().SetClock(time);
    // A step runs when it is due, even if a step before it in the list still waits.
    for (size_t i = next_; i < script_.steps.size(); ++i) {
        const ScriptStep& step = script_.steps[i];
        // Due means reached or passed, not equal: a step at 0.05 s, with frames beginning at 0.033
        // and 0.066, runs at 0.066.
        bool due = step.atFrame ? step.frame <= frame : step.time <= time;
        if (ran_[i] || !due) continue;
        // Set before the step runs, so one that throws is not tried again on the next frame.
        ran_[i] = true;
        try {
            Run(step, engine);
        } catch (const std::exception& e) {
            failures_.push_back({i + 1, e.what()});
            Log::Error("script: step " + std::to_string(i + 1) + ": " + e.what());
        }
    }
    while (next_ < script_.steps.size() && ran_[next_]) ++next_;
}

void ScriptRunner::Finish(Engine& engine) {
    const TimeState& t = engine.time();
    for (size_t i = next_; i < script_.steps.size(); ++i) {
        if (ran_[i]) continue;
        ran_[i] = true;
        const std::string message = "never ran: the run ended after frame " + std::to_string(t.frameCount) + " (game time " +
                                    std::to_string(t.time) + " s)";
        failures_.push_back({i + 1, message});
        Log::Error("script: step " + std::to_string(i + 1) + ": " + message);
    }
    // Makes Done() true and lets a second Finish add no failures.
    next_ = script_.steps.size();
}

void ScriptRunner::Run(const ScriptStep& step, Engine& engine) {
    using A = ScriptStep::Action;
    using K = InputState::EventKind;
    // Goes with each queued event, key events included. A step timed at 1.25 s queues its event
    // with 1.25 even when the frame begins at 1.26; a step by frame passes -1.0 instead.
    glm::vec2 p(step.x, step.y);
    // A step due by game time happened then, however the frames fell.
    auto queue = [&](K kind) { engine.input().Queue({kind, p, step.key, step.finger, step.atFrame ? -1.0 : step.time}); };
    switch (step.action) {
        case A::PointerDown: queue(K::PointerDown); break;
        case A::PointerMove: queue(K::PointerMove); break;
        case A::PointerUp: queue(K::PointerUp); break;
        case A::TouchBegin: queue(K::TouchBegin); break;
        case A::TouchMove: queue(K::TouchMove); break;
        case A::TouchEnd: queue(K::TouchEnd); break;
        case A::KeyDown: queue(K::KeyDown); break;
        case A::KeyUp: queue(K::KeyUp); break;
        case A::Call: Call(step.target, step.method, step.args); break;
        case A::SetInt:
            try {
                engine.store().SetInt(step.key, step.value);
            } catch (const std::exception& e) {
                // The player hears of it like any refused write; the step still counts as failed.
                engine.storeFailures().Report("script: cannot set " + step.key + ": " + e.what());
                throw;
            }
            break;
        case A::Dump:
            // Without a hook the step does nothing and counts as done; an exception from the hook
            // makes it a failed step in BeforeFrame.
            if (onDump) onDump(step.file);
            break;
        case A::Screenshot:
            if (onScreenshot) onScreenshot(step.file);
            else Log::Info("script: screenshot " + step.file + " skipped (no window)");
            break;
    }
}
