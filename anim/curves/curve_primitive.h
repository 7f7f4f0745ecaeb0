#pragma once

// The compact curves: plain values that travel inside the compact tracks, not as objects.

#include "anim/curves/spline_key.h"

#include <array>
#include <memory>
#include <variant>
#include <vector>

namespace oxa {

/// The byte that names a compact curve's class in a stream.
enum class CurveType : uint8_t {
    None = 0,
    Float = 1,
    FloatPlot = 2,
    Short = 3,
    ShortPlot = 4,
    Vec3 = 5,
    Vec3Compound = 6,
    Quaternion = 7,
    QuaternionCompound = 8,
};

/// A curve of one, three or four components, each cyclic like an `AnimCurve`.
class AnimCurvePrimitive {
public:
    virtual ~AnimCurvePrimitive() = default;

    /// Writes `getComponentCount()` floats to `out`.
    virtual void calcValue(float frame, float* out) const = 0;
    virtual CurveType getTypeID() const = 0;
    size_t getComponentCount() const { return componentCount_; }

    virtual std::unique_ptr<AnimCurvePrimitive> clone() const = 0;
    /// The record without its type. Writing fails the stream for more than 65535 elements, and
    /// reading for ranges that exceed the keys.
    virtual void write(peltrano::PrimitiveOperator& out) const = 0;
    virtual void read(peltrano::PrimitiveOperator& in) = 0;

protected:
    explicit AnimCurvePrimitive(size_t componentCount) : componentCount_(componentCount) {}

private:
    size_t componentCount_;
};

/// Supplies what follows from a curve's class alone.
template <class Derived, CurveType Type, size_t Components>
class CurveOfType : public AnimCurvePrimitive {
public:
    static constexpr CurveType kType = Type;

    CurveOfType() : AnimCurvePrimitive(Components) {}

    CurveType getTypeID() const final { return kType; }
    std::unique_ptr<AnimCurvePrimitive> clone() const final {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
};

/// One component, as keys in ascending frame order.
template <class Key, CurveType Type>
class KeyedCurve final : public CurveOfType<KeyedCurve<Key, Type>, Type, 1> {
public:
    explicit KeyedCurve(std::vector<Key> keys = {}) : keys(std::move(keys)) {}

    void calcValue(float frame, float* out) const override;
    void write(peltrano::PrimitiveOperator& out) const override;
    void read(peltrano::PrimitiveOperator& in) override;

    std::vector<Key> keys;
};

/// One component, as a sample per frame.
template <class Sample, CurveType Type>
class PlotCurve final : public CurveOfType<PlotCurve<Sample, Type>, Type, 1> {
public:
    explicit PlotCurve(std::vector<Sample> samples = {}) : samples(std::move(samples)) {}

    void calcValue(float frame, float* out) const override;
    void write(peltrano::PrimitiveOperator& out) const override;
    void read(peltrano::PrimitiveOperator& in) override;

    std::vector<Sample> samples;
};

/// Several components, each keyed or plotted as suits it.
template <class Keyed, class Plot, CurveType Type, size_t Components>
class CompoundCurve final
    : public CurveOfType<CompoundCurve<Keyed, Plot, Type, Components>, Type, Components> {
public:
    void calcValue(float frame, float* out) const override;
    void write(peltrano::PrimitiveOperator& out) const override;
    void read(peltrano::PrimitiveOperator& in) override;

    std::array<std::variant<Keyed, Plot>, Components> components;
};

using AnimCurveFloatPrimitive = KeyedCurve<AnimSplineKey, CurveType::Float>;
using AnimCurveFloatPlotPrimitive = PlotCurve<float, CurveType::FloatPlot>;
using AnimCurveShortPrimitive = KeyedCurve<AnimSplineKeyShort, CurveType::Short>;
using AnimCurveShortPlotPrimitive = PlotCurve<int16_t, CurveType::ShortPlot>;
using AnimCurveVec3Compound =
    CompoundCurve<AnimCurveFloatPrimitive, AnimCurveFloatPlotPrimitive, CurveType::Vec3Compound, 3>;
using AnimCurveQuaternionCompound =
    CompoundCurve<AnimCurveShortPrimitive, AnimCurveShortPlotPrimitive,
                  CurveType::QuaternionCompound, 4>;

/// The keys of x, then of y, then of z, in one array.
class AnimCurveVec3Primitive final
    : public CurveOfType<AnimCurveVec3Primitive, CurveType::Vec3, 3> {
public:
    void calcValue(float frame, float* out) const override;
    /// The value of the curve through the keys from `first` up to `end`, which must exist.
    float calcValue(float frame, size_t first, size_t end) const;
    void write(peltrano::PrimitiveOperator& out) const override;
    void read(peltrano::PrimitiveOperator& in) override;

    std::vector<AnimSplineKey> keys;
    uint16_t xEnd = 0; ///< At most `yEnd`.
    uint16_t yEnd = 0; ///< At most the number of keys.
};

/// The keys of x, y, z and w, in one array. The result is not normalised.
class AnimCurveQuaternionPrimitive final
    : public CurveOfType<AnimCurveQuaternionPrimitive, CurveType::Quaternion, 4> {
public:
    static constexpr int kCountBits = 10;

    /// Each count is below 1024; w has the keys that remain.
    static constexpr uint32_t packCounts(uint32_t x, uint32_t y, uint32_t z) {
        return x | y << kCountBits | z << 2 * kCountBits;
    }

    void calcValue(float frame, float* out) const override;
    /// The value of the curve through the keys from `first` up to `end`, which must exist.
    float calcValue(float frame, size_t first, size_t end) const;
    void write(peltrano::PrimitiveOperator& out) const override;
    void read(peltrano::PrimitiveOperator& in) override;

    std::vector<AnimSplineKeyShort> keys;
    uint32_t packedCounts = 0; ///< Together at most the number of keys.

private:
    size_t keyCount(int component) const;
};

/// Owns a compact curve of any class, or none. Copying copies the curve.
class AnimCurveDelegater {
public:
    AnimCurveDelegater() = default;
    AnimCurveDelegater(const AnimCurvePrimitive& curve) : curve_(curve.clone()) {}
    AnimCurveDelegater(const AnimCurveDelegater& other)
        : curve_(other.curve_ ? other.curve_->clone() : nullptr) {}
    AnimCurveDelegater(AnimCurveDelegater&&) noexcept = default;
    AnimCurveDelegater& operator=(AnimCurveDelegater other) noexcept {
        curve_ = std::move(other.curve_);
        return *this;
    }

    const AnimCurvePrimitive* get() const { return curve_.get(); }

    /// The type byte, then the curve. Nothing follows an unknown type, and reading one changes
    /// nothing.
    void write(peltrano::PrimitiveOperator& out) const;
    void read(peltrano::PrimitiveOperator& in);

private:
    std::unique_ptr<AnimCurvePrimitive> curve_;
};

} // namespace oxa
