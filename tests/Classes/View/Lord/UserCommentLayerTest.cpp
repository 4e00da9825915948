/*
 * Exercises the screen that shows the comments on a lord's wall, by comparing the requests it
 * sends with expected strings and feeding it answers and pushes. A page goes out as "gucl" and
 * returns as "egucl", a delete as "duc" and "educ", following a wall is "suc", and the server's
 * own changes arrive as "pucs". Comments land in the GameUser singleton, are measured and
 * announced by a post, and the rows are then read back from the list. What GameUser holds outlives
 * closing the screen within a test, so later openings start from it. Requests pile up in the
 * transport until it is cleared, which decides what each check on sent requests covers.
 */
#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Data/GameUser.h"
#include "Data/User/UserComment.h"
#include "Data/User/UserCommentList.h"
#include "LordStage.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/Lord/UserComment/UserCommentUIMananger.h"
#include "View/Lord/UserComment/UserCommentWidget.h"
#include "View/Lord/UserComment/WriteUserCommentLayer.h"
#include "View/MainSceneRegistry.h"
#include "ui/Button.h"
#include "TextMeasureStandIn.h"

namespace {

using namespace lord_test;

// One comment as the server sends it, written at the given second.
ValueMap comment(int id, const std::string& sender, const std::string& text, int64_t second, ValueMap extra = {}) {
    // Times go out in milliseconds, so second 10 becomes 10000, the figure that comes back in
    // last_comment_time. The two server ids differ on purpose: server_id 3 is the one a delete
    // request carries, sender_server_id is 7.
    ValueMap record{{"id", Value(id)},
                    {"server_id", Value(3)},
                    {"sender_uid", Value(sender)},
                    {"sender_server_id", Value(7)},
                    {"nickname", Value("Bob")},
                    {"content", Value(text)},
                    {"comment_time", Value(static_cast<double>(second * 1000))}};
    // Extras are written last, so they can replace a default field as well as add one.
    for (auto& [key, value] : extra) record[key] = value;
    return record;
}

// The same shape serves an "egucl" answer, a direct addUserComments and a stored session. The
// order of the comments is free, since the list sorts its rows by time.
ValueMap page(const std::string& owner, const std::vector<ValueMap>& comments) {
    ValueVector list;
    for (const ValueMap& c : comments) list.emplace_back(c);
    return {{"target_uid", Value(owner)}, {"list", Value(list)}};
}

// Gives each test a stage with two foreign walls known in advance, u7 and u8, and a text measurer
// under the test's control.
class UserCommentLayerTest : public LordStage {
protected:
    void SetUp() override {
        LordStage::SetUp();
        // The server ids 12 and 13 are what requests for these walls must carry as
        // target_server_id, so a mix-up of walls shows in the sent text. The player's own lord is
        // not added here; tests on the own wall add it first.
        GameUser::getInstance()->addLordInfo(lordRecord("u7", "Wall", {{"server_id", Value(12)}}));
        GameUser::getInstance()->addLordInfo(lordRecord("u8", "Other", {{"server_id", Value(13)}}));
    }
    void TearDown() override {
        // The measurer is taken down before the stage, the reverse of the order in which a test
        // sets them up.
        measure.end();
        LordStage::TearDown();
    }
    // Picks the owner before the layer is shown, then runs a step so the page request and the
    // waiting state can be checked at once. Null comes back when the scene gives no layer.
    UserCommentLayer* open(const std::string& owner) {
        UserCommentLayer* wall = scene->getUserCommentLayer();
        if (wall == nullptr) return nullptr;
        wall->updateComments(owner);
        scene->showUserCommentLayer();
        step();
        return wall;
    }
    // The rows on show, top first: each row's comment id.
    static std::vector<int> rowIds(UserCommentTableViewLayer* list) { return list->getCommentIds(); }
    // The row widget of a comment id among those in view; null when none.
    static UserCommentWidget* rowOf(UserCommentTableViewLayer* list, int id) {
        for (const auto& [index, widget] : list->getVisibleItems()) {
            // Visible items are plain widgets, so the cast skips whatever is not a comment row.
            auto* row = dynamic_cast<UserCommentWidget*>(widget);
            if (row != nullptr && row->getCommentId() == id) return row;
        }
        return nullptr;
    }

