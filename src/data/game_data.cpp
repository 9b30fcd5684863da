#include "data/game_data.h"

#include "platform/field_codecs.h"
#include "platform/missing_reference.h"

void GameData::Describe(Fields& f) {
    f.Add("_gameplayData", &GameData::_gameplayData)
        .Add("_levelsData", &GameData::_levelsData)
        .Add("_materialsData", &GameData::_materialsData)
        .Add("_evolutionData", &GameData::_evolutionData)
        .Add("_enemyConfigurationData", &GameData::_enemyConfigurationData);
}
