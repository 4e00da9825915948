// The comment conversation: the session asked for and shown oldest at the
// top, bubbles laid out by the measured text size, sending by the button and
// by the keyboard with the refusals of empty texts, the failures that keep
// the text, the waits' refusals and time-outs, and the command menu on a
// comment looked up where the conversation stores it.

#include <string>
#include <vector>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Data/GameUser.h"
#include "Data/User/UserComment.h"
#include "Data/User/UserCommentList.h"
#include "LordStage.h"
#include "View/Chat/ChatCommandWidget.h"
#include "View/Lord/UserComment/UserCommentUIMananger.h"
#include "View/Lord/UserComment/WriteUserCommentLayer.h"
#include "View/MainSceneRegistry.h"
#include "ui/Button.h"
#include "ui/TextField.h"
#include "TextMeasureStandIn.h"

namespace {

using namespace lord_test;

ValueMap comment(int id, const std::string& sender, const std::string& text, int64_t second, ValueMap extra = {}) {
    ValueMap record{{"id", Value(id)},
                    {"server_id", Value(3)},
                    {"sender_uid", Value(sender)},
                    {"sender_server_id", Value(7)},
                    {"nickname", Value("Bob")},
                    {"content", Value(text)},
                    {"comment_time", Value(static_cast<double>(second * 1000))}};
    for (auto& [key, value] : extra) record[key] = value;
    return record;
}

ValueMap session(const std::string& owner, const std::vector<ValueMap>& comments) {
    ValueVector list;
    for (const ValueMap& c : comments) list.emplace_back(c);
    return {{"target_uid", Value(owner)}, {"list", Value(list)}};
}

using Cell = MessageWidget<std::shared_ptr<UserComment>>;

class WriteUserCommentLayerTest : public LordStage {
protected:
    void SetUp() override {
        LordStage::SetUp();
        // Every text measures 200 wide; "tall" ones 100 high, others 28.
        measure.put([](const std::vector<std::string>& texts, const engine::TextStyle&) {
            engine::MultiTextRenderInfo info;
            for (const std::string& t : texts) info.infos.push_back({200, t.rfind("tall", 0) == 0 ? 100.0f : 28.0f});
            return info;
        });
    }
    void TearDown() override {
        measure.end();
        LordStage::TearDown();
    }
    TextMeasureStandIn measure;
    WriteUserCommentLayer* open(const std::string& owner, int server = 12) {
        WriteUserCommentLayer* write = scene->getWriteUserCommentLayer();
        if (write == nullptr) return nullptr;
        write->updateComments(owner, server);
        scene->showWriteUserCommentLayer();
        step();
        return write;
    }
    static void typeText(WriteUserCommentLayer* write, const std::string& text) {
        write->getInputTextField()->setString(text);
    }
    UserCommentSessionWidget* cellOf(UserCommentSessionTableViewLayer* list, int id) {
        for (const auto& [index, widget] : list->getVisibleItems()) {
            auto* cell = dynamic_cast<UserCommentSessionWidget*>(widget);
            if (cell != nullptr && cell->getMessageData() != nullptr && cell->getMessageData()->getId() == id) return cell;
        }
        return nullptr;
    }
};

TEST_F(WriteUserCommentLayerTest, ACellsHeightAndBubbleFollowTheMeasuredText) {
    const struct {
        float text;
        bool translated;
        float height;
    } heights[] = {{0, false, 115}, {28, false, 115}, {100, false, 183}, {28, true, 139}};
    for (const auto& h : heights) EXPECT_FLOAT_EQ(Cell::getWidgetHeight(h.text, h.translated), h.height) << h.text;

    UserCommentSessionWidget* cell = UserCommentSessionWidget::create();
    ASSERT_NE(cell, nullptr);
    scene->addChild(cell);
    auto own = std::make_shared<UserComment>();
    own->fromValueMap(comment(1, kPlayer, "mine", 100, {{"alliance_shortname", Value("ABC")}}));
    cell->updateMessage(own, 200, 28);
    ASSERT_NE(cell->getMyMessageWidget(), nullptr);
    EXPECT_EQ(cell->getUserMessageWidget(), nullptr);
    EXPECT_EQ(cell->getContentSize(), engine::Size(640, 115));
    EXPECT_EQ(ui_get_child_widget(cell->getMyMessageWidget(), "Image_4")->getContentSize().width, 235);
    EXPECT_EQ(textOf(cell->getMyMessageWidget(), "Label_5"), "(ABC)Bob");
    cell->updateMessage(own, 500, 100);  // the widest bubble, the taller cell
    EXPECT_EQ(ui_get_child_widget(cell->getMyMessageWidget(), "Panel_9")->getPositionX(), 75);
    EXPECT_EQ(cell->getContentSize(), engine::Size(640, 183));
    // Another player's translated comment: the note carries the language.
    auto other = std::make_shared<UserComment>();
    other->fromValueMap(comment(2, "u9", "hola", 100,
                                {{"translated_message", Value("hello")}, {"language", Value("es-ES")}}));
    cell->updateMessage(other, 200, 28);
    EXPECT_EQ(cell->getMyMessageWidget(), nullptr);
    ASSERT_NE(cell->getUserMessageWidget(), nullptr);
    EXPECT_EQ(cell->getContentSize(), engine::Size(640, 139));
    EXPECT_EQ(textOf(cell->getUserMessageWidget(), "Label_7"), "hello");
    EXPECT_EQ(textOf(cell->getUserMessageWidget(), "Label_8"), game::ui::getText("202205", std::vector<std::string>{"es"}));
    EXPECT_EQ(textOf(cell->getUserMessageWidget(), "Label_5"), "Bob");
}

TEST_F(WriteUserCommentLayerTest, TheSessionIsAskedForAndShownOldestAtTheTop) {
    WriteUserCommentLayer* write = open("u7");
    ASSERT_NE(write, nullptr);
    EXPECT_EQ(sent("gucs"), std::vector<std::string>{"target_uid=u7 "});
    // Following the wall is the wall screen's.
    EXPECT_TRUE(sent("suc").empty());
    EXPECT_TRUE(write->isLoadingSession());
    EXPECT_TRUE(write->getMaskLayer()->isVisible());
    ASSERT_NE(write->getLoadingSprite(), nullptr);
    std::vector<ValueMap> comments;
    for (int i = 1; i <= 150; ++i) comments.push_back(comment(i, i % 2 ? "u9" : kPlayer, "c" + std::to_string(i), 1000 + i));
    deliver("egucs", session("u7", comments));
    step();
    EXPECT_FALSE(write->isLoadingSession());
    EXPECT_EQ(write->getLoadingSprite(), nullptr);
    EXPECT_FALSE(write->getMaskLayer()->isVisible());
    UserCommentSessionTableViewLayer* list = write->getSessionTableViewLayer();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->getCommentIds().size(), 101u);
    EXPECT_EQ(list->getCommentIds().front(), 50);
    EXPECT_EQ(list->getCommentIds().back(), 150);
    // The cache measures the newest hundred; the oldest row waits for its size.
    EXPECT_FLOAT_EQ(list->getCommentTextHeights().back(), 28);
    EXPECT_FLOAT_EQ(list->getCommentTextHeights().front(), 0);
    // A delete pushed by the server takes the row away.
    deliver("pucs", {{"sync_type", Value("DELETE")}, {"comment_uid", Value("u7")}, {"comment_id", Value(150)}});
    EXPECT_EQ(list->getCommentIds().back(), 149);
}

