#pragma once

#include "effect/kernel/wd_base.h"
#include "effect/kernel/wd_vector.h"

#include <vector>

/// A Kochanek-Bartels spline through timed points.
class WdInterpolationKBSpline : public WdBase {
public:
    struct Key {
        float time = 0; ///< Must increase strictly from key to key.
        _sVector3d position;
        _sVector3d incoming; ///< Tangents; the spline computes them.
        _sVector3d outgoing;
        float tension = 0;
        float continuity = 0;
        float bias = 0;
        float easeIn = 0;  ///< Share of the segment before this key in which the pace slows.
        float easeOut = 0; ///< Share of the segment after this key in which it picks up.
    };

    WdInterpolationKBSpline() { Initialize(); }
    WdInterpolationKBSpline(const Key* keys, uint32_t count);

    /// Replaces the keys by a copy of `keys` and computes their tangents. Allocates only when
    /// there are more keys than ever before.
    bool Create(const Key* keys, uint32_t count);
    /// Back to a spline without keys.
    void Initialize();
    /// 1 once keys were given, else 0.
    uint32_t GetState() const { return ready_ ? 1 : 0; }

    /// A closed spline's last key stands for its first. Takes effect at the next `Create`.
    void setClosed(bool closed) { closed_ = closed; }
    void setLoop(bool loop) { loop_ = loop; }

    static void SetKey(Key& key, float time, float x, float y, float z, float tension,
                       float continuity, float bias, float easeIn, float easeOut);

    /// The position at `time`, which is limited to the keys' range. Zero without keys.
    _sVector3d positionAt(float time) const;
    void GetPosition(float& x, float& y, float& z, float time) const;
    /// w is not written.
    void GetPosition(KfVector& out, float time) const;

    /// Bends u in [0, 1]: accelerates over the first `a` and decelerates over the last `b`.
    static float Ease(float u, float a, float b);

private:
    void calcPositionDerivs();
    void CompDeriv(const Key& previous, Key& key, const Key& next) const;
    static void CompDerivFirst(Key& first, const Key& second, const Key& third);
    static void CompDerivLast(const Key& thirdLast, const Key& secondLast, Key& last);
    static void CompDerivFirst2(Key& first, const Key& last);
    static void CompDerivLast2(const Key& first, Key& last);
    float limitTime(float time) const;

    std::vector<Key> keys_;
    bool closed_ = false;
    bool loop_ = false;
    bool ready_ = false;
};
