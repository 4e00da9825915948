/*
 * Opens the shared popup host through its static front operations, taps its windows and checks
 * what is left one frame later. A close only marks the host and lets go of the held actions; the
 * next step() removes it from the scene and the touch chain, unless a window was opened in
 * between. Many tests therefore look once before step() and once after it. Those that need to
 * reach a single window or a held action install an OpenLayer first, and the front operations then
 * fill that one.
 */
#include <gtest/gtest.h>

#include <string>

#include "../TouchChainStage.h"
#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "2d/Scene.h"
#include "CommonPopupStage.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "View/CommonPopupLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/UIManager.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/Button.h"

using common_popup_test::counting;
using common_popup_test::kViewHeight;
using common_popup_test::kViewWidth;
using common_popup_test::OpenLayer;
using common_popup_test::place;

namespace {

class CommonPopupLayerTest : public common_popup_test::Stage {};

TEST_F(CommonPopupLayerTest, AFreshHostShowsNothingAndTakesNoTap) {
    CommonPopupLayer* layer = scene->getCommonPopupLayer();
    ASSERT_NE(layer, nullptr);
    // The same constant serves as tag, drawing order and touch priority, so the host is found,
    // drawn and asked for taps by one number.
    EXPECT_EQ(layer->getTag(), CommonPopupLayer::kTag);
    EXPECT_EQ(layer->getLocalZOrder(), CommonPopupLayer::kTag);
    EXPECT_EQ(layer->getTouchChainPriority(), CommonPopupLayer::kTag);
    EXPECT_TRUE(inChain(layer));
    EXPECT_EQ(layer->getWindowKind(), 0);
    EXPECT_FALSE(layer->isWindowShowing());
    ASSERT_NE(layer->getMask(), nullptr);
    EXPECT_FALSE(layer->getMask()->isVisible());
    EXPECT_EQ(layer->getMask()->getOpacity(), 175);
    EXPECT_EQ(layer->getMask()->getContentSize().width, kViewWidth);
    EXPECT_EQ(layer->getMask()->getContentSize().height, kViewHeight);
    EXPECT_EQ(layer->getMask()->getLocalZOrder(), 1);
    engine::Touch touch;
    // False means the tap was not handled. An idle host must answer this, since it stays in the
    // chain.
    EXPECT_FALSE(layer->onClick(&touch));
    // Found again, not made twice.
    EXPECT_EQ(scene->getCommonPopupLayer(), layer);
    EXPECT_EQ(CommonPopupLayer::getPopupLayer(), layer);
}

TEST_F(CommonPopupLayerTest, WithoutAMainSceneAFrontOperationMakesNothing) {
    // A plain scene is not a main scene, so there is nowhere to put the host. A front operation
    // must then do nothing, and looking the layer up must give null instead of making one.
    engine::Scene* bare = engine::Scene::create();
    director().replaceScene(bare);
    step();
    ASSERT_EQ(UIManager::getInstance()->getMainScene(), nullptr);
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    EXPECT_EQ(bare->getChildByTag(CommonPopupLayer::kTag), nullptr);
    EXPECT_EQ(CommonPopupLayer::getPopupLayer(), nullptr);
}

TEST_F(CommonPopupLayerTest, AFrontOperationShowsTheHostAndItsWindowWithTheMask) {
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    CommonPopupLayer* layer = host();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->isVisible());
    EXPECT_TRUE(layer->isTouchChainEnabled());
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kInfo);
    EXPECT_TRUE(layer->isWindowShowing());
    EXPECT_TRUE(layer->getMask()->isVisible());
    step();
    // Checked again after a frame, because the mask is worked out anew from the visible windows
    // and must come to the same result.
    EXPECT_TRUE(layer->getMask()->isVisible());
}

