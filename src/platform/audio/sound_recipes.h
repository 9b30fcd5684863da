#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/audio/synthesizer.h"

// The recipe file of every sound: {"items": {id: recipe}}.
class SoundRecipes {
public:
    // Throws a located ContentError naming the file, the item and the field.
    static std::vector<std::pair<std::string, SynthParams>> Read(const std::string& file);
};
