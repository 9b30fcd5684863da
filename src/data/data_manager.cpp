/*
 * Lists the pointer that GameData() checks before handing the record out.
 */
#include "data/data_manager.h"

#include "platform/core/field_codecs.h"

void DataManager::Describe(Fields& f) { f.Add("_gameData", &DataManager::_gameData)
        .Doc("the game's tuning record"); }
