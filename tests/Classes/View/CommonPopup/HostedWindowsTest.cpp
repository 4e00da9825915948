// The popup host's widget windows opened through the front operations: the
// kind, the placement, the fill and the callbacks the host gives them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../Controller/ControllerTestSupport.h"
#include "../../Plugin/Kivo/FakePlatformSDK.h"
#include "2d/ColorLayer.h"
#include "2d/Scene.h"
#include "CommonPopupStage.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceWarData.h"
#include "View/Account/AccountChooseWindow.h"
#include "View/Account/ConfirmPasswordWindow.h"
#include "View/Account/EmailNotValidWindow.h"
#include "View/Account/VerifyEmailWindow.h"
#include "View/Building/JoinAllianceWindowWidget.h"
#include "View/CommonPopupLayer.h"
#include "View/Lord/BountyWindowWidget.h"
#include "View/Lord/HeroPopupWindowWidget.h"
#include "View/Menu/RateWindowWidget.h"
#include "View/Recharge/GoldStreakWindowWidget.h"
#include "View/Recharge/RechargeBagWindowWidget.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "View/Main/VillageLayer.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "View/UIManager.h"
#include "View/World/Window/WorldReinforceWindow.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindowHelper.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"
#include "PlatformStandIn.h"

namespace {

using common_popup_test::kViewHeight;
using common_popup_test::kViewWidth;

// Opens windows through the static show functions of CommonPopupLayer and then inspects the one
// layer of the stage's scene. Both must mean the same host, since the cases compare what the
// static call did with the state of the layer member.
class HostedWindowsTest : public common_popup_test::Stage {
protected:
    void SetUp() override {
        Stage::SetUp();
        // The search paths are set after the base set-up and before a case opens a window, because
        // the windows are built from layouts that must be found in these two fixture folders.
        engine::FileUtils::getInstance().setSearchPaths(
            {std::string(KC_TEST_FIXTURES) + "/common/", std::string(KC_TEST_FIXTURES) + "/hosted/"});
        layer = scene->getCommonPopupLayer();
        // A fatal failure in SetUp makes gtest skip the test body, so the cases use layer without
        // testing it again. TearDown still runs.
        ASSERT_NE(layer, nullptr);
        // The shop's payments reach this recording platform.
        deviceStandIn.put(device.get());
    }
    void TearDown() override {
        // The fixture's own things are undone first and the stage goes last, in the reverse of
        // SetUp.
        deviceStandIn.end();
        // The shop data is a singleton that outlives a case. A pack 8 left behind would open a
        // window in the case that expects none for missing data.
        RechargeDataManager::getInstance()->clearGiftBagDatas();
        // Drops the reference each touch was created with in touchOn. The touches live until here,
        // so a window may still look at one after its click handler has returned.
        for (engine::Touch* touch : touches) touch->release();
        Stage::TearDown();
    }

    // Builds a touch at the centre of the named widget, in world coordinates, for handing straight
    // to a window's click handler. The fixture owns the result, so callers must not release it.
    engine::Touch* touchOn(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        EXPECT_NE(widget, nullptr) << name;
        auto* touch = new engine::Touch();
        // Used when the widget is missing: the EXPECT above records the failure, and the caller
        // still gets a usable touch at (1, 1) instead of null.
        engine::Vec2 p(1, 1);
        if (widget != nullptr) {
            const engine::Size size = widget->getContentSize();
            p = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        }
        common_popup_test::place(*touch, p.x, p.y);
        touches.push_back(touch);
        return touch;
    }
    // The window is centred on the screen, on top and visible.
    static void expectPlaced(engine::Node* window) {
        // A fatal check leaves only this helper, not the test that called it. It also needs a
        // function returning void, which is why this one returns nothing.
        ASSERT_NE(window, nullptr);
        const engine::Size size = window->getContentSize();
        // With the anchor at (0, 0) the position is the window's lower left corner, which the two
        // centring sums below rely on. In a view 600 wide, a window 400 wide would have to stand
        // at x = 100.
        EXPECT_EQ(window->getAnchorPoint(), engine::Vec2(0, 0));
        EXPECT_FLOAT_EQ(window->getPositionX(), (kViewWidth - size.width) / 2);
        EXPECT_FLOAT_EQ(window->getPositionY(), (kViewHeight - size.height) / 2);
        EXPECT_EQ(window->getLocalZOrder(), CommonPopupLayer::kWindowZOrder);
        EXPECT_TRUE(window->isVisible());
    }
    // Finds windows by their type among the layer's direct children. Hidden ones are included,
    // because a window that was put away can stay a child of the layer.
    template <typename T>
    std::vector<T*> windowsOf() const {
        std::vector<T*> found;
        for (engine::Node* child : layer->getChildren())
            if (auto* window = dynamic_cast<T*>(child)) found.push_back(window);
        return found;
    }
    // Expects exactly one window of the type, hidden or not. With several it records a failure and
    // returns the first; with none it records a failure and returns null, so a caller that goes on
    // must check the pointer.
    template <typename T>
    T* only() const {
        std::vector<T*> found = windowsOf<T>();
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? nullptr : found.front();
    }

