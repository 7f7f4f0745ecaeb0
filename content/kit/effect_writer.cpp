// Lays an effect out as chunk files.

#include "content/kit/effect_builder.h"
#include "effect/kernel/fdk_chunks.h"
#include "effect/kernel/wd_pof0.h"

namespace kit {

/// Appends records to a file, and notes which of their words are pointers. All positions are byte
/// offsets in the file.
class EffectWriter {
public:
    /// Begins with the main header and an empty table of `count` entries.
    template <class Header>
    EffectWriter(Header header, const char (&tag)[5], size_t count) {
        const size_t size = sizeof header + count * sizeof(typename Header::Entry);
        // The size is 0 for now; finish fills it in. The data begins right after the table.
        header.file.chunk = chunkHeader(tag, 0, size);
        header.file.count = static_cast<uint32_t>(count);
        put(header);
        // The table is zeros, so an entry that is never set has no target.
        grow(size - sizeof header);
    }

    // Returns where the bytes begin. The source must not lie in words_, which may move when it
    // grows.
    uint32_t putBytes(const void* bytes, size_t size) {
        const uint32_t at = grow(size);
        // With no bytes nothing was grown, and `at` would index past the last word.
        if (size != 0) {
            std::memcpy(&word(at), bytes, size);
        }
        return at;
    }

    /// Fills a table entry; a `target` of 0 is none.
    void setEntry(size_t entry, uint32_t target, uint32_t value) {
        // Offset 0 can stand for none because the main header is there. Such an entry is not noted
        // as a pointer either.
        if (target != 0) {
            link(entry, target);
        }
        word(entry + kWord) = value;
    }

    uint32_t write(const EffectTrunk& trunk) {
        const uint32_t chunk = put(chunkHeader("FDTR", 0, sizeof(WdChunk)));
        // The explicit type copies just the stored record. Deduced, it would be EffectTrunk, and
        // the bytes of its containers would land in the file.
        const uint32_t at = put<_fddTrunkData>(trunk);
        writeList(at + offsetof(_fddTrunkData, notices), trunk.timedNotices);
        writeList(at + offsetof(_fddTrunkData, branches), trunk.parts);
        // Known only now that everything below the trunk is written. It counts the chunk's own
        // header: from 64 to 464 makes 400.
        word(chunk + offsetof(WdChunk, size)) = end() - chunk;
        return chunk;
    }

    /// Appends the "POF0" chunk.
    std::vector<uint8_t> finish() {
        std::vector<uint32_t> list = pointerList();
        const size_t listSize = list.size() * kWord;
        const uint32_t pof0 = put(chunkHeader("POF0", sizeof(WdChunk) + listSize, sizeof(WdChunk)));
        putBytes(list.data(), listSize);
        // The main header lies at offset 0, so the field offsets are file positions.
        word(offsetof(FdkFileHeader, pof0Offset)) = pof0;
        // The main chunk's size takes in the whole file, this last chunk too.
        word(offsetof(WdChunk, size)) = end();
        const auto* bytes = reinterpret_cast<const uint8_t*>(words_.data());
        return {bytes, bytes + end()};
    }

private:
    static constexpr uint32_t kWord = sizeof(uint32_t);

    static WdChunk chunkHeader(const char (&tag)[5], size_t size, size_t dataOffset) {
        return {{tag[0], tag[1], tag[2], tag[3]},
                static_cast<uint32_t>(size),
                static_cast<uint32_t>(dataOffset)};
    }

    uint32_t end() const { return static_cast<uint32_t>(words_.size()) * kWord; }
    // The reference is good only until the next grow, so the methods pass offsets to each other
    // instead.
    uint32_t& word(size_t at) { return words_[at / kWord]; }

    // Adds zeroed words and returns the old end. Sizes are rounded up: 5 bytes take two words,
    // which keeps all positions multiples of 4.
    uint32_t grow(size_t size) {
        const uint32_t at = end();
        words_.resize(words_.size() + (size + kWord - 1) / kWord);
        return at;
    }

    template <class Record>
    uint32_t put(const Record& record) {
        return putBytes(&record, sizeof record);
    }

    // Every non-null pointer has to be set through here, or it will be missing from the "POF0"
    // list.
    void link(size_t field, uint32_t target) {
        word(field) = target;
        pointers_.push_back(field);
    }

