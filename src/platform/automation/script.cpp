/*
 * Turns a JSON list into script steps and refuses a bad script before any step is run. Parse loads
 * each step through the fields of Describe, then checks its timing, the fields its action needs or
 * may have, key names, and for a call the target and method. Needs and MayHave together define
 * what an action accepts, so a new action with fields of its own has to appear there. The first
 * error ends the parse, with the script and step number put in front.
 */
#include "platform/automation/script.h"

#include <limits>

#include "platform/core/content_error.h"
#include "platform/core/field_codecs.h"
#include "platform/core/json_file.h"
#include "platform/core/load_context.h"
#include "platform/core/object_path.h"
#include "platform/scene/method_table.h"
#include "platform/scene/type_registry.h"

namespace {
using Action = ScriptStep::Action;

// The fields an action needs besides its time.
std::vector<const char*> Needs(Action action) {
    switch (action) {
        case Action::PointerDown: case Action::PointerMove: case Action::PointerUp:
        case Action::TouchBegin: case Action::TouchMove: case Action::TouchEnd: return {"x", "y"};
        case Action::KeyDown: case Action::KeyUp: return {"key"};
        case Action::Call: return {"target", "method"};
        case Action::SetInt: return {"key", "value"};
        case Action::Dump: case Action::Screenshot: return {"file"};
    }
    // An action without a case above needs nothing beyond its time.
    return {};
}

// What a call step can be told before the run: the target names a type of the scene, and when
// that type is known, the method exists and takes the arguments given. The object itself exists
// only at run time.
template <class Fail>
void CheckCall(const ScriptStep& s, const Fail& fail) {
    // Relies on fail throwing: each check counts on the ones before it, and call is not null once
    // its own check has passed.
    const ObjectPath ref = ObjectPath::Parse(s.target);
    if (!ref.file.empty()) fail("target", "a call goes to an object of the scene, not a file");
    if (s.target.find('#') == std::string::npos) fail("target", "needs '#Type'");
    const TypeInfo* type = TypeRegistry::Get().Find(ref.type);
    // A type the registry does not know is no error here; the method and arguments then go
    // unchecked.
    if (!type) return;
    const MethodCall* call = type->FindMethod(s.method);
    if (!call) fail("method", ref.type + " has no method '" + s.method + "'");
    try {
        call->CheckCall(s.args);
    } catch (const std::invalid_argument& e) {
        // Restates the method's complaint as an error of the args field, so it gets the same
        // location as the others.
        fail("args", e.what());
    }
}

// The fields an action may have besides those it needs.
std::vector<const char*> MayHave(Action action) {
    switch (action) {
        case Action::TouchBegin: case Action::TouchMove: case Action::TouchEnd: return {"finger"};
        case Action::Call: return {"args"};
        default: return {};
    }
}

// The key names the window and the web page give: arrows, space, escape, enter, a letter or a digit.
bool IsKeyName(const std::string& key) {
    for (const char* name : {"space", "up", "down", "left", "right", "escape", "enter"})
        if (key == name) return true;
    // "a" and "7" pass; "A" and "f1" do not.
    return key.size() == 1 && ((key[0] >= 'a' && key[0] <= 'z') || (key[0] >= '0' && key[0] <= '9'));
}
}  // namespace

void ScriptStep::Describe(Fields& f) {
    // The names are the JSON keys, and "do" fills the member called action. Ranges apply to a
    // value by itself; whether a field suits the action is decided in Parse.
    f.Add("frame", &ScriptStep::frame)
        .Range(1, std::numeric_limits<int32_t>::max())
        .Doc("the frame the step runs at the start of, from 1")
        .Add("time", &ScriptStep::time)
        .Range(0, 1e9)
        .Doc("or the game time in seconds")
        .Add("do", &ScriptStep::action)
        .Doc("the action: pointerDown, touchBegin, keyDown, call, setInt, dump, screenshot ...")
        .Required()
        .Add("x", &ScriptStep::x)
        .Doc("pointer and touch: pixels from the left")
        .Add("y", &ScriptStep::y)
        .Doc("pixels from the bottom")
        .Add("finger", &ScriptStep::finger)
        .Range(0, 9)
        .Doc("touch: which finger, from 0")
        .Add("key", &ScriptStep::key)
        .Doc("keyDown/keyUp: the key's name; setInt: the stored key")
        .Add("value", &ScriptStep::value)
        .Doc("setInt: the value stored")
        .Add("target", &ScriptStep::target)
        .Doc("call: object/path#Type")
        .Add("method", &ScriptStep::method)
        .Doc("call: the method's name")
        .Add("args", &ScriptStep::args)
        .Doc("call: a list of the method's arguments")
        .Add("file", &ScriptStep::file)
        .Doc("dump, screenshot: the file written");
}

Script Script::Parse(const nlohmann::json& doc, const std::string& path) {
    if (!doc.is_array()) throw ContentError("script " + path + ": expected a JSON list of steps", true);
    Script script;
    for (size_t i = 0; i < doc.size(); ++i) {
        const auto& j = doc[i];
        // Counted from 1, as the errors of a running script count them.
        const std::string where = "script " + path + ", step " + std::to_string(i + 1);
        LoadContext ctx;
        auto fail = [&](const std::string& field, const std::string& what) {
            auto scope = ctx.EnterField(field);
            throw ContentError(ctx.Where() + ": " + what, true);
        };
        ScriptStep s;
        try {
            FieldsOf<ScriptStep>().LoadObject(s, j, ctx);
            // Equal means both or neither were given, and both cases are refused.
            if (j.contains("frame") == j.contains("time"))
                throw ContentError("needs exactly one of \"frame\" or \"time\"", true);
            // Not a field of its own: it remembers which of the two times the step uses.
            s.atFrame = j.contains("frame");
            const std::vector<const char*> needs = Needs(s.action);
            // Looks in the JSON because the loaded member cannot tell a missing x from an x of 0.
            for (const char* field : needs)
                if (!j.contains(field)) fail(field, "required for " + std::string(EnumName(s.action)));
            // A field the action does not read would do nothing: a mistake of the script's.
            for (const auto& [key, value] : j.items()) {
                // These three go with every action. A "finger" on pointerDown, for instance, is in
                // neither list and is refused.
                bool used = key == "frame" || key == "time" || key == "do";
                for (const char* field : needs) used = used || key == field;
                for (const char* field : MayHave(s.action)) used = used || key == field;
                if (!used) fail(key, "not used by " + std::string(EnumName(s.action)));
            }
            // Only the two key actions are held to key names; setInt also has a key, but there it
            // names a stored value.
            if ((s.action == Action::KeyDown || s.action == Action::KeyUp) && !IsKeyName(s.key))
                fail("key", "no key is named '" + s.key + "' (space, up, down, left, right, escape, enter, a to z, 0 to 9)");
            // Comes before CheckCall, which passes the list on to the method's own check.
            if (!s.args.is_array()) fail("args", "expected a list, found " + JsonFile::Quote(s.args));
            if (s.action == Action::Call) CheckCall(s, fail);
        } catch (const ContentError& e) {
            // The inner message names the field, this adds where the step is, as in "script
            // demo.json, step 3: ...".
            throw ContentError(where + ": " + e.what(), true);
        }
        // Reached only by a step that passed every check. A later bad step still throws away the
        // whole script, so a caller never gets part of one.
        script.steps.push_back(std::move(s));
    }
    return script;
}

// The path serves twice: to read the file and to name the script in errors.
Script Script::Load(const std::string& path) { return Parse(JsonFile::Read(path, "script"), path); }
