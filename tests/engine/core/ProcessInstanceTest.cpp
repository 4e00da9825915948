#include "core/ProcessInstance.h"

#include <gtest/gtest.h>

#include <atomic>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "core/Engine.h"

namespace process_instance_test {

// What the instances below did, in order.
std::string& journal() {
    static std::string steps;
    return steps;
}

// Dropped at every reset: a private constructor and init.
class DroppedStore {
public:
    static DroppedStore* getInstance() {
        return engine::process_instance::once<DroppedStore>([] { return new (std::nothrow) DroppedStore(); });
    }
    ~DroppedStore() { journal() += "dropped;"; }
    int inits = 0;
    int entries = 0;

private:
    friend class engine::process_instance::Steps;
    DroppedStore() = default;
    void init() { ++inits; }
};

// Kept across resets, its reset step run at each; made after DroppedStore.
class KeptStore {
public:
    static KeptStore* getInstance() {
        return engine::process_instance::once<KeptStore>(
            [] {
                DroppedStore::getInstance();
                return new (std::nothrow) KeptStore();
            },
            &KeptStore::resetAll);
    }
    bool init() {
        ++inits;
        return true;
    }
    int inits = 0;
    int entries = 0;

private:
    KeptStore() = default;
    void resetAll() {
        entries = 0;
        journal() += "kept;";
    }
};

// No init and no state.
struct Plain {
    static Plain* getInstance() {
        return engine::process_instance::once<Plain>([] { return new Plain(); },
                                                     engine::process_instance::nothingToReset);
    }
};

TEST(ProcessInstanceTest, TheDroppedOneIsMadeAfreshAfterAResetAndTheKeptOneResetInPlace) {
    engine::Engine::reset();
    KeptStore* kept = KeptStore::getInstance();
    DroppedStore* dropped = DroppedStore::getInstance();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(dropped, nullptr);
    EXPECT_EQ(KeptStore::getInstance(), kept);
    EXPECT_EQ(DroppedStore::getInstance(), dropped);
    EXPECT_EQ(dropped->inits, 1);
    const int keptInits = kept->inits;
    kept->entries = 3;
    dropped->entries = 3;
    journal().clear();

    engine::Engine::reset();

    // Newest first: the kept one was made after the dropped one.
    EXPECT_EQ(journal(), "kept;dropped;");
    EXPECT_EQ(KeptStore::getInstance(), kept);
    EXPECT_EQ(kept->entries, 0);
    EXPECT_EQ(kept->inits, keptInits);
    DroppedStore* fresh = DroppedStore::getInstance();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->entries, 0);
    EXPECT_EQ(fresh->inits, 1);
    EXPECT_NE(Plain::getInstance(), nullptr);
    EXPECT_EQ(Plain::getInstance(), Plain::getInstance());
}

TEST(ProcessInstanceTest, DropEndsTheInstanceNowAndOnlyOnce) {
    DroppedStore::getInstance();
    journal().clear();

    engine::process_instance::drop<DroppedStore>();
    engine::process_instance::drop<DroppedStore>();
    EXPECT_EQ(journal(), "dropped;");

    // The reset finds nothing left to drop.
    journal().clear();
    engine::Engine::reset();
    EXPECT_EQ(journal().find("dropped;"), std::string::npos);
    EXPECT_EQ(DroppedStore::getInstance()->inits, 1);
}

// Made slowly, so that callers from many threads meet while it is made.
class SlowStore {
public:
    static SlowStore* getInstance() {
        return engine::process_instance::once<SlowStore>([] {
            made().fetch_add(1);
            std::this_thread::yield();
            return new (std::nothrow) SlowStore();
        });
    }
    static std::atomic<int>& made() {
        static std::atomic<int> count{0};
        return count;
    }
    void init() { ++inits; }
    int inits = 0;
};

TEST(ProcessInstanceTest, CallersOnManyThreadsGetOneInstanceMadeAndInitialisedOnce) {
    engine::Engine::reset();
    SlowStore::made() = 0;
    for (int life = 0; life < 2; ++life) {
        std::vector<SlowStore*> seen(8, nullptr);
        std::vector<std::thread> callers;
        for (SlowStore*& slot : seen) callers.emplace_back([&slot] { slot = SlowStore::getInstance(); });
        for (std::thread& caller : callers) caller.join();
        for (SlowStore* one : seen) EXPECT_EQ(one, seen.front());
        ASSERT_NE(seen.front(), nullptr);
        EXPECT_EQ(seen.front()->inits, 1);
        EXPECT_EQ(SlowStore::made().load(), life + 1);
        engine::Engine::reset();
    }
}

// Out of memory: nothing kept, no step hooked; the next call tries again.
struct Unmade {
    static Unmade* getInstance(bool give) {
        if (!give) return engine::process_instance::once<Unmade>([]() -> Unmade* { return nullptr; }, &Unmade::reset);
        return engine::process_instance::once<Unmade>([] { return new Unmade(); }, &Unmade::reset);
    }
    void reset() { ++resets; }
    int resets = 0;
};

TEST(ProcessInstanceTest, AnInstanceThatCouldNotBeMadeIsTriedAgainAndGetsNoStepMeanwhile) {
    // Once made it stays for the process (a repeated run finds it made).
    const bool unmade = Unmade::getInstance(false) == nullptr;
    if (unmade) engine::Engine::reset();
    Unmade* made = Unmade::getInstance(true);
    ASSERT_NE(made, nullptr);
    const int before = made->resets;
    if (unmade) {
        EXPECT_EQ(before, 0);
    }
    engine::Engine::reset();
    EXPECT_EQ(made->resets, before + 1);
}

// Ask for themselves while they are made, on the same thread: from the init
// and from the making, before anything exists.
class SelfAskingStore {
public:
    static SelfAskingStore* getInstance() {
        return engine::process_instance::once<SelfAskingStore>([] { return new (std::nothrow) SelfAskingStore(); });
    }
    void init() { getInstance(); }
};

struct SelfMakingStore {
    static SelfMakingStore* getInstance() {
        return engine::process_instance::once<SelfMakingStore>([] {
            getInstance();
            return new (std::nothrow) SelfMakingStore();
        });
    }
};

TEST(ProcessInstanceDeathTest, AnInstanceAskedForWhileItIsMadeOnTheSameThreadEndsTheProcessNamingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(SelfAskingStore::getInstance(),
                 "process_instance: SelfAskingStore asked for itself while it is being made");
    EXPECT_DEATH(SelfMakingStore::getInstance(),
                 "process_instance: SelfMakingStore asked for itself while it is being made");
}

}  // namespace process_instance_test
