#pragma once
// The world map of a running main scene for the popups of a position: the
// game's own English texts, alerts recorded as "title/message", and the
// terrain of the player's kingdom 7 written before the map exists (the map's
// first look-ups are kept): in every cell (100, 100) is a hill nobody may
// enter and (140, 100) ruins in the war zone; other positions have no name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AlertWindows.h"
#include "../../Config/World/MapTables.h"
#include "WorldMapStage.h"
#include "Config/LanguageConfig.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/World/WorldDataManager.h"
#include "Touches.h"

namespace world_map_test {

class PositionStage : public WorldMapStage {
protected:
    static constexpr int kOwnKingdom = 7;

    void SetUp() override {
        WorldMapStage::SetUp();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) +
                                                "/../../../assets/language/en.properties");
        GameUser::getInstance()->setId("me");
        ASSERT_NE(scene->getWorldMapLayer(), nullptr);
        loadAllSheets();
        alerts.attach(std::string(KC_TEST_FIXTURES) + "/alerts");
        WorldDataManager::getInstance()->resetAllData();
    }
    void writeSheets() override {
        WorldMapStage::writeSheets();
        EXPECT_TRUE(map_tables::load(
            {{kOwnKingdom, map_tables::kingdom(2, 2)}}, {{2, {{72228, 12}, {72012, 31}}}},
            {
                {{"id", "12"}, {"key", "12"}, {"name", "Hill"}, {"type", "stop"}, {"icon", "map_hill"}},
                {{"id", "31"}, {"key", "31"}, {"name", "Ruins"}, {"type", "neutral"}, {"icon", "r"}},
            }));
    }
    void TearDown() override {
        alerts.detach();
        WorldDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
        LanguageConfig::getInstance()->clearStringMap();
        WorldMapStage::TearDown();
    }

    static WorldPoint at(float x, float y, float serverId = kOwnKingdom) { return WorldPoint{x, y, serverId}; }

    AlertTexts alerts{AlertWindows::Form::TitleMessage};
    stagefixture::Touches touches{scene_test::kViewHeight};
};

}  // namespace world_map_test
