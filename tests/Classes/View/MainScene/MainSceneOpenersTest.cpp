// The main scene's openers: each brings its screen to the front with its
// refresh, hides everything else but the bars that stay over screens, and
// reuses the screen on every later opening.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Controller/BuildingController.h"
#include "Controller/GameController.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/Building.h"
#include "LogCapture.h"
#include "MainSceneStage.h"
#include "View/Building/Casino/CasinoLotteryLayer.h"
#include "View/Building/Headquarters/BuildingHeadquartersBuffLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Chat/ChatLayer.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/Item/Gift/GiftModeLayer.h"
#include "View/Item/ItemLayer.h"
#include "View/Item/ResourceShopLayer.h"
#include "View/Item/GemAndUpgrade/UpgradeBuildingShopLayer.h"
#include "View/Lord/UserComment/WriteUserCommentLayer.h"
#include "View/Mail/NewMailLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/Main/VillageLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentWriteLayer.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/Summary/NewAllianceSummaryLayer.h"
#include "View/NewAlliance/War/NewAllianceWarLayer.h"
#include "View/Recharge/RechargeLayer.h"
#include "View/Setting/Search/SettingSearchLayer.h"
#include "View/Setting/SettingBlogLayer.h"
#include "View/Setting/SettingLayer.h"
#include "View/Task/TaskLayer.h"
#include "View/Vip/VipLayer.h"
#include "View/World/KingdomCity/WorldKingdomCityLayer.h"
#include "AlertWindows.h"

