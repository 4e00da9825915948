// The world controller's windows on the popup host: the confirmation before
// an action ends the running protection shield, the lord question and the
// gold-gathering tip of the march setup, and the world map's zoom.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <memory>
#include <string>
#include <vector>

#include "../View/Window/HostedWindowStage.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Controller/WorldController.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "View/UIManager.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/World/Battle/GatherGoldTipWindow.h"
#include "View/World/Battle/TakeHeroWindow.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/Background/WorldMapBackgroundLayer.h"
#include "View/World/WorldMapLayer.h"
#include "base/RefCounted.h"
#include "base/ReleasePool.h"
#include "platform/UserStore.h"
#include "core/Clock.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

// Also the first part of the stored key for the gold tip setting, so the setting belongs to this
// player.
constexpr const char* kPlayer = "lord-shield";

std::string worldFixtures() { return std::string(KC_TEST_FIXTURES) + "/world_windows"; }

// Stage for the controller's windows on the popup host. It loads real layouts and texts, declares
// which buff types are the shield, and gives the tests a counting action to hand to
// checkSelfMagicShield. Whether a shield runs is decided by the buffs a test adds with
// playerBuff().
class WorldControllerWindowsTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        engine::FileUtils::getInstance().setSearchPaths({alertFixtures(), worldFixtures(), fixtures()});
        // Loads the texts behind the codes, so the tests can compare words such as "Shield" or
        // "Cancel".
        LanguageConfig::getInstance()->loadPath(worldFixtures() + "/texts.properties");
        GameUser::getInstance()->setId(kPlayer);
        GameUser::getInstance()->setTimeDiff(0);
        // The user store can outlast a test, and a "never show" left there by the gold tip test
        // would keep the tip hidden the next time.
        engine::UserStore::getInstance().deleteValueForKey(std::string(kPlayer) + "should_show_gather_gold_tip");
        // The shield stands for the buff types 100 and 101.
        if (shieldRecord) {
            CityBuffDesc::addCityBuffDesc({{"id", engine::Value(1300)}, {"status", engine::Value("100|101")}});
        }
    }
    // The shield's record, read with the other tables.
    bool shieldRecord = true;
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        EffectDataManager::getInstance()->resetAllData();
        WorldDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->setId("");
        HostedWindowStage::TearDown();
    }

    // A buff of the player; times in seconds of the server clock.
    static void playerBuff(int id, int type, int64_t start, int64_t end) {
        EffectDataManager::getInstance()->addCityBuffData({{"id", engine::Value(id)},
                                                           {"buff_type", engine::Value(type)},
                                                           {"starttime", engine::Value(start)},
                                                           {"endtime", engine::Value(end)}});
    }
    static int64_t nowSeconds() { return engine::Clock::nowMillis() / 1000; }
    static std::string textOf(BaseAdaptiveWindowWidget* window, const char* name) {
        engine::Text* text = ui_get_child_text(window->getRootWidget(), name);
        return text != nullptr ? text->getString() : "<none>";
    }

    static WorldController& controller() { return *WorldController::getInstance(); }
    // Counts the runs of action, so a test can tell not run, run once and run twice apart.
    int ran = 0;
    std::function<void()> action = [this] { ++ran; };
};

}  // namespace

