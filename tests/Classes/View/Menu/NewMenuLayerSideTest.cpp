// The HUD's side widgets over the running main scene: where each stands and
// how it starts, the first-purchase chest coming and going with its record,
// the pushed pack reaching the offer, taps reaching only visible widgets,
// and the widgets in the scene dump.

#include <memory>
#include "TableReset.h"
#include <string>

#include "../../Config/Tutorial/TutorialSteps.h"
#include "2d/SkeletonNode.h"
#include "2d/SkeletonStore.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/CasinoData.h"
#include "Data/Hero/General.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Data/User/UserDataManager.h"
#include "HudStage.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Dialog/OnlinePrizeRewardDialog.h"
#include "Plugin/ExtensionHandler.h"
#include "View/MainSceneRegistry.h"
#include "View/Notices.h"
#include "View/ViewConstants.h"
#include "View/Menu/Side/FirstPurchaseGiftWidget.h"
#include "View/Menu/Side/HudSideWidgets.h"
#include "View/Menu/Side/MenuGiftBagWidget.h"
#include "View/Menu/Side/OnlinePrizeGiftWidget.h"
#include "View/Menu/Side/SideSources.h"
#include "View/Menu/Side/SystemNoticeWidget.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

using hud_test::HudStage;

// Both the store's keys and the file stems: the registration test expects main_chest, for one, at
// ui/new/main_chest.csb. A name added here is cleared by SetUp and checked by that test.
const char* const kSideAnimations[] = {"main_chest", "box_first", "casino_ui_animation"};