namespace scene_test {
namespace {

// Calls the scene's openers and then inspects what they left: the child under the screen's fixed
// tag, the nodes shown or hidden, the UI_OPEN_LAYER notices sent and the arguments the screen
// kept. The scene comes from SceneStage, except in one test that builds a second scene with a
// screen that cannot be made. Where a test opens other screens first, its Recorder is created
// after them, so a count of 1 belongs to the call being tested. The alliance id sits in a
// singleton outside the scene and is reset after each test.
class MainSceneOpenersTest : public SceneStage {
protected:
    void TearDown() override {
        // The data manager is a singleton that outlives the scene, so the id "al1" set by the
        // alliance shortcut test would otherwise reach later tests. TearDown also runs when an
        // ASSERT has ended the test early.
        AllianceDataManager::getInstance()->setAllianceId("");
        SceneStage::TearDown();
    }
    // Gives null both when no child has the tag and when the child is not a TouchChainNode, so a
    // null check covers the two cases.
    TouchChainNode* at(int tag) { return dynamic_cast<TouchChainNode*>(scene->getChildByTag(tag)); }
};

TEST_F(MainSceneOpenersTest, AnOpenerShowsItsScreenWithTheBarsThatStayOverScreens) {
    struct Case {
        const char* name;
        std::function<void(MainScene&)> open;
        int tag;
        bool bottomMenu;
        // False makes no claim about the top bar. Its state then depends on the titles it holds,
        // which the next test covers, so only the recharge case checks it.
        bool topBarAlwaysHidden;
    };
    const Case cases[] = {
        {"items", [](MainScene& s) { s.showItemLayer(); }, 30, true, false},
        {"vip", [](MainScene& s) { s.showVipLayer(); }, 1380, true, false},
        {"settings search", [](MainScene& s) { s.showSettingSearchLayer(); }, 1730, true, false},
        {"chat", [](MainScene& s) { s.showChatLayer(); }, 210, false, false},
        {"comment writing", [](MainScene& s) { s.showWriteUserCommentLayer(); }, 1630, false, false},
        {"recharge", [](MainScene& s) { s.showRechargeLayer(); }, 170, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts a screen in front first, so that each case has something to hide. Without it the
        // check on the task screen would have no subject.
        scene->showTaskLayer();
        TouchChainNode* before = at(190);
        ASSERT_NE(before, nullptr);
        Recorder recorder;
        c.open(*scene);
        TouchChainNode* screen = at(c.tag);
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(recorder.count(UI_OPEN_LAYER), 1u);
        EXPECT_TRUE(shown(screen));
        EXPECT_TRUE(hidden(before));
        EXPECT_TRUE(hidden(scene->getMenuLayer()));
        EXPECT_TRUE(hidden(scene->getVillageLayer()));
        EXPECT_TRUE(shown(scene->getPopupLayer()));
        EXPECT_TRUE(shown(scene->getGuideLayer()));
        EXPECT_EQ(shown(scene->getMenuBottomLayer()), c.bottomMenu);
        if (c.topBarAlwaysHidden) {
            EXPECT_TRUE(hidden(scene->getUIMenuTopLayer()));
        }
        // Clears this case's screens so that the next one does not start with them on top of its
        // task screen.
        scene->closeUILayers();
    }
}

TEST_F(MainSceneOpenersTest, TheTopBarFollowsItsTitles) {
    // The title has to be added before the opening, because the bar is expected to be shown as
    // soon as the opener returns.
    UIMenuTopLayer::addUIMenu("items", true, false);
    scene->showItemLayer();
    EXPECT_TRUE(shown(scene->getUIMenuTopLayer()));
}

TEST_F(MainSceneOpenersTest, OpeningTheScreenInFrontAgainRunsEveryStepOnTheSameScreen) {
    scene->showItemLayer();
    TouchChainNode* items = at(30);
    // Counted after the first opening, so a second item screen would show up as one child more.
    const std::size_t children = scene->getChildrenCount();
    Recorder recorder;
    scene->showItemLayer();
    EXPECT_EQ(at(30), items);
    EXPECT_EQ(scene->getChildrenCount(), children);
    EXPECT_EQ(recorder.count(UI_OPEN_LAYER), 1u);
    EXPECT_TRUE(shown(items));
    EXPECT_TRUE(shown(scene->getMenuBottomLayer()));
}

TEST_F(MainSceneOpenersTest, AnOpenerHandsItsArgumentsToItsScreen) {
    scene->showNewJoinAllianceLayer(true);
    ASSERT_NE(scene->getNewJoinAllianceLayer(), nullptr);
    EXPECT_TRUE(scene->getNewJoinAllianceLayer()->isShowJoinAllianceWindow());
    // The screen is reused here, so the flag must be written on each opening. If it were set only
    // at creation, the earlier true would remain.
    scene->showNewJoinAllianceLayer(false);
    EXPECT_FALSE(scene->getNewJoinAllianceLayer()->isShowJoinAllianceWindow());

    scene->showNewAllianceCommentLayer("a7");
    EXPECT_EQ(scene->getNewAllianceCommentLayer()->getAllianceId(), "a7");

    scene->showNewAllianceCommentWriteLayer("a8");
    EXPECT_EQ(scene->getNewAllianceCommentWriteLayer()->getAllianceId(), "a8");
    scene->showNewAllianceSummaryLayer("a9");
    EXPECT_EQ(scene->getNewAllianceSummaryLayer()->getAllianceId(), "a9");
    scene->showNewAllianceCaravanLayer("lord3");
    EXPECT_EQ(scene->getNewAllianceCaravanLayer()->getLordId(), "lord3");

    scene->showBuildingHeadquartersBuffLayer(FOOD);
    EXPECT_EQ(scene->getBuildingHeadquartersBuffLayer()->getShownCategory(), static_cast<int>(FOOD));
    // Called without a category right after FOOD, so the battle category can only come from the
    // default and not from a fresh screen.
    scene->showBuildingHeadquartersBuffLayer();
    EXPECT_EQ(scene->getBuildingHeadquartersBuffLayer()->getShownCategory(),
              BuildingHeadquartersBuffLayer::kBattleCategory);

    // The war screen always opens on the attack wars.
    NewAllianceWarLayer* wars = scene->getNewAllianceWarLayer();
    ASSERT_NE(wars, nullptr);
    // Moves the screen to the defence wars first. Otherwise the attack tag read below might just
    // be the one the screen already had.
    wars->updateWars(WAR_TAG_DEFENCE);
    scene->showNewAllianceWarLayer();
    EXPECT_EQ(wars->getWarTag(), WAR_TAG_ATTACK);

    scene->showWorldKingdomCityLayer(5);
    auto* kingdom = dynamic_cast<WorldKingdomCityLayer*>(scene->getChildByTag(1710));
    ASSERT_NE(kingdom, nullptr);
    EXPECT_EQ(kingdom->getServerId(), 5);
    // The same screen must take the new server id: 5 becomes 8 while the pointer under tag 1710
    // stays equal.
    scene->showWorldKingdomCityLayer(8);
    EXPECT_EQ(scene->getChildByTag(1710), kingdom);
    EXPECT_EQ(kingdom->getServerId(), 8);

    scene->showGiftModeLayer("u9", "Bea");
    auto* gift = dynamic_cast<GiftModeLayer*>(scene->getChildByTag(1740));
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->getReceiverId(), "u9");
    EXPECT_EQ(gift->getReceiverName(), "Bea");
}

TEST_F(MainSceneOpenersTest, TheFacadeOpenersFillTheirScreenAndBringItToTheFront) {
    // The call goes through the UIManager singleton, yet the screen has to turn up as a child of
    // this test's scene, with item 41 and count 3.
    UIManager::getInstance()->showUpgradeBuildingShopLayer(41, 3);
    auto* upgrade = dynamic_cast<UpgradeBuildingShopLayer*>(at(710));
    ASSERT_NE(upgrade, nullptr);
    EXPECT_EQ(upgrade->getItemId(), 41);
    EXPECT_EQ(upgrade->getNeededCount(), 3);
    EXPECT_TRUE(shown(upgrade));

    scene->showResourceShopLayer(std::vector<ResourceType>{WOOD, GOLD});
    auto* shop = dynamic_cast<ResourceShopLayer*>(at(470));
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->getResourceTypes(), (std::vector<ResourceType>{WOOD, GOLD}));
    EXPECT_TRUE(shown(shop));
    EXPECT_TRUE(hidden(upgrade));

