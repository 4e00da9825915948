#pragma once
// The stage of the alliance screens' road tests: the shipped tables, layouts
// and texts, the managers and controllers the game starts, the game clock
// moved only by the frames pumped, the main scene with its bottom bar as the
// game places it, and the helpers that open a screen the way the player does
// and read what it shows. Everything runs on the test thread, which plays
// both the worker pump and the GL thread.

#include <gtest/gtest.h>

#include <string>

#include "Constants/CommonUtils.h"
#include "Controller/AllianceController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/Menu/MenuBottomWidget.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadStage.h"
#include "WidgetQueries.h"

namespace road {

class AllianceScreenRoadStage : public CityRoadStage, public stagefixture::WidgetQueries {
protected:
    // The game's tables, the player's managers and the alliance controller,
    // on a clock that only the frames move.
    void startAllianceRoad(const std::string& deviceUid, const char* viewName) {
        engine::Clock::useManualClock(client_timestamp());
        startCity(deviceUid, readFile(std::string(KC_TEST_FIXTURES) + "/../../../../assets/config/Database.xml"),
                  viewName);
        AllianceDataManager::getInstance()->resetAllData();
        ASSERT_NE(UserManager::getInstance(), nullptr);
        ASSERT_NE(AllianceController::getInstance(), nullptr);
        AllianceController::getInstance();
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    // Logs in on the scenario and opens the main scene.
    void enterGame(const std::string& scenario) {
        ASSERT_NO_FATAL_FAILURE(logInOn(scenario));
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }

    // The alliance tab of the bottom bar tapped through the view, and the
    // alliance sheet's background load finished.
    void tapAllianceTab() {
        MenuBottomLayer* bar = scene->getMenuBottomLayer();
        ASSERT_NE(bar, nullptr);
        ASSERT_NE(bar->getBottomWidget(), nullptr);
        engine::Widget* tabs = ui_get_child_widget(bar->getBottomWidget()->getRootWidget(), "Panel_5");
        ASSERT_NE(tabs, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOn(tabs, "Button_12"));
        sheetLoaded();
    }
    // What the texture cache posts once a background load is done.
    static void sheetLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        engine::Director::getInstance().step(0.02f);
    }
    // Frames of the given seconds in all: the waits count them.
    static void passSeconds(float seconds) { engine::Director::getInstance().step(seconds); }

    template <typename Screen>
    Screen* screenAt(int tag) const {
        return scene != nullptr ? dynamic_cast<Screen*>(scene->getChildByTag(tag)) : nullptr;
    }
    CommonAlertWindowWidget* alertWindow() const { return shownOnPopup<CommonAlertWindowWidget>(); }
    // The alert's button, which closes it and runs its action.
    void alertOk() {
        CommonAlertWindowWidget* alert = alertWindow();
        ASSERT_NE(alert, nullptr);
        ASSERT_NO_FATAL_FAILURE(tapOn(alert->getOkButton()));
    }
    // Any visible text of the node's tree that shows exactly this string.
    static bool showsText(engine::Node* node, const std::string& text) {
        if (node == nullptr || !node->isVisible()) return false;
        if (auto* label = dynamic_cast<engine::Text*>(node); label != nullptr && label->getString() == text) return true;
        for (engine::Node* child : node->getChildren()) {
            if (showsText(child, text)) return true;
        }
        return false;
    }
    // The scenario entry of a command: the answer taken, the refusal, or no answer.
    static const char* scripted(Answer answer, const char* accepted, const char* refused) {
        switch (answer) {
            case Answer::Accepted: return accepted;
            case Answer::Refused: return refused;
            case Answer::Unanswered: return kNoAnswer;
        }
        return kNoAnswer;
    }
    static constexpr const char* kNoAnswer = "{}";
};

}  // namespace road
