// The hospital screen on the whole road, driven by taps through the view:
// heal with resources (the automatic plan), heal at once with gems (a plan
// chosen per kind), cancel, speed-up, alliance help, the collection of an
// order whose time is up, and the dismissal of wounded units go from the
// screen (or the troop manager) through the game-server client, the Android
// transport and the Java host's TCP connection to the scripted game server,
// whose answers (accepted, refused, or none in time) come back to the player
// state, the screen and the HUD's queue panel. Game time moves by the frames
// pumped; the test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../../Classes/View/Building/Hospital/HospitalTables.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "HostControl.h"
#include "Logic/Battle/BattleManager.h"
#include "View/Building/Hospital/HealingSelectLayer.h"
#include "View/Building/Hospital/NewBuildingHospitalLayer.h"
#include "View/Building/NewBuildingLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Queue/QueueInfo.h"
#include "View/Menu/Queue/QueuePanelWidget.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using road::Answer;

constexpr const char* kIdleQueue =
    R"({"queue_id": 41, "uid": "lord-9", "process": 0, "status": 0, "starttime": "0", "endtime": "0", "content": {}, "help_id": 0})";
// Ten minutes left, not helped yet.
constexpr const char* kRunningQueue =
    R"({"queue_id": 41, "uid": "lord-9", "process": 0, "status": 1, "starttime": "1699999400", "endtime": "1700000600", "content": {"1001": 30, "1011": 20}, "help_id": 0})";
// Ended a second after the server's now.
constexpr const char* kEndingQueue =
    R"({"queue_id": 41, "uid": "lord-9", "process": 0, "status": 1, "starttime": "1699999400", "endtime": "1700000001", "content": {"1001": 30}, "help_id": 0})";

std::string text(const Value& value) { return road::sortedText(value); }

GameUser* user() { return GameUser::getInstance(); }

// Accepted answers come with status 200, refused ones with 400, and an
// unanswered request is answered an hour later.
class HospitalRoadTest : public road::CityRoadStage, public ::testing::WithParamInterface<Answer> {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(client_timestamp());
        startCity("road-hospital-1", hospital_test::kDatabase, "hospital-road", [] {
            // Gem prices go through without a question.
            LocalDataManager::getInstance()->setDiamondCostAlert(0);
            BattleManager::getInstance();
        });
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        for (auto kind : {BattleManager::QueueKind::Training, BattleManager::QueueKind::Trap,
                          BattleManager::QueueKind::Hospital}) {
            BattleManager::getInstance()->restoreCollecting(kind, {});
        }
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
        engine::Clock::useSystemClock();
    }

    // Logs in with every answer taken as said and "op" answering with the
    // order; opens the main scene with the city's clock at the server's now.
    void logIn(Answer answer, const char* order) {
        std::string scenario = road::fixture("hospital_road/hospital.json");
        scenario = road::replaced(scenario, "@OP_QUEUE@", order);
        for (const char* code : {"SR", "SRI", "SRC", "CSR", "CAH", "DHS"}) {
            scenario = road::replaced(scenario, std::string("@STATUS_") + code + "@",
                                      answer == Answer::Refused ? "400" : "200");
            scenario = road::replaced(scenario, std::string("@DELAY_") + code + "@",
                                      answer == Answer::Unanswered ? "3600000" : "0");
        }
        ASSERT_NO_FATAL_FAILURE(enterCity(scenario, 8, true, {"ui_hospital_data_updated"}));
    }

    // The hospital's building screen, its sheet loaded and its data answered.
    NewBuildingHospitalLayer* openHospital() {
        NewBuildingLayer* frame = openBuilding(8);
        if (frame == nullptr) {
            ADD_FAILURE() << "no building screen";
            return nullptr;
        }
        hospital = dynamic_cast<NewBuildingHospitalLayer*>(frame->getChildLayer());
        if (hospital == nullptr) {
            ADD_FAILURE() << "no hospital layer";
            return nullptr;
        }
        // The unit sheet's load completes.
        engine::NotificationCenter::getInstance().postNotification("ui_image_loaded_event");
        const bool drawn = pumpUntil([&] { return received("op").size() == 1 && !hospital->isWaitingResponse(); });
        if (!drawn) ADD_FAILURE() << "op sent " << received("op").size() << " times, waiting " << hospital->isWaitingResponse();
        return drawn ? hospital : nullptr;
    }

    engine::Widget* actions() const { return hospital->getActionPanelWidget(); }
    engine::Widget* bar() const { return hospital->getQueueBarWidget(); }