    // No quest is known, so the quest detail stays closed.
    UIManager::getInstance()->showTaskDetailLayer(12);
    // A refused opening must stop before anything is hidden: no child appears at tag 200 and the
    // shop stays in front.
    EXPECT_EQ(at(200), nullptr);
    EXPECT_TRUE(shown(shop));
}

// A screen whose making always fails, and a scene that opens it as its
// openers open theirs.
class UnmadeScreen : public TouchChainNodeLayer {
public:
    static UnmadeScreen* create() { return nullptr; }
};

class SceneWithAnUnmadeScreen : public MainScene {
public:
    // Creation and init are separate steps. A scene whose init fails is released here, and on
    // success the caller holds the reference and has to release it.
    static SceneWithAnUnmadeScreen* make() {
        auto* scene = new SceneWithAnUnmadeScreen();
        if (!scene->init()) {
            scene->release();
            return nullptr;
        }
        return scene;
    }
    void showUnmade() {
        // The tag is used by no row of the screen registry, so nothing can be found and creation
        // is tried. The text is what the test looks for in the log, and the counter shows whether
        // the refresh ran without a screen.
        openScreen(findOrCreateScreen<UnmadeScreen>(1777, "showUnmade"), [this](UnmadeScreen&) { ++refreshes; });
    }
    int refreshes = 0;
};

TEST_F(MainSceneOpenersTest, AScreenThatCannotBeMadeLeavesTheSceneAsItWasYetTheOpeningStepsRun) {
    SceneWithAnUnmadeScreen* other = SceneWithAnUnmadeScreen::make();
    ASSERT_NE(other, nullptr);
    // The getter also shows the screen it creates, so the second scene has a screen in front
    // before the counts below are taken.
    TouchChainNode* task = other->getTaskLayer();
    ASSERT_NE(task, nullptr);
    const std::size_t children = other->getChildrenCount();
    const std::size_t chain = other->getChainNodes().size();
    LogCapture log;
    Recorder recorder;
    other->showUnmade();
    EXPECT_TRUE(log.contains("showUnmade"));
    EXPECT_EQ(other->refreshes, 0);
    EXPECT_EQ(other->getChildByTag(1777), nullptr);
    EXPECT_EQ(other->getChildrenCount(), children);
    EXPECT_EQ(other->getChainNodes().size(), chain);
    EXPECT_EQ(recorder.count(UI_OPEN_LAYER), 1u);
    // Nothing is spared: the screen in front and the HUD are hidden, the
    // bars that stay over screens come back.
    EXPECT_TRUE(hidden(task));
    EXPECT_TRUE(hidden(other->getMenuLayer()));
    EXPECT_TRUE(hidden(other->getVillageLayer()));
    EXPECT_TRUE(shown(other->getMenuBottomLayer()));
    EXPECT_TRUE(shown(other->getPopupLayer()));
    EXPECT_TRUE(shown(other->getGuideLayer()));
    // Gives up the reference that make() handed over.
    other->release();
}

TEST_F(MainSceneOpenersTest, TheCasinoIsSetUpOnceItIsInView) {
    scene->showCasinoLotteryLayer(6);
    auto* casino = dynamic_cast<CasinoLotteryLayer*>(scene->getChildByTag(1755));
    ASSERT_NE(casino, nullptr);
    EXPECT_EQ(casino->getCasinoId(), 6);
    EXPECT_TRUE(shown(casino));
}

TEST_F(MainSceneOpenersTest, TheBuildingScreenOpensOnlyForABuildingThatMayOpen) {
    AlertList alerts;
    alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
    Recorder recorder;
    // A null building is turned away before the opening steps: no notice goes out and no screen is
    // created.
    scene->showNewBuildingLayer(nullptr);
    EXPECT_EQ(recorder.count(UI_OPEN_LAYER), 0u);
    EXPECT_EQ(scene->getChildByTag(51), nullptr);

    // The grave stays shut while the stronghold is below level 15.
    auto grave = std::make_shared<Building>();
    grave->setItemId(BuildingController::kGraveItemId);
    scene->showNewBuildingLayer(grave);
    EXPECT_EQ(recorder.count(UI_OPEN_LAYER), 0u);
    EXPECT_EQ(scene->getChildByTag(51), nullptr);
    // The list holds just the grave's alert, which also shows that the null building was refused
    // without a message.
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].titleKey, "W300012");
    EXPECT_EQ(alerts[0].message, "W300013");
    EXPECT_EQ(alerts[0].buttonKey, "B100033");

    auto farm = std::make_shared<Building>();
    farm->setId(44);
    farm->setItemId(100300);
    scene->showNewBuildingLayer(farm);
    EXPECT_EQ(recorder.count(UI_OPEN_LAYER), 1u);
    auto* screen = dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(51));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getBuildingId(), 44);
    EXPECT_TRUE(shown(screen));
}

