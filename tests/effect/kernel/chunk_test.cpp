/*
 * Builds small effect files in memory and checks how the offsets in them become pointers and which
 * images are refused. The pointer-list tests collect the places of the fields, pack them into a
 * list, and use it to fix up a chunk and to undo that. The solving tests start from one sample
 * effect and overwrite words of its image to reach one check after another. Solving works in
 * place, so an image is copied where its earlier state is needed again.
 */
#include "effect/kernel/wd_pof0.h"
#include "tests/effect/kernel/test_modules.h"
#include "tests/effect/loaded_effect.h"

#include <random>

#include <gmock/gmock.h>

namespace {

using Bytes = std::vector<uint8_t>;

uint32_t& wordAt(Bytes& bytes, size_t offset) {
    return *reinterpret_cast<uint32_t*>(&bytes[offset]);
}

// Asking for trunk 2 first yields three trunk records, and trunk 1 stays without data. The table
// checks rely on that gap, as well as on the life, option and virtual resource set here.
kit::EffectBuilder sampleEffect() {
    kit::EffectBuilder effect;
    effect.trunk(2).option = 77;
    kit::EffectBranch& branch = effect.trunk(0).addNotice(2, 1).addBranch();
    branch.life = 3;
    branch.chainTo(0, _fddBranchChain::kForce | _fddBranchChain::kHandOver);
    branch.addLeaf().every(1).life(2).addModule(
        test::Mover::kId, {kit::Params::zeros(6), kit::Params::keys({_sVector3d::one})});
    branch.addQuad(effect.addVirtualResource(5), 1, 1);
    return effect;
}

/// What solving prints; the image must be refused and left as it was.
std::string refusal(Bytes image) {
    const Bytes before = image;
    testing::internal::CaptureStdout();
    EXPECT_EQ(FdkSolveChunkFDDA(image), nullptr);
    EXPECT_EQ(image, before);
    return testing::internal::GetCapturedStdout();
}

TEST(PointerList, CodesGrowWithTheDistance) {
    std::vector<uint32_t> chunk(40000);
    WdChunkAddress addresses(reinterpret_cast<WdChunk*>(chunk.data()));
    // Attached out of order, the fields lie 63, 64, 16383 and 16384 words apart once sorted: the
    // values on either side of where a code grows from one byte to two and from two to four.
    for (const size_t word : {127 + 16383 + 16384, 63, 127 + 16383, 127}) {
        EXPECT_TRUE(addresses.AttachOffsetAddress(&chunk[word]));
    }
    EXPECT_FALSE(addresses.AttachOffsetAddress(&chunk[63]));
    Bytes list(addresses.GetSize());
    ASSERT_TRUE(addresses.Out(&wordAt(list, 0)));
    // After the size, 16, comes 0x7F = 0x40 | 63, then 0x8040 = 0x8000 | 64, 0xBFFF = 0x8000 |
    // 16383 and 0xC0004000 = 0xC0000000 | 16384. Three zeros fill the 13 bytes up to whole words.
    EXPECT_EQ(list, (Bytes{16, 0, 0, 0, 0x7F, 0x80, 0x40, 0xBF, 0xFF, 0xC0, 0, 0x40, 0, 0, 0, 0}));
}

TEST(PointerList, RandomFieldsSurviveFixUpMovingAndClearing) {
    constexpr uint32_t kWords = 50000;
    std::mt19937 random(1);
    std::vector<uint32_t> raw(kWords);
    raw[1] = kWords * 4;
    const auto chunkOf = [](auto& words) { return reinterpret_cast<WdChunk*>(words.data()); };
    WdChunkAddress addresses(chunkOf(raw));
    std::set<uint32_t> fields = {kWords - 1};
    while (fields.size() < 300) {
        // While the set's size is odd, draws fall in words 4 to 503 and make short distances; the
        // others range over the whole chunk behind its first four words.
        fields.insert(4 + random() % (fields.size() % 2 ? 500 : kWords - 4));
    }
    for (const uint32_t field : fields) {
        raw[field] = random() % kWords * 4 + 2;
        addresses.AttachOffsetAddress(&raw[field]);
    }
    std::vector<uint32_t> list(addresses.GetSize() / 4);
    addresses.Out(list.data());

    std::vector<uint32_t> solved = raw;
    ASSERT_TRUE(WdPOF0_ManualInitialize(chunkOf(solved), list.data(), false));
    // The copy lies at another address, yet its pointers must lead into the copy, so a field
    // cannot hold an absolute address.
    std::vector<uint32_t> moved = solved;
    WdChunkAddress inverse(chunkOf(moved));
    for (const uint32_t field : fields) {
        const auto& pointer = reinterpret_cast<const WdPointer<uint8_t>&>(moved[field]);
        EXPECT_EQ(pointer.get(), chunkOf(moved)->bytes() + raw[field]);
        inverse.AttachOffsetAddressEx(field * 4);
    }
    EXPECT_EQ(moved, raw);
    WdPOF0_ManualClrAdrInfo(chunkOf(solved), list.data(), false);
    EXPECT_EQ(solved, raw);
}

TEST(Solve, FixesUpOnceAndFindsTheTables) {
    const kit::EffectBuilder effect = sampleEffect();
    Bytes fdd = effect.nativeData();
    fdd[29] = 'B';
    const _fddHeader* header = FdkSolveChunkFDDA(fdd);
    const Bytes once = fdd;
    ASSERT_NE(header, nullptr);
    // Solving again must leave the words alone, since converting a pointer as if it were an offset
    // would spoil it.
    EXPECT_EQ(FdkSolveChunkFDDA(fdd), header);
    EXPECT_EQ(fdd, once);
    EXPECT_EQ(FdkGetTrunkNum(header), 3u);
    EXPECT_EQ(FdkGetTrunkData(header, 0)->branches[0].life, 3);
    EXPECT_EQ(FdkGetTrunkData(header, 1), nullptr);
    EXPECT_EQ(FdkGetTrunkParam(header, 2), 77u);
    EXPECT_EQ(FdkGetTrunkData(header, 3), nullptr);

    Bytes fdr = effect.resourceData();
    const _fdrHeader* resources = FdkSolveChunkFDRS(fdr);
    EXPECT_EQ(FdkGetVirtualResourceId(resources, 0), 5);
    EXPECT_EQ(FdkGetVirtualResourceId(resources, 1), 0);
    EXPECT_EQ(FdkGetResourceData(resources, 0), nullptr);
    EXPECT_FALSE(FdkVersionCheckFDDA(fdr));
    EXPECT_TRUE(FdkVersionCheckFDRS(fdr));
}

TEST(Solve, SaysWhyItRefuses) {
    Bytes good = sampleEffect().nativeData();
    // Offsets in the file count from byte 16, so 16 is added to index the image.
    const uint32_t list = wordAt(good, 24) + 16;
    const uint32_t branchCount = wordAt(good, 32) + 16 + 36;
    const struct {
        size_t offset;
        uint32_t word;
        const char* says;
    } cases[] = {
        {0, 0, "[Fdk][Err]FDDA is wrong.\n"},
        {28, '2' | 'X' << 8 | 'E' << 16, "Unknown Endian."},
        {28, 'd', "must be 32-bit data"},
        {16, 2004083101, "Pennock : Ver20040831 R2.\n[Fdk][Err] -> FDDA    : Ver20040831 R1.\n"},
        {24, 0xFFFFFFF0, "[Fdk][Err]Not found POF0."},
        {4, 0x100000, "cut short"},
        {list, 0x100000, "pointer list"},
        {list + 4, 0xFFFFFFFF, "pointer list"},
        {32, 0x100000, "pointer list"},
        {20, 0x10000000, "records"},
        {branchCount, 0x40000001, "records"},
    };
    // Some words aim at 32-bit overflow: 0xFFFFFFF0 + 16 wraps to 0, and 0x40000001 records of a
    // size divisible by four seem to take the bytes of one.
    for (const auto& [offset, word, says] : cases) {
        Bytes bad = good;
        wordAt(bad, offset) = word;
        EXPECT_THAT(refusal(bad), testing::HasSubstr(says)) << offset;
    }
    EXPECT_EQ(refusal({}), "[Fdk][Err]FDDA chunk is NULL.\n");
    wordAt(good, 12) = WdChunk::kFixedUp;
    EXPECT_THAT(refusal(good), testing::HasSubstr("broken")) << "offsets posing as pointers";
}

TEST(Solve, RefusesAResourceThatOutgrowsItsFile) {
    kit::EffectBuilder effect;
    effect.addTextTable("score", {"$[0]"});
    Bytes fdr = effect.resourceData();
    wordAt(fdr, wordAt(fdr, 28) + 8) += 0x100;
    EXPECT_EQ(FdkDataInst::getResourceNumber(fdr), 0u);
}

TEST(Solve, DamagedImagesAreRefusedOrRunCleanly) {
    FdkMomServer modules;
    test::attachTestModules(modules);
    const Bytes good = sampleEffect().nativeData();
    int started = 0;
    const auto run = [&](Bytes image) {
        FdkDataInst data(image, false);
        FdkTrunk trunk(1);
        started += trunk.Start(&data, 0, nullptr, &modules);
        for (int frame = 0; frame < 5; ++frame) {
            trunk.ServerExec(1);
            trunk.ServerPostExec();
        }
    };
    testing::internal::CaptureStdout();
    for (size_t size = 0; size < good.size(); ++size) {
        run(Bytes(good.begin(), good.begin() + size));
    }
    // Checked between the loops, so that the final count belongs to the overwritten words alone.
    // An image that lacks just its last byte must not start either.
    EXPECT_EQ(started, 0);
    for (size_t offset = 0; offset < good.size(); offset += 4) {
        // As a float, 0x7F000000 is 2 to the power of 127 and 0xFFFFFFFF is not a number; as a
        // signed integer the latter is -1.
        for (const uint32_t word : {0u, 2u, 64u, 0x7F000000u, 0xFFFFFFFFu}) {
            Bytes bad = good;
            wordAt(bad, offset) = word;
            run(bad);
        }
    }
    testing::internal::GetCapturedStdout();
    EXPECT_GT(started, 100);
}

} // namespace