// Whether the HUD's queue panel shows the healing order.
    bool hudShowsHealing() const {
        NewMenuLayer* menu = scene->getMenuLayer();
        auto* panel = menu != nullptr ? dynamic_cast<QueuePanelWidget*>(menu->getQueuePanel()) : nullptr;
        if (panel == nullptr) return false;
        for (const QueueInfo& info : panel->getQueueInfos()) {
            if (info.type == QueueInfo::HospitalRow) return true;
        }
        return false;
    }

    // The wait of the request ends as the server answered: the spinner goes
    // and the control comes back; accepted answers reach the store.
    void endOfWait(Answer answer, engine::Widget* control) {
        ASSERT_NO_FATAL_FAILURE(RoadStage::endOfWait(
            answer, [&] { return hospital->getWaiting() == NewBuildingHospitalLayer::Waiting::None; },
            // Thirty seconds of game time without an answer.
            [] { engine::Director::getInstance().step(30.0f); }));
        EXPECT_EQ(hospital->getWaitingSprite(), nullptr);
        if (control != nullptr && answer != Answer::Accepted) {
            EXPECT_TRUE(control->isBright());
        }
    }

    NewBuildingHospitalLayer* hospital = nullptr;
};

// The tests that need one answer only.
class HospitalRoadOnceTest : public HospitalRoadTest {};

}  // namespace

TEST_P(HospitalRoadTest, TheAutomaticPlanIsHealedWithResources) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kIdleQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        EXPECT_EQ(hospital->getSoldierItems().size(), 2u);
        tapOn(actions(), "Button_1");
        EXPECT_EQ(hospital->getPlanCuringCount(), 50);
        // No frame between the tap and the look at the wait: a frame may
        // already carry the answer.
        ASSERT_NO_FATAL_FAILURE(tapOnly(actions(), "Button_3"));
        EXPECT_FALSE(ui_get_child_widget(actions(), "Button_3")->isBright());
        EXPECT_EQ(hospital->getWaiting(), NewBuildingHospitalLayer::Waiting::Heal);
        ASSERT_TRUE(pumpUntil([&] { return received("sr").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(Value(received("sr")[0])), text(Value(ValueMap{{"soldiers", ValueMap{{"1001", 30}, {"1011", 20}}}})));
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, ui_get_child_widget(actions(), "Button_3")));
        if (answer == Answer::Accepted) {
            EXPECT_TRUE(user()->getHospitalQueue()->isBusy());
            EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), 0);
            EXPECT_EQ(hospital->getPlanCuringCount(), 0);
            EXPECT_TRUE(bar()->isVisible());
            EXPECT_TRUE(hudShowsHealing());
        } else {
            EXPECT_FALSE(user()->getHospitalQueue()->isBusy());
            EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), 50);
            EXPECT_EQ(hospital->getPlanCuringCount(), 50);  // the plan stays as planned
            EXPECT_FALSE(hudShowsHealing());
        }
    }
}

TEST_P(HospitalRoadTest, AChosenPlanIsHealedAtOnceWithGems) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kIdleQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        // 12 of 1011 chosen in the count chooser of its row.
        tapOn(hospital->getSoldierItems().at(1));
        auto* chooser = dynamic_cast<HealingSelectLayer*>(hospital->getHealingSelectLayer());
        ASSERT_NE(chooser, nullptr);
        ASSERT_TRUE(chooser->isVisible());
        chooser->updateSelectedNum(12);
        tapOn(chooser->getConfirmButton());
        EXPECT_FALSE(chooser->isVisible());
        EXPECT_EQ(hospital->getPlanCuringCount(), 12);
        EXPECT_EQ(hospital->getPlanPrice(), 6);  // six started minutes
        tapOn(actions(), "Button_2");
        ASSERT_TRUE(pumpUntil([&] { return received("sri").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(Value(received("sri")[0])), text(Value(ValueMap{{"soldiers", ValueMap{{"1011", 12}}}})));
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, ui_get_child_widget(actions(), "Button_2")));
        EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), answer == Answer::Accepted ? 0 : 50);
    }
}

TEST_P(HospitalRoadTest, TheRunningOrderIsCancelledAfterTheConfirmation) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kRunningQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        ASSERT_TRUE(bar()->isVisible());
        EXPECT_TRUE(hudShowsHealing());
        tapOn(bar(), "Button_4");
        EXPECT_TRUE(received("csr").empty());
        confirmYes();
        ASSERT_TRUE(pumpUntil([&] { return received("csr").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(Value(received("csr")[0])), text(Value(ValueMap{{"queueid", 41}})));
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, ui_get_child_widget(bar(), "Button_4")));
        EXPECT_EQ(user()->getHospitalQueue()->isBusy(), answer != Answer::Accepted);
        EXPECT_EQ(bar()->isVisible(), answer != Answer::Accepted);
        ASSERT_TRUE(pumpUntil([&] { return hudShowsHealing() == (answer != Answer::Accepted); }));
    }
}

