/*
 * Checks a native or resource data image and turns its stored offsets into usable pointers in
 * place, then offers lookups into the result. A `Format` carries what differs between the two
 * kinds, so both go through the same `solve`. The header is checked first, then the pointer list,
 * and the records last, because they can only be followed once the pointers are fixed up. If the
 * records fail right after a fix-up, that fix-up is undone. The lookups expect an image that has
 * been solved.
 */
#include "effect/kernel/fdk_chunks.h"

#include "effect/kernel/fdk_record_check.h"
#include "effect/kernel/wd_pof0.h"

#include <cstdio>

namespace {

constexpr uint32_t kWord = sizeof(uint32_t);
// A version number holds the revision in its last two decimal digits: 12345 prints as version 123,
// revision 45.
constexpr uint32_t kRevisions = 100;

/// What tells the two files apart.
struct Format {
    char tag[5];
    const char* nullMessage;
    const char* wrongMessage;
    const char* versionMessage;
    const char* versionFormat;
    uint32_t headerSize;
    bool (*acceptsDataType)(const WdBounds&);
    bool (*recordsAreSound)(WdImage);
};

bool refuse(const char* message) {
    std::puts(message);
    return false;
}

bool acceptsNativeDataType(const WdBounds& bounds) {
    const _fddHeader& header = *bounds.at<_fddHeader>(0);
    if (header.dataType == _fddHeader::kOtherWidthData) {
        return refuse(
            "[Fdk][Err]FDDA(Fandrell Native Data) Data Type is incorrect (must be 32-bit data).");
    }
    const char* mark = header.byteOrder;
    const bool knownOrder = (mark[0] == 'B' || mark[0] == 'L') && mark[1] == 'E';
    // The byte order mark, "BE" or "LE", is required only of data marked as 32-bit.
    if (header.dataType == _fddHeader::k32BitData && !knownOrder) {
        return refuse("[Fdk][Err]FDDA(Fandrell Native Data) Unknown Endian.");
    }
    return true;
}

constexpr Format kNative = {"FDDA",
                            "[Fdk][Err]FDDA chunk is NULL.",
                            "[Fdk][Err]FDDA is wrong.",
                            "[Fdk][Err]FDDA(Fandrell Native Data) Version is incorrect.",
                            "[Fdk][Err] -> FDDA    : Ver%8d R%d.\n",
                            sizeof(_fddHeader),
                            acceptsNativeDataType,
                            FdkNativeRecordsAreSound};
constexpr Format kResource = {"FDRS",
                              "[Fdk][Err]FDRS chunk is NULL.",
                              "[Fdk][Err]FDRS is wrong.",
                              "[Fdk][Err]FDRS(Fandrell Resource Data) Version is incorrect.",
                              "[Fdk][Err] -> FDRS    : Ver%8d R%d.\n",
                              sizeof(_fdrHeader),
                              nullptr,
                              FdkResourceRecordsAreSound};

FdkFileHeader* headerOf(WdImage image, const Format& format) {
    // The size is tested before the tag is read, and it covers the whole header of the format, so
    // later steps may read any header field.
    if (!WdBounds(image).holds(image.data(), format.headerSize)) {
        return nullptr;
    }
    auto* header = reinterpret_cast<FdkFileHeader*>(image.data());
    return header->chunk.hasTag(format.tag) ? header : nullptr;
}

bool acceptsVersion(uint32_t version, const Format& format) {
    // Only the exact version is accepted; an older one is refused like a newer one.
    if (version == kFdkDataVersion) {
        return true;
    }
    std::puts(format.versionMessage);
    std::printf("[Fdk][Err] -> Pennock : Ver%8d R%d.\n", kFdkDataVersion / kRevisions,
                kFdkDataVersion % kRevisions);
    std::printf(format.versionFormat, version / kRevisions, version % kRevisions);
    return false;
}

bool refuseAsBroken(const Format& format, const char* what) {
    std::printf("[Fdk][Err]%s is broken (%s).\n", format.tag, what);
    return false;
}

/// Whether every listed field is a word of its own between the main header and the chunk's end,
/// outside the "POF0" chunk, and points into the image. Only then can a fix-up be undone.
bool fieldsAreSound(WdImage image, const FdkFileHeader& header, const uint32_t* list,
                    const Format& format) {
    const WdBounds bounds(image);
    const bool fixedUp = header.chunk.flags & WdChunk::kFixedUp;
    // The list's first word is its size in bytes, counted from that word itself.
    const uint64_t listEnd =
        reinterpret_cast<const uint8_t*>(list) - image.data() + uint64_t{*list};
    uint64_t firstFree = format.headerSize;
    WdPOF0Reader reader(list);
    while (const auto field = reader.next()) {
        const bool inList = *field >= header.pof0Offset && *field < listEnd;
        // Fields must come in ascending order without overlap. After a field at 32 the next may
        // start at 36 at the earliest, so no word is converted twice.
        if (*field < firstFree || *field + kWord > header.chunk.size || inList) {
            return false;
        }
        const uint32_t stored = *bounds.at<uint32_t>(*field);
        // Before the fix-up a field holds an offset from the image's start, afterwards one from
        // the field itself. A field at 32 that holds 64 then means 96. The 32-bit sum wraps, which
        // lets a field point backwards.
        if ((fixedUp ? stored + static_cast<uint32_t>(*field) : stored) > image.size()) {
            return false;
        }
        firstFree = *field + kWord;
    }
    // The loop also ends when the list breaks off, so that has to be asked separately.
    return !reader.isCutShort();
}

bool fixUp(WdImage image, FdkFileHeader& header, const Format& format) {
    const WdBounds bounds(image);
    const WdChunk* pof0 = bounds.at<WdChunk>(header.pof0Offset);
    if (!pof0 || !pof0->hasTag("POF0")) {
        return refuse("[Fdk][Err]Not found POF0.");
    }
    if (header.chunk.size > image.size()) {
        return refuseAsBroken(format, "cut short");
    }
    const uint32_t* list = bounds.at<uint32_t>(uint64_t{header.pof0Offset} + pof0->dataOffset);
    // The order matters: the size word must be readable before it is used, and the whole list must
    // lie in the image before it is walked.
    if (!list || *list < kWord || !bounds.holds(list, *list) ||
        !fieldsAreSound(image, header, list, format)) {
        return refuseAsBroken(format, "pointer list");
    }
    // An image that is already fixed up is checked again but not converted again, so solving it
    // twice does no harm to its pointers.
    if (header.chunk.flags & WdChunk::kFixedUp) {
        return format.recordsAreSound(image) || refuseAsBroken(format, "records");
    }
    // The first write to the image; a refusal before this point leaves it as it was.
    WdPOF0_ManualInitialize(&header.chunk, list, false);
    header.chunk.flags ^= WdChunk::kFixedUp;
    if (!format.recordsAreSound(image)) {
        // Restores the offsets and the flag, so a refused image can be passed in again.
        WdPOF0_ManualClrAdrInfo(&header.chunk, list, false);
        header.chunk.flags ^= WdChunk::kFixedUp;
        return refuseAsBroken(format, "records");
    }
    return true;
}

bool solve(WdImage image, const Format& format) {
    if (!image.data()) {
        return refuse(format.nullMessage);
    }
    FdkFileHeader* header = headerOf(image, format);
    if (!header) {
        return refuse(format.wrongMessage);
    }
    // Data type and version are examined only before the first fix-up. The resource format has no
    // data type test.
    if (!(header->chunk.flags & WdChunk::kFixedUp)) {
        const bool typeIsKnown = !format.acceptsDataType || format.acceptsDataType(WdBounds(image));
        if (!typeIsKnown || !acceptsVersion(header->version, format)) {
            return false;
        }
    }
    return fixUp(image, *header, format);
}

bool hasVersion(WdImage image, const Format& format) {
    // Prints nothing and changes nothing, unlike `solve`; a wrong tag simply counts as no match.
    const FdkFileHeader* header = headerOf(image, format);
    return header && header->version == kFdkDataVersion;
}

} // namespace

