/*
 * Runs every polygon query: the public functions wrap their arguments in a probe and a type filter
 * and hand them to one of three templates. nearest scans all groups for the closest contact,
 * recordFirst tries a remembered record before falling back to nearest, and next returns one
 * contact per call. Outcomes go to the shared s_nlColliResult through takeHit and miss, so each
 * query overwrites the last. The running search lives in s_searchData and s_lastHit, which
 * nlCollisionSearchInit must set up before the first step. Records are handed out as pointers into
 * the caller's data, which has to outlive their use.
 */
#include "game/collision/polygon_query.h"

#include "game/collision/polygon_probes.h"

#include <array>

using namespace nl;

namespace {

using Filter = std::optional<int32_t>;
// An empty filter passes every group. A filter of 0 is different: it passes only unconverted
// groups whose code is 0.
constexpr Filter kAnyType;
// Close to the largest float. It stays in length2 when a walk finds nothing.
constexpr float kNoDistance = 3.4e38f;

/// A place in a walk over the plane records of polygon data.
class Walk {
public:
    // Starts before the first record, so record() is null until advance has answered true.
    explicit Walk(const int32_t* data)
        : nextGroup_(data + kHeaderWords), groupsLeft_(read<Header>(data).groupCount) {}

    /// Steps to the next record of a group that passes the filter and overlaps the box.
    bool advance(const Box& box, Filter filter) {
        // The rest of a group is not checked against the filter or box again. A search step with
        // another box or type therefore still finishes the group it stopped in under the earlier
        // decision.
        if (recordsLeft_ > 0) {
            --recordsLeft_;
            record_ += group_.recordWords();
            return true;
        }
        while (groupsLeft_ > 0) {
            --groupsLeft_;
            group_ = read<GroupHeader>(nextGroup_);
            record_ = nextGroup_ + kWordsOf<GroupHeader>;
            // Moved on before the checks, so that a rejected group is skipped whole.
            nextGroup_ += group_.words();
            if (passes(filter) && group_.box.overlaps(box) && group_.count() > 0) {
                // Leaves out the record being returned now. The count is known to be above 0 here,
                // so this cannot wrap.
                recordsLeft_ = group_.count() - 1;
                return true;
            }
        }
        return false;
    }

    const GroupHeader& group() const { return group_; }
    const int32_t* record() const { return record_; }

private:
    bool passes(Filter filter) const {
        // A filter of 6 passes a converted group of type 2, as they share a bit, but of the
        // unconverted ones only code 6.
        return !filter ||
               (group_.isConverted() ? (*filter & group_.type) != 0 : *filter == group_.type);
    }

