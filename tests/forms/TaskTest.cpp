// Work of the window written as straight code that waits with co_await.

#include "forms/Task.h"
#include "PendingStep.h"
#include "support/GuiTestApplication.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Counts the objects of a task's own that are alive.
struct Counted {
    // Counts up on construction and down on destruction, so alive equals the Counted objects held
    // by suspended or running coroutines.
    explicit Counted(int& alive) : m_alive(alive) { ++m_alive; }
    ~Counted() { --m_alive; }
    int& m_alive;
};

using testsupport::PendingStep;

// Holds one Counted across the wait and throws after it only when fail is set.
forms::Task inner(PendingStep*& pending, int& alive, bool fail) {
    const Counted mine(alive);
    co_await PendingStep(pending);
    if (fail)
        throw std::runtime_error("a leitura falhou");
}

// afterwards is incremented only if inner returned normally, so an exception from inner ends outer
// too.
forms::Task outer(PendingStep*& pending, int& alive, bool fail, int& afterwards) {
    const Counted mine(alive);
    co_await inner(pending, alive, fail);
    ++afterwards;
}

TEST(Task, GoesOnWhereItWaitedAndHandsOnWhatItThrew) {
    for (const bool fail : {false, true}) {
        SCOPED_TRACE(fail ? "failing" : "returning");
        PendingStep* pending = nullptr;
        int alive = 0;
        int afterwards = 0;
        forms::Task task = outer(pending, alive, fail, afterwards);
        EXPECT_FALSE(task.isDone());
        // Both frames are suspended at the step, each holding its Counted.
        EXPECT_EQ(alive, 2);
        std::exception_ptr failure;
        bool done = false;
        task.whenDone([&](std::exception_ptr thrown) {
            done = true;
            failure = thrown;
        });
        // Ending the step and settling resumes inner, then outer.
        pending->end();
        testsupport::settle();
        EXPECT_TRUE(done);
        EXPECT_EQ(afterwards, fail ? 0 : 1);
        EXPECT_EQ(bool(failure), fail);
        // Both frames are destroyed after the task finishes, whether it threw or not.
        EXPECT_EQ(alive, 0);
    }
}

TEST(Task, AnAbandonedTaskFreesWhatItHeldAndIsNeverResumed) {
    PendingStep* pending = nullptr;
    int alive = 0;
    int afterwards = 0;
    {
        forms::Task task = outer(pending, alive, false, afterwards);
        EXPECT_EQ(alive, 2);
        // The step is ended, but the task is destroyed before any events are processed.
        pending->end();
    }
    EXPECT_EQ(alive, 0);
    testsupport::settle();
    EXPECT_EQ(afterwards, 0);
}

TEST(Task, ATaskThatNeverWaitedIsDoneAtOnce) {
    bool done = false;
    forms::Task task = []() -> forms::Task { co_return; }();
    // whenDone on a task that is already done calls back at once, with no failure.
    task.whenDone([&](std::exception_ptr failure) { done = !failure; });
    EXPECT_TRUE(done);
}

} // namespace
