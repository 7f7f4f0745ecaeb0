/*
 * Streams the part that the compact records share, which each record's own `write` and `read` call
 * before handling their constants.
 */
#include "anim/records/compact_track.h"

#include "foundation/stream/primitive_operator.h"

namespace oxa {

void CompactTrack::writeHead(peltrano::PrimitiveOperator& out) const {
    out << name << flags << sameNameIndex;
    out.writeCount(tracks.size());
    for (const AnimCurveDelegater& track : tracks)
        out << track;
}

void CompactTrack::readHead(peltrano::PrimitiveOperator& in) {
    in >> name >> flags >> sameNameIndex;
    // Clearing first makes every track empty; otherwise a track read as `None` would keep its
    // former curve.
    tracks.clear();
    tracks.resize(in.readCount(sizeof(CurveType)));
    for (AnimCurveDelegater& track : tracks)
        in >> track;
}

} // namespace oxa
