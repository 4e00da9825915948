/*
 * Runs ProgressIncrease on a loading bar and on a plain node in large hand-stepped frames, with
 * the log lines collected so that a test can tell a quiet run from a complaint.
 */
#include "View/Actions/ProgressIncrease.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PoolStage.h"
#include "base/Log.h"
#include "ui/LoadingBar.h"

namespace {

class ProgressIncreaseTest : public PoolStage {
protected:
    void SetUp() override {
        PoolStage::SetUp();
        // The sink holds a pointer to this fixture, so TearDown has to put the previous one back
        // before the fixture and its lines are gone.
        previous = engine::Log::setSink([this](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override { engine::Log::setSink(previous); }

    engine::LogSink previous;
    std::vector<std::string> lines;
};

TEST_F(ProgressIncreaseTest, TheBarStartsEmptyWhateverItShowedAndEndsExactlyAtTheTarget) {
    struct Case {
        float before, target, half;
    };
    // The half value is taken after 0.25 of 0.5 s. A bar at 80 with target 60 shows 30 there, half
    // of 60, and not 70, the middle between 80 and 60.
    for (const Case& c : {Case{80, 60, 30}, Case{35, 0, 0}, Case{0, 100, 50}}) {
        SCOPED_TRACE(c.target);
        engine::LoadingBar* bar = engine::LoadingBar::create();
        scene_->addChild(bar);
        bar->setPercent(c.before);
        bar->runAction(ProgressIncrease::create(0.5f, c.target));
        frames(1, 0.25f);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.half);
        // Runs to 1 s in total, twice the duration, to show that the bar does not pass its target.
        frames(3, 0.25f);
        EXPECT_FLOAT_EQ(bar->getPercent(), c.target);
        EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
    }
    EXPECT_TRUE(lines.empty());
}

TEST_F(ProgressIncreaseTest, OnAnotherNodeItLogsChangesNothingAndStillRunsItsDuration) {
    engine::Node* node = engine::Node::create();
    scene_->addChild(node);
    node->runAction(ProgressIncrease::create(0.5f, 70));
    frames(1, 0.25f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    frames(2, 0.25f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
    EXPECT_FALSE(lines.empty());
}

TEST_F(ProgressIncreaseTest, ACloneFillsAlikeAndReversingIsRefused) {
    ProgressIncrease* action = ProgressIncrease::create(1, 40);
    ProgressIncrease* copy = action->clone();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(action->reverse(), nullptr);
    ASSERT_FALSE(lines.empty());
    // Being the first line also shows that create and clone logged nothing.
    EXPECT_EQ(lines.front(), "reverse() not supported in ProgressIncrease");
    EXPECT_FLOAT_EQ(copy->getDuration(), 1);
    engine::LoadingBar* bar = engine::LoadingBar::create();
    scene_->addChild(bar);
    bar->runAction(copy);
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
}

}  // namespace