    // The payments the platform was asked to start, as "pack,product,push"
    // (the device id left out).
    std::vector<std::string> payments() const {
        std::vector<std::string> found;
        for (const std::string& call : device->calls()) {
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test that skips the other recorded calls.
            if (call.rfind("startPayment(", 0) != 0) continue;
            // 13 is the length of "startPayment(", and 14 also takes off the closing bracket.
            // "startPayment(8,gems_8,0,dev)" has 28 characters, so 14 are kept: "8,gems_8,0,dev".
            const std::string args = call.substr(13, call.size() - 14);
            // The device id is the last argument, so cutting at the last comma turns
            // "8,gems_8,0,dev" into "8,gems_8,0". Without a comma the arguments are kept whole.
            const std::size_t last = args.rfind(',');
            found.push_back(last == std::string::npos ? args : args.substr(0, last));
        }
        return found;
    }

    // Borrowed from the scene, not owned. It dangles once the host has closed, so the cases that
    // close it ask host() afterwards instead.
    CommonPopupLayer* layer = nullptr;
    std::vector<engine::Touch*> touches;
    std::shared_ptr<FakePlatformSDK> device = std::make_shared<FakePlatformSDK>();
    PlatformStandIn<ZUBPlatformSDK> deviceStandIn;
};

// One row of the table below: the label for failure messages, the call that opens the window, and
// the number getWindowKind() must give afterwards.
struct FrontCase {
    const char* name;
    std::function<void()> open;
    int kind;
    std::function<engine::Node*(HostedWindowsTest*)> window;
};

TEST_F(HostedWindowsTest, EachFrontOperationShowsItsWindowCentredWithItsKind) {
    // Declared before the table because the reinforce row captures it by reference, so it has to
    // outlive the loop.
    AllianceWarData war(5);
    const std::vector<FrontCase> cases = {
        {"boosts", [] { CommonPopupLayer::showHeroBoosts(); }, 10, nullptr},
        {"hero confirm", [] { CommonPopupLayer::showHeroConfirm("t", "x", nullptr, "b"); }, 11, nullptr},
        {"bounty", [] { CommonPopupLayer::showBounty(); }, 12, nullptr},
        {"join alliance", [] { CommonPopupLayer::showJoinAllianceBenefit(); }, 15, nullptr},
        {"gold streak", [] { CommonPopupLayer::showGoldStreak(true); }, 16, nullptr},
        {"pack", [] { CommonPopupLayer::showRechargeBag(3, nullptr); }, 17, nullptr},
        {"account choice", [] { CommonPopupLayer::showAccountChoose(AccountChooseWindow::Mode::CreateAccount); }, 20,
         nullptr},
        {"facebook bound", [] { CommonPopupLayer::showBindFacebookSuccess(); }, 21, nullptr},
        {"terms", [] { CommonPopupLayer::showLawsInfoConfirm(); }, 22, nullptr},
        {"create account", [] { CommonPopupLayer::showCreateJUXAccount(); }, 23, nullptr},
        {"verify", [] { CommonPopupLayer::showVerifyEmail("a@b.c"); }, 24, nullptr},
        {"mail bound", [] { CommonPopupLayer::showBindEmailSuccess(); }, 25, nullptr},
        {"mini login", [] { CommonPopupLayer::showMiniLogin(); }, 26, nullptr},
        {"forget password", [] { CommonPopupLayer::showForgetPassword(); }, 27, nullptr},
        {"instructions", [] { CommonPopupLayer::showOperateInstructions(); }, 28, nullptr},
        {"not valid", [] { CommonPopupLayer::showEmailNotValid("a@b.c", 1); }, 29, nullptr},
        {"confirm password", [] { CommonPopupLayer::showConfirmPassword("a@b.c", 0); }, 30, nullptr},
        {"pin frequency", [] { CommonPopupLayer::showPinCodeFrequency(); }, 31, nullptr},
        {"pin setting", [] { CommonPopupLayer::showPinCodeSetting(); }, 32, nullptr},
        {"forget pin", [] { CommonPopupLayer::showForgetPinCode(); }, 33, nullptr},
        {"rate", [] { CommonPopupLayer::showRate(); }, 34, nullptr},
        {"reinforce", [&war] { CommonPopupLayer::showAllianceWarReinforce(war); }, 36, nullptr},
    };
    for (const FrontCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Counted anew in each round, since the windows of earlier rows stay in the layer as
        // hidden children.
        const size_t before = layer->getChildrenCount();
        c.open();
        EXPECT_EQ(layer->getWindowKind(), c.kind);
        // Fatal, because the next line takes the last child for the new window. That holds only if
        // this opening added exactly one.
        ASSERT_EQ(layer->getChildrenCount(), before + 1);
        engine::Node* window = layer->getChildren().back();
        expectPlaced(window);
        EXPECT_TRUE(layer->getMask()->isVisible());
        EXPECT_TRUE(layer->isWindowShowing());
        EXPECT_TRUE(layer->isVisible());
        // Only the window is hidden; the layer's kind is left as it was. The next row must
        // therefore set its own kind, and its window is not on show together with this one.
        window->setVisible(false);
    }
}

// Opening the same kind twice must leave one window in the layer, carrying the arguments of the
// second call. The later openings here are single and check that their argument arrives.
TEST_F(HostedWindowsTest, ASecondOpeningReusesTheWindowAndFillsItAgain) {
    CommonPopupLayer::showAccountChoose(AccountChooseWindow::Mode::CreateAccount);
    CommonPopupLayer::showAccountChoose(AccountChooseWindow::Mode::ExistingAccount);
    auto* window = only<AccountChooseWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getMode(), AccountChooseWindow::Mode::ExistingAccount);
    CommonPopupLayer::showVerifyEmail("first|x@y.z");
    CommonPopupLayer::showVerifyEmail("second@y.z");
    auto* verify = only<VerifyEmailWindow>();
    ASSERT_NE(verify, nullptr);
    // The label has to hold the second address, which shows that the reused window is filled again
    // and not merely made visible.
    EXPECT_EQ(ui_get_child_text(verify->getRootWidget(), "Label_mail")->getString(), "second@y.z");
    CommonPopupLayer::showConfirmPassword("me@y.z", 1);
    EXPECT_EQ(only<ConfirmPasswordWindow>()->getPurpose(), 1);
    CommonPopupLayer::showEmailNotValid("me@y.z", 2);
    EXPECT_EQ(only<EmailNotValidWindow>()->getMode(), 2);
    CommonPopupLayer::showGoldStreak(false);
    EXPECT_FALSE(only<GoldStreakWindowWidget>()->isWeekly());
}

