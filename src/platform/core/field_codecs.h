/*
 * Reads, dumps and copies a field according to its C++ type: the FieldCodec specialisation picked
 * at compile time supplies Load, Save and Copy. Containers and nested structs hand their parts to
 * the parts' own codecs with the same context, so one call walks a whole value. Load throws
 * ContentError for content of the wrong kind; scalars leave the place to the caller, while lists
 * and maps add it for each element. Containers copy element by element instead of by assignment,
 * so that the RemapTable reaches whatever is nested in them.
 */
#pragma once
// How each kind of field is read from content, written to dumps and copied.
#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <nlohmann/json.hpp>

#include "platform/core/content_error.h"
#include "platform/core/dump_context.h"
#include "platform/core/enum_names.h"
#include "platform/core/fields.h"
#include "platform/core/load_context.h"
#include "platform/core/record.h"
#include "platform/core/remap_table.h"

namespace codec {
// Never comes back, so the code after a failed type check can take the type as settled.
[[noreturn]] void WrongType(const char* expected, const nlohmann::json& j);
float Number(const nlohmann::json& j);
// Numbers of a fixed-size array, or "#RRGGBB[AA]" for four-component colours.
void Numbers(const nlohmann::json& j, float* out, int count);
nlohmann::json Array(const float* v, int count);
}  // namespace codec

// Declared without a body, so a field whose type has no specialisation fails to compile.
template <class M>
struct FieldCodec;

template <>
struct FieldCodec<bool> {
    static void Load(bool& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_boolean()) codec::WrongType("a boolean", j);
        v = j.get<bool>();
    }
    static nlohmann::json Save(bool v, DumpContext&) { return v; }
    static void Copy(bool& d, bool s, RemapTable&) { d = s; }
};

template <>
struct FieldCodec<int32_t> {
    static void Load(int32_t& v, const nlohmann::json& j, LoadContext&) {
        // 1.0 is refused as well, since the parser stores it as a floating-point number.
        if (!j.is_number_integer()) codec::WrongType("an integer", j);
        // Unsigned values above the signed range would wrap in get<int64_t>.
        const bool tooBig = j.is_number_unsigned() && j.get<uint64_t>() > uint64_t(std::numeric_limits<int32_t>::max());
        // The 0 only fills in until the throw below. Read as int64_t, 18446744073709551615 would
        // become -1 and pass the range test.
        int64_t x = tooBig ? 0 : j.get<int64_t>();
        if (tooBig || x < std::numeric_limits<int32_t>::min() || x > std::numeric_limits<int32_t>::max())
            throw ContentError("value " + j.dump() + " does not fit a 32-bit integer");
        v = static_cast<int32_t>(x);
    }
    static nlohmann::json Save(int32_t v, DumpContext&) { return v; }
    static void Copy(int32_t& d, int32_t s, RemapTable&) { d = s; }
};

template <>
struct FieldCodec<uint32_t> {
    static void Load(uint32_t& v, const nlohmann::json& j, LoadContext&) {
        const bool negative = j.is_number_integer() && !j.is_number_unsigned() && j.get<int64_t>() < 0;
        // The type is settled before the value is read: get<uint64_t> on a string would throw the
        // JSON library's own error instead of this message.
        if (!j.is_number_integer() || negative || j.get<uint64_t>() > std::numeric_limits<uint32_t>::max())
            throw ContentError("expected a whole number from 0 to 4294967295, found " + j.dump());
        v = static_cast<uint32_t>(j.get<uint64_t>());
    }
    static nlohmann::json Save(uint32_t v, DumpContext&) { return v; }
    static void Copy(uint32_t& d, uint32_t s, RemapTable&) { d = s; }
};

template <>
struct FieldCodec<float> {
    static void Load(float& v, const nlohmann::json& j, LoadContext&) { v = codec::Number(j); }
    // The JSON value holds a double, so 0.1f shows in a dump as 0.10000000149011612.
    static nlohmann::json Save(float v, DumpContext&) { return v; }
    static void Copy(float& d, float s, RemapTable&) { d = s; }
};

