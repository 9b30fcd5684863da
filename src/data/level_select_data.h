#pragma once
#include <string>

#include "platform/core/describable.h"

class Fields;

// One entry of the order of play, by level id.
struct LevelSelectData : Describable {
    static constexpr const char* GameDataPath = "Assets/Data/GameData.asset";

    const std::string& Id() const { return _id; }
    std::string _id;

    static void Describe(Fields& f);
};
