/*
 * Registers a gate's type and level under their field names.
 */
#include "runner/gate_config.h"

#include "platform/field_codecs.h"

void GateConfig::Describe(Fields& f) { f.Add("gateType", &GateConfig::gateType).Add("level", &GateConfig::level); }
