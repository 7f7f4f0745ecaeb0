/*
 * Declares which fields of the sample classes are stored, gives the two value types their stream
 * operators, and builds a tree that uses them all. `Leaf` and `Branch` list only their own fields,
 * as `name` is declared once, by `Named`.
 */
#include "tests/support/sample_classes.h"

#include "foundation/object/reflect.h"

namespace sample {

using peltrano::PrimitiveOperator;

PrimitiveOperator& operator<<(PrimitiveOperator& out, const Point& point) {
    return out << point.x << point.y;
}

PrimitiveOperator& operator>>(PrimitiveOperator& in, Point& point) {
    // Reads in the order in which the operator above writes; the two must change together.
    return in >> point.x >> point.y;
}

PrimitiveOperator& operator<<(PrimitiveOperator& out, const Blob& blob) {
    out.writeRawData(blob.bytes.data(), blob.bytes.size());
    return out;
}

PrimitiveOperator& operator>>(PrimitiveOperator& in, Blob& blob) {
    blob.bytes = in.readRawData();
    return in;
}

PELTRANO_DEFINE_ABSTRACT_CLASS(sample::Named, LibSample) {
    PELTRANO_OPTIONAL_FIELD(name);
}

PELTRANO_DEFINE_CLASS(sample::Leaf, LibSample) {
    PELTRANO_FIELD(weight);
    // Stored under the name "n", which differs from the member's.
    PELTRANO_NAMED_FIELD("n", numbers, Optional);
    PELTRANO_OPTIONAL_FIELD(friends);
}

PELTRANO_DEFINE_CLASS(sample::Branch, LibSample) {
    PELTRANO_FIELD(flag);
    PELTRANO_FIELD(shade);
    PELTRANO_FIELD(place);
    PELTRANO_FIELD(blob);
    PELTRANO_FIELD(outline);
    PELTRANO_FIELD(tags);
    PELTRANO_FIELD(tip);
    PELTRANO_FIELD(parent);
    PELTRANO_FIELD(children);
}

peltrano::Ref<Branch> makeTree() {
    const auto first = peltrano::create<Leaf>();
    const auto second = peltrano::create<Leaf>();
    first->name = "first";
    // Chosen to need both bytes: 300 is 0x012C, and 0x1234 changes if its bytes are swapped.
    first->weight = 300;
    first->numbers = {1, 0x1234, 0xFFFF};
    first->friends = {second.get(), nullptr};
    second->friends = {first.get()};

    auto root = peltrano::create<Branch>();
    const auto twig = peltrano::create<Branch>();
    // A plain pointer, so the link back to the root does not keep it alive.
    twig->parent = root.get();
    root->name = "root";
    root->flag = true;
    root->shade = Shade::Light;
    root->place = {1.5f, -2.0f};
    // The zero in the middle would cut the data short if it were handled as text.
    root->blob.bytes = {9, 0, 7};
    root->outline = {{1, 2}, {3, 4}};
    root->tags = {"a", "", "bc"};
    root->tip = first;
    root->children = {first, second, twig, nullptr};
    return root;
}

} // namespace sample
