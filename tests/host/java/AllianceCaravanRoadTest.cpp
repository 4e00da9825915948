// The caravan on the whole road: the trade hall's member row opens the
// caravan screen through the world controller's checks, the screen asks for
// the member's profile ("gu"), a chosen load goes out as "rh" after the
// confirmation, through the alliance manager, the game-server client, the
// Android transport and the Java host's TCP connection to the scripted game
// server, whose answer (the started march, a refusal, or none) ends the
// screen's wait. The alliance's news ("gan") on the same road are shown newest
// first under their 10-minute headers. The test thread plays both the worker
// pump and the GL thread.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "Config/Building/BuildingConfig.h"
#include "Constants/ResourceType.h"
#include "Constants/ui/text.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/World/MarchQueue.h"
#include "HostControl.h"
#include "View/Building/Alliance/BuildingTradeHallLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanLayer.h"
#include "View/NewAlliance/Member/NewAllianceCaravanListLayer.h"
#include "View/NewAlliance/News/AllianceNewsLayer.h"
#include "View/NewAlliance/News/AllianceNewsTableViewLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmEventWindow.h"
#include "base/Value.h"
#include "ui/EditBox.h"
#include "ui/TableView.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using road::Answer;

// The stronghold, the trade hall (net 50,000, tax 30 %), march speeds and range, and the carrying weights.
constexpr const char* kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1" destroy_time="0" power="100" para1=""/>
    <row id="101200" type="101200" level="1" build="" time="5" num="1" destroy_time="3" power="20"
         para1="50000" para2="30"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" icon="icon_stronghold"/>
    <row id="101200" name="N_TRADE" icon="icon_trade" des_fuction="F_TRADE"/>
  </table>
  <table name="alliancenews_des">
    <row id="1" type="0" icon="news_help" color="0" description="{0} sent a caravan"/>
    <row id="2" type="0" icon="news_join" color="1" description="{0} joined"/>
  </table>
  <table name="data_config">
    <row id="march_speed" k1="2" k2="4" k3="5"/>
    <row id="march_distance" k1="1" k2="60" k3="10" k4="4"/>
    <row id="resource_weight" k1="1" k2="2" k3="1" k4="4" k5="5" k6="1"/>
  </table>
</database>
)";

constexpr const char* kStarted = R"({"reply": [{"cmd": "erh", "params": {"response_status": 200, "id": 5,
  "uid": "lord-9", "status": 1, "march_type": 22, "startX": 10, "startY": 20, "endX": 13, "endY": 24,
  "starttime": "1700000000", "endtime": "1700000075"}}]})";
constexpr const char* kRefused = R"({"reply": [{"cmd": "erh", "params": {"response_status": 500, "error_code": 7}}]})";
constexpr const char* kUnanswered = R"({})";

class AllianceCaravanRoadTest : public road::CityRoadStage {
protected:
    void SetUp() override { startCity("road-caravan-1", kDatabase, "caravan-road"); }
    void TearDown() override {
        AllianceDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }

    // Logs in with the caravan's answer, opens the trade hall, taps the
    // member's resource-help button and waits for the member's profile.
    NewAllianceCaravanLayer* openCaravan(const std::string& answer) {
        BuildingTradeHallLayer* hall = openCityScreen<BuildingTradeHallLayer>(
            road::replaced(road::fixture("alliance_caravan/city.json"), "\"@RH@\"", answer), 13);
        if (hall == nullptr) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return hall->getMembers().size() == 1 && !hall->isWaiting(); }))
            << HostControl::posted();
        engine::Widget* row = memberRow(hall);
        EXPECT_NE(row, nullptr);
        if (row == nullptr) return nullptr;
        tapOn(row, "Button_6");
        auto* caravan = dynamic_cast<NewAllianceCaravanLayer*>(scene->getChildByTag(NewAllianceCaravanLayer::kTag));
        EXPECT_NE(caravan, nullptr);
        if (caravan == nullptr) return nullptr;
        EXPECT_TRUE(pumpUntil([&] { return !caravan->isWaitingForProfile(); })) << HostControl::posted();
        return caravan;
    }
    static engine::Widget* memberRow(BuildingTradeHallLayer* hall) {
        if (hall->getTableView() == nullptr || hall->getTableView()->getContainer() == nullptr) return nullptr;
        for (engine::Node* cell : hall->getTableView()->getContainer()->getChildren()) {
            auto* row = dynamic_cast<BuildingTradeHallItemWidget*>(cell->getChildByTag(TableViewLayer::kItemTag));
            if (row != nullptr && row->isVisible()) return row->getRoot();
        }
        return nullptr;
    }
    // Loads typed into the boxes, the send button and the confirmation's yes; the "rh" the server took.
    engine::ValueMap sendCaravan(NewAllianceCaravanLayer* caravan) {
        NewAllianceCaravanListLayer* list = caravan->getListLayer();
        EXPECT_NE(list, nullptr);
        if (list == nullptr) return {};
        for (const auto& typed : {std::make_pair(WOOD, "1000"), std::make_pair(IRON, "300"),
                                  std::make_pair(GOLD, "25")}) {
            engine::EditBox* box = list->getNumberBox(typed.first);
            EXPECT_NE(box, nullptr);
            if (box == nullptr) return {};
            box->setText(typed.second);
            list->editBoxReturn(box);
        }
        tapOn(caravan->getSendButton());
        CommonConfirmEventWindow* asked = shownOnPopup<CommonConfirmEventWindow>();
        EXPECT_NE(asked, nullptr);
        if (asked == nullptr) return {};
        tapOn(asked->getRightButton());
        EXPECT_TRUE(pumpUntil([&] { return received("rh").size() == 1; })) << HostControl::posted();
        return received("rh").empty() ? engine::ValueMap{} : received("rh")[0];
    }
    // A caravan the server refuses or leaves unanswered: the wait ends, the
    // screen stays, and its send button asks again.
    void expectWaitEnds(Answer answer) {
        NewAllianceCaravanLayer* caravan = openCaravan(answer == Answer::Refused ? kRefused : kUnanswered);
        ASSERT_NE(caravan, nullptr);
        ASSERT_FALSE(sendCaravan(caravan).empty());
        ASSERT_NO_FATAL_FAILURE(endOfWait(answer, [&] { return !caravan->isSending(); },
                                          [] { passTime(std::chrono::seconds(30)); }));
        EXPECT_EQ(caravan->getSendSpinner(), nullptr);
        EXPECT_EQ(scene->getChildByTag(NewAllianceCaravanLayer::kTag), caravan);
        EXPECT_EQ(received("rh").size(), 1u);
        tapOn(caravan->getSendButton());
        EXPECT_NE(shownOnPopup<CommonConfirmEventWindow>(), nullptr);
    }
};