    GroupHeader group_;
    const int32_t* record_ = nullptr;
    const int32_t* nextGroup_ = nullptr;
    uint32_t groupsLeft_ = 0;
    uint32_t recordsLeft_ = 0;
};

// Borrowed, not copied: the data must stay in place until the search is over.
const int32_t* s_searchData = nullptr;
std::optional<Walk> s_lastHit; ///< Of the running search; none until it has hit.

// Clears the flags and the pointer only. Position, normal and depth keep the values of an earlier
// hit, so callers must look at the flag first.
int32_t miss() {
    s_nlColliResult.hitFlag = s_nlColliResult.hitFlag2 = 0;
    s_nlColliResult.lastPointer = nullptr;
    return 0;
}

void takeHit(const Contact& contact, const int32_t* record, int32_t type) {
    tagNL_COLLI_RESULT& result = s_nlColliResult;
    // A record begins with its plane, so its address serves for reading the plane alone.
    static_cast<NlPlane&>(result) = read<NlPlane>(record);
    result.pos = contact.pos;
    result.length2 = contact.length2;
    // Segments and vertical probes give no depth, and the record then keeps its old one.
    result.depth = contact.depth.value_or(result.depth);
    result.hitFlag = result.hitFlag2 = type;
    result.lastPointer = record;
}

void takeHit(const Contact& contact, const Walk& walk) {
    takeHit(contact, walk.record(), walk.group().type);
    if (!walk.group().hasColors())
        return;
    const auto triangle = read<tagNL_COLLI_PLANE>(walk.record());
    const auto colors =
        read<std::array<uint32_t, kColorWords>>(walk.record() + kWordsOf<tagNL_COLLI_PLANE>);
    // In a coloured group hitFlag2 carries the mixed colour, while hitFlag keeps the type.
    s_nlColliResult.hitFlag2 = int32_t(GetPointColor(contact.pos, triangle.corners, colors.data()));
}

template <class Probe>
int32_t nearest(const Probe& probe, const int32_t* data, Filter filter) {
    const Box box = probe.box();
    s_nlColliResult.length2 = kNoDistance;
    // Cleared before the box test, so that the early return already reports a miss.
    miss();
    if (!read<Header>(data).box.overlaps(box))
        return 0;
    for (Walk walk(data); walk.advance(box, filter);) {
        const auto contact = probe.test(read<tagNL_COLLI_PLANE>(walk.record()));
        // The flag test lets in a first contact whose squared distance has overflowed to infinity,
        // which is not below kNoDistance.
        if (contact && (s_nlColliResult.hitFlag == 0 || contact->length2 < s_nlColliResult.length2))
            takeHit(*contact, walk);
    }
    probe.finish();
    return s_nlColliResult.hitFlag;
}

template <class Probe>
int32_t recordFirst(const Probe& probe, const int32_t* data, const int32_t* record, Filter filter) {
    // The remembered record is tested without the filter or any box; both apply only to the
    // fallback. `record` must not be null.
    const auto contact = probe.test(read<tagNL_COLLI_PLANE>(record));
    if (!contact)
        return data ? nearest(probe, data, filter) : miss();
    // A record does not lead back to its group, so neither type nor colours can be had, and a
    // fixed 1 marks the hit.
    takeHit(*contact, record, 1);
    probe.finish();
    return s_nlColliResult.hitFlag;
}

template <class Probe>
int32_t next(const Probe& probe, Filter filter) {
    const Box box = probe.box();
    s_nlColliResult.length2 = kNoDistance;
    miss();
    // The box of the whole data is tested only until the search has its first hit. Without data
    // each step misses.
    if (!s_lastHit && !(s_searchData && read<Header>(s_searchData).box.overlaps(box)))
        return 0;
    // Works on a copy, so a step that finds nothing leaves s_lastHit where it was, and the next
    // step scans the same rest again.
    for (Walk walk = s_lastHit ? *s_lastHit : Walk(s_searchData); walk.advance(box, filter);) {
        if (const auto contact = probe.test(read<tagNL_COLLI_PLANE>(walk.record()))) {
            takeHit(*contact, walk);
            // The saved walk stands on the hit itself and advance moves off it first, so no record
            // is returned twice. After a hit on the first of three records, two are left.
            s_lastHit = walk;
            break;
        }
    }
    probe.finish();
    return s_nlColliResult.hitFlag;
}

} // namespace

// Stays in force for all later queries until it is set again. Spheres do not look at it.
void nlSetDoubleSide(int32_t on) {
    s_nlDoubleSide = on;
}

int32_t nlGetDoubleSide() {
    return s_nlDoubleSide;
}

void nlCollisionSearchInit(const int32_t* data) {
    s_searchData = data;
    // Otherwise the next step would go on inside the earlier data.
    s_lastHit.reset();
}

int32_t nlCollisionL(const _sVector3d* end, const _sVector3d* start, const int32_t* data) {
    return nearest(SegmentProbe{*end, *start}, data, kAnyType);
}

int32_t nlTypeCollisionL(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                         int32_t type) {
    return nearest(SegmentProbe{*end, *start}, data, type);
}

int32_t nlLastCollisionL(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                         const int32_t* record) {
    return recordFirst(SegmentProbe{*end, *start}, data, record, kAnyType);
}

int32_t nlLastTypeCollisionL(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                             const int32_t* record, int32_t type) {
    return recordFirst(SegmentProbe{*end, *start}, data, record, type);
}

int32_t nlCollisionLSearchNext(const _sVector3d* end, const _sVector3d* start) {
    return next(SegmentProbe{*end, *start}, kAnyType);
}

