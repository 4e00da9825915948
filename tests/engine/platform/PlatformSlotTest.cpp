#include "platform/PlatformSlot.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>
#include <vector>

namespace {

// Each test has its own interface: a slot is process-wide.
template <int N>
struct Service {
    int id = 0;
};

}  // namespace

TEST(PlatformSlotTest, EmptyUntilProvidedThenTheProductionOne) {
    using Slot = engine::PlatformSlot<Service<1>>;
    EXPECT_EQ(Slot::get(), nullptr);
    Service<1> production{1};
    Slot::provide(&production);
    EXPECT_EQ(Slot::get(), &production);
    Slot::provide(&production);
    EXPECT_EQ(Slot::get(), &production);
}

TEST(PlatformSlotTest, StandInsNestAndEachEndRestoresWhatWasThere) {
    using Slot = engine::PlatformSlot<Service<2>>;
    Service<2> production{1};
    Service<2> outer{2};
    Service<2> inner{3};
    Slot::provide(&production);
    {
        Slot::StandIn useOuter(&outer);
        EXPECT_EQ(Slot::get(), &outer);
        {
            Slot::StandIn useInner(&inner);
            EXPECT_EQ(Slot::get(), &inner);
            {
                // None at all is a stand-in too.
                Slot::StandIn none(nullptr);
                EXPECT_EQ(Slot::get(), nullptr);
            }
            EXPECT_EQ(Slot::get(), &inner);
        }
        EXPECT_EQ(Slot::get(), &outer);
    }
    EXPECT_EQ(Slot::get(), &production);
}

TEST(PlatformSlotTest, ProductionGivenUnderAStandInWaitsForItsEnd) {
    using Slot = engine::PlatformSlot<Service<3>>;
    Service<3> standIn{1};
    Service<3> production{2};
    {
        Slot::StandIn use(&standIn);
        Slot::provide(&production);
        EXPECT_EQ(Slot::get(), &standIn);
        {
            Slot::StandIn again(&standIn);
            EXPECT_EQ(Slot::get(), &standIn);
        }
        EXPECT_EQ(Slot::get(), &standIn);
    }
    // The slot was empty when the stand-in came; the production one given
    // meanwhile is what it holds after.
    EXPECT_EQ(Slot::get(), &production);
}

TEST(PlatformSlotTest, AnotherThreadReadsOnlyWhatWasPutAndSeesTheEnd) {
    using Slot = engine::PlatformSlot<Service<4>>;
    Service<4> production{1};
    Service<4> first{2};
    Service<4> second{3};
    Slot::provide(&production);

    std::atomic<bool> stop{false};
    std::atomic<int> strange{0};
    std::atomic<int> reads{0};
    std::thread reader([&] {
        while (!stop.load()) {
            Service<4>* seen = Slot::get();
            // Every value read is a whole, live object of the ones put in.
            if (seen != &production && seen != &first && seen != &second) ++strange;
            else if (seen->id < 1 || seen->id > 3) ++strange;
            ++reads;
        }
    });
    for (int round = 0; round < 2000 || reads.load() < 100; ++round) {
        Slot::StandIn useFirst(&first);
        std::optional<Slot::StandIn> useSecond;
        if (round % 2 == 0) useSecond.emplace(&second);
    }
    stop = true;
    reader.join();
    EXPECT_EQ(strange.load(), 0);

    // A stand-in put on one thread is what a thread started after reads, and
    // its end is seen there too.
    std::optional<Slot::StandIn> use;
    use.emplace(&second);
    Service<4>* during = nullptr;
    std::thread([&] { during = Slot::get(); }).join();
    use.reset();
    Service<4>* after = nullptr;
    std::thread([&] { after = Slot::get(); }).join();
    EXPECT_EQ(during, &second);
    EXPECT_EQ(after, &production);
}
