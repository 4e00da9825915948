// The main scene: its fixed layers, touch forwarding, modes and end.

#include <algorithm>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "../../../support/LogCapture.h"
#include "Controller/GameController.h"
#include "Controller/MainController.h"
#include "Data/GlobalData.h"
#include "HeldLoad.h"
#include "Plugin/SFSClient.h"
#include "platform/FileUtils.h"
#include "MainSceneStage.h"
#include "View/CommonPopupLayer.h"
#include "View/Guide/NewTutorialLayer.h"
#include "View/KingdomMap/KingdomMapLayer.h"
#include "2d/TextureCache.h"
#include "View/Loading/LoadingLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/Main/VillageLayer.h"
#include "View/Main/VillageParticleLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/ServerMap/ServerMapLayer.h"
#include "View/World/Window/WorldWindowLayer.h"
#include "View/World/WorldMapLayer.h"
#include "audio/AudioEngine.h"
#include "ui/Button.h"

namespace scene_test {
namespace {

using Log = std::vector<std::string>;

// Checks the main scene apart from its stack of screens: the fixed layers built at init, the maps
// made on demand, touch forwarding, the switches between city, world, kingdom and server map, and
// the end of the scene. Each test starts with a fresh scene already running in city mode. A switch
// is judged by three things: the mode, the layers shown, and the end events posted in order. Small
// subclasses of the scene stand in where a map cannot be made or the player has no city. Work put
// off to the next tick is checked after a step().
class MainSceneTest : public SceneStage {};

// The list is in order of adding, which is not the order of the numbers: the top bar's 9001 comes
// after 9011, and the village's 2 after both.
TEST_F(MainSceneTest, InitBuildsTheFixedLayersInTheirOrderWithTagZOrderAndPriority) {
    EXPECT_EQ(addedPriorities(), (std::vector<int>{10001, 10025, 9010, 9011, 9001, 2, 3}));
    struct Row {
        TouchChainNode* layer;
        int tag;
        bool visible;
    };
    const Row rows[] = {
        {scene->getGuideLayer(), 10001, true},     {scene->getPopupLayer(), 10025, true},
        {scene->getMenuLayer(), 9010, true},       {scene->getMenuBottomLayer(), 9011, true},
        {scene->getUIMenuTopLayer(), 9001, false}, {scene->getVillageLayer(), 2, true},
        {scene->getVillageParticleLayer(), 3, true},
    };
    for (const Row& row : rows) {
        ASSERT_NE(row.layer, nullptr) << row.tag;
        EXPECT_EQ(row.layer->getTag(), row.tag);
        EXPECT_EQ(row.layer->getLocalZOrder(), row.tag);
        EXPECT_EQ(row.layer->getTouchChainPriority(), row.tag);
        EXPECT_EQ(row.layer->getParent(), scene) << row.tag;
        // shown() and hidden() are not opposites, since a layer that is visible but disabled is
        // neither. Asking both makes sure the two flags agree.
        EXPECT_EQ(shown(row.layer), row.visible) << row.tag;
        EXPECT_EQ(hidden(row.layer), !row.visible) << row.tag;
    }
    EXPECT_EQ(scene->getPopupLayer()->getGlobalZOrder(), 10025.0f);
    EXPECT_TRUE(scene->getMenuLayer()->hasShownAnimation());
}

// The tags 4, 5 and 6 belong to the world, kingdom and server maps. They must be absent here,
// because a map is made when it is first needed and not at init.
TEST_F(MainSceneTest, InitLeavesCityModeTheClockAndTheRegistration) {
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
    // The manual clock is set before the scene is made and has not moved yet, so the times match
    // exactly.
    EXPECT_EQ(scene->getInitTime(), kClockStart);
    EXPECT_TRUE(scene->isInited());
    EXPECT_TRUE(scene->isTouchForwarding());
    EXPECT_EQ(UIManager::getInstance()->getMainScene(), scene);
    // No map of another mode before its first switch.
    EXPECT_EQ(scene->getChildByTag(4), nullptr);
    EXPECT_EQ(scene->getChildByTag(5), nullptr);
    EXPECT_EQ(scene->getChildByTag(6), nullptr);
    // The frame restores a cleared registration.
    UIManager::getInstance()->setMainScene(nullptr);
    step();
    EXPECT_EQ(UIManager::getInstance()->getMainScene(), scene);
}

TEST_F(MainSceneTest, TheSceneIsAnnouncedOnceOnTheTickAfterInit) {
    // Lets the stage's own scene make its announcement first; otherwise the recorder would count
    // that one along with the second scene's.
    step();
    Recorder recorder;
    MainScene* second = MainScene::create();
    ASSERT_NE(second, nullptr);
    // The second scene is never run, so the director does not hold it. This reference keeps it
    // alive through the frames below, and the release at the end gives it back.
    second->retain();
    EXPECT_EQ(recorder.count("app_did_enter_main_scene"), 0u);
    step();
    EXPECT_EQ(recorder.count("app_did_enter_main_scene"), 1u);
    step(1.0f / 60, 5);
    EXPECT_EQ(recorder.count("app_did_enter_main_scene"), 1u);
    second->release();
}

// The layers are hidden first because a getter that laid out or made its layer again would show
// it. Seven nodes at the end means that nothing was added twice.
TEST_F(MainSceneTest, MemberGettersReturnTheSameLayersAndFindingShowsNothingAgain) {
    auto* guide = scene->getGuideLayer();
    auto* city = scene->getVillageLayer();
    guide->setVisible(false);
    city->setVisible(false);
    EXPECT_EQ(scene->getGuideLayer(), guide);
    EXPECT_EQ(scene->getVillageLayer(), city);
    EXPECT_FALSE(guide->isVisible());
    EXPECT_FALSE(city->isVisible());
    EXPECT_EQ(scene->getAddedNodes().size(), 7u);
}

TEST_F(MainSceneTest, CreatingAMapShowsTheGuideAndPopupLayersAgainFindingItDoesNot) {
    scene->getGuideLayer()->setVisible(false);
    scene->getPopupLayer()->setVisible(false);
    // The first call makes the map, and adding it shows the guide and popup layers. The second
    // call finds the same map and must leave the guide hidden, or each lookup would undo a
    // caller's hiding.
    KingdomMapLayer* kingdom = scene->getKingdomMapLayer();
    ASSERT_NE(kingdom, nullptr);
    EXPECT_TRUE(shown(kingdom));
    EXPECT_TRUE(scene->getGuideLayer()->isVisible());
    EXPECT_TRUE(scene->getPopupLayer()->isVisible());
    scene->getGuideLayer()->setVisible(false);
    EXPECT_EQ(scene->getKingdomMapLayer(), kingdom);
    EXPECT_FALSE(scene->getGuideLayer()->isVisible());
}

// A map layer whose making always fails, and a scene whose server-map getter
// would make it.
class UnmadeMap : public TouchChainNodeLayer {
public:
    // Returning null is how a layer reports that it could not be made, so the getter's failure
    // path runs without a broken resource.
    static UnmadeMap* create() { return nullptr; }
};

class SceneWithAnUnmadeMap : public MainScene {
public:
    // Unlike create(), this returns a scene that is not autoreleased. The caller owns the
    // reference and must release it; a failed init releases it here.
    static SceneWithAnUnmadeMap* make() {
        auto* made = new SceneWithAnUnmadeMap();
        if (!made->init()) {
            made->release();
            return nullptr;
        }
        return made;
    }
    // Goes through the scene's own find-or-create helper, with the name that the failure is to be
    // logged under.
    UnmadeMap* getUnmadeMap() { return findOrCreateMapLayer(map, 6, "getServerMapLayer"); }
    // The slot the helper keeps the made layer in. It must stay null after a failure, so that no
    // caller takes it for a map.
    UnmadeMap* map = nullptr;
};

TEST_F(MainSceneTest, AMapLayerThatCannotBeMadeIsLoggedUnderItsGetterAndLeavesTheSceneAsItWas) {
    SceneWithAnUnmadeMap* other = SceneWithAnUnmadeMap::make();
    ASSERT_NE(other, nullptr);
    // A map that is made shows the guide again, so a guide that is still hidden at the end proves
    // the failed attempt never got that far.
    other->getGuideLayer()->setVisible(false);
    const std::size_t children = other->getChildrenCount();
    const std::size_t chain = other->getChainNodes().size();
    LogCapture log;
    EXPECT_EQ(other->getUnmadeMap(), nullptr);
    EXPECT_TRUE(log.contains("MainScene::getServerMapLayer"));
    EXPECT_EQ(other->map, nullptr);
    EXPECT_EQ(other->getChildrenCount(), children);
    EXPECT_EQ(other->getChainNodes().size(), chain);
    // No hook ran: the guide layer is not shown again.
    EXPECT_FALSE(other->getGuideLayer()->isVisible());
    other->release();
}

// One call adds two nodes: the map at 4 and its window layer at 10000, which makes 7 + 2 = 9. A
// second call finds both and adds nothing.
TEST_F(MainSceneTest, TheFirstWorldMapBringsAHiddenWindowLayerIntoTheChain) {
    WorldMapLayer* world = scene->getWorldMapLayer();
    ASSERT_NE(world, nullptr);
    WorldWindowLayer* windows = scene->getWorldWindowLayer();
    ASSERT_NE(windows, nullptr);
    EXPECT_EQ(world->getWindowLayer(), windows);
    EXPECT_EQ(windows->getLocalZOrder(), 10000);
    EXPECT_EQ(windows->getTouchChainPriority(), 10000);
    EXPECT_EQ(windows->getContentSize().width, kViewWidth);
    // The window layer waits in the chain switched off, so it takes no touches while no window is
    // open.
    EXPECT_TRUE(hidden(windows));
    EXPECT_EQ(addedPriorities(), (std::vector<int>{10001, 10025, 9010, 9011, 9001, 2, 3, 4, 10000}));
    EXPECT_EQ(scene->getWorldMapLayer(), world);
    EXPECT_EQ(scene->getAddedNodes().size(), 9u);
}

TEST_F(MainSceneTest, AMapClosedByItsTagIsMadeAgainWithItsWindowsNotReadAfterItIsGone) {
    scene->switchToWorldMode();
    WorldWindowLayer* windows = scene->getWorldWindowLayer();
    ASSERT_NE(windows, nullptr);
    // The map is closed like any screen, while the scene had it at hand from the switch. The
    // getter must notice that it is gone and not return the old pointer.
    scene->doCloseLayer(WorldMapLayer::kTag);
    EXPECT_EQ(scene->getChildByTag(WorldMapLayer::kTag), nullptr);
    // Closing a screen over the world shows the map layer again: a new one.
    WorldMapLayer* again = scene->getWorldMapLayer();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(scene->getChildByTag(WorldMapLayer::kTag), again);
    // The window layer outlives the map, and the new map is joined to the same one instead of
    // getting a second.
    EXPECT_EQ(again->getWindowLayer(), windows);
    scene->showMenuLayer();
    EXPECT_FALSE(hidden(again));
}

TEST_F(MainSceneTest, TouchForwardingFollowsPauseResumeAndTheChainFlag) {
    Log log;
    Screen* node = placeScreen("node", 100, &log);
    // A node that takes clicks shows whether the tap got through the chain. The recorder shows
    // separately whether the scene itself handled the touch.
    node->takesClicks = true;
    Recorder recorder;
    struct Case {
        std::function<void()> set;
        bool reaches;
    };
    // The rows build on each other: each pair switches forwarding off and on again, so their order
    // matters.
    const Case cases[] = {
        {[&] { scene->pauseGame(); }, false},
        {[&] { scene->resumeGame(); }, true},
        {[&] { scene->setTouchChainEnabled(false); }, false},
        {[&] { scene->setTouchChainEnabled(true); }, true},
    };
    for (const Case& c : cases) {
        log.clear();
        recorder.posted.clear();
        c.set();
        tap(300, 300);
        EXPECT_EQ(std::count(log.begin(), log.end(), "node:click") == 1, c.reaches);
        // One tap counts twice, for its begin and its end. The 0 after the name is the mode, here
        // the city.
        EXPECT_EQ(recorder.count(std::string(UI_IDLE_GUIDE_USER_TOUCH_EVENT) + " 0"), c.reaches ? 2u : 0u);
    }
}

TEST_F(MainSceneTest, BeganMovedAndEndedPostTheIdleTouchWithTheModeCancelledDoesNot) {
    Recorder recorder;
    // The drag has two moves between begin and end, so 1 + 2 + 1 = 4 posts are expected.
    view->drag(engine::ViewPoint{100, 100}, engine::ViewPoint{100, 300}, 2, 1.0f / 60);
    const std::string idle = std::string(UI_IDLE_GUIDE_USER_TOUCH_EVENT) + " 0";
    // Began, two moves, ended.
    EXPECT_EQ(recorder.count(idle), 4u);
    recorder.posted.clear();
    const intptr_t id = 3;
    const float x = 50, y = 50;
    // The touch is begun and cancelled by hand, since tap() and drag() both finish with an end.
    // Just the begin may post.
    view->handleTouchesBegin(1, &id, &x, &y);
    view->handleTouchesCancel(1, &id, &x, &y);
    EXPECT_EQ(recorder.posted, (Log{idle}));
    // The mode is read at the time of the touch: after this change the posts carry 2, the kingdom
    // map.
    scene->setSceneMode(MainScene::KingdomMap);
    recorder.posted.clear();
    tap(10, 10);
    EXPECT_EQ(recorder.count(std::string(UI_IDLE_GUIDE_USER_TOUCH_EVENT) + " 2"), 2u);
}

struct SwitchCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // A plain function pointer is enough, as the lambdas in the list capture nothing.
    void (*switchTo)(MainScene*);
    MainScene::SceneMode mode;
    int mapTag;
    const char* endEvent;
};

// The stage is already a test fixture, so the parameter comes in through the interface class.
// Deriving from TestWithParam would bring in a second Test base.
class ModeSwitchTest : public SceneStage, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ModeSwitchTest, SwitchFromTheCityLaysOutTheModeAndEndsWithItsEvents) {
    const SwitchCase& c = GetParam();
    Recorder recorder;
    c.switchTo(scene);
    EXPECT_EQ(scene->getSceneMode(), c.mode);
    // The lookup by tag gives a general node; the cast is needed to ask for the chain flag as well
    // as the visibility.
    auto* map = dynamic_cast<TouchChainNode*>(scene->getChildByTag(c.mapTag));
    ASSERT_NE(map, nullptr);
    EXPECT_TRUE(shown(map));
    EXPECT_TRUE(hidden(scene->getVillageLayer()));
    EXPECT_TRUE(hidden(scene->getVillageParticleLayer()));
    EXPECT_TRUE(shown(scene->getMenuLayer()));
    EXPECT_TRUE(shown(scene->getMenuBottomLayer()));
    EXPECT_TRUE(hidden(scene->getUIMenuTopLayer()));
    EXPECT_EQ(scene->getMenuLayer()->getLaidOutMode(), static_cast<int>(c.mode));
    EXPECT_EQ(scene->getMenuBottomLayer()->getLaidOutMode(), static_cast<int>(c.mode));
    // The mode's own end event comes first and the common one second, so a listener to the common
    // event can rely on the specific one having gone out.
    EXPECT_EQ(recorder.posted, (Log{c.endEvent, UI_MAIN_SCENE_SWITCH_END_EVENT}));

