#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "Constants/GuardedStep.h"
#include "LogCapture.h"

namespace {

// Whether another thread takes the lock at once: it was given back.
bool released(std::recursive_mutex& mutex) {
    bool taken = false;
    std::thread other([&] {
        taken = mutex.try_lock();
        if (taken) mutex.unlock();
    });
    other.join();
    return taken;
}

TEST(GuardedStepLockedTest, AStepThatEndsRunsUnderTheLockAndAnswersTrue) {
    std::recursive_mutex mutex;
    bool heldInside = false;
    EXPECT_TRUE(run_locked("Store", mutex, [&] { heldInside = !released(mutex); }));
    EXPECT_TRUE(heldInside);
    EXPECT_TRUE(released(mutex));
}

// A throwing step is logged by its kind and gives the lock back;
// the next step under the same lock runs.
TEST(GuardedStepLockedTest, AThrowingStepIsLoggedByItsKindAndTheNextStepRuns) {
    struct Case {
        bool logicError;
        std::string line;
    };
    for (const Case& c : std::vector<Case>{{true, "Store logic error no such tile"}, {false, "Store error tile lost"}}) {
        SCOPED_TRACE(c.line);
        LogCapture logs;
        std::recursive_mutex mutex;
        EXPECT_FALSE(run_locked("Store", mutex, [&] {
            if (c.logicError) throw std::out_of_range("no such tile");
            throw std::runtime_error("tile lost");
        }));
        EXPECT_TRUE(logs.contains(c.line));
        EXPECT_TRUE(released(mutex));
        bool next = false;
        EXPECT_TRUE(run_locked("Store", mutex, [&] { next = true; }));
        EXPECT_TRUE(next);
    }
}

}  // namespace
