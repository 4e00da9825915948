// The HUD frame on the running main scene: its observers, its frame
// cadences, the settings screen and deep links of the scene's first frames,
// the lay-out of each mode, the building edit mode and the queue panel.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Constants/CommonUtils.h"
#include "HudStage.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "Plugin/NotificationPlatformSDK.h"
#include "Plugin/NotificationSDK.h"
#include "Controller/BuildingController.h"
#include "core/NotificationCenter.h"
#include "platform/PlatformSlot.h"

namespace hud_test {
namespace {

// A deep link handed out once, as the host does.
class OneLink : public NotificationPlatformSDK {
public:
    explicit OneLink(std::string link) : link_(std::move(link)) {}
    std::string getAndResetDeepLink() override { return std::exchange(link_, std::string()); }
    std::string getToken() override { return ""; }

private:
    std::string link_;
};

class NewMenuLayerTest : public HudStage {
protected:
    void TearDown() override {
        useLink_.reset();
        HudStage::TearDown();
    }
    static void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }
    // The host's push service holds a link to the action until it is read.
    void link(const std::string& action) {
        useLink_.reset();
        link_ = std::make_unique<OneLink>("game://open?action=" + action);
        useLink_.emplace(link_.get());
    }
    // The HUD's own queue panel.
    QueuePanelWidget* queues() { return dynamic_cast<QueuePanelWidget*>(hud()->getQueuePanel()); }

