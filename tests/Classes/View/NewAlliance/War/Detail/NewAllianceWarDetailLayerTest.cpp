// The war detail screen: nothing of the war shows before the atlas, then the
// title and the places with one subscription, withdrawn when the screen goes;
// a second opening of the same screen changes nothing; pushes of this war
// refresh it, of another war nothing; the war's end or deletion closes it
// with the war list and the alliance home; the goto button leads to the
// rally's start or the defended tile.
#include <gtest/gtest.h>

#include "View/World/WorldMapLayer.h"
#include "View/Widget/Alliance/AllianceWarTitleWidget.h"
#include "WarDetailStage.h"
#include "PictureFile.h"

namespace war_detail_test {
namespace {

class WarDetailScreenTest : public WarDetailStage {};

TEST_F(WarDetailScreenTest, OpeningWaitsForTheAtlasThenAsksOnceAndSubscribes) {
    storeWar(warMap(kWar, true, {open(), locked()}));
    NewAllianceWarDetailLayer* detail = scene->getNewAllianceWarDetailLayer();
    ASSERT_NE(detail, nullptr);
    detail->updateWarDetail(kWar);
    scene->showNewAllianceWarDetailLayer();
    EXPECT_EQ(detail->getTitleWidget(), nullptr);
    EXPECT_EQ(detail->getTable(), nullptr);
    EXPECT_TRUE(takeSent().empty());

    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    frames();
    ASSERT_NE(detail->getTitleWidget(), nullptr);
    ASSERT_NE(detail->getTable(), nullptr);
    const auto sent = takeSent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].first, "gawd");
    EXPECT_EQ(sent[0].second.at("warid").asInt(), kWar);
    EXPECT_EQ(sent[0].second.at("page").asInt(), 0);
    EXPECT_EQ(sent[1].first, "swdu");
    EXPECT_EQ(sent[1].second.at("type").asInt(), 0);
    EXPECT_EQ(sent[1].second.at("alliance_id").asString(), "a42");
    EXPECT_EQ(sent[1].second.at("war_id").asInt(), kWar);

    // The same screen opened again for another war keeps the first and asks nothing.
    detail->updateWarDetail(kWar + 1);
    scene->showNewAllianceWarDetailLayer();
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    frames();
    EXPECT_EQ(detail->getWarId(), kWar);
    EXPECT_TRUE(takeSent().empty());
}

TEST_F(WarDetailScreenTest, ClosingWithdrawsTheSubscription) {
    storeWar(warMap(kWar, true, {open()}));
    ASSERT_NE(openDetail(), nullptr);
    takeSent();
    scene->closeNewAllianceWarDetailLayer();
    frames(3);
    EXPECT_EQ(detailOnScreen(), nullptr);
    const std::vector<engine::ValueMap> sent = sentOf("swdu");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].at("type").asInt(), 1);
    EXPECT_EQ(sent[0].at("war_id").asInt(), kWar);
}

TEST_F(WarDetailScreenTest, AnUpdatePushOfThisWarRebuildsTheRowsOfAnotherChangesNothing) {
    storeWar(warMap(kWar, true, {open(), locked()}));
    storeWar(warMap(kWar + 1, true, {open()}));
    NewAllianceWarDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    answerMarches({});
    takeSent();
    AllianceWarDetailTableViewLayer* table = detail->getTable();
    ASSERT_EQ(table->getSlotCodes().size(), 2u);

    // The server changes both wars; only the push that names this war rebuilds.
    AllianceDataManager::getInstance()->updateAllianceWarData(warMap(kWar, true, {open(), open(), locked()}));
    PushAllianceWarHandler::getInstance()->handle(
        {{"operation", "UPDATE"}, {"war_id", kWar + 1}, {"war_data", warMap(kWar + 1, true, {locked()})}});
    frames(1);
    EXPECT_EQ(table->getSlotCodes().size(), 2u);

    PushAllianceWarHandler::getInstance()->handle(
        {{"operation", "UPDATE"}, {"war_id", kWar}, {"war_data", warMap(kWar, true, {open(), open(), locked()})}});
    frames(1);
    EXPECT_EQ(table->getSlotCodes(),
              (std::vector<int32_t>{AllianceWarSlotWidget::UNLOCKED_SLOT, AllianceWarSlotWidget::UNLOCKED_SLOT,
                                    AllianceWarSlotWidget::LOCKED_SLOT}));
    EXPECT_TRUE(sentOf("gawd").empty());
}

