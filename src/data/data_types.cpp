/*
 * Registers the data classes under their content names: configuration classes as records,
 * DataManager and Chunk as components. ChunkData and EnemyEquipment are not registered here;
 * LevelData and EnemyConfigurationData hold them by value in their lists and describe them as part
 * of themselves.
 */
#include "data/data_types.h"

#include "data/chunk.h"
#include "data/data_manager.h"
#include "data/enemy_configuration_data.h"
#include "data/evolution_data.h"
#include "data/game_data.h"
#include "data/gameplay_data.h"
#include "data/level_data.h"
#include "data/level_palette.h"
#include "data/levels_data.h"
#include "data/materials_data.h"
#include "platform/scene/type_registration.h"

void RegisterDataTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Record<GameData>("GameData");
    r.Record<GameplayData>("GameplayData");
    r.Record<LevelsData>("LevelsData");
    r.Record<LevelData>("LevelData");
    r.Record<LevelPalette>("LevelPalette");
    r.Record<MaterialsData>("MaterialsData");
    r.Record<EvolutionData>("EvolutionData");
    r.Record<EnemyConfigurationData>("EnemyConfigurationData");
    r.Component<DataManager, Component>("DataManager");
    r.Component<Chunk, Component>("Chunk");
}
