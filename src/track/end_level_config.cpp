/*
 * Describes one ladder step's fields and their allowed ranges. The width has to stay above zero,
 * because FinishLine divides by it when it scales the labels.
 */
#include "track/end_level_config.h"

#include "platform/core/field_codecs.h"

void EndLevelConfig::Describe(Fields& f) {
    f.Add("color", &EndLevelConfig::color)
        .Doc("the step's colour, linear RGBA 0 ... 1")
        .Range(0, 1)
        .Add("number", &EndLevelConfig::number)
        .Doc("the multiplier the step shows and pays")
        .Add("scale", &EndLevelConfig::scale)
        .Doc("the step's width in metres along the line")
        .Range(0.001, 1e9)
        .Add("level", &EndLevelConfig::level)
        .Doc("the runner's level that reaches this step; 0: every runner");
}
