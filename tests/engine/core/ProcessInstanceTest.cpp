#include "core/ProcessInstance.h"

#include <gtest/gtest.h>

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "core/Engine.h"

namespace process_instance_test {

// What the stores below did, in order; every engine reset appends to it.
std::string& journal() {
    static std::string steps;
    return steps;
}

// A store as the game keeps one: a private constructor, an init step and a
// reset step, the owner a unique_ptr in getInstance's static.
class OwnedStore {
public:
    static OwnedStore* getInstance() {
        static const std::unique_ptr<OwnedStore> instance = [] {
            std::unique_ptr<OwnedStore> made(new (std::nothrow) OwnedStore());
            return engine::process_instance::keep(std::move(made), &OwnedStore::init, &OwnedStore::resetAll);
        }();
        return instance.get();
    }
    int inits = 0;
    int resets = 0;

private:
    OwnedStore() = default;
    bool init() {
        ++inits;
        return true;
    }
    void resetAll() {
        ++resets;
        journal() += "owned;";
    }
};

// Never destroyed (a raw owner), with no init step; made after OwnedStore.
class KeptStore {
public:
    static KeptStore* getInstance() {
        static KeptStore* const instance = [] {
            OwnedStore::getInstance();
            return engine::process_instance::keep(new (std::nothrow) KeptStore(),
                                                  [](KeptStore&) { journal() += "kept;"; });
        }();
        return instance;
    }

private:
    KeptStore() = default;
};

TEST(ProcessInstanceTest, KeepsTheInstanceAndRunsItsResetAtEveryEngineReset) {
    KeptStore* kept = KeptStore::getInstance();
    OwnedStore* owned = OwnedStore::getInstance();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(owned, nullptr);
    EXPECT_EQ(owned->inits, 1);
    const int before = owned->resets;
    journal().clear();

    engine::Engine::reset();
    engine::Engine::reset();

    EXPECT_EQ(KeptStore::getInstance(), kept);
    EXPECT_EQ(OwnedStore::getInstance(), owned);
    EXPECT_EQ(owned->inits, 1);
    EXPECT_EQ(owned->resets, before + 2);
    // Newest hook first: the store made later resets before the one it was made after.
    EXPECT_EQ(journal(), "kept;owned;kept;owned;");
}

int g_steps = 0;

TEST(ProcessInstanceTest, AnInstanceThatWasNotMadeGetsNoStep) {
    g_steps = 0;
    const auto count = [](int&) { ++g_steps; };
    EXPECT_EQ(engine::process_instance::keep(std::unique_ptr<int>(), count, count), nullptr);
    EXPECT_EQ(engine::process_instance::keep(static_cast<int*>(nullptr), count), nullptr);

    engine::Engine::reset();

    EXPECT_EQ(g_steps, 0);
}

}  // namespace process_instance_test