template <>
struct FieldCodec<double> {
    static void Load(double& v, const nlohmann::json& j, LoadContext&) {
        // Whole numbers are accepted too. No range test is needed, since the JSON library keeps
        // its floating-point numbers as doubles.
        if (!j.is_number()) codec::WrongType("a number", j);
        v = j.get<double>();
    }
    static nlohmann::json Save(double v, DumpContext&) { return v; }
    static void Copy(double& d, double s, RemapTable&) { d = s; }
};

template <>
struct FieldCodec<std::string> {
    static void Load(std::string& v, const nlohmann::json& j, LoadContext&) {
        if (!j.is_string()) codec::WrongType("a string", j);
        v = j.get<std::string>();
    }
    static nlohmann::json Save(const std::string& v, DumpContext&) { return v; }
    static void Copy(std::string& d, const std::string& s, RemapTable&) { d = s; }
};

template <int N>
struct FieldCodec<glm::vec<N, float, glm::defaultp>> {
    using V = glm::vec<N, float, glm::defaultp>;
    // The components lie side by side, so the address of the first serves as an array of N floats.
    // With N at 4 a colour string is accepted as well.
    static void Load(V& v, const nlohmann::json& j, LoadContext&) { codec::Numbers(j, &v[0], N); }
    static nlohmann::json Save(const V& v, DumpContext&) { return codec::Array(&v[0], N); }
    static void Copy(V& d, const V& s, RemapTable&) { d = s; }
};

// Rotations: [x, y, z] Euler angles in degrees (applied z, x, y) or a quaternion [x, y, z, w].
template <>
struct FieldCodec<glm::quat> {
    static void Load(glm::quat& q, const nlohmann::json& j, LoadContext&);
    // Writes four numbers, so that Load takes them back through its quaternion branch and not as
    // Euler angles.
    static nlohmann::json Save(const glm::quat& q, DumpContext&) {
        return nlohmann::json::array({q.x, q.y, q.z, q.w});
    }
    static void Copy(glm::quat& d, const glm::quat& s, RemapTable&) { d = s; }
};

template <NamedEnum E>
struct FieldCodec<E> {
    static void Load(E& v, const nlohmann::json& j, LoadContext&) {
        if (j.is_string()) {
            for (const auto& [value, name] : EnumNames<E>::values)
                if (name == j.get<std::string>()) {
                    v = value;
                    return;
                }
            // Reached only when no name matched; the message lists the choices in declaration
            // order.
            std::string known;
            for (const auto& [value, name] : EnumNames<E>::values) known += (known.empty() ? "" : ", ") + std::string(name);
            throw ContentError("unknown value '" + j.get<std::string>() + "' (expected one of " + known + ")");
        }
        codec::WrongType("an enumeration name", j);
    }
    // A value absent from the list dumps as an empty string, because EnumName finds no name for
    // it.
    static nlohmann::json Save(E v, DumpContext&) { return std::string(EnumName(v)); }
    static void Copy(E& d, E s, RemapTable&) { d = s; }
};

template <class R>
    requires std::is_base_of_v<Record, R>
struct FieldCodec<const R*> {
    static void Load(const R*& v, const nlohmann::json& j, LoadContext& ctx) {
        // Null loads without an error. A reference that must not stay unset is caught later by
        // Fields::FindFault, not here.
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) codec::WrongType("a record path", j);
        const Record* record = ctx.LoadRecord(j.get<std::string>());
        // The cast gives null both for a record of another type and for a null record, so either
        // ends in the error below.
        v = dynamic_cast<const R*>(record);
        if (!v) throw ContentError("record '" + j.get<std::string>() + "' is not of the expected type");
    }
    static nlohmann::json Save(const R* v, DumpContext& ctx) { return ctx.PathOf(static_cast<const Record*>(v)); }
    // Copies the pointer alone: both sides then share one record, and the remap table has no part
    // in it.
    static void Copy(const R*& d, const R* s, RemapTable&) { d = s; }
};

