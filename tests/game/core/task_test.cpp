/*
 * Runs the task managers, the linked list and the loop manager and compares the order of what
 * happened as text. The test tasks and loops append characters to a string as they are called, so
 * one comparison checks both which calls came and in what order. The list test reads the letters
 * of its nodes back in list order instead.
 */
#include "game/core/application.h"
#include "game/core/link_list.h"
#include "game/core/loop_manager.h"
#include "game/core/task.h"

#include <string>

#include <gtest/gtest.h>

namespace {

/// Writes its letter when it is calculated, and the capital when it is drawn.
class LetterTask : public _acpTask<LetterTask> {
public:
    LetterTask(std::string& log, char letter, TASK_LINK_METHOD method = kLINK_END)
        : _acpTask(method), log_(log), letter_(letter) {
        attachCalcAndDraw();
    }
    ~LetterTask() override { log_ += '~'; }

    void calc() { log_ += letter_; }
    void draw() { log_ += static_cast<char>(std::toupper(letter_)); }

private:
    // Held by reference: the string must outlive the task, whose destructor still writes to it.
    // The tests therefore declare the string before the managers that delete the tasks.
    std::string& log_;
    char letter_;
};

TEST(TaskSystem, TasksJoinTheNewestManagerAndEndWithIt) {
    std::string log;
    _acpTaskManager base;
    new LetterTask(log, 'a');
    {
        _acpTaskManager level;
        new LetterTask(log, 'b');
        new LetterTask(log, 'c', _sTask::kLINK_FRONT);
        level.execute();
    }
    new LetterTask(log, 'd');
    base.execute();
    // c was linked in front of b, so level calculates c and b, then draws both. Its end deletes
    // them (~~), and d joins base again. a and d are still alive here, so no more tildes follow.
    EXPECT_EQ(log, "cbCB~~adAD");
}

TEST(TaskSystem, ACatchUpStepCalculatesEffectTasksOnly) {
    std::string log;
    _acpTaskManager objects;
    _acpTaskManager effects(_acpTaskManager::kSystemEffects);
    {
        const ScopedTaskSystem scope(_acpTaskManager::kSystemEffects);
        new LetterTask(log, 'e');
    }
    new LetterTask(log, 'o');
    acpMain::calcFandrellTask();
    effects.execute();
    // The first e is the catch-up step, and eE the full execute. An o would show that the catch-up
    // step had reached the other system, since objects itself is never executed.
    EXPECT_EQ(log, "eeE");
}

TEST(LinkList, KeepsOrderThroughRemovalsAndDeaths) {
    struct Node : acpLinkList {
        explicit Node(char letter) : letter(letter) {}
        char letter;
    };
    acpLinkListManager list;
    const auto letters = [&] {
        std::string text;
        list.forEach<Node>([&](Node& node) { text += node.letter; });
        return text;
    };
    Node a('a');
    Node c('c');
    {
        Node b('b');
        // a is offered twice, and the second add must leave it in its first place.
        for (Node* node : {&a, &b, &c, &a}) {
            list.add(node);
        }
        EXPECT_EQ(letters(), "abc");
    }
    // b left the list when its scope ended. Deleting a twice must do no harm, and adding it again
    // puts it last, behind c.
    list.del(&a);
    list.del(&a);
    EXPECT_EQ(a.getLinkState(), acpLinkList::LinkState::Removed);
    list.add(&a);
    EXPECT_EQ(letters(), "ca");
    EXPECT_EQ(list.getCount(), 2);
}

TEST(LoopManager, ChangesLoopsAtTheNextFrame) {
    struct Loop : mtrLoop {
        Loop(std::string& log, char letter) : log(log), letter(letter) {}
        void init() override { log += '('; }
        void exec() override { log += letter + std::to_string(frameCounter.get()); }
        void finish() override { log += ')'; }
        std::string& log;
        char letter;
    };
    std::string log;
    {
        mtrLoopManager loops;
        loops.add("a", std::make_unique<Loop>(log, 'a'));
        loops.add("b", std::make_unique<Loop>(log, 'b'));
        loops.setMode("a");
        loops.exec();
        loops.exec();
        loops.setMode("b");
        EXPECT_EQ(log, "(a0a1");
        loops.exec();
    }
    // The exec after setMode finishes a before it starts b, whose frames count from 0. The last
    // bracket comes from the manager's destruction, which finishes the loop still running.
    EXPECT_EQ(log, "(a0a1)(b0)");
}

} // namespace
