// The alliance help screen on the whole road: the first page of requests
// comes from the scripted game server, the player's own first; the help for
// all and the help for one request reach the server once each, and their
// waits end on the answer, on a refusal, or after 30 s without one. The test
// thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceHelpData.h"
#include "Data/GameUser.h"
#include "HostControl.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/NewAlliance/Help/NewAllianceHelpLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpTableViewLayer.h"
#include "View/NewAlliance/Help/NewAllianceHelpWidget.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/Button.h"

#include "Touches.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// One script answers both "dah" requests of a run, the help for all and the help for one. Its list
// holds request 72 alone and its contribution is 42, which is what the accepted branch at the end
// of the test checks.
constexpr const char* kAccepted = R"({"reply": [{"cmd": "edah", "params": {"response_status": 200,
 "per_page_limit": 10, "item_count": 1, "page": 0, "contribution": 42, "contribution_max": 500,
 "contribution_start": 1699990000000, "contribution_count_down": 1700090000000, "list": [
 {"id": 72, "uid": "lord-6", "nickname": "Bo", "queue_type": 4, "queue_id": 4, "help": 1, "help_max": 10,
  "privilege": 1, "queue_content": "{\"1001\": 7}"}]}}]})";
constexpr const char* kRefused = R"({"reply": [{"cmd": "edah", "params": {"response_status": 400, "response_c": 7}}]})";
// No reply entry at all, so the client hears nothing and the wait can end only by its time-out.
constexpr const char* kUnanswered = R"({})";

// Picks the JSON that SetUp splices into the session script for the parameter of this run.
const char* helpAnswer(Answer answer) {
    switch (answer) {
        case Answer::Accepted: return kAccepted;
        case Answer::Refused: return kRefused;
        case Answer::Unanswered: return kUnanswered;
    }
    // Reached only by a value outside the three enumerators; the switch has no default, so a
    // compiler can still warn when a new one is not handled.
    return kUnanswered;
}

// Each parameter gets its own fixture object and its own login, so request counts start from zero
// in each run.
class AllianceHelpRoadTest : public road::RoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {
        startAccount("road-alliance-help-1");
        openView("alliance-help-road");
        AllianceDataManager::getInstance()->resetAllData();
        std::string scenario = road::fixture("alliance_help/session.json");
        // The quotes belong to the token: replacing them too puts a JSON object in that place,
        // where otherwise the answer would end up inside a string. This has to be done before the
        // log-in, which takes the finished text.
        scenario = road::replaced(scenario, "\"@DAH@\"", helpAnswer(GetParam()));
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(scenario)));
        joinAllianceAtServerNow();
        useShippedLayouts();
        // The screen is hung on a bare scene of its own here, without the main scene.
        stage = engine::Scene::create();
        engine::Director::getInstance().runWithScene(stage);
        engine::Director::getInstance().step(0.02f);
    }
    void TearDown() override {
        // The data managers are singletons and outlive the fixture, so what one answer left behind
        // is cleared before the next parameter runs.
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // The screen opened and filled from the server.
    NewAllianceHelpLayer* openScreen() {
        // ASSERT macros need a function returning void, so this helper uses EXPECT and returns
        // null by hand; the test asserts on the result.
        NewAllianceHelpLayer* layer = NewAllianceHelpLayer::create();
        EXPECT_NE(layer, nullptr);
        if (layer == nullptr) return nullptr;
        stage->addChild(layer, NewAllianceHelpLayer::kTag, NewAllianceHelpLayer::kTag);
        layer->updateHelp();
        // Posted by hand, so the screen need not wait for a real background load of its images to
        // report back.
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
        EXPECT_TRUE(pumpUntil([&] { return !layer->isListLoading(); })) << HostControl::posted();
        return layer;
    }
    // Returns what the handler returned: false means the touch was not taken, which the test uses
    // to prove that a greyed button ignores it.
    bool tap(engine::Node* node, const std::function<bool(engine::Touch*)>& onClick) {
        return onClick(touches.onNode(node));
    }
    // Finds a row by the id of its help request, which the row layout carries as its data index;
    // it is not the position in the list. Only items the table currently shows are searched, so a
    // row scrolled out of sight gives null.
    static engine::Button* rowButton(NewAllianceHelpTableViewLayer* list, int id) {
        for (const auto& entry : list->getVisibleItems()) {
            auto* row = dynamic_cast<NewAllianceHelpWidget*>(entry.second);
            if (row != nullptr && row->getRowLayout() != nullptr && row->getRowLayout()->getDataIndex() == id) {
                return ui_get_child_button(row->getRowLayout(), "Button_10");
            }
        }
        return nullptr;
    }

    engine::Scene* stage = nullptr;
    stagefixture::Touches touches{kHeight};
};

