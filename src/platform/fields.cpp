/*
 * Loads, dumps and copies an object by walking its type's field list. Loading follows the keys of
 * the JSON instead, so a field without a key is not touched, and a throw midway leaves earlier
 * fields changed.
 */
#include "platform/fields.h"

#include "platform/content_error.h"
#include "platform/load_context.h"

void Fields::LoadObject(Describable& target, const nlohmann::json& j, LoadContext& ctx,
                        std::initializer_list<std::string_view> reserved) const {
    if (!j.is_object()) throw ContentError("expected an object, found " + std::string(j.type_name()));
    for (const auto& [key, value] : j.items()) {
        bool skip = false;
        for (auto r : reserved) skip = skip || r == key;
        if (skip) continue;
        const FieldInfo* field = Find(key);
        // Entered before the check below, so that an unknown key is also reported from within its
        // own scope.
        auto scope = ctx.EnterField(key);
        if (!field || !field->authored) throw ContentError(ctx.Where() + ": unknown field", true);
        try {
            field->load(target, value, ctx);
        } catch (const ContentError& e) {
            // A located error already names its place; wrapping it again would add a second one.
            if (e.Located()) throw;
            throw ContentError(ctx.Where() + ": " + e.what(), true);
        } catch (const nlohmann::json::exception& e) {
            throw ContentError(ctx.Where() + ": " + e.what(), true);
        }
    }
}

nlohmann::json Fields::SaveObject(const Describable& source, DumpContext& ctx) const {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& f : list_) out[f.name] = f.save(source, ctx);
    return out;
}

void Fields::CopyObject(Describable& dst, const Describable& src, RemapTable& map) const {
    // Dump-only fields have no copy function.
    for (const auto& f : list_)
        if (f.copy) f.copy(dst, src, map);
}