    // And back to the city.
    recorder.posted.clear();
    scene->switchToCityMode();
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
    EXPECT_TRUE(shown(scene->getVillageLayer()));
    // Going back hides the map but does not remove it, so the pointer taken above is still good
    // and the next switch can use the same map.
    EXPECT_TRUE(hidden(map));
    EXPECT_EQ(recorder.posted, (Log{UI_SWITCH_TO_VILLAGE_END_EVENT, UI_MAIN_SCENE_SWITCH_END_EVENT}));
}

// All three switches start from the city. The last argument names each run after its row instead
// of its index.
INSTANTIATE_TEST_SUITE_P(
    Modes, ModeSwitchTest,
    ::testing::Values(SwitchCase{"world", [](MainScene* s) { s->switchToWorldMode(); }, MainScene::World, 4,
                                 UI_SWITCH_TO_WORLD_END_EVENT},
                      SwitchCase{"kingdom", [](MainScene* s) { s->switchToKingdomMapMode(); }, MainScene::KingdomMap, 5,
                                 UI_SWITCH_TO_KINGDOM_MAP_END_EVENT},
                      SwitchCase{"server", [](MainScene* s) { s->switchToServerMapMode(); }, MainScene::ServerMap, 6,
                                 UI_SWITCH_TO_SERVER_MAP_END_EVENT}),
    [](const ::testing::TestParamInfo<SwitchCase>& info) { return std::string(info.param.name); });