TEST_F(CommonPopupLayerTest, TheMaskFollowsTheVisibleWindowsFromTheNextFrame) {
    int runs = 0;
    CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", counting(&runs), nullptr);
    CommonPopupLayer* layer = host();
    ASSERT_NE(layer, nullptr);
    // The confirmation does not show the mask itself.
    EXPECT_FALSE(layer->getMask()->isVisible());
    step();
    EXPECT_TRUE(layer->getMask()->isVisible());

    // Every window hidden by hand: no window shows, the host stays.
    for (engine::Node* child : layer->getChildren())
        if (child != layer->getMask()) child->setVisible(false);
    // Whether a window shows is read from the children themselves, so hiding them by hand is
    // enough to change the answer.
    EXPECT_FALSE(layer->isWindowShowing());
    step();
    EXPECT_FALSE(layer->getMask()->isVisible());
    step(3);
    // Having no visible window is not a close. Only a close request removes the host, however many
    // frames pass.
    EXPECT_EQ(host(), layer);
}

TEST_F(CommonPopupLayerTest, KindsWithoutAWindowTakeNoTap) {
    OpenLayer* layer = installOpen();
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    ASSERT_TRUE(layer->isWindowShowing());
    engine::Touch touch;
    // This point lies above the info window, which ends at y 965.6. With the info kind a tap there
    // is taken, so a false result in the loop comes from the kind alone.
    place(touch, 320, 1100);
    for (int kind : {0, 3, 9, 13, 18, 35, 37, 100, -1}) {
        // Only the kind changes here. The info window stays visible throughout, which shows that
        // taps are routed by kind and not by what is on screen.
        layer->setKind(kind);
        EXPECT_FALSE(layer->onClick(&touch)) << kind;
    }
    // The info rule answers again once its kind is back.
    layer->setKind(CommonPopupLayer::kInfo);
    EXPECT_TRUE(layer->onClick(&touch));
    EXPECT_FALSE(layer->isClosePending());
}

TEST_F(CommonPopupLayerTest, AnInfoWindowTakesTapsBesideItAndClosesByItsButtonOnTheNextTick) {
    OpenLayer* layer = installOpen();
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    ASSERT_NE(layer->info(), nullptr);

    // Beside the window (it spans y 765.6 to 965.6): taken, nothing happens.
    tap(320, 300);
    EXPECT_FALSE(layer->isClosePending());
    EXPECT_TRUE(layer->isWindowShowing());
    // On the window but off its button: not handled, still open.
    engine::Touch inside;
    // The point is within the window's span, as 800 lies between 765.6 and 965.6. onClick is
    // called directly so that its return value can be read.
    place(inside, 100, 800);
    EXPECT_FALSE(layer->onClick(&inside));

    tapOn(ui_get_child_widget(layer->info(), "Button_4"));
    // The button only marks the close. The host has to live through the rest of the frame, since
    // the tap is still being handled inside it.
    EXPECT_TRUE(layer->isClosePending());
    // Still there during this frame.
    EXPECT_EQ(host(), layer);
    step();
    EXPECT_EQ(host(), nullptr);
    EXPECT_FALSE(inChain(layer));
}

