// The message cell lays out its three looks from the measured text size: the
// bubble's width and the extra height follow the text, the translated-from
// line widens and heightens another player's bubble, a system message never
// shows a badge, a card or a translated-from line, and a cell reused for
// another look gives the old look's layout back.

#include "View/Chat/MessageWidget.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChatStage.h"
#include "Data/Chat/MessageData.h"
#include "2d/TextMetrics.h"
#include "ui/Text.h"

namespace chat_test {
namespace {

using Cell = MessageWidget<std::shared_ptr<MessageData>>;

// Checks the message cell's layout arithmetic on one cell placed in a chat scene. A typical test
// builds a record, passes it to updateMessage with a text size it picks itself, then reads
// positions, sizes, texts and visibility back from the named children of the layout the cell now
// holds. The own-message and other-player layouts replace each other, so the getter of the one not
// in use returns null. Some tests feed the same cell two looks in a row, since leftovers of the
// first are what they look for. Only the wrapping test takes its sizes from the chat cache.
class MessageWidgetTest : public ChatStage {
protected:
    // The base stage comes up first and the UI is updated once before the cell exists. A failed
    // creation ends SetUp before addChild gets a null pointer, and a fatal failure here also keeps
    // the test body from running.
    void SetUp() override {
        ChatStage::SetUp();
        ChatUIManager::getInstance()->doUpdateUI();
        cell = Cell::create();
        ASSERT_NE(cell, nullptr);
        scene->addChild(cell);
    }
    // The id is fixed at 7, which the data index check relies on. No VIP, alliance or translation
    // is set, so a test that wants a badge, a prefix or a translated-from line must add it to the
    // record itself.
    static std::shared_ptr<MessageData> record(const std::string& uid, int type = MessageData::kNormal) {
        auto message = std::make_shared<MessageData>();
        message->setId(7);
        message->setUID(uid);
        message->setNickname("Nick");
        message->setMessage("hello");
        message->setType(type);
        return message;
    }
    // Uses EXPECT because gtest allows ASSERT only in functions returning void. The element's name
    // goes into the failure message, since many lookups share this one line.
    engine::Widget* element(engine::Widget* layout, const char* name) {
        engine::Widget* found = ui_get_child_widget(layout, name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Width taken up by the translated-from line, 20 points of it fixed. It is read from the
    // manager at run time, so the expected values follow the measured label instead of a
    // hard-coded number.
    static float descHint() { return ChatUIManager::getInstance()->getTranslateDescWidth() + 20; }

    Cell* cell = nullptr;
};

TEST_F(MessageWidgetTest, RowHeightsFollowTheTextHeightAndTheTranslatedFromLine) {
    struct Case {
        float height;
        bool translated;
        float row;
    };
    // The row is 115 plus whatever the text has above 32: 100 gives 115 + 68 = 183 and 130 gives
    // 115 + 98 = 213, while 0 and 32 both stay at 115. The translated-from line adds its 24 after
    // that minimum, so height 30 gives 115 + 24 = 139, not 30 + 24 + 83 = 137.
    const Case cases[] = {{0, false, 115}, {32, false, 115}, {100, false, 183}, {30, true, 139}, {130, false, 213}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        EXPECT_EQ(Cell::getWidgetHeight(c.height, c.translated), c.row);
    }
}

TEST_F(MessageWidgetTest, OwnAndOtherMessagesOfOneSizeDifferInSideTimeAndBadgeHeight) {
    auto own = record(kPlayer);
    own->setAllianceShortName("ABC");
    own->setVIPStatus(1);
    own->setVIP(3);
    cell->updateMessage(own, 100, 100);
    engine::Widget* mine = cell->getMyMessageWidget();
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(cell->getUserMessageWidget(), nullptr);
    EXPECT_EQ(cell->getContentSize(), engine::Size(640, 183));
    EXPECT_EQ(mine->getContentSize(), engine::Size(590, 183));
    EXPECT_EQ(mine->getPositionX(), 30);
    EXPECT_EQ(mine->getDataIndex(), 7);
    // An own bubble is held at its right side, so the panel and the time label move left as the
    // bubble widens. The other player's time label below moves right instead, to 135 + 85.
    EXPECT_EQ(element(mine, "Panel_9")->getPosition(), engine::Vec2(515 - 135, 0));
    EXPECT_EQ(element(mine, "Image_4")->getContentSize(), engine::Size(135, 133));
    EXPECT_EQ(element(mine, "Label_6")->getPositionX(), 440 - 135);
    // The badge rises with the 68 points of extra height. Only its base differs between the sides:
    // 66 here, 80 in the other player's layout.
    EXPECT_EQ(element(mine, "Label_1vip")->getPositionY(), 68 + 66);
    EXPECT_FALSE(element(mine, "Label_1vip")->isVisible());
    EXPECT_TRUE(element(mine, "Image_vip")->isVisible());
    EXPECT_EQ(static_cast<engine::Text*>(element(mine, "Label_5"))->getString(), "(ABC)Nick");
    EXPECT_EQ(cell->getMessageText()->getString(), "hello");

    // The same cell reused for another player's message gives its own layout back.
    cell->updateMessage(record("other"), 100, 100);
    engine::Widget* theirs = cell->getUserMessageWidget();
    ASSERT_NE(theirs, nullptr);
    EXPECT_EQ(cell->getMyMessageWidget(), nullptr);
    EXPECT_EQ(theirs->getPositionX(), 20);
    EXPECT_EQ(element(theirs, "Label_6")->getPositionX(), 135 + 85);
    EXPECT_EQ(element(theirs, "Label_1vip")->getPositionY(), 68 + 80);
    EXPECT_FALSE(element(theirs, "Image_vip")->isVisible());
    EXPECT_FALSE(element(theirs, "Image_sysytem")->isVisible());
    EXPECT_FALSE(element(theirs, "Label_8")->isVisible());
}

TEST_F(MessageWidgetTest, TheBubbleWidthIsClampedAndTheTranslatedFromLineWidensIt) {
    struct Case {
        const char* name;
        float width;
        std::string language;
        float bubble;
    };
    const float D = descHint();
    // The bubble is the text width plus 35, kept between 70 and 440. Width 0 would give 35 and is
    // raised to 70; 405 lands exactly on 440. A translated text of width 10 would need only 45,
    // but the translated-from line asks for D + 35, again capped at 440.
    const Case cases[] = {
        {"empty text", 0, "", 70},
        {"wide text", 405, "", 440},
        {"narrow translated", 10, "de", std::min(440.0f, D + 35)},
        {"wide translated", 405, "de", 440},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto other = record("other");
        // An empty language marks the untranslated cases. The others set the translated text, the
        // flag to show it and the language together.
        if (!c.language.empty()) {
            other->setTranslatedMessage("hallo");
            other->setShowTranslatedMessage(true);
            other->setLanguage(c.language);
        }
        cell->updateMessage(other, c.width, 30);
        engine::Widget* layout = cell->getUserMessageWidget();
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(element(layout, "Image_4")->getContentSize().width, c.bubble);
        // The translated-from line adds 24 points to the one-line cell.
        EXPECT_EQ(cell->getContentSize().height, c.language.empty() ? 115 : 139);
        if (!c.language.empty()) {
            EXPECT_EQ(cell->getMessageText()->getString(), "hallo");
            // The line ends at the bubble's right side but starts no further left than 20. In an
            // uncapped narrow bubble the position is D + 35 - D = 35.
            EXPECT_EQ(element(layout, "Label_8")->getPositionX(), std::max(20.0f, c.bubble - D));
        }
    }
}

TEST_F(MessageWidgetTest, TheTranslatedFromLineShowsTheFirstTwoLettersOfTheLanguage) {
    // The second case is shorter than two letters and must come through whole.
    const std::pair<const char*, const char*> cases[] = {{"fr-FR", "fr"}, {"d", "d"}};
    for (const auto& [language, shown] : cases) {
        SCOPED_TRACE(language);
        auto other = record("other");
        other->setTranslatedMessage("hi");
        other->setShowTranslatedMessage(true);
        other->setLanguage(language);
        cell->updateMessage(other, 20, 30);
        auto* line = static_cast<engine::Text*>(element(cell->getUserMessageWidget(), "Label_8"));
        EXPECT_TRUE(line->isVisible());
        // The expected text goes through the same lookup as the game's, so the test depends on the
        // inserted letters and not on the wording around them.
        EXPECT_EQ(line->getString(), game::ui::getText("202205", std::vector<std::string>{shown}));
    }
}

TEST_F(MessageWidgetTest, ASystemMessageInACellThatShowedACardAndATranslationShowsNeither) {
    auto card = record("other", MessageData::kAllianceCard);
    // An empty short name must leave the plain name, with no empty brackets in front of it.
    card->setLocalParams(R"([{"id":"a9","name":"Lions","short_name":"","member":12,"member_max":50}])");
    cell->updateMessage(card, 440, 130);
    ASSERT_NE(cell->getAllianceCardWidget(), nullptr);
    EXPECT_EQ(cell->getAllianceCardWidget()->getPosition(), engine::Vec2(108, 0));
    EXPECT_FALSE(element(cell->getUserMessageWidget(), "Panel_9")->isVisible());
    EXPECT_EQ(static_cast<engine::Text*>(element(cell->getAllianceCardWidget(), "Label_14_4"))->getString(), "Lions");
    EXPECT_EQ(static_cast<engine::Text*>(element(cell->getAllianceCardWidget(), "Label_people"))->getString(),
              "Members: 12/50");

    auto system = record("system", MessageData::kSystem);
    // A system message carries a text key as its nickname; the name label must show the text
    // looked up for it.
    system->setNickname("202207");
    cell->updateMessage(system, 100, 30);
    engine::Widget* layout = cell->getUserMessageWidget();
    EXPECT_EQ(cell->getAllianceCardWidget(), nullptr);
    EXPECT_FALSE(element(layout, "Image_vip")->isVisible());
    EXPECT_FALSE(element(layout, "Image_4")->isVisible());
    EXPECT_FALSE(element(layout, "Label_8")->isVisible());
    EXPECT_TRUE(element(layout, "Image_sysytem")->isVisible());
    EXPECT_TRUE(element(layout, "Image_corvane")->isVisible());
    EXPECT_EQ(element(layout, "Image_sysytem")->getContentSize(), engine::Size(135, 65));
    EXPECT_EQ(static_cast<engine::Text*>(element(layout, "Label_5"))->getString(), game::ui::getText("202207"));
}

TEST_F(MessageWidgetTest, AnOwnCardAnchorsTheTimeAtItsCornerAndACardWithoutShortNameShowsTheName) {
    auto card = record(kPlayer, MessageData::kAllianceCard);
    card->setLocalParams(R"([{"id":"a9","name":"Lions","short_name":"LI","power":1234567}])");
    cell->updateMessage(card, 440, 130);
    engine::Widget* mine = cell->getMyMessageWidget();
    ASSERT_NE(mine, nullptr);
    // An own card sits at x 92, another player's at 108.
    EXPECT_EQ(cell->getAllianceCardWidget()->getPosition(), engine::Vec2(92, 0));
    EXPECT_EQ(element(mine, "Label_6")->getAnchorPoint(), engine::Vec2(1, 0));
    EXPECT_EQ(element(mine, "Label_6")->getPosition(), engine::Vec2(60, 0));
    engine::Widget* shown = cell->getAllianceCardWidget();
    EXPECT_EQ(static_cast<engine::Text*>(element(shown, "Label_14_4"))->getString(), "(LI)Lions");
    EXPECT_EQ(static_cast<engine::Text*>(element(shown, "Label_power"))->getString(), "1,234,567");
    // Parameters that are no array of objects leave the card as it was.
    card->setLocalParams("not json");
    // Called directly, without updateMessage, so the card widget taken above is the one checked
    // for unchanged text.
    cell->updateAllianceCard(card);
    EXPECT_EQ(static_cast<engine::Text*>(element(shown, "Label_14_4"))->getString(), "(LI)Lions");
}

// The cache measures a line as the cell lays it out: at the last space that
// fits, inside a word only when the word alone is wider than the text.
TEST_F(MessageWidgetTest, AMeasuredLineWrapsAtSpacesAndOnlyAWordWiderThanTheTextIsCut) {
    const std::string word(40, 'w');
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> lines;
    };
    // The space at a break belongs to neither line. In the second case 34 of the 40 letters fit;
    // the 6 left over share the next line with the word after them.
    const Case cases[] = {
        {"a long line",
         "Riders at the ford, who can help? Three columns ride north along the river road; bring spears to the old "
         "mill.",
         {"Riders at the ford, who can help?", "Three columns ride north along the", "river road; bring spears to the",
          "old mill."}},
        {"a word wider than the text", "Bring " + word + " home",
         {"Bring", word.substr(0, 34), word.substr(34) + " home"}},
    };
    int id = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ChatDataManager::getInstance()->addWorldMessageData(message(std::to_string(id), "other", c.text));
        ChatUIManager::getInstance()->doUpdateUI();
        // The increment comes after the lookup, so the message is fetched under the id it was just
        // added with, and the next case gets a new one.
        const std::shared_ptr<MessageData> measured = ChatDataManager::getInstance()->getWorldMessageData(id++);
        ASSERT_NE(measured, nullptr);
        const engine::Size size = measured->getMessageSize();
        // The cell gets exactly the size the cache measured, so lines and height agree only if
        // both wrap the text alike.
        cell->updateMessage(measured, size.width, size.height);
        EXPECT_EQ(cell->getMessageText()->getLines(), c.lines);
        EXPECT_EQ(size.height, static_cast<float>(c.lines.size()) * engine::TextMetrics::lineHeight(24));
    }
}

TEST_F(MessageWidgetTest, LeavingTheSceneGivesEveryLayoutBack) {
    cell->updateMessage(record(kPlayer), 100, 30);
    ASSERT_NE(cell->getMyMessageWidget(), nullptr);
    // The extra reference keeps the cell alive once the scene drops its own, so the getters can
    // still be called; the release at the end balances it.
    cell->retain();
    cell->removeFromParent();
    EXPECT_EQ(cell->getMyMessageWidget(), nullptr);
    EXPECT_EQ(cell->getUserMessageWidget(), nullptr);
    EXPECT_EQ(cell->getAllianceCardWidget(), nullptr);
    cell->release();
}

}  // namespace
}  // namespace chat_test
