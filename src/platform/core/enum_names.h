#pragma once
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Names of an authored enumeration's values, in declaration order, for loading and dumping.
// A type opts in by specialising EnumNames with a `values` list of {value, name} pairs.
template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires { EnumNames<E>::values; };

template <class E>
std::string_view EnumName(E value) {
    for (const auto& [v, name] : EnumNames<E>::values)
        if (v == value) return name;
    return {};
}
