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

    std::function<void(const std::string& file)> onDump;
    std::function<void(const std::string& file)> onScreenshot;  // empty: not a window build

    void BeforeFrame(Engine& engine);
    bool Done() const { return next_ >= script_.steps.size(); }

    // Calls `method` of the component named by "object/path#Type", as authored events do.
    // Throws std::runtime_error when the target or method does not exist.
    static void Call(const std::string& target, const std::string& method, const nlohmann::json& args);
    static Component* FindComponent(const std::string& target);

private:
    void Run(const ScriptStep& step, Engine& engine);
    Script script_;
    std::vector<bool> ran_;
    size_t next_ = 0;  // every step before it has run
};
