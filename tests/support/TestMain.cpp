// Test entry point: every test starts on a fresh engine.
#include <gtest/gtest.h>

#include "core/Engine.h"

namespace {

class FreshEngine : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override { engine::Engine::reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { engine::Engine::reset(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshEngine);
    return RUN_ALL_TESTS();
}
