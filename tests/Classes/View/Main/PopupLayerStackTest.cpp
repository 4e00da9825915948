/*
 * Tests the window stack of PopupLayer together with its mask, its z-orders and its routing of
 * taps. Windows go on with showWindow and leave by notification, by their own request, by a tap
 * hook or by being detached from the layer, and after each of these the stack, the mask and the
 * window below must agree. One mask serves all windows and takes its opacity from the top one,
 * falling back to 175 and hidden when the stack empties. Some taps travel through the scene's
 * chain; others call onClick directly, so that its return value can be checked.
 */
#include "View/Main/PopupLayer.h"

#include <gtest/gtest.h>

#include "2d/ColorLayer.h"
#include "Controller/PopupEffectController.h"
#include "Controller/WindowController.h"
#include "PopupStage.h"
#include "View/Widget/Village/SentryTowerAlarmSprite.h"
#include "base/Value.h"
#include "core/Touch.h"
#include "ui/Widget.h"

namespace {

using popup_test::PopupStage;
using popup_test::TestWindow;

class PopupLayerStackTest : public PopupStage {
protected:
    engine::ColorLayer* mask() const { return popup->getMaskLayer(); }
    // Sends the tag under the key "id", the one the layer reads. The map is a local handed over by
    // pointer, so the request has to be handled before post returns.
    void closeByNotification(int id) {
        engine::ValueMap request{{"id", engine::Value(id)}};
        post("ui_close_window", &request);
    }
    // A touch at a design point, for the layer's routing alone.
    static engine::Touch* touchAt(engine::Touch& touch, float x, float y) {
        // The first point is the design point with y counted from the bottom; the second is the
        // same point with y counted from the top.
        touch.setTouchInfo(0, engine::Vec2(x, y), engine::Vec2(x, popup_test::kViewHeight - y));
        return &touch;
    }
};

TEST_F(PopupLayerStackTest, InitLaysOutTheLayerItsChildrenAndRegistersWithTheControllers) {
    EXPECT_EQ(WindowController::getInstance()->getPopupLayer(), popup);
    EXPECT_EQ(PopupEffectController::getInstance()->getPopupLayer(), popup);
    EXPECT_EQ(popup->getContentSize(), engine::Size(640, 1136));
    // The first window will get this number as both tag and z-order.
    EXPECT_EQ(popup->getWindowOrder(), 10000);
    EXPECT_TRUE(popup->isVisible());

    struct Child {
        const char* label;
        engine::Node* node;
        int localZ;
        float globalZ;
        bool visible;
    };
    // The z-orders form bands: alarm and messages at the bottom, the mask at 9998, windows from
    // 10000 up, and effects far above at 1000000. That leaves 9999 for the retry overlay and the
    // back window, directly over the mask.
    const Child children[] = {
        {"alarm", popup->getSentryTowerAlarm(), 1, 0, false},
        {"message window", popup->getMessageWindow(), 90, 90, false},
        {"mask", mask(), 9998, 0, false},
        {"effect holder", popup->getPopupEffectNode(), 1000000, 0, true},
    };
    for (const Child& c : children) {
        SCOPED_TRACE(c.label);
        ASSERT_NE(c.node, nullptr);
        EXPECT_EQ(c.node->getParent(), popup);
        EXPECT_EQ(c.node->getLocalZOrder(), c.localZ);
        EXPECT_FLOAT_EQ(c.node->getGlobalZOrder(), c.globalZ);
        EXPECT_EQ(c.node->isVisible(), c.visible);
    }
    EXPECT_EQ(mask()->getOpacity(), 175);
    EXPECT_EQ(mask()->getContentSize(), engine::Size(640, 1136));
    EXPECT_EQ(popup->getPopupEffectNode()->getContentSize(), engine::Size(640, 1136));
    // The other built-in windows wait for their first use.
    EXPECT_EQ(popup->getConfirmWindow(), nullptr);
    EXPECT_EQ(popup->getBackWindow(), nullptr);
    EXPECT_EQ(popup->getAutoRetryProgressWidget(), nullptr);
    EXPECT_FALSE(popup->isWindowShowing());
}

TEST_F(PopupLayerStackTest, ADestroyedLayerLeavesNoRegistrationOrObserverBehind) {
    // Holds the layer through the three steps that detach it, so that the release below drops the
    // last reference and the destructor runs at a known point.
    popup->retain();
    scene->removeTouchChainNode(PopupLayer::kLayerTag);
    scene->setPopupLayer(nullptr);
    popup->removeFromParent();
    popup->release();
    EXPECT_EQ(WindowController::getInstance()->getPopupLayer(), nullptr);
    EXPECT_EQ(PopupEffectController::getInstance()->getPopupLayer(), nullptr);
    auto& centre = engine::NotificationCenter::getInstance();
    for (const std::string& name : PopupLayer::observedNotifications()) {
        EXPECT_FALSE(centre.hasObserver(popup, name)) << name;
    }
    // Pins the length of the list the loop walks, since an empty list would let the loop pass
    // without a check. It has to change with the observed notifications.
    EXPECT_EQ(PopupLayer::observedNotifications().size(), 16u);
    // Nothing is left to answer these.
    engine::ValueMap request{{"id", engine::Value(10000)}};
    post("ui_close_window", &request);
    post("ui_close_all_window");
    // The layer is gone, so the fixture's pointer must not be left dangling.
    popup = nullptr;
}

TEST_F(PopupLayerStackTest, WindowsTakeRisingTagsAndZOrdersThatAClearedStackNeverReuses) {
    TestWindow* first = TestWindow::create("first");
    TestWindow* second = TestWindow::create("second");
    popup->showWindow(first);
    popup->showWindow(second);
    // Tag and z-order come from one rising counter, so a later window lies above an earlier one
    // and a tag names a single window.
    EXPECT_EQ(first->getTag(), 10000);
    EXPECT_EQ(first->getLocalZOrder(), 10000);
    EXPECT_EQ(second->getTag(), 10001);
    EXPECT_EQ(second->getLocalZOrder(), 10001);
    EXPECT_EQ(second->getParent(), popup);
    EXPECT_EQ(second->getAnchorPoint(), engine::Vec2(0, 1));
    // The anchor is the top left corner, so the window's top edge is at 1136 - 170 = 966.
    EXPECT_EQ(second->getPosition(), engine::Vec2(0, 1136 - 170));
    EXPECT_EQ(popup->getWindows(), (std::vector<AbstractWindowWidget*>{first, second}));

    popup->closeAllWindows();
    EXPECT_TRUE(popup->getWindows().empty());
    EXPECT_EQ(popup->getChildByTag(10000), nullptr);
    EXPECT_EQ(popup->getChildByTag(10001), nullptr);
    EXPECT_FALSE(mask()->isVisible());
    EXPECT_EQ(mask()->getOpacity(), 175);

    TestWindow* third = TestWindow::create("third");
    popup->showWindow(third);
    // Clearing the stack does not rewind the counter: a late close request for 10000 or 10001
    // cannot hit a newer window.
    EXPECT_EQ(third->getTag(), 10002);
    EXPECT_EQ(popup->getWindowOrder(), 10003);

    // Null, and a window already placed, are refused.
    popup->showWindow(nullptr);
    popup->showWindow(third);
    EXPECT_EQ(popup->getWindows().size(), 1u);
    // Still 10003, so a refused window uses up no number.
    EXPECT_EQ(popup->getWindowOrder(), 10003);
}

TEST_F(PopupLayerStackTest, TheMaskTakesTheTopWindowsOpacityWithTheFractionDropped) {
    struct Case {
        float opacity;
        int mask;
    };
    // Besides dropping the fraction, the layer limits the value to 0 to 255: 300 becomes 255 and
    // -4 becomes 0, where a plain conversion to a byte could wrap round.
    for (const Case c : {Case{127.5f, 127}, Case{204.9f, 204}, Case{0.f, 0}, Case{300.f, 255}, Case{-4.f, 0}}) {
        SCOPED_TRACE(c.opacity);
        TestWindow* window = TestWindow::create("w");
        window->setMaskOpacity(c.opacity);
        popup->showWindow(window);
        // Holds for an opacity of 0 as well: the mask is visible as a node even when nothing of it
        // can be seen.
        EXPECT_TRUE(mask()->isVisible());
        EXPECT_EQ(mask()->getOpacity(), c.mask);
        // Empties the stack so that the next case is again the sole window.
        popup->closeAllWindows();
    }
}

TEST_F(PopupLayerStackTest, AWindowOverAnAutoHideWindowHidesItUntilItCloses) {
    TestWindow* a = TestWindow::create("a");
    a->setMaskOpacity(200);
    TestWindow* b = TestWindow::create("b");
    popup->showWindow(a);
    popup->showWindow(b);
    // Windows hide themselves under a newer one unless auto-hide is turned off, which a later test
    // does.
    EXPECT_FALSE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    // This is the opacity b has by default; the 200 of a has to return when b closes.
    EXPECT_EQ(mask()->getOpacity(), 127);

    closeByNotification(b->getTag());
    EXPECT_EQ(popup->getWindows(), std::vector<AbstractWindowWidget*>{a});
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(mask()->isVisible());
    EXPECT_EQ(mask()->getOpacity(), 200);

    closeByNotification(a->getTag());
    EXPECT_TRUE(popup->getWindows().empty());
    EXPECT_FALSE(mask()->isVisible());
    EXPECT_EQ(mask()->getOpacity(), 175);
}

TEST_F(PopupLayerStackTest, AWindowTakenOffTheLayerByOtherCodeLeavesTheStack) {
    TestWindow* a = TestWindow::create("a");
    a->setMaskOpacity(200);
    TestWindow* b = TestWindow::create("b");
    TestWindow* c = TestWindow::create("c");
    popup->showWindow(a);
    popup->showWindow(b);
    popup->showWindow(c);
    // One below the top: the top and the mask stay as they are.
    b->removeFromParent();
    // The stack holds plain pointers, so a window detached by other code must be dropped from it
    // at once, or later taps and closes would use a window that may be gone.
    EXPECT_EQ(popup->getWindows(), (std::vector<AbstractWindowWidget*>{a, c}));
    EXPECT_TRUE(c->isVisible());
    EXPECT_EQ(mask()->getOpacity(), 127);
    // The top: the one below shows again over its own mask.
    c->removeFromParent();
    EXPECT_EQ(popup->getWindows(), std::vector<AbstractWindowWidget*>{a});
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(mask()->isVisible());
    EXPECT_EQ(mask()->getOpacity(), 200);
    step();
    // A tap now reaches only the window still there.
    tapOn(a);
    // The count is 1, so the tap asked this window once. Its hook declines by default, so the
    // window stays open.
    EXPECT_EQ(a->closeAsks, 1);
    a->removeFromParent();
    EXPECT_TRUE(popup->getWindows().empty());
    EXPECT_FALSE(mask()->isVisible());
}

TEST_F(PopupLayerStackTest, AWindowThatDoesNotAutoHideStaysVisibleUnderTheNextOne) {
    TestWindow* a = TestWindow::create("a");
    a->setAutoHide(false);
    a->setMaskOpacity(50);
    TestWindow* b = TestWindow::create("b");
    b->setMaskOpacity(220);
    popup->showWindow(a);
    popup->showWindow(b);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_TRUE(mask()->isVisible());
    // The mask is one node at 9998 and does not move between windows, so it cannot dim a lower
    // window that stays visible, even when its opacity is the top window's 220.
    EXPECT_EQ(mask()->getOpacity(), 220);
    // The mask lies below both windows.
    EXPECT_LT(mask()->getLocalZOrder(), a->getLocalZOrder());
}

TEST_F(PopupLayerStackTest, CloseRequestsWithoutAnIdOrWithAnUnknownTagChangeNothing) {
    TestWindow* a = TestWindow::create("a");
    popup->showWindow(a);
    // The tag is valid but stands under the wrong key, which must not count as an id.
    engine::ValueMap noId{{"tag", engine::Value(a->getTag())}};
    post("ui_close_window", &noId);
    post("ui_close_window");
    // Five above the only tag in use, so no window answers to it.
    closeByNotification(a->getTag() + 5);
    // An untagged node carries -1, so this value must not match some other child of the layer.
    popup->closeWindow(-1);
    EXPECT_EQ(popup->getWindows().size(), 1u);
    EXPECT_TRUE(a->isVisible());
    EXPECT_TRUE(mask()->isVisible());
    EXPECT_EQ(mask()->getOpacity(), 127);

    // Closing every window: by notification, and again with none left.
    post("ui_close_all_window");
    EXPECT_TRUE(popup->getWindows().empty());
    post("ui_close_all_window");
    EXPECT_TRUE(popup->getWindows().empty());
}

TEST_F(PopupLayerStackTest, AWindowAsksTheLayerToCloseItThroughItsTag) {
    TestWindow* a = TestWindow::create("a");
    popup->showWindow(a);
    a->doCloseWindow();
    EXPECT_TRUE(popup->getWindows().empty());
    // Checked apart from the stack: the window must have left the child list too, or it would
    // still be drawn.
    EXPECT_EQ(popup->getChildByTag(10000), nullptr);
}

TEST_F(PopupLayerStackTest, TapsGoToTheTopWindowsHooksThroughTheSceneChain) {
    TestWindow* below = TestWindow::create("below");
    below->setMaskOpacity(90);
    TestWindow* top = TestWindow::create("top");
    popup->showWindow(below);
    popup->showWindow(top);
    EXPECT_TRUE(popup->isWindowShowing());
    EXPECT_TRUE(scene->isChildWindowShowing());

    // A tap inside the top window that neither hook takes is swallowed.
    tap(200, 1136 - 170 - 150);
    // The tap is at y 816, half way down a window that spans 666 to 966. Both hooks were asked and
    // both declined, yet the window under it hears nothing.
    EXPECT_EQ(top->closeAsks, 1);
    EXPECT_EQ(top->stayAsks, 1);
    EXPECT_EQ(popup->getWindows().size(), 2u);

    // Taken and kept.
    top->stays = true;
    tap(200, 900);
    EXPECT_EQ(top->stayAsks, 2);
    EXPECT_EQ(popup->getWindows().size(), 2u);

    // Taken and closed: the window below comes back with its own opacity.
    top->closes = true;
    tap(200, 900);
    EXPECT_EQ(popup->getWindows(), std::vector<AbstractWindowWidget*>{below});
    EXPECT_EQ(popup->getChildByTag(10001), nullptr);
    EXPECT_TRUE(below->isVisible());
    EXPECT_EQ(mask()->getOpacity(), 90);
    // Across the four taps the hidden window was not asked once, not even by the tap that
    // uncovered it.
    EXPECT_EQ(below->closeAsks, 0);
}

TEST_F(PopupLayerStackTest, ClosingTheLastWindowByATapResetsAndHidesTheMask) {
    TestWindow* only = TestWindow::create("only");
    only->setMaskOpacity(240);
    only->closes = true;
    popup->showWindow(only);
    tap(100, 900);
    EXPECT_TRUE(popup->getWindows().empty());
    EXPECT_FALSE(mask()->isVisible());
    // The 240 of the closed window must not stay behind on the mask.
    EXPECT_EQ(mask()->getOpacity(), 175);
    EXPECT_FALSE(popup->isWindowShowing());
}

TEST_F(PopupLayerStackTest, AWindowThatClosesItselfInsideItsHookIsRemovedOnce) {
    TestWindow* a = TestWindow::create("a");
    TestWindow* b = TestWindow::create("b");
    popup->showWindow(a);
    popup->showWindow(b);
    b->closes = true;
    // The window leaves the stack inside its own hook, and the hook then reports true, which asks
    // the layer to close it as well. The layer has to notice that it is already gone, or it would
    // close the next window instead.
    b->onClose = [b] { b->doCloseWindow(); };
    engine::Touch touch;
    // The tap counts as consumed even though its window has left the stack.
    EXPECT_TRUE(popup->onClick(touchAt(touch, 100, 900)));
    EXPECT_EQ(popup->getWindows(), std::vector<AbstractWindowWidget*>{a});
    EXPECT_TRUE(a->isVisible());
}

TEST_F(PopupLayerStackTest, ATapBesideTheTopWindowGoesOnUnlessTheOverlayShows) {
    TestWindow* a = TestWindow::create("a");
    popup->showWindow(a);
    engine::Touch touch;
    // Below the window (its box is y 666 to 966, x 0 to 400).
    EXPECT_FALSE(popup->onClick(touchAt(touch, 500, 300)));
    // The close hook is asked even for a tap beside the window, which lets a window close on an
    // outside tap.
    EXPECT_EQ(a->closeAsks, 1);
    EXPECT_TRUE(popup->onClick(touchAt(touch, 100, 700)));

    // The overlay swallows what no window takes.
    post("app_will_auto_retry");
    // The announcement closed the first window, so a new one is needed on the stack.
    TestWindow* b = TestWindow::create("b");
    popup->showWindow(b);
    // The same point gave false above; the overlay alone makes the difference. The window is still
    // asked first.
    EXPECT_TRUE(popup->onClick(touchAt(touch, 500, 300)));
    EXPECT_EQ(b->closeAsks, 1);
}

TEST_F(PopupLayerStackTest, WithoutWindowsATapGoesToTheLayersBelow) {
    engine::Touch touch;
    EXPECT_FALSE(popup->onClick(touchAt(touch, 320, 568)));
}

TEST_F(PopupLayerStackTest, PopupEffectsGoIntoTheHolderAndNullIsIgnored) {
    EXPECT_FALSE(popup->hasPopupEffect());
    popup->showPopupEffect(nullptr);
    EXPECT_FALSE(popup->hasPopupEffect());
    engine::Node* effect = engine::Node::create();
    popup->showPopupEffect(effect);
    EXPECT_TRUE(popup->hasPopupEffect());
    EXPECT_EQ(effect->getParent(), popup->getPopupEffectNode());
    effect->removeFromParent();
    // The effect was detached without telling the layer, so the answer must come from what the
    // holder contains and not from a flag.
    EXPECT_FALSE(popup->hasPopupEffect());
}

TEST_F(PopupLayerStackTest, TheMessageWindowAloneIsNoWindowShowing) {
    popup->showMessage("icon_tip0", "W203008");
    // Makes sure the message really shows; otherwise the check below would hold trivially.
    ASSERT_TRUE(popup->getMessageWindow()->isVisible());
    EXPECT_FALSE(popup->isWindowShowing());
}

TEST_F(PopupLayerStackTest, TheMainSceneIsTheParentAndNoneWithoutOne) {
    EXPECT_EQ(popup->getMainScene(), scene);
    PopupLayer* loose = PopupLayer::create();
    ASSERT_NE(loose, nullptr);
    // The scene is found through the parent, so a layer that was not added to one has none.
    EXPECT_EQ(loose->getMainScene(), nullptr);
    // The last layer built holds the registrations.
    EXPECT_EQ(WindowController::getInstance()->getPopupLayer(), loose);
}

}  // namespace
