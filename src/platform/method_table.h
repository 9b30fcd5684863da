/*
 * Lets methods be called by name with JSON arguments. Add wraps a member function in a type-erased
 * call, Find looks it up, and running it goes through Invoke, which converts the arguments.
 */
#pragma once
// The methods of a component type that authored events and automation scripts may call,
// by name, with arguments from JSON.
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

class Component;

using MethodCall = std::function<void(Component&, const nlohmann::json& args)>;

class MethodTable {
public:
    // The method's class is forgotten by the stored type, so the target passed later must really
    // be a C: the cast does not check.
    template <class C, class R, class... A>
    MethodTable& Add(const char* name, R (C::*method)(A...)) {
        entries_.push_back({name, [method](Component& target, const nlohmann::json& args) {
                                Invoke(static_cast<C&>(target), method, args, std::index_sequence_for<A...>{});
                            }});
        return *this;
    }

    // The first entry wins if a name was added twice. The pointer leads into entries_, so a later
    // Add may invalidate it.
    const MethodCall* Find(std::string_view name) const {
        for (const auto& e : entries_)
            if (e.name == name) return &e.call;
        return nullptr;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const auto& e : entries_) out.push_back(e.name);
        return out;
    }

private:
    // Too few arguments throw before the method runs, while extra ones are ignored. Decaying the
    // types lets a const std::string& parameter bind to a temporary string.
    template <class C, class R, class... A, size_t... I>
    static void Invoke(C& target, R (C::*method)(A...), const nlohmann::json& args, std::index_sequence<I...>) {
        if (sizeof...(A) > 0 && (!args.is_array() || args.size() < sizeof...(A)))
            throw std::invalid_argument("expected " + std::to_string(sizeof...(A)) + " argument(s)");
        (target.*method)(args.at(I).template get<std::decay_t<A>>()...);
    }

    struct Entry {
        std::string name;
        MethodCall call;
    };
    std::vector<Entry> entries_;
};