TEST_F(MainSceneTest, TheWorldMapIsCentredOnThePlayersCityAndTheOtherMapsAreUpdated) {
    scene->switchToWorldMode();
    WorldMapLayer* world = scene->getWorldMapLayer();
    ASSERT_TRUE(world->hasTarget());
    // The stage puts the city at tile (120, 340) on world server 7, and the target carries the
    // server number in z.
    EXPECT_EQ(world->getTarget().x, 120.0f);
    EXPECT_EQ(world->getTarget().y, 340.0f);
    EXPECT_EQ(world->getTarget().z, 7.0f);
    scene->switchToKingdomMapMode();
    // The kingdom map's update asks for its sheet.
    const std::vector<std::string> loads = engine::TextureCache::getInstance().getPendingAsyncFiles();
    // It is enough that the sheet has been requested; the test does not wait for the load to
    // finish.
    EXPECT_NE(std::find(loads.begin(), loads.end(), "plist/kingdom-map-0.pvr.ccz"), loads.end());
    EXPECT_TRUE(hidden(world));
    scene->switchToServerMapMode();
    EXPECT_TRUE(scene->getServerMapLayer()->isMapShown());
    EXPECT_TRUE(hidden(scene->getKingdomMapLayer()));
}

TEST_F(MainSceneTest, LeavingTheWorldRestoresItsMenusAndClosesTheCommonWindows) {
    scene->switchToWorldMode();
    scene->hideWorldMapAllMenu();
    // The popup layer must exist before the switch, or finding none afterwards would prove
    // nothing.
    ASSERT_NE(scene->getCommonPopupLayer(), nullptr);
    EXPECT_FALSE(scene->getMenuBottomLayer()->isVisible());
    scene->switchToKingdomMapMode();
    EXPECT_TRUE(scene->getMenuBottomLayer()->isVisible());
    step();  // the close runs on the next tick
    EXPECT_EQ(scene->getChildByTag(CommonPopupLayer::kTag), nullptr);
}

