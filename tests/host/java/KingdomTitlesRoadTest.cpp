// The kingdom titles on the whole road: the title choice screen asks the
// scripted game server for the kingdom's information under its spinner and
// lists the titles with their holders from the push; the grant window's yes
// sends "skt" and the revoke window's yes "ukt" through the game-server
// client, the Android transport and the Java host's TCP connection, and the
// answers replace the kingdom's granted titles. The test thread plays both
// the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <string>

#include "2d/Scene.h"
#include "../../Classes/Config/OneTable.h"
#include "Config/ConfigController.h"
#include "Config/World/WorldConfigManager.h"
#include "Data/GameUser.h"
#include "Data/World/KingdomWarData.h"
#include "Data/World/WorldDataManager.h"
#include "HostControl.h"
#include "Logic/World/WorldManager.h"
#include "Touches.h"
#include "View/Widget/RequestingSprite.h"
#include "View/World/KingdomCity/WorldGrantKingdomTitleWindow.h"
#include "View/World/KingdomCity/WorldKingdomCityTitleWidget.h"
#include "View/World/KingdomCity/WorldKingdomTitleLayer.h"
#include "View/World/KingdomCity/WorldRevokeKingdomTitleWindow.h"
#include "base/Value.h"
#include "core/Director.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;

class KingdomTitlesRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-kingdom-titles-1");
        openView("kingdom-titles-road");
        ASSERT_NE(WorldManager::getInstance(), nullptr);
        WorldDataManager::getInstance()->resetAllData();
        ASSERT_NO_FATAL_FAILURE(logInOn(road::fixture("kingdom_titles/world.json"), {}, [] {
            return GameUser::getInstance()->getBarrackData(1002) != nullptr;
        }));
        useShippedLayouts();
        ASSERT_TRUE(one_table::loadKingdomTitles(
            {{{"id", "2"}, {"order", "1"}, {"name", "duke"}}, {{"id", "5"}, {"order", "2"}, {"name", "chef"}}}));
        stage = engine::Scene::create();
        engine::Director::getInstance().runWithScene(stage);
        engine::Director::getInstance().step(0.02f);
    }
    void TearDown() override {
        touches.release();
        WorldDataManager::getInstance()->resetAllData();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    static const KingdomWarData::TitleMap* titlesOf(int serverId) {
        const auto data = WorldDataManager::getInstance()->getKingdomWarData(serverId);
        return data ? &data->getTitles() : nullptr;
    }

    engine::Scene* stage = nullptr;
    stagefixture::Touches touches{kHeight};
};

}  // namespace

TEST_F(KingdomTitlesRoadTest, ATitleIsGrantedFromTheListThenRevoked) {
    KingdomCityTitleInfo target;
    target.serverId = 1;
    target.userId = "lord-3";
    target.nickname = "Ada";
    target.allianceName = "AX";

    // The choice screen waits under its spinner for the kingdom's push.
    WorldKingdomTitleLayer* titles = WorldKingdomTitleLayer::create();
    ASSERT_NE(titles, nullptr);
    stage->addChild(titles);
    titles->updateTitles(1, target);
    EXPECT_TRUE(RequestingSprite::hasRequestingSprite(titles));
    ASSERT_TRUE(pumpUntil([&] { return titles->getTitles().size() == 2u; })) << HostControl::posted();
    EXPECT_EQ(received("gki").at(0).at("server_id").asInt(), 1);
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(titles));
    EXPECT_EQ(WorldKingdomCityTitleWidget::displayName(titles->getTitles()[0]), "(KG)Rex");
    EXPECT_EQ(titles->getTitles()[1].userId, "");

    // The chef, vacant, granted to the target: its row as chosen, the target
    // with the title's fields.
    KingdomCityTitleInfo chosen = titles->getTitles()[1];
    KingdomCityTitleInfo receiver = target;
    receiver.titleId = chosen.titleId;
    WorldGrantKingdomTitleWindow* grant = WorldGrantKingdomTitleWindow::create();
    ASSERT_NE(grant, nullptr);
    stage->addChild(grant);
    grant->showWindow(chosen, receiver);
    EXPECT_TRUE(grant->onClickAndClose(touches.on(grant->getRootWidget(), "Button_2")));
    ASSERT_TRUE(pumpUntil([&] {
        const auto* granted = titlesOf(1);
        return granted != nullptr && granted->count(5) == 1;
    })) << HostControl::posted();
    const ValueMap skt = received("skt").at(0);
    EXPECT_EQ(road::sortedText(skt),
              road::sortedText(ValueMap{{"server_id", 1}, {"target_uid", "lord-3"}, {"kingdom_title", 5}}));
    // Exactly the answer's entries that carry a title.
    EXPECT_EQ(titlesOf(1)->size(), 2u);
    EXPECT_EQ(titlesOf(1)->at(5)->uid, "lord-3");
    grant->removeFromParent();

    // Taken back: "ukt" names the holder's kingdom and user and no title.
    KingdomCityTitleInfo holder = receiver;
    WorldRevokeKingdomTitleWindow* revoke = WorldRevokeKingdomTitleWindow::create();
    ASSERT_NE(revoke, nullptr);
    stage->addChild(revoke);
    revoke->showWindow(holder);
    EXPECT_TRUE(revoke->onClickAndClose(touches.on(revoke->getRootWidget(), "Button_2")));
    ASSERT_TRUE(pumpUntil([&] {
        const auto* granted = titlesOf(1);
        return granted != nullptr && granted->count(5) == 0;
    })) << HostControl::posted();
    EXPECT_EQ(road::sortedText(received("ukt").at(0)), road::sortedText(ValueMap{{"server_id", 1}, {"target_uid", "lord-3"}}));
    EXPECT_EQ(titlesOf(1)->size(), 1u);
}
