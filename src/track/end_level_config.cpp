#include "track/end_level_config.h"

#include "platform/field_codecs.h"

void EndLevelConfig::Describe(Fields& f) {
    f.Add("color", &EndLevelConfig::color).Add("number", &EndLevelConfig::number).Add("scale", &EndLevelConfig::scale).Add("level", &EndLevelConfig::level)
        .Doc("the runner's level that reaches this step; 0: every runner");
}
