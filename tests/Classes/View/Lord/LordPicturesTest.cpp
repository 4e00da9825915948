// The lord screens as a player sees them: a profile with its kingdom title
// and statistics, the own skill tree with its lines, the own hero with its
// picture and slots, and a wall's comment conversation, drawn from the
// layouts the game ships (KC_LORD_PROFILE_PICTURE, KC_SKILL_TREE_PICTURE,
// KC_HERO_INFO_PICTURE, KC_COMMENT_CONVERSATION_PICTURE name the files to
// keep).

#include <string>

#include "../../Config/OneTable.h"
#include "../../Config/TableDatabaseFile.h"
#include "Config/ConfigManager.h"
#include "Config/World/WorldConfigManager.h"
#include "Data/GameUser.h"
#include "LordStage.h"
#include "PictureFile.h"
#include "Controller/HeroController.h"
#include "View/Lord/Hero/HeroScreenLayer.h"
#include "View/Lord/Hero/LordSkillLayer.h"
#include "View/Lord/UserComment/UserCommentUIMananger.h"
#include "View/Lord/UserComment/WriteUserCommentLayer.h"
#include "View/Lord/LordInfoTableViewLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/UIManager.h"
#include "TextMeasureStandIn.h"

namespace {

using namespace lord_test;

// Adds nothing to the stage. Each test loads the tables its own screen needs, so a new picture
// test has to do the same before it opens a screen.
class LordPicturesTest : public LordStage {};

TEST_F(LordPicturesTest, AProfileWithAKingdomTitleAndItsStatisticsIsDrawn) {
    // The title table has to hold the row before the reply is drawn: the record names the title
    // only by number, and kingdom_title 1 finds its name through id "1".
    ASSERT_TRUE(one_table::loadKingdomTitles(
        {{{"id", "1"}, {"name", "King"}, {"icon", "title_1"}, {"description", "Rules the kingdom."}}}));
    // The same id as the record's "aid" below, so u7 is drawn as a member of the player's own
    // alliance.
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
    // The profile is drawn only once both the reply and the league sheet are there; the three
    // frames after it let the drawn screen settle before it is dumped.
    sheetLoaded();
    step(0.1f, 3);
    const std::string dump = scene->dump();
    // The nickname is drawn behind the short name in brackets, and the power 1234567 is grouped by
    // thousands.
    EXPECT_NE(dump.find("(IRN)Ragna"), std::string::npos);
    EXPECT_NE(dump.find("1,234,567"), std::string::npos);
    EXPECT_NE(dump.find(text("160108")), std::string::npos);
    const engine::ScenePictureResult picture = picture_file::write(scene, "KC_LORD_PROFILE_PICTURE", "lord_profile");
    // A lower bound, not the exact count: it catches an empty or nearly empty picture and still
    // lets the layout gain or lose a few nodes.
    EXPECT_GT(picture.nodesDrawn, 20u);
}

TEST_F(LordPicturesTest, TheOwnSkillTreeWithItsLinesIsDrawn) {
    // The sample tables go in before loadConfig() reads the configuration. Without them the tree
    // would have no skills to place and no requirements to draw lines for.
    TableDatabaseFile tables;
    ASSERT_TRUE(tables.loadSample());
    ConfigManager::getInstance()->loadConfig();
    // Puts a 40 x 40 frame into the shared cache under each of these names before the screen
    // opens, so that a sprite asking for one by name finds it.
    for (const char* frame : {"ui_9p_21.png", "ui_9p_22.png", "science_levelup_10.png", "science_levelup_11.png"}) {
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(engine::Texture::createWithSize(frame, 40, 40), engine::Rect(0, 0, 40, 40)),
            frame);
    }
    // With 1001 and 1002 both at 3, the sample's requirements for 1003, 1004 and 1005 are met,
    // while 1006 stays locked because 1004 and 1005 are at 0.
    GameUser::getInstance()->addGeneral({{"target_id", Value(kPlayer)},
                                         {"skill_point", Value(3)},
                                         {"skill_tree", Value(ValueMap{{"1001", Value(3)}, {"1002", Value(3)}})}});
    GameUser::getInstance()->setGeneral(GameUser::getInstance()->getGeneral(kPlayer));
    LordSkillLayer* screen = LordSkillLayer::create();
    ASSERT_NE(screen, nullptr);
    // The screen is told whose tree it shows before it is opened. For the own hero the stored data
    // is enough, so no reply is delivered here.
    screen->updateLord(kPlayer);
    UIManager::getInstance()->openLayer(screen);
    step();
    sheetLoaded();
    step(0.1f, 3);
    ASSERT_NE(screen->getSkillTreeLayer(), nullptr);
    EXPECT_FALSE(screen->getSkillTreeLayer()->getLineNodes().empty());
    const std::string dump = scene->dump();
    // Skill 1001 stands at 3 of its 5 levels.
    EXPECT_NE(dump.find("3/5"), std::string::npos);
    const engine::ScenePictureResult picture = picture_file::write(scene, "KC_SKILL_TREE_PICTURE", "skill_tree");
    EXPECT_GT(picture.nodesDrawn, 20u);
}

