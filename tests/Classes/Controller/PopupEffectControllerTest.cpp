/*
 * Checks how effects get into the popup layer's effect node and how the gold prize effect plays
 * out over time. The controller hands nodes to whichever layer is registered with it, so the tests
 * switch that layer on and off and then look at the children of the layer's effect node. The gold
 * effect is followed frame by frame: coins start one after another, each arrival sets off a flash,
 * and the effect leaves its holder after the last flash. It reports arrivals and ended flashes as
 * notifications carrying its own address, which the last test collects and compares.
 */
#include "Controller/PopupEffectController.h"

#include <string>
#include <utility>
#include <vector>

#include "core/NotificationCenter.h"

#include <gtest/gtest.h>

#include "../View/Main/PopupStage.h"
#include "2d/CurveTo.h"
#include "2d/SkeletonNode.h"
#include "View/Main/PopupLayer.h"

namespace {

using popup_test::PopupStage;

class PopupEffectControllerTest : public PopupStage {
protected:
    // Gives "skeleton/movement", such as "gold_01/gold_01". A null node, a node of another type
    // and a skeleton without an animator give an empty text, so a wrong child fails the comparison
    // instead of crashing the test.
    static std::string skeletonOf(engine::Node* node) {
        auto* skeleton = dynamic_cast<engine::SkeletonNode*>(node);
        return skeleton != nullptr && skeleton->getAnimator() != nullptr
                   ? skeleton->getSkeletonName() + "/" + skeleton->getAnimator()->getCurrentMovementId()
                   : "";
    }
    static PopupEffectController* effects() { return PopupEffectController::getInstance(); }
    // Looks at the front child alone and gives null when the holder is empty or that child is
    // another kind of node.
    GoldPrizeEffect* shownEffect() const {
        const auto& shown = popup->getPopupEffectNode()->getChildren();
        return shown.empty() ? nullptr : dynamic_cast<GoldPrizeEffect*>(shown.front());
    }
};

TEST_F(PopupEffectControllerTest, EffectsReachTheRegisteredLayersHolderOnly) {
    effects()->start();
    ASSERT_EQ(effects()->getPopupLayer(), popup);
    effects()->showPopupEffect(nullptr);
    EXPECT_FALSE(popup->hasPopupEffect());
    engine::Node* node = engine::Node::create();
    effects()->showPopupEffect(node);
    EXPECT_EQ(node->getParent(), popup->getPopupEffectNode());

    // With the layer unregistered the next node has nowhere to go: the count stays at the one node
    // added before.
    effects()->setPopupLayer(nullptr);
    effects()->showPopupEffect(engine::Node::create());
    EXPECT_EQ(popup->getPopupEffectNode()->getChildrenCount(), 1u);
}

TEST_F(PopupEffectControllerTest, WithoutALayerTheGoldEffectRunsIntoNothingAndIsFreed) {
    effects()->setPopupLayer(nullptr);
    // A frame runs before each of the two counts, so nodes already released are gone from both and
    // the numbers can be compared.
    step();
    const std::size_t before = engine::Node::liveNodeCount();
    effects()->showGoldPrizeEffect(engine::Vec2(305, 290), engine::Vec2(600, 900), 1.0f, 50);
    step();
    EXPECT_EQ(engine::Node::liveNodeCount(), before);
    EXPECT_FALSE(popup->hasPopupEffect());
}

TEST_F(PopupEffectControllerTest, ThreeCoinsFlyAlongTheCurveFlashAtTheEndAndTheEffectLeaves) {
    const engine::Vec2 from(305, 290);
    // The straight way to this point is 360 across and 730 up, a slope of about 2.03. The later
    // check for a rise of more than 3 times the run therefore fails for a coin that flies
    // straight.
    const engine::Vec2 to(665, 1020);
    std::vector<std::pair<std::string, const void*>> told;
    for (const char* name : {GoldPrizeEffect::kCoinArrived, GoldPrizeEffect::kFlashEnded}) {
        // The name is captured by value because it changes with the loop, while the list is
        // captured by reference and so must outlive the observers.
        engine::NotificationCenter::getInstance().addObserver(
            this, [&told, name](const engine::Notice& object) { told.emplace_back(name, object.address()); }, name);
    }
    effects()->showGoldPrizeEffect(from, to, 1.0f, 10);
    GoldPrizeEffect* effect = shownEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getContentSize(), engine::Size(640, 1136));
    // One flight is off; the other two follow (three arrivals in all, below).
    ASSERT_EQ(effect->getChildrenCount(), 1u);
    engine::Node* first = effect->getChildren().front();
    EXPECT_EQ(first->getLocalZOrder(), GoldPrizeEffect::kCoinZOrder);
    EXPECT_EQ(first->getPosition(), from);
    EXPECT_EQ(skeletonOf(first), "gold_01/gold_01");

    step(0.1f, 4);
    EXPECT_EQ(effect->getChildrenCount(), 2u);
    // On its way the coin first rises almost straight up, bending toward the end later.
    EXPECT_GT(first->getPositionY() - from.y, 3 * (first->getPositionX() - from.x));
    step(0.1f, 3);
    EXPECT_EQ(effect->getChildrenCount(), 3u);

    // The first coin has arrived: a flash stands at the end point.
    step(0.1f, 5);
    // Both the z order and the position must match, so neither a coin reaching the end point nor a
    // flash standing elsewhere passes for it.
    bool flashAtEnd = false;
    for (engine::Node* child : effect->getChildren()) {
        if (child->getLocalZOrder() == GoldPrizeEffect::kArrivalZOrder && child->getPosition() == to) {
            flashAtEnd = true;
            EXPECT_EQ(skeletonOf(child), "gold_02/gold_02");
        }
    }
    EXPECT_TRUE(flashAtEnd);

    // A burst that ends while flights are in the air leaves the effect.
    step(0.1f, 2);
    EXPECT_TRUE(popup->hasPopupEffect());
    step(0.1f, 20);
    EXPECT_FALSE(popup->hasPopupEffect());
    // The observers write into a local list, so they are taken off before it goes out of scope.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // Three arrivals and three ended flashes. The effect has left its holder by now, so its
    // address is compared below but not followed.
    ASSERT_EQ(told.size(), 6u);
    int arrivals = 0;
    for (const auto& [name, object] : told) {
        EXPECT_EQ(object, static_cast<const void*>(effect)) << name;
        if (name == GoldPrizeEffect::kCoinArrived) ++arrivals;
    }
    EXPECT_EQ(arrivals, 3);
    EXPECT_EQ(told.front().first, GoldPrizeEffect::kCoinArrived);
    EXPECT_EQ(told.back().first, GoldPrizeEffect::kFlashEnded);
}

}  // namespace