    TextMeasureStandIn measure;
};

// A row is 190 high for up to 28 of text and grows one for one beyond that: 28.5 gives 190.5, and
// 100 gives 190 + 72 = 262.
TEST_F(UserCommentLayerTest, RowHeightsGrowWithTheTextBeyondOneLine) {
    const struct {
        float text;
        float row;
    } cases[] = {{0, 190}, {28, 190}, {28.5f, 190.5f}, {100, 262}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(UserCommentWidget::getHeight(c.text), c.row) << c.text;
}

TEST_F(UserCommentLayerTest, TheCacheMeasuresOnlyNewCommentsInOneBatchPerKindThenRePosts) {
    std::vector<size_t> batches;
    // Answers one size per text, as the cache requires, and notes how many texts came in each
    // call.
    measure.put([&batches](const std::vector<std::string>& texts, const engine::TextStyle&) {
        batches.push_back(texts.size());
        engine::MultiTextRenderInfo info;
        for (size_t i = 0; i < texts.size(); ++i) info.infos.push_back({100, 56});
        return info;
    });
    std::vector<ValueMap> posts;
    record(UserCommentUIMananger::kWallMeasured, &posts);
    std::vector<ValueMap> first;
    // The first page is dated 1001 to 1030 seconds and the second 131 to 150, so the new comments
    // are the older ones, as when a reader pages back.
    for (int i = 1; i <= 30; ++i) first.push_back(comment(i, "u9", "old " + std::to_string(i), 1000 + i));
    deliver("egucl", page("u7", first));
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0].at("target_uid").asString(), "u7");
    // Drops the calls made for the first page, so that the check below sees the second page alone.
    batches.clear();
    std::vector<ValueMap> second;
    for (int i = 31; i <= 50; ++i) second.push_back(comment(i, "u9", "new " + std::to_string(i), 100 + i));
    deliver("egucl", page("u7", second));
    // With 50 comments held and 20 of them new, two calls of 20 are expected, one per kind of
    // text. A cache that measured everything again would show 50s.
    EXPECT_EQ(batches, (std::vector<size_t>{20, 20}));
    EXPECT_EQ(posts.size(), 2u);
    EXPECT_FLOAT_EQ(GameUser::getInstance()->getUserComment("u7", 40)->getMessageSize().height, 56);
}

TEST_F(UserCommentLayerTest, AtMostAHundredAreMeasuredAndAWrongAnswerStoresNothing) {
    bool wrong = false;
    // The flag is captured by reference, so flipping it later changes the answers without putting
    // a new measurer. While it is set, the reply is one size short: for the single comment on u8
    // it is empty.
    measure.put([&wrong](const std::vector<std::string>& texts, const engine::TextStyle&) {
        engine::MultiTextRenderInfo info;
        for (size_t i = 0; i < texts.size() - (wrong ? 1 : 0); ++i) info.infos.push_back({10, 30});
        return info;
    });
    std::vector<ValueMap> posts;
    record(UserCommentUIMananger::kWallMeasured, &posts);
    wrong = true;
    // A reply whose count doesn't match the texts can't be paired with them, so the height stays
    // 0. The post must still come, because the wall shows its rows on it.
    deliver("egucl", page("u8", {comment(1, "u9", "a", 5)}));
    EXPECT_EQ(GameUser::getInstance()->getUserComment("u8", 1)->getMessageSize().height, 0);
    EXPECT_EQ(posts.size(), 1u);  // re-posted all the same
    wrong = false;
    std::vector<ValueMap> many;
    // Ids rise with time, so the newest hundred of the 150 are 51 to 150, which is why comment 1
    // is checked for no size and comment 150 for one.
    for (int i = 1; i <= 150; ++i) many.push_back(comment(i, "u9", "x", 1000 + i));
    deliver("egucl", page("u7", many));
    int measured = 0;
    for (const auto& c : GameUser::getInstance()->getUserCommentList("u7")->getComments()) {
        if (c->getMessageSize().height > 0) ++measured;
    }
    EXPECT_EQ(measured, 100);
    // The newest hundred: the oldest comment waits for the next page.
    EXPECT_EQ(GameUser::getInstance()->getUserComment("u7", 1)->getMessageSize().height, 0);
    EXPECT_GT(GameUser::getInstance()->getUserComment("u7", 150)->getMessageSize().height, 0);
}

