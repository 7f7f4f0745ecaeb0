#include "platform/pages/pages.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#ifndef __has_feature
#define __has_feature(feature) 0
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) ||                               \
    __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kSanitizerAllocator = true;
#else
constexpr bool kSanitizerAllocator = false;
#endif

namespace {

double residentMegabytes() {
    return double(residentBytes()) / (1024.0 * 1024.0);
}

constexpr size_t kMegabyte = size_t(1) << 20;

// A released stage: its bank was one block, which the allocator maps on its own and, once it is
// freed, takes as the size below which it keeps what is freed rather than handing it back at once.
char* volatile g_bank = nullptr; // so that the compiler cannot leave the block out

void releaseABank() {
    constexpr size_t kBankBytes = 8 * kMegabyte;
    g_bank = static_cast<char*>(std::malloc(kBankBytes));
    ASSERT_NE(g_bank, nullptr);
    std::memset(g_bank, 1, kBankBytes);
    std::free(g_bank);
}

// As the sound decoder does: clips filled on a thread of their own, freed when the stage goes.
TEST(PageCollection, HandsBackWhatAnotherThreadFilled) {
    releaseABank();
    constexpr size_t kClipBytes = 48 * 1024;
    constexpr int kClips = 256; // 12 MB
    const double before = residentMegabytes();
    std::vector<std::unique_ptr<char[]>> clips;
    std::thread decoder([&clips] {
        for (int clip = 0; clip < kClips; ++clip) {
            clips.emplace_back(new char[kClipBytes]);
            std::memset(clips.back().get(), 1, kClipBytes);
        }
    });
    decoder.join();
    const double filled = residentMegabytes();
    clips.clear();
    clips.shrink_to_fit();
    EXPECT_GE(pgrel_collect(1024), 0);
    const double collected = residentMegabytes();

    EXPECT_GT(filled - before, 10.0) << "the clips are not counted as resident";
    // A sanitizer's allocator keeps what is freed on purpose, to catch a later use of it: there the
    // clips stay resident, and only the collection's own work is seen.
    if (!kSanitizerAllocator) {
        EXPECT_LT(collected - before, 2.0) << "filled " << filled - before << " MB";
    }
}

} // namespace