TEST_F(WarDetailScreenTest, TheWarsEndClosesTheScreenTheWarListAndTheHome) {
    struct Case {
        const char* what;
        bool deletePush;
        int pushedWar;
        bool closes;
    };
    const Case cases[] = {
        {"the war is deleted", true, kWar, true},
        {"another war is deleted", true, kWar + 1, false},
        {"the end time passes", false, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeWar(warMap(kWar, true, {open()}, 2, 5000));
        storeWar(warMap(kWar + 1, true, {open()}));
        scene->showNewAllianceLayer();
        scene->showNewAllianceWarLayer();
        frames();
        ASSERT_NE(openDetail(), nullptr);
        ASSERT_NE(screenAt(kWarListTag), nullptr);
        if (c.deletePush) {
            PushAllianceWarHandler::getInstance()->handle({{"operation", "DEL"}, {"war_id", c.pushedWar}});
        } else {
            engine::Clock::advance(5000);
        }
        frames(12);
        EXPECT_EQ(detailOnScreen() == nullptr, c.closes);
        EXPECT_EQ(screenAt(kWarListTag) == nullptr, c.closes);
        EXPECT_EQ(screenAt(kHomeTag) == nullptr, c.closes);
        scene->closeNewAllianceWarDetailLayer();
        scene->closeNewAllianceWarLayer();
        scene->closeNewAllianceLayer();
        frames(3);
        AllianceDataManager::getInstance()->removeAllianceWarData(kWar);
        AllianceDataManager::getInstance()->removeAllianceWarData(kWar + 1);
    }
}

TEST_F(WarDetailScreenTest, GotoLeadsToTheRallysStartOrTheDefendedTile) {
    struct Case {
        const char* what;
        bool attack;
        WorldPoint tile;
    };
    const Case cases[] = {
        {"attack: the rally's start", true, WorldPoint{11, 12, 3}},
        {"defence: the defended tile", false, WorldPoint{21, 22, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        storeWar(warMap(kWar, c.attack, {open()}));
        NewAllianceWarDetailLayer* detail = openDetail();
        ASSERT_NE(detail, nullptr);
        detail->onGotoButtonClicked(kWar);
        frames(20);
        EXPECT_EQ(detailOnScreen(), nullptr);
        WorldMapLayer* map = scene->getWorldMapLayer();
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->hasTarget());
        EXPECT_EQ(map->getTarget().x, c.tile.x);
        EXPECT_EQ(map->getTarget().y, c.tile.y);
        EXPECT_EQ(map->getTarget().z, c.tile.z);
    }
}

TEST_F(WarDetailScreenTest, GotoForAWarNotHeldStaysOnTheScreen) {
    NewAllianceWarDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    detail->onGotoButtonClicked(kWar);
    frames(20);
    EXPECT_EQ(detailOnScreen(), detail);
}

// A rally with its places in every state (a member's march on its way, a
// place held, open places and locked ones), drawn (to
// KC_ALLIANCE_WAR_DETAIL_PICTURE when set, which is how the picture under
// docs/pictures is made).
TEST_F(WarDetailScreenTest, TheRallysPlacesAreDrawn) {
    storeWar(warMap(kWar, true, {taken("lord-5", "Five"), taken("lord-6", "Six"), open(), open(), locked(), locked()}));
    NewAllianceWarDetailLayer* detail = openDetail();
    ASSERT_NE(detail, nullptr);
    answerMarches({march(41, "lord-5")});
    frames();
    ASSERT_NE(detail->getTable(), nullptr);
    const std::string dump = scene->dump();
    for (const char* part : {"Leader", "Target", "m41"}) {
        EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
    EXPECT_EQ(picture_file::write(scene, "KC_ALLIANCE_WAR_DETAIL_PICTURE", "alliance_war_detail").width, 640);
}

}  // namespace
}  // namespace war_detail_test