TEST_F(HostedWindowsTest, HeroConfirmRunsTheCallbackBeforeTheCloseIsAsked) {
    // A list instead of a flag, so that it tells both how often the callback ran and whether a
    // close was already pending at that moment.
    std::vector<bool> pendingWhenRun;
    CommonPopupLayer::showHeroConfirm(
        "T", "X", [&] { pendingWhenRun.push_back(layer->isClosePending()); }, "B");
    auto* popup = only<HeroPopupWindowWidget>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(ui_get_child_text(popup->getRootWidget(), "Label_top")->getString(), "T");
    EXPECT_TRUE(popup->onClicked(touchOn(popup->getRootWidget(), "Button_1")));
    ASSERT_EQ(pendingWhenRun.size(), 1u);
    EXPECT_FALSE(pendingWhenRun[0]);
    EXPECT_TRUE(layer->isClosePending());
    // The click only marks the close as pending. The host goes away in the following step, and
    // popup and layer must not be used after it.
    step();
    EXPECT_EQ(host(), nullptr);
}

TEST_F(HostedWindowsTest, BountyConfirmLeavesTheHeroPopupShownOnTheSameLayer) {
    CommonPopupLayer::showBounty();
    auto* bounty = only<BountyWindowWidget>();
    ASSERT_NE(bounty, nullptr);
    EXPECT_EQ(layer->getWindowKind(), 12);
    EXPECT_TRUE(bounty->onClick(touchOn(bounty->getRootWidget(), "Button_2")));
    // The bounty window is hidden but not destroyed, so the pointer can still be read after its
    // own click.
    EXPECT_FALSE(bounty->isVisible());
    auto* popup = only<HeroPopupWindowWidget>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->isVisible());
    EXPECT_EQ(popup->getConfirmKind(), HeroPopupWindowWidget::ConfirmKind::Bounty);
    // The kind moves from 12 to 11 because the hero popup opened on the same layer. A close asked
    // for by the bounty button would take the new popup away with it, hence the two checks that
    // follow.
    EXPECT_EQ(layer->getWindowKind(), 11);
    EXPECT_FALSE(layer->isClosePending());
    EXPECT_EQ(host(), layer);
}

