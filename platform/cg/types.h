#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cg {

struct Structure;

/// The numeric bases are ordered so that an operation yields the larger of its operands' bases.
enum class Base { Void, Bool, Int, Float, Sampler, Struct };

struct Type {
    Base base = Base::Void;
    int columns = 1;                      ///< A vector's length.
    int rows = 0;                         ///< 0 unless it is a matrix.
    int length = 0;                       ///< 0 unless it is an array.
    const Structure* structure = nullptr; ///< Of a Struct.
    std::string_view target;              ///< Of a Sampler: "2D", "RECT" and so on.

    bool operator==(const Type&) const = default;

    /// A scalar, vector or matrix.
    bool isNumeric() const { return base >= Base::Bool && base <= Base::Float && length == 0; }
    /// A scalar counts as a vector of one.
    bool isVector() const { return isNumeric() && rows == 0; }
    bool isScalar() const { return isVector() && columns == 1; }
    bool isMatrix() const { return isNumeric() && rows != 0; }
    bool isStructure() const { return structure && length == 0; }

    /// The number of scalars in a value of this type.
    int size() const;
    /// What indexing yields: an array's element, a matrix's row or a vector's component.
    Type element() const;
    Type withBase(Base other) const;
    std::string name() const;
};

constexpr Type kFloat{Base::Float};
constexpr Type kInt{Base::Int};
constexpr Type kBool{Base::Bool};

/// No type holds more scalars than this.
constexpr int kMaxTypeSize = 8192;

struct Member {
    Type type;
    std::string_view name;
    std::string_view semantic;
    int offset; ///< In scalars.
};

struct Structure {
    std::string_view name;
    std::vector<Member> members;
    int size = 0;
    int nesting = 0; ///< How many levels of structures it holds.
};

/// The type that a keyword such as float3x4 or sampler2D names.
std::optional<Type> builtInType(std::string_view word);

} // namespace cg