// The tests drive the HUD from outside in three ways: they write a record into a data singleton
// and let the HUD read it, they post a notification, or they tap at a point of the view. offer()
// alone changes nothing on screen; the HUD takes the record up at a following post() or refresh().
class NewMenuLayerSideTest : public HudStage {
protected:
    void SetUp() override {
        // The store is a singleton and outlives a test. Without this, entries left by an earlier
        // test would let the registration test pass even if this HUD registered nothing. It has to
        // come before the stage's own set-up, after which the names may be in use again.
        for (const char* name : kSideAnimations) engine::SkeletonStore::getInstance().remove(name);
        HudStage::SetUp();
    }
    void TearDown() override {
        // The observers hold references to counters that are locals of the test body, which has
        // returned by now. They go first, so that a notice posted while the stage is taken down
        // cannot write to a dead counter.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        HudStage::TearDown();
        // These managers are singletons too, so a first-purchase status, a stored pack or a casino
        // left here would be seen by the next test's HUD.
        UserDataManager::getInstance()->resetAllData();
        emptyTablesAtTheEngineReset();
        CasinoData::resetCasinoData();
        BuildingDataManager::getInstance()->resetAllData();
        RechargeDataManager::getInstance()->init();
    }
    static void offer(int status) {
        UserDataManager::getInstance()->addFirstPurchaseGiftData({{"first_purchase_status", engine::Value(status)}});
    }
    // A pointer to a ValueMap converts to the notice, so the map must live until the call returns;
    // the callers keep it in a local. Called with the name alone, it sends a notice that carries
    // no map.
    static void post(const std::string& name, const engine::Notice& object = engine::Notice()) {
        engine::NotificationCenter::getInstance().postNotification(name, object);
    }
    // A message as the game server sends it, and the frame that applies it.
    static void deliver(const std::string& code, const engine::ValueMap& params) {
        // The handler takes one map with the code under "cmd" and the payload under "params".
        ExtensionHandler::getInstance()->handle({{"cmd", engine::Value(code)}, {"params", engine::Value(params)}});
        step(1.0f / 60);
    }
    MenuGiftBagWidget* giftBag() { return dynamic_cast<MenuGiftBagWidget*>(hud()->getGiftBagWidget()); }
    void refresh() {
        const int start = hud()->getFrameCounter();
        // The frames up to the next multiple of ten, plus one so that the frame on the multiple is
        // run as well: a counter of 23 gives 7 + 1 = 8 frames, a counter of 30 gives 0 + 1 = 1.
        step(1.0f / 60, (10 - start % 10) % 10 + 1);
    }
    // A tap through the view on the middle of the node.
    void tapNode(engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        // The middle is taken in the node's own space and then converted, so the places of its
        // parents are counted in. The tap itself knows only the point, and whether the node
        // receives it is left to the view.
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
    // Takes y for the lower edge, so it holds for an unscaled node anchored at its bottom, as the
    // online prize widget is.
    static float top(const engine::Node* node) { return node->getPositionY() + node->getContentSize().height; }
};

TEST_F(NewMenuLayerSideTest, EachWidgetStandsAndStartsAsTheHudPlacesIt) {
    engine::Node* task = hud()->getTaskPanel();
    ASSERT_NE(task, nullptr);
    // Both are initialised by hand so that the getters below have a widget to return. For the
    // rating widget, the end of the test shows that a further call keeps the one already made.
    hud()->initRateWidget();
    hud()->initJoinAllianceWidget();
    const engine::Size layer = hud()->getContentSize();
    // The flag left marks the widgets that must also be anchored at their lower left corner and
    // have their own touch handling off.
    struct Case {
        const char* name;
        engine::Node* node;
        float x, y;
        int z;
        bool visible;
        bool left;
    };
    engine::Node* prize = hud()->getOnlinePrizeWidget();
    engine::Node* bag = hud()->getGiftBagWidget();
    engine::Node* rate = hud()->getRateWidget();
    engine::Node* join = hud()->getJoinAllianceWidget();
    engine::Node* notice = hud()->getSystemNoticeWidget();
    // Checked before the table is built, because its rows read the sizes of these nodes.
    ASSERT_NE(prize, nullptr);
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(rate, nullptr);
    ASSERT_NE(join, nullptr);
    ASSERT_NE(notice, nullptr);
    const float taskHeight = task->getContentSize().height;
    // The bag keeps its own width from the right side and its height plus 130 from the top. Rating
    // and join alliance share a row above the task panel: with a width of 100 for both, they stand
    // at x = 80 and x = 180, side by side. The notice row repeats the widget's own visibility, so
    // it pins just place, parent and order.
    const Case cases[] = {
        {"online prize", prize, 0, top(task), 40, true, true},
        {"casino", hud()->getCasinoWidget(), 350, 230, 40, true, true},
        {"blog", hud()->getBlogWidget(), 0, 450, 40, true, true},
        {"like", hud()->getLikeWidget(), 0, 525, 40, true, true},
        {"gift bag", bag, layer.width - bag->getContentSize().width,
         layer.height - bag->getContentSize().height - 130, 40, false, false},
        {"rating", rate, rate->getContentSize().width - 20, taskHeight + 150, 40, false, false},
        {"join alliance", join, 2 * join->getContentSize().width - 20, taskHeight + 150, 40, false, false},
        {"notice", notice, (layer.width - notice->getContentSize().width) / 2, layer.height - 270, 41,
         notice->isVisible(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.node, nullptr);
        EXPECT_EQ(c.node->getParent(), hud());
        EXPECT_FLOAT_EQ(c.node->getPositionX(), c.x);
        EXPECT_FLOAT_EQ(c.node->getPositionY(), c.y);
        EXPECT_EQ(c.node->getLocalZOrder(), c.z);
        EXPECT_EQ(c.node->isVisible(), c.visible);
        // The outer widgets are disabled for touch, and still the tests below tap the chest and
        // the casino with success. Those taps therefore do not depend on these two flags.
        if (c.left) {
            auto* widget = dynamic_cast<engine::Widget*>(c.node);
            ASSERT_NE(widget, nullptr);
            EXPECT_EQ(widget->getAnchorPoint(), engine::Vec2(0, 0));
            EXPECT_FALSE(widget->isEnabled());
            EXPECT_FALSE(widget->isTouchEnabled());
        }
    }
    // Made once each.
    hud()->initOnlinePrizeGift();
    hud()->initRateWidget();
    hud()->initGiftBagWidget();
    // Comparing addresses shows that the same object was kept, which an equal-looking replacement
    // would not pass.
    EXPECT_EQ(hud()->getOnlinePrizeWidget(), prize);
    EXPECT_EQ(hud()->getRateWidget(), rate);
    EXPECT_EQ(hud()->getGiftBagWidget(), bag);
    EXPECT_EQ(dynamic_cast<OnlinePrizeGiftWidget*>(prize) != nullptr, true);
    EXPECT_EQ(dynamic_cast<MenuGiftBagWidget*>(bag) != nullptr, true);
    EXPECT_EQ(dynamic_cast<SystemNoticeWidget*>(notice) != nullptr, true);
}

TEST_F(NewMenuLayerSideTest, TheChestAndCasinoAnimationsAreRegisteredFromTheSharedSheet) {
    // The chest is brought up first because the HUD has none until its record is claimable, and
    // the loop looks for its animation too. SetUp removed the names, so whatever is found was
    // registered since then.
    offer(FirstPurchaseGiftData::CLAIMABLE);
    post("ui_first_purchase_status_updated");
    ASSERT_NE(hud()->getFirstPurchaseWidget(), nullptr);
    for (const char* name : kSideAnimations) {
        SCOPED_TRACE(name);
        engine::SkeletonStore::Files files;
        // Stops the test at a missing name, as files would hold nothing worth comparing.
        ASSERT_TRUE(engine::SkeletonStore::getInstance().getFiles(name, files));
        EXPECT_EQ(files.image, "plist/ui-animation-0.pvr.ccz");
        EXPECT_EQ(files.frameList, "plist/ui-animation-0.plist");
        EXPECT_EQ(files.animation, "ui/new/" + std::string(name) + ".csb");
    }
    // The chests show their animations.
    auto* prize = dynamic_cast<OnlinePrizeGiftWidget*>(hud()->getOnlinePrizeWidget());
    ASSERT_NE(prize, nullptr);
    EXPECT_NE(prize->getGiftArmature(), nullptr);
}

TEST_F(NewMenuLayerSideTest, TheFirstPurchaseChestComesAndGoesWithItsRecord) {
    // A HUD without a first-purchase record starts with no chest at all, not with a hidden one.
    EXPECT_EQ(hud()->getFirstPurchaseWidget(), nullptr);
    offer(FirstPurchaseGiftData::CLAIMABLE);
    post("ui_first_purchase_status_updated");
    engine::Node* chest = hud()->getFirstPurchaseWidget();
    ASSERT_NE(chest, nullptr);
    EXPECT_NE(dynamic_cast<FirstPurchaseGiftWidget*>(chest), nullptr);
    EXPECT_EQ(chest->getParent(), hud());
    EXPECT_FLOAT_EQ(chest->getPositionX(), 0);
    // The chest stands directly on the upper edge of the online prize, so moving or resizing the
    // prize moves it too.
    EXPECT_FLOAT_EQ(chest->getPositionY(), top(hud()->getOnlinePrizeWidget()));
    EXPECT_EQ(chest->getLocalZOrder(), 40);
    EXPECT_TRUE(chest->isVisible());
    // A repeated notification with the same status must leave the existing chest in place, neither
    // removing it nor making a second.
    post("ui_first_purchase_status_updated");
    EXPECT_EQ(hud()->getFirstPurchaseWidget(), chest);

    // Claimed: gone at the notification.
    offer(FirstPurchaseGiftData::NONE);
    // No frame is run between this post and the check, so the chest has to go within the
    // notification itself, without waiting for the ten-frame refresh.
    post("ui_first_purchase_reward_claimed");
    EXPECT_EQ(hud()->getFirstPurchaseWidget(), nullptr);

    // Back on the tenth frame, and gone again on a later one.
    offer(FirstPurchaseGiftData::CLAIMABLE);
    // Nothing is posted from here on. The record alone changes, so these two turns show that the
    // refresh reads it by itself.
    refresh();
    ASSERT_NE(hud()->getFirstPurchaseWidget(), nullptr);
    offer(FirstPurchaseGiftData::NONE);
    refresh();
    EXPECT_EQ(hud()->getFirstPurchaseWidget(), nullptr);
}

TEST_F(NewMenuLayerSideTest, NoFirstPurchaseChestInTheNewUserTutorial) {
    ASSERT_TRUE(tutorial_steps::loadNewUserStep());
    // The general of level 1 and the loaded step set the state up; the assertion on
    // isInNewUserTutorial() confirms it, since without the tutorial the missing chest would have
    // another cause.
    auto general = std::make_shared<General>();
    general->setLevel(1);
    GameUser::getInstance()->setGeneral(general);
    ASSERT_TRUE(NewTutorialConfig::isInNewUserTutorial());
    offer(FirstPurchaseGiftData::CLAIMABLE);
    // Both ways to the chest are tried, the notification and then the refresh, and the tutorial
    // must block the two of them.
    post("ui_first_purchase_status_updated");
    refresh();
    EXPECT_EQ(hud()->getFirstPurchaseWidget(), nullptr);
    // GameUser is a singleton, so the general is taken back before the next test.
    GameUser::getInstance()->setGeneral(nullptr);
}

TEST_F(NewMenuLayerSideTest, APushedPackReachesTheOfferOnlyWhenTheShopStoreHoldsIt) {
    // The shop's answer ("eones") stores packs 0 and 78, not 77.
    auto pack = [](int id) {
        return engine::Value(engine::ValueMap{{"id", id}, {"json", MenuGiftBagWidget::kStandBy}});
    };
    // With pack 0 in the store, a push without an id that was read as id 0 would find a pack and
    // move the offer. The checks at the end would catch it.
    deliver("eones", {{"giftbag_list", engine::ValueVector{pack(0), pack(78)}}});
    engine::ValueMap pushed{{"id", engine::Value(77)}};
    post("ui_gift_bag_pushed", &pushed);
    // Visibility is what tells that nothing is offered here: the id stays 0, and 0 is also the id
    // of a stored pack.
    EXPECT_FALSE(giftBag()->isVisible()) << "no pack of that id";
    EXPECT_EQ(giftBag()->getGiftBagId(), 0);

    // The server's push of the pack ("pmui" tips) stores it and offers it.
    deliver("pmui", {{"tips", engine::ValueMap{{"new_purchase_giftbag", engine::ValueMap{{"id", 77},
                                                                                        {"json", MenuGiftBagWidget::kStandBy}}}}}});
    EXPECT_TRUE(giftBag()->isVisible());
    EXPECT_TRUE(giftBag()->getRootWidget()->isVisible());
    EXPECT_EQ(giftBag()->getGiftBagId(), 77);
    // A push without an id is passed over: neither pack 0 nor another takes the offer.
    engine::ValueMap empty;
    // The two forms of a push without an id: a map that lacks the key, and a notice with no map.
    post("ui_gift_bag_pushed", &empty);
    post("ui_gift_bag_pushed");
    EXPECT_EQ(giftBag()->getGiftBagId(), 77);
    // A pushed id the store holds moves the offer to it.
    engine::ValueMap other{{"id", engine::Value(78)}};
    post("ui_gift_bag_pushed", &other);
    EXPECT_EQ(giftBag()->getGiftBagId(), 78);
}

TEST_F(NewMenuLayerSideTest, ATapReachesAVisibleChestAndFallsThroughAHiddenOne) {
    // Each tap that reaches the chest shows the countdown dialog once.
    int waiting = 0;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&waiting](const engine::Notice&) { ++waiting; }, UI_OPEN_LAYER);
    // Runs a frame so that the opened dialog can appear, reads its state, then closes it and runs
    // another frame. The result is taken before the closing, and the next tap starts with no
    // dialog left from the last one.
    auto countdownShown = [this] {
        step();
        auto* dialog = dynamic_cast<OnlinePrizeRewardDialog*>(scene->getChildByTag(screen_tag::kOnlinePrizeRewardDialog));
        const bool shown = dialog != nullptr && dialog->isVisible() && dialog->isWindowShowing() &&
                           dialog->getWindowMode() == OnlinePrizeRewardDialog::WAITING &&
                           dialog->getEndTime() == side::onlinePrize()->endTime;
        scene->closeOnlinePrizeRewardDialog();
        step();
        return shown;
    };
    auto* prize = dynamic_cast<OnlinePrizeGiftWidget*>(hud()->getOnlinePrizeWidget());
    ASSERT_NE(prize, nullptr);
    ASSERT_NE(prize->getGiftArmature(), nullptr);
    // The server's record of a prize counting down ("eopc", its end in seconds).
    deliver("eopc", {{"id", 1}, {"status", 0}, {"endtime", side::serverNowMs() / 1000 + 60}});
    ASSERT_NE(side::onlinePrize(), nullptr);
    ASSERT_TRUE(prize->getGiftArmature()->isVisible());
    // The prize ends 60 seconds ahead, so the tap must open the dialog in its waiting mode with
    // the record's own end time.
    tapNode(prize->getGiftArmature());
    EXPECT_EQ(waiting, 1);
    EXPECT_TRUE(countdownShown());
    // The widget is hidden and the armature is not touched. A hit test that asked the tapped node
    // alone would still open the dialog.
    prize->setVisible(false);
    tapNode(prize->getGiftArmature());
    EXPECT_EQ(waiting, 1);
    EXPECT_FALSE(countdownShown());
}

