#pragma once

#include "anim/background_load.h"
#include "engine/database/scene_load.h"
#include "game/stage/bank_manager.h"

/// One file that a worker thread builds. Destroying the record waits for the worker and releases
/// a result that was never made usable.
struct hvzBankManager::LoadInfo {
    LoadInfo(hvzBankManager& manager, BankFile& bankFile) : owner(manager), file(bankFile) {}
    virtual ~LoadInfo() = default;

    /// Queues the job on `image`; false when it cannot be.
    virtual bool start() = 0;
    virtual bool isFinished() const = 0;
    /// Called once, when the job is first seen to have finished.
    virtual void takeOver() {}
    /// Makes the result usable; false when there is none.
    virtual bool claim() = 0;

    hvzBankManager& owner;
    BankFile& file;
    std::vector<uint8_t> image;
    bool takenOver = false;
    bool cancelled = false;
    bool initialized = false;
};

struct hvzBankManager::ZfoLoadInfo : LoadInfo {
    using LoadInfo::LoadInfo;

    bool start() override;
    bool isFinished() const override { return request.isFinished(); }
    bool claim() override;

    _sSerial::_sSceneDatabase::LoadObj request;
};

struct hvzBankManager::OxaLoadInfo : LoadInfo {
    using LoadInfo::LoadInfo;
    ~OxaLoadInfo() override;

    bool start() override;
    bool isFinished() const override { return request.isFinished(); }
    bool claim() override;

    oxa::AnimDatabase::LoadObj request;
    bool unclaimed = false;
};

struct hvzBankManager::PboLoadInfo : LoadInfo {
    using LoadInfo::LoadInfo;
    ~PboLoadInfo() override;

    bool start() override;
    bool isFinished() const override { return job.isFinished(); }
    void takeOver() override;
    bool claim() override;

    /// The worker's until it has finished; only the main thread touches the object table.
    peltrano::Ref<peltrano::Object> unclaimed;
    bool stored = false;
    tovel::Job job;
};