TEST_F(UserCommentLayerTest, APushedCommentMeasuresTheSessionOfItsWall) {
    std::vector<ValueMap> posts;
    record(UserCommentUIMananger::kSessionMeasured, &posts);
    // The session has to be stored before the push, which then adds to it. Storing it directly
    // must not announce anything by itself: one post is expected in all.
    GameUser::getInstance()->addUserCommentSession("u7", page("u7", {comment(1, "u9", "hi", 5)}));
    deliver("pucs", {{"sync_type", Value("ADD")},
                     {"comment_id", Value(2)},
                     {"comment_uid", Value("u7")},
                     {"comment_item", Value(comment(2, "u9", "pushed", 9))}});
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_GT(GameUser::getInstance()->getUserCommentFromSession("u7", 2)->getMessageSize().height, 0);
}

TEST_F(UserCommentLayerTest, OpeningAsksForThePageFollowsTheWallAndShowsTheRowsOnceMeasured) {
    UserCommentLayer* wall = open("u7");
    ASSERT_NE(wall, nullptr);
    // Nothing is held for u7 yet, so the page is asked for from time 0. A subscribe_type of 0
    // starts following the wall, and 1 ends it.
    EXPECT_EQ(sent("gucl"), std::vector<std::string>{"last_comment_time=0 target_server_id=12 target_uid=u7 "});
    EXPECT_EQ(sent("suc"), std::vector<std::string>{"subscribe_type=0 subscribe_uid=u7 "});
    UserCommentTableViewLayer* list = wall->getTableViewLayer();
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->isLoadingComments());
    EXPECT_NE(list->getLoadingSprite(), nullptr);
    EXPECT_TRUE(list->getMaskLayer()->isVisible());
    deliver("egucl", page("u7", {comment(1, kPlayer, "first", 10), comment(2, "u9", "second", 20)}));
    EXPECT_FALSE(list->isLoadingComments());
    EXPECT_EQ(list->getLoadingSprite(), nullptr);
    EXPECT_FALSE(list->getMaskLayer()->isVisible());
    // Rows run newest first: second 20 stands above second 10.
    EXPECT_EQ(rowIds(list), (std::vector<int>{2, 1}));
    EXPECT_NE(scene->dump().find("second"), std::string::npos);
    // A comment pushed while the wall is open comes on top.
    deliver("pucs", {{"sync_type", Value("ADD")},
                     {"comment_id", Value(3)},
                     {"comment_uid", Value("u7")},
                     {"comment_item", Value(comment(3, "u9", "pushed", 30))}});
    EXPECT_EQ(rowIds(list), (std::vector<int>{3, 2, 1}));
    deliver("pucs", {{"sync_type", Value("DELETE")}, {"comment_id", Value(2)}, {"comment_uid", Value("u7")}});
    EXPECT_EQ(rowIds(list), (std::vector<int>{3, 1}));
    // The next opening asks for the comments before the oldest held.
    transport.clear();
    // The layer is given two frames to leave before the check that it stopped following the wall.
    scene->closeUserCommentLayer();
    step(1.0f / 60, 2);
    EXPECT_EQ(sent("suc"), std::vector<std::string>{"subscribe_type=1 subscribe_uid=u7 "});
    transport.clear();
    open("u7");
    // After the push and the delete, comments 3 (second 30) and 1 (second 10) are held. The oldest
    // gives 10 * 1000 = 10000.
    EXPECT_EQ(sent("gucl"), std::vector<std::string>{"last_comment_time=10000 target_server_id=12 target_uid=u7 "});
}

