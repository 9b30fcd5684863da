/*
 * Turns a level counter into a level record in two steps: the play order gives an id, then the
 * pool is searched for that id.
 */
#include "data/levels_data.h"

#include <stdexcept>

#include "platform/field_codecs.h"

void LevelsData::Describe(Fields& f) {
    f.Add("_levelsToPlay", &LevelsData::_levelsToPlay)
        .Doc("the order of play by level id; it wraps around after the last")
        .Add("_levelsData", &LevelsData::_levelsData)
        .Doc("every level record the order may name")
        .Add("length", &LevelsData::length)
        .Doc("carried in the record; nothing reads it")
        .Add("_startPrefab", &LevelsData::_startPrefab)
        .Doc("the piece every level starts with")
        .Add("_finishPrefab", &LevelsData::_finishPrefab)
        .Doc("the piece every level ends with");
}

// With three entries in the order, level 7 gives index 1, the second entry.
const LevelData* LevelsData::GetLevelData(int level) const {
    int n = static_cast<int>(_levelsToPlay.size());
    // The empty order is tested first because a remainder by zero is undefined; -1 leads to the
    // throw below.
    int index = n == 0 ? -1 : level % n;  // the remainder keeps the sign of level
    if (index < 0 || index >= n)
        throw std::out_of_range("level " + std::to_string(level) + " is outside a play order of " + std::to_string(n));
    // An id in the order that no pool record carries comes back as null, not as an exception.
    return GetLevelData(_levelsToPlay[static_cast<size_t>(index)].Id());
}

// Null slots are skipped, and the first match wins if two records share an id.
const LevelData* LevelsData::GetLevelData(const std::string& id) const {
    for (const LevelData* level : _levelsData)
        if (level && level->Id == id) return level;
    return nullptr;
}

// Ids come in pool order, not play order, with duplicates kept.
std::vector<std::string> LevelsData::GetLevelIds() const {
    std::vector<std::string> ids;
    for (const LevelData* level : _levelsData)
        if (level) ids.push_back(level->Id);
    return ids;
}
