#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

// An automation script: a JSON list of steps, each at a frame number (run at the start of
// that frame) or at a game time (run at the start of the first frame that begins at or
// after it).
struct ScriptStep {
    enum class Action { PointerDown, PointerMove, PointerUp, TouchBegin, TouchMove, TouchEnd, KeyDown, KeyUp, Call, SetInt, Dump, Screenshot };
    bool atFrame = true;
    long frame = 0;
    double time = 0.0;
    Action action = Action::Call;
    float x = 0.0f, y = 0.0f;
    std::string key;     // keyDown/keyUp key, setInt key
    int value = 0;       // setInt
    std::string target;  // call: "object/path#Type"
    std::string method;
    nlohmann::json args = nlohmann::json::array();
    std::string file;  // dump, screenshot
};

class Script {
public:
    // Throws std::runtime_error with a one-line message naming the step and the problem.
    static Script Parse(const nlohmann::json& doc);
    static Script Load(const std::string& path);

    std::vector<ScriptStep> steps;
};
