// The modules that spread the leaves of one emission: on a fan, along a line, over chosen
// locations or along a polygon. Each leaf works out its own place from its number in the emission.

#include "effect/kernel/fdk_module_helpers.h"
#include "effect/modules/catalogue.h"
#include "effect/modules/geometry.h"
#include "effect/modules/module.h"
#include "effect/modules/records/placing.h"
#include "engine/math/angle.h"
#include "engine/math/quaternion.h"
#include "engine/math/random.h"

#include <vector>

namespace fdm {
namespace {

/// Wrapping, as the stored angles do when they are scaled by a large emission.
constexpr int32_t wrappingProduct(int32_t a, int32_t b) {
    // Unsigned products wrap by definition, while an overflowing signed one would be undefined.
    // 40000 times 65536 comes out as -1673527296.
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

class _fdmPlaceFanShaped final : public Module<PlaceFanShaped> {
public:
    using Module::Module;

    void ExecCalling1st(WdMatrix*, float) override {
        const int32_t count = leaf_->madeCount;
        const int32_t index = leaf_->serial;
        // A fan of one ignores its start angle.
        if (count <= 1) {
            return;
        }
        // Equal angles mean a whole circle. It is divided by the count, because a leaf at the end
        // would stand on the first one: four leaves from 0 get 0, 16384, 32768 and 49152.
        if (param.startAngle == param.endAngle) {
            angle_ = addAngles(param.startAngle, wrappingProduct(index, _sMath::kFullTurn) / count);
        } else {
            // Subtracted unsigned so that far apart angles wrap instead of overflowing. Dividing
            // by one less than the count puts the last leaf on the end angle: five leaves from 0
            // to 16384 stand 4096 apart.
            const auto span = static_cast<int32_t>(static_cast<uint32_t>(param.endAngle) -
                                                   static_cast<uint32_t>(param.startAngle));
            angle_ = addAngles(param.startAngle, wrappingProduct(index, span) / (count - 1));
        }
    }

    void ExecCallingNow(WdMatrix* matrix, float step) override {
        // The distance depends on the step of the call: radius 2 with step 0.5 pushes by 1.
        const float radius = param.radius * step;
        if (param.rotates) {
            turnAndPush(matrix, radius);
        } else {
            offset(matrix, radius);
        }
    }

    int32_t angle() const { return angle_; }

private:
    // The turn comes first, so the push runs along the turned axis and the leaf faces away from
    // the centre. The pushed axis must not be the one turned about, or all leaves would land on
    // one spot.
    void turnAndPush(WdMatrix* matrix, float radius) const {
        switch (param.axis) {
        case kAxisX:
            WdMatrixRotateX(matrix, angle_);
            WdMatrixTranslateZ(matrix, radius);
            break;
        case kAxisY:
            WdMatrixRotateY(matrix, angle_);
            WdMatrixTranslateZ(matrix, radius);
            break;
        case kAxisZ:
            WdMatrixRotateZ(matrix, angle_);
            WdMatrixTranslateX(matrix, radius);
            break;
        }
    }

    // Works the place out with sine and cosine instead of turning the matrix, so the leaf keeps
    // its orientation.
    void offset(WdMatrix* matrix, float radius) const {
        const float radians = static_cast<float>(angle_) * _sMath::kRadiansPerAngle;
        const float s = radius * std::sin(radians);
        const float c = radius * std::cos(radians);
        switch (param.axis) {
        case kAxisX:
            translate(matrix, {0, s, c});
            break;
        case kAxisY:
            translate(matrix, {s, 0, c});
            break;
        case kAxisZ:
            translate(matrix, {c, s, 0});
            break;
        }
    }

    int32_t angle_ = 0; ///< 65536 per turn.
};

class _fdmPlaceLineShaped final : public Module<PlaceLineShaped> {
public:
    using Module::Module;

    void ExecCalling1st(WdMatrix*, float) override {
        const uint32_t count = leaf_->madeCount;
        // A lone leaf stays at the matrix's own origin, not at the start of the line; this also
        // keeps the division below from meeting 0.
        if (count < 2) {
            position_ = Vec3::zero;
            return;
        }
        // Runs from 0 for the first leaf to 1 for the last, so both ends are taken. Leaf 1 of five
        // gets 0.25.
        const float t = static_cast<float>(leaf_->serial) / static_cast<float>(count - 1);
        position_ = param.start * (1 - t) + param.end * t;
    }

    void ExecCallingNow(WdMatrix* matrix, float) override { translate(matrix, position_); }

private:
    Vec3 position_;
};

class _fdmPlaceSelectLocation final : public Module<PlaceSelectLocation> {
public:
    using Module::Module;

    void ExecCalling1st(WdMatrix*, float) override {
        _SetRandomParam();
        affecting_ = true;
    }

    void ExecCallingNow(WdMatrix*, float step) override {
        // The first call keeps the location that `ExecCalling1st` has just drawn, and a frame with
        // no step keeps the present one.
        if (started_ && param.choice == Record::kEveryFrame && step != 0) {
            _SetRandomParam();
        }
        started_ = true;
    }

    void Exec(WdMatrix* matrix, float) override {
        if (affecting_) {
            WdMatrixMul(matrix, &location_);
        }
    }

private:
    // Turns the leaf's number, a counter or a random number into an index below the count. In
    // turn, leaf 7 of three locations gets 7 % 3 = 1. An unknown choice takes the first location.
    void _SetRandomParam() {
        const uint32_t count = locations_.size();
        const uint32_t index = leaf_->serial;
        uint32_t chosen = 0;
        switch (param.choice) {
        case Record::kInTurn:
            chosen = index % count;
            break;
        case Record::kByModuleTime:
            chosen = tableEntry(GetMyCounter(), index) % count;
            break;
        case Record::kByBranchTime:
            chosen = tableEntry(GetBranchCounter(), index) % count;
            break;
        case Record::kOnce:
        case Record::kEveryFrame:
            chosen = _sRandom::getRandMT_U32() % count;
            break;
        }
        // Reset first, since `place` works on the matrix it is given and a later draw must not
        // pile onto the former location.
        WdMatrixInit(&location_);
        place(&location_, locations_[chosen]);
    }

    // The same counter and leaf number ask for the same entry, unlike the choices that draw from
    // the generator. Leaves that share a counter ask for neighbouring entries.
    static uint32_t tableEntry(float counter, uint32_t index) {
        return _fdkGetEasyRndInteger(static_cast<uint32_t>(_sMath::toInt(counter)) + index);
    }

    // `_SetRandomParam` takes remainders by the size of this list, so it must not be empty.
    const FdkKeys<Placement> locations_ = requireKeys(param.locations);
    WdMatrix location_;
    bool started_ = false;
};

/// A turn as a unit quaternion, in this module's own terms.
using Turn = _sQuaternion;

/// The rows of the turn's matrix.
struct TurnMatrix {
    float m[3][3];

    // Holds for a quaternion of length 1; with another length the matrix would no longer be a pure
    // turn.
    explicit TurnMatrix(const Turn& q) {
        const float x = q.x, y = q.y, z = q.z, w = q.w;
        m[0][0] = 1 - 2 * (y * y + z * z);
        m[0][1] = 2 * (x * y - z * w);
        m[0][2] = 2 * (x * z + y * w);
        m[1][0] = 2 * (x * y + z * w);
        m[1][1] = 1 - 2 * (x * x + z * z);
        m[1][2] = 2 * (y * z - x * w);
        m[2][0] = 2 * (x * z - y * w);
        m[2][1] = 2 * (y * z + x * w);
        m[2][2] = 1 - 2 * (x * x + y * y);
    }

    Vec3 apply(const Vec3& v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
                m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
};

constexpr Vec3 VectorOrigin{0, 0, 0};
constexpr Vec3 VectorAxisX{1, 0, 0};
constexpr Vec3 VectorAxisY{0, 1, 0};
constexpr Vec3 VectorAxisZ{0, 0, 1};

/// Below this cosine two directions count as opposite.
constexpr float kOppositeCosine = -0.999f;
// A quaternion holds half its angle, so a half turn enters as a quarter, in radians.
constexpr float kHalfTurnHalfAngle = 1.5707964f;
/// Below this length the edge's direction is read from the first rows' other terms.
constexpr float kGimbalLimit = 1.9073486e-6f;
// A leaf at the start of an edge is moved this far along it, since an edge vector of length 0
// would have no direction.
constexpr float kVertexNudge = 0.1f;
constexpr float kNearVertex = 0.0001f;
// So far out that the reference direction outweighs the leaf's own position in the sum.
constexpr float kReferenceReach = 10000;
constexpr float kPlaneScale = 10;

/// The shortest turn from a to b.
Turn _TwoVectors_to_Quaternion(const Vec3& from, const Vec3& to, const Vec3* fallback) {
    const Vec3 a = unit(from), b = unit(to);
    const float c = dot(a, b);
    if (c >= kOppositeCosine) {
        const Vec3 v = cross(a, b);
        // Twice the cosine of half the angle. At 60 degrees c is 0.5 and s is 1.732; the cross
        // product's length 0.866 becomes 0.5 and w becomes 0.866, the sine and cosine of 30
        // degrees.
        const float s = std::sqrt((1 + c) * 2);
        return {v.x / s, v.y / s, v.z / s, s / 2};
    }
    Vec3 axis;
    // Opposite directions leave the axis open, as their cross product vanishes. The caller's axis
    // is used if there is one, else one across `a`; +Y steps in when `a` lies along X, where the
    // product with X would vanish too.
    if (fallback) {
        axis = *fallback;
    } else {
        axis = std::fabs(dot(a, VectorAxisX)) > 0.999f ? VectorAxisY : cross(a, VectorAxisX);
    }
    axis = unit(axis) * std::sin(kHalfTurnHalfAngle);
    return {axis.x, axis.y, axis.z, std::cos(kHalfTurnHalfAngle)};
}

/// Rodrigues' formula about an axis that need not have length 1.
Vec3 _ArbitraryRotation(const Vec3& v, const Vec3& axis, int32_t angle) {
    const float radians = static_cast<float>(angle) * _sMath::kRadiansPerAngle;
    const float c = std::cos(radians), s = std::sin(radians), t = 1 - c;
    const float x = axis.x, y = axis.y, z = axis.z;
    const float m[3][3] = {{t * x * x + c, t * x * y - s * z, t * x * z + s * y},
                           {t * x * y + s * z, t * y * y + c, t * y * z - s * x},
                           {t * x * z - s * y, t * y * z + s * x, t * z * z + c}};
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z,
            m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

/// The turn that stands +Y on the normal and lays +X across the edge.
WdRotation _Establishment(const Vec3& normal, const Vec3& edge) {
    // The first turn stands +Y on the normal, and the second takes the place where +X landed to
    // the direction across normal and edge. Both of these lie across the normal, so short of the
    // opposite case the second turns about the normal and leaves +Y there.
    const Turn first = _TwoVectors_to_Quaternion(VectorAxisY, normal, nullptr);
    const Vec3 firstX = TurnMatrix(first).apply(VectorAxisX);
    const Turn second = _TwoVectors_to_Quaternion(firstX, cross(normal, edge), &edge);
    const TurnMatrix r(second * first);
    // The angles are read as if from the transposed matrix; placed data looks right with them.
    const float s = std::sqrt(r.m[0][0] * r.m[0][0] + r.m[0][1] * r.m[0][1]);
    float x = 0, y = _sMath::atan2(-r.m[0][2], s), z = 0;
    // When s is nearly 0 the Y angle is a quarter turn either way, and the X and Z turns then run
    // about the same line. Only their combination can be told, so z stays 0 and x takes all of it.
    if (s > kGimbalLimit) {
        x = _sMath::atan2(r.m[1][2], r.m[2][2]);
        z = _sMath::atan2(r.m[0][1], r.m[0][0]);
    } else {
        x = _sMath::atan2(-r.m[2][1], r.m[1][1]);
    }
    return {_sMath::radiansToAngle(x), _sMath::radiansToAngle(y), _sMath::radiansToAngle(z)};
}

class _fdmPlacePolygonShaped final : public Module<PlacePolygonShaped> {
public:
    using Module::Module;

    void ExecCalling1st(WdMatrix*, float) override {
        // A lone leaf or a shape with too few points skips the placing. The test also keeps
        // `evenPlace` from dividing by a count less one that is 0.
        if (leaf_->madeCount < 2 || !copyPoints()) {
            return;
        }
        const auto [edge, distance] = param.counted ? countedPlace() : evenPlace();
        const float along = distance < kNearVertex ? kVertexNudge : distance;
        // Serves twice: as the way from the corner to the leaf, and as the edge's direction for
        // the steps below.
        const Vec3 e = unit(points_[edge + 1].position - points_[edge].position) * along;
        position_ = points_[edge].position + e;
        const Vec3 q = position_ + referenceDirection() * kReferenceReach;
        // Standing across e and q, n spans a plane with e. The normal of that plane stands across
        // the edge again, on the line of the part of q that is not along the edge.
        const Vec3 n = unit(cross(e, q)) * kPlaneScale;
        KfVector plane;
        const KfVector origin(VectorOrigin, 0), nk(n, 0), ek(e, 0);
        WdCollisionGetPlaneNormal2(&plane, &origin, &nk, &ek);
        const Vec3 m = plane.xyz().normalized() * kPlaneScale;
        switch (points_[edge].orientation) {
        case Record::kAligned:
            rotation_ = _Establishment(m, e);
            break;
        case Record::kQuarterLeft:
            // The axis m has length 10, which the formula passes on to the result. As e lies
            // across m, a quarter turn still gives the right direction, only longer, and
            // `_Establishment` reads nothing but directions.
            rotation_ = _Establishment(m, _ArbitraryRotation(e, m, _sMath::kQuarterTurn));
            break;
        case Record::kQuarterRight:
            rotation_ = _Establishment(m, _ArbitraryRotation(e, m, -_sMath::kQuarterTurn));
            break;
        default:
            rotation_ = {};
            break;
        }
    }

    void ExecCallingNow(WdMatrix* matrix, float) override {
        // Moved before it is turned, so that the rotation acts at the leaf's place and does not
        // swing the position around.
        translate(matrix, position_);
        WdMatrixRotate(matrix, &rotation_);
    }

    const Vec3& position() const { return position_; }
    const WdRotation& rotation() const { return rotation_; }

private:
    using Point = Record::Point;
    struct Place {
        uint32_t edge;
        float distance;
    };

    /// False when there are too few points for the shape.
    bool copyPoints() {
        const bool closed = param.closed != 0;
        if (points_in_.size() < (closed ? 3u : 2u)) {
            return false;
        }
        // Reused when a restart calls this again.
        points_.clear();
        for (const Point& point : points_in_) {
            points_.push_back(point);
        }
        // Repeating the first point lets each edge run from a point to the one after it, the
        // closing edge included. Three points give four entries and three edges.
        if (closed) {
            points_.push_back(points_.front());
        }
        return true;
    }

    float edgeLength(uint32_t edge) const {
        return (points_[edge + 1].position - points_[edge].position).length();
    }
    uint32_t edgeCount() const { return static_cast<uint32_t>(points_.size() - 1); }

    Place evenPlace() const {
        float total = 0;
        for (uint32_t edge = 0; edge < edgeCount(); ++edge) {
            total += edgeLength(edge);
        }
        const float index = leaf_->serial;
        const float count = leaf_->madeCount;
        // On a closed shape the end is the start again, so the length is shared by the count; an
        // open one gives its last point to the last leaf. On open edges of 4 and 6, leaf 1 of
        // three gets 5, which is 1 along the second edge.
        float rest = param.closed ? index * total / count : index * total / (count - 1);
        float before = rest;
        for (uint32_t edge = 0; edge < edgeCount(); ++edge) {
            before = rest;
            // A leaf that falls on a corner stays at the end of the edge before it. The tolerance
            // keeps rounding from carrying the last leaf past the last edge.
            if (rest - edgeLength(edge) <= kNearVertex) {
                return {edge, rest};
            }
            rest -= edgeLength(edge);
        }
        return {0, before};
    }

    Place countedPlace() const {
        const int64_t index = leaf_->serial;
        // Counts the leaves of the edges already passed. With counts 3 and 2, leaf 4 passes the
        // first edge and stands halfway along the second, as (4 - 3) / 2. The 64 bits keep large
        // counts from overflowing the sum.
        int64_t sum = 0;
        uint32_t edge = 0;
        for (; edge < edgeCount(); ++edge) {
            if (index < sum + points_[edge].count) {
                break;
            }
            sum += points_[edge].count;
        }
        // Leaves beyond the sum of the counts start over on the first edge: with counts 3 and 2,
        // leaf 5 stands at its start and leaf 6 a third along it.
        if (edge == edgeCount()) {
            edge = 0;
        }
        const int32_t count = points_[edge].count;
        // An edge that counts no leaves puts the leaf at its start.
        if (count == 0) {
            return {edge, 0};
        }
        return {edge,
                static_cast<float>(index - sum) * edgeLength(edge) / static_cast<float>(count)};
    }

    Vec3 referenceDirection() const {
        static constexpr Vec3 kDirections[] = {VectorAxisX,  -VectorAxisX, VectorAxisY,
                                               -VectorAxisY, VectorAxisZ,  -VectorAxisZ};
        const auto index = static_cast<uint32_t>(param.up);
        // A negative value becomes a huge unsigned one, so a single test covers both sides.
        // Outside the table the direction is zero, which leaves q at the leaf's own position, and
        // the normal then follows the line from the origin to the leaf.
        return index < std::size(kDirections) ? kDirections[index] : Vec3::zero;
    }

    const FdkKeys<Point> points_in_ = keys<Point>(param.points);
    // The points in use, with the first repeated at the end when the shape is closed. An edge
    // number is the index of its first point, so there must be one more point than edges.
    std::vector<Point> points_;
    Vec3 position_;
    WdRotation rotation_;
};

} // namespace

void attachPlacementModules(FdkMomServer& server) {
    attach<_fdmPlaceFanShaped, _fdmPlaceLineShaped, _fdmPlaceSelectLocation,
           _fdmPlacePolygonShaped>(server);
}

} // namespace fdm
