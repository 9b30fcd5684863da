#include "data/level_data.h"

#include "data/chunk.h"
#include "platform/field_codecs.h"

void LevelData::Describe(Fields& f) {
    f.Add("Id", &LevelData::Id)
        .Add("Length", &LevelData::Length)
        .Add("TimeToComplete", &LevelData::TimeToComplete)
        .Add("Chunks", &LevelData::Chunks)
        .Add("_gameplayData", &LevelData::_gameplayData);
}

void LevelData::CalculateLevelLength() {
    Length = 0.0f;
    for (const ChunkData& record : Chunks) {
        const Chunk* chunk = record.Chunk();
        if (chunk && chunk->ChunkSpline) Length += chunk->ChunkSpline->CalculateLength(0.0, 1.0);
    }
}

void LevelData::CalculateLevelTime() { TimeToComplete = Length / _gameplayData->SpeedPlayer(); }

void LevelData::UpdateInfo() {
    CalculateLevelLength();
    CalculateLevelTime();
}

void LevelData::AddCallback() {
    for (const ChunkData& record : Chunks) record.OnUpdate.Unregister(this, &LevelData::UpdateInfo);
    for (const ChunkData& record : Chunks) record.OnUpdate.Register(this, &LevelData::UpdateInfo);
    UpdateInfo();
}