TEST_F(HostedWindowsTest, HidingTheBountyKeepsTheLayerAndItsKind) {
    CommonPopupLayer::hideBounty();  // no bounty window yet: nothing
    EXPECT_EQ(layer->getWindowKind(), 0);
    CommonPopupLayer::showBounty();
    CommonPopupLayer::hideBounty();
    // The kind stays at 12 with nothing on show: it names the window opened last. Whether one is
    // visible has to be asked with isWindowShowing().
    EXPECT_EQ(layer->getWindowKind(), 12);
    EXPECT_FALSE(only<BountyWindowWidget>()->isVisible());
    EXPECT_FALSE(layer->getMask()->isVisible());
    EXPECT_FALSE(layer->isWindowShowing());
    // A pending close would have removed the host by now, since one step is enough for that in the
    // other cases.
    step(2);
    EXPECT_EQ(host(), layer);
}

TEST_F(HostedWindowsTest, JoinAllianceClosesThenOpensTheAllianceScreenOnALaterTick) {
    std::vector<bool> shows;
    // Only its address matters: it is the key under which the observer is added and later removed.
    int observer = 0;
    engine::NotificationCenter::getInstance().addObserver(
        &observer,
        [&shows](const engine::Notice& object) {
            // The fatal checks in this callback end the callback only. A notice of the wrong shape
            // then adds nothing to shows, and the comparison after the step fails.
            auto* map = object.map();
            ASSERT_NE(map, nullptr);
            ASSERT_EQ(map->size(), 1u);
            ASSERT_EQ(map->count("show_join_alliance_window"), 1u);
            shows.push_back(map->at("show_join_alliance_window").asBool());
        },
        "ui_open_alliance_layer");
    CommonPopupLayer::showJoinAllianceBenefit();
    EXPECT_EQ(layer->getWindowKind(), 15);
    auto* window = only<JoinAllianceWindowWidget>();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->onClick(touchOn(window->getRootWidget(), "Button_8")));
    EXPECT_TRUE(layer->isClosePending());
    // The notice must not go out from within the click, while the popup is still open.
    EXPECT_TRUE(shows.empty());
    step();
    // One entry with the value false: the notice came exactly once and did not ask for the join
    // window.
    EXPECT_EQ(shows, std::vector<bool>{false});
    EXPECT_EQ(host(), nullptr);
    // The callback refers to the local list, so it has to be removed before the test returns.
    engine::NotificationCenter::getInstance().removeAllObservers(&observer);
}

