/*
 * Plays the chest's movements on a test stage and checks which events come out and in what order.
 * The fixture registers the chest's data before each test, and a helper puts a node in the scene
 * and notes its events in a shared vector. Tests start a movement, push time on with step and
 * compare the whole vector, so a missing, doubled or misplaced event fails. The step sizes depend
 * on the movement lengths in the chest's data.
 */
#include "2d/SkeletonNode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "2d/SkeletonStore.h"
#include "LogCapture.h"
#include "SpriteStage.h"

using namespace engine;

namespace {

class SkeletonNodeTest : public SpriteStage {
protected:
    void SetUp() override {
        SpriteStage::SetUp();
        SkeletonStore::getInstance().addFiles("chest", "chest.png", "chest.plist", "skeleton/chest.json");
    }

    // A chest on the stage whose events are written down as "type:movement".
    SkeletonNode* chestOnStage() {
        SkeletonNode* node = SkeletonNode::create("chest");
        EXPECT_NE(node, nullptr);
        // EXPECT_NE records a failure but carries on, and ASSERT_NE cannot be used in a function
        // that returns a value. Hence this early return, and the ASSERT_NE in each test that calls
        // the helper.
        if (!node) return nullptr;
        scene->addChild(node);
        node->getAnimator()->setMovementEventCallback(
            [this](SkeletonNode*, MovementEventType type, const std::string& id) {
                events.push_back(std::string(movementEventName(type)) + ":" + id);
            });
        return node;
    }

    std::vector<std::string> events;
};

}  // namespace

TEST_F(SkeletonNodeTest, ANameWithoutDataGivesNullAndABadFileNoAnimator) {
    LogCapture log;
    EXPECT_EQ(SkeletonNode::create("unknown"), nullptr);
    SkeletonStore::getInstance().addFiles("broken", "b.png", "b.plist", "skeleton/malformed.json");
    SkeletonStore::getInstance().addFiles("lost", "l.png", "l.plist", "skeleton/absent.json");
    // Unlike the unregistered name above, a registered name with an unusable file still gives a
    // node, so the animator has to be checked for null separately.
    for (const char* name : {"broken", "lost"}) {
        SkeletonNode* node = SkeletonNode::create(name);
        ASSERT_NE(node, nullptr) << name;
        EXPECT_EQ(node->getAnimator(), nullptr) << name;
    }
    SkeletonNode* chest = SkeletonNode::create("chest");
    ASSERT_NE(chest, nullptr);
    ASSERT_NE(chest->getAnimator(), nullptr);
    EXPECT_EQ(chest->getContentSize(), Size(120, 90));
    EXPECT_EQ(chest->getAnimator()->getMovementCount(), 4u);
    EXPECT_FALSE(chest->getAnimator()->play("absent"));
    EXPECT_EQ(chest->getAnimator()->getCurrentMovementId(), "");
}

TEST_F(SkeletonNodeTest, TheClockSendsStartAndCompleteWithTheMovement) {
    SkeletonNode* chest = chestOnStage();
    ASSERT_NE(chest, nullptr);
    ASSERT_TRUE(chest->getAnimator()->play("open", -1, -1));
    EXPECT_EQ(chest->getAnimator()->getCurrentMovementId(), "open");
    EXPECT_TRUE(events.empty());  // events come from the frames, not from play
    step(0.25f);
    EXPECT_EQ(events, std::vector<std::string>({"start:open"}));
    // The total is now 0.5 s, which ends "open". The 1.0 s step further down adds nothing: a
    // finished movement does not complete again.
    step(0.25f);
    EXPECT_EQ(events, std::vector<std::string>({"start:open", "complete:open"}));
    EXPECT_TRUE(chest->getAnimator()->isComplete());
    step(1.0f);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(SkeletonNodeTest, ALoopingMovementSendsALoopCompletionPerWholeDuration) {
    SkeletonNode* chest = chestOnStage();
    ASSERT_NE(chest, nullptr);
    chest->getAnimator()->play("idle");  // loops by its data
    step(0.01f);
    // One long step sends both completions: 0.6 / 0.25 = 2.4, and the part loop left over sends
    // nothing.
    step(0.6f);  // two whole loops of 0.25 s
    EXPECT_EQ(events, std::vector<std::string>({"start:idle", "loopComplete:idle", "loopComplete:idle"}));
    // Played once, it completes.
    events.clear();
    // The final 0 overrides the looping in the data. 0.3 s is past the 0.25 s length, so start and
    // complete arrive in one step.
    chest->getAnimator()->play("idle", -1, 0);
    step(0.3f);
    EXPECT_EQ(events, std::vector<std::string>({"start:idle", "complete:idle"}));
}

TEST_F(SkeletonNodeTest, AListPlaysOnceEachAndATestMayEndAMovement) {
    SkeletonNode* chest = chestOnStage();
    ASSERT_NE(chest, nullptr);
    // The unknown "absent" is skipped without failing the call and leaves no event and no history
    // entry.
    ASSERT_TRUE(chest->getAnimator()->playWithNames({"open", "absent", "still"}));
    step(0.5f);
    EXPECT_EQ(chest->getAnimator()->getCurrentMovementId(), "still");
    step(100.0f);  // no duration: it never ends by itself
    EXPECT_EQ(chest->getAnimator()->getCurrentMovementId(), "still");
    chest->getAnimator()->completeCurrentMovement();
    EXPECT_EQ(events, std::vector<std::string>({"start:open", "complete:open", "start:still", "complete:still"}));
    EXPECT_EQ(chest->getAnimator()->getPlayHistory(), std::vector<std::string>({"open", "still"}));
}

TEST_F(SkeletonNodeTest, ACallbackMayRemoveTheNodeOrPlayAnotherMovement) {
    SkeletonNode* chest = chestOnStage();
    ASSERT_NE(chest, nullptr);
    // On "open" complete play "opened"; on "opened" complete remove the node.
    chest->getAnimator()->setMovementEventCallback([this](SkeletonNode* node, MovementEventType type,
                                                          const std::string& id) {
        events.push_back(std::string(movementEventName(type)) + ":" + id);
        if (type != MovementEventType::Complete) return;
        if (id == "open") node->getAnimator()->play("opened");
        if (id == "opened") node->removeFromParent();
    });
    chest->getAnimator()->play("open");
    step(0.5f);
    step(1.0f);
    EXPECT_EQ(events, std::vector<std::string>({"start:open", "complete:open", "start:opened", "complete:opened"}));
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    // No expectation follows: the step just has to run through after the node was removed from
    // inside its own callback.
    step(1.0f);
}
