#include "anim/anim_database.h"
#include "content/kit/collision_builder.h"
#include "content/kit/effect_builder.h"
#include "content/kit/modelling.h"
#include "effect/kernel/fdk_data_inst.h"
#include "engine/database/database_table.h"
#include "engine/database/scene_database.h"
#include "engine/render/scene/standard_model.h"
#include "engine/runtime/fix.h"
#include "foundation/file/file_manager.h"
#include "foundation/thread/thread_pool.h"
#include "game/core/console.h"
#include "game/stage/bank_manager.h"
#include "tests/support/archive.h"
#include "tests/support/running_engine.h"
#include "tests/support/temporary_directory.h"

#include <algorithm>
#include <filesystem>
#include <latch>

#include <gmock/gmock.h>

namespace {

using content::Bank;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = hvzBankManager::FileState;

content::Output fiveKinds() {
    const kit::Mesh cube = kit::box({1, 1, 1});
    kit::EffectBuilder effect;
    effect.addTrunk();
    content::Output out;
    out.add(Bank::None, "crate.zfo", kit::modelSetFile("crate", {cube, cube}));
    out.add(Bank::None, "spin.oxa", kit::ClipBuilder("spin", 12).bytes());
    out.add(Bank::None, "hull.pbo",
            kit::CollisionBuilder().add(cube, colli::kWall | colli::kIron).objectBytes());
    out.addEffect(Bank::None, "spark", effect.nativeData(), effect.resourceData());
    return out;
}

class BankTest : public testing::Test {
protected:
    BankTest() {
        tovel::ThreadPool::setDeterministic(true);
        banks.initFandrellSystem();
        g_dbgConsole.clear();
    }
    ~BankTest() override { tovel::ThreadPool::setDeterministic(false); }

    bool open(const content::Output& files, int32_t slot = kBankTest, const char* volume = "box") {
        const std::string path = directory / (std::string(volume) + ".xaf");
        return test::writeArchive(path, volume, files) && banks.openFileXaf(slot, path.c_str());
    }

    /// Follows the loading protocol to its end; false if there is none.
    bool finishLoading() {
        for (int frame = 0; frame < 500; ++frame) {
            banks.calc();
            if (!banks.isLoading() && !banks.isSetInitData()) {
                return true;
            }
        }
        return false;
    }

    /// How many of the four lookups find their file without loading.
    int countFound() {
        return (banks.getSceneDatabase("crate.zfo", kLookupProbe) != nullptr) +
               (banks.getAnimDatabase("spin.oxa", kLookupProbe) != nullptr) +
               (banks.getPeltranoObject("hull.pbo", kLookupProbe) != nullptr) +
               (banks.fdDataInst(banks.getFDDataNo("spark.fdr", kLookupProbe)) != nullptr);
    }

    void expectNothingLeft() {
        EXPECT_EQ(countFound(), 0);
        _sSerial::_sSceneDatabase::killAll();
        EXPECT_THAT(_sSerial::DatabaseTable::slots, testing::Each(nullptr));
        for (uint32_t id = 1; id < 8; ++id) {
            EXPECT_EQ(oxa::AnimDatabase::getByID(id), nullptr);
        }
        for (int32_t index = 0; index < banks.getFileCount(kBankTest); ++index) {
            EXPECT_EQ(banks.fileState(kBankTest, index), State::NotLoaded) << index;
        }
    }

