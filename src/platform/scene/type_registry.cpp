/*
 * Keeps one entry per registered type and finds it by name or by C++ type. The name map owns the
 * entries and the type map points at the same objects, so Add has to fill both together. Entries
 * are not removed or moved, which lets other entries hold pointers to them as their base.
 */
#include "platform/scene/type_registry.h"

#include <cctype>
#include <stdexcept>

#include "platform/scene/method_table.h"

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(const std::string& name, std::type_index type, bool& isNew) {
    isNew = false;
    // Looked up before the frozen check, so registering a known type again under its name still
    // works after the freeze.
    if (auto it = byType_.find(type); it != byType_.end()) {
        if (it->second->name != name)
            throw std::logic_error(ClassName(type.name()) + " is registered as " + it->second->name + ", not also as " + name);
        return *it->second;
    }
    if (frozen_)
        throw std::logic_error("type " + ClassName(type.name()) + " (" + name +
                               ") registered after start-up: the type list is frozen");
    // Components and records share this map, so a name can be used only once across both.
    if (byName_.count(name)) throw std::logic_error("two types registered as " + name);
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    // Taken before the pointer is moved into the map; the move leaves the object itself where it
    // is.
    TypeInfo& added = *info;
    byType_[type] = &added;
    byName_[name] = std::move(info);
    isNew = true;
    return added;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

std::vector<std::string> TypeRegistry::NamesThatMake(bool components) const {
    std::vector<std::string> out;
    // The map is sorted, so the names come out in order.
    for (const auto& [name, info] : byName_)
        if (components ? info->makeComponent != nullptr : info->makeRecord != nullptr) out.push_back(name);
    return out;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const MethodCall* TypeInfo::FindMethod(std::string_view name) const {
    // Starts at the type itself, so its own method hides one of the same name in a base.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t->methods)
            if (const MethodCall* call = t->methods->Find(name)) return call;
    return nullptr;
}

std::string TypeRegistry::ClassName(const char* mangled) {
    const std::string raw = mangled;
    const bool nested = !raw.empty() && raw[0] == 'N';
    std::string name;
    size_t at = nested ? 1 : 0;
    // Each part is a length followed by that many characters. "N2ui5PanelE" skips the N, reads 2
    // and "ui", then 5 and "Panel", and stops at the E.
    while (at < raw.size() && std::isdigit(static_cast<unsigned char>(raw[at]))) {
        size_t length = 0;
        while (at < raw.size() && std::isdigit(static_cast<unsigned char>(raw[at]))) length = length * 10 + static_cast<size_t>(raw[at++] - '0');
        if (length == 0 || at + length > raw.size()) return raw;
        name += (name.empty() ? "" : "::") + raw.substr(at, length);
        at += length;
    }
    const bool whole = nested ? at + 1 == raw.size() && raw[at] == 'E' : at == raw.size();
    return whole && !name.empty() ? name : raw;
}