    // A list is a count followed by a pointer to an array of pointers, one for each item. The
    // array is reserved before the items are written, so it stays in one piece and they follow it:
    // for three items at 100, the pointers are at 100, 104 and 108.
    template <class Items>
    void writeList(size_t list, const Items& items) {
        word(list) = static_cast<uint32_t>(items.size());
        if (items.empty()) {
            return;
        }
        const uint32_t array = grow(items.size() * kWord);
        link(list + kWord, array);
        for (size_t i = 0; i < items.size(); ++i) {
            // The item is written first and may move words_; link looks the field up afterwards.
            link(array + i * kWord, write(*std::next(items.begin(), i)));
        }
    }

    uint32_t write(const _fddNotice& notice) { return put(notice); }
    uint32_t write(const _fddBranchChain& chain) { return put(chain); }
    uint32_t write(int32_t resource) { return put(_fddResourceRef{resource}); }

    uint32_t write(const EffectBranch& branch) {
        const uint32_t at = put<_fddBranchData>(branch);
        writeList(at + offsetof(_fddBranchData, chains), branch.links);
        writeList(at + offsetof(_fddBranchData, controls), branch.leaves);
        return at;
    }

    uint32_t write(const EffectLeaf& leaf) {
        const uint32_t at = put<_fddLeafControl>(leaf);
        const size_t references = at + offsetof(_fddLeafControl, references);
        // The reference lists lie side by side in the record, one for each List value.
        for (size_t i = 0; i < EffectLeaf::kListCount; ++i) {
            writeList(references + i * sizeof(_fddResourceList), leaf.resources[i]);
        }
        writeList(at + offsetof(_fddLeafControl, moduleLists), leaf.lists);
        return at;
    }

    uint32_t write(const EffectModuleList& list) {
        const uint32_t at = put<_fddMomlist>(list);
        writeList(at + offsetof(_fddMomlist, modules), list.entries);
        return at;
    }

    uint32_t write(const EffectModule& module) {
        const uint32_t at = put<_fddMomData>(module);
        // Without parameters the pointer is not linked.
        if (!module.params.words_.empty()) {
            link(at + offsetof(_fddMomData, param), write(module.params));
        }
        return at;
    }

    // Writes the block, then each target after it, recursively. A link's word counts from its own
    // block: word 2 of a block at 400 is at 408. A target that two links share is written twice.
    uint32_t write(const Params& params) {
        const uint32_t at = putBytes(params.words_.data(), params.words_.size() * kWord);
        for (const Params::Link& pointer : params.links_) {
            link(at + pointer.word * kWord, write(*pointer.target));
        }
        return at;
    }

    std::vector<uint32_t> pointerList() {
        // Works on addresses inside words_, so nothing may be appended until the list is out.
        WdChunkAddress addresses(reinterpret_cast<WdChunk*>(words_.data()));
        for (const size_t field : pointers_) {
            addresses.AttachOffsetAddress(&word(field));
        }
        std::vector<uint32_t> list(addresses.GetSize() / kWord);
        if (!addresses.Out(list.data())) {
            list = {kWord}; // An empty list is its length word.
        }
        return list;
    }

    std::vector<uint32_t> words_;
    // Not in file order: an item's own pointers are noted before the array slot that points to it.
    std::vector<size_t> pointers_;
};

std::vector<uint8_t> EffectBuilder::nativeData() const {
    EffectWriter writer(_fddHeader{}, "FDDA", trunks_.size());
    for (size_t i = 0; i < trunks_.size(); ++i) {
        // Skipped numbers keep their zeroed entry, so a trunk's number remains its place in the
        // table.
        if (const EffectTrunk* trunk = trunks_[i].get()) {
            writer.setEntry(sizeof(_fddHeader) + i * sizeof(_fddHeader::Entry),
                            writer.write(*trunk), trunk->option);
        }
    }
    return writer.finish();
}

std::vector<uint8_t> EffectBuilder::resourceData() const {
    EffectWriter writer(_fdrHeader{}, "FDRS", resources_.size());
    for (size_t i = 0; i < resources_.size(); ++i) {
        const std::vector<uint8_t>& bytes = resources_[i].bytes;
        // The explicit 0 matters for an empty resource, since putBytes would return the current
        // end, which is not 0. Its virtual id is stored all the same; -1 becomes 0xFFFFFFFF.
        writer.setEntry(sizeof(_fdrHeader) + i * sizeof(_fdrHeader::Entry),
                        bytes.empty() ? 0 : writer.putBytes(bytes.data(), bytes.size()),
                        static_cast<uint32_t>(resources_[i].virtualId));
    }
    return writer.finish();
}

} // namespace kit
