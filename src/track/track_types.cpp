/*
 * Enters the track's component types in the type registry, each under a name string and with a
 * base type.
 */
#include "track/track_types.h"

#include "platform/scene/type_registration.h"
#include "track/end_level_step.h"
#include "track/fail_trigger.h"
#include "track/finish_chunk.h"
#include "track/finish_line.h"
#include "track/gate_chunk.h"
#include "track/item_chunk.h"
#include "track/level_controller.h"
#include "track/play_fail.h"
#include "track/victory_trigger.h"

void RegisterTrackTypes() {
    TypeRegistry& r = TypeRegistry::Get();
    r.Component<LevelController, Component>("LevelController");
    // The piece types give Chunk as their base, and Chunk is not registered in this function.
    r.Component<GateChunk, Chunk>("GateChunk");
    r.Component<ItemChunk, Chunk>("ItemChunk");
    r.Component<FinishChunk, Chunk>("FinishChunk");
    // The base given is Component, although the class derives from it through SceneSingleton.
    r.Component<FinishLine, Component>("FinishLine");
    r.Component<EndLevelStep, Component>("EndLevelStep");
    r.Component<PlayFail, Component>("PlayFail");
    r.Component<VictoryTrigger, Component>("VictoryTrigger");
    r.Component<FailTrigger, Component>("FailTrigger");
}
