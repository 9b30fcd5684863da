/*
 * Describes the catalogue's fields together with their rules, and answers level lookups. A counter
 * is wrapped onto the play order to get an id, and the id is then searched for in the pool, so the
 * order can repeat a level without repeating its record. The rules keep pool ids unique and make
 * each entry of the order name one of them, which the wrapped lookup relies on to find a record.
 */
#include "data/levels_data.h"

#include <map>
#include <set>
#include <stdexcept>

#include "platform/core/field_codecs.h"

void LevelsData::Describe(Fields& f) {
    f.Add("_levelsToPlay", &LevelsData::_levelsToPlay)
        .Doc("the order of play by level id; it wraps around after the last")
        .Add("_levelsData", &LevelsData::_levelsData)
        .Doc("every level record the order may name")
        .Set()
        .Rule<LevelsData>("_levelsData", [](const LevelsData& d) {
            if (d._levelsData.size() > kMaxLevels || d._levelsToPlay.size() > kMaxLevels)
                return Fields::Fault{"", "more than " + std::to_string(kMaxLevels) + " levels"};
            std::map<std::string, size_t> firstWithId;
            // emplace leaves an existing key alone and returns its entry, so the fault can name
            // both places: ids a, b, a give a fault at [2] that points back to _levelsData[0].
            for (size_t i = 0; i < d._levelsData.size(); ++i)
                if (auto [it, fresh] = firstWithId.emplace(d._levelsData[i]->Id, i); !fresh)
                    return Fields::Fault{"[" + std::to_string(i) + "]", "level id '" + d._levelsData[i]->Id +
                                                                            "' is already used by _levelsData[" + std::to_string(it->second) + "]"};
            return Fields::Fault{};
        })
        .Rule<LevelsData>("_levelsToPlay", [](const LevelsData& d) {
            if (d._levelsToPlay.empty()) return Fields::Fault{"", "the play order is empty"};
            std::set<std::string> ids;
            for (const LevelData* level : d._levelsData) ids.insert(level->Id);
            for (size_t i = 0; i < d._levelsToPlay.size(); ++i)
                if (!ids.count(d._levelsToPlay[i].Id()))
                    return Fields::Fault{"[" + std::to_string(i) + "]._id", "'" + d._levelsToPlay[i].Id() + "' names no level of _levelsData"};
            return Fields::Fault{};
        })
        .Add("length", &LevelsData::length)
        .Doc("carried in the record; nothing reads it")
        .Add("_startPrefab", &LevelsData::_startPrefab)
        .Doc("the piece every level starts with")
        .Add("_finishPrefab", &LevelsData::_finishPrefab)
        .Doc("the piece every level ends with");
}

const LevelData* LevelsData::GetLevelData(int level) const {
    int n = static_cast<int>(_levelsToPlay.size());
    // An empty order takes -1 here, which avoids a remainder by zero and throws below. With 5
    // entries, level 7 gives index 2.
    int index = n == 0 ? -1 : level % n;  // the remainder keeps the sign of level
    if (index < 0 || index >= n)
        throw std::out_of_range("level " + std::to_string(level) + " is outside a play order of " + std::to_string(n));
    return GetLevelData(_levelsToPlay[static_cast<size_t>(index)].Id());
}

// Searches in pool order. An unknown id gives null rather than an exception, so callers have to
// test the result.
const LevelData* LevelsData::GetLevelData(const std::string& id) const {
    for (const LevelData* level : _levelsData)
        if (level && level->Id == id) return level;
    return nullptr;
}

// The ids come in pool order, not in the order of play.
std::vector<std::string> LevelsData::GetLevelIds() const {
    std::vector<std::string> ids;
    for (const LevelData* level : _levelsData)
        if (level) ids.push_back(level->Id);
    return ids;
}