TEST_F(CommonPopupLayerTest, ConfirmAndCancelRunTheirOwnActionOnceAndClose) {
    struct Case {
        const char* button;
        int confirms;
        int cancels;
    };
    // "Button_4_0" confirms and "Button_4" cancels. In the info window the name "Button_4" is the
    // closing button instead, so a name has a meaning only within its own layout.
    const Case cases[] = {{"Button_4_0", 1, 0}, {"Button_4", 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Each round needs a new layer, because the one before it was removed by its close.
        OpenLayer* layer = installOpen();
        int confirms = 0, cancels = 0;
        CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", counting(&confirms), counting(&cancels));
        step();
        tapOn(ui_get_child_widget(layer->speedup(), c.button));
        EXPECT_EQ(confirms, c.confirms);
        EXPECT_EQ(cancels, c.cancels);
        // Both slots are empty right after the tap, so the action that was not chosen is dropped
        // too and neither can run a second time.
        EXPECT_EQ(layer->held(0), nullptr);
        EXPECT_EQ(layer->held(1), nullptr);
        step();
        EXPECT_EQ(host(), nullptr);
        // Counted again after the removal, which must not run an action either.
        EXPECT_EQ(confirms, c.confirms);
        EXPECT_EQ(cancels, c.cancels);
    }
}

TEST_F(CommonPopupLayerTest, AConfirmationWithoutActionsOnlyCloses) {
    for (const char* button : {"Button_4_0", "Button_4"}) {
        SCOPED_TRACE(button);
        OpenLayer* layer = installOpen();
        CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", nullptr, nullptr);
        // Both actions are null here, so the tap has to get past the empty slot and still close.
        tapOn(ui_get_child_widget(layer->speedup(), button));
        EXPECT_TRUE(layer->isClosePending());
        step();
        EXPECT_EQ(host(), nullptr);
    }
}

TEST_F(CommonPopupLayerTest, AConfirmationTakesTapsBesideItAndIgnoresTapsOffItsButtons) {
    OpenLayer* layer = installOpen();
    int confirms = 0;
    CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", counting(&confirms), nullptr);
    tap(20, 20);
    EXPECT_FALSE(layer->isClosePending());
    engine::Touch inside;
    // The title's position is taken from the loaded layout: it lies inside the window but on
    // neither button, and it follows the layout if that is changed.
    const engine::Vec2 title = ui_get_child_widget(layer->speedup(), "Label_3")->getWorldPosition();
    place(inside, title.x, title.y);
    EXPECT_FALSE(layer->onClick(&inside));
    EXPECT_FALSE(layer->isClosePending());
    EXPECT_EQ(confirms, 0);
}

TEST_F(CommonPopupLayerTest, TheVipCloseButtonClosesWithoutAnAction) {
    OpenLayer* layer = installOpen();
    int confirms = 0, cancels = 0;
    CommonPopupLayer::showVipConfirm(counting(&confirms), counting(&cancels));
    tapOn(ui_get_child_widget(layer->vip(), "Button_3"));
    EXPECT_TRUE(layer->isClosePending());
    step();
    EXPECT_EQ(host(), nullptr);
    // Neither count can go below zero, so a sum of 0 proves that neither action ran.
    EXPECT_EQ(confirms + cancels, 0);
}

TEST_F(CommonPopupLayerTest, HeldActionsAreGivenBackOnCloseAndOnRefill) {
    engine::Call* firstConfirm = engine::Call::create([] {});
    engine::Call* firstCancel = engine::Call::create([] {});
    engine::Call* secondConfirm = engine::Call::create([] {});
    // The test keeps a reference of its own to each action. Without it an action would be
    // destroyed when the layer lets go, and its count could no longer be read.
    for (engine::Call* action : {firstConfirm, firstCancel, secondConfirm}) action->retain();
    OpenLayer* layer = installOpen();
    CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", firstConfirm, firstCancel);
    step();  // the pool lets go of its references
    // Two references are left once the pool has let go: the test's and the layer's. A count of 1
    // further down means that the layer has given its own back.
    EXPECT_EQ(firstConfirm->getReferenceCount(), 2u);
    // A refill replaces both actions, even with a null cancel.
    CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", secondConfirm, nullptr);
    EXPECT_EQ(firstConfirm->getReferenceCount(), 1u);
    EXPECT_EQ(firstCancel->getReferenceCount(), 1u);
    EXPECT_EQ(layer->held(0), secondConfirm);
    EXPECT_EQ(layer->held(1), nullptr);
    layer->closeLayer();
    // There is no step() before this check: the close itself releases the action, not the later
    // removal.
    EXPECT_EQ(secondConfirm->getReferenceCount(), 1u);
    for (engine::Call* action : {firstConfirm, firstCancel, secondConfirm}) action->release();
}

TEST_F(CommonPopupLayerTest, AWindowOpenedInTheFrameOfACloseStays) {
    // closeWindows, then another front operation in the same frame.
    CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", nullptr, nullptr);
    CommonPopupLayer* layer = host();
    layer->closeWindows();
    // Opening a window in the same frame withdraws the pending close, so the same host is kept and
    // goes on with the new window.
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    EXPECT_EQ(host(), layer);
    step();
    ASSERT_EQ(host(), layer);
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kInfo);
    EXPECT_TRUE(layer->isWindowShowing());
    EXPECT_TRUE(layer->isVisible());
    // Only the new window shows: the dismissed one went with the close.
    int visible = 0;
    // The mask is left out of the count, as it is a child of the host but not a window.
    for (engine::Node* child : layer->getChildren())
        if (child != layer->getMask() && child->isVisible()) ++visible;
    EXPECT_EQ(visible, 1);
    EXPECT_TRUE(layer->getMask()->isVisible());
    step(3);
    EXPECT_EQ(host(), layer);
}

