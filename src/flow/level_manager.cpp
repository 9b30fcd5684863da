#include "flow/level_manager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <vector>

#include "data/data_manager.h"
#include "platform/core/log.h"
#include "platform/render/material.h"
#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"
#include "platform/scene/graphics/mesh_renderer.h"
#include "platform/scene/graphics/render_settings.h"
#include "platform/scene/method_table.h"
#include "platform/scene/reference_codec.h"
#include "runner/player.h"
#include "track/gate_chunk.h"

void LevelManager::Awake() {
    Manager<LevelManager>::Awake();
    _data = &DataManager::Instance().GameData();
    _player = &Player::Instance();
}

void LevelManager::OnDestroy() {
    // The follower exists only once Start has run, so it can still be null here.
    if (_levelFollower) _levelFollower->RemoveListeners();
}

void LevelManager::CreateLevelCreators() {
    _levelCreator = std::make_unique<LevelCreator>();
    // The follower is built on the player fetched in Awake, so this cannot run earlier.
    _levelFollower = std::make_unique<FollowFollower>(*_player);
}

// The counter's range starts at 0, so a negative saved value is read as 0 (and logged) by the store.
int LevelManager::Level() { return persistentLevel.Value(); }

void LevelManager::NextLevel() {
    // One more than the stored counter, read inside the write: another copy's win is not undone.
    const bool advanced = PersistentInt::Update({&persistentLevel}, [&](const std::vector<int32_t>& stored) {
        const int level = stored[0];
        int next = level + 1;
        if (level == std::numeric_limits<int>::max()) {
            // One more would wrap: go back one lap of the play order, which selects the same next level.
            const int lap = std::max<int>(1, static_cast<int>(_data->LevelsData().LevelsToPlay().size()));
            next = level - lap + 1;
            Log::Info("The level counter is at its top: it goes back one lap of " + std::to_string(lap) +
                      " levels to " + std::to_string(next));
        }
        return std::optional(std::vector<int32_t>{next});
    });
    if (advanced) onIncreaseLevel.Call();
}

// Counted in 64 bits, so the top counter shows as the level after it rather than wrapping.
std::string LevelManager::GetLevelText() { return std::to_string(static_cast<int64_t>(Level()) + 1); }

void LevelManager::GoToLevel() {
    _levelCreator->DeleteOldLevelIfCreated();
    CreateNewLevel();
}

void LevelManager::DeleteOldLevel() {
    _levelCreator->DeleteOldLevelIfCreated();
    // Makes GateRowReached answer 0 once the track is gone.
    hasLevel_ = false;
}

namespace {
// The level's palette on the sky, the fog and every renderer drawn with the road's, the kerbs'
// or the ground's material (each gets an instance of its own, the shared material stays).
void Paint(const LevelPalette& palette) {
    if (RenderSettings* look = GameObject::FindFirst<RenderSettings>()) {
        look->skyTop = palette.skyTop;
        look->skyBottom = palette.skyBottom;
        look->fogColor = palette.fog;
    }
    const std::pair<const Material*, glm::vec4> recolour[] = {
        {palette.roadMaterial, palette.road}, {palette.kerbMaterial, palette.kerb}, {palette.groundMaterial, palette.ground}};
    Engine::Current().ForEachObject([&](GameObject& o) {
        auto* renderer = o.GetComponent<MeshRenderer>();
        if (!renderer || o.destroyed()) return;
        for (const auto& [material, color] : recolour) {
            // Materials are compared by address, so an equal copy of the road's material does not
            // match. A palette slot without a material is skipped.
            if (!material || renderer->material != material) continue;
            Material& own = renderer->MaterialInstance();
            own.SetColor("_BaseColor", color);
            // The dim shade is 80% of the colour with alpha unchanged: 0.5 becomes 0.4.
            if (own.HasProperty("_ColorDim")) own.SetColor("_ColorDim", color * glm::vec4(0.8f, 0.8f, 0.8f, 1.0f));
        }
    });
}
}  // namespace

void LevelManager::CreateNewLevel() {
    // Cleared first, so a build that throws leaves the manager without a level.
    hasLevel_ = false;
    const ::LevelsData& catalogue = _data->LevelsData();
    const LevelData* level = nullptr;
    std::string missing;
    try {
        level = catalogue.GetLevelData(Level());
        // The counter wraps around the play order: with 5 entries, counter 7 names entry 2.
        if (!level) missing = "level id '" + catalogue.LevelsToPlay()[static_cast<size_t>(Level()) % catalogue.LevelsToPlay().size()].Id() + "'";
    } catch (const std::out_of_range&) {
        missing = "an entry for level " + std::to_string(Level()) + " (the play order is empty)";
    }
    if (!level) {
        // The start piece is still placed before the throw, though hasLevel_ stays false.
        _levelCreator->PlaceStart(catalogue.StartPrefab());
        Log::Error("The level catalogue has no " + missing);
        throw std::runtime_error("level not available");
    }
    _levelCreator->CreateChunks(*level, catalogue.StartPrefab(), catalogue.FinishPrefab());
    // Painting walks the objects that exist now, so it must follow CreateChunks or the new pieces
    // would keep their old colours. A level without a palette changes no colours.
    if (const LevelPalette* palette = level->Palette()) Paint(*palette);
    _levelFollower->CreateFirstLevel(_levelCreator->Chunks());
    hasLevel_ = true;
}

int LevelManager::GateRowReached() const {
    if (!hasLevel_ || !_levelCreator || !_levelFollower) return 0;
    const std::vector<Ref<Chunk>>& chunks = _levelCreator->Chunks();
    // The runner's own piece is included: on index 2, pieces 0 to 2 are counted. The cap keeps the
    // loop inside the list.
    size_t last = std::min(chunks.size(), static_cast<size_t>(_levelFollower->startingSpline()) + 1);
    int rows = 0;
    for (size_t i = 0; i < last; ++i)
        if (dynamic_cast<const GateChunk*>(chunks[i].TryGet())) ++rows;
    // A piece that no longer exists yields null from the cast and is not counted.
    return rows;
}

void LevelManager::Describe(Fields& f) {
    f.Show("persistentLevel", &LevelManager::persistentLevel)
        .Doc("levels won so far, stored as \"Level\"; the next level to play")
        .Show("hasLevel", &LevelManager::hasLevel_)
        .Doc("true while a built track is in play");
}

void LevelManager::Methods(MethodTable& m) {
    m.Add("NextLevel", &LevelManager::NextLevel).Add("GoToLevel", &LevelManager::GoToLevel);
}
