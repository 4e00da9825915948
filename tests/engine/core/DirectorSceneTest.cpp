/*
 * Runs scenes that write their stage hooks into a string, and compares the whole string, so that
 * order is checked along with occurrence. A scene goes to the director through runWithScene or
 * replaceScene, and a replacement is swapped in during step. The ".gone" entries come from the
 * destructor and show when the last reference went. The scenes hold a plain pointer to the
 * fixture's string, which must therefore outlive them.
 */
#include <gtest/gtest.h>

#include <string>

#include "StageFixture.h"
#include "2d/Call.h"
#include "2d/Node.h"
#include "2d/Scene.h"
#include "LogCapture.h"
#include "base/ReleasePool.h"
#include "core/Engine.h"
#include "core/Renderer.h"

using namespace engine;

namespace {

// A scene that writes its stage hooks and draws into a log.
class LoggedScene : public Scene {
public:
    LoggedScene(std::string* log, std::string name) : log_(log), name_(std::move(name)) { init(); }
    void onEnter() override {
        *log_ += name_ + ".enter ";
        Scene::onEnter();
    }
    void onExit() override {
        *log_ += name_ + ".exit ";
        Scene::onExit();
    }
    void cleanup() override {
        *log_ += name_ + ".cleanup ";
        Scene::cleanup();
    }
    void draw(Renderer*, const AffineTransform&, uint32_t) override { *log_ += name_ + ".draw "; }
    ~LoggedScene() override { *log_ += name_ + ".gone "; }

private:
    std::string* log_;
    std::string name_;
};

// The pool holds the new scene's first reference. The pointer stays good after the pool is drained
// just when something else, such as the director, has retained the scene.
LoggedScene* loggedScene(std::string* log, const std::string& name) {
    auto* scene = new LoggedScene(log, name);
    scene->autorelease();
    return scene;
}

// The scenes write into the fixture's log: tear them down while it lives.
class DirectorSceneTest : public ::testing::Test {
protected:
    void TearDown() override { Engine::reset(); }
    std::string log;
};

}  // namespace

TEST_F(DirectorSceneTest, AReplacementTakesOverAfterTheTickAndBeforeTheVisit) {
    Clock::useManualClock(0);
    Director& director = Director::getInstance();
    director.runWithScene(loggedScene(&log, "a"));
    EXPECT_EQ(log, "a.enter ");
    director.getScheduler().runOnGlThread([&] { log += "queue "; });
    director.getRunningScene()->runAction(Call::create([&] { log += "action "; }));
    director.addFrameHook([&](float) { log += "hook "; });
    // With "a" running this is a request and no more: "a" is still the running scene on the next
    // line, and its action still runs in the coming frame.
    director.replaceScene(loggedScene(&log, "b"));
    EXPECT_EQ(director.getRunningScene()->getChildrenCount(), 0u);
    log.clear();

    director.step(0.1f);
    EXPECT_EQ(log, "queue action a.exit a.cleanup b.enter b.draw hook a.gone ");  // the pool drain ends it
}

TEST_F(DirectorSceneTest, TheLastRequestBeforeAFrameWins) {
    Director& director = Director::getInstance();
    director.runWithScene(loggedScene(&log, "a"));
    director.replaceScene(loggedScene(&log, "b"));
    Scene* c = loggedScene(&log, "c");
    // The second request drops "b", which is destroyed without an enter, exit or cleanup. Its
    // "gone" still waits for the end of the frame, since the pool holds it until then.
    director.replaceScene(c);
    EXPECT_EQ(director.getNextScene(), c);
    log.clear();
    director.step(0);
    EXPECT_EQ(log, "a.exit a.cleanup c.enter c.draw a.gone b.gone ");  // b never entered
    EXPECT_EQ(director.getRunningScene(), c);
}

TEST_F(DirectorSceneTest, RunWithoutAndReplaceWithAScenePickTheRightRoad) {
    LogCapture capture;
    Director& director = Director::getInstance();
    director.replaceScene(loggedScene(&log, "first"));  // nothing running: at once
    EXPECT_EQ(log, "first.enter ");
    director.runWithScene(loggedScene(&log, "second"));  // a scene running: a replacement
    EXPECT_TRUE(capture.contains("replacing"));
    // A null scene does not cancel the waiting replacement: "second" still enters in the step
    // below.
    director.runWithScene(nullptr);
    director.step(0);
    EXPECT_EQ(log, "first.enter first.exit first.cleanup second.enter second.draw first.gone ");
}

TEST_F(DirectorSceneTest, ResetTearsTheRunningSceneDown) {
    const std::size_t nodes = Node::liveNodeCount();
    {
        Director& director = Director::getInstance();
        director.runWithScene(loggedScene(&log, "a"));
        director.replaceScene(loggedScene(&log, "b"));
        director.getRunningScene()->addChild(Node::create());
        director.step(0);
    }
    Engine::reset();
    EXPECT_EQ(Director::getInstance().getRunningScene(), nullptr);
    // The count is back where it began, so the reset freed both scenes and the child node with
    // them.
    EXPECT_EQ(Node::liveNodeCount(), nodes);
    EXPECT_NE(log.find("b.exit b.cleanup b.gone"), std::string::npos);
}
