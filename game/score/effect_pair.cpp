/*
 * Loads an effect's two files from one path stem through the bank manager, keeps the data number
 * of the `.fdr` file, and gives both files back on destruction.
 */
#include "game/score/effect_pair.h"

#include "game/stage/bank_manager.h"

EffectPair::EffectPair(std::string stem) : stem_(std::move(stem)) {
    if (g_pBankManager) {
        const std::string resources = stem_ + ".fdr";
        g_pBankManager->load((stem_ + ".fdd").c_str());
        g_pBankManager->load(resources.c_str());
        dataNo_ = g_pBankManager->getFDDataNo(resources.c_str());
    }
}

EffectPair::~EffectPair() {
    if (g_pBankManager) {
        g_pBankManager->del((stem_ + ".fdd").c_str());
        g_pBankManager->del((stem_ + ".fdr").c_str());
    }
}