    std::unique_ptr<OneLink> link_;
    std::optional<engine::PlatformSlot<NotificationPlatformSDK>::StandIn> useLink_;
};

TEST_F(NewMenuLayerTest, ItObservesItsNineteenNotificationsAndForgetsThemWhenItGoes) {
    EXPECT_EQ(NewMenuLayer::observedNotifications().size(), 19u);
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (const std::string& name : NewMenuLayer::observedNotifications()) {
        EXPECT_TRUE(center.hasObserver(hud(), name)) << name;
    }
    NewMenuLayer* other = NewMenuLayer::create();
    ASSERT_TRUE(center.hasObserver(other, "ui_main_ui_updated"));
    // Never added: the frame's release pool takes it.
    step();
    post("ui_main_ui_updated");
    post("ui_enter_building_edit_mode");
    for (const std::string& name : NewMenuLayer::observedNotifications()) {
        EXPECT_FALSE(center.hasObserver(other, name)) << name;
    }
}

TEST_F(NewMenuLayerTest, TheProfileRefreshesOnTheFirstFrameAndEveryTenthAfter) {
    const int start = hud()->getFrameCounter();
    // Bring the counter to a multiple of ten, so the next frame refreshes.
    step(1.0f / 60, (10 - start % 10) % 10);
    setLord(42);
    step();
    EXPECT_EQ(textOf(profile(), "Label_39"), "42");
    setLord(7000);
    step(1.0f / 60, 9);
    EXPECT_EQ(textOf(profile(), "Label_39"), "42") << "frames 1 to 9 after a refresh do not refresh";
    step();
    EXPECT_EQ(textOf(profile(), "Label_39"), "7,000");
}

TEST_F(NewMenuLayerTest, AHeroNotificationRefreshesTheProfileAtOnce) {
    setHero({{"level", engine::Value(99)}});
    post("ui_hero_info_updated");
    EXPECT_EQ(textOf(profile(), "Label_60"), "99");
    setHero({{"level", engine::Value(1200)}});
    post("ui_general_level_updated");
    EXPECT_EQ(textOf(profile(), "Label_60"), num_to_text(1200));
}

TEST_F(NewMenuLayerTest, TheSettingsAskedForAtLoadingOpenOnFrameFifteenOnceWithoutADeepLink) {
    GameUser::getInstance()->setOpenSettingLayerOnLoadingFinished(true);
    ASSERT_EQ(hud()->getFrameCounter(), 0);
    step();
    link("mail");
    step(1.0f / 60, 14);
    EXPECT_EQ(hud()->getFrameCounter(), 15);
    EXPECT_FALSE(isOpen(screen_tag::kSettingLayer));
    step();
    EXPECT_TRUE(isOpen(screen_tag::kSettingLayer));
    EXPECT_FALSE(GameUser::getInstance()->getOpenSettingLayerOnLoadingFinished());
    EXPECT_FALSE(isOpen(screen_tag::kNewMailLayer)) << "no deep link runs on the settings frame";
    EXPECT_TRUE(scene->isTouchForwarding());
    // The link waits for the next check; the settings do not open again.
    scene->closeUILayers();
    step(1.0f / 60, 15);
    EXPECT_TRUE(isOpen(screen_tag::kNewMailLayer));
    EXPECT_FALSE(isOpen(screen_tag::kSettingLayer));
}

TEST_F(NewMenuLayerTest, ADeepLinkOpensItsScreenAtTheNextFifteenthFrame) {
    struct Case {
        const char* action;
        int tag;
        bool opens;
    };
    const Case cases[] = {
        {"mail", screen_tag::kNewMailLayer, true},
        {"vip", screen_tag::kVipLayer, true},
        {"profile", screen_tag::kNewLordInfoLayer, true},
        {"city", screen_tag::kNewMailLayer, false},
        {"no_such_action", screen_tag::kVipLayer, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        scene->closeUILayers();
        const int start = hud()->getFrameCounter();
        step(1.0f / 60, (15 - start % 15) % 15 + 1);
        link(c.action);
        step(1.0f / 60, 14);
        EXPECT_FALSE(isOpen(c.tag));
        step(1.0f / 60, 1);
        EXPECT_EQ(isOpen(c.tag), c.opens);
    }
}

TEST_F(NewMenuLayerTest, EachModeShowsTheProfileOnlyInTheCityAndTheQueuePanelOnTheCityAndWorld) {
    NewMenuLayer* layer = hud();
    QueuePanelWidget* panel = queues();
    ASSERT_NE(panel, nullptr);
    struct Case {
        MainScene::SceneMode mode;
        bool profile;
        bool queue;
    };
    const Case cases[] = {
        {MainScene::World, false, true},
        {MainScene::KingdomMap, false, false},
        {MainScene::ServerMap, false, false},
        {MainScene::City, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        scene->setSceneMode(c.mode);
        layer->switchSceneMode();
        EXPECT_EQ(layer->getLaidOutMode(), static_cast<int>(c.mode));
        EXPECT_EQ(layer->getProfilePanel()->isVisible(), c.profile);
        EXPECT_EQ(layer->getQueuePanel()->isVisible(), c.queue);
    }
    // On the world map it hangs below the world menu's place.
    scene->setSceneMode(MainScene::World);
    layer->switchSceneMode();
    EXPECT_FLOAT_EQ(panel->getBaseHeight(), scene_test::kViewHeight - NewMenuLayer::kWorldMenuDrop);
    // In the city the panel hangs from the profile block's lower edge.
    scene->setSceneMode(MainScene::City);
    layer->switchSceneMode();
    const float profileY = layer->getProfilePanel()->getPositionY();
    EXPECT_FLOAT_EQ(panel->getBaseHeight(), profileY);
    EXPECT_FLOAT_EQ(panel->getPositionY(), profileY - panel->getContentSize().height);
}

TEST_F(NewMenuLayerTest, TheQueuePanelIsMadeOnceBelowTheProfileAndAskedForTapsAfterIt) {
    NewMenuLayer* layer = hud();
    QueuePanelWidget* panel = queues();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), layer);
    EXPECT_EQ(panel->getLocalZOrder(), NewMenuLayer::kQueuePanelZOrder);
    layer->initQueuePanel();
    EXPECT_EQ(layer->getQueuePanel(), panel) << "a second call makes no other panel";
    EXPECT_FLOAT_EQ(panel->getBaseHeight(), layer->getProfilePanel()->getPositionY());
    ASSERT_NE(panel->getToggleBar(), nullptr);

    stagefixture::Touches touches(scene_test::kViewHeight);
    // A tap on the profile block is the profile's.
    const int folded = panel->getFoldState();
    EXPECT_TRUE(layer->onClick(touches.on(layer->getProfilePanel(), "Panel_top")));
    EXPECT_EQ(panel->getFoldState(), folded);
    // Elsewhere the panel decides (its own taps are QueuePanelTapsTest's):
    // without queues to show it takes none, and nothing else there does.
    EXPECT_FALSE(layer->onClick(touches.onNode(panel->getToggleBar())));
    EXPECT_EQ(panel->getFoldState(), folded);
}

TEST_F(NewMenuLayerTest, BuildingEditModeHidesTheQueuePanelUntilItsExit) {
    NewMenuLayer* layer = hud();
    QueuePanelWidget* panel = queues();
    ASSERT_NE(panel, nullptr);
    panel->setVisible(true);  // as with queues to show
    post("ui_enter_building_edit_mode");
    EXPECT_TRUE(layer->isInBuildingEditMode());
    EXPECT_FALSE(panel->isVisible());
    post("ui_did_exit_building_edit_mode");
    EXPECT_FALSE(layer->isInBuildingEditMode());
    EXPECT_TRUE(panel->isVisible());
}

TEST_F(NewMenuLayerTest, ModePredicatesFollowTheSceneAndAreFalseWithoutOne) {
    EXPECT_TRUE(hud()->isVillageMode());
    EXPECT_TRUE(hud()->isShowWorldMapAllMenu()) << "in the city it is always true";
    scene->setSceneMode(MainScene::ServerMap);
    EXPECT_TRUE(hud()->isKingdomOrServerMapMode());
    EXPECT_FALSE(hud()->isWorldMapMode());
    // A world menu not yet laid out for the world map counts as full screen.
    scene->setSceneMode(MainScene::World);
    EXPECT_FALSE(hud()->isShowWorldMapAllMenu());
    hud()->switchSceneMode();
    EXPECT_TRUE(hud()->isShowWorldMapAllMenu());
    hud()->hideWorldMapAllMenu();
    EXPECT_FALSE(hud()->isAllMenuShown());
    EXPECT_FALSE(hud()->isShowWorldMapAllMenu());

    NewMenuLayer* alone = NewMenuLayer::create();
    ASSERT_NE(alone, nullptr);
    EXPECT_EQ(alone->getMainScene(), nullptr);
    EXPECT_FALSE(alone->isVillageMode());
    EXPECT_FALSE(alone->isWorldMapMode());
    EXPECT_FALSE(alone->isKingdomOrServerMapMode());
    EXPECT_TRUE(alone->isShowWorldMapAllMenu());
}

TEST_F(NewMenuLayerTest, TheProfileBlockTellsTheBuildingControllerItsHeight) {
    EXPECT_EQ(BuildingController::getInstance()->getMainMenuTopHeight(),
              static_cast<int>(profile()->getContentSize().height));
    EXPECT_FLOAT_EQ(profile()->getPositionY() + profile()->getContentSize().height, scene_test::kViewHeight);
}

}  // namespace
}  // namespace hud_test