TEST_F(NewMenuLayerSideTest, TheCasinoIconTakesTapsUntilTheEditModeHidesIt) {
    BuildingDataManager::getInstance()->addBuilding(
        {{"id", engine::Value(41)}, {"itemid", engine::Value(102700)}, {"level", engine::Value(1)}});
    // Each tap that reaches the icon brings the casino's screen up once.
    int opened = 0;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&opened](const engine::Notice&) { ++opened; }, UI_OPEN_LAYER);
    // Accepts the screen only if it belongs to building 41, then closes it, so that a later call
    // cannot pass on a screen left open by an earlier tap.
    auto casinoScreenUp = [this] {
        step();
        auto* screen = dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(screen_tag::kNewBuildingLayer));
        const bool up = isOpen(screen_tag::kNewBuildingLayer) && screen != nullptr && screen->getBuildingId() == 41;
        scene->closeUILayers();
        step();
        return up;
    };
    CasinoData::setCasinoData(
        {{"user_casino", engine::Value(engine::ValueMap{{"free_times", engine::Value(2)}})}});
    // Two frames of a second each let the icon take up the free turns before its root is checked.
    step(1.0f, 2);
    auto* casino = dynamic_cast<CasinoMenuWidget*>(hud()->getCasinoWidget());
    ASSERT_NE(casino, nullptr);
    ASSERT_TRUE(casino->getRootWidget()->isVisible());
    tapNode(casino->getRootWidget());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(casinoScreenUp());
    post("ui_enter_building_edit_mode");
    // The mode is entered by notification, but the icon's visibility is checked only after the
    // next ten-frame refresh.
    refresh();
    EXPECT_FALSE(casino->isVisible());
    // The counter starts again before each further tap, so every expectation counts one tap alone.
    opened = 0;
    tapNode(casino->getRootWidget());
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(casinoScreenUp());
    post("ui_did_exit_building_edit_mode");
    refresh();
    EXPECT_TRUE(casino->isVisible());
    opened = 0;
    tapNode(casino->getRootWidget());
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(casinoScreenUp());
}