    test::RunningEngine engine;
    test::TemporaryDirectory directory;
    hvzBankManager banks;
};

TEST_F(BankTest, EveryWayOfLoadingGivesTheSameLookups) {
    ASSERT_TRUE(open(fiveKinds()));
    const std::function<void()> ways[] = {
        [&] { banks.load("box:"); },
        [&] { EXPECT_EQ(banks.loadFileXaf(kBankTest), 5u); },
        [&] {
            banks.loadRequestFileXaf(kBankTest);
            EXPECT_TRUE(finishLoading());
        },
        [&] {
            EXPECT_TRUE(bankScene("crate.zfo") && bankAnimation("spin.oxa") &&
                        bankObject("hull.pbo") && bankEffect("spark.fdr") >= 0);
        },
    };
    for (const auto& load : ways) {
        load();
        ASSERT_EQ(countFound(), 4);
        EXPECT_EQ(bankScene("box:box/crate.zfo")->fullName, "box:box/crate.zfo");
        EXPECT_EQ(bankAnimation("in.oxa")->getFrameCount(), 12);
        EXPECT_EQ(banks.getSceneDatabase("crate", kLookupProbe), nullptr);
        banks.deleteFileXaf(kBankTest);
        expectNothingLeft();
    }
    EXPECT_THAT(g_dbgConsole.getErrors(), IsEmpty());
}

TEST_F(BankTest, QueuedFilesPassThroughTheirStatesOneAtATime) {
    ASSERT_TRUE(open(fiveKinds()));
    banks.loadWaitCount = 3;
    banks.loadRequestFileXaf(kBankTest);
    banks.loadRequest("crate");
    for (int frame = 0; frame < 3; ++frame) {
        banks.calc();
        EXPECT_EQ(banks.getStatus(), hvzBankManager::kStatusIdle);
    }
    std::vector<State> scene;
    std::vector<State> effect;
    const auto note = [&](std::vector<State>& seen, int32_t index) {
        if (seen.empty() || seen.back() != banks.fileState(kBankTest, index)) {
            seen.push_back(banks.fileState(kBankTest, index));
        }
    };
    do {
        note(scene, 0);
        note(effect, 4);
        banks.calc();
    } while (banks.isLoading());
    EXPECT_FALSE(banks.isSceneDatabase("crate.zfo"));
    EXPECT_TRUE(banks.isSetInitData());
    EXPECT_FALSE(banks.isSetInitData());
    note(scene, 0);
    // With deterministic workers a read ends in the frame in which it starts.
    EXPECT_THAT(scene, ElementsAre(State::Queued, State::Building, State::Loaded));
    EXPECT_THAT(effect, ElementsAre(State::Queued, State::Loaded));
}

TEST_F(BankTest, StoppingOrLookingUpInAnyFrameLeavesNothingBehind) {
    ASSERT_TRUE(open(fiveKinds()));
    for (int variant = 0; variant < 8; ++variant) {
        tovel::ThreadPool::setDeterministic(variant & 1);
        banks.initStepFlag = variant & 2;
        for (int frames = 0; frames < 28; ++frames) {
            SCOPED_TRACE(testing::Message() << "variant " << variant << ", frame " << frames);
            banks.loadWaitCount = 0;
            banks.loadRequestFileXaf(kBankTest);
            for (int i = 0; i < frames; ++i) {
                banks.calc();
            }
            if (variant & 4) {
                EXPECT_TRUE(bankScene("crate.zfo") && bankAnimation("spin.oxa") &&
                            bankEffect("spark.fdr") >= 0);
            }
            while (!banks.stopLoad()) {
                banks.calc();
            }
            banks.deleteFileXaf(kBankTest);
            expectNothingLeft();
        }
    }
}

TEST_F(BankTest, ClosingAnArchiveInAnyFrameAbandonsItsLoads) {
    for (int frames = 0; frames < 20; ++frames) {
        ASSERT_TRUE(open(fiveKinds()));
        banks.loadRequestFileXaf(kBankTest);
        for (int i = 0; i < frames; ++i) {
            banks.calc();
        }
        banks.closeFileXaf(kBankTest);
        EXPECT_TRUE(finishLoading());
        expectNothingLeft();
    }
}

TEST_F(BankTest, StopTakesFiveCallsOnlyWhenThereWasWork) {
    ASSERT_TRUE(open(fiveKinds()));
    EXPECT_TRUE(banks.stopLoad());

    // The load step returns although no worker is free to read.
    tovel::ThreadPool::setDeterministic(false);
    std::latch release(1);
    std::deque<tovel::Job> blockers;
    for (int i = 0; i < _sSystem::pThreadPool->getWorkerCount(); ++i) {
        const auto block = [](void* latch, tovel::WorkerThread*) {
            static_cast<std::latch*>(latch)->wait();
        };
        _sSystem::pThreadPool->addJob(blockers.emplace_back(+block, &release));
    }
    banks.loadRequestFileXaf(kBankTest);
    banks.calc();
    EXPECT_EQ(banks.fileState(kBankTest, 0), State::Reading);
    release.count_down();

    for (int call = 1; call <= 5; ++call) {
        EXPECT_EQ(banks.stopLoad(), call == 5);
    }
}

TEST_F(BankTest, BrokenAndUnknownFilesAreReportedAndBlockNothing) {
    content::Output files;
    for (const char* name : {"first.fdr", "bad.zfo", "bad.oxa", "bad.pbo", "notes.txt", "a$img$"}) {
        files.add(Bank::None, name, content::Bytes(40, 7));
    }
    files.add(Bank::None, "empty.zfo", {});
    for (const content::Output::File& file : fiveKinds().files) {
        files.files.push_back(file);
    }
    ASSERT_TRUE(open(files));
    banks.loadRequestFileXaf(kBankTest);
    ASSERT_TRUE(finishLoading());
    EXPECT_EQ(countFound(), 4);
    for (int32_t index = 1; index <= 6; ++index) {
        EXPECT_EQ(banks.fileState(kBankTest, index), State::NotLoaded);
        EXPECT_THAT(g_dbgConsole.getErrors(),
                    Contains(HasSubstr(banks.fileName(kBankTest, index))));
    }
    EXPECT_EQ(banks.fdDataInst(bankEffect("first.fdr")), nullptr);
    EXPECT_FALSE(bankScene("bad.zfo") || bankAnimation("bad.oxa") || bankObject("bad.pbo"));
    EXPECT_EQ(bankEffect("absent.fdr"), hvzBankManager::kNoData);
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), Contains("absent.fdr"));
}

