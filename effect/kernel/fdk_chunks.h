#pragma once

#include "effect/kernel/fdk_records.h"

/// Version 20040831, revision 2: the only one that is read.
inline constexpr uint32_t kFdkDataVersion = 2004083102;

/// What the main headers of both files begin with.
struct FdkFileHeader {
    WdChunk chunk;
    uint32_t version = kFdkDataVersion;
    uint32_t count = 0;      ///< Entries of the table that follows the header.
    uint32_t pof0Offset = 0; ///< From the file's first byte to its "POF0" chunk.
};

/// The header of native data (".fdd"), tagged "FDDA".
struct _fddHeader {
    struct Entry {
        WdPointer<WdChunk> trunk; ///< A sub-chunk whose data is a `_fddTrunkData`; may be null.
        uint32_t option;
    };
    static constexpr char k32BitData = '2';
    static constexpr char kOtherWidthData = 'd';

    FdkFileHeader file;
    char dataType = k32BitData;
    char byteOrder[2] = {'L', 'E'}; ///< Checked, but the data is never swapped.
    char reserved = 0;

    const Entry* table() const { return reinterpret_cast<const Entry*>(this + 1); }
};

/// The header of resource data (".fdr"), tagged "FDRS".
struct _fdrHeader {
    struct Entry {
        WdPointer<WdChunk> resource; ///< As a rule an object file; may be null.
        int32_t virtualId;           ///< By which the game replaces the resource; -1 is none.
    };

    FdkFileHeader file;

    const Entry* table() const { return reinterpret_cast<const Entry*>(this + 1); }
};

static_assert(sizeof(_fddHeader) == 32 && sizeof(_fddHeader::Entry) == 8);
static_assert(sizeof(_fdrHeader) == 28 && sizeof(_fdrHeader::Entry) == 8);

/// Check an image and fix its pointers up, once however often they are called. After that every
/// record that the kernel reads lies inside the image. A refused image gives null and "[Fdk][Err]"
/// lines on the standard output, and is left unchanged.
const _fddHeader* FdkSolveChunkFDDA(WdImage image);
const _fdrHeader* FdkSolveChunkFDRS(WdImage image);

/// Whether tag and version are right. They print nothing.
bool FdkVersionCheckFDDA(WdImage image);
bool FdkVersionCheckFDRS(WdImage image);

// A null header or an index out of range gives 0 or null.
uint32_t FdkGetTrunkNum(const _fddHeader* header);
const _fddTrunkData* FdkGetTrunkData(const _fddHeader* header, uint32_t index);
uint32_t FdkGetTrunkParam(const _fddHeader* header, uint32_t index);
uint32_t FdkGetResourceNum(const _fdrHeader* header);
const WdChunk* FdkGetResourceData(const _fdrHeader* header, uint32_t index);
int32_t FdkGetVirtualResourceId(const _fdrHeader* header, uint32_t index);

/// The bytes that a resource claims to have, by its object file header or its chunk header.
uint64_t FdkGetResourceSize(const WdChunk& resource);