TEST_F(WriteUserCommentLayerTest, AnotherWallWhileTheSessionWaitsIsAskedFor) {
    WriteUserCommentLayer* write = open("u7");
    transport.clear();
    write->updateComments("u7", 12);
    EXPECT_TRUE(sent("gucs").empty());
    write->updateComments("u8", 13);
    EXPECT_EQ(sent("gucs"), std::vector<std::string>{"target_uid=u8 "});
    EXPECT_TRUE(sent("suc").empty());
    EXPECT_EQ(write->getTargetUid(), "u8");
    EXPECT_EQ(write->getTargetServerId(), 13);
    // The server answers in order: the first refusal is u7's request's, whose
    // wait is gone; the refusal of u8's session ends the wait.
    deliver("egucs", {{"response_status", Value(400)}, {"response_c", Value(3)}});
    step();
    EXPECT_TRUE(write->isLoadingSession()) << "the refusal of u7's request";
    deliver("egucs", {{"response_status", Value(400)}, {"response_c", Value(3)}});
    step();
    EXPECT_FALSE(write->isLoadingSession());
    EXPECT_FALSE(write->getMaskLayer()->isVisible());
    // And so does the time-out.
    write->updateComments("u7", 12);
    step(RequestWait::kTimeoutMs / 1000 + 1, 1);
    step();
    EXPECT_FALSE(write->isLoadingSession());
    EXPECT_EQ(write->getLoadingSprite(), nullptr);
}