TEST_F(UserCommentLayerTest, AWallHoldingManyCommentsShowsTheNewest101) {
    std::vector<ValueMap> many;
    for (int i = 1; i <= 150; ++i) many.push_back(comment(i, "u9", "x", i));
    UserCommentLayer* wall = open("u7");
    deliver("egucl", page("u7", many));
    const std::vector<int> ids = rowIds(wall->getTableViewLayer());
    // Ids 150 down to 50 make 101 rows, one more than the hundred the cache measures, so a row may
    // be listed before its text has a size.
    ASSERT_EQ(ids.size(), 101u);
    EXPECT_EQ(ids.front(), 150);
    EXPECT_EQ(ids.back(), 50);
}

TEST_F(UserCommentLayerTest, EveryPageWaitEndsOnItsAnswerRefusalOrTimeOut) {
    const struct {
        const char* label;
        std::function<void()> end;
    } cases[] = {
        {"answer", [] { deliver("egucl", page("u7", {comment(1, "u9", "a", 5)})); }},
        {"refusal", [] { deliver("egucl", {{"response_status", Value(500)}}); }},
        {"time-out", [] { step(1.0f, RequestWait::kTimeoutMs / 1000 + 1); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Rounds share GameUser, so after the first one the wall already holds comment 1. Opening
        // it again must still ask and wait.
        UserCommentLayer* wall = open("u7");
        UserCommentTableViewLayer* list = wall->getTableViewLayer();
        ASSERT_TRUE(list->isLoadingComments());
        c.end();
        EXPECT_FALSE(list->isLoadingComments());
        EXPECT_EQ(list->getLoadingSprite(), nullptr);
        EXPECT_FALSE(list->getMaskLayer()->isVisible());
        scene->closeUserCommentLayer();
        step(1.0f / 60, 2);
    }
}

TEST_F(UserCommentLayerTest, AnotherWallOpenedWhileAPageWaitsIsShownAndTheFirstIsLetGo) {
    UserCommentLayer* wall = open("u7");
    transport.clear();
    // The old wall is let go before the new one is followed, and the new page is asked for without
    // waiting for the first answer.
    wall->updateComments("u8");
    EXPECT_EQ(sent("suc"), (std::vector<std::string>{"subscribe_type=1 subscribe_uid=u7 ",
                                                     "subscribe_type=0 subscribe_uid=u8 "}));
    EXPECT_EQ(sent("gucl"), std::vector<std::string>{"last_comment_time=0 target_server_id=13 target_uid=u8 "});
    // The late answer for u7 must neither fill the list nor stand in for u8's. The ids 1 and 4
    // differ so that the rows tell which wall is shown.
    deliver("egucl", page("u7", {comment(1, "u9", "seven", 5)}));
    deliver("egucl", page("u8", {comment(4, "u9", "eight", 5)}));
    EXPECT_EQ(wall->getTableViewLayer()->getTargetUid(), "u8");
    EXPECT_EQ(rowIds(wall->getTableViewLayer()), std::vector<int>{4});
}

TEST_F(UserCommentLayerTest, TheButtonsOfARowFollowWhoWroteOnWhoseWall) {
    // Deleting is open to the writer of a comment and to the owner of the wall; replying is open
    // on comments by others. The buttons are judged by whether they are bright, not by whether
    // they are visible.
    const struct {
        const char* label;
        std::string owner;
        std::string sender;
        bool deletes;
        bool replies;
    } cases[] = {
        {"own comment on another wall", "u7", kPlayer, true, false},
        {"another's comment on the own wall", kPlayer, "u9", true, true},
        {"another's comment on a third wall", "u7", "u9", false, true},
    };
    GameUser::getInstance()->addLordInfo(lordRecord(kPlayer, "Me"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The first and third cases both put comment 1 on u7 with different senders, so the later
        // record has to replace the stored one for the third case to hold.
        GameUser::getInstance()->addUserComments(c.owner, page(c.owner, {comment(1, c.sender, "hello", 5)}));
        UserCommentWidget* row = UserCommentWidget::create();
        scene->addChild(row);
        row->updateComment(c.owner, 1);
        EXPECT_EQ(row->getDeleteButton()->isBright(), c.deletes);
        EXPECT_EQ(row->getReplyButton()->isBright(), c.replies);
        row->removeFromParent();
    }
}

TEST_F(UserCommentLayerTest, ARowShowsTheNameAsWrittenAndSwitchesItsTranslation) {
    // Comment 1 carries an alliance and a translation, comment 2 neither, so one row widget can be
    // moved between them to show that flag, note and button are hidden again.
    GameUser::getInstance()->addUserComments(
        "u7", page("u7", {comment(1, "u9", "Bonjour|160002", 5,
                                  {{"alliance_shortname", Value("ABC")}, {"alliance_id", Value("a5")},
                                   {"translated_message", Value("Hello")}, {"language", Value("fr")}}),
                          comment(2, "u9", "plain", 6)}));
    UserCommentWidget* row = UserCommentWidget::create();
    scene->addChild(row);
    row->updateComment("u7", 1);
    engine::Widget* root = row->getRootWidget();
    EXPECT_EQ(textOf(root, "Label_name"), "(ABC)Bob");
    EXPECT_TRUE(shown(root, "Panel_flag"));
    EXPECT_EQ(textOf(root, "Label_text"), "Hello");
    EXPECT_EQ(textOf(root, "Label_fe"), game::ui::getText("202205", std::vector<std::string>{"fr"}));
    EXPECT_TRUE(row->getTranslateButton()->isVisible());
    int switched = 0;
    count("ui_user_comment_translate_status_changed", &switched);
    // The row stands in the scene without a list around it, so the touch is handed to its onClick
    // directly. For the same reason the test calls updateComment itself after the switch to
    // refresh the labels.
    ASSERT_TRUE(row->onClick(stagefixture::Touches(kViewHeight).onNode(row->getTranslateButton())));
    EXPECT_EQ(switched, 1);
    row->updateComment("u7", 1);
    EXPECT_EQ(textOf(root, "Label_text"), "Bonjour|160002");  // what the player wrote, as written
    EXPECT_EQ(textOf(root, "Label_fe"), text("202206"));
    row->updateComment("u7", 2);
    EXPECT_FALSE(shown(root, "Panel_flag"));
    EXPECT_FALSE(shown(root, "Label_fe"));
    EXPECT_FALSE(row->getTranslateButton()->isVisible());
    row->updateComment("u7", 99);  // not held: the row stays as it was
    EXPECT_EQ(row->getCommentId(), 2);
}

TEST_F(UserCommentLayerTest, DeletingARowWaitsForItsAnswerAndReplyOpensTheWriteScreen) {
    GameUser::getInstance()->addLordInfo(lordRecord(kPlayer, "Me"));
    UserCommentLayer* wall = open(kPlayer);
    deliver("egucl", page(kPlayer, {comment(1, "u9", "first", 10), comment(2, "u9", "second", 20)}));
    UserCommentTableViewLayer* list = wall->getTableViewLayer();
    UserCommentWidget* row = rowOf(list, 2);
    ASSERT_NE(row, nullptr);
    transport.clear();
    tapNode(row->getDeleteButton());
    // The request names the comment by its id, the server_id of its record and the owner of the
    // wall, not its sender.
    EXPECT_EQ(sent("duc"), std::vector<std::string>{"comment_id=2 comment_server_id=3 comment_uid=me "});
    EXPECT_TRUE(list->isDeletingComment());
    list->onDeleteClicked(1, 3);  // a second delete while one waits sends nothing
    EXPECT_EQ(sent("duc").size(), 1u);
    deliver("educ", {{"comment_id", Value(2)}, {"comment_uid", Value(kPlayer)}});
    EXPECT_FALSE(list->isDeletingComment());
    EXPECT_EQ(rowIds(list), std::vector<int>{1});
    // Row 1 is looked up only now, after the delete has changed the list, rather than kept from
    // before.
    tapNode(rowOf(list, 1)->getReplyButton());
    auto* write = dynamic_cast<WriteUserCommentLayer*>(scene->getChildByTag(screen_tag::kWriteUserCommentLayer));
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->getTargetUid(), kPlayer);
    EXPECT_EQ(write->getTargetServerId(), 7);
}

// A delete ends on its own refusal (not on the wall's page being refused)
// and at its time-out: the row stays, and the next delete goes.
TEST_F(UserCommentLayerTest, ADeleteThatIsRefusedOrUnansweredEndsItsWaitAndKeepsTheRow) {
    const struct {
        const char* label;
        std::function<void()> end;
    } cases[] = {
        {"refusal", [] { deliver("educ", {{"response_status", Value(400)}}); }},
        {"time-out", [] { step(1.0f, RequestWait::kTimeoutMs / 1000 + 1); }},
    };
    GameUser::getInstance()->addLordInfo(lordRecord(kPlayer, "Me"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        UserCommentLayer* wall = open(kPlayer);
        // Each round ends by really deleting comment 2, so the page is delivered anew to bring it
        // back for the next one.
        deliver("egucl", page(kPlayer, {comment(1, "u9", "first", 10), comment(2, "u9", "second", 20)}));
        UserCommentTableViewLayer* list = wall->getTableViewLayer();
        ASSERT_NE(rowOf(list, 2), nullptr);
        transport.clear();
        tapNode(rowOf(list, 2)->getDeleteButton());
        ASSERT_EQ(sent("duc").size(), 1u);
        ASSERT_TRUE(list->isDeletingComment());
        // Page and delete have separate waits: a refused "egucl" must leave the delete waiting, or
        // a second one could go out while the first is still unanswered.
        deliver("egucl", {{"response_status", Value(400)}});
        EXPECT_TRUE(list->isDeletingComment()) << "another request's refusal";
        c.end();
        EXPECT_FALSE(list->isDeletingComment());
        EXPECT_FALSE(list->getMaskLayer()->isVisible());
        EXPECT_EQ(rowIds(list), (std::vector<int>{2, 1}));
        // The transport was cleared before the first delete, so a count of 2 proves that the ended
        // wait no longer blocks a new request. Its answer is delivered before closing, so no
        // delete is left waiting for the next round.
        list->onDeleteClicked(2, 3);
        EXPECT_EQ(sent("duc").size(), 2u);
        deliver("educ", {{"comment_id", Value(2)}, {"comment_uid", Value(kPlayer)}});
        scene->closeUserCommentLayer();
        step(1.0f / 60, 2);
    }
}

TEST_F(UserCommentLayerTest, TheWritePanelOpensTheWriteScreenForTheWallsOwner) {
    UserCommentLayer* wall = open("u7");
    tapNode(wall->getWriteButton());
    auto* write = dynamic_cast<WriteUserCommentLayer*>(scene->getChildByTag(screen_tag::kWriteUserCommentLayer));
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(write->getTargetUid(), "u7");
    // The 12 comes from the lord record added in SetUp, not from a comment: this wall has none.
    EXPECT_EQ(write->getTargetServerId(), 12);
}

TEST_F(UserCommentLayerTest, TheWallKeepsFollowingItsOwnerAcrossTheWriteScreen) {
    UserCommentLayer* wall = open("u7");
    deliver("egucl", page("u7", {comment(1, "u9", "first", 10)}));
    tapNode(wall->getWriteButton());
    ASSERT_NE(scene->getChildByTag(screen_tag::kWriteUserCommentLayer), nullptr);
    scene->closeWriteUserCommentLayer();
    step(1.0f / 60, 2);
    ASSERT_EQ(scene->getChildByTag(screen_tag::kWriteUserCommentLayer), nullptr);
    // Only the wall subscribed, and nothing let its owner go.
    EXPECT_EQ(sent("suc"), std::vector<std::string>{"subscribe_type=0 subscribe_uid=u7 "});
    deliver("pucs", {{"sync_type", Value("ADD")},
                     {"comment_id", Value(2)},
                     {"comment_uid", Value("u7")},
                     {"comment_item", Value(comment(2, "u9", "pushed", 30))}});
    EXPECT_EQ(rowIds(wall->getTableViewLayer()), (std::vector<int>{2, 1}));
}

}  // namespace
