/*
 * Describes the level collection's fields by name, including the start and finish prefabs.
 */
#include "track/levels_data.h"

#include "platform/field_codecs.h"

void LevelsData::Describe(Fields& f) {
    f.Add("_levelsToPlay", &LevelsData::_levelsToPlay)
        .Add("_levelsData", &LevelsData::_levelsData)
        .Add("length", &LevelsData::length)
        .Add("_startPrefab", &LevelsData::_startPrefab)
        .Add("_finishPrefab", &LevelsData::_finishPrefab);
}
