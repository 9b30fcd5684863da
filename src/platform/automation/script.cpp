#include "platform/automation/script.h"

#include <map>
#include <stdexcept>

#include "platform/content/json_file.h"

namespace {
using Action = ScriptStep::Action;
const std::map<std::string, Action> kActions = {
    {"pointerDown", Action::PointerDown}, {"pointerMove", Action::PointerMove}, {"pointerUp", Action::PointerUp},
    {"touchBegin", Action::TouchBegin},   {"touchMove", Action::TouchMove},     {"touchEnd", Action::TouchEnd},
    {"keyDown", Action::KeyDown},         {"keyUp", Action::KeyUp},             {"call", Action::Call},
    {"setInt", Action::SetInt},           {"dump", Action::Dump},               {"screenshot", Action::Screenshot}};

const nlohmann::json& Need(const nlohmann::json& step, const char* key, size_t index) {
    if (!step.contains(key))
        throw std::runtime_error("script step " + std::to_string(index) + ": missing \"" + key + "\"");
    return step[key];
}

std::string NeedString(const nlohmann::json& step, const char* key, size_t index) {
    const auto& v = Need(step, key, index);
    if (!v.is_string()) throw std::runtime_error("script step " + std::to_string(index) + ": \"" + key + "\" must be a string");
    return v.get<std::string>();
}

float NeedNumber(const nlohmann::json& step, const char* key, size_t index) {
    const auto& v = Need(step, key, index);
    if (!v.is_number()) throw std::runtime_error("script step " + std::to_string(index) + ": \"" + key + "\" must be a number");
    return v.get<float>();
}
}  // namespace

Script Script::Parse(const nlohmann::json& doc) {
    if (!doc.is_array()) throw std::runtime_error("script: expected a JSON list of steps");
    Script script;
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& j = doc[i];
        std::string where = "script step " + std::to_string(i);
        if (!j.is_object()) throw std::runtime_error(where + ": expected an object");
        ScriptStep s;
        if (j.contains("frame") == j.contains("time"))
            throw std::runtime_error(where + ": needs exactly one of \"frame\" or \"time\"");
        if (j.contains("frame")) {
            if (!j["frame"].is_number_integer() || j["frame"].get<long>() < 1)
                throw std::runtime_error(where + ": \"frame\" must be a whole number from 1");
            s.frame = j["frame"].get<long>();
        } else {
            s.atFrame = false;
            s.time = NeedNumber(j, "time", i);
        }
        auto it = kActions.find(NeedString(j, "do", i));
        if (it == kActions.end()) throw std::runtime_error(where + ": unknown action \"" + j["do"].get<std::string>() + "\"");
        s.action = it->second;
        switch (s.action) {
            case Action::PointerDown: case Action::PointerMove: case Action::PointerUp:
            case Action::TouchBegin: case Action::TouchMove: case Action::TouchEnd:
                s.x = NeedNumber(j, "x", i);
                s.y = NeedNumber(j, "y", i);
                break;
            case Action::KeyDown: case Action::KeyUp: s.key = NeedString(j, "key", i); break;
            case Action::Call:
                s.target = NeedString(j, "target", i);
                s.method = NeedString(j, "method", i);
                if (j.contains("args")) {
                    if (!j["args"].is_array()) throw std::runtime_error(where + ": \"args\" must be a list");
                    s.args = j["args"];
                }
                break;
            case Action::SetInt: {
                s.key = NeedString(j, "key", i);
                const auto& v = Need(j, "value", i);
                if (!v.is_number_integer()) throw std::runtime_error(where + ": \"value\" must be an integer");
                s.value = v.get<int>();
                break;
            }
            case Action::Dump: case Action::Screenshot: s.file = NeedString(j, "file", i); break;
        }
        script.steps.push_back(std::move(s));
    }
    return script;
}

Script Script::Load(const std::string& path) { return Parse(JsonFile::Read(path, "script")); }