// The main controller's own switch: a request to go back to the city, with
// an event to post after it, reaches the running scene.
TEST_F(MainSceneTest, TheMainControllersCityRequestSwitchesTheRunningSceneAndPostsItsEvent) {
    // The request travels only as a notification, so the controller has to exist before it is
    // posted.
    ASSERT_NE(MainController::getInstance(), nullptr);
    scene->switchToWorldMode();
    ASSERT_EQ(scene->getSceneMode(), MainScene::World);
    int opened = 0;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&opened](const engine::Notice&) { ++opened; }, "open_after_city");
    engine::ValueMap request{{"after_event", engine::Value("open_after_city")}};
    engine::NotificationCenter::getInstance().postNotification(UI_SWITCH_TO_VILLAGE_START_EVENT, &request);
    // There is no step() in between: the switch and the follow-up event both happen while the
    // request is being posted.
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
    EXPECT_EQ(opened, 1);
    // The observer holds a reference to the local counter, so it must be gone before the test
    // returns.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

// The game controller's confirmed restart on the real main scene: the
// confirmation stacks on the scene's own popup layer, and once confirmed the
// running scene fades out for a second before the load starts again.
TEST_F(MainSceneTest, AConfirmedRestartFadesTheRunningSceneOutBeforeTheLoadStartsAgain) {
    held_load::holdTheNetwork();
    GameController* controller = GameController::getInstance();
    ASSERT_NE(controller, nullptr);
    engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/sdk/test/", true);
    engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/alerts", true);
    GlobalData::purge();
    controller->restartGame();
    // Taken by reference, so the check after the tap sees the popup layer's current list and not a
    // copy from before it.
    const auto& windows = scene->getPopupLayer()->getWindows();
    ASSERT_EQ(windows.size(), 1u);
    auto* confirm = dynamic_cast<CommonConfirmWindowWidget*>(windows.back());
    ASSERT_NE(confirm, nullptr);
    const engine::Size size = confirm->getRightButton()->getContentSize();
    // Half the button's size is its centre in its own space. It is turned into world coordinates,
    // which is what tap() takes.
    const engine::Vec2 at =
        confirm->getRightButton()->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tap(at.x, at.y);
    EXPECT_TRUE(windows.empty());
    // The fade is the one action on the scene, and the restart hangs on its end.
    EXPECT_EQ(scene->getNumberOfRunningActions(), 1u);
    // Half a second in, the one-second fade is still running: the scene is partly transparent and
    // no load has started. The next step brings the total to 1.1 seconds, past the end.
    step(0.5f);
    EXPECT_EQ(held_load::loadsStarted(), 0) << "the restart waits for the fade";
    EXPECT_LT(scene->getOpacity(), 255);
    step(0.6f);
    EXPECT_EQ(held_load::loadsStarted(), 1);
    GlobalData::purge();
}