// Leaving the world map closes the host by its own close: what opens in the
// same frame stays, and no host is made only to be closed.
TEST_F(CommonPopupLayerTest, LeavingTheWorldMapClosesTheHostOnTheNextTickAndKeepsAWindowOpenedMeanwhile) {
    WorldController* world = WorldController::getInstance();
    ASSERT_NE(world, nullptr);
    // Nothing is open yet, so this must not create a host just to close it.
    world->hideWindows();
    EXPECT_EQ(host(), nullptr);

    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    CommonPopupLayer* layer = host();
    ASSERT_NE(layer, nullptr);
    world->hideWindows();
    EXPECT_TRUE(layer->isClosePending());
    EXPECT_EQ(host(), layer);
    step();
    EXPECT_EQ(host(), nullptr);

    CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", nullptr, nullptr);
    // The host is looked up again, because the pointer from above belongs to one that has been
    // removed.
    layer = host();
    world->hideWindows();
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    step();
    ASSERT_EQ(host(), layer);
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kInfo);
    EXPECT_TRUE(layer->isWindowShowing());
}

TEST_F(CommonPopupLayerTest, AConfirmActionThatOpensAWindowKeepsItOnScreen) {
    OpenLayer* layer = installOpen();
    // The action runs while the tap on the confirmation is being handled, so its window opens in
    // the very frame in which that tap closes the host. The new window has to win, on the same
    // host.
    engine::Call* next = engine::Call::create([] { CommonPopupLayer::showSmallInfo("info_title", "info_text"); });
    CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", next, nullptr);
    step();
    tapOn(ui_get_child_widget(layer->speedup(), "Button_4_0"));
    step();
    ASSERT_EQ(host(), layer);
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kInfo);
    EXPECT_TRUE(layer->info()->isVisible());
    // The old confirmation is hidden even though its host lives on.
    EXPECT_FALSE(layer->speedup()->isVisible());
    // And that window closes the host in its turn.
    tapOn(ui_get_child_widget(layer->info(), "Button_4"));
    step();
    EXPECT_EQ(host(), nullptr);
}

TEST_F(CommonPopupLayerTest, ACloseFollowedByAFrontOperationThatShowsNothingStillCloses) {
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    CommonPopupLayer* layer = host();
    layer->closeLayer();
    // The front operation reaches the old layer, but its layout is missing.
    engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/common/none/"});
    CommonPopupLayer::showVipConfirm(nullptr, nullptr);
    EXPECT_FALSE(layer->isWindowShowing());
    step();
    EXPECT_EQ(host(), nullptr);
}

TEST_F(CommonPopupLayerTest, TheNextFrontOperationAfterTheRemovalMakesAFreshHost) {
    CommonPopupLayer::showSpeedupConfirm("speed_title", "speed_text", nullptr, nullptr);
    CommonPopupLayer* first = host();
    first->closeLayer();
    step();
    ASSERT_EQ(host(), nullptr);
    CommonPopupLayer::showQuestInfo(0);
    CommonPopupLayer* second = host();
    // Comparing this pointer with the first would prove nothing, since a new object may be given
    // the address of a freed one. The null lookup above is what shows that the old host went.
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getWindowKind(), CommonPopupLayer::kQuestInfo);
    EXPECT_TRUE(inChain(second));
}

TEST_F(CommonPopupLayerTest, APinCodeFrequencyChangeClosesWhateverShows) {
    engine::Call* confirm = engine::Call::create([] {});
    confirm->retain();
    CommonPopupLayer::showVipConfirm(confirm, nullptr);
    step();
    ASSERT_EQ(confirm->getReferenceCount(), 2u);
    // The notification reaches the host while it is being posted: the count below drops to 1
    // before any step(), and only the removal waits for the next frame.
    engine::NotificationCenter::getInstance().postNotification("PinCodeFrequencyWindowSetPinCodeExpireOK");
    EXPECT_EQ(confirm->getReferenceCount(), 1u);
    step();
    EXPECT_EQ(host(), nullptr);
    confirm->release();
}

