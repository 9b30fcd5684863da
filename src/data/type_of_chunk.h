/*
 * Defines the chunk kinds with fixed integer values and their names.
 */
#pragma once
#include <cstdint>
#include <string_view>
#include <utility>

#include "platform/core/enum_names.h"

enum class TypeOfChunk : int32_t { Traversal = 0, Gameplay = 1, Connection = 2 };

/* A kind added to the enum needs its own row here. */
template <>
struct EnumNames<TypeOfChunk> {
    static constexpr std::pair<TypeOfChunk, std::string_view> values[] = {
        {TypeOfChunk::Traversal, "Traversal"}, {TypeOfChunk::Gameplay, "Gameplay"}, {TypeOfChunk::Connection, "Connection"}};
};
