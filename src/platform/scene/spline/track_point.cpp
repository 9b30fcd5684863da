/*
 * Registers the three authored values of a path's cross-section by name, with their meaning and
 * units.
 */
#include "platform/scene/spline/track_point.h"

#include "platform/core/field_codecs.h"

void TrackPoint::Describe(Fields& f) {
    f.Add("position", &TrackPoint::position)
        .Doc("metres in the piece's own frame").Add("normal", &TrackPoint::normal)
        .Doc("the road's up at this point").Add("size", &TrackPoint::size)
        .Doc("the road's width here, metres");
}
