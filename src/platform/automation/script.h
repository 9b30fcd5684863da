#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/describable.h"
#include "platform/core/enum_names.h"

class Fields;

// An automation script: a JSON list of steps, each at a frame number (run at the start of
// that frame) or at a game time (run at the start of the first frame that begins at or
// after it).
struct ScriptStep : Describable {
    enum class Action { PointerDown, PointerMove, PointerUp, TouchBegin, TouchMove, TouchEnd, KeyDown, KeyUp, Call, SetInt, Dump, Screenshot };
    bool atFrame = true;  // false: the step is due by `time`
    int32_t frame = 0;
    double time = 0.0;
    Action action = Action::Call;
    float x = 0.0f, y = 0.0f;
    int32_t finger = 0;
    std::string key;
    int32_t value = 0;
    std::string target;
    std::string method;
    nlohmann::json args = nlohmann::json::array();
    std::string file;

    static void Describe(Fields& f);
};

template <>
struct EnumNames<ScriptStep::Action> {
    using A = ScriptStep::Action;
    static constexpr std::pair<A, std::string_view> values[] = {
        {A::PointerDown, "pointerDown"}, {A::PointerMove, "pointerMove"}, {A::PointerUp, "pointerUp"},
        {A::TouchBegin, "touchBegin"},   {A::TouchMove, "touchMove"},     {A::TouchEnd, "touchEnd"},
        {A::KeyDown, "keyDown"},         {A::KeyUp, "keyUp"},             {A::Call, "call"},
        {A::SetInt, "setInt"},           {A::Dump, "dump"},               {A::Screenshot, "screenshot"},
    };
};

class Script {
public:
    // Throws a ContentError with a one-line message naming the script (`path`), the step
    // (counted from 1), the field and the problem.
    static Script Parse(const nlohmann::json& doc, const std::string& path = "(no file)");
    static Script Load(const std::string& path);

    std::vector<ScriptStep> steps;
};
