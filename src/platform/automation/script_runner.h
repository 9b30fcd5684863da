#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/automation/script.h"

class Engine;
class Component;

// Plays a script into an engine: before each frame, the steps due at its start run in order.
class ScriptRunner {
public:
    explicit ScriptRunner(Script script) : script_(std::move(script)), ran_(script_.steps.size(), false) {}

    // A step that could not be done: its index in the list (from 1) and what went wrong.
    struct Failure {
        size_t step = 0;
        std::string message;
    };

    std::function<void(const std::string& file)> onDump;  // throws when the file cannot be written
    std::function<void(const std::string& file)> onScreenshot;  // empty: not a window build

    void BeforeFrame(Engine& engine);
    // At the end of the run: every step that never came due is a failed step.
    void Finish(Engine& engine);
    bool Done() const { return next_ >= script_.steps.size(); }
    // Every failed step so far, in the order they ran; each is also in the log as an error.
    const std::vector<Failure>& failures() const { return failures_; }

    // Calls `method` of the component named by "object/path#Type", as authored events do.
    // Throws std::runtime_error when the target or method does not exist or the call fails
    // (wrong arguments, an error inside the method: logged like any callback's).
    static void Call(const std::string& target, const std::string& method, const nlohmann::json& args);

private:
    static Component* FindComponent(const std::string& target);
    void Run(const ScriptStep& step, Engine& engine);
    Script script_;
    std::vector<bool> ran_;
    std::vector<Failure> failures_;
    size_t next_ = 0;  // every step before it has run
};
