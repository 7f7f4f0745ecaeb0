#pragma once

#include "foundation/object/library.h"
#include "foundation/object/object.h"
#include "foundation/object/value_type.h"

/// Storable classes with a field of every kind, for the tests, benchmarks and fuzzing.
namespace sample {

class LibSample : public peltrano::Library<LibSample> {
public:
    LibSample() : Library("sample", 7, {{"smp"}, {"smz", peltrano::Extension::Lzw}}) {}
};

struct Point {
    float x = 0;
    float y = 0;
    bool operator==(const Point&) const = default;
};
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const Point& point);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in, Point& point);
PELTRANO_PLAIN_VALUE(sample::Point);

struct Blob {
    std::vector<uint8_t> bytes;
};
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const Blob& blob);
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in, Blob& blob);
PELTRANO_VALUE(sample::Blob, 0);

enum class Shade : uint8_t { Dark, Light };

class Named : public peltrano::Object {
    PELTRANO_CLASS(Named, peltrano::Object);

public:
    peltrano::String name;
};

class Leaf : public Named {
    PELTRANO_CLASS(Leaf, Named);

public:
    bool postDeserialize(int version) override {
        versionRead = version;
        return weight >= 0;
    }

    int16_t weight = 5;
    peltrano::Vector<uint16_t> numbers;
    peltrano::ObjectVector<Leaf, false> friends;
    int versionRead = -1;
};

class Branch : public Named {
    PELTRANO_CLASS(Branch, Named);

public:
    void userCopy(const Object* source) override { copiedFrom = source; }

    bool flag = false;
    Shade shade = Shade::Dark;
    Point place;
    Blob blob;
    peltrano::Vector<Point> outline;
    peltrano::Vector<peltrano::String> tags;
    peltrano::Ref<Leaf> tip;
    Branch* parent = nullptr;
    peltrano::ObjectVector<Named> children;
    const Object* copiedFrom = nullptr;
};

/// A root with every field set. Its two leaves are each other's friends, and the first is both the
/// tip and a child. Its last two children are a branch that knows its parent, and null.
peltrano::Ref<Branch> makeTree();

} // namespace sample
