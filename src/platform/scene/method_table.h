#pragma once
// The methods of a component type that authored events and automation scripts may call,
// by name, with arguments from JSON.
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/json_file.h"

class Component;

// One callable method: plain functions over the stored member function pointer, so no wrapper
// object is made per method.
class MethodCall {
public:
    void operator()(Component& target, const nlohmann::json& args) const { invoke_(target, args, *this); }
    int arity() const { return arity_; }
    // Throws std::invalid_argument when authored arguments cannot be passed to the method.
    void CheckArgs(const nlohmann::json& args) const { check_(args); }
    // The same for a direct call (a script's), which hands every argument itself.
    void CheckCall(const nlohmann::json& args) const {
        if (args.is_array() && args.empty() && arity_ > 0)
            throw std::invalid_argument("takes " + std::to_string(arity_) + " argument(s), given 0");
        check_(args);
    }

private:
    friend class MethodTable;
    int arity_ = 0;
    void (*invoke_)(Component&, const nlohmann::json&, const MethodCall&) = nullptr;
    void (*check_)(const nlohmann::json&) = nullptr;
    alignas(std::max_align_t) unsigned char method_[2 * sizeof(void*)] = {};
};

class MethodTable {
public:
    template <class C, class R, class... A>
    MethodTable& Add(const char* name, R (C::*method)(A...)) {
        using Method = R (C::*)(A...);
        static_assert(sizeof(Method) <= sizeof(MethodCall::method_), "a member function pointer fits the slot");
        Entry& e = entries_.emplace_back();
        e.name = name;
        e.call.arity_ = static_cast<int>(sizeof...(A));
        std::memcpy(e.call.method_, &method, sizeof method);
        e.call.invoke_ = [](Component& target, const nlohmann::json& args, const MethodCall& self) {
            Method m;
            std::memcpy(&m, self.method_, sizeof m);
            Invoke(static_cast<C&>(target), m, args, std::index_sequence_for<A...>{});
        };
        e.call.check_ = [](const nlohmann::json& args) { Check<A...>(args, std::index_sequence_for<A...>{}); };
        return *this;
    }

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
    template <class C, class R, class... A, size_t... I>
    static void Invoke(C& target, R (C::*method)(A...), const nlohmann::json& args, std::index_sequence<I...>) {
        // Every argument is used and of the parameter's kind: 1.5 is no integer, and an extra
        // argument would be dropped without a word.
        if (!args.is_array() || args.size() != sizeof...(A))
            throw std::invalid_argument("takes " + std::to_string(sizeof...(A)) + " argument(s), given " +
                                        std::to_string(args.is_array() ? args.size() : 1));
        (CheckOne<std::decay_t<A>>(args[I], I), ...);
        (target.*method)(args.at(I).template get<std::decay_t<A>>()...);
    }

    template <class X>
    static const char* Kind() {
        if constexpr (std::is_same_v<X, bool>) return "a boolean";
        else if constexpr (std::is_integral_v<X>) return "a whole number in the parameter's range";
        else if constexpr (std::is_arithmetic_v<X>) return "a number";
        else if constexpr (std::is_same_v<X, std::string>) return "a string";
        else return "a value of the parameter's type";
    }
    template <class X>
    static void CheckOne(const nlohmann::json& arg, size_t index) {
        bool fits = true;
        if constexpr (std::is_same_v<X, bool>) {
            fits = arg.is_boolean();
        } else if constexpr (std::is_integral_v<X>) {
            const double v = arg.is_number() ? arg.template get<double>() : 0.5;
            fits = std::floor(v) == v && v >= static_cast<double>(std::numeric_limits<X>::min()) &&
                   v <= static_cast<double>(std::numeric_limits<X>::max());
        } else if constexpr (std::is_arithmetic_v<X>) {
            fits = arg.is_number();
        } else if constexpr (std::is_same_v<X, std::string>) {
            fits = arg.is_string();
        }
        if (!fits)
            throw std::invalid_argument("argument " + std::to_string(index + 1) + ": expected " + Kind<X>() + ", found " +
                                        JsonFile::Quote(arg));
    }
    // An empty list leaves the arguments to the caller (an event handing its own values).
    template <class... A, size_t... I>
    static void Check(const nlohmann::json& args, std::index_sequence<I...>) {
        if (!args.is_array()) throw std::invalid_argument("arguments must be a list");
        if (args.empty()) return;
        if (args.size() != sizeof...(A))
            throw std::invalid_argument("takes " + std::to_string(sizeof...(A)) + " argument(s), given " +
                                        std::to_string(args.size()));
        (CheckOne<std::decay_t<A>>(args[I], I), ...);
    }

    struct Entry {
        std::string name;
        MethodCall call;
    };
    std::vector<Entry> entries_;
};