TEST_F(MainSceneTest, ASwitchWhileAScreenIsOpenOnlyClosesIt) {
    scene->openLayer(Screen::create("shop"));
    Recorder recorder;
    // With a screen open the first request is used up by closing it: the scene stays in the city,
    // makes no world map and posts the city's end events. The same call again, with no screen
    // left, does the switch.
    scene->switchToWorldMode();
    EXPECT_FALSE(scene->hasUILayers());
    EXPECT_EQ(scene->getChildByTag(2000), nullptr);
    EXPECT_EQ(scene->getSceneMode(), MainScene::City);
    EXPECT_EQ(scene->getChildByTag(4), nullptr);
    EXPECT_EQ(scene->getMenuBottomLayer()->getLaidOutMode(), 0);
    EXPECT_TRUE(shown(scene->getVillageLayer()));
    EXPECT_EQ(recorder.posted, (Log{UI_SWITCH_TO_VILLAGE_END_EVENT, UI_MAIN_SCENE_SWITCH_END_EVENT}));
    recorder.posted.clear();
    scene->switchToWorldMode();
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
    EXPECT_EQ(recorder.posted, (Log{UI_SWITCH_TO_WORLD_END_EVENT, UI_MAIN_SCENE_SWITCH_END_EVENT}));
}

TEST_F(MainSceneTest, ASwitchToTheCurrentModeOnlyPostsItsEndEvents) {
    // Hidden by hand to show that no layout runs: the village stays hidden, and the menu keeps -1,
    // its value before any mode was laid out.
    scene->getVillageLayer()->setVisible(false);
    Recorder recorder;
    scene->switchToCityMode();
    EXPECT_FALSE(scene->getVillageLayer()->isVisible());
    EXPECT_EQ(scene->getMenuLayer()->getLaidOutMode(), -1);
    EXPECT_EQ(recorder.posted, (Log{UI_SWITCH_TO_VILLAGE_END_EVENT, UI_MAIN_SCENE_SWITCH_END_EVENT}));
}

