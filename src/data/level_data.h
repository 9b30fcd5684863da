#pragma once
#include <string>
#include <vector>

#include "data/chunk_data.h"
#include "data/gameplay_data.h"
#include "data/level_palette.h"
#include "platform/core/record.h"

// One level: its track pieces in order (without the shared start and finish pieces).
class LevelData : public Record {
public:
    // Pieces a level may list: ten times the longest planned level, far below what a phone
    // can hold built at once.
    static constexpr size_t kMaxPieces = 200;

    std::string Id;
    float Length = 0.0f;
    float TimeToComplete = 0.0f;
    std::vector<ChunkData> Chunks;

    void SetGameplayData(const ::GameplayData* data) { _gameplayData = data; }
    // The level's look; none keeps the look of the level before.
    const LevelPalette* Palette() const { return _palette; }

    void CalculateLevelLength();
    void CalculateLevelTime();
    void UpdateInfo();
    // Subscribes the level to every piece's change notice exactly once.
    void AddCallback();

    static void Describe(Fields& f);

private:
    const ::GameplayData* _gameplayData = nullptr;
    const LevelPalette* _palette = nullptr;
};
