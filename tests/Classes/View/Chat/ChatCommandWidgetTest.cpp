// The command menu over a chat message: the first-level list follows who
// wrote the message and whether it has a translation, a tile named in the
// text adds the map entry, the second-level lists replace the first, the
// rows fill from the bottom and the menu's height follows the count; the
// sender's actions block, unblock, mail and show the profile through the
// main scene, and a message gone from the data makes a command do nothing.

#include "View/Chat/ChatCommandWidget.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "AllianceRanks.h"
#include "ChatStage.h"
#include "Config/Alliance/AllianceRankConfig.h"
#include "View/Chat/ChatLayer.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Notices.h"
#include "ui/Button.h"

namespace chat_test {
namespace {

using C = ChatCommandInfo;

// Drives the command menu through its own calls, with a message in the chat data and the main
// scene around it. A test stores a message, hands the record to updateCommand, mostly through
// show(), then reads the command list or taps a button found by its command id. The menu carries
// state from tap to tap (which list is up and whether it is visible), so a test calls show() again
// after a command that hid it. What a command did is read back from the scene, the sent requests
// and the notices.
class ChatCommandWidgetTest : public ChatStage {
protected:
    void SetUp() override {
        ChatStage::SetUp();
        menu = ChatCommandWidget::create();
        ASSERT_NE(menu, nullptr);
        scene->addChild(menu, 9999);
    }
    // A world message stored in the chat data, as the server sends it.
    std::shared_ptr<MessageData> stored(ValueMap item) {
        ChatDataManager::getInstance()->addWorldMessageData(item);
        return ChatDataManager::getInstance()->getWorldMessageData(std::stoll(item.at("id").asString()));
    }
    // Sets the menu visible each time because commands such as CopyMessage hide it. A null record
    // fails the test but returns from this helper alone; the calling test goes on.
    void show(const std::shared_ptr<MessageData>& record) {
        ASSERT_NE(record, nullptr);
        menu->updateCommand(0, *record);
        menu->setVisible(true);
    }
    std::vector<int> ids() const {
        std::vector<int> out;
        for (const C& command : menu->getCommands()) out.push_back(command.id);
        return out;
    }
    // Finds a button by the command id it carries as its data index, not by its place, so it works
    // the same in lists of any length. Null when the shown list lacks the command.
    engine::Button* button(int id) const {
        for (engine::Button* b : menu->getCommandButtons())
            if (b->getDataIndex() == id) return b;
        return nullptr;
    }
    std::string title(int id) const {
        engine::Button* b = button(id);
        return b != nullptr ? b->getTitleText() : "<none>";
    }
    // Returns what onClick returned, whether the menu took the touch. That says nothing of the
    // command having had an effect: a dimmed entry gives true as well.
    bool tap(int id) {
        engine::Button* b = button(id);
        EXPECT_NE(b, nullptr) << id;
        if (b == nullptr) return false;
        return menu->onClick(touches.onNode(b));
    }