TEST_F(HostedWindowsTest, TheNewJoinFlowShowsTheLayerButNoWindow) {
    // Switches the new join flow on through a global data file of its own, whose folder then takes
    // the place of the common fixtures in the search paths.
    const std::string shipped = writeShippedGlobalData("<key>new_join_alliance</key><string>true</string>");
    engine::FileUtils::getInstance().setSearchPaths({shipped, std::string(KC_TEST_FIXTURES) + "/hosted/"});
    // Hidden first, so that the visibility checked next can only come from the call.
    layer->setVisible(false);
    CommonPopupLayer::showJoinAllianceBenefit();
    EXPECT_TRUE(layer->isVisible());
    EXPECT_EQ(layer->getWindowKind(), 0);
    EXPECT_TRUE(windowsOf<JoinAllianceWindowWidget>().empty());
    // The new join flow waits under the layer for the recommendations.
    EXPECT_EQ(windowsOf<NewJoinAllianceWindowHelper>().size(), 1u);
    EXPECT_FALSE(layer->isWindowShowing());
    // Drops the loaded global data, so that the switched-on flow does not carry over into later
    // cases.
    GlobalData::purge();
}

TEST_F(HostedWindowsTest, ARichPackWithoutDataShowsNothing) {
    // Gives the layer the known kind 34 first. The refused pack must leave it unchanged, which an
    // untouched layer at 0 would show less clearly.
    CommonPopupLayer::showRate();
    CommonPopupLayer::showRechargeRichBag(8);
    EXPECT_EQ(layer->getWindowKind(), 34);
    EXPECT_TRUE(windowsOf<RechargeRichBagWidget>().empty());
}

