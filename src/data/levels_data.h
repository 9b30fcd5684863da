#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/chunk_data.h"
#include "data/level_data.h"
#include "data/level_select_data.h"
#include "platform/core/record.h"

// The catalogue: the order of play, the pool of levels and the pieces every level shares.
class LevelsData : public Record {
public:
    // Levels the pool and the play order may hold each.
    static constexpr size_t kMaxLevels = 1000;

    const std::vector<LevelSelectData>& LevelsToPlay() const { return _levelsToPlay; }
    const std::vector<const LevelData*>& Levels() const { return _levelsData; }
    std::vector<const LevelData*>& Levels() { return _levelsData; }
    const ChunkData& StartPrefab() const { return _startPrefab; }
    const ChunkData& FinishPrefab() const { return _finishPrefab; }

    int32_t length = 0;

    // The level to play for a value of the level counter: the play order wraps around.
    // Throws std::out_of_range for an empty play order or a negative counter.
    const LevelData* GetLevelData(int level) const;
    const LevelData* GetLevelData(const std::string& id) const;
    std::vector<std::string> GetLevelIds() const;

    static void Describe(Fields& f);

private:
    std::vector<LevelSelectData> _levelsToPlay;
    std::vector<const LevelData*> _levelsData;
    ChunkData _startPrefab;
    ChunkData _finishPrefab;
};
