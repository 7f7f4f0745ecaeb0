/*
 * Interpolates positions between timed keys with a cubic curve whose tangents are shaped by
 * tension, continuity and bias. `Create` copies the keys and calculates their tangents;
 * `positionAt` then limits the time, finds the segment, eases the fraction and blends positions
 * and tangents. Keys must come in ascending order of time, since nothing here sorts them and a
 * segment's duration is a divisor.
 */
#include "effect/kernel/wd_spline.h"

namespace {

constexpr uint32_t kSplineTag = WdMakeTag("KWDI");
constexpr float kEndMargin = 0.0001f; // Keeps the time inside the last segment.

/// The tangent at an open end. `near` and `far` span one and two segments from that end, and
/// `share` is the first one's part of their time.
_sVector3d endTangent(const _sVector3d& near, const _sVector3d& far, float share, float tension) {
    // This reduces to (1.5 * near - share / 2 * far) * (1 - tension). For even motion along a
    // line, with near 1, far 2 and share 0.5, it gives 1, the same as `near`.
    const float skew = 0.25f - share / 2;
    return (skew * far + 1.5f * (near - 0.5f * far) + 0.5f * far) * (1 - tension);
}

} // namespace

WdInterpolationKBSpline::WdInterpolationKBSpline(const Key* keys, uint32_t count) {
    Initialize();
    Create(keys, count);
}

bool WdInterpolationKBSpline::Create(const Key* keys, uint32_t count) {
    keys_.assign(keys, keys + count);
    ready_ = true;
    // The tangents follow `closed_` as it stands at this point.
    calcPositionDerivs();
    return true;
}

void WdInterpolationKBSpline::Initialize() {
    tag_ = kSplineTag;
    keys_.clear();
    closed_ = false;
    loop_ = false;
    ready_ = false;
}

void WdInterpolationKBSpline::SetKey(Key& key, float time, float x, float y, float z, float tension,
                                     float continuity, float bias, float easeIn, float easeOut) {
    // The tangents start out empty; `Create` calculates them in its own copy of the keys.
    key = {time, {x, y, z}, {}, {}, tension, continuity, bias, easeIn, easeOut};
}

// Speeds up over the first `a`, runs evenly, then slows down over the last `b`. The factor `k`
// makes the pieces meet: with a = b = 0.25 it is 2/3, and u = 0.25, 0.5 and 1 give 1/6, 1/2 and 1.
float WdInterpolationKBSpline::Ease(float u, float a, float b) {
    const float sum = a + b;
    if (sum == 0) {
        return u;
    }
    // The two phases would overlap, so they are scaled to add up to 1: 1 and 1 become 0.5 each.
    if (sum > 1) {
        a /= sum;
        b /= sum;
    }
    const float k = 1 / (2 - a - b);
    if (u < a) {
        return k / a * u * u;
    }
    if (u < 1 - b) {
        return k * (2 * u - a);
    }
    // With b = 0 this is reached only from u = 1 on, and the division by `b` has to be avoided.
    return b == 0 ? 1 : 1 - k / b * (1 - u) * (1 - u);
}

void WdInterpolationKBSpline::calcPositionDerivs() {
    if (keys_.size() < 2) {
        return;
    }
    const size_t last = keys_.size() - 1;
    // Two keys offer no third one for `endTangent`, so the tangents come from the straight line
    // between them.
    if (last == 1) {
        CompDerivFirst2(keys_[0], keys_[1]);
        CompDerivLast2(keys_[0], keys_[1]);
        return;
    }
    for (size_t i = 1; i < last; ++i) {
        CompDeriv(keys_[i - 1], keys_[i], keys_[i + 1]);
    }
    // The first and last keys of a closed spline count as the same point, so the neighbours of
    // both are the second last key and the second key.
    if (closed_) {
        CompDeriv(keys_[last - 1], keys_[0], keys_[1]);
        CompDeriv(keys_[last - 1], keys_[last], keys_[1]);
    } else {
        CompDerivFirst(keys_[0], keys_[1], keys_[2]);
        CompDerivLast(keys_[last - 2], keys_[last - 1], keys_[last]);
    }
}

