/*
 * Reads the recipe file into pairs of id and checked parameters, stopping at the first bad item.
 */
#include "platform/audio/sound_recipes.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/core/content_error.h"
#include "platform/core/json_file.h"

std::vector<std::pair<std::string, SynthParams>> SoundRecipes::Read(const std::string& file) {
    const nlohmann::json doc = JsonFile::Read(file, "sound recipes");
    // The order matters: indexing a const JSON object by a missing key is undefined, so contains
    // comes first.
    if (!doc.is_object() || !doc.contains("items") || !doc["items"].is_object())
        throw ContentError(file + ": expected an \"items\" object of sound recipes", true);
    std::vector<std::pair<std::string, SynthParams>> recipes;
    for (const auto& [id, recipe] : doc["items"].items()) {
        try {
            recipes.emplace_back(id, SynthParams::FromJson(recipe));
        } catch (const std::runtime_error& e) {
            // Puts the file and item in front of the message, which by itself knows only the
            // recipe.
            throw ContentError(file + ": item '" + id + "': " + e.what(), true);
        }
    }
    return recipes;
}
