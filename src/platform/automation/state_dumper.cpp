/*
 * Turns the engine's state into JSON, either as one value in memory (Dump) or streamed to a FILE
 * (Write). Both take the clocks, store and journals from Rest and each object from DumpObject, so
 * a new field added there reaches both. Write lays out the outer object and the objects list by
 * hand and has to match the sorted keys and one-space indent of nlohmann's dump(1). Store keys and
 * log lines go through Printable first, because dump throws on invalid UTF-8.
 */
#include "platform/automation/state_dumper.h"

#include "platform/core/fields.h"
#include "platform/core/log.h"
#include "platform/scene/component.h"
#include "platform/scene/engine.h"
#include "platform/scene/type_registry.h"
#include "platform/store/key_value_store.h"

namespace {
// The length of the well-formed UTF-8 sequence at `at`, or 0 (overlong forms and surrogates included).
size_t Utf8Length(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length;
    unsigned char low = 0x80, high = 0xBF;  // the allowed range of the second byte
    // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so none of
    // them may lead.
    if (lead >= 0xC2 && lead <= 0xDF) length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // After E0, a second byte below A0 would encode a value under U+0800, which fits in two
        // bytes; after ED, one above 9F would give a surrogate.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        // After F0, a second byte below 90 would stay under U+10000; after F4, one above 8F would
        // pass U+10FFFF.
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The length test comes first, so a sequence cut off by the end of the text is refused without
    // reading past it.
    if (at + length > text.size() || byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (size_t i = 2; i < length; ++i)
        if ((byte(at + i) & 0xC0) != 0x80) return 0;
    return length;
}
}  // namespace

std::string StateDumper::Printable(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t at = 0; at < text.size();) {
        if (const size_t length = Utf8Length(text, at)) {
            out.append(text.substr(at, length));
            at += length;
        } else {
            static const char* const kHex = "0123456789abcdef";
            // Only one byte is consumed, so the next one is tested as a possible lead. A lone C3
            // comes out as the four characters \xc3.
            const auto byte = static_cast<unsigned char>(text[at++]);
            out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
        }
    }
    return out;
}

// Spelled as content spells an object entry, so a dump's objects load back as content.
nlohmann::json StateDumper::DumpObject(const GameObject& object, DumpContext& ctx) {
    nlohmann::json entry = FieldsOf<GameObject>().SaveObject(object, ctx);
    FieldsOf<Transform>().SaveInto(entry, object.transform(), ctx);
    nlohmann::json components = nlohmann::json::array();
    for (const auto& c : object.components()) {
        nlohmann::json item = {{"type", c->type().name}, {"enabled", c->enabled()}};
        // A type without a field table is dumped with just its type and enabled flag.
        if (c->type().fields) c->type().fields->SaveInto(item, *c, ctx);
        components.push_back(std::move(item));
    }
    entry["components"] = std::move(components);
    return entry;
}

nlohmann::json StateDumper::Dump(Engine& engine, DumpContext& ctx) {
    nlohmann::json objects = nlohmann::json::array();
    engine.ForEachObject([&](GameObject& o) { objects.push_back(DumpObject(o, ctx)); });
    nlohmann::json out = Rest(engine);
    out["objects"] = std::move(objects);
    return out;
}

bool StateDumper::Write(Engine& engine, DumpContext& ctx, std::FILE* out) {
    bool ok = true;
    // After the first short write `ok` stays false and nothing more is written.
    auto put = [&](std::string_view text) { ok = ok && std::fwrite(text.data(), 1, text.size(), out) == text.size(); };
    // A value at `depth` inside the document, indented as dump(1) indents it there.
    auto value = [&](const nlohmann::json& v, size_t depth) {
        const std::string text = v.dump(1);
        const std::string indent(depth, ' ');
        size_t from = 0;
        // dump escapes line breaks inside strings, so each '\n' found is layout. The indent goes
        // in after it: at depth 2, a line indented by one space ends up with three.
        for (size_t at; (at = text.find('\n', from)) != std::string::npos; from = at + 1) {
            put(std::string_view(text).substr(from, at + 1 - from));
            put(indent);
        }
        put(std::string_view(text).substr(from));
    };
    const nlohmann::json rest = Rest(engine);
    put("{");
    bool first = true;
    // The keys in the order a JSON object keeps them; the objects go between the others.
    auto key = [&](const std::string& name) {
        put(first ? "\n \"" : ",\n \"");
        first = false;
        put(name);
        put("\": ");
    };
    bool objectsWritten = false;
    auto objects = [&] {
        key("objects");
        bool any = false;
        engine.ForEachObject([&](GameObject& o) {
            put(any ? ",\n  " : "[\n  ");
            any = true;
            // The walk goes on after a failed write, but the costly JSON is no longer built.
            if (ok) value(DumpObject(o, ctx), 2);
        });
        put(any ? "\n ]" : "[]");
        objectsWritten = true;
    };
    for (const auto& [name, v] : rest.items()) {
        // "objects" sorts after "frame" and "journal" and before "realtime", so it is written when
        // the loop reaches "realtime".
        if (!objectsWritten && name > std::string("objects")) objects();
        key(name);
        value(v, 1);
    }
    if (!objectsWritten) objects();
    put("\n}\n");
    // Buffered bytes may only fail to reach the disk at the flush, so its result counts too.
    return ok && std::fflush(out) == 0 && !std::ferror(out);
}

nlohmann::json StateDumper::Rest(Engine& engine) {
    nlohmann::json store = nlohmann::json::object();
    for (const auto& [key, value] : engine.store().Entries()) store[Printable(key)] = value;

    nlohmann::json log = nlohmann::json::array();
    for (const auto& line : Log::Journal()) log.push_back({{"level", Log::LevelName(line.level)}, {"text", Printable(line.text)}});
    // nlohmann reads a braced list of pairs that each start with a string as an object, so this is
    // an object with one key, to which the channels are added.
    nlohmann::json journal = {{"log", std::move(log)}};
    for (const char* channel : {"haptics", "analytics", "social", "audio"})
        journal[channel] = engine.journal().Channel(channel);

    const TimeState& t = engine.time();
    return {{"frame", t.frameCount}, {"time", t.time}, {"realtime", t.realtime}, {"store", store}, {"journal", journal}};
}