void WdInterpolationKBSpline::CompDeriv(const Key& previous, Key& key, const Key& next) const {
    const float before = previous.time;
    float now = key.time;
    float after = next.time;
    // Time runs backwards only across the seam of a closed spline.
    if (before > now) {
        // With key times 0, 1, 3 and 4 the first key has neighbours at 3 and 1; adding 4 gives the
        // rising times 3, 4 and 5.
        now += keys_.back().time;
        after += keys_.back().time;
    } else if (now > after) {
        after += keys_.back().time;
    }
    const float slack = 1 - key.tension;
    const _sVector3d back = (key.position - previous.position) * (slack * (1 + key.bias));
    const _sVector3d ahead = (next.position - key.position) * (slack * (1 - key.bias));
    const float less = 1 - key.continuity;
    const float more = 1 + key.continuity;
    // Each tangent is weighted by its own segment's part of the time: for times 0, 1 and 3, by 1/3
    // and 2/3. With even spacing and all shape values 0, both are the mean of `back` and `ahead`.
    key.incoming = (less * back + more * ahead) * ((now - before) / (after - before));
    key.outgoing = (more * back + less * ahead) * ((after - now) / (after - before));
}

void WdInterpolationKBSpline::CompDerivFirst(Key& first, const Key& second, const Key& third) {
    const float share = (second.time - first.time) / (third.time - first.time);
    first.outgoing = endTangent(second.position - first.position, third.position - first.position,
                                share, first.tension);
}

void WdInterpolationKBSpline::CompDerivLast(const Key& thirdLast, const Key& secondLast,
                                            Key& last) {
    const float share = (last.time - secondLast.time) / (last.time - thirdLast.time);
    // The differences are later minus earlier, so this tangent also points forward in time.
    last.incoming = endTangent(last.position - secondLast.position,
                               last.position - thirdLast.position, share, last.tension);
}

void WdInterpolationKBSpline::CompDerivFirst2(Key& first, const Key& last) {
    first.outgoing = (last.position - first.position) * (1 - first.tension);
}

void WdInterpolationKBSpline::CompDerivLast2(const Key& first, Key& last) {
    last.incoming = (last.position - first.position) * (1 - last.tension);
}

// Needs at least one key, which `positionAt` makes sure of.
float WdInterpolationKBSpline::limitTime(float time) const {
    const float start = keys_.front().time;
    const float end = keys_.back().time;
    if (time < 0) {
        time = 0;
    } else if (time >= end) {
        time = end - kEndMargin;
    }
    if (closed_ || loop_) {
        return static_cast<float>(std::fmod(double{time}, double{end - start}) + start);
    }
    return time;
}

_sVector3d WdInterpolationKBSpline::positionAt(float time) const {
    if (keys_.size() < 2) {
        return keys_.empty() ? _sVector3d::zero : keys_.front().position;
    }
    time = limitTime(time);
    // Keys may start later than time 0; until then the first position holds.
    if (time < keys_.front().time) {
        return keys_.front().position;
    }
    if (time > keys_.back().time) {
        return keys_.back().position;
    }
    // Looks for the key that ends the segment. A time equal to an inner key's belongs to the
    // segment before it.
    size_t end = 1;
    while (end + 1 < keys_.size() && time > keys_[end].time) {
        ++end;
    }
    const Key& from = keys_[end - 1];
    const Key& to = keys_[end];
    const float u = Ease((time - from.time) / (to.time - from.time), from.easeOut, to.easeIn);
    const float u2 = u * u;
    const float u3 = u2 * u;
    // A cubic Hermite blend: u = 0 gives `from` and u = 1 gives `to`. At u = 0.5 it is the mean of
    // the positions plus an eighth of the outgoing tangent minus an eighth of the incoming one.
    return (2 * u3 - 3 * u2 + 1) * from.position + (-2 * u3 + 3 * u2) * to.position +
           (u3 - 2 * u2 + u) * from.outgoing + (u3 - u2) * to.incoming;
}

void WdInterpolationKBSpline::GetPosition(float& x, float& y, float& z, float time) const {
    const _sVector3d position = positionAt(time);
    x = position.x;
    y = position.y;
    z = position.z;
}

void WdInterpolationKBSpline::GetPosition(KfVector& out, float time) const {
    WdVectorSetXYZ(&out, positionAt(time));
}