    ChatCommandWidget* menu = nullptr;
    stagefixture::Touches touches{kViewHeight};
};

// Each height is 86 plus 77 for each entry: 2 entries give 240, 3 give 317 and 4 give 394. The
// mixed-case "SyStEm" checks that the sender's name is matched without regard to case, and the
// last case that a translation brings OtherInfo even for a system message.
TEST_F(ChatCommandWidgetTest, TheFirstListFollowsTheWriterTheTranslationAndATileInTheText) {
    ValueMap translated = message("3", "u3", "hola");
    translated["translated_message"] = Value("hello");
    ValueMap system = message("5", "SyStEm", "notice");
    ValueMap systemTranslated = message("6", "system", "aviso");
    systemTranslated["translated_message"] = Value("notice");
    struct Case {
        const char* name;
        ValueMap item;
        std::vector<int> ids;
        float height;
    };
    const Case cases[] = {
        {"own", message("1", kPlayer, "just words"), {C::Copy, C::Cancel}, 240},
        {"own with a tile", message("2", kPlayer, "meet at 12:300:400"), {C::GoToWorldMap, C::Copy, C::Cancel}, 317},
        {"other", message("4", "u4", "hi"), {C::Copy, C::OtherInfo, C::Cancel}, 317},
        {"other translated", translated, {C::Translate, C::Copy, C::OtherInfo, C::Cancel}, 394},
        {"system", system, {C::Copy, C::Cancel}, 240},
        {"system translated", systemTranslated, {C::Translate, C::Copy, C::OtherInfo, C::Cancel}, 394},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        show(stored(c.item));
        EXPECT_EQ(ids(), c.ids);
        EXPECT_EQ(menu->getContentSize().height, c.height);
        // The last n rows, Cancel in row 16.
        engine::Widget* panel = ui_get_child_widget(menu->getLayoutRoot(), "Panel_1");
        for (int k = 10; k <= 16; ++k) {
            EXPECT_EQ(ui_get_child_widget(panel, "Panel_" + std::to_string(k))->isVisible(),
                      k > 16 - static_cast<int>(c.ids.size()))
                << k;
        }
        EXPECT_EQ(title(C::Cancel), "Cancel");
    }
    // Id 2 is already stored with its tile text. The title still built from 12:300:400 shows that
    // storing the id again with an empty text hands back the earlier record.
    show(stored(message("2", kPlayer, "")));
    EXPECT_EQ(title(C::GoToWorldMap), "K:12 X:300 Y:400");
    show(stored(message("4", "u4", "")));
    EXPECT_EQ(title(C::OtherInfo), "Nick");
}

TEST_F(ChatCommandWidgetTest, TheTranslateEntrySwitchesTheShownTextAndTitlesItself) {
    ValueMap item = message("7", "u7", "hola");
    item["translated_message"] = Value("hello");
    std::shared_ptr<MessageData> record = stored(item);
    std::vector<int> flips;
    // The callback notes the id and leaves the flag alone, which is why the test sets the flag
    // itself before the second show().
    menu->translateCallback = [&flips](MessageData& m) { flips.push_back(static_cast<int>(m.getId())); };
    int statusChanges = 0;
    count(notice::kUiChatTranslateStatusChanged, &statusChanges);
    // Another player's message starts with its translation shown.
    EXPECT_TRUE(record->showTranslatedMessage());
    // Turned off first, as the title names what a tap would switch to: "Translate" while the
    // original is shown, "Show Original" while the translation is.
    record->setShowTranslatedMessage(false);
    show(record);
    EXPECT_EQ(title(C::Translate), "Translate");
    EXPECT_TRUE(tap(C::Translate));
    EXPECT_EQ(flips, std::vector<int>{7});
    EXPECT_EQ(statusChanges, 1);
    EXPECT_FALSE(menu->isVisible());
    record->setShowTranslatedMessage(true);
    show(record);
    EXPECT_EQ(title(C::Translate), "Show Original");
}

TEST_F(ChatCommandWidgetTest, TheSecondLevelListsReplaceTheFirstAndNeverOfferTheTile) {
    // Two numbers are enough for a tile; the kingdom part of 12:300:400 may be left out.
    std::shared_ptr<MessageData> record = stored(message("8", "u8", "at 300:400"));
    show(record);
    EXPECT_EQ(ids().front(), C::GoToWorldMap);
    // Copy opens a further list, so the menu stays up with kind 3; CopyMessage is a final command
    // and hides it.
    EXPECT_TRUE(tap(C::Copy));
    EXPECT_EQ(menu->getMenuKind(), 3);
    EXPECT_EQ(ids(), (std::vector<int>{C::CopyNickname, C::CopyMessage, C::Cancel}));
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(tap(C::CopyMessage));
    EXPECT_FALSE(menu->isVisible());

    show(record);
    EXPECT_TRUE(tap(C::OtherInfo));
    EXPECT_EQ(ids(), (std::vector<int>{C::Disabled10, C::Mail, C::Profile, C::Block, C::Disabled14, C::Cancel}));
    EXPECT_FALSE(button(C::Disabled10)->isBright());
    EXPECT_FALSE(button(C::Disabled14)->isBright());
    EXPECT_EQ(menu->getContentSize().height, 548);
    // A dimmed entry does nothing and keeps the menu.
    EXPECT_TRUE(tap(C::Disabled10));
    EXPECT_TRUE(menu->isVisible());
    // A touch on the menu but on no button is refused.
    EXPECT_FALSE(menu->onClick(touches.at(menu->convertToWorldSpace(engine::Vec2(5, 5)))));
}

TEST_F(ChatCommandWidgetTest, TheInvitationIsOfferedOnlyToAMemberWhoMayInviteASenderWithoutAlliance) {
    AllianceDataManager::getInstance()->setAllianceId("a1");
    ValueMap member = message("10", "u10", "hi");
    member["a_id"] = Value("a2");
    struct Case {
        const char* name;
        ValueMap item;
        bool limited;
        std::size_t entries;
    };
    // The first and third cases use the same message, so the rank table alone makes the difference
    // between 7 entries and 6.
    const Case cases[] = {
        {"sender without alliance", message("9", "u9", "hi"), false, 7},
        {"sender in an alliance", member, false, 6},
        {"rank too low", message("9", "u9", "hi"), true, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Nothing in the loop takes the loaded ranks away again, so the limited case has to stay
        // last.
        if (c.limited) alliance_ranks::load({{1601, 5}});
        std::shared_ptr<MessageData> record = stored(c.item);
        menu->updateCommand(0, *record);
        menu->updateOtherInfo(*record);
        EXPECT_EQ(menu->getCommands().size(), c.entries);
        EXPECT_EQ(menu->getContentSize().height, chat_command::menuHeight(c.entries));
    }
    // The loop compares the height with menuHeight itself; this fixed number, 86 + 7 * 77, pins
    // the formula.
    EXPECT_EQ(chat_command::menuHeight(7), 625);
    emptyTablesAtTheEngineReset();
}

TEST_F(ChatCommandWidgetTest, BlockingAsksFirstAndUnblockingGoesAtOnce) {
    ValueMap item = message("11", "u11", "spam", "Nick");
    item["a_shortname"] = Value("ABC");
    std::shared_ptr<MessageData> record = stored(item);
    show(record);
    menu->updateOtherInfo(*record);
    EXPECT_EQ(title(C::Block), "Block");
    EXPECT_TRUE(tap(C::Block));
    // The confirmation names the sender as (short name)nickname.
    EXPECT_TRUE(scene->isChildWindowShowing());
    // No "ab" request may leave while the confirmation is still open.
    EXPECT_TRUE(sent("ab").empty());
    EXPECT_TRUE(menu->isVisible());
    scene->closeUILayers();
    step();

    // The entry ties its own id 44 to the sender's uid u11. The menu has to be filled again
    // afterwards for its title to turn to "Unblock".
    GameUser::getInstance()->updateBlacklistDatas(
        {{"blacklist", ValueVector{Value(ValueMap{{"id", Value(44)}, {"black_uid", Value("u11")}})}}});
    menu->updateOtherInfo(*record);
    EXPECT_EQ(title(C::Block), "Unblock");
    EXPECT_TRUE(tap(C::Block));
    ASSERT_EQ(sent("db").size(), 1u);
    for (const auto& request : transport.sent()) {
        if (request.getCommand() != "db") continue;
        const ValueVector& ids = request.getParams().at("ids").asValueVector();
        ASSERT_EQ(ids.size(), 1u);
        // Unblocking names the blacklist entry by its id 44, not the sender by uid.
        EXPECT_EQ(ids[0].asInt(), 44);
    }
    EXPECT_TRUE(sent("ab").empty());
}

TEST_F(ChatCommandWidgetTest, MailAndProfileReachTheirScreensThroughTheMainScene) {
    std::shared_ptr<MessageData> record = stored(message("12", "u12", "write me", "Pen"));
    show(record);
    menu->updateOtherInfo(*record);
    EXPECT_TRUE(tap(C::Profile));
    EXPECT_FALSE(menu->isVisible());
    EXPECT_EQ(scene->getNewLordInfoLayer()->getLordId(), "u12");

    // The profile command hid the menu, so it is shown and filled again before the mail command.
    show(record);
    menu->updateOtherInfo(*record);
    EXPECT_TRUE(tap(C::Mail));
    // The recipients are looked at after three frames, while the profile above is checked with no
    // frame in between.
    step(1.0f / 60, 3);
    EXPECT_EQ(scene->getMailWriteLayer()->getReceiveLordInfo(),
              (MailWriteLayer::Recipients{{"u12", "Pen"}}));
}

// The test still holds the record, so the message object lives on; what is gone is its entry in
// the chat data, where the commands look it up. The taps are still taken, but the menu stays on
// its first list, kind 1.
TEST_F(ChatCommandWidgetTest, AMessageGoneFromTheDataMakesItsCommandsDoNothing) {
    std::shared_ptr<MessageData> record = stored(message("13", "u13", "soon gone"));
    show(record);
    ChatDataManager::getInstance()->clearWorldMessageDatas();
    EXPECT_TRUE(tap(C::OtherInfo));
    EXPECT_EQ(menu->getMenuKind(), 1);
    EXPECT_TRUE(tap(C::Copy));
    EXPECT_EQ(menu->getMenuKind(), 1);
    EXPECT_TRUE(menu->isVisible());
}

}  // namespace
}  // namespace chat_test
