/*
 * Drives the task manager through Probe, a task whose calc, draw and destructor call functions
 * that a test can replace. The first tests pin down single rules: the order of passes, masks,
 * ending from inside a procedure, one manager run within another. TaskModel then creates and ends
 * tasks at random and keeps its own list of what should run next, which a task checks when its
 * turn comes. Apart from one deleted by hand, tasks are made with new and left to their manager.
 * The last test fills the handle table to see a freed slot reused.
 */
#include "engine/runtime/task.h"
#include "engine/runtime/task_manager.h"

#include <algorithm>
#include <functional>
#include <list>
#include <random>

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

struct Probe : _sTask {
    explicit Probe(_sTaskManager& manager, uint16_t priority = 0,
                   TASK_LINK_METHOD method = kLINK_END, _sTask* relative = nullptr) {
        initialize(&manager, priority, method, relative);
        calcProc.attach(this, kProcCalc, &Probe::calc);
        drawProc.attach(this, kProcDraw, &Probe::draw);
    }
    ~Probe() override { onDelete(); }
    void calc() { onCalc(); }
    void draw() { onDraw(); }

    std::function<void()> onCalc = [] {}, onDraw = [] {}, onDelete = [] {};
    _sTaskProc<Probe> calcProc, drawProc;
};

TEST(Task, PassesRunInOrderAndCanBeMaskedChangedAndDetached) {
    _sTaskManager manager;
    std::string log;
    Probe* late = new Probe(manager, 1);
    Probe* early = new Probe(manager, 0);
    early->onCalc = [&] { log += 'a'; };
    early->onDraw = [&] { log += 'A'; };
    late->onCalc = [&] { log += 'b'; };
    late->onDraw = [&] { log += 'B'; };
    const auto frame = [&] {
        log.clear();
        manager.execute();
        return log;
    };
    EXPECT_EQ(frame(), "abAB");

    manager.setProcMask(_sTask::kProcDraw, true);
    EXPECT_EQ(frame(), "ab");

    early->calcProc.change(&Probe::draw);
    // Detaching works from inside the procedure itself: this frame still logs the b that follows,
    // and the next one has only the A.
    late->onCalc = [&] {
        late->calcProc.detach();
        log += 'b';
    };
    EXPECT_EQ(frame(), "Ab");
    EXPECT_EQ(frame(), "A");
}

TEST(Task, OneThatEndsItselfIsDeletedWhenItsProcedureReturns) {
    std::vector<std::string> log;
    _sTaskManager manager;
    Probe* first = new Probe(manager);
    const TaskHandle handle = first->getTaskId();
    // This closure lives in the task it ends. If terminate deleted the task at once, the rest
    // would run on freed memory, so the handle must still find it here and deletion must wait for
    // the return.
    first->onCalc = [&] {
        first->terminate();
        log.push_back(_sIdManager::get(handle) == first ? "marked" : "gone");
    };
    first->onDraw = [&] { log.push_back("drawn"); };
    first->onDelete = [&] { log.push_back("deleted"); };
    (new Probe(manager))->onCalc = [&] { log.push_back("next"); };
    manager.execute();
    EXPECT_THAT(log, ElementsAre("marked", "deleted", "next"));
    EXPECT_EQ(_sIdManager::get(handle), nullptr);
}

TEST(Task, AManagerRunFromInsideAProcedureCannotDeleteTheRunningTask) {
    _sTaskManager objects(0), effects(16);
    EXPECT_EQ(_sTaskManager::pInstanceList[16], &effects);
    Probe* outer = new Probe(objects);
    (new Probe(effects))->onCalc = [&] { objects.terminateAll(); };
    // The inner manager's task ends outer while outer is still running. It may only be marked, or
    // the call to isTaskDying would touch a deleted object.
    outer->onCalc = [&] {
        effects.execute();
        EXPECT_TRUE(outer->isTaskDying());
    };
    // Deleted without terminate: the destructor has to take the task off the manager's list, or
    // execute would meet a dangling entry.
    delete new Probe(objects);
    objects.execute();
    EXPECT_EQ(objects.getTaskCount(), 0);
}

/// Random creation and ending from procedures and destructors, mirrored in a plain list.
class TaskModel {
public:
    explicit TaskModel(uint32_t seed) : random_(seed) {}

    void runFrame() {
        while (order_.size() < 8) {
            create();
        }
        manager_.executeProc(_sTask::kProcCalc);
        EXPECT_TRUE(nextDue() == order_.end()) << "a task was left out";
        sweep();
        EXPECT_EQ(manager_.getTaskCount(), static_cast<int32_t>(order_.size()));
    }

