#pragma once

#include <cstdint>

/// The places into which the bank manager opens archives.
enum BankSlot : int32_t {
    kBankSystem = 0,
    kBankCommon = 1,
    kBankStage = 2, ///< Has no archive, like stage 4's and the two for tests.
    kBankStage1 = 3,
    kBankStage2 = 4,
    kBankStage3 = 5,
    kBankStage4 = 6,
    kBankStage5 = 7,
    kBankStage6 = 8,
    kBankArrange = 9,
    kBankExtra = 10,
    kBankTest = 11,
    kBankTest2 = 12,
    kBankCount
};

inline constexpr const char* BankIDName[kBankCount + 2] = {
    "SYSTEM", "COMMON",  "STAGE", "STAGE1", "STAGE2", "STAGE3", "STAGE4", "STAGE5",
    "STAGE6", "ARRANGE", "EXTRA", "TEST",   "TEST2",  nullptr,  nullptr};

constexpr int32_t bankOfStage(int32_t stage) {
    return kBankStage + stage;
}