TEST_F(WorldControllerWindowsTest, WithoutARunningShieldTheActionRunsAtOnce) {
    // Start and end are offsets in seconds from now: -100 and -1 make a shield that ended a second
    // ago. Type 0 adds no buff. The last case is running, but its type 7 is not in "100|101".
    const struct {
        const char* what;
        int type;
        int64_t start;
        int64_t end;
    } cases[] = {
        {"no buff", 0, 0, 0},
        {"the shield ran out", 100, -100, -1},
        {"the shield never started", 101, 0, 3600},
        {"another buff", 7, -100, 3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EffectDataManager::getInstance()->resetAllData();
        // A start of 0 is passed on as 0 itself, not as "now": such a shield has not started,
        // although its end lies an hour ahead.
        if (c.type != 0) playerBuff(1, c.type, c.start == 0 ? 0 : nowSeconds() + c.start, nowSeconds() + c.end);
        ran = 0;
        controller().checkSelfMagicShield(action, false);
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(stack().empty());
    }
}

TEST_F(WorldControllerWindowsTest, ARunningShieldAsksFirstWithTheTextsOfTheAction) {
    const struct {
        bool moveCity;
        const char* title;
        const char* text;
    } cases[] = {
        {false, "Shield", "This ends your shield."},
        {true, "Move with the shield", "Moving into the war zone ends your shield."},
    };
    // Another buff runs beside the shield and is added first. The shield has the second listed
    // type, 101, so the check has to look past the first buff and the first type.
    playerBuff(1, 7, nowSeconds() - 100, nowSeconds() + 3600);
    playerBuff(2, 101, nowSeconds() - 100, nowSeconds() + 3600);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moveCity);
        // The window is asked for anew for each answer, since a tap on either button closes it.
        for (bool confirm : {false, true}) {
            ran = 0;
            controller().checkSelfMagicShield(action, c.moveCity);
            EXPECT_EQ(ran, 0);
            ASSERT_EQ(stack().size(), 1u);
            auto* ask = dynamic_cast<CommonConfirmWindowWidget*>(stack().back());
            ASSERT_NE(ask, nullptr);
            EXPECT_EQ(textOf(ask, "Label_Title"), c.title);
            EXPECT_EQ(textOf(ask, "Label_text"), c.text);
            // "B100033" confirms on the right, "B100034" cancels on the left.
            engine::Widget* root = ask->getRootWidget();
            EXPECT_EQ(ui_get_child_text(ui_get_child_widget(root, "Panel_right"), "Label")->getString(), "OK");
            EXPECT_EQ(ui_get_child_text(ui_get_child_widget(root, "Panel_left"), "Label")->getString(), "Cancel");
            tapOn(confirm ? static_cast<engine::Node*>(ask->getRightButton()) : ask->getLeftButton());
            EXPECT_EQ(ran, confirm ? 1 : 0);
            EXPECT_TRUE(stack().empty());
        }
    }
}

TEST_F(WorldControllerWindowsTest, WithoutAnActionNothingHappens) {
    // No shield runs here, so the action would be called at once; calling an empty std::function
    // throws, so it has to be tested first.
    controller().checkSelfMagicShield(nullptr, false);
    EXPECT_TRUE(stack().empty());
}

// The same stage without the shield's record.
class WorldControllerWindowsWithoutShieldTest : public WorldControllerWindowsTest {
protected:
    // Set in the constructor because gtest runs SetUp after it, and SetUp is where the flag is
    // read.
    WorldControllerWindowsWithoutShieldTest() { shieldRecord = false; }
};

TEST_F(WorldControllerWindowsWithoutShieldTest, WithoutTheShieldsRecordNothingHappens) {
    // Without the record the action is dropped: it neither runs nor is asked about. That differs
    // from a known shield that is not running, where it runs at once.
    controller().checkSelfMagicShield(action, false);
    EXPECT_EQ(ran, 0);
    EXPECT_TRUE(stack().empty());
}

TEST_F(WorldControllerWindowsTest, TheLordQuestionIsShownOnTheHost) {
    controller().showTakeHeroWindow();
    ASSERT_EQ(stack().size(), 1u);
    EXPECT_NE(dynamic_cast<TakeHeroWindow*>(stack().back()), nullptr);
    // Without its layout it is not shown.
    engine::FileUtils::getInstance().setSearchPaths({alertFixtures()});
    controller().showTakeHeroWindow();
    // The first window is still open, so a count of 1 means that no second one was added.
    EXPECT_EQ(stack().size(), 1u);
}

