/*
 * Builds the list of a type's fields and rules, then walks it to load, check, dump or copy an
 * object. Push adds a field and the chained modifiers adjust the last one added, so each must
 * follow the field it describes. Loading goes by the keys of the JSON and puts the place in front
 * of errors; dumping and copying go by the list. FindFault is a separate check of the finished
 * object, for references left unset and for rules.
 */
#include "platform/core/fields.h"

#include <cmath>

#include "platform/core/content_error.h"
#include "platform/core/json_file.h"
#include "platform/core/load_context.h"
#include "platform/core/near_name.h"

namespace {
std::string Number(double v) {
    // to_string writes six decimals, so stripping zeros stops at the point at the latest: 0.500000
    // becomes 0.5, and 10.000000 becomes 10 and not 1. An open bound prints as inf.
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Every number in `j` (itself, or the items of a list) lies within the field's bounds.
void CheckRange(const FieldInfo& f, const nlohmann::json& j) {
    if (std::isinf(f.min) && std::isinf(f.max)) return;
    auto check = [&](const nlohmann::json& v) {
        // Other kinds of value pass, such as colour strings; judging the type is left to the
        // codec. Lists inside a list are not looked into.
        if (v.is_number() && !(v.get<double>() >= f.min && v.get<double>() <= f.max))
            throw ContentError("value " + JsonFile::Quote(v) + " is outside " + Number(f.min) + " to " + Number(f.max));
    };
    if (j.is_array())
        for (const auto& v : j) check(v);
    else
        check(j);
}
}  // namespace

FieldInfo& Fields::Push(const char* name, bool authored) {
    FieldInfo& f = list_.emplace_back();
    f.name = name;
    f.authored = authored;
    return f;
}

Fields& Fields::Doc(const char* text) {
    list_.back().doc = text;
    return *this;
}

Fields& Fields::Range(double min, double max) {
    list_.back().min = min;
    list_.back().max = max;
    return *this;
}

Fields& Fields::Required() {
    list_.back().required = true;
    return *this;
}

Fields& Fields::Set() {
    list_.back().mustBeSet = true;
    return *this;
}

// Base entries go in front, so they are dumped and checked before the type's own. `base` must be
// another list, as inserting a range of a vector into itself is undefined.
Fields& Fields::Inherit(const Fields& base) {
    list_.insert(list_.begin(), base.list_.begin(), base.list_.end());
    rules_.insert(rules_.begin(), base.rules_.begin(), base.rules_.end());
    return *this;
}

// Returns the first fault only: unset references in field order, then the rules. Rules about the
// parent are skipped until the object is `placed`.
std::optional<Fields::Fault> Fields::FindFault(const Describable& target, bool placed) const {
    for (const auto& f : list_) {
        if (!f.mustBeSet || !f.firstUnset) continue;
        const long unset = f.firstUnset(target, f);
        if (unset < 0) continue;
        // The index from firstUnset names the entry: 2 in a list called targets gives targets[2].
        if (f.refList) return Fault{f.name + "[" + std::to_string(unset) + "]", "empty entry"};
        return Fault{f.name, "missing" + (f.doc.empty() ? std::string() : " (" + f.doc + ")")};
    }
    // An empty message means the rule holds. Otherwise the rule's field goes before the fault's
    // field, and its subject after the message.
    for (const auto& r : rules_)
        if (Fault fault = placed || !r.aboutParent ? r.check(target) : Fault{}; !fault.message.empty())
            return Fault{r.field + fault.field, fault.message + r.subject};
    return std::nullopt;
}

void Fields::LoadObject(Describable& target, const nlohmann::json& j, LoadContext& ctx,
                        std::initializer_list<std::string_view> reserved, const Fields* sibling) const {
    if (!j.is_object()) throw ContentError("expected an object, found " + std::string(j.type_name()) + " " + JsonFile::Quote(j));
    // The JSON library keeps keys sorted, so fields load in alphabetical order and not as
    // declared; a loader cannot count on another field being set already.
    for (const auto& [key, value] : j.items()) {
        bool skip = false;
        for (auto r : reserved) skip = skip || r == key;
        // Keys the caller handles itself and keys of the sibling list are no error here, which
        // lets two lists share one JSON object.
        if (skip || (sibling && sibling->Find(key))) continue;
        const FieldInfo* field = Find(key);
        // Entered before the unknown-key test, so that the place in that error includes the key.
        auto scope = ctx.EnterField(key);
        if (!field) {
            std::vector<std::string> known;
            for (const Fields* list : {this, sibling})
                for (size_t i = 0; list && i < list->list_.size(); ++i)
                    if (list->list_[i].authored) known.push_back(list->list_[i].name);
            throw ContentError(ctx.Where() + ": unknown field" + NearName::Hint(key, known), true);
        }
        // A dump's run-time values load back as content and change nothing.
        if (!field->authored) continue;
        // The innermost field at fault carries its doc; the fields around it add nothing.
        try {
            CheckRange(*field, value);
            field->load(target, value, ctx, *field);
        } catch (const ContentError& e) {
            if (e.Located()) throw;
            throw ContentError(ctx.Where() + ": " + e.what(), true, field->doc);
        } catch (const nlohmann::json::exception& e) {
            // Turns the JSON library's own errors into content errors, so callers get the place
            // with these too.
            throw ContentError(ctx.Where() + ": " + e.what(), true, field->doc);
        }
    }
    // Runs last, so the target already holds the loaded fields when this throws. A key present
    // with null counts as given, and the sibling's required fields are not checked.
    for (const auto& f : list_)
        if (f.required && !j.contains(f.name)) {
            auto scope = ctx.EnterField(f.name);
            throw ContentError(ctx.Where() + ": required", true, f.doc);
        }
}

nlohmann::json Fields::SaveObject(const Describable& source, DumpContext& ctx) const {
    nlohmann::json out = nlohmann::json::object();
    SaveInto(out, source, ctx);
    return out;
}

// Adds to what `out` already holds, so several lists can fill one object; a field of the same name
// is overwritten. Fields that are not authored are written too.
void Fields::SaveInto(nlohmann::json& out, const Describable& source, DumpContext& ctx) const {
    for (const auto& f : list_) out[f.name] = f.save(source, ctx, f);
}

void Fields::CopyObject(Describable& dst, const Describable& src, RemapTable& map) const {
    // A field without a copy function leaves the destination's value alone.
    for (const auto& f : list_)
        if (f.copy) f.copy(dst, src, map, f);
}
