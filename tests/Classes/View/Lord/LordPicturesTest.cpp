// The lord screens as a player sees them: a profile with its kingdom title
// and statistics, and the own skill tree with its lines, drawn from the
// layouts the game ships (KC_LORD_PROFILE_PICTURE, KC_SKILL_TREE_PICTURE
// name the files to keep).

#include <string>

#include "../../Config/TableDatabaseFile.h"
#include "../../Config/TableRows.h"
#include "Config/ConfigManager.h"
#include "Config/World/WorldConfigManager.h"
#include "Data/GameUser.h"
#include "LordStage.h"
#include "PictureFile.h"
#include "View/Lord/Hero/LordSkillLayer.h"
#include "View/Lord/LordInfoTableViewLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/UIManager.h"

namespace {

using namespace lord_test;

class LordPicturesTest : public LordStage {};

TEST_F(LordPicturesTest, AProfileWithAKingdomTitleAndItsStatisticsIsDrawn) {
    WorldConfigManager::getInstance()->loadKingdomWarTitleDescsFromTable(
        tableOfRows({{{"id", "1"}, {"name", "King"}, {"icon", "title_1"}, {"description", "Rules the kingdom."}}}));
    AllianceDataManager::getInstance()->setAllianceId("a1");
    NewLordInfoLayer* screen = scene->getNewLordInfoLayer();
    ASSERT_NE(screen, nullptr);
    screen->updateLordInfo("u7");
    scene->showNewLordInfoLayer();
    step();
    deliver("egu", lordRecord("u7", "Ragna",
                              {{"aid", Value("a1")},
                               {"alliance_shortname", Value("IRN")},
                               {"privilege", Value(4)},
                               {"power", Value(1234567)},
                               {"loyalty", Value(820)},
                               {"vip_status", Value(1)},
                               {"vip", Value(3)},
                               {"headlines", Value("Hold the pass")},
                               {"kingdom_titles", Value(ValueVector{Value(ValueMap{{"kingdom_title", Value(1)},
                                                                                    {"world_server_id", Value(12)}})})},
                               {"statistics", Value(ValueMap{{"kills", Value(98765)}, {"battle_win", Value(42)},
                                                             {"battle_rate", Value(55.5)}, {"rank_power", Value(7)}})}}));
    sheetLoaded();
    step(0.1f, 3);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("(IRN)Ragna"), std::string::npos);
    EXPECT_NE(dump.find("1,234,567"), std::string::npos);
    EXPECT_NE(dump.find(text("160108")), std::string::npos);
    const engine::ScenePictureResult picture = picture_file::write(scene, "KC_LORD_PROFILE_PICTURE", "lord_profile");
    EXPECT_GT(picture.nodesDrawn, 20u);
}

TEST_F(LordPicturesTest, TheOwnSkillTreeWithItsLinesIsDrawn) {
    TableDatabaseFile tables;
    ASSERT_TRUE(tables.loadSample());
    ConfigManager::getInstance()->loadConfig();
    for (const char* frame : {"ui_9p_21.png", "ui_9p_22.png", "science_levelup_10.png", "science_levelup_11.png"}) {
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize(frame, 40, 40), engine::Rect(0, 0, 40, 40)),
            frame);
    }
    GameUser::getInstance()->addGeneral({{"target_id", Value(kPlayer)},
                                         {"skill_point", Value(3)},
                                         {"skill_tree", Value(ValueMap{{"1001", Value(3)}, {"1002", Value(3)}})}});
    GameUser::getInstance()->setGeneral(GameUser::getInstance()->getGeneral(kPlayer));
    LordSkillLayer* screen = LordSkillLayer::create();
    ASSERT_NE(screen, nullptr);
    screen->updateLord(kPlayer);
    UIManager::getInstance()->openLayer(screen);
    step();
    sheetLoaded();
    step(0.1f, 3);
    ASSERT_NE(screen->getSkillTreeLayer(), nullptr);
    EXPECT_FALSE(screen->getSkillTreeLayer()->getLineNodes().empty());
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("3/5"), std::string::npos);
    const engine::ScenePictureResult picture = picture_file::write(scene, "KC_SKILL_TREE_PICTURE", "skill_tree");
    EXPECT_GT(picture.nodesDrawn, 20u);
}

}  // namespace
