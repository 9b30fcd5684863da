#include "platform/scene/spline/track_point.h"

#include "platform/core/field_codecs.h"

void TrackPoint::Describe(Fields& f) {
    f.Add("position", &TrackPoint::position).Add("normal", &TrackPoint::normal).Add("size", &TrackPoint::size);
}