    ~TaskModel() {
        manager_.terminateAll();
        sweep();
        EXPECT_TRUE(order_.empty());
    }

private:
    /// An ended task keeps its place, with a null pointer, until the frame is over.
    struct Entry {
        Probe* task;
        uint16_t priority;
    };
    using Place = std::list<Entry>::iterator;

    uint32_t below(size_t limit) { return static_cast<uint32_t>(random_() % limit); }
    void sweep() {
        // The entry that last_ points at may be among those erased, so it is reset first. The end
        // means that no task has run yet.
        last_ = order_.end();
        order_.remove_if([](const Entry& entry) { return entry.task == nullptr; });
    }

    Place nextDue() {
        // Starting after last_ gives the rule for newcomers: a task put behind the running one is
        // due this frame, one put ahead of it waits for the next.
        return std::find_if(last_ == order_.end() ? order_.begin() : std::next(last_), order_.end(),
                            [](const Entry& entry) { return entry.task != nullptr; });
    }

    Place anyPlace() { return std::next(order_.begin(), below(order_.size())); }

    void create() {
        auto method = static_cast<_sTask::TASK_LINK_METHOD>(below(4));
        auto priority = static_cast<uint16_t>(below(3));
        const Place relative = order_.empty() ? order_.end() : anyPlace();
        Probe* relativeTask = relative != order_.end() ? relative->task : nullptr;
        Place before;
        if (method >= _sTask::kLINK_AFTER && relativeTask != nullptr) {
            before = method == _sTask::kLINK_AFTER ? std::next(relative) : relative;
            priority = relative->priority;
        } else {
            // With priorities 0 1 1 2 and a new 1, kLINK_FRONT stops at the first 1 and the other
            // methods at the 2. A link to a missing or ended relative falls back to the latter.
            const int limit = method == _sTask::kLINK_FRONT ? priority : priority + 1;
            before = std::find_if(order_.begin(), order_.end(),
                                  [&](const Entry& entry) { return entry.priority >= limit; });
        }
        Probe* task = new Probe(manager_, priority, method, relativeTask);
        // List iterators stay valid through insertions, and the entry is erased only in sweep,
        // after its task is gone, so both closures can keep place.
        const Place place = order_.insert(before, {task, priority});
        task->onCalc = [this, place] {
            ASSERT_TRUE(nextDue() == place) << "a task ran out of turn";
            last_ = place;
            act();
            act();
        };
        task->onDelete = [this, place, task] {
            // Cleared first, so that act cannot end this task again or link a new one to it. The
            // terminate call then checks that a task already in its destructor is not deleted
            // twice.
            place->task = nullptr;
            task->terminate();
            act();
        };
    }

    void act() {
        // Of eight values two create, one ends a task at random, and half of another ends the last
        // one run, which from onCalc is the caller itself. The list is never empty here, since the
        // caller's own entry stays until sweep.
        const uint32_t choice = below(8);
        if (choice < 2) {
            create();
        } else if (choice == 2) {
            end(anyPlace());
        } else if (choice == 3 && last_ != order_.end() && below(2) == 0) {
            end(last_);
        }
    }

    static void end(Place place) {
        if (place->task != nullptr) {
            place->task->terminate();
        }
    }

    std::mt19937 random_;
    std::list<Entry> order_;
    Place last_ = order_.end();
    _sTaskManager manager_;
};

TEST(Task, OrderMatchesAPlainListUnderRandomCreationAndEnding) {
    for (uint32_t seed = 0; seed < 200 && !HasFailure(); ++seed) {
        SCOPED_TRACE(seed);
        TaskModel model(seed);
        for (int frame = 0; frame < 12; ++frame) {
            model.runFrame();
        }
    }
    EXPECT_EQ(_sIdManager::getCount(), 0);
}

TEST(Handle, StaysStaleWhenItsSlotIsReused) {
    _sTaskManager manager;
    Probe* first = new Probe(manager);
    const TaskHandle stale = first->getTaskId();
    EXPECT_EQ(_sIdManager::getAs<Probe>(stale), first);
    first->terminate();

    Probe* last = nullptr;
    for (int i = 0; i < _sIdManager::kSlotCount; ++i) {
        last = new Probe(manager);
        ASSERT_GT(last->getTaskId(), 0);
    }
    // The freed slot comes round last, after the others have been used, and its new handle is 4096
    // above the old one.
    EXPECT_EQ(last->getTaskId(), stale + 4096);
    for (const TaskHandle none : {stale, stale + 2 * 4096, 0, 4096, kNoTask}) {
        EXPECT_EQ(_sIdManager::get(none), nullptr) << none;
        _sIdManager::destroy(none);
    }
    EXPECT_EQ(_sIdManager::get(last->getTaskId()), last);
    EXPECT_EQ((new Probe(manager))->getTaskId(), kNoTask) << "the table is full";
}

} // namespace