TEST_F(HostedWindowsTest, ARichPackCoversTheScreenWithoutTheMaskAndBuysThroughTheShop) {
    RechargeDataManager::getInstance()->addGiftBagDatas(engine::ValueVector{engine::Value(engine::ValueMap{
        {"id", engine::Value(8)}, {"product_id", engine::Value("gems_8")}, {"gift_push_id", engine::Value(0)}})});
    // Another pack's window does not open.
    CommonPopupLayer::showRechargeRichBag(9);
    EXPECT_TRUE(windowsOf<RechargeRichBagWidget>().empty());
    CommonPopupLayer::showRechargeRichBag(8);
    EXPECT_EQ(layer->getWindowKind(), 19);
    auto* rich = only<RechargeRichBagWidget>();
    ASSERT_NE(rich, nullptr);
    EXPECT_TRUE(rich->isWindowFilled());
    // This window fills the screen from the corner, so the centring check of the other windows
    // does not apply.
    EXPECT_EQ(rich->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(rich->getLocalZOrder(), CommonPopupLayer::kWindowZOrder);
    // Forgets the calls made while opening, so that the payments listed below come from the tap
    // alone.
    device->clear();
    EXPECT_TRUE(rich->onClick(touchOn(rich->getLowerPart(), "Button_buy")));
    // The pack's id, product_id and gift_push_id from the data stored above, in that order.
    EXPECT_EQ(payments(), std::vector<std::string>{"8,gems_8,0"});
    step();
    // Read after a step, so that a mask switched on by the layer's update would be noticed too.
    EXPECT_FALSE(layer->getMask()->isVisible());
    EXPECT_TRUE(layer->isWindowShowing());
}

// The shop store's own pack (the default lookup): the menus and the city
// view go behind the window and come back with the close.
TEST_F(HostedWindowsTest, AStoredRichPackHidesTheMenusAndTheCityUntilTheHostCloses) {
    RechargeDataManager* store = RechargeDataManager::getInstance();
    store->addGiftBagDatas(engine::ValueVector{engine::Value(engine::ValueMap{{"id", engine::Value(8)}})});
    ASSERT_NE(store->getGiftBagData(8), nullptr);
    TouchChainNode* behind[] = {scene->getMenuLayer(), scene->getMenuBottomLayer(), scene->getVillageLayer()};
    // The nodes must be visible beforehand; otherwise the checks after the opening would pass
    // without the window having hidden anything.
    for (TouchChainNode* node : behind) {
        ASSERT_NE(node, nullptr);
        ASSERT_TRUE(node->isVisible());
    }
    CommonPopupLayer::showRechargeRichBag(8);
    ASSERT_EQ(layer->getWindowKind(), 19);
    for (TouchChainNode* node : behind) {
        EXPECT_FALSE(node->isVisible());
        // Touches have to be off as well as drawing, and both must come back after the close.
        EXPECT_FALSE(node->isTouchChainEnabled());
    }
    layer->closeLayer();
    step();
    for (TouchChainNode* node : behind) {
        EXPECT_TRUE(node->isVisible());
        EXPECT_TRUE(node->isTouchChainEnabled());
    }
    store->addGiftBagDatas(engine::ValueVector{});
}

TEST_F(HostedWindowsTest, PackAndRatingCallbacksReachTheCallerAndTheClose) {
    int buys = 0;
    // The pack window sells only a pack the shop holds.
    RechargeDataManager::getInstance()->addGiftBagDatas(
        engine::ValueVector{engine::Value(engine::ValueMap{{"id", engine::Value(4)}})});
    CommonPopupLayer::showRechargeBag(4, [&buys] { ++buys; });
    auto* bag = only<RechargeBagWindowWidget>();
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->getGiftBagId(), 4);
    EXPECT_TRUE(bag->onClick(touchOn(bag->getRootWidget(), "Button_buy")));
    EXPECT_EQ(buys, 1);
    // Buying runs the caller's callback and leaves the popup open, unlike the rating button below,
    // which asks for the close.
    EXPECT_FALSE(layer->isClosePending());
    CommonPopupLayer::showRate();
    auto* rate = only<RateWindowWidget>();
    ASSERT_NE(rate, nullptr);
    EXPECT_TRUE(rate->onClick(touchOn(rate->getRootWidget(), "Button_bt")));
    EXPECT_TRUE(layer->isClosePending());
}

TEST_F(HostedWindowsTest, ReinforceIsFilledWithTheWarEntry) {
    AllianceWarData war(31);
    CommonPopupLayer::showAllianceWarReinforce(war);
    auto* window = only<WorldReinforceWindow>();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getSource(), WorldReinforceWindow::Source::AllianceWarEntry);
    // The 31 given to the war entry must come back, which shows that the window was filled from
    // this very object.
    EXPECT_EQ(window->getWarId(), 31);
}

TEST_F(HostedWindowsTest, WithoutAMainSceneNothingOpens) {
    // The main scene goes; its host is kept to look at.
    layer->retain();
    // Has no popup host, so the static calls find no main scene to work on.
    engine::Scene* bare = engine::Scene::create();
    director().replaceScene(bare);
    // The scene change takes effect in this step. Without the extra reference the old scene would
    // take its host with it.
    step();
    ASSERT_EQ(UIManager::getInstance()->getMainScene(), nullptr);
    CommonPopupLayer::showRate();
    CommonPopupLayer::showBounty();
    CommonPopupLayer::hideBounty();
    // The calls must not create a host on a scene that is not the main one.
    EXPECT_EQ(bare->getChildByTag(CommonPopupLayer::kTag), nullptr);
    EXPECT_EQ(layer->getChildrenCount(), 1u);  // the mask
    EXPECT_EQ(layer->getWindowKind(), 0);
    // Gives back the reference taken at the start. This may destroy the layer, so the member is
    // cleared at once.
    layer->release();
    layer = nullptr;
}

}  // namespace
