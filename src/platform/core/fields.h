#pragma once
// Field lists: one description per authored type drives loading, copying with reference
// remapping, the state dump and validation. A field's meaning and unit are written once, by
// the Doc after it in the list (content errors quote it); its member in the class header
// carries no comment of its own.
#include <cstring>
#include <functional>
#include <initializer_list>
#include <optional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/describable.h"
#include "platform/core/field_codec_fwd.h"

template <class M>
struct FieldCodec;
template <class T>
class Ref;

struct FieldInfo {
    std::string name;
    std::string doc;        // one line: meaning, unit or invariant; ends the field's content errors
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
    // For a reference or a list of references: the first entry that names nothing (0 for a
    // single reference), or -1 when all are set. Null for other kinds.
    long (*firstUnset)(const Describable&, const FieldInfo&) = nullptr;
    bool refList = false;    // firstUnset looks at a list
    bool mustBeSet = false;  // the content check refuses an unset reference (see Set)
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
        if constexpr (IsRefList<M>::value) {
            f.firstUnset = &FirstUnset<Owner, M>;
            f.refList = !IsRefList<M>::single;
        }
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
    // The reference (or every entry of the list of references) must name a live target once
    // the content is loaded; code may then use it without a check.
    Fields& Set();

    // A fault found by a structural rule: the field it concerns and what is wrong.
    struct Fault {
        std::string field;
        std::string message;
    };
    // A structural rule of the type that the content check enforces on every authored object
    // or record of it: `check` (a captureless lambda taking const Owner&) returns the fault's
    // message, or an empty text when the rule holds; or a Fault whose field is a part within
    // `field` ("[2].level"). Code relies on what the rules promise.
    template <class Owner, class F>
    Fields& Rule(const char* field, F) {
        static_assert(std::is_empty_v<F>, "the rule captures nothing");
        rules_.push_back({field, [](const Describable& d) {
                              auto result = F{}(static_cast<const Owner&>(d));
                              if constexpr (std::is_same_v<decltype(result), Fault>) return result;
                              else return Fault{"", std::string(std::move(result))};
                          }});
        return *this;
    }
    // The owner component's object must have a parent carrying a `Parent` component, wherever
    // it is placed (a prefab's own root is placed by whoever copies it, and is not held to it).
    template <class Owner, class Parent>
    Fields& NeedsParent(const char* parentType) {
        rules_.push_back({"", [](const Describable& d) {
                              const auto* parent = static_cast<const Owner&>(d).transform().parent();
                              const bool met = parent && parent->gameObject().template GetComponent<Parent>();
                              return Fault{"", met ? "" : "needs a parent with a "};
                          }, parentType, true});
        return *this;
    }
    // The owner component's object must carry a `Sibling` component as well.
    template <class Owner, class Sibling>
    Fields& NeedsSibling(const char* siblingType) {
        rules_.push_back({"", [](const Describable& d) {
                              const bool met = static_cast<const Owner&>(d).gameObject().template GetComponent<Sibling>();
                              return Fault{"", met ? "" : "needs a "};
                          }, siblingType});
        return *this;
    }
    // The first fault of `target` against the set references and the rules, if any; `placed`
    // false (a prefab's root) leaves out the rules about the parent.
    std::optional<Fault> FindFault(const Describable& target, bool placed = true) const;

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

    template <class M>
    struct IsRefList : std::false_type {};
    template <class T>
    struct IsRefList<Ref<T>> : std::true_type {
        static constexpr bool single = true;
    };
    template <class T>
    struct IsRefList<const T*> : std::true_type {  // a record
        static constexpr bool single = true;
    };
    template <class T>
    struct IsRefList<std::vector<T>> : IsRefList<T> {
        static constexpr bool single = false;
    };
    template <class T>
    static bool Live(const Ref<T>& r) { return r.TryGet() != nullptr; }
    template <class T>
    static bool Live(const T* p) { return p != nullptr; }
    template <class Owner, class M>
    static long FirstUnset(const Describable& d, const FieldInfo& f) {
        const M& m = MemberOf<Owner, M>(d, f);
        if constexpr (IsRefList<M>::single) {
            return Live(m) ? -1 : 0;
        } else {
            for (size_t i = 0; i < m.size(); ++i)
                if (!Live(m[i])) return static_cast<long>(i);
            return -1;
        }
    }

    struct StoredRule {
        std::string field;
        std::function<Fault(const Describable&)> check;
        std::string subject;  // for a needed component: its type, ending the message
        bool aboutParent = false;
    };

    std::vector<FieldInfo> list_;
    std::vector<StoredRule> rules_;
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
