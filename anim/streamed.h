#pragma once

namespace peltrano {
class PrimitiveOperator;
}

namespace oxa {

/// A value of this library that knows its own stream form.
template <class Value>
concept Streamed = requires(Value& value, peltrano::PrimitiveOperator& stream) {
    value.write(stream);
    value.read(stream);
};

template <Streamed Value>
peltrano::PrimitiveOperator& operator<<(peltrano::PrimitiveOperator& out, const Value& value) {
    value.write(out);
    return out;
}

template <Streamed Value>
peltrano::PrimitiveOperator& operator>>(peltrano::PrimitiveOperator& in, Value& value) {
    value.read(in);
    return in;
}

} // namespace oxa
