/*
 * Lists the evolution thresholds, which content must give in ascending order.
 */
#include "data/evolution_data.h"

#include "platform/core/field_codecs.h"

void EvolutionData::Describe(Fields& f) {
    f.Add("LevelUpConfig", &EvolutionData::LevelUpConfig)
        .Doc("ascending levels at which a body becomes the next, stronger-looking one");
}
