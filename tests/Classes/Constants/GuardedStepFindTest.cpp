/*
 * Tests find_locked, which looks up a key in a table under a mutex and answers null when the
 * look-up throws. A real map covers the found and absent keys, while a table that throws covers
 * both kinds of exception, their log lines and the release of the lock.
 */
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "Constants/GuardedStep.h"
#include "LogCapture.h"

namespace {

// A table whose look-up fails with the given exception, or finds nothing.
struct FailingTable {
    using mapped_type = std::shared_ptr<int>;
    using Entries = std::unordered_map<int, mapped_type>;
    // std::out_of_range is a std::logic_error and std::runtime_error is not, so the flag chooses
    // which log line is due.
    bool logicError = true;
    Entries entries;
    // Both paths throw, so entries is never searched; it only supplies the iterator type and
    // end().
    Entries::const_iterator find(int key) const {
        if (logicError) throw std::out_of_range("no bucket");
        throw std::runtime_error("table gone");
    }
    Entries::const_iterator end() const { return entries.end(); }
};

TEST(GuardedStepFindTest, AStoredKeyAnswersItsRecordAndAnAbsentOneNull) {
    std::recursive_mutex mutex;
    std::unordered_map<int, std::shared_ptr<int>> table{{1, std::make_shared<int>(7)}};
    EXPECT_EQ(find_locked("Store", mutex, table, 1), table.at(1));
    EXPECT_EQ(find_locked("Store", mutex, table, 2), nullptr);
}

TEST(GuardedStepFindTest, AFailedLookUpIsLoggedByItsKindAndAnswersNull) {
    struct Case {
        bool logicError;
        std::string line;
    };
    for (const Case& c : std::vector<Case>{{true, "Store logic error no bucket"}, {false, "Store error table gone"}}) {
        SCOPED_TRACE(c.line);
        LogCapture logs;
        std::recursive_mutex mutex;
        FailingTable table;
        table.logicError = c.logicError;
        EXPECT_EQ(find_locked("Store", mutex, table, 1), nullptr);
        EXPECT_TRUE(logs.contains(c.line));
        // The lock was given back: another thread takes it at once.
        bool released = false;
        // A recursive mutex lets its owner lock again, so try_lock on the test's own thread would
        // succeed even with the lock still held.
        std::thread other([&] {
            released = mutex.try_lock();
            if (released) mutex.unlock();
        });
        other.join();
        EXPECT_TRUE(released);
    }
}

}  // namespace