TEST_F(BankTest, AnArchiveThatFailsLaterEndsItsLoads) {
    ASSERT_TRUE(open(fiveKinds()));
    std::filesystem::resize_file(directory / "box.xaf", 0);
    banks.loadRequestFileXaf(kBankTest);
    EXPECT_TRUE(finishLoading());

    brevo::FileManager::getInstance()->unregisterVolume("box");
    banks.loadRequestFileXaf(kBankTest);
    banks.calc();
    EXPECT_EQ(banks.getStatus(), hvzBankManager::kStatusOpenFailed);
    banks.load("nothing");
    banks.calc();
    EXPECT_EQ(banks.getStatus(), hvzBankManager::kStatusOpenFailed);
    while (!banks.stopLoad()) {}
    expectNothingLeft();
}

TEST_F(BankTest, RefusesArchivesThatItCannotHold) {
    content::Output tooMany;
    for (int i = 0; i <= hvzBankManager::kMaxFiles; ++i) {
        tooMany.add(Bank::None, std::to_string(i), {1});
    }
    content::Output longName;
    longName.add(Bank::None, std::string(248, 'n'), {1});
    EXPECT_FALSE(open(tooMany));
    EXPECT_FALSE(open(longName));
    EXPECT_FALSE(open({}));
    EXPECT_FALSE(banks.openFileXaf(kBankTest, "absent.xaf"));
    EXPECT_FALSE(open(fiveKinds(), kBankCount));
    EXPECT_FALSE(banks.isOpen(kBankTest));
    EXPECT_TRUE(open(fiveKinds()));
    EXPECT_FALSE(open(fiveKinds(), kBankTest, "other"));
    EXPECT_EQ(g_dbgConsole.getErrors().size(), 6u);
}

TEST_F(BankTest, AnEffectGoesWithItsNativeDataAndCanComeBack) {
    ASSERT_TRUE(open(fiveKinds()));
    const int32_t number = bankEffect("spark.fdr");
    banks.del("spark.fdd");
    EXPECT_EQ(banks.fdDataInst(number), nullptr);
    EXPECT_NE(banks.fdDataInst(bankEffect("spark.fdr")), nullptr);
}

TEST_F(BankTest, ModelsTakeTheirShapeOrTheFallback) {
    ASSERT_TRUE(open(fiveKinds()));
    ASSERT_TRUE(banks.openFileXaf(kBankSystem, "./data/bank_system.xaf"));
    _sStandardModel model;
    EXPECT_FALSE(banks.initModel(&model, "crate.zfo", -1));
    EXPECT_FALSE(banks.initModel(&model, "crate.zfo", 2));
    EXPECT_FALSE(banks.initModel(&model, "crate.zfo", "lid"));
    EXPECT_FALSE(model.isAvailable());
    EXPECT_TRUE(banks.initModel(&model, "crate.zfo", "_1"));
    EXPECT_EQ(model.getShapeHeader(), bankScene("crate.zfo")->getShapeHeader(1));
    EXPECT_FALSE(banks.initModel(&model, 400, 0));
    EXPECT_EQ(model.getShapeHeader(), bankScene("dummy.zfo")->getShapeHeader(0));
}

TEST(BankStartUp, FillsTheFontSlots) {
    test::RunningEngine engine;
    new_BankManager(true);
    const _sFontManager& fonts = g_pBankManager->fontManager;
    for (uint32_t slot = 0; slot <= 11; ++slot) {
        EXPECT_EQ(fonts.getDatabase(slot) != nullptr, slot <= 5 || slot == 10) << slot;
    }
    EXPECT_EQ(fonts.getDatabase(0), fonts.getDatabase(1));
    delete_BankManager();
    EXPECT_EQ(g_pBankManager, nullptr);
}

} // namespace
