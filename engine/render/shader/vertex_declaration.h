#pragma once

#include <array>
#include <cstdint>
#include <string>

/// Which generic attribute each standard input of a vertex program reads.
struct _sVertexAttribute {
    enum Input : uint8_t {
        kPosition,
        kNormal,
        kBinormal,
        kTangent,
        kTexCoord0,
        kTexCoord1,
        kTexCoord2,
        kTexCoord3,
        kColor,
        kWeight0,
        kWeight1,
        kInputCount
    };

    struct Slot {
        uint32_t components = 0;
        int32_t index = 0; ///< -1 when the program has no such input
    };

    std::array<Slot, kInputCount> slots;
};

/// One element of a vertex layout.
struct ZNVERTEXDECL {
    /// The offset that ends an element array.
    static constexpr uint32_t kEnd = 0xFFFFFFFF;

    enum Type : uint32_t {
        kFloat1,
        kFloat2,
        kFloat3,
        kFloat4,
        kColor,
        kUByte4,
        kShort2,
        kShort4,
        kUByte4Normalised,
        kShort2Normalised,
        kShort4Normalised, ///< read as two components
        kUShort2Normalised,
        kUShort4Normalised,
        kHalf2 = 15,
        kHalf4
    };

    enum Usage : uint32_t {
        kUsagePosition = 0,
        kUsageWeight = 1,
        kUsageNormal = 3,
        kUsageTexCoord = 5,
        kUsageTangent = 6,
        kUsageBinormal = 7,
        kUsageColor = 10
    };

    uint32_t offset; ///< bytes from the start of the vertex
    uint32_t type;
    uint32_t reserved;
    uint32_t usage;
};

/// A named vertex layout. The elements stay the caller's and must outlive it.
class _sVertexDeclarationBase {
public:
    _sVertexDeclarationBase() = default;
    /// `elements` ends with one whose offset is ZNVERTEXDECL::kEnd; `stride` is in bytes.
    _sVertexDeclarationBase(const char* name, const ZNVERTEXDECL* elements, uint32_t stride);

    const char* getName() const { return name_.c_str(); }
    const ZNVERTEXDECL* getDeclArray() const { return elements_; }
    uint32_t getStrideSize() const { return stride_; }
    uint32_t getElementNum() const { return elementCount_; }
    /// Forgets the elements.
    void destroy() { elements_ = nullptr; }

private:
    std::string name_ = "UNNAME";
    const ZNVERTEXDECL* elements_ = nullptr;
    uint32_t stride_ = 0;
    uint32_t elementCount_ = 0;
};

/// A layout resolved into one OpenGL attribute format per _sVertexAttribute::Input.
class _sVertexDeclaration {
public:
    struct Entry {
        uint32_t offset = ZNVERTEXDECL::kEnd;
        uint32_t components = 0;
        uint32_t glType = 0;
        bool normalised = false;

        bool isEmpty() const { return offset == ZNVERTEXDECL::kEnd || components == 0; }
    };
    using Entries = std::array<Entry, 16>;

    _sVertexDeclaration() = default;
    /// `base` may be null, and must outlive the declaration. Elements of an unknown usage, weights
    /// after the second and texture coordinates after the fourth are ignored.
    explicit _sVertexDeclaration(const _sVertexDeclarationBase* base);

    const char* getName() const { return source_ ? source_->getName() : "UNNAME"; }
    const Entries& getDeclArray() const { return entries_; }
    uint32_t getStrideSize() const { return source_ ? source_->getStrideSize() : 0; }
    uint32_t getElementNum() const { return source_ ? source_->getElementNum() : 0; }
    void destroy() {}

private:
    Entries entries_;
    const _sVertexDeclarationBase* source_ = nullptr;
};
