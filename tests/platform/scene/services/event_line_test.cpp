// Report lines are written without a JSON tree; they must read back as the tree they stand for,
// byte for byte as the tree would write itself (keys given sorted, as a tree keeps them), so the
// report files stay what they were.
#include "platform/scene/services/event_line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include <nlohmann/json.hpp>

namespace {

struct Case {
    const char* name;
    std::function<void(EventLine&)> write;
    nlohmann::json tree;
};

}  // namespace

TEST(EventLineTest, WritesWhatTheTreeWouldWrite) {
    using nlohmann::json;
    const Case cases[] = {
        {"empty", [](EventLine&) {}, json::object()},
        {"text and numbers",
         [](EventLine& l) { l.Text("event", "progression").Bool("on", false).Int("statusCode", -2); },
         {{"event", "progression"}, {"statusCode", -2}, {"on", false}}},
        {"quotes, backslashes and control bytes",
         [](EventLine& l) { l.Text("a\"b", std::string("q\"\\/\b\f\n\r\t\x01\x1f", 12)); },
         {{"a\"b", std::string("q\"\\/\b\f\n\r\t\x01\x1f", 12)}}},
        {"UTF-8 as it is", [](EventLine& l) { l.Text("name", "niveau \xc3\xa9t\xc3\xa9 \xe2\x9c\x93"); },
         {{"name", "niveau \xc3\xa9t\xc3\xa9 \xe2\x9c\x93"}}},
        {"fractions and whole numbers",
         [](EventLine& l) { l.Number("big", 1e21).Number("float", static_cast<double>(0.1f)).Number("half", 0.5).Number("two", 2.0); },
         {{"half", 0.5}, {"two", 2.0}, {"float", static_cast<double>(0.1f)}, {"big", 1e21}}},
        {"no number, not a number",
         [](EventLine& l) {
             l.Number("inf", std::numeric_limits<double>::infinity()).Number("nan", std::nan("")).Number("none", std::nullopt);
         },
         {{"none", nullptr}, {"nan", nullptr}, {"inf", nullptr}}},
        {"nested objects, empty and not",
         [](EventLine& l) { l.Open("empty").Close().Open("p").Int("level", 7).Int("x", 1).Close().Text("z", ""); },
         {{"empty", json::object()}, {"p", {{"level", 7}, {"x", 1}}}, {"z", ""}}},
    };
    std::string buffer = "left over from the last line";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EventLine line(buffer);
        c.write(line);
        const std::string& written = line.End();
        EXPECT_EQ(written, c.tree.dump() + "\n");
        EXPECT_EQ(json::parse(written), c.tree);
    }
}