template <class X>
struct FieldCodec<std::vector<X>> {
    static void Load(std::vector<X>& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_array()) codec::WrongType("a list", j);
        // Clearing first makes every element start from its default; resizing alone would let old
        // elements show through where the new content omits a field. The full size is set before
        // loading, so elements do not move while they are being filled.
        v.clear();
        v.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            // The scope has to outlive the Locate call, whose second function asks for the place
            // while this index is still entered. An error already located deeper down passes
            // through unchanged.
            auto scope = ctx.EnterIndex(i);
            ContentError::Locate([&] { FieldCodec<X>::Load(v[i], j[i], ctx); }, [&] { return ctx.Where(); });
        }
    }
    static nlohmann::json Save(const std::vector<X>& v, DumpContext& ctx) {
        nlohmann::json out = nlohmann::json::array();
        for (const auto& x : v) out.push_back(FieldCodec<X>::Save(x, ctx));
        return out;
    }
    // Elements that `d` already has are copied over in place, so a part whose codec copies nothing
    // keeps its old value there.
    static void Copy(std::vector<X>& d, const std::vector<X>& s, RemapTable& map) {
        d.resize(s.size());
        for (size_t i = 0; i < s.size(); ++i) FieldCodec<X>::Copy(d[i], s[i], map);
    }
};

template <class X>
struct FieldCodec<std::map<std::string, X>> {
    static void Load(std::map<std::string, X>& v, const nlohmann::json& j, LoadContext& ctx) {
        if (!j.is_object()) codec::WrongType("an object of named values", j);
        v.clear();
        for (const auto& item : j.items()) {  // not a structured binding: the web's compiler cannot capture one
            auto scope = ctx.EnterField(item.key());
            // Indexing by the key creates the entry before it loads, so a failure leaves a default
            // or half-loaded entry in `v`.
            ContentError::Locate([&] { FieldCodec<X>::Load(v[item.key()], item.value(), ctx); }, [&] { return ctx.Where(); });
        }
    }
    static nlohmann::json Save(const std::map<std::string, X>& v, DumpContext& ctx) {
        nlohmann::json out = nlohmann::json::object();
        for (const auto& [key, value] : v) out[key] = FieldCodec<X>::Save(value, ctx);
        return out;
    }
    static void Copy(std::map<std::string, X>& d, const std::map<std::string, X>& s, RemapTable& map) {
        // Without this, keys that only `d` has would survive the copy.
        d.clear();
        for (const auto& [key, value] : s) FieldCodec<X>::Copy(d[key], value, map);
    }
};

// Raw JSON (the arguments of authored calls).
template <>
struct FieldCodec<nlohmann::json> {
    // Any JSON is accepted, null included; its meaning is checked by whoever uses it.
    static void Load(nlohmann::json& v, const nlohmann::json& j, LoadContext&) { v = j; }
    static nlohmann::json Save(const nlohmann::json& v, DumpContext&) { return v; }
    static void Copy(nlohmann::json& d, const nlohmann::json& s, RemapTable&) { d = s; }
};

// A plain struct nested by value, with its own field list.
template <class S>
    requires(std::is_base_of_v<Describable, S> && !std::is_base_of_v<Object, S> &&
             requires(Fields& f) { S::Describe(f); })
struct FieldCodec<S> {
    // Members whose keys are missing from `j` keep what `v` held. Inside a list or map that is the
    // default, as those codecs start from fresh elements.
    static void Load(S& v, const nlohmann::json& j, LoadContext& ctx) { FieldsOf<S>().LoadObject(v, j, ctx); }
    static nlohmann::json Save(const S& v, DumpContext& ctx) { return FieldsOf<S>().SaveObject(v, ctx); }
    static void Copy(S& d, const S& s, RemapTable& map) { FieldsOf<S>().CopyObject(d, s, map); }
};

// Run-time values that show themselves in dumps and are never authored.
template <class S>
    requires requires(const S& s) {
        { s.ToJson() } -> std::convertible_to<nlohmann::json>;
    }
// A type that met both this constraint and the nested struct's would be ambiguous, so a described
// struct must not also have a ToJson that converts to JSON.
struct FieldCodec<S> {
    // Fields::LoadObject passes over fields not marked as authored before it calls their loader,
    // so a dump holding such a value still loads; a field marked authored would fail here.
    static void Load(S&, const nlohmann::json&, LoadContext&) { throw ContentError("this field is not authored"); }
    static nlohmann::json Save(const S& v, DumpContext&) { return v.ToJson(); }
    // The destination keeps its own run-time state.
    static void Copy(S&, const S&, RemapTable&) {}
};
