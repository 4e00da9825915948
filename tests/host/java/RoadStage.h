#pragma once
// The stage of the road tests that drive screens: the view the taps go
// through, the main scene with its popup layer as the game places them, the
// log-in on a scripted answer, the building screens opened by id, the
// confirmation window's yes, the requests the server received, and the end of
// a screen's wait as the server took the request. City tests take
// CityRoadStage, which loads a table database and starts the city's managers
// first. Everything runs on the test thread, which plays both the worker pump
// and the GL thread; the helpers that assert are called under
// ASSERT_NO_FATAL_FAILURE.

#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/MainSceneRegistry.h"
#include <gtest/gtest.h>

#include "TableReset.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../../Classes/Config/TableDatabaseFile.h"
#include "2d/ColorLayer.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "Config/Building/BuildingConfig.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "core/Clock.h"
#include "ScriptedGameServer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "View/Window/TutorialWindowWidget.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "platform/FileUtils.h"
#include "ui/Button.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace road {

// How the server takes the requests of a test.
enum class Answer {
    Accepted,    // answered at once and taken
    Refused,     // answered at once with a refusal
    Unanswered,  // not answered in time: the screen's wait times out
};

inline const char* answerName(Answer answer) {
    switch (answer) {
        case Answer::Accepted: return "accepted";
        case Answer::Refused: return "refused";
        case Answer::Unanswered: return "unanswered";
    }
    return "";
}


class RoadStage : public RoadTest {
protected:
    // The design height of the view; view points count from its top.
    static constexpr float kHeight = 1136;
    // The server's own now in the scenarios, in milliseconds.
    static constexpr int64_t kServerNow = 1700000000000;
    // How long a wait that must not end yet is watched.
    static constexpr std::chrono::milliseconds kQuietWait{300};
    // The building screen's tag on the main scene.
    static constexpr int kBuildingScreenTag = 51;

    // The layouts the game ships, under assets/.
    static void useShippedLayouts() {
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../../assets/"});
    }

    // The view of the name on the director, and the spinner's frame the
    // waiting screens show.
    void openView(const char* name) {
        view = engine::GlView::create(name, 640, kHeight);
        view->setDesignResolutionSize(640, kHeight, engine::ResolutionPolicy::FixedWidth);
        engine::Director::getInstance().setGlView(view);
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
    }

    // Starts the server on the scenario and logs in on it until the login
    // ends, the extra notifications were posted and ready holds.
    void logInOn(const std::string& scenario, const std::vector<std::string>& notices = {},
                 const std::function<bool()>& ready = nullptr) {
        ASSERT_NO_FATAL_FAILURE(startServer(server_, scenario));
        rememberEndpoint(server_, "kingdom");
        std::vector<std::string> names{"loading_user_login_ok", "sfs_login_success"};
        names.insert(names.end(), notices.begin(), notices.end());
        GlPosts login(names);
        AccountManager::getInstance()->doLogin();
        ASSERT_TRUE(pumpUntil([&] {
            for (const std::string& name : names) {
                if (!login.has(name)) return false;
            }
            return ready == nullptr || ready();
        })) << HostControl::posted();
    }

    // The player in alliance a1, the city's clock at the server's now.
    static void joinAllianceAtServerNow() {
        AllianceDataManager::getInstance()->setAllianceId("a1");
        GameUser::getInstance()->setTimeDiff(kServerNow - client_timestamp());
    }
    // Moves the server's clock on, as a wait's time-out counts it.
    // Time passes for the game: the client's clock moves, and the server's
    // time, read through it, with it. From then on the clock is a manual one
    // that moves with the frames.
    static void passTime(std::chrono::milliseconds time) {
        if (!engine::Clock::isManual()) {
            // The server's clock goes on from where it stands onto the stepped one.
            const int64_t server = GameUser::correctedNow();
            engine::Clock::useManualClock(engine::Clock::nowMillis());
            GameUser::getInstance()->setTimeDiff(server - engine::Clock::nowMillis());
        }
        engine::Clock::advance(time.count());
    }

    // The main scene with its popup layer, as the game places them.
    void openMainScene() {
        scene = MainScene::create();
        ASSERT_NE(scene, nullptr);
        engine::Director::getInstance().runWithScene(scene);
        // The scene's own popup layer, as the game has it.
        popup = scene->getPopupLayer();
        ASSERT_NE(popup, nullptr);
        engine::Director::getInstance().step(0.02f);
    }

