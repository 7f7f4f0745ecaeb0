/*
 * Tests the bank manager, which opens archives into slots and turns their files into scenes,
 * animations, collision objects and effects that lookups find by name. Files can be loaded at
 * once, through a queue that calc moves on frame by frame, or by a lookup that needs them;
 * stopLoad, del, deleteFileXaf and closeFileXaf take them back. The fixture writes small archives
 * to a temporary directory, follows the queue to its end and checks after an unloading that no
 * database is left. Later tests turn to the fallback model, shadow flags, preload events, fonts
 * and an effect with an unreadable resource.
 */
#include "anim/anim_database.h"
#include "content/kit/collision_builder.h"
#include "content/kit/effect_builder.h"
#include "content/kit/modelling.h"
#include "effect/kernel/fdk_data_inst.h"
#include "engine/database/database_table.h"
#include "engine/database/scene_database.h"
#include "engine/records/state.h"
#include "engine/render/scene/standard_model.h"
#include "engine/runtime/fix.h"
#include "foundation/file/file_manager.h"
#include "foundation/thread/thread_pool.h"
#include "game/core/console.h"
#include "game/core/game_state.h"
#include "game/render/shadow_flags.h"
#include "game/stage/bank_manager.h"
#include "game/stage/load_request.h"
#include "tests/support/archive.h"
#include "tests/support/running_engine.h"
#include "tests/support/small_stage.h"
#include "tests/support/temporary_directory.h"

#include <algorithm>
#include <filesystem>
#include <latch>
#include <map>
#include <set>

#include <gmock/gmock.h>

namespace {

using content::Bank;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using State = hvzBankManager::FileState;

// The tests address these files by their place in the archive: 0 is the scene, 1 the animation, 2
// the collision object, and the effect adds two files, with spark.fdr at 4. The scene has two
// shapes, so shape 1 exists and shape 2 does not.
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

/// Keeps every worker of the pool busy until `release`, so that a read in the background waits.
class BusyWorkers {
public:
    BusyWorkers() {
        // The fixture has turned the deterministic mode on; it is turned off here and stays off
        // after the release, until someone sets it again.
        tovel::ThreadPool::setDeterministic(false);
        for (int i = 0; i < _sSystem::pThreadPool->getWorkerCount(); ++i) {
            const auto block = [](void* latch, tovel::WorkerThread*) {
                static_cast<std::latch*>(latch)->wait();
            };
            // One blocking job for each worker, so that none is left for a read that is queued
            // later. The plus sign makes a plain function pointer of the lambda.
            _sSystem::pThreadPool->addJob(blockers_.emplace_back(+block, &latch_));
        }
    }
    ~BusyWorkers() {
        // Released first, because the blocked jobs would never finish and the waits below would
        // hang. The jobs point to the latch and the deque, so all of them have to be done before
        // these members go.
        release();
        for (tovel::Job& blocker : blockers_) {
            blocker.wait();
        }
    }

    void release() {
        // The latch starts at 1 and must not be counted below zero, so a second release, such as
        // the destructor's after an explicit one, does nothing.
        if (!std::exchange(released_, true)) {
            latch_.count_down();
        }
    }

private:
    std::latch latch_{1};
    // A deque, since emplace_back leaves the earlier elements where they are, while the pool still
    // works with the jobs already added.
    std::deque<tovel::Job> blockers_;
    bool released_ = false;
};

class BankTest : public testing::Test {
protected:
    // The console is cleared last, so the tests can count errors from zero, whatever the start-up
    // has written.
    BankTest() {
        tovel::ThreadPool::setDeterministic(true);
        banks.initFandrellSystem();
        g_dbgConsole.clear();
    }
    // The mode belongs to the pool as a whole and would otherwise carry over into the next test.
    ~BankTest() override { tovel::ThreadPool::setDeterministic(false); }