TEST_F(LordPicturesTest, TheOwnHeroWithItsPictureEnergyAndSlotsIsDrawn) {
    // One map serves as the stored hero and as the server's answer below, so the expected name and
    // experience hold whichever of the two the screen drew last.
    const ValueMap hero{{"target_id", Value(kPlayer)}, {"hero_name", Value("Aldric")}, {"hero_head", Value(1)},
                        {"level", Value(12)},          {"exp", Value(4200)},         {"exp_max", Value(9000)},
                        {"skill_point", Value(2)},     {"monster_point", Value(1)},  {"physical", Value(60)},
                        {"physical_max", Value(100)}};
    GameUser::getInstance()->addGeneral(hero);
    GameUser::getInstance()->setGeneral(GameUser::getInstance()->getGeneral(kPlayer));
    HeroController::getInstance()->openHeroInfoLayer(kPlayer);
    step();
    deliver("eghi", hero);
    sheetLoaded();
    step(0.1f, 3);
    HeroInfoLayer* screen = nullptr;
    // The controller opens the screen and hands back no pointer here, so the test looks for it by
    // type among the scene's direct children. If there were several, the last one would be taken.
    for (engine::Node* child : scene->getChildren()) {
        if (auto* found = dynamic_cast<HeroInfoLayer*>(child)) screen = found;
    }
    ASSERT_NE(screen, nullptr);
    // Checked before the dump, so that a screen whose widgets are not built fails here and not at
    // a missing text.
    ASSERT_TRUE(screen->isWidgetsReady());
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("Aldric"), std::string::npos);
    EXPECT_NE(dump.find("4,200"), std::string::npos);
    const engine::ScenePictureResult picture = picture_file::write(scene, "KC_HERO_INFO_PICTURE", "hero_info");
    EXPECT_GT(picture.nodesDrawn, 20u);
}

TEST_F(LordPicturesTest, AWallsCommentConversationIsDrawn) {
    // Measures without a real font: every character byte is 12 wide and every text 28 high,
    // whatever the style. "We ride at dawn." has 16 characters and so measures 192 x 28. The
    // answer holds one entry per text, in the order asked.
    TextMeasureStandIn measure([](const std::vector<std::string>& texts, const engine::TextStyle&) {
        engine::MultiTextRenderInfo info;
        for (const std::string& text : texts) info.infos.push_back({static_cast<float>(text.size()) * 12, 28});
        return info;
    });
    WriteUserCommentLayer* write = scene->getWriteUserCommentLayer();
    ASSERT_NE(write, nullptr);
    write->updateComments("u7", 12);
    scene->showWriteUserCommentLayer();
    step();
    ValueVector list;
    // The middle row is sent by the player and the outer two by u9, so the picture shows both
    // sides of the conversation.
    const struct {
        int id;
        const char* sender;
        const char* nickname;
        const char* text;
    } rows[] = {{1, "u9", "Ysolde", "Riders to the north."}, {2, kPlayer, "Me", "We ride at dawn."},
                {3, "u9", "Ysolde", "Bring the rams."}};
    for (const auto& row : rows) {
        // The times lie 60000 apart, in the order of the ids: id 1 gets 1699990060000 and id 3
        // gets 1699990180000. They are doubles because such a number does not fit a 32-bit int.
        list.emplace_back(ValueMap{{"id", Value(row.id)},
                                   {"server_id", Value(3)},
                                   {"sender_uid", Value(row.sender)},
                                   {"nickname", Value(row.nickname)},
                                   {"alliance_shortname", Value("DWN")},
                                   {"content", Value(row.text)},
                                   {"comment_time", Value(1699990000000.0 + row.id * 60000)}});
    }
    // The reply names the same wall, u7, that updateComments() asked for.
    deliver("egucs", {{"target_uid", Value("u7")}, {"list", Value(list)}});
    step(0.1f, 3);
    ASSERT_NE(write->getSessionTableViewLayer(), nullptr);
    EXPECT_EQ(write->getSessionTableViewLayer()->getCommentIds().size(), 3u);
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("We ride at dawn."), std::string::npos);
    EXPECT_NE(dump.find("(DWN)Ysolde"), std::string::npos);
    const engine::ScenePictureResult picture =
        picture_file::write(scene, "KC_COMMENT_CONVERSATION_PICTURE", "comment_conversation");
    // The bound is lower than for the other pictures, as three comments draw fewer nodes.
    EXPECT_GT(picture.nodesDrawn, 10u);
}

}  // namespace
