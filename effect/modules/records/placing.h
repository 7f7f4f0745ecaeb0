#pragma once

#include "effect/modules/records/common.h"

// The modules that tie a leaf and the camera together, and those that arrange the leaves of one
// emission.

namespace fdm {

enum Axis : int32_t { kAxisX, kAxisY, kAxisZ };

struct CameraPosition {
    static constexpr Id kId = kCameraPosition;

    Flag carried = 0; ///< The leaf carries the camera from where it was, instead of on its origin.
};

struct CameraTarget {
    static constexpr Id kId = kCameraTarget;

    Flag carried = 0; ///< The leaf's matrix moves the target anew in every frame.
};

/// Receives degrees as parameter 0.
struct CameraRoll {
    static constexpr Id kId = kCameraRoll;

    Flag relative = 0;
};

/// Receives the field of view in degrees as parameter 0.
struct ScreenPerspective {
    static constexpr Id kId = kScreenPerspective;
};

struct TurnCamera {
    static constexpr Id kId = kTurnCamera;
    enum Mode : int32_t {
        kShortestArc, ///< Keeps the leaf's scale.
        kUpright,     ///< Takes the camera's up axis and drops the leaf's scale.
        kAboutAxis,
    };

    Mode mode = kShortestArc;
    float push = 0; ///< Moves the leaf that far toward the camera.
    Axis axis = kAxisY;
};

struct DetachCoordinate {
    static constexpr Id kId = kDetachCoordinate;

    float time = 0;
    Counter counter = kMyCounter;
};

struct PlaceFanShaped {
    static constexpr Id kId = kPlaceFanShaped;

    Axis axis = kAxisY;
    int32_t startAngle = 0, endAngle = 0; ///< 65536 per turn. Equal: all the way round.
    float radius = 0;                     ///< Multiplied by the step.
    Flag rotates = 0;
};

struct PlaceLineShaped {
    static constexpr Id kId = kPlaceLineShaped;

    Vec3 start, end;
};

struct PlaceSelectLocation {
    static constexpr Id kId = kPlaceSelectLocation;
    enum Choice : int32_t { kInTurn, kByModuleTime, kByBranchTime, kOnce, kEveryFrame };

    KeyList<Placement> locations;
    Choice choice = kInTurn;
};

struct PlacePolygonShaped {
    static constexpr Id kId = kPlacePolygonShaped;
    enum Direction : int32_t { kPlusX, kMinusX, kPlusY, kMinusY, kPlusZ, kMinusZ };
    enum Orientation : int32_t { kUnturned, kAligned, kQuarterLeft, kQuarterRight };
    struct Point {
        Vec3 position;
        int32_t count = 0; ///< Leaves on the edge that begins here.
        Orientation orientation = kUnturned;
    };

    Flag closed = 0;
    Flag counted = 0;      ///< The points' counts hold; otherwise the leaves spread evenly.
    Direction up = kPlusY; ///< Of the placed leaves.
    KeyList<Point> points;
};

} // namespace fdm