    bool open(const content::Output& files, int32_t slot = kBankTest, const char* volume = "box") {
        const std::string path = directory / (std::string(volume) + ".xaf");
        // False if either step fails; an archive that could not be written is not opened. The
        // volume's name also becomes part of the full names, as in "box:box/crate.zfo".
        return test::writeArchive(path, volume, files) && banks.openFileXaf(slot, path.c_str());
    }

    /// Follows the loading protocol to its end; false if there is none.
    bool finishLoading() {
        for (int frame = 0; frame < 500; ++frame) {
            banks.calc();
            // isSetInitData answers true once after a load and then false, so the order matters:
            // it is asked when nothing loads any more, and the loop goes one round further after
            // the true. The limit of 500 frames turns a stuck queue into a failed test.
            if (!banks.isLoading() && !banks.isSetInitData()) {
                return true;
            }
        }
        return false;
    }

    /// How many of the four lookups find their file without loading.
    int countFound() {
        // A probe neither loads a file nor reports it as late, so counting does not alter what is
        // counted. Five files give four lookups, because the two files of the effect answer as
        // one.
        return (banks.getSceneDatabase("crate.zfo", kLookupProbe) != nullptr) +
               (banks.getAnimDatabase("spin.oxa", kLookupProbe) != nullptr) +
               (banks.getPeltranoObject("hull.pbo", kLookupProbe) != nullptr) +
               (banks.fdDataInst(banks.getFDDataNo("spark.fdr", kLookupProbe)) != nullptr);
    }

    void expectNothingLeft() {
        EXPECT_EQ(countFound(), 0);
        // Scene databases are ended first, and then each slot of the shared table has to be empty,
        // also those that no name leads to.
        _sSerial::_sSceneDatabase::killAll();
        EXPECT_THAT(_sSerial::DatabaseTable::slots, testing::Each(nullptr));
        for (uint32_t id = 1; id < 8; ++id) {
            EXPECT_EQ(oxa::AnimDatabase::getByID(id), nullptr);
        }
        // The recorded state has to agree with the lookups; a file still marked as loaded would
        // not be loaded again.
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
    // By a part of the name, as a whole archive, through the queue, and on demand by the lookups
    // themselves. Each round starts from the empty bank that the last one left.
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
        // Names are compared from their end: "in.oxa" finds spin.oxa, while "crate" without its
        // extension finds nothing.
        EXPECT_EQ(bankAnimation("in.oxa")->getFrameCount(), 12);
        EXPECT_EQ(banks.getSceneDatabase("crate", kLookupProbe), nullptr);
        banks.deleteFileXaf(kBankTest);
        expectNothingLeft();
    }
    EXPECT_THAT(g_dbgConsole.getErrors(), IsEmpty());
}

// A file that play asks for before it is loaded is loaded at once, and told of as late: a preload
// should have brought it. One that was loaded in time, or that a probe asks after, is not.
TEST_F(BankTest, AFileThatALookupHasToLoadWasLate) {
    ASSERT_TRUE(open(fiveKinds()));
    // The probes come first and leave no trace in the list of late files, so what follows is due
    // to the lookups alone.
    EXPECT_EQ(countFound(), 0);
    EXPECT_THAT(g_dbgConsole.getLateFiles(), IsEmpty());
    EXPECT_TRUE(bankScene("crate.zfo") && bankAnimation("spin.oxa") && bankObject("hull.pbo") &&
                bankEffect("spark.fdr") >= 0);
    // Four lookups make five late files, since the effect's lookup has to bring its native data
    // along.
    EXPECT_THAT(g_dbgConsole.getLateFiles(),
                testing::UnorderedElementsAre("box:box/crate.zfo", "box:box/spin.oxa",
                                              "box:box/hull.pbo", "box:box/spark.fdd",
                                              "box:box/spark.fdr"));
    EXPECT_THAT(g_dbgConsole.getLines(), Contains("ERROR:late file box:box/crate.zfo"));
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), IsEmpty());

    // The files are unloaded before the queue brings them again; otherwise the lookups would find
    // those of the first half and show nothing about the queue.
    banks.deleteFileXaf(kBankTest);
    g_dbgConsole.clear();
    banks.loadRequestFileXaf(kBankTest);
    ASSERT_TRUE(finishLoading());
    EXPECT_TRUE(bankScene("crate.zfo") && bankAnimation("spin.oxa") && bankObject("hull.pbo") &&
                bankEffect("spark.fdr") >= 0);
    EXPECT_THAT(g_dbgConsole.getLateFiles(), IsEmpty());
    EXPECT_THAT(g_dbgConsole.getErrors(), IsEmpty());
}

