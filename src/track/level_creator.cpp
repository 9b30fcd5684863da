/*
 * Lays the track as a chain: a cursor starts at the origin, each piece is instantiated there, and
 * the end of its path moves the cursor on. The start piece comes first, then the level's records
 * in order, then the finish piece. PlaceStart empties the list without destroying the pieces in
 * it, so DeleteOldLevelIfCreated has to run before a rebuild.
 */
#include "track/level_creator.h"

#include <stdexcept>

#include "platform/scene/game_object.h"

LevelCreator::LevelCreator() {
    GameObject* root = GameObject::Create("GameLevel");
    _gameController = root->AddComponent<LevelController>();
    _gameTransform = &root->transform();
}

void LevelCreator::PlaceStart(const ChunkData& startPrefab) {
    _chunks.clear();
    cursorPosition_ = glm::vec3(0.0f);
    cursorRotation_ = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    InstantiateChunk(startPrefab);
}

void LevelCreator::CreateChunks(const LevelData& level, const ChunkData& startPrefab, const ChunkData& finishPrefab) {
    PlaceStart(startPrefab);
    for (const ChunkData& record : level.Chunks) InstantiateChunk(record);
    InstantiateChunk(finishPrefab);
}

void LevelCreator::InstantiateChunk(const ChunkData& record) {
    const GameObject* source = record.ChunkObject.TryGet();
    const Chunk* chunkTemplate = source ? source->GetComponent<Chunk>() : nullptr;
    if (!chunkTemplate) throw std::runtime_error("a track piece record has no chunk template");
    Chunk* chunk = GameObject::Instantiate(*chunkTemplate, cursorPosition_, cursorRotation_, _gameTransform.Get());
    // Listed before its set-up runs, so a piece whose set-up fails is still removed with the level.
    _chunks.push_back(chunk);
    chunk->Init(record);

    const TrackSpline& spline = *chunk->ChunkSpline;
    SplineSample exit = spline.EvaluateAtPoint(spline.PointCount() - 1);
    glm::quat rotation = chunk->transform().rotation();
    // The exit is local to the piece, so it is turned before it is shifted: a piece at (0, 0, 10),
    // turned 90 degrees about y, with its exit at (0, 0, 5), puts the cursor at (5, 0, 10).
    cursorPosition_ = rotation * exit.position + chunk->transform().position();
    cursorRotation_ = rotation * exit.rotation;
}

void LevelCreator::DeleteOldLevelIfCreated() {
    for (const auto& chunk : _chunks)
        if (chunk) GameObject::Destroy(&chunk->gameObject());
    _chunks.clear();
}
