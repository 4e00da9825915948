/*
 * Checks that a scope guard holds its function back while the block runs and calls it once on
 * leaving, normally or by an exception.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "View/Menu/Queue/ScopeGuard.h"

namespace {

TEST(ScopeGuardTest, RunsItsFunctionOnceWhenTheBlockIsLeftByEitherWay) {
    int runs = 0;
    {
        ScopeGuard guard([&] { ++runs; });
        EXPECT_EQ(runs, 0);
    }
    EXPECT_EQ(runs, 1);
    try {
        ScopeGuard guard([&] { ++runs; });
        throw std::runtime_error("leave");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(runs, 2);
}

}  // namespace
