/*
 * Describes a level and derives its length and running time from its pieces. AddCallback
 * subscribes the level to its pieces' change notices, and each notice runs UpdateInfo, which
 * refreshes both figures.
 */
#include "data/level_data.h"

#include "data/chunk.h"
#include "platform/core/field_codecs.h"
#include "platform/core/log.h"

void LevelData::Describe(Fields& f) {
    f.Add("Id", &LevelData::Id)
        .Doc("the level's name in the order of play")
        .Add("Length", &LevelData::Length)
        .Doc("derived: path length of the level's own pieces, world units")
        .Add("TimeToComplete", &LevelData::TimeToComplete)
        .Doc("derived: seconds to run the length at the runner's speed")
        .Add("Chunks", &LevelData::Chunks)
        .Doc("the level's track pieces in order, without the shared start and finish")
        .Rule<LevelData>("Chunks", [](const LevelData& l) {
            // An empty string means the rule is met: 200 pieces pass, 201 give the message.
            if (l.Chunks.size() <= kMaxPieces) return std::string();
            return std::to_string(l.Chunks.size()) + " pieces, more than a level may have (" + std::to_string(kMaxPieces) + ")";
        })
        .Add("_gameplayData", &LevelData::_gameplayData)
        .Doc("the tuning whose runner speed times the level")
        .Add("_palette", &LevelData::_palette)
        .Doc("the level's look; none keeps the look of the level before");
}

void LevelData::CalculateLevelLength() {
    // Starts from zero so repeated calls do not add up. Pieces without a Chunk or a spline add
    // nothing.
    Length = 0.0f;
    for (const ChunkData& record : Chunks) {
        const Chunk* chunk = record.Chunk();
        if (chunk && chunk->ChunkSpline) Length += chunk->ChunkSpline->CalculateLength(0.0, 1.0);
    }
}

void LevelData::CalculateLevelTime() {
    const float speed = _gameplayData ? _gameplayData->SpeedPlayer() : 0.0f;
    // Guards the division below; a missing tuning record counts as speed 0 and is logged with its
    // own wording.
    if (speed <= 0.0f) {
        Log::Error("Level " + Id + (_gameplayData ? ": the runner's speed is not above 0" : ": no gameplay data") +
                   ", so its time to complete is unknown (0)");
        TimeToComplete = 0.0f;
        return;
    }
    // A length of 150 at speed 10 gives 15 seconds.
    TimeToComplete = Length / speed;
}

void LevelData::UpdateInfo() {
    // Length comes first, since the time is computed from it.
    CalculateLevelLength();
    CalculateLevelTime();
}

void LevelData::AddCallback() {
    // Unregistering first keeps one subscription per piece when this is called again. Pieces added
    // to Chunks later are not subscribed until the next call.
    for (const ChunkData& record : Chunks) record.OnUpdate.Unregister(this, &LevelData::UpdateInfo);
    for (const ChunkData& record : Chunks) record.OnUpdate.Register(this, &LevelData::UpdateInfo);
    UpdateInfo();
}