TEST_F(MainSceneOpenersTest, TheMailShortcutBringsTheMailScreenBackFromUnderOthers) {
    scene->showNewMailLayer();
    TouchChainNode* mail = at(420);
    scene->showItemLayer();
    // Leaves the mail screen hidden below two later ones, so the shortcut has to find it by tag
    // instead of taking the front screen.
    scene->showVipLayer();
    ASSERT_TRUE(hidden(mail));
    Recorder recorder;
    scene->showMailLayerFromBottom();
    EXPECT_EQ(at(420), mail);
    EXPECT_TRUE(shown(mail));
    // The shortcut closes the screens opened over the mail, where a plain opener would only hide
    // them.
    EXPECT_EQ(scene->getChildByTag(30), nullptr);
    EXPECT_EQ(scene->getChildByTag(1380), nullptr);
    EXPECT_EQ(recorder.count(UI_OPEN_LAYER), 1u);
}

TEST_F(MainSceneOpenersTest, TheShortcutsOpenTheirScreenAfreshWhenItIsNotThere) {
    // The steps build on each other: vip gives way to 220, that to 420, and that to 30. Each
    // shortcut must remove the previous screen and create its own.
    scene->showVipLayer();
    scene->showMoreLayerFromBottom();
    EXPECT_EQ(scene->getChildByTag(1380), nullptr);
    EXPECT_TRUE(shown(at(220)));

    scene->showMailLayerFromBottom();
    EXPECT_EQ(scene->getChildByTag(220), nullptr);
    EXPECT_TRUE(shown(at(420)));

    scene->showItemLayerFromBottom();
    EXPECT_EQ(scene->getChildByTag(420), nullptr);
    EXPECT_TRUE(shown(at(30)));
}

TEST_F(MainSceneOpenersTest, TheAllianceShortcutOpensTheJoinScreenForAPlayerWithoutAnAlliance) {
    // The flag is handed on to the join screen, where it is read back.
    scene->showAllianceLayerFromBottom(true);
    auto* join = dynamic_cast<NewJoinAllianceLayer*>(scene->getChildByTag(1161));
    ASSERT_NE(join, nullptr);
    EXPECT_TRUE(join->isShowJoinAllianceWindow());
    EXPECT_EQ(scene->getChildByTag(1130), nullptr);

    AllianceDataManager::getInstance()->setAllianceId("al1");
    scene->showAllianceLayerFromBottom(true);
    EXPECT_EQ(scene->getChildByTag(1161), nullptr);
    EXPECT_TRUE(shown(at(1130)));
}

// The screen last added to the chain, if it is a blog screen.
SettingBlogLayer* lastBlog(MainScene& scene) {
    const std::vector<TouchChainNode*> added = scene.getAddedNodes();
    // Calling back() on an empty vector is undefined, hence the check. A last node of another
    // class also gives null, so callers need a single test.
    return added.empty() ? nullptr : dynamic_cast<SettingBlogLayer*>(added.back());
}

TEST_F(MainSceneOpenersTest, TheBlogOpensAsANewScreenInFront) {
    scene->showTaskLayer();
    TouchChainNode* before = at(190);
    ASSERT_NE(before, nullptr);
    ASSERT_TRUE(GameController::getInstance()->openBlogLayer());
    SettingBlogLayer* blog = lastBlog(*scene);
    ASSERT_NE(blog, nullptr);
    EXPECT_TRUE(shown(blog));
    // The blog is compared by priority and not looked up by tag: being above the task screen is
    // what puts it in front.
    EXPECT_GT(blog->getTouchChainPriority(), before->getTouchChainPriority());

    // A second opening is a second screen.
    ASSERT_TRUE(GameController::getInstance()->openBlogLayer());
    SettingBlogLayer* again = lastBlog(*scene);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, blog);
}

}  // namespace
}  // namespace scene_test
