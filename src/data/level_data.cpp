#include "data/level_data.h"

#include "data/chunk.h"
#include "platform/field_codecs.h"
#include "platform/log.h"

void LevelData::Describe(Fields& f) {
    f.Add("Id", &LevelData::Id)
        .Add("Length", &LevelData::Length)
        .Add("TimeToComplete", &LevelData::TimeToComplete)
        .Add("Chunks", &LevelData::Chunks)
        .Add("_gameplayData", &LevelData::_gameplayData)
        .Add("_palette", &LevelData::_palette);
}

void LevelData::CalculateLevelLength() {
    Length = 0.0f;
    for (const ChunkData& record : Chunks) {
        const Chunk* chunk = record.Chunk();
        if (chunk && chunk->ChunkSpline) Length += chunk->ChunkSpline->CalculateLength(0.0, 1.0);
    }
}

void LevelData::CalculateLevelTime() {
    const float speed = _gameplayData ? _gameplayData->SpeedPlayer() : 0.0f;
    if (speed <= 0.0f) {
        Log::Error("Level " + Id + (_gameplayData ? ": the runner's speed is not above 0" : ": no gameplay data") +
                   ", so its time to complete is unknown (0)");
        TimeToComplete = 0.0f;
        return;
    }
    TimeToComplete = Length / speed;
}

void LevelData::UpdateInfo() {
    CalculateLevelLength();
    CalculateLevelTime();
}

void LevelData::AddCallback() {
    for (const ChunkData& record : Chunks) record.OnUpdate.Unregister(this, &LevelData::UpdateInfo);
    for (const ChunkData& record : Chunks) record.OnUpdate.Register(this, &LevelData::UpdateInfo);
    UpdateInfo();
}