// The icon's own action: the screen of the player's highest standing casino,
// never a removed one.
TEST_F(NewMenuLayerSideTest, TheCasinoIconOpensTheScreenOfTheHighestStandingCasino) {
    CasinoData::setCasinoData(
        {{"user_casino", engine::Value(engine::ValueMap{{"free_times", engine::Value(2)}})}});
    BuildingDataManager* buildings = BuildingDataManager::getInstance();
    // The removed casino has the highest level of the three, 9 against 1 and 2. A choice by level
    // that skipped the status of -1 would open it.
    buildings->addBuilding({{"id", engine::Value(40)}, {"itemid", engine::Value(102700)},
                            {"level", engine::Value(9)}, {"status", engine::Value(-1)}});
    step(1.0f, 2);
    auto* casino = dynamic_cast<CasinoMenuWidget*>(hud()->getCasinoWidget());
    ASSERT_NE(casino, nullptr);
    ASSERT_TRUE(casino->getRootWidget()->isVisible());
    // The icon is shown through the free turns although no casino stands, so the tap reaches it
    // and must open nothing.
    tapNode(casino->getRootWidget());
    step();
    EXPECT_FALSE(isOpen(screen_tag::kNewBuildingLayer));
    buildings->addBuilding({{"id", engine::Value(41)}, {"itemid", engine::Value(102700)}, {"level", engine::Value(1)}});
    buildings->addBuilding({{"id", engine::Value(42)}, {"itemid", engine::Value(102700)}, {"level", engine::Value(2)}});
    tapNode(casino->getRootWidget());
    step();
    ASSERT_TRUE(isOpen(screen_tag::kNewBuildingLayer));
    auto* screen = dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(screen_tag::kNewBuildingLayer));
    ASSERT_NE(screen, nullptr);
    // 42 wins with level 2 over level 1, and over the removed level 9.
    EXPECT_EQ(screen->getBuildingId(), 42);
    scene->closeUILayers();
    buildings->resetAllData();
}

