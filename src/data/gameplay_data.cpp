/*
 * Lists the runner's speed with the limits declared in the class, 1 to 50.
 */
#include "data/gameplay_data.h"

#include "platform/core/field_codecs.h"

void GameplayData::Describe(Fields& f) {
    f.Add("_speedPlayer", &GameplayData::_speedPlayer)
        .Doc("the runner's speed along the track, world units per second")
        .Range(kMinSpeed, kMaxSpeed);
}
