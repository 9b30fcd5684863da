/*
 * Registers a gate configuration's two fields under their names, with a description attached to
 * each.
 */
#include "runner/gates/gate_config.h"

#include "platform/core/field_codecs.h"

void GateConfig::Describe(Fields& f) {
    f.Add("gateType", &GateConfig::gateType)
        .Doc("the gate's type")
        .Add("level", &GateConfig::level)
        .Doc("offset from the runner's level, or the level itself when the row forces values");
}
