// What a field list adds to loading: ranges, required fields, dump-only fields that load back
// without effect, and base fields that come from the registered base type.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/content_error.h"
#include "platform/core/field_codecs.h"
#include "platform/core/load_context.h"
#include "platform/scene/component.h"
#include "platform/scene/type_registration.h"

namespace field_list_test {

using nlohmann::json;

struct Tuning : Describable {
    float speed = 1.0f;
    std::vector<float> steps;
    int32_t runs = 0;
    static void Describe(Fields& f) {
        // Doc, Range and Required each apply to the field added just before them, so their place
        // in the chain matters. On the vector the range is checked per element: [0, 2] fails on
        // the 2.
        f.Add("speed", &Tuning::speed)
            .Doc("metres per second")
            .Range(0, 10)
            .Required()
            .Add("steps", &Tuning::steps)
            .Range(-1, 1)
            .Show("runs", &Tuning::runs);
    }
};

TEST(FieldList, RangesRequiredAndDumpOnlyFields) {
    struct Case {
        const char* text;
        // Matched as a substring, so a case may give only the telling part.
        const char* error;  // part of the message; null when it loads
        const char* doc;    // what the fault's field holds, kept out of the message
    };
    const Case cases[] = {
        {R"({"speed": 4, "steps": [0.5, -1]})", nullptr, ""},
        {R"({"speed": 4, "runs": 99})", nullptr, ""},  // a dump's value: ignored
        {R"({"speed": 12})", "field 'speed': value 12 is outside 0 to 10", "metres per second"},
        {R"({"speed": -0.5})", "outside 0 to 10", "metres per second"},
        {R"({"speed": 1, "steps": [0, 2]})", "field 'steps': value 2 is outside -1 to 1", ""},
        {R"({"steps": []})", "field 'speed': required", "metres per second"},
        {R"({"speed": 1, "sped": 2})", "field 'sped': unknown field (did you mean 'speed'?)", ""},
        {R"({"speed": 1, "Speed": 2})", "field 'Speed': unknown field (did you mean 'speed'?)", ""},
        {R"({"speed": 1, "pace": 2})", "field 'pace': unknown field", ""},
        {R"({"speed": "fast"})", "expected a number, found string \"fast\"", "metres per second"},
    };
    for (const auto& c : cases) {
        Tuning t;
        LoadContext ctx;
        ctx.file = "tuning.json";
        try {
            // Throws on a fault, so the two checks below run only for text that loaded; reaching
            // them with an expected error is itself a failure.
            FieldsOf<Tuning>().LoadObject(t, json::parse(c.text), ctx);
            EXPECT_EQ(c.error, nullptr) << c.text;
            // Holds even for the case whose text says 99.
            EXPECT_EQ(t.runs, 0) << c.text;
        } catch (const ContentError& e) {
            // An assert rather than an expect, because the next line would build a string search
            // from the null pointer.
            ASSERT_NE(c.error, nullptr) << c.text << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
            EXPECT_EQ(e.Doc(), c.doc) << e.what();
            const auto hints = [](const std::string& text) { return text.find("did you mean") != std::string::npos; };
            // The substring check alone would let 'pace' pass with a suggestion tacked on the end,
            // so the presence of a hint must agree both ways.
            EXPECT_EQ(hints(e.what()), hints(c.error)) << e.what();
            // An empty string is found in any text, so cases without a doc must skip this check.
            if (*c.doc) {
                EXPECT_EQ(std::string(e.what()).find(c.doc), std::string::npos) << e.what();
            }
            // Searching backwards from position 0 can match only at the start, so this asks that
            // the message begin with the file name.
            EXPECT_EQ(std::string(e.what()).rfind("tuning.json", 0), 0u) << e.what();
        }
    }
}

class Shape : public Component {
public:
    float size = 1;
    static void Describe(Fields& f) { f.Add("size", &Shape::size); }
};
class Ring : public Shape {
public:
    float hole = 0;
    // Lists only its own field; "size" has to come from the registered base.
    static void Describe(Fields& f) { f.Add("hole", &Ring::hole); }
};
// Square::Describe still resolves to the inherited Shape::Describe, so calling it on top of the
// base's fields would list "size" twice.
class Square : public Shape {};  // no fields of its own

std::vector<std::string> Names(const TypeInfo& type) {
    std::vector<std::string> out;
    for (const auto& f : type.fields->List()) out.push_back(f.name);
    return out;
}

TEST(FieldList, BaseFieldsComeFromTheRegisteredBaseOnce) {
    TypeRegistry r;  // its own list: the process's is frozen
    // Shape goes in first because the two types below name it as their base. Its fields then come
    // ahead of their own: "size" before "hole".
    r.Component<Shape, Component>("TestShape");
    EXPECT_EQ(Names(r.Component<Ring, Shape>("TestRing")), (std::vector<std::string>{"size", "hole"}));
    EXPECT_EQ(Names(r.Component<Square, Shape>("TestSquare")), (std::vector<std::string>{"size"}));
}

}  // namespace field_list_test