TEST_F(WorldControllerWindowsTest, TheGoldTipIsShownOnlyForAStoredGemMineWhileThePlayerWantsIt) {
    // A gem mine and a wood field of kingdom 1, from a map answer.
    const auto store = [](int x, int type) {
        // Type 8 is the gem mine and 4 the wood field used below; both go in through a map answer
        // with just the fields the test needs.
        engine::ValueMap tile{{"x", engine::Value(x)}, {"y", engine::Value(20)}, {"server_id", engine::Value(1)},
                              {"type", engine::Value(type)}};
        WorldDataManager::getInstance()->addTileDatas(
            {{"map_data", engine::Value(engine::ValueVector{engine::Value(tile)})}});
        return TileData::generateId(WorldPoint{static_cast<float>(x), 20, 1});
    };
    const int64_t mine = store(10, 8);
    const int64_t wood = store(12, 4);
    ASSERT_NE(WorldDataManager::getInstance()->getTileData(mine), nullptr);
    // Nothing is stored at x 14, so this covers the unknown tile, and the wood field covers the
    // wrong type.
    controller().showGatherGoldTipWindow(TileData::generateId(WorldPoint{14, 20, 1}));
    controller().showGatherGoldTipWindow(wood);
    EXPECT_TRUE(stack().empty());
    controller().showGatherGoldTipWindow(mine);
    ASSERT_EQ(stack().size(), 1u);
    auto* tip = dynamic_cast<GatherGoldTipWindow*>(stack().back());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getMaskOpacity(), 200);
    EXPECT_EQ(tip->getAnchorPoint(), engine::Vec2(0, 1));
    // The anchor (0, 1) is the window's top left corner, so its upper edge lies at 1136 - 254 =
    // 882.
    EXPECT_EQ(tip->getPosition(), engine::Vec2(0, 1136 - 254));
    tip->doCloseWindow();
    step();
    ASSERT_TRUE(stack().empty());

    // A post reaches observers registered by then, so the controller has to exist before the
    // notification is sent.
    ASSERT_NE(WorldController::getInstance(), nullptr);
    engine::NotificationCenter::getInstance().postNotification("ui_world_never_show_gather_gold_tip");
    // The same mine showed the tip a moment ago, so the player's choice is what holds it back now.
    controller().showGatherGoldTipWindow(mine);
    EXPECT_TRUE(stack().empty());
}

TEST_F(WorldControllerWindowsTest, TheMapScaleIsTheBackgroundsZoomAndOneWithoutIt) {
    UIManager* ui = UIManager::getInstance();
    MainScene* previous = ui->getMainScene();
    // The UI manager is shared, so the previous scene is kept aside and put back at the end. With
    // no main scene the scale falls back to 1.
    ui->setMainScene(nullptr);
    EXPECT_EQ(controller().getWorldMapScale(), 1.0f);
    ui->setMainScene(scene);
    WorldMapLayer* map = scene->getWorldMapLayer();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(map->getWindowLayer(), nullptr);
    // The map exists by now but has no background yet, which also gives 1.
    EXPECT_EQ(controller().getWorldMapScale(), 1.0f);

    // The real background, zoomed in by a jump to a tile at a scale.
    auto* background = WorldMapBackgroundLayer::create();
    ASSERT_NE(background, nullptr);
    map->addChild(background);
    map->setBackgroundLayer(background);
    background->goTo(WorldPoint{120, 340, 1}, 0, 1.2f);
    EXPECT_FLOAT_EQ(controller().getWorldMapScale(), 1.2f);
    // The window layer is part of the test.
    WorldWindowLayer* windows = map->getWindowLayer();
    map->setWindowLayer(nullptr);
    // The background is still zoomed to 1.2, yet without the window layer the answer is 1 again.
    EXPECT_EQ(controller().getWorldMapScale(), 1.0f);
    // Restores the layers before the scene is handed back, so the map keeps no pointer to the
    // test's background.
    map->setWindowLayer(windows);
    map->setBackgroundLayer(nullptr);
    ui->setMainScene(previous);
}

TEST_F(WorldControllerWindowsTest, TheWorldPopupHostRegistersWithTheControllerWhileItLives) {
    WorldController* world = WorldController::getInstance();
    ASSERT_NE(world, nullptr);
    WorldWindowLayer* host = WorldWindowLayer::create();
    ASSERT_NE(host, nullptr);
    host->retain();
    // Creating the host is enough to register it; the test makes no call to set it.
    EXPECT_EQ(world->getWorldWindowLayer(), host);
    host->release();
    // The release gave back the test's own reference. The one from create() is still in the pool,
    // and draining it destroys the host, which then has to take itself out of the controller.
    engine::ReleasePool::getInstance().drain();
    EXPECT_EQ(world->getWorldWindowLayer(), nullptr);
}
