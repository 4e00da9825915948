// The sample account's events as the launcher's game server answers the
// event list: one running event and one announced, each under its kind. The
// running one is the alliance event: its screens show the alliance's score,
// so the answer carries it with the alliance's rank.
#include <gtest/gtest.h>

#include <string>

#include "Data/Event/EventDataManager.h"
#include "Logic/Event/Handler/GetEventInfoHandler.h"
#include "Plugin/RapidJSONUtil.h"

TEST(SampleEventsTest, TheSampleAccountHasARunningAndAnAnnouncedEvent) {
    const engine::Value scenario =
        RapidJSONUtil::getValueFromJsonFile(std::string(KC_TEST_FIXTURES) + "/../../../assets/server/scenario.json");
    const engine::ValueMap& gei = scenario.asValueMap().at("commands").asValueMap().at("gei").asValueMap();
    const engine::ValueMap& answer = gei.at("reply").asValueVector().at(0).asValueMap();
    ASSERT_EQ(answer.at("cmd").asString(), "egei");
    EventDataManager* events = EventDataManager::getInstance();
    events->resetAllData();
    GetEventInfoHandler::getInstance()->onSuccess(answer.at("params").asValueMap());
    ASSERT_NE(events->getEventInfoDataByType(1), nullptr);
    EXPECT_EQ(events->getEventInfoDataByType(1)->getEventId(), 10);
    EXPECT_LT(events->getEventInfoDataByType(1)->getStartTime(), events->getEventInfoDataByType(1)->getEndTime());
    EXPECT_EQ(events->getEventInfoDataByType(1)->getMyAllianceScore(), 1800);
    EXPECT_EQ(events->getEventInfoDataByType(1)->getMyAllianceRank(), 12);
    ASSERT_NE(events->getComingEventInfoDataByType(2), nullptr);
    EXPECT_EQ(events->getComingEventInfoDataByType(2)->getEventId(), 20);
    events->resetAllData();
}
