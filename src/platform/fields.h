#pragma once
// Field lists: one description per authored type drives loading, copying with reference
// remapping, the state dump and validation.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/describable.h"
#include "platform/field_codec_fwd.h"

struct FieldInfo {
    std::string name;
    bool authored = true;  // false: shown in dumps only, never read from content
    std::function<void(Describable&, const nlohmann::json&, LoadContext&)> load;
    std::function<nlohmann::json(const Describable&, DumpContext&)> save;
    std::function<void(Describable&, const Describable&, RemapTable&)> copy;
};

template <class M>
struct FieldCodec;

class Fields {
public:
    // An authored field: loaded, copied and dumped.
    template <class Owner, class M>
    Fields& Add(const char* name, M Owner::*member) {
        FieldInfo info{name, true, {}, {}, {}};
        info.load = [member](Describable& d, const nlohmann::json& j, LoadContext& ctx) {
            FieldCodec<M>::Load(static_cast<Owner&>(d).*member, j, ctx);
        };
        info.save = [member](const Describable& d, DumpContext& ctx) {
            return FieldCodec<M>::Save(static_cast<const Owner&>(d).*member, ctx);
        };
        info.copy = [member](Describable& dst, const Describable& src, RemapTable& map) {
            FieldCodec<M>::Copy(static_cast<Owner&>(dst).*member, static_cast<const Owner&>(src).*member, map);
        };
        list_.push_back(std::move(info));
        return *this;
    }

    // Run-time state worth seeing in a dump; never authored and never copied.
    template <class Owner, class M>
    Fields& Show(const char* name, M Owner::*member) {
        FieldInfo info{name, false, {}, {}, {}};
        info.save = [member](const Describable& d, DumpContext& ctx) {
            return FieldCodec<M>::Save(static_cast<const Owner&>(d).*member, ctx);
        };
        list_.push_back(std::move(info));
        return *this;
    }

    // A computed value for dumps.
    template <class Owner, class F>
    Fields& ShowValue(const char* name, F getter) {
        FieldInfo info{name, false, {}, {}, {}};
        info.save = [getter](const Describable& d, DumpContext&) -> nlohmann::json {
            return getter(static_cast<const Owner&>(d));
        };
        list_.push_back(std::move(info));
        return *this;
    }

    const std::vector<FieldInfo>& List() const { return list_; }
    const FieldInfo* Find(std::string_view name) const {
        for (const auto& f : list_)
            if (f.name == name) return &f;
        return nullptr;
    }

    // Loads every key of a JSON object into `target`; unknown keys are errors.
    // `reserved` keys (like "type") are skipped.
    void LoadObject(Describable& target, const nlohmann::json& j, LoadContext& ctx,
                    std::initializer_list<std::string_view> reserved = {}) const;
    nlohmann::json SaveObject(const Describable& source, DumpContext& ctx) const;
    void CopyObject(Describable& dst, const Describable& src, RemapTable& map) const;

private:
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