    NewBuildingLayer* buildingFrame() const {
        return dynamic_cast<NewBuildingLayer*>(scene->getChildByTag(kBuildingScreenTag));
    }
    // The building's screen opened and drawn a frame; null when none opened.
    NewBuildingLayer* openBuilding(int buildingId) {
        scene->showNewBuildingLayer(BuildingDataManager::getInstance()->getBuilding(buildingId));
        engine::Director::getInstance().step(0.02f);
        return buildingFrame();
    }
    // The building's screen with its child layer of the kind; null when either is missing.
    template <typename Layer>
    Layer* openBuildingLayer(int buildingId) {
        NewBuildingLayer* frame = openBuilding(buildingId);
        return frame != nullptr ? dynamic_cast<Layer*>(frame->getChildLayer()) : nullptr;
    }

    // The middle of the node in view points.
    engine::ViewPoint viewPointOf(engine::Node* node) const {
        const engine::Vec2 p = middleOf(node);
        return engine::ViewPoint{p.x, kHeight - p.y};
    }
    static engine::Vec2 middleOf(engine::Node* node) {
        const engine::Size size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A tap through the view on the middle of the node, with no frame after it.
    void tapOnly(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        view->tap(viewPointOf(node));
    }
    void tapOnly(engine::Widget* root, const std::string& widgetName) {
        engine::Widget* widget = ui_get_child_widget(root, widgetName);
        ASSERT_NE(widget, nullptr) << widgetName;
        tapOnly(widget);
    }
    // A tap through the view on the middle of the node, then one frame.
    void tapOn(engine::Node* node) {
        ASSERT_NO_FATAL_FAILURE(tapOnly(node));
        engine::Director::getInstance().step(0.02f);
    }
    void tapOn(engine::Widget* root, const std::string& widgetName) {
        engine::Widget* widget = ui_get_child_widget(root, widgetName);
        ASSERT_NE(widget, nullptr) << widgetName;
        tapOn(widget);
    }

    // The last visible window of the kind on the popup layer; null when none shows.
    template <typename W>
    W* shownOnPopup() const {
        W* found = nullptr;
        for (engine::Node* child : popup->getChildren()) {
            if (auto* w = dynamic_cast<W*>(child); w != nullptr && w->isVisible()) found = w;
        }
        return found;
    }
    CommonConfirmWindowWidget* confirmWindow() const { return shownOnPopup<CommonConfirmWindowWidget>(); }
    // The alliance popup layer's use-item window, once it shows; null until then.
    NewAlliancePopupLayer* useItemLayer() const {
        auto* layer = scene != nullptr ? dynamic_cast<NewAlliancePopupLayer*>(
                                             scene->getChildByTag(screen_tag::kNewAlliancePopupLayer))
                                       : nullptr;
        if (layer == nullptr || layer->getWindowKind() != NewAlliancePopupLayer::kKindUseItem) return nullptr;
        return layer->getUseItemButton() != nullptr && layer->isWindowShowing() ? layer : nullptr;
    }
    // The use-item window's use (or buy) button, tapped through the view.
    void useItemYes() {
        ASSERT_TRUE(pumpUntil([&] { return useItemLayer() != nullptr; }));
        tapOn(useItemLayer()->getUseItemButton());
    }
    // A new account's first visit to the world map opens its picture book a
    // second of game time after the switch, and the book takes every tap
    // while it shows: waited for and closed by its close button, whatever
    // number of frames the map took to come up.
    void closeWorldMapBook() {
        ASSERT_TRUE(pumpUntil([&] { return shownOnPopup<TutorialWindowWidget>() != nullptr; }))
            << HostControl::posted();
        ASSERT_NO_FATAL_FAILURE(
            tapOn(shownOnPopup<TutorialWindowWidget>()->getLayout(), TutorialWindowWidget::Names::kClose));
        ASSERT_EQ(shownOnPopup<TutorialWindowWidget>(), nullptr);
    }
    // The confirmation window's yes.
    void confirmYes() {
        CommonConfirmWindowWidget* asked = confirmWindow();
        ASSERT_NE(asked, nullptr);
        tapOn(asked->getRightButton());
    }

    // The parameters of the requests of the command the server received, in order.
    std::vector<engine::ValueMap> received(const std::string& code) const {
        return receivedOf(host::ScriptedGameServer::Received::Kind::Request, code);
    }
    // The parameters of the logins the server received, in order.
    std::vector<engine::ValueMap> receivedLogins() const {
        return receivedOf(host::ScriptedGameServer::Received::Kind::Login, "");
    }

    // The end of a wait as the server took its request: an answer ends it at
    // once; with none, it holds a while and ends once moveTime has moved the
    // clock past its time-out.
    static void endOfWait(Answer answer, const std::function<bool()>& ended, const std::function<void()>& moveTime) {
        if (answer == Answer::Unanswered) {
            EXPECT_FALSE(pumpUntil(ended, kQuietWait));
            moveTime();
        }
        ASSERT_TRUE(pumpUntil(ended)) << HostControl::posted();
    }
    // The same wait on a screen that shows a spinner over a mask while it
    // requests: both are gone at its end.
    template <typename Screen>
    static void endOfMaskedWait(Answer answer, const Screen* screen) {
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, [&] { return !screen->isWaiting(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
        EXPECT_EQ(screen->getSpinner(), nullptr);
        EXPECT_FALSE(screen->getMaskLayer()->isVisible());
    }
    // A refused request of such a screen: the error is posted, the wait
    // ends, and the request went once. The posts are watched from before the
    // screen opened: the frames that open it may already carry the refusal.
    template <typename Screen>
    void expectRefusalEndsMaskedWait(const GlPosts& posts, const Screen* screen, const std::string& code) {
        ASSERT_TRUE(pumpUntil([&] { return posts.has("logic_error_message"); })) << HostControl::posted();
        EXPECT_FALSE(screen->isWaiting());
        EXPECT_FALSE(screen->getMaskLayer()->isVisible());
        EXPECT_EQ(received(code).size(), 1u);
    }

    static bool pumpUntil(const std::function<bool()>& condition) { return RoadTest::pumpUntil(condition); }
    static bool pumpUntil(const std::function<bool()>& condition, std::chrono::milliseconds bound) {
        return road::pumpUntil(condition, bound, 0.02f);
    }

    engine::GlView* view = nullptr;
    MainScene* scene = nullptr;
    PopupLayer* popup = nullptr;

private:
    std::vector<engine::ValueMap> receivedOf(host::ScriptedGameServer::Received::Kind kind,
                                             const std::string& code) const {
        std::vector<engine::ValueMap> found;
        for (const auto& r : server_.received()) {
            if (r.kind == kind && (code.empty() || r.cmd == code)) {
                found.push_back(RapidJSONUtil::getValueFromJsonString(r.params).asValueMap());
            }
        }
        return found;
    }
};

// The stage of the city's screens: the account started for the device, the
// table database written and loaded with the game's layouts, and the city's
// managers up before the view opens.
class CityRoadStage : public RoadStage {
protected:
    // beforeManagers runs once the tables are loaded, before the managers start.
    void startCity(const std::string& deviceUid, const std::string& database, const char* viewName,
                   const std::function<void()>& beforeManagers = nullptr) {
        startAccount(deviceUid);
        emptyTablesAtTheEngineReset();
        useShippedLayouts();
        engine::FileUtils& files = engine::FileUtils::getInstance();
        files.addSearchPath(files.getWritablePath(), true);
        ASSERT_TRUE(tables_.write(database));
        ConfigManager::getInstance()->loadConfig();
        LanguageConfig::getInstance()->clearStringMap();
        if (beforeManagers != nullptr) beforeManagers();
        BuildingManager::getInstance();
        AllianceManager::getInstance();
        BuildingController::getInstance();
        openView(viewName);
    }

    // Logs in on the scenario until the extra notifications were posted and
    // the building stands in the city, puts the player in alliance a1 with
    // the city's clock at the server's now, and opens the main scene. With
    // userAsksAlliance the user's own alliance test answers from the
    // alliance data too.
    void enterCity(const std::string& scenario, int buildingId, bool userAsksAlliance,
                   const std::vector<std::string>& notices = {}) {
        ASSERT_NO_FATAL_FAILURE(logInOn(scenario, notices, [buildingId] {
            return BuildingDataManager::getInstance()->getBuilding(buildingId) != nullptr;
        }));
        joinAllianceAtServerNow();
        if (userAsksAlliance) {
        }
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    // The city entered as above, without the user's alliance test, and the
    // building's screen opened on its child layer of the kind; null when
    // any step failed.
    template <typename Layer>
    Layer* openCityScreen(const std::string& scenario, int buildingId) {
        enterCity(scenario, buildingId, false);
        if (::testing::Test::HasFatalFailure()) return nullptr;
        return openBuildingLayer<Layer>(buildingId);
    }

    TableDatabaseFile tables_;
};

}  // namespace road
