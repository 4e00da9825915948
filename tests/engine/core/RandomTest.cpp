/*
 * Checks Random by swapping the source it draws from; the source is set through static calls, so
 * each test chooses its own before drawing.
 */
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
    // The count stays at the three draws above, so the fourth did not come from the replaced
    // source.
    EXPECT_EQ(next, 3u) << "an empty source is the system's";

    Random::useSource([] { return 0.75; });
    engine::Engine::reset();
    int own = 0;
    // A system draw may happen to equal 0.75, so only twenty equal draws in a row count as a
    // failure.
    for (int i = 0; i < 20; ++i) own += Random::uniform01() == 0.75 ? 1 : 0;
    EXPECT_LT(own, 20) << "the reset brings the system's source back";
}

TEST(RandomTest, AWholeNumberSplitsTheDrawsEvenlyOverItsRange) {
    struct Case {
        double draw;
        int low;
        int high;
        int expected;
    };
    // The results fit low plus the whole part of draw x (high - low + 1): 0.495 x 101 = 49.995
    // gives 49, and 0.496 x 101 = 50.096 gives 50. Draws of 1.0 and -0.5 are held to the range,
    // and a reversed range gives low.
    const Case cases[] = {
        {0.0, 0, 100, 0},    {0.495, 0, 100, 49}, {0.496, 0, 100, 50}, {0.999999, 0, 100, 100},
        {1.0, 0, 100, 100},  {-0.5, 3, 5, 3},     {0.5, 3, 5, 4},      {0.7, 7, 7, 7},
        {0.7, 9, 2, 9},      {0.99, -3, -1, -1},
    };
    for (const Case& c : cases) {
        Random::useSource([draw = c.draw] { return draw; });
        EXPECT_EQ(Random::uniformInt(c.low, c.high), c.expected) << c.draw << " in " << c.low << ".." << c.high;
    }
}
