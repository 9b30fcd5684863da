/*
 * Lists the links from the root configuration record to its five parts. The links are private
 * pointers that start null, so a part that content leaves out shows up as an exception when its
 * accessor is called.
 */
#include "data/game_data.h"

#include "platform/core/field_codecs.h"
#include "platform/core/missing_reference.h"

void GameData::Describe(Fields& f) {
    f.Add("_gameplayData", &GameData::_gameplayData)
        .Doc("the run's tuning record")
        .Add("_levelsData", &GameData::_levelsData)
        .Doc("the catalogue of levels and their order of play")
        .Add("_materialsData", &GameData::_materialsData)
        .Doc("the ally and enemy materials")
        .Add("_evolutionData", &GameData::_evolutionData)
        .Doc("the levels at which the runner's body evolves")
        .Add("_enemyConfigurationData", &GameData::_enemyConfigurationData)
        .Doc("carried for the authoring side; nothing in play reads it");
}
