// Two alliance screens as the game shows them in the main scene, with its top
// and bottom bars: the join screen's find tab with a page of alliances, and
// the comment board of the player's alliance. The scene dumps name what they
// show, and their pictures are written (to KC_JOIN_ALLIANCE_LIST_PICTURE and
// KC_ALLIANCE_COMMENT_BOARD_PICTURE when set, which is how the pictures
// under docs/pictures are made).

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "AllianceListStage.h"
#include "Logic/Alliance/Handler/GetAllianceCommentListHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"
#include "View/NewAlliance/Comment/NewAllianceCommentUIManager.h"
#include "View/NewAlliance/Join/NewJoinAllianceLayer.h"
#include "PictureFile.h"

namespace {

class AllianceScreenPictures : public AllianceListStage {
protected:
    // The scene's picture, at the path of the variable when it is set.
    void draw(const char* variable, const char* name) {
        EXPECT_EQ(picture_file::write(scene, variable, name).width, 640);
    }
    void expectShown(const std::vector<std::string>& parts) {
        const std::string dump = scene->dump();
        for (const std::string& part : parts) EXPECT_NE(dump.find(part), std::string::npos) << part << "\n" << dump;
    }
};

TEST_F(AllianceScreenPictures, TheFindTabWithAPageOfAlliances) {
    NewJoinAllianceLayer* join = openJoinScreen(false);
    ASSERT_NE(join, nullptr);
    ValueMap wolves = alliance("a1", 1, "WLF");
    wolves["name"] = Value("Iron Wolves");
    wolves["leader_nickname"] = Value("Ragna");
    ValueMap ridge = alliance("a2", 0, "");
    ridge["name"] = Value("Ridge Keepers");
    ridge["slogan"] = Value("");
    answerList(page(0, 9, 3, {wolves, ridge, alliance("a3", 1)}));
    frames();
    EXPECT_EQ(join->getSearchLayer()->getAllianceList()->getPageWaitingSprite(), nullptr);
    expectShown({"(WLF)Iron Wolves", "Ridge Keepers", text("B100061"), text("B100062"), text("B100090"),
                 "9,876,543"});
    draw("KC_JOIN_ALLIANCE_LIST_PICTURE", "join_alliance_list");
}

TEST_F(AllianceScreenPictures, TheCommentBoardOfTheAlliance) {
    GameUser::getInstance()->setId("lord-7");
    joinAlliance(3, 2, 3, 4);
    NewAllianceCommentUIManager::getInstance();
    scene->showNewAllianceCommentLayer("a42");
    frames();
    engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT);
    frames();
    auto* board = dynamic_cast<NewAllianceCommentLayer*>(screenAt(screen_tag::kNewAllianceCommentLayer));
    ASSERT_NE(board, nullptr);
    engine::ValueVector list;
    const struct {
        int id;
        const char* uid;
        const char* content;
        const char* translated;
    } lines[] = {{1, "lord-3", "Gate at dawn, bring carts.", ""},
                 {2, "lord-7", "I will bring the grain.", ""},
                 {3, "lord-5", "Wir kommen morgen.", "We come tomorrow."}};
    for (const auto& line : lines) {
        list.push_back(Value(ValueMap{{"id", Value(line.id)},
                                      {"uid", Value(line.uid)},
                                      {"content", Value(line.content)},
                                      {"translated_message", Value(line.translated)},
                                      {"language", Value("de")},
                                      {"nickname", Value(std::string("Lord ") + line.uid)},
                                      {"createtime", Value(100 * line.id)}}));
    }
    GetAllianceCommentListHandler::getInstance()->handle(
        {{"page", Value(0)}, {"per_page_limit", Value(10)}, {"item_count", Value(3)}, {"list", Value(list)}});
    frames(3);
    expectShown({"I will bring the grain.", "Gate at dawn, bring carts.", "We come tomorrow.", "Lord lord-3"});
    draw("KC_ALLIANCE_COMMENT_BOARD_PICTURE", "alliance_comment_board");
}

}  // namespace
