/*
 * Binds the level id of one play-order entry to its record key.
 */
#include "data/level_select_data.h"

#include "platform/core/field_codecs.h"

void LevelSelectData::Describe(Fields& f) {
    f.Add("_id", &LevelSelectData::_id)
        .Doc("the id of a level in the catalogue");
}
