#pragma once
// Field lists: one description per authored type drives loading, copying with reference
// remapping, the state dump and validation.
#include <cstring>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/describable.h"
#include "platform/field_codec_fwd.h"

template <class M>
struct FieldCodec;

struct FieldInfo {
    std::string name;
    std::string doc;        // one line: meaning, unit or invariant
    bool authored = true;   // false: shown in dumps only; a dump's value is ignored on load
    bool required = false;  // content must give it
    // Inclusive bounds of every number the field holds.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
    // The codec of the field's kind through plain functions, one set per kind and owner rather
    // than a wrapper object per field; `slot` holds the data member pointer they read, if any.
    void (*load)(Describable&, const nlohmann::json&, LoadContext&, const FieldInfo&) = nullptr;
    nlohmann::json (*save)(const Describable&, DumpContext&, const FieldInfo&) = nullptr;
    void (*copy)(Describable&, const Describable&, RemapTable&, const FieldInfo&) = nullptr;
    alignas(std::max_align_t) unsigned char slot[sizeof(int Describable::*)] = {};
};

class Fields {
public:
    // An authored field: loaded, copied and dumped.
    template <class Owner, class M>
    Fields& Add(const char* name, M Owner::*member) {
        FieldInfo& f = Push(name, true, member);
        f.load = &LoadMember<Owner, M>;
        f.copy = &CopyMember<Owner, M>;
        return *this;
    }

    // An authored value reached through a getter and a setter (captureless lambdas), for state
    // that must be set through its owner. `Codec` reads and writes the value (Load and Save).
    template <class Owner, class V, class Codec = FieldCodec<V>, class Get, class Set>
    Fields& Property(const char* name, Get, Set) {
        static_assert(std::is_empty_v<Get> && std::is_empty_v<Set>, "getter and setter capture nothing");
        FieldInfo& f = Push(name, true);
        f.load = [](Describable& d, const nlohmann::json& j, LoadContext& ctx, const FieldInfo&) {
            V v = Get{}(static_cast<const Owner&>(d));
            Codec::Load(v, j, ctx);
            Set{}(static_cast<Owner&>(d), v);
        };
        f.save = [](const Describable& d, DumpContext& ctx, const FieldInfo&) {
            return Codec::Save(Get{}(static_cast<const Owner&>(d)), ctx);
        };
        f.copy = [](Describable& dst, const Describable& src, RemapTable&, const FieldInfo&) {
            Set{}(static_cast<Owner&>(dst), Get{}(static_cast<const Owner&>(src)));
        };
        return *this;
    }

    // Run-time state worth seeing in a dump; never authored and never copied.
    template <class Owner, class M>
    Fields& Show(const char* name, M Owner::*member) {
        Push(name, false, member);
        return *this;
    }

    // A computed value for dumps (a captureless lambda).
    template <class Owner, class F>
    Fields& ShowValue(const char* name, F) {
        static_assert(std::is_empty_v<F>, "the getter captures nothing");
        FieldInfo& f = Push(name, false);
        f.save = [](const Describable& d, DumpContext&, const FieldInfo&) -> nlohmann::json {
            return F{}(static_cast<const Owner&>(d));
        };
        return *this;
    }

    // Refinements of the field added last.
    Fields& Doc(const char* text);
    Fields& Range(double min, double max);
    Fields& Required();

    // The fields of `base` first (a registered base type's list).
    Fields& Inherit(const Fields& base);

    const std::vector<FieldInfo>& List() const { return list_; }
    const FieldInfo* Find(std::string_view name) const {
        for (const auto& f : list_)
            if (f.name == name) return &f;
        return nullptr;
    }

    // Loads every key of a JSON object into `target`; unknown keys are errors, dump-only
    // fields are skipped, required fields must be there. `reserved` keys (like "type") and
    // the fields of `sibling` (another list sharing the same JSON object) are left alone.
    void LoadObject(Describable& target, const nlohmann::json& j, LoadContext& ctx,
                    std::initializer_list<std::string_view> reserved = {}, const Fields* sibling = nullptr) const;
    nlohmann::json SaveObject(const Describable& source, DumpContext& ctx) const;
    // Adds the fields to an object that already holds others.
    void SaveInto(nlohmann::json& out, const Describable& source, DumpContext& ctx) const;
    void CopyObject(Describable& dst, const Describable& src, RemapTable& map) const;

private:
    template <class Owner, class M>
    static M& MemberOf(Describable& d, const FieldInfo& f) {
        M Owner::*m;
        std::memcpy(&m, f.slot, sizeof m);
        return static_cast<Owner&>(d).*m;
    }
    template <class Owner, class M>
    static const M& MemberOf(const Describable& d, const FieldInfo& f) {
        M Owner::*m;
        std::memcpy(&m, f.slot, sizeof m);
        return static_cast<const Owner&>(d).*m;
    }
    template <class Owner, class M>
    static void LoadMember(Describable& d, const nlohmann::json& j, LoadContext& ctx, const FieldInfo& f) {
        FieldCodec<M>::Load(MemberOf<Owner, M>(d, f), j, ctx);
    }
    template <class Owner, class M>
    static nlohmann::json SaveMember(const Describable& d, DumpContext& ctx, const FieldInfo& f) {
        return FieldCodec<M>::Save(MemberOf<Owner, M>(d, f), ctx);
    }
    template <class Owner, class M>
    static void CopyMember(Describable& dst, const Describable& src, RemapTable& map, const FieldInfo& f) {
        FieldCodec<M>::Copy(MemberOf<Owner, M>(dst, f), MemberOf<Owner, M>(src, f), map);
    }

    FieldInfo& Push(const char* name, bool authored);
    template <class Owner, class M>
    FieldInfo& Push(const char* name, bool authored, M Owner::*member) {
        static_assert(sizeof member == sizeof(FieldInfo::slot), "a data member pointer fits the slot");
        FieldInfo& f = Push(name, authored);
        std::memcpy(f.slot, &member, sizeof member);
        f.save = &SaveMember<Owner, M>;
        return f;
    }

    std::vector<FieldInfo> list_;
};

// The field list of a type with a static Describe(Fields&), built once.
template <class T>
const Fields& FieldsOf() {
    static const Fields fields = [] {
        Fields f;
        T::Describe(f);
        return f;
    }();
    return fields;
}