TEST_P(HospitalRoadTest, TheHelpCallMarksTheOrderHelpedOnlyWhenAccepted) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kRunningQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        ASSERT_TRUE(ui_get_child_widget(bar(), "Button_5")->isVisible());
        // Both taps and the look before any frame: a frame may already carry the answer.
        ASSERT_NO_FATAL_FAILURE(tapOnly(bar(), "Button_5"));
        EXPECT_EQ(user()->getHospitalQueue()->getHelped(), 0);  // not before the answer
        ASSERT_NO_FATAL_FAILURE(tapOnly(bar(), "Button_5"));   // greyed while it waits
        ASSERT_TRUE(pumpUntil([&] { return received("cah").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(Value(received("cah")[0])), text(Value(ValueMap{{"queue_type", 4}, {"queue_id", 41}})));
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, ui_get_child_widget(bar(), "Button_5")));
        EXPECT_EQ(received("cah").size(), 1u);
        EXPECT_EQ(user()->getHospitalQueue()->getHelped(), answer == Answer::Accepted ? 1 : 0);
        pumpUntil([] { return false; }, std::chrono::milliseconds(60));
        EXPECT_EQ(ui_get_child_widget(bar(), "Button_3")->isVisible(), answer == Answer::Accepted);
    }
}

TEST_F(HospitalRoadOnceTest, SpeedUpOpensTheChooserForTheHealingOrder) {
    ASSERT_NO_FATAL_FAILURE(logIn(Answer::Accepted, kRunningQueue));
    ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
    user()->getHospitalQueue()->setHelped(1);
    engine::Director::getInstance().step(0.02f);
    tapOn(bar(), "Button_3");
    auto* boost = dynamic_cast<BoostLayer*>(scene->getChildByTag(1540));
    ASSERT_NE(boost, nullptr);
    EXPECT_EQ(boost->getQueue()->getId(), 41);
}

TEST_P(HospitalRoadTest, AnOrderWhoseTimeIsUpIsCollectedOnce) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kEndingQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        // Two seconds later the order is due: the screen (or the HUD) collects it once.
        engine::Director::getInstance().step(2.0f);
        ASSERT_TRUE(pumpUntil([&] { return received("src").size() == 1; })) << HostControl::posted();
        EXPECT_EQ(text(Value(received("src")[0])), text(Value(ValueMap{{"queueid", 41}})));
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, nullptr));
        if (answer == Answer::Accepted) {
            EXPECT_FALSE(user()->getHospitalQueue()->isBusy());
            EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), 20);
            EXPECT_FALSE(bar()->isVisible());
            ASSERT_TRUE(pumpUntil([&] { return !hudShowsHealing(); }));
        } else {
            // Given back: the order runs on and shows until the next try.
            ASSERT_TRUE(pumpUntil([] { return user()->getHospitalQueue()->isBusy(); }));
            EXPECT_TRUE(bar()->isVisible());
        }
    }
}

TEST_P(HospitalRoadTest, DismissedWoundedLeaveTheList) {
    const Answer answer = GetParam();
    {
        ASSERT_NO_FATAL_FAILURE(logIn(answer, kIdleQueue));
        ASSERT_NE(openHospital(), nullptr) << HostControl::posted();
        road::GlPosts posts({"ui_hospital_data_updated", "logic_error_message"});
        // What the dismissal screen sends for wounded units.
        BattleManager::getInstance()->doDismissHospitalSoldier(1001, 10);
        const auto answered = [&] { return posts.has("ui_hospital_data_updated") || posts.has("logic_error_message"); };
        if (answer == Answer::Unanswered) {
            EXPECT_FALSE(pumpUntil(answered, kQuietWait));
        } else {
            ASSERT_TRUE(pumpUntil(answered)) << HostControl::posted();
        }
        ASSERT_TRUE(pumpUntil([&] { return !received("dhs").empty(); }));
        EXPECT_EQ(text(Value(received("dhs")[0])),
                  text(Value(ValueMap{{"dismiss_soldier_id", 1001}, {"dismiss_soldier_nums", 10}})));
        EXPECT_EQ(user()->getHospitalData()->getInjuredCount(), answer == Answer::Accepted ? 40 : 50);
        ASSERT_FALSE(hospital->getSoldierItems().empty());
        auto* wounded = dynamic_cast<engine::Text*>(ui_get_child_widget(hospital->getSoldierItems()[0], "Label_8"));
        ASSERT_NE(wounded, nullptr);
        EXPECT_EQ(wounded->getString(), answer == Answer::Accepted ? "20" : "30");
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, HospitalRoadTest,
                         ::testing::Values(Answer::Accepted, Answer::Refused, Answer::Unanswered),
                         [](const ::testing::TestParamInfo<Answer>& info) { return std::string(road::answerName(info.param)); });