int32_t nlTypeCollisionLSearchNext(const _sVector3d* end, const _sVector3d* start, int32_t type) {
    return next(SegmentProbe{*end, *start}, type);
}

int32_t nlCollisionL2(const _sVector3d* end, const _sVector3d* start, const int32_t* data) {
    // nearest would find nothing for equal ends either, but it would walk the data and reset
    // length2 first.
    return *end == *start ? miss() : nearest(SegmentProbe{*end, *start}, data, kAnyType);
}

int32_t nlTypeCollisionL2(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                          int32_t type) {
    return *end == *start ? miss() : nearest(SegmentProbe{*end, *start}, data, type);
}

int32_t nlLastCollisionL2(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                          const int32_t* record) {
    // With equal ends the remembered record is not tried either.
    return *end == *start ? miss()
                          : recordFirst(SegmentProbe{*end, *start}, data, record, kAnyType);
}

int32_t nlLastTypeCollisionL2(const _sVector3d* end, const _sVector3d* start, const int32_t* data,
                              const int32_t* record, int32_t type) {
    return *end == *start ? miss() : recordFirst(SegmentProbe{*end, *start}, data, record, type);
}

int32_t nlCollisionL2SearchNext(const _sVector3d* end, const _sVector3d* start) {
    // A step with equal ends does not touch s_lastHit, so the search can go on with a proper
    // segment afterwards.
    return *end == *start ? miss() : next(SegmentProbe{*end, *start}, kAnyType);
}

int32_t nlTypeCollisionL2SearchNext(const _sVector3d* end, const _sVector3d* start, int32_t type) {
    return *end == *start ? miss() : next(SegmentProbe{*end, *start}, type);
}

int32_t nlCollisionV(const _sVector3d* point, const int32_t* data) {
    // length2 then holds the plain drop: a floor at 3 under a point at 5 gives 2, not 4.
    return nearest(VerticalProbe{*point}, data, kAnyType);
}

int32_t nlTypeCollisionV(const _sVector3d* point, const int32_t* data, int32_t type) {
    return nearest(VerticalProbe{*point}, data, type);
}

int32_t nlLastCollisionV(const _sVector3d* point, const int32_t* data, const int32_t* record) {
    return recordFirst(VerticalProbe{*point}, data, record, kAnyType);
}

int32_t nlLastTypeCollisionV(const _sVector3d* point, const int32_t* data, const int32_t* record,
                             int32_t type) {
    // `type` limits only the fallback: a hit on `record` answers 1 whatever the type of its group.
    return recordFirst(VerticalProbe{*point}, data, record, type);
}

int32_t nlCollisionVSearchNext(const _sVector3d* point) {
    return next(VerticalProbe{*point}, kAnyType);
}

int32_t nlTypeCollisionVSearchNext(const _sVector3d* point, int32_t type) {
    return next(VerticalProbe{*point}, type);
}

int32_t nlCollisionS(const _sVector3d* centre, float radius, const int32_t* data) {
    // The result also gets a depth, negative if the centre lies behind the polygon.
    return nearest(SphereProbe{*centre, radius}, data, kAnyType);
}

int32_t nlTypeCollisionS(const _sVector3d* centre, float radius, const int32_t* data,
                         int32_t type) {
    return nearest(SphereProbe{*centre, radius}, data, type);
}

int32_t nlCollisionSSearchNext(const _sVector3d* centre, float radius) {
    return next(SphereProbe{*centre, radius}, kAnyType);
}

int32_t nlTypeCollisionSSearchNext(const _sVector3d* centre, float radius, int32_t type) {
    return next(SphereProbe{*centre, radius}, type);
}

int32_t nlCollisionCCHSearchNext(const _sVector3d* centre, float radius) {
    // Hits come in storage order, so a caller who wants the closest has to compare length2 over
    // all steps.
    return next(CircleProbe{*centre, radius}, kAnyType);
}

int32_t nlTypeCollisionCCHSearchNext(const _sVector3d* centre, float radius, int32_t type) {
    return next(CircleProbe{*centre, radius}, type);
}
