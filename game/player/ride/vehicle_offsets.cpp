/*
 * Starts moves of the offsets in place and yaw that the ride has from its course. The setters
 * reduce their input to a target and a fraction per frame, which offset_ or yawOffset_ takes over.
 * An int32_t as last argument counts frames and a float is a speed, so 30 and 30.0f ask for
 * different moves. The Spline and Stage variants read sample_ once, at the call, so a later bend
 * in the course leaves their target alone.
 */
#include "game/player/rotation.h"
#include "game/player/vehicle.h"

#include <algorithm>

namespace {

// Each answers the fraction of a move that is made per frame.

float rateFor(int32_t frames) {
    // 30 frames give 1/30; zero or fewer ask for the whole move at once.
    return frames > 0 ? 1 / float(frames) : 1;
}

float rateFor(float speed, float distance) {
    // Speed 2 over a distance of 100 gives 0.02. Signs are dropped, the rate stops at 1, and a
    // distance of 0 counts as done in one frame.
    return distance != 0 ? std::min(std::fabs(speed / distance), 1.0f) : 1;
}

} // namespace

void acpVehicle::setOffsetPos(const _sVector3d& target, int32_t frames) {
    offset_.moveTo(target, target - offset_.value(), rateFor(frames));
}

// The speed is reckoned as if the move began on the course.
void acpVehicle::setOffsetPos(const _sVector3d& target, float speed) {
    offset_.moveTo(target, target - offset_.value(), rateFor(speed, target.length()));
}

void acpVehicle::setOffsetNowPos(const _sVector3d& delta, int32_t frames) {
    setOffsetPos(offset_.value() + delta, frames);
}

void acpVehicle::setOffsetNowPos(const _sVector3d& delta, float speed) {
    // The rate comes from the length of the sum, not of delta: from (0, 0, 90), a delta of (0, 0,
    // 10) at speed 1 gives 1/100.
    setOffsetPos(offset_.value() + delta, speed);
}

void acpVehicle::setOffsetSplinePos(const _sVector3d& local, int32_t frames) {
    setOffsetPos(turnedByHeading(local), frames);
}

void acpVehicle::setOffsetSplinePos(const _sVector3d& local, float speed) {
    setOffsetPos(turnedByHeading(local), speed);
}

void acpVehicle::setOffsetStagePos(const _sVector3d& place, int32_t frames) {
    setOffsetPos(offsetToPlace(place), frames);
}

void acpVehicle::setOffsetStagePos(const _sVector3d& place, float speed) {
    setOffsetPos(offsetToPlace(place), speed);
}

void acpVehicle::setOffsetPosReset(int32_t frames) {
    offset_.moveBack(rateFor(frames));
}

void acpVehicle::setOffsetPosReset(float speed) {
    offset_.moveBack(rateFor(speed, offset_.value().length()));
}

void acpVehicle::setOffsetDegY(float degrees, int32_t frames) {
    turnTo(_sMath::degreesToRadians(degrees), rateFor(frames));
}

void acpVehicle::setOffsetDegY(float degrees, float speed) {
    turnTo(_sMath::degreesToRadians(degrees), rateFor(speed, degrees));
}

void acpVehicle::setOffsetStageDegY(float degrees, int32_t frames) {
    turnTo(yawToHeading(degrees), rateFor(frames));
}

void acpVehicle::setOffsetStageDegY(float degrees, float speed) {
    const float target = yawToHeading(degrees);
    turnTo(target, rateFor(speed, _sMath::radiansToDegrees(target)));
}

void acpVehicle::setOffsetDegReset(int32_t frames) {
    yawOffset_.moveBack(rateFor(frames));
}

// A negative offset goes back in one frame, whatever the speed.
void acpVehicle::setOffsetDegReset(float speed) {
    const float degrees = _sMath::radiansToDegrees(yawOffset_.value());
    yawOffset_.moveBack(degrees < 0 ? 1 : rateFor(speed, degrees));
}

_sVector3d acpVehicle::turnedByHeading(const _sVector3d& local) const {
    return _sMatrix34::rotationY(anglesToward(sample_.direction).y).transformDirection(local);
}

_sVector3d acpVehicle::offsetToPlace(const _sVector3d& place) const {
    // Both points are in area coordinates: with the sample at (10, 0, 0), a place at (15, 0, 0)
    // gives (5, 0, 0).
    return place - areaMatrix_.inverseUnmirrored().transformPoint(sample_.position);
}

float acpVehicle::yawToHeading(float degrees) const {
    const _sVector3d inArea = areaMatrix_.inverseUnmirrored().transformDirection(sample_.direction);
    // roundedAngle wraps the difference into one turn from 0 up: 45 degrees asked for on a course
    // heading of 90 leaves it at about 315, not -45.
    return hvzANG2RAD(roundedAngle(degrees - _sMath::radiansToDegrees(anglesToward(inArea).y)));
}

void acpVehicle::turnTo(float radians, float rate) {
    const float shortest = hvzANG2RAD(angleOfRadians(radians - yawOffset_.value()));
    yawOffset_.moveTo(radians, shortest, rate);
}