// A scene whose player has no city record.
class CitylessScene : public MainScene {
public:
    static CitylessScene* create() { return engine::initAutoreleased(new (std::nothrow) CitylessScene()); }

protected:
    // The one thing changed in this scene: the record that a switch asks for comes back empty.
    std::shared_ptr<Village> getCityRecord() override { return nullptr; }
};

TEST_F(MainSceneTest, ASwitchWithoutACityRecordIsRefusedBeforeTheModeChanges) {
    auto* cityless = CitylessScene::create();
    ASSERT_NE(cityless, nullptr);
    // The new scene becomes the running one during the next frame. Log and recorder are set up
    // after that, so they hold nothing from its start.
    director().replaceScene(cityless);
    step();
    LogCapture logs;
    Recorder recorder;
    cityless->switchToWorldMode();
    EXPECT_EQ(cityless->getSceneMode(), MainScene::City);
    EXPECT_EQ(cityless->getChildByTag(4), nullptr);
    EXPECT_TRUE(shown(cityless->getVillageLayer()));
    // A refused switch posts no end events, so a caller that waits for one gets no answer.
    EXPECT_TRUE(recorder.posted.empty());
    EXPECT_TRUE(logs.contains("no city record"));
}

TEST_F(MainSceneTest, NextModeGoesCityWorldCityAndFromEitherMapToTheWorld) {
    struct Case {
        MainScene::SceneMode from;
        MainScene::SceneMode to;
    };
    const Case cases[] = {{MainScene::City, MainScene::World},
                          {MainScene::World, MainScene::City},
                          {MainScene::KingdomMap, MainScene::World},
                          {MainScene::ServerMap, MainScene::World}};
    for (const Case& c : cases) {
        // Sets the starting point of each row directly, so a row does not depend on where the one
        // before it ended.
        scene->setSceneMode(c.from);
        scene->switchToNextMode();
        EXPECT_EQ(scene->getSceneMode(), c.to) << c.from;
    }
}

TEST_F(MainSceneTest, TheEndStopsTheSoundAnnouncesTheExitAndClearsTheRegistration) {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    audio.playBackgroundMusic("music.mp3", true);
    audio.playEffect("click.mp3");
    Recorder recorder;
    // The empty scene takes over in the frame that follows, and the main scene's end runs then.
    // The recorder and the sounds must be in place before that.
    director().replaceScene(engine::Scene::create());
    step();
    EXPECT_EQ(recorder.count("app_did_exit_main_scene"), 1u);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(audio.getPlayingEffects().empty());
    // A running scene registers itself again each frame, so an empty registration after a frame
    // also shows that the old scene no longer gets any.
    EXPECT_EQ(UIManager::getInstance()->getMainScene(), nullptr);
}

}  // namespace
}  // namespace scene_test
