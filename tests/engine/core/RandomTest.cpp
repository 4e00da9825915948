#include <gtest/gtest.h>

#include <vector>

#include "core/Engine.h"
#include "core/Random.h"

using engine::Random;

TEST(RandomTest, TheSystemSourceDrawsInTheHalfOpenUnitRange) {
    Random::useSystemSource();
    for (int i = 0; i < 200; ++i) {
        const double draw = Random::uniform01();
        EXPECT_GE(draw, 0.0);
        EXPECT_LT(draw, 1.0);
    }
}

TEST(RandomTest, AnOwnSourceAnswersUntilTheSystemsIsBack) {
    std::vector<double> draws{0.25, 0.5};
    std::size_t next = 0;
    Random::useSource([&] { return draws[next++ % draws.size()]; });
    EXPECT_EQ(Random::uniform01(), 0.25);
    EXPECT_EQ(Random::uniform01(), 0.5);
    EXPECT_EQ(Random::uniform01(), 0.25);
    Random::useSource(nullptr);
    Random::uniform01();
    EXPECT_EQ(next, 3u) << "an empty source is the system's";

    Random::useSource([] { return 0.75; });
    engine::Engine::reset();
    int own = 0;
    for (int i = 0; i < 20; ++i) own += Random::uniform01() == 0.75 ? 1 : 0;
    EXPECT_LT(own, 20) << "the reset brings the system's source back";
}
