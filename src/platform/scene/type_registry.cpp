#include "platform/scene/type_registry.h"

#include <cctype>
#include <stdexcept>

#include "platform/scene/method_table.h"

TypeRegistry& TypeRegistry::Get() {
    static TypeRegistry registry;
    return registry;
}

TypeInfo& TypeRegistry::Add(std::string name, std::type_index type) {
    if (auto it = byType_.find(type); it != byType_.end()) {
        TypeInfo& existing = *it->second;
        if (existing.name != name) {  // first met under its C++ name, now named properly
            auto node = byName_.extract(existing.name);
            node.key() = name;
            existing.name = name;
            byName_.insert(std::move(node));
        }
        return existing;
    }
    if (byName_.count(name)) throw std::logic_error("two types registered as " + name);
    auto info = std::make_unique<TypeInfo>();
    info->name = name;
    info->type = type;
    TypeInfo& ref = *info;
    byType_[type] = &ref;
    byName_[std::move(name)] = std::move(info);
    return ref;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

std::vector<std::string> TypeRegistry::NamesThatMake(bool components) const {
    std::vector<std::string> out;
    for (const auto& [name, info] : byName_)
        if (components ? info->makeComponent != nullptr : info->makeRecord != nullptr) out.push_back(name);
    return out;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

const MethodCall* TypeInfo::FindMethod(std::string_view name) const {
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