TEST_F(NewMenuLayerSideTest, AJoinAlliancePromptTakesTapsOnlyWhileShown) {
    hud()->initJoinAllianceWidget();
    auto* join = dynamic_cast<MenuJoinAllianceWidget*>(hud()->getJoinAllianceWidget());
    ASSERT_NE(join, nullptr);
    ASSERT_NE(join->getRootWidget(), nullptr);
    int opened = 0;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&opened](const engine::Notice&) { ++opened; }, notice::kUiOpenAllianceLayer);
    // The prompt starts hidden, so this first tap lands on its place and must not be taken.
    tapNode(join->getRootWidget());
    EXPECT_EQ(opened, 0);
    join->setVisible(true);
    tapNode(join->getRootWidget());
    EXPECT_EQ(opened, 1);
}

TEST_F(NewMenuLayerSideTest, TheSideWidgetsShowInTheSceneDump) {
    step();
    const std::string dump = scene->dump();
    // The first-purchase chest is not in the list because it exists only while its record allows
    // it, and this test sets none.
    for (const char* name : {"OnlinePrizeGiftWidget", "CasinoMenuWidget", "BlogMenuWidget", "FacebookLikeMenuWidget",
                             "MenuGiftBagWidget", "SystemNoticeWidget"}) {
        EXPECT_NE(dump.find(name), std::string::npos) << name << "\n" << dump;
    }
}

}  // namespace
