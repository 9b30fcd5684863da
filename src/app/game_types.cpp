#include "app/game_types.h"

#include "feedback/sound_manager.h"
#include "feedback/sound_pitch_updator.h"
#include "feedback/vibration_manager.h"
#include "flow/data_manager.h"
#include "flow/enemy_configuration_data.h"
#include "flow/evolution_data.h"
#include "flow/game_data.h"
#include "flow/gameplay_data.h"
#include "flow/level_controller.h"
#include "flow/materials_data.h"
#include "platform/platform_types.h"
#include "platform/type_registration.h"
#include "track/level_data.h"
#include "track/levels_data.h"

void RegisterAllTypes() {
    static bool done = false;
    if (done) return;
    done = true;
    RegisterPlatformTypes();
    TypeRegistry& r = TypeRegistry::Get();

    r.Record<GameData>("GameData");
    r.Record<GameplayData>("GameplayData");
    r.Record<LevelsData>("LevelsData");
    r.Record<LevelData>("LevelData");
    r.Record<MaterialsData>("MaterialsData");
    r.Record<EvolutionData>("EvolutionData");
    r.Record<EnemyConfigurationData>("EnemyConfigurationData");

    r.Component<DataManager, Component>("DataManager");
    r.Component<LevelController, Component>("LevelController");
    r.Component<SoundManager, Component>("SoundManager");
    r.Component<SoundPitchUpdator, Component>("SoundPitchUpdator");
    r.Component<VibrationManager, Component>("VibrationManager");
}
