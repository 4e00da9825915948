// The comment board over the shipped layouts: the request for page 0 of one
// alliance under one turning sprite and the dim cover, every end of that wait
// (the measured answer, an error answer, the 30 s time-out), the rows newest
// first with the empty tip, an answer for an alliance opened before left out,
// the scroll position kept when a row switches to its translation, the write
// button; and a picture of the board (KC_COMMENT_BOARD_PICTURE names the file
// to keep, which is how the picture under docs/pictures is made).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <unistd.h>

#include "2d/ColorLayer.h"
#include "2d/ScenePicture.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrame.h"
#include "2d/SpriteFrameCache.h"
#include "2d/Texture.h"
#include "CommentStage.h"
#include "Data/Alliance/AllianceComment.h"
#include "View/NewAlliance/Comment/NewAllianceCommentLayer.h"
#include "ui/Button.h"
#include "ui/TableView.h"
#include "PictureFile.h"

namespace comment_test {
namespace {

class NewAllianceCommentLayerTest : public CommentStage {
protected:
    void SetUp() override {
        CommentStage::SetUp();
        data()->getMemberInfo()->setAllianceId("a42");
        engine::Texture* texture = engine::Texture::createWithSize("spinner", 32, 32);
        engine::SpriteFrameCache::getInstance().addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "33567.png");
    }
    NewAllianceCommentLayer* open(const std::string& allianceId) {
        if (board == nullptr) {
            board = NewAllianceCommentLayer::create();
            EXPECT_NE(board, nullptr);
            scene_->addChild(board, NewAllianceCommentLayer::kTag);
        }
        board->updateComment(allianceId);
        return board;
    }
    std::vector<std::string> boardsAsked() {
        std::vector<std::string> out;
        for (const SFSExtensionRequest& request : transport_.sent()) {
            if (request.getCommand() != "gacl") continue;
            const engine::ValueMap& p = request.getParams();
            out.push_back(p.at("alliance_id").asString() + "/" + std::to_string(p.at("page").asInt()));
        }
        return out;
    }
    int waitingSprites() const {
        int count = 0;
        for (engine::Node* child : board->getChildren()) {
            if (dynamic_cast<engine::Sprite*>(child) != nullptr) ++count;
        }
        return count;
    }
    bool waiting() const {
        return board->isWaiting() && board->getWaitingSprite() != nullptr && board->getDimCover()->isVisible();
    }
    std::vector<int> shownIds() const {
        std::vector<int> ids;
        if (board->getListLayer() == nullptr) return ids;
        for (const auto& c : board->getListLayer()->getComments()) ids.push_back(c->getId());
        return ids;
    }
public:
    NewAllianceCommentLayer* board = nullptr;
};

TEST_F(NewAllianceCommentLayerTest, OpeningAsksForPageZeroUnderOneTurningSprite) {
    open("a42");
    EXPECT_EQ(boardsAsked(), std::vector<std::string>({"a42/0"}));
    EXPECT_TRUE(waiting());
    EXPECT_EQ(board->getWaitingSprite()->getLocalZOrder(), 2147473647);
    // The cover stops below the top bar.
    EXPECT_FLOAT_EQ(board->getDimCover()->getContentSize().height, kViewHeight - getUIResourceMenuHeight());
    EXPECT_EQ(board->getWriteButton()->getTitleText(), "Write a Comment");
    // The same board again while it is out sends nothing.
    open("a42");
    EXPECT_EQ(waitingSprites(), 1);
    EXPECT_EQ(boardsAsked(), std::vector<std::string>({"a42/0"}));
}

TEST_F(NewAllianceCommentLayerTest, EveryEndOfTheWaitFreesTheBoard) {
    struct Case {
        const char* name;
        std::function<void(NewAllianceCommentLayerTest&)> end;
        bool filled;
    };
    const Case cases[] = {
        {"answer", [](NewAllianceCommentLayerTest&) { answer(0, {{1, "u1", "hello"}}); }, true},
        {"error answer",
         [](NewAllianceCommentLayerTest&) {
             engine::ValueMap refusal{{"response_status", 400}, {"response_c", 3}};
             GetAllianceCommentListHandler::getInstance()->handle(refusal);
             director().step(0.0f);
         },
         false},
        {"time-out", [](NewAllianceCommentLayerTest& t) {
             engine::Clock::advance(29 * 1000);
             frames(1);
             EXPECT_TRUE(t.board->isWaiting());
             engine::Clock::advance(1000);
             frames(1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        board = nullptr;
        open("a42");
        ASSERT_TRUE(waiting());
        c.end(*this);
        EXPECT_FALSE(board->isWaiting());
        EXPECT_EQ(board->getWaitingSprite(), nullptr);
        EXPECT_EQ(waitingSprites(), 0);
        EXPECT_FALSE(board->getDimCover()->isVisible());
        EXPECT_EQ(board->getListLayer() != nullptr, c.filled);
        // The board asks again at its next opening and that answer fills it.
        open("a42");
        EXPECT_TRUE(waiting());
        answer(0, {{2, "u2", "again"}});
        EXPECT_FALSE(waiting());
        EXPECT_EQ(shownIds(), std::vector<int>({2}));
        board->removeFromParent();
    }
}

TEST_F(NewAllianceCommentLayerTest, RowsAreNewestFirstAndAnEmptyBoardShowsTheTip) {
    struct Case {
        const char* name;
        std::vector<Line> lines;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"none", {}, {}},
        {"two", {{1, "u1", "old", "", "", 100}, {2, "u2", "new", "", "", 200}}, {2, 1}},
        {"three",
         {{7, "u1", "b", "", "", 300}, {8, "u2", "c", "", "", 50}, {9, "u3", "a", "", "", 900}},
         {9, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open("a42");
        answer(0, c.lines);
        EXPECT_EQ(shownIds(), c.shown);
        NewAllianceCommentTableViewLayer* list = board->getListLayer();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->numberOfCellsInTableView(list->getTableView()), static_cast<ssize_t>(c.shown.size()));
        EXPECT_EQ(list->getEmptyTip()->isVisible(), c.shown.empty());
        for (const auto& [id, row] : list->getVisibleItems()) {
            EXPECT_EQ(row->getDataIndex(), c.shown.at(static_cast<std::size_t>(id)));
        }
    }
}

// One board request out at a time: a board opened meanwhile is asked for once
// it ends, and the answer of the board left is not shown.
TEST_F(NewAllianceCommentLayerTest, ABoardOpenedWhileAnotherIsOutIsAskedForOnceThatOneEnds) {
    open("a42");
    answer(0, {{1, "u1", "ours", "", "", 100}});
    ASSERT_EQ(shownIds(), std::vector<int>({1}));
    // Another board opened before the first answer came.
    open("a7");
    open("a9");
    EXPECT_EQ(boardsAsked(), std::vector<std::string>({"a42/0", "a7/0"}));
    answer(0, {{5, "u5", "of a7", "", "", 500}});
    EXPECT_EQ(boardsAsked(), std::vector<std::string>({"a42/0", "a7/0", "a9/0"}));
    EXPECT_TRUE(waiting());
    EXPECT_EQ(shownIds(), std::vector<int>({1}));  // the old rows stay under the cover
    answer(0, {{9, "u9", "of a9", "", "", 900}});
    EXPECT_FALSE(waiting());
    EXPECT_EQ(shownIds(), std::vector<int>({9}));
    EXPECT_EQ(board->getListLayer()->getAllianceId(), "a9");
    // A later answer (a written comment) refills the board.
    answer(0, {{9, "u9", "of a9", "", "", 900}, {10, "lord-7", "mine", "", "", 950}});
    EXPECT_EQ(shownIds(), std::vector<int>({10, 9}));
}

TEST_F(NewAllianceCommentLayerTest, ATranslatedRowKeepsTheScrollPositionAndFollowsItsText) {
    const std::string longText(150, 'x');  // wraps to four lines of the row text
    std::vector<Line> lines;
    for (int i = 1; i <= 12; ++i) lines.push_back({i, "u" + std::to_string(i), "short", longText, "", 1000 - i});
    lines.push_back({20, kPlayer, "mine", longText, "", 1});
    open("a42");
    answer(0, lines);
    NewAllianceCommentTableViewLayer* list = board->getListLayer();
    engine::TableView* table = list->getTableView();
    const engine::Vec2 scrolled(0, table->getContentOffset().y + 300);
    table->setContentOffset(scrolled, false);
    comment(3)->setTranslateShowing(false);
    engine::NotificationCenter::getInstance().postNotification("ui_alliance_comment_refresh", nullptr);
    EXPECT_EQ(table->getContentOffset(), scrolled);
    const float shortRow = list->tableCellSizeForIndex(table, 2).height;
    EXPECT_FLOAT_EQ(shortRow, 130);

    comment(3)->setTranslateShowing(true);
    engine::NotificationCenter::getInstance().postNotification("ui_alliance_comment_refresh", nullptr);
    EXPECT_EQ(table->getContentOffset(), scrolled);
    const float translatedRow = list->tableCellSizeForIndex(table, 2).height;
    EXPECT_FLOAT_EQ(translatedRow, comment(3)->getTranslatedMessageSize().height + 106);
    EXPECT_GT(translatedRow, shortRow);

    comment(3)->setTranslateShowing(false);
    engine::NotificationCenter::getInstance().postNotification("ui_alliance_comment_refresh", nullptr);
    EXPECT_EQ(table->getContentOffset(), scrolled);
    EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(table, 2).height, shortRow);

    // The player's own comment never shows its translation.
    comment(20)->setTranslateShowing(true);
    EXPECT_FLOAT_EQ(NewAllianceCommentTableViewLayer::rowHeight(*comment(20)), 130);
}

TEST_F(NewAllianceCommentLayerTest, TheWriteButtonOpensTheEditorOfTheSameAlliance) {
    open("a7");
    answer(0, {});
    EXPECT_TRUE(tapOn(board->getWriteButton(), [this](engine::Touch* t) { return board->onClick(t); }));
    engine::Touch away;
    away.setTouchInfo(0, engine::Vec2(5, 5), engine::Vec2(5, kViewHeight - 5));
    EXPECT_FALSE(board->onClick(&away));
}

TEST_F(NewAllianceCommentLayerTest, PictureOfTheBoard) {
    open("a42");
    answer(0, {{1, "u1", "Gate at dawn, bring carts.", "", "", 300},
               {2, kPlayer, "I will bring the grain.", "", "", 400},
               {3, "u3", "Wir kommen morgen.", "We come tomorrow.", "", 200}});
    frames(2);
    const engine::ScenePictureResult result = picture_file::write(scene_, "KC_COMMENT_BOARD_PICTURE", "comment_board");
    ASSERT_TRUE(result.written);
    EXPECT_EQ(result.width, 640);
    EXPECT_EQ(result.height, 1136);
}

}  // namespace
}  // namespace comment_test