TEST_F(WriteUserCommentLayerTest, ACommentGoesOutAsTypedOnceAndAFailedOneKeepsItsText) {
    WriteUserCommentLayer* write = open("u7");
    deliver("egucs", session("u7", {}));
    const struct {
        const char* label;
        ValueMap reply;
        bool sent;
        bool alert;
    } answers[] = {
        {"written", {{"flag", Value(true)}}, true, false},
        {"wall full", {{"response_status", Value(400)}, {"response_c", Value(69)}}, false, true},
        {"other refusal", {{"response_status", Value(400)}, {"response_c", Value(12)}}, false, false},
    };
    for (const auto& a : answers) {
        SCOPED_TRACE(a.label);
        scene->getPopupLayer()->closeAllWindows();
        step();
        typeText(write, "  hi there ");
        transport.clear();
        // The host's edit text stands in for the input bar: its send is the button's.
        EXPECT_TRUE(write->doSendComment(write->getInputTextField()->getString()));
        EXPECT_EQ(sent("wuc"), std::vector<std::string>{"comment=  hi there  target_server_id=12 target_uid=u7 "});
        EXPECT_TRUE(write->isSendingComment());
        ASSERT_NE(write->getSendingSprite(), nullptr);
        EXPECT_FALSE(write->doSendComment("again"));  // one comment on its way at a time
        EXPECT_EQ(sent("wuc").size(), 1u);
        deliver("ewuc", a.reply);
        step();
        EXPECT_FALSE(write->isSendingComment());
        EXPECT_EQ(write->getSendingSprite(), nullptr);
        EXPECT_EQ(write->getInputTextField()->getString(), a.sent ? "" : "  hi there ");
        EXPECT_EQ(popupDump().find(text("W600011")) != std::string::npos, a.alert);
    }
}

TEST_F(WriteUserCommentLayerTest, EmptyOrBlankCommentsAreRefusedAndAnUnansweredOneEndsByTimeOut) {
    WriteUserCommentLayer* write = open("u7");
    deliver("egucs", session("u7", {}));
    transport.clear();
    for (const char* typed : {"", "   "}) {
        SCOPED_TRACE(typed);
        EXPECT_FALSE(write->doSendComment(typed));
        write->onInputTextCompleted(typed);
        EXPECT_TRUE(sent("wuc").empty());
        EXPECT_FALSE(write->isSendingComment());
        EXPECT_EQ(write->getSendingSprite(), nullptr);
    }
    // The keyboard's done action sends the text as typed; the field was
    // emptied by it and gets the text back when nothing answers.
    typeText(write, "");
    write->onInputTextCompleted(" word ");
    EXPECT_EQ(sent("wuc"), std::vector<std::string>{"comment= word  target_server_id=12 target_uid=u7 "});
    deliver("ewuc", {{"no_flag", Value(1)}});
    EXPECT_TRUE(write->isSendingComment());
    step(RequestWait::kTimeoutMs / 1000 + 1, 1);
    step();
    EXPECT_FALSE(write->isSendingComment());
    EXPECT_EQ(write->getInputTextField()->getString(), " word ");
}

TEST_F(WriteUserCommentLayerTest, ATapOnABubbleOpensTheMenuForThatCommentWhereItIsStored) {
    WriteUserCommentLayer* write = open("u7");
    deliver("egucs", session("u7", {comment(1, "u9", "hola", 100, {{"translated_message", Value("hello")}}),
                                    comment(2, kPlayer, "mine", 200)}));
    step();
    UserCommentSessionTableViewLayer* list = write->getSessionTableViewLayer();
    ASSERT_NE(list, nullptr);
    UserCommentSessionWidget* other = cellOf(list, 1);
    ASSERT_NE(other, nullptr);
    ASSERT_NE(other->getUserMessageWidget(), nullptr);
    // The sender's name is no command place.
    tap(other->getUserMessageWidget(), "Label_5");
    EXPECT_TRUE(write->getCommandWidget() == nullptr || !write->getCommandWidget()->isVisible());
    tap(other->getUserMessageWidget(), "Image_4");
    UserCommentCommandWidget* menu = write->getCommandWidget();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->getMenuKind(), 2);  // translate, copy, sender, close
    EXPECT_EQ(menu->getSessionKey(), "u7");
    // The comment sent by u9 is found under the wall it is stored under.
    ASSERT_NE(menu->getMessageData(), nullptr);
    EXPECT_EQ(menu->getMessageData()->getId(), 1);
    // Translate switches the row back to its own text: the note line goes.
    const float before = list->tableCellSizeForIndex(nullptr, 0).height;
    for (engine::Button* button : menu->getCommandButtons()) {
        if (button->getDataIndex() == ChatCommandInfo::Translate) {
            stagefixture::Touches touches(kViewHeight);
            EXPECT_TRUE(write->onClick(touches.onNode(button)));
            break;
        }
    }
    step();
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(GameUser::getInstance()->getUserCommentFromSession("u7", 1)->isTranslateShowing());
    EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(nullptr, 0).height, before - 24);
    // The own comment gets copy and close.
    UserCommentSessionWidget* own = cellOf(list, 2);
    ASSERT_NE(own, nullptr);
    tap(own->getMyMessageWidget(), "Image_3");
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menu->getMenuKind(), 0);
    tapNode(write->getSessionTableViewLayer());  // a tap outside the menu closes it
    EXPECT_FALSE(menu->isVisible());
}

}  // namespace