TEST_F(BankTest, QueuedFilesPassThroughTheirStatesOneAtATime) {
    ASSERT_TRUE(open(fiveKinds()));
    // Three steps pass without work before the first read, which is why the status stays idle in
    // the loop below.
    banks.loadWaitCount = 3;
    banks.loadRequestFileXaf(kBankTest);
    // This file is in the queue already. Asking for it twice must not send it through its states a
    // second time, which the list of its states confirms at the end.
    banks.loadRequest("crate");
    for (int frame = 0; frame < 3; ++frame) {
        banks.calc();
        EXPECT_EQ(banks.getStatus(), hvzBankManager::kStatusIdle);
    }
    std::vector<State> scene;
    std::vector<State> effect;
    std::vector<hvzBankManager::STATUS> status;
    // Records a value only when it differs from the last one, so a state that lasts many frames
    // appears once and the lists do not depend on how long a read takes.
    const auto note = [&] {
        const auto add = [](auto& seen, auto value) {
            if (seen.empty() || seen.back() != value) {
                seen.push_back(value);
            }
        };
        add(scene, banks.fileState(kBankTest, 0));
        add(effect, banks.fileState(kBankTest, 4));
        add(status, banks.getStatus());
    };
    // Holds the read back, so that the state Reading can be seen in the frame between the two
    // notes and is not over before it is looked at.
    BusyWorkers workers;
    note();
    banks.calc();
    note();
    workers.release();
    do {
        banks.calc();
        note();
    } while (banks.isLoading());
    EXPECT_FALSE(banks.isSceneDatabase("crate.zfo"));
    // The first call reports the finished load and resets the mark, and the second already says
    // no.
    EXPECT_TRUE(banks.isSetInitData());
    EXPECT_FALSE(banks.isSetInitData());
    note();
    EXPECT_THAT(scene, ElementsAre(State::Queued, State::Reading, State::Building, State::Loaded));
    EXPECT_EQ(effect.front(), State::Queued);
    EXPECT_EQ(effect.back(), State::Loaded);
    // An effect goes from reading to loaded with no building step in between, unlike the scene.
    EXPECT_THAT(effect, testing::Not(Contains(State::Building)));
    // The first five entries cover the scene, which comes first in the archive; the files after it
    // repeat such a cycle, so the rest of the list is not compared.
    EXPECT_THAT(std::vector(status.begin(), status.begin() + 5),
                ElementsAre(hvzBankManager::kStatusIdle, hvzBankManager::kStatusReading,
                            hvzBankManager::kStatusBuilding, hvzBankManager::kStatusBuilt,
                            hvzBankManager::kStatusIdle));
}