TEST_F(AllianceCaravanRoadTest, TheMembersProfileArrivesAndTheCaravanGoesOutWithItsAmounts) {
    NewAllianceCaravanLayer* caravan = openCaravan(kStarted);
    ASSERT_NE(caravan, nullptr);
    ASSERT_EQ(received("gu").size(), 1u);
    EXPECT_EQ(received("gu")[0].at("target_id").asString(), "u2");
    const std::shared_ptr<LordInfo> target = GameUser::getInstance()->getLordInfo("u2");
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->getX(), 13);

    const engine::ValueMap sent = sendCaravan(caravan);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.at("queueid").asInt(), 5);
    EXPECT_EQ(sent.at("endX").asInt(), 13);
    EXPECT_EQ(sent.at("endY").asInt(), 24);
    EXPECT_EQ(sent.at("to_server").asInt(), 1);
    const engine::ValueMap& resource = sent.at("resource").asValueMap();
    for (const auto& amount : {std::make_pair("wood", 1000), std::make_pair("iron", 300), std::make_pair("food", 0),
                               std::make_pair("gold", 25), std::make_pair("stone", 0)}) {
        ASSERT_EQ(resource.count(amount.first), 1u) << amount.first;
        EXPECT_EQ(resource.at(amount.first).asInt(), amount.second) << amount.first;
    }
    EXPECT_EQ(resource.size(), 5u);
    // The started march closes the screen and the map follows it.
    ASSERT_TRUE(pumpUntil([&] { return scene->getChildByTag(NewAllianceCaravanLayer::kTag) == nullptr; }))
        << HostControl::posted();
    const std::shared_ptr<MarchQueue> march = GameUser::getInstance()->getMarchQueue(5);
    ASSERT_NE(march, nullptr);
    EXPECT_TRUE(march->isResourceHelping());
    EXPECT_EQ(scene->getSceneMode(), MainScene::World);
}

TEST_F(AllianceCaravanRoadTest, ARefusedCaravanEndsItsWaitAndTheButtonWorksAgain) {
    ASSERT_NO_FATAL_FAILURE(expectWaitEnds(Answer::Refused));
}

TEST_F(AllianceCaravanRoadTest, AnUnansweredCaravanEndsItsWaitAfterThirtySecondsOfServerTime) {
    ASSERT_NO_FATAL_FAILURE(expectWaitEnds(Answer::Unanswered));
}

TEST_F(AllianceCaravanRoadTest, TheAnsweredNewsAreShownNewestFirstUnderTenMinuteHeaders) {
    const std::string scenario =
        road::replaced(road::fixture("alliance_caravan/city.json"), "\"@RH@\"", kUnanswered);
    ASSERT_NO_FATAL_FAILURE(enterCity(scenario, 13, false));
    scene->showAllianceNewsLayer();
    engine::Director::getInstance().step(0.02f);
    auto* news = dynamic_cast<AllianceNewsLayer*>(scene->getChildByTag(AllianceNewsLayer::kTag));
    ASSERT_NE(news, nullptr);
    AllianceNewsTableViewLayer* list = news->getListLayer();
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return !RequestingSprite::hasRequestingSprite(list); })) << HostControl::posted();
    ASSERT_EQ(received("gan").size(), 1u);
    EXPECT_EQ(received("gan")[0].at("page").asInt(), 0);

    // Headers by their minutes before the server's now, news rows by their ids.
    std::vector<std::string> rows;
    for (const AllianceNewsInfo& row : list->getRows()) {
        rows.push_back(row.kind == AllianceNewsInfo::kHeader
                           ? "H" + std::to_string((kServerNow - row.time) / 60000)
                           : std::to_string(row.news->getId()));
    }
    EXPECT_EQ(rows, (std::vector<std::string>{"H0", "1", "2", "3", "H11", "4"}));
    EXPECT_FALSE(list->getShade()->isVisible());
    const std::string dump = scene->dump();
    for (const std::string& part : {std::string("Nora sent a caravan"), std::string("Nora joined"),
                                    getTimeDateString_minutes(kServerNow / 1000)}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part;
    }
}

}  // namespace