const _fddHeader* FdkSolveChunkFDDA(WdImage image) {
    // The header returned lies inside the image, so it is valid only as long as the image's
    // memory.
    return solve(image, kNative) ? WdBounds(image).at<_fddHeader>(0) : nullptr;
}

const _fdrHeader* FdkSolveChunkFDRS(WdImage image) {
    return solve(image, kResource) ? WdBounds(image).at<_fdrHeader>(0) : nullptr;
}

bool FdkVersionCheckFDDA(WdImage image) {
    return hasVersion(image, kNative);
}

bool FdkVersionCheckFDRS(WdImage image) {
    return hasVersion(image, kResource);
}

uint32_t FdkGetTrunkNum(const _fddHeader* header) {
    // A null header or a foreign tag counts as empty, which makes the lookups below reject every
    // index.
    return header && header->file.chunk.hasTag(kNative.tag) ? header->file.count : 0;
}

const _fddTrunkData* FdkGetTrunkData(const _fddHeader* header, uint32_t index) {
    const WdChunk* chunk =
        index < FdkGetTrunkNum(header) ? header->table()[index].trunk.get() : nullptr;
    // The data offset counts from the start of the trunk's chunk, not from that of the image.
    return chunk ? reinterpret_cast<const _fddTrunkData*>(chunk->bytes() + chunk->dataOffset)
                 : nullptr;
}

uint32_t FdkGetTrunkParam(const _fddHeader* header, uint32_t index) {
    // An option of 0 looks the same as an index out of range; a caller who must tell them apart
    // has to check the count.
    return index < FdkGetTrunkNum(header) ? header->table()[index].option : 0;
}

uint32_t FdkGetResourceNum(const _fdrHeader* header) {
    return header && header->file.chunk.hasTag(kResource.tag) ? header->file.count : 0;
}

const WdChunk* FdkGetResourceData(const _fdrHeader* header, uint32_t index) {
    return index < FdkGetResourceNum(header) ? header->table()[index].resource.get() : nullptr;
}

int32_t FdkGetVirtualResourceId(const _fdrHeader* header, uint32_t index) {
    return index < FdkGetResourceNum(header) ? header->table()[index].virtualId : 0;
}

uint64_t FdkGetResourceSize(const WdChunk& resource) {
    // An object file has the size of all that follows its header in its third word.
    constexpr uint64_t kObjectFileHeaderSize = 16;
    if (resource.hasTag("PLTX")) {
        return kObjectFileHeaderSize + resource.dataOffset;
    }
    // The same tag backwards marks the opposite byte order, so the size is swapped first:
    // 0x00010000 becomes 256, and the total is 272. The sum is 64 bits wide and cannot wrap.
    if (resource.hasTag("XTLP")) {
        return kObjectFileHeaderSize + __builtin_bswap32(resource.dataOffset);
    }
    return resource.size;
}