TEST_F(BankTest, StoppingOrLookingUpInAnyFrameLeavesNothingBehind) {
    ASSERT_TRUE(open(fiveKinds()));
    // The bits of the variant are three switches: 1 for deterministic workers, 2 for stepwise
    // set-up, 4 for lookups in the middle of the load. Variant 5, for instance, is deterministic
    // with lookups and without the steps.
    for (int variant = 0; variant < 8; ++variant) {
        tovel::ThreadPool::setDeterministic(variant & 1);
        banks.initStepFlag = variant & 2;
        // Breaks the load off after 0 to 27 steps, so that it is caught while queued, reading,
        // building and finished.
        for (int frames = 0; frames < 28; ++frames) {
            SCOPED_TRACE(testing::Message() << "variant " << variant << ", frame " << frames);
            // Set anew in each round, so that the first step already starts on a file and no
            // frames go by in waiting.
            banks.loadWaitCount = 0;
            banks.loadRequestFileXaf(kBankTest);
            for (int i = 0; i < frames; ++i) {
                banks.calc();
            }
            if (variant & 4) {
                EXPECT_TRUE(bankScene("crate.zfo") && bankAnimation("spin.oxa") &&
                            bankEffect("spark.fdr") >= 0);
            }
            // Stopping takes several calls, because a read in progress cannot simply be dropped.
            // The files are deleted only after it has reported that it is done.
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
        // Opened again in every round, since the last one closed the archive, with its loads at
        // any stage.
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
    // With nothing queued, the first call reports the end at once.
    EXPECT_TRUE(banks.stopLoad());

    // The load step returns although no worker is free to read.
    BusyWorkers workers;
    banks.loadRequestFileXaf(kBankTest);
    banks.calc();
    EXPECT_EQ(banks.fileState(kBankTest, 0), State::Reading);
    // The workers are set free before the stop, so that the read under way can come to its end.
    workers.release();

    // Calls one to four say no and the fifth says yes, without a step of calc between them.
    for (int call = 1; call <= 5; ++call) {
        EXPECT_EQ(banks.stopLoad(), call == 5);
    }
}

TEST_F(BankTest, BrokenAndUnknownFilesAreReportedAndBlockNothing) {
    content::Output files;
    // Forty equal bytes under known extensions have no valid header, and two of the names are of
    // no known kind. first.fdr also lacks the native data that belongs to it.
    for (const char* name : {"first.fdr", "bad.zfo", "bad.oxa", "bad.pbo", "notes.txt", "a$img$"}) {
        files.add(Bank::None, name, content::Bytes(40, 7));
    }
    files.add(Bank::None, "empty.zfo", {});
    // The good files come after the broken ones in the queue, so they are loaded only if each
    // failure lets the queue go on.
    for (const content::Output::File& file : fiveKinds().files) {
        files.files.push_back(file);
    }
    ASSERT_TRUE(open(files));
    banks.loadRequestFileXaf(kBankTest);
    ASSERT_TRUE(finishLoading());
    EXPECT_EQ(countFound(), 4);
    // From 1 to 6, bad.zfo to empty.zfo. Index 0 is first.fdr, which is checked below through its
    // lookup.
    for (int32_t index = 1; index <= 6; ++index) {
        EXPECT_EQ(banks.fileState(kBankTest, index), State::NotLoaded);
        EXPECT_THAT(g_dbgConsole.getErrors(),
                    Contains(HasSubstr(banks.fileName(kBankTest, index))));
    }
    // Built on the workers, a scene or an animation is named as refused, as an object is by its
    // reader.
    for (const char* name : {"bad.zfo", "empty.zfo", "bad.oxa"}) {
        EXPECT_THAT(g_dbgConsole.getErrors(),
                    Contains(HasSubstr(std::string("read for <box:box/") + name + "> is refused")));
    }
    EXPECT_EQ(banks.fdDataInst(bankEffect("first.fdr")), nullptr);
    EXPECT_FALSE(bankScene("bad.zfo") || bankAnimation("bad.oxa") || bankObject("bad.pbo"));
    // A name that no archive holds is listed among the missing files, and the number returned for
    // it is kNoData.
    EXPECT_EQ(bankEffect("absent.fdr"), hvzBankManager::kNoData);
    EXPECT_THAT(g_dbgConsole.getMissingFiles(), Contains("absent.fdr"));
}

TEST_F(BankTest, AnArchiveThatFailsLaterEndsItsLoads) {
    ASSERT_TRUE(open(fiveKinds()));
    // The archive is emptied after it was opened, so the bank still knows its files, but each read
    // of them comes to nothing.
    std::filesystem::resize_file(directory / "box.xaf", 0);
    banks.loadRequestFileXaf(kBankTest);
    EXPECT_TRUE(finishLoading());

    // Without its volume a file cannot even be opened. The status says so, and a load by a name
    // that matches no file leaves it as it is.
    brevo::FileManager::getInstance()->unregisterVolume("box");
    banks.loadRequestFileXaf(kBankTest);
    banks.calc();
    EXPECT_EQ(banks.getStatus(), hvzBankManager::kStatusOpenFailed);
    banks.load("nothing");
    banks.calc();
    EXPECT_EQ(banks.getStatus(), hvzBankManager::kStatusOpenFailed);
    while (!banks.stopLoad()) {}
    expectNothingLeft();

    // Left alone, the load step shows each file for a while and then goes on to the next.
    banks.loadRequestFileXaf(kBankTest);
    std::set<std::string> shown;
    for (int frame = 0; frame < 400 && banks.isLoading(); ++frame) {
        // The lines are cleared before each step, so those read after it come from this frame. The
        // set joins equal lines of many frames, which leaves one for each of the five files. All
        // five have to pass within 400 frames.
        _sFix::clear();
        banks.calc();
        for (int32_t line = 0; line < _sFix::getLineCount(); ++line) {
            shown.insert(_sFix::getLine(line));
        }
    }
    EXPECT_FALSE(banks.isLoading());
    EXPECT_EQ(shown.size(), 5u);
    EXPECT_THAT(shown, Contains("ERROR: cannot open box:box/crate.zfo."));
    expectNothingLeft();
}

TEST_F(BankTest, RefusesArchivesThatItCannotHold) {
    content::Output tooMany;
    // One more than the limit, since the loop includes kMaxFiles.
    for (int i = 0; i <= hvzBankManager::kMaxFiles; ++i) {
        tooMany.add(Bank::None, std::to_string(i), {1});
    }
    content::Output longName;
    longName.add(Bank::None, std::string(248, 'n'), {1});
    EXPECT_FALSE(open(tooMany));
    EXPECT_FALSE(open(longName));
    EXPECT_FALSE(open({}));
    EXPECT_FALSE(banks.openFileXaf(kBankTest, "absent.xaf"));
    // kBankCount is the first slot number past the end.
    EXPECT_FALSE(open(fiveKinds(), kBankCount));
    EXPECT_FALSE(banks.isOpen(kBankTest));
    EXPECT_TRUE(open(fiveKinds()));
    // A slot in use is not overwritten: a second archive is refused until the first is closed.
    EXPECT_FALSE(open(fiveKinds(), kBankTest, "other"));
    // One error for each of the six refusals: too many files, too long a name, no files, no
    // archive, no such slot, and a slot in use.
    EXPECT_EQ(g_dbgConsole.getErrors().size(), 6u);
}

TEST_F(BankTest, AFullQueueRefusesFurtherFiles) {
    content::Output many;
    for (int i = 0; i < 600; ++i) {
        many.add(Bank::None, std::to_string(i) + ".bin", {1});
    }
    ASSERT_TRUE(open(many, kBankTest, "one") && open(many, kBankTest2, "two"));
    banks.loadRequestFileXaf(kBankTest);
    banks.loadRequestFileXaf(kBankTest2);
    // The queue holds 1024 files. The first archive takes 600 of the places, so the second gets
    // 424, its files 0 to 423, and 600 - 424 = 176 are refused with an error each.
    EXPECT_EQ(banks.fileState(kBankTest2, 423), State::Queued);
    EXPECT_EQ(banks.fileState(kBankTest2, 424), State::NotLoaded);
    EXPECT_EQ(g_dbgConsole.getErrors().size(), 176u);
    // Stopping empties the queue and sets the waiting files back to not loaded, so they can be
    // asked for again.
    while (!banks.stopLoad()) {
        banks.calc();
    }
    EXPECT_EQ(banks.fileState(kBankTest2, 423), State::NotLoaded);
}

TEST_F(BankTest, ADatabaseThatWentElsewhereCanBeLoadedAgain) {
    ASSERT_TRUE(open(fiveKinds()));
    banks.load("crate");
    // The database is destroyed behind the back of the file's state. The deletion that follows has
    // to cope with finding nothing and still mark the file as not loaded, or the request after it
    // would be taken as already done.
    banks.destroySceneDatabase("box:box/crate.zfo");
    banks.del("crate");
    EXPECT_EQ(banks.fileState(kBankTest, 0), State::NotLoaded);
    banks.loadRequest("crate");
    EXPECT_TRUE(finishLoading());
    EXPECT_NE(banks.getSceneDatabase("crate.zfo", kLookupProbe), nullptr);
}

TEST_F(BankTest, TheLastAnimationIdIsNeverSearched) {
    const std::vector<uint8_t> clip = kit::ClipBuilder("late", 2).bytes();
    // The search by name ends before id 1024. Such an animation exists under its id, but a lookup
    // by name misses it, and so does destroying it by name. It is removed by its number at the
    // end.
    for (const uint32_t id : {1023u, 1024u}) {
        oxa::AnimDatabase* database =
            oxa::AnimDatabase::createFromMemory(clip.data(), clip.size(), id);
        ASSERT_NE(database, nullptr);
        const std::string name = "box:late" + std::to_string(id) + ".oxa";
        database->setName(name.c_str());
    }
    EXPECT_NE(banks.getAnimDatabase("late1023.oxa", kLookupProbe), nullptr);
    EXPECT_EQ(banks.getAnimDatabase("late1024.oxa", kLookupProbe), nullptr);
    banks.destroyAnimDatabase("box:late1024.oxa");
    EXPECT_NE(oxa::AnimDatabase::getByID(1024), nullptr);
    banks.destroyAnimDatabase(1023);
    banks.destroyAnimDatabase(1024);
}

TEST_F(BankTest, AnEffectGoesWithItsNativeDataAndCanComeBack) {
    ASSERT_TRUE(open(fiveKinds()));
    const int32_t number = bankEffect("spark.fdr");
    banks.del("spark.fdd");
    // The number was handed out earlier, but it leads to nothing once the native data is gone.
    // Asking by name again loads the effect anew.
    EXPECT_EQ(banks.fdDataInst(number), nullptr);
    EXPECT_NE(banks.fdDataInst(bankEffect("spark.fdr")), nullptr);
}

TEST_F(BankTest, ModelsTakeTheirShapeOrTheFallback) {
    ASSERT_TRUE(open(fiveKinds()));
    ASSERT_TRUE(banks.openFileXaf(kBankSystem, "./data/bank_system.xaf"));
    _sStandardModel model;
    // The scene is there, but it has just the shapes 0 and 1 and none named lid. In such a case
    // the model is left as it was and does not get the fallback.
    EXPECT_FALSE(banks.initModel(&model, "crate.zfo", -1));
    EXPECT_FALSE(banks.initModel(&model, "crate.zfo", 2));
    EXPECT_FALSE(banks.initModel(&model, "crate.zfo", "lid"));
    EXPECT_FALSE(model.isAvailable());
    // A shape can be named by a part of its name; "_1" picks the second one.
    EXPECT_TRUE(banks.initModel(&model, "crate.zfo", "_1"));
    EXPECT_EQ(model.getShapeHeader(), bankScene("crate.zfo")->getShapeHeader(1));
    // No scene is known under this number. The call returns false as well, but the model now has
    // the shape of dummy.zfo from the system archive, so a false result alone does not tell
    // whether it can be drawn.
    EXPECT_FALSE(banks.initModel(&model, 400, 0));
    EXPECT_EQ(model.getShapeHeader(), bankScene("dummy.zfo")->getShapeHeader(0));
}

TEST_F(BankTest, InTheCaveSomePiecesOfPropsOnlyReceiveShadows) {
    // The pieces come with effect data, which names them as it likes.
    const std::vector<uint8_t> piece = kit::modelSetFile("piece", {kit::box({1, 1, 1})});
    std::map<std::string, _sSerial::_sSceneDatabase*> pieces;
    // All three are made from the same bytes and differ only in their names, so any difference in
    // their flags comes from the name.
    for (const char* name : {"ny_rock_p01", "ny_jar01p1", "ny_coinjar02_p1"}) {
        _sSerial::_sSceneDatabase* database =
            _sSerial::_sSceneDatabase::createFromMemory(piece.data(), piece.size(), 0, 0);
        ASSERT_NE(database, nullptr);
        database->fullName = (std::string("effect:") + name).c_str();
        pieces[name] = database;
    }
    const auto shadowOf = [&](const char* name) { return pieces[name]->getState(0)->pUserData; };
    // The progress is global, so the stage is put back at the end of the test.
    const int32_t stageBefore = g_Progress.stage;
    g_Progress.stage = kStage1;
    setStateShadow_EffectModel();
    // In stage 1 the rock and the first jar get the same flags, and the coin jar gets none.
    EXPECT_EQ(shadowOf("ny_rock_p01"), &SUD_SCSR);
    EXPECT_EQ(shadowOf("ny_jar01p1"), &SUD_SCSR);
    EXPECT_EQ(shadowOf("ny_coinjar02_p1"), nullptr);

    g_Progress.stage = kStage3;
    setStateShadow_EffectModel();
    // The second call runs over states that have flags already and has to replace them: the jar
    // changes with the stage, the rock keeps its own, and the coin jar now gets some.
    EXPECT_EQ(shadowOf("ny_rock_p01"), &SUD_SCSR);
    EXPECT_EQ(shadowOf("ny_jar01p1"), &SUD_NDSR);
    EXPECT_EQ(shadowOf("ny_coinjar02_p1"), &SUD_NDSR);
    g_Progress.stage = stageBefore;
}

TEST_F(BankTest, PreloadEventsSetThePaceAndDeleteWhatIsDone) {
    const kit::Mesh cube = kit::box({1, 1, 1});
    const std::vector<uint8_t> model = kit::modelSetFile("piece", {cube});
    // The keys are the events that delete the files listed under them.
    const std::map<int32_t, std::vector<std::string>> deletions = {
        {5,
         {"model/accessories/stage01/stage01_action01_wall_first/stage01_action01_wall_first.zfo",
          "model/accessories/stage01/stage01_action01_wall_last/stage01_action01_wall_last.zfo",
          // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one name on two lines
          "model/accessories/stage01/stage01_action01_wall_second/"
          "stage01_action01_wall_second.zfo",
          "model/enemy/ny_horsefly/ny_horsefly.zfo",
          "model/enemy/ny_horsefly_new/ny_horsefly_new.zfo"}},
        {17,
         {"model/enemy/su_cave_leech/su_cave_leech.zfo", "model/enemy/su_dango/su_dango.zfo",
          "model/enemy/su_dango_antenna/su_dango_antenna.zfo",
          "model/enemy/su_white_dango/su_white_dango.zfo",
          "model/enemy/su_white_dango_antenna/su_white_dango_antenna.zfo"}},
    };
    content::Output stage1;
    content::Output stage3;
    for (const std::string& file : deletions.at(5)) {
        stage1.add(Bank::None, file, model);
    }
    for (const std::string& file : deletions.at(17)) {
        stage3.add(Bank::None, file, model);
    }
    kit::EffectBuilder effect;
    effect.addTrunk();
    stage3.addEffect(Bank::None, "other/fandrell/effect/stage3/ny_dead_isopoda01",
                     effect.nativeData(), effect.resourceData());
    // A model that no event names; it has to outlast all of them.
    stage3.add(Bank::None, "model/enemy/stays/stays.zfo", model);
    ASSERT_TRUE(open(stage1, kBankStage1, "stage1") && open(stage3, kBankStage3, "stage3"));
    banks.load("stage1:");
    banks.load("stage3:");
    const auto loadedIn = [&](int32_t slot) {
        int32_t loaded = 0;
        for (int32_t index = 0; index < banks.getFileCount(slot); ++index) {
            loaded += banks.fileState(slot, index) == State::Loaded;
        }
        return loaded;
    };
    // Five files in the first archive. The second has five models, two files of the effect and the
    // one that stays, which makes 8.
    ASSERT_EQ(loadedIn(kBankStage1) + loadedIn(kBankStage3), 13);
    g_pLoadRequest = new hvzLoadRequest;

    // Event, wait count, stepwise set-up, and the files left in each archive. The events run in
    // this order on one bank, so the counts carry over: 5 empties the first archive, and 17 takes
    // seven of the eight files of the second.
    const std::tuple<int32_t, int32_t, bool, int32_t, int32_t> events[] = {
        {0, 3, true, 5, 8},   {2, 5, false, 5, 8}, {5, 3, false, 0, 8},  {8, 3, true, 0, 8},
        {17, 3, false, 0, 1}, {29, 3, true, 0, 1}, {35, 3, false, 0, 1},
    };
    for (const auto& [event, wait, stepwise, leftIn1, leftIn3] : events) {
        new_LoadRequestEvent(event);
        EXPECT_EQ(banks.loadWaitCount, wait) << event;
        EXPECT_EQ(banks.initStepFlag, stepwise) << event;
        EXPECT_EQ(loadedIn(kBankStage1), leftIn1) << event;
        EXPECT_EQ(loadedIn(kBankStage3), leftIn3) << event;
    }
    EXPECT_NE(banks.getSceneDatabase("stays.zfo", kLookupProbe), nullptr);
    // Takes the pointer out of the global before the object is deleted, so that nothing later
    // finds it there.
    delete std::exchange(g_pLoadRequest, nullptr);
}

TEST(BankStartUp, FillsTheFontSlots) {
    test::RunningEngine engine;
    new_BankManager(true);
    const _sFontManager& fonts = g_pBankManager->fontManager;
    for (uint32_t slot = 0; slot <= 11; ++slot) {
        // The slots 0 to 5 and 10 are filled, while 6 to 9 and 11 stay empty. Two of the filled
        // ones, 0 and 1, share a single database.
        EXPECT_EQ(fonts.getDatabase(slot) != nullptr, slot <= 5 || slot == 10) << slot;
    }
    EXPECT_EQ(fonts.getDatabase(0), fonts.getDatabase(1));
    delete_BankManager();
    EXPECT_EQ(g_pBankManager, nullptr);
}

} // namespace

namespace {

// In a game, a file that the reader refuses is named, and counts as an error of the run, though
// the bank keeps what else the file holds.
TEST(BankInAGame, AnEffectWhoseResourceIsRefusedIsNamedAsAnError) {
    test::SmallStage stage;
    content::Bytes unknown = kit::modelSetFile("crate", {kit::box({1, 1, 1})});
    // A class that no library of the game has.
    const std::string known = "_sSceneDatabase";
    // Changes the last letter wherever the name occurs. The length stays the same, so nothing else
    // in the file shifts, and the changed place no longer matches, so searching on from it cannot
    // find it again.
    for (auto at = std::search(unknown.begin(), unknown.end(), known.begin(), known.end());
         at != unknown.end(); at = std::search(at, unknown.end(), known.begin(), known.end())) {
        *(at + known.size() - 1) = 'z';
    }
    kit::EffectBuilder effect;
    effect.addTrunk();
    effect.addResource(unknown);
    stage.files.addEffect(Bank::None, "fx/broken_lines", effect.nativeData(),
                          effect.resourceData());
    stage.start();
    // The effect still gets its number although a resource in it was refused; the refusal shows
    // only in the error, which gives the full name of the file.
    EXPECT_NE(bankEffect("broken_lines.fdr"), hvzBankManager::kNoData);
    EXPECT_THAT(
        g_dbgConsole.getErrors(),
        Contains(HasSubstr("object file read for <small:small/fx/broken_lines.fdr> is refused")));
}

} // namespace
