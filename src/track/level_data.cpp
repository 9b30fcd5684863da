/*
 * Describes a level record's fields by name, from its id and length to its pieces and gameplay
 * data.
 */
#include "track/level_data.h"

#include "platform/field_codecs.h"

void LevelData::Describe(Fields& f) {
    f.Add("Id", &LevelData::Id)
        .Add("Length", &LevelData::Length)
        .Add("TimeToComplete", &LevelData::TimeToComplete)
        .Add("Chunks", &LevelData::Chunks)
        .Add("_gameplayData", &LevelData::_gameplayData);
}