TEST_F(CommonPopupLayerTest, AClosedHostLeavesNoObserverBehind) {
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    host()->closeLayer();
    step(2);
    ASSERT_EQ(host(), nullptr);
    // A post after the host is gone reaches nothing.
    engine::NotificationCenter::getInstance().postNotification("PinCodeFrequencyWindowSetPinCodeExpireOK");
    step();
    EXPECT_EQ(host(), nullptr);
}

TEST_F(CommonPopupLayerTest, TheMainSceneHostsTheLayerInItsChainUntilItsWindowCloses) {
    // Taken before the host exists, so the host should add exactly one node and take it away
    // again.
    const std::size_t chained = scene->getChainNodes().size();
    int cancels = 0;
    CommonPopupLayer::showVipConfirm(nullptr, counting(&cancels));
    CommonPopupLayer* layer = host();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(inChain(layer));
    EXPECT_EQ(scene->getChainNodes().size(), chained + 1);
    EXPECT_EQ(layer->getWindowKind(), CommonPopupLayer::kVipConfirm);
    engine::Widget* window = nullptr;
    // No OpenLayer is installed here, so the window is found as the child that is not the mask.
    for (engine::Node* child : layer->getChildren())
        if (child != layer->getMask()) window = dynamic_cast<engine::Widget*>(child);
    tapOn(ui_get_child_widget(window, "Button_left"));
    EXPECT_EQ(cancels, 1);
    step();
    EXPECT_EQ(host(), nullptr);
    EXPECT_EQ(scene->getChainNodes().size(), chained);
}

}  // namespace

namespace {

TEST_F(CommonPopupLayerTest, AScreenOpenUnderTheHostIsShownAgainWhenTheHostCloses) {
    chain_test::Log log;
    chain_test::RecordingNode* screen = chain_test::RecordingNode::create("screen", 1, &log);
    scene->openLayer(screen);
    // The scene's own layers and the screen.
    const std::size_t chained = scene->getChainNodes().size();
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    CommonPopupLayer* layer = host();
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(screen->isVisible());
    layer->closeLayer();
    // Cleared after the close request and before the step, so the log holds only what the removal
    // does to the screen.
    log.clear();
    step();
    EXPECT_EQ(host(), nullptr);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_TRUE(screen->isTouchChainEnabled());
    // The order matters: the screen is hidden first and then shown, which leaves it visible and in
    // the touch chain.
    EXPECT_EQ(log, chain_test::Log({"screen:hide", "screen:show"}));
    EXPECT_EQ(scene->getChainNodes().size(), chained);
}

// A screen's title entry and the host's copy of it: the close takes the copy
// off, and the screen underneath keeps its title and its bar.
TEST_F(CommonPopupLayerTest, ClosingTheHostOverAScreenLeavesTheScreensTitleOnTheTopBar) {
    UIMenuTopLayer* bar = scene->getUIMenuTopLayer();
    ASSERT_NE(bar, nullptr);
    chain_test::Log log;
    scene->openLayer(chain_test::RecordingNode::create("screen", 1, &log));
    // The screen's entry uses the same title as the info window opened over it.
    UIMenuTopLayer::addUIMenu("info_title", true, false);
    const std::size_t entries = bar->getMenuStack().size();
    const std::string title = bar->getTitleText();
    CommonPopupLayer::showSmallInfo("info_title", "info_text");
    ASSERT_NE(host(), nullptr);
    // An equal title still gets an entry of its own, so that the close can take off one and leave
    // the other.
    EXPECT_EQ(bar->getMenuStack().size(), entries + 1);
    host()->closeLayer();
    step();
    ASSERT_EQ(host(), nullptr);
    // The size is what proves that the copy has gone. Both entries carry the same title, so the
    // title check below would pass even with the copy still on top.
    EXPECT_EQ(bar->getMenuStack().size(), entries);
    EXPECT_EQ(bar->getTitleText(), title);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_TRUE(bar->isTouchChainEnabled());
}

}  // namespace
