#pragma once
#include <vector>

#include "data/chunk.h"
#include "data/chunk_data.h"
#include "data/level_data.h"
#include "platform/core/ref.h"
#include "track/level_controller.h"

// Builds a level's track from its pieces, each placed where the previous one's path ends
// and turned the way it ends, under the "GameLevel" root.
class LevelCreator {
public:
    LevelCreator();

    void CreateChunks(const LevelData& level, const ChunkData& startPrefab, const ChunkData& finishPrefab);
    void CreateLevel(const LevelData& level, const ChunkData& startPrefab, const ChunkData& finishPrefab) {
        CreateChunks(level, startPrefab, finishPrefab);
    }
    // Begins a new build with the start piece alone.
    void PlaceStart(const ChunkData& startPrefab);
    void DeleteOldLevelIfCreated();
    const std::vector<Ref<Chunk>>& Chunks() const { return _chunks; }

private:
    void InstantiateChunk(const ChunkData& record);

    Ref<Transform> _gameTransform;
    std::vector<Ref<Chunk>> _chunks;
    Ref<LevelController> _gameController;
    glm::vec3 cursorPosition_{0.0f};
    glm::quat cursorRotation_{1.0f, 0.0f, 0.0f, 0.0f};
};