// Both kinds of help go out as "dah" and are counted in one log, so the steps depend on their
// order: entry 0 is the help for all, entry 1 the help for one.
TEST_P(AllianceHelpRoadTest, HelpAllAndHelpOneEndTheirWaits) {
    NewAllianceHelpLayer* layer = openScreen();
    ASSERT_NE(layer, nullptr);
    ASSERT_EQ(received("gahl").size(), 1u);
    EXPECT_EQ(received("gahl")[0].at("page").asInt(), 0);
    NewAllianceHelpTableViewLayer* list = layer->getListLayer();
    ASSERT_NE(list, nullptr);
    std::vector<int> ids;
    for (const auto& help : list->getRows()) ids.push_back(help->getId());
    EXPECT_EQ(ids, (std::vector<int>{70, 71, 72}));
    EXPECT_TRUE(layer->getContributionPanel()->isVisible());

    // Help all.
    ASSERT_TRUE(tap(layer->getHelpAllButton(), [layer](engine::Touch* t) { return layer->onClick(t); }));
    // Greyed while the help is out: a second tap is not taken and sends nothing.
    EXPECT_FALSE(tap(layer->getHelpAllButton(), [layer](engine::Touch* t) { return layer->onClick(t); }));
    // The last argument matters for the unanswered run, where 30 s must pass before the wait gives
    // up.
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !layer->isHelpAllRequesting(); },
                                      [] { passTime(std::chrono::seconds(30)); }));
    EXPECT_EQ(layer->getHelpAllWaitingSprite(), nullptr);
    // Exactly one request after two taps: this is the proof that the second tap sent nothing.
    ASSERT_EQ(received("dah").size(), 1u);
    // Help for all is marked by id 0 with mode 1; the help for one below carries the real id with
    // mode 0.
    EXPECT_EQ(received("dah")[0].at("help_id").asInt(), 0);
    EXPECT_EQ(received("dah")[0].at("mode").asInt(), 1);

    // Help one: the row of the last other member still listed.
    const int id = list->getRows().back()->getId();
    // The id is 72 in each run: an accepted answer has cut the list to 72, and otherwise 70, 71,
    // 72 still ends in it. The button is looked up only now, after the first wait, because that
    // answer can change the rows.
    engine::Button* button = rowButton(list, id);
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(tap(button, [list](engine::Touch* t) { return list->onClick(t); }));
    EXPECT_TRUE(list->isHelpRequesting());
    ASSERT_NO_FATAL_FAILURE(endOfWait(GetParam(), [&] { return !list->isHelpRequesting(); },
                                      [] { passTime(std::chrono::seconds(30)); }));
    EXPECT_EQ(list->getHelpWaitingSprite(), nullptr);
    ASSERT_EQ(received("dah").size(), 2u);
    EXPECT_EQ(received("dah")[1].at("help_id").asInt(), id);
    EXPECT_EQ(received("dah")[1].at("mode").asInt(), 0);
    // The second answer repeats the first, so one row and a contribution of 42 remain even after
    // request 72 has been helped.
    if (GetParam() == Answer::Accepted) {
        EXPECT_EQ(AllianceDataManager::getInstance()->getHelpPageData()->getContribution(), 42);
        EXPECT_EQ(list->getRows().size(), 1u);
    } else {
        // Without an accepted answer the list from the first page has to stay as it was.
        EXPECT_EQ(list->getRows().size(), 3u);
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, AllianceHelpRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return road::answerName(info.param); });

}  // namespace
