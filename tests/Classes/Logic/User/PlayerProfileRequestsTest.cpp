// The player's requests as the game server receives them, their checks, and
// what their answers and pushes store and tell the screens, through the
// dispatch registry as the server sends them.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../Config/TableDatabaseFile.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "../AnswerJournalFixture.h"
#include "LogCapture.h"
#include "LoosePopupLayer.h"
#include "Config/ConfigManager.h"
#include "Config/IdleGuide/IdleGuideDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Constants/CommonUtils.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Hero/SkillData.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/User/PendingPurchases.h"
#include "Data/User/UserComment.h"
#include "Data/User/UserCommentList.h"
#include "Data/User/UserData.h"
#include "Data/User/UserDataManager.h"
#include "Data/User/VipData.h"
#include "Data/Village.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/Validator/LearnSkillPointValidator.h"
#include "Logic/User/Validator/ModifyHeadValidator.h"
#include "Logic/User/Validator/ModifyNameValidator.h"
#include "Logic/User/Validator/ResetSkillPointValidator.h"
#include "Logic/User/VipManager.h"
#include "Plugin/SFSClient.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The player's own id. SetUp gives it to the user, the lord profile and the general, and answers
// that concern the player's own hero carry it as target_id.
constexpr const char* kMe = "p1";

// Everything the handlers of these answers post, and the base's error notices.
const std::vector<std::string> kWatched = {"ui_error_message",
                                           "user_data_error",
                                           "logic_error_message",
                                           "ui_modify_head_ok",
                                           "ui_lord_info_updated",
                                           "ui_modity_username_ok",
                                           "ui_modify_user_headlines_ok",
                                           "ui_modify_hero_head_ok",
                                           "ui_hero_info_updated",
                                           "ui_modify_hero_name_ok",
                                           "ui_username_checked",
                                           "ui_learn_skill_point_ok",
                                           "ui_reset_skill_point_ok",
                                           "ui_recruit_hero_ok",
                                           "ui_revive_hero_ok",
                                           "ui_bounty_for_capture_ok",
                                           "ui_get_reinforcement_info",
                                           "ui_general_level_updated",
                                           "ui_exchange_ok",
                                           "ui_exchange_error",
                                           "ui_first_purchase_status_updated",
                                           "ui_first_purchase_reward_claimed",
                                           "exchange_purchase_score_reward_updated",
                                           "ui_vip_info_updated",
                                           "ui_get_online_prize_reward_ok",
                                           "ui_online_prize_reward_error",
                                           "ui_online_prize_completed",
                                           "ui_guide_updated",
                                           "ui_idle_guide_update",
                                           "ui_gold_store_data_updated",
                                           "ui_gold_store_deposit_updated",
                                           "ui_gold_store_deposit_completed",
                                           "ui_gold_store_deposit_canceled",
                                           "ui_rate_ok",
                                           "ui_facebook_like_ok",
                                           "ui_push_facebook_like_ok",
                                           "ui_get_user_comment_list_ok",
                                           "ui_get_user_comment_session_ok",
                                           "ui_write_user_comment_ok",
                                           "ui_write_user_comment_fail",
                                           "ui_delete_user_comment_ok",
                                           "ui_subscribe_user_comment_ok",
                                           "ui_sync_add_user_comment_ok",
                                           "ui_sync_delete_user_comment_ok",
                                           "ui_backlist_updated",
                                           "ui_favorite_max_update",
                                           "ui_quest_list_updated",
                                           "ui_quest_info_updated",
                                           "ui_send_gift_updated",
                                           "ui_add_gift_favorite_updated",
                                           "ui_remove_gift_favorite_updated",
                                           "ui_get_gift_favorite_list_updated"};

// Builds one comment row. The time can pass 32 bits, and the cast names long long whatever type
// int64_t stands for on the platform.
ValueMap comment(int id, int64_t time, const std::string& text = "hi") {
    return {{"id", id}, {"comment_time", Value(static_cast<long long>(time))}, {"content", text}};
}

// Joins the answer journal, which records posts, to a recording transport, which records requests,
// so a test can drive either direction: call a manager and read sent(), or feed answer() and read
// names(), find() and the stores.
class PlayerProfileRequestsTest : public AnswerJournalFixture {
protected:
    // The order matters. The transport is marked ready and put in place before the managers are
    // touched, the user is emptied before it gets its id and profile, and the record of requests
    // is cleared near the end, so that a test starts with none.
    void SetUp() override {
        AnswerJournalFixture::SetUp();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        // A missing manager ends the setup here with a clear failure, before a test would call
        // through a null pointer.
        ASSERT_NE(UserManager::getInstance(), nullptr);
        ASSERT_NE(VipManager::getInstance(), nullptr);
        GameUser* user = GameUser::getInstance();
        // GameUser is a singleton, so the profile of an earlier test would otherwise show through.
        user->resetAllData();
        if (UserDataManager* users = UserDataManager::getInstance()) users->resetAllData();
        user->setId(kMe);
        // Head 2 and the name "Me" are the baseline: the tests of refused and malformed answers
        // expect to read exactly these values afterwards, as they do hero head 1 from the general
        // below.
        user->addLordInfo({{"target_id", kMe}, {"nickname", "Me"}, {"head", 2}});
        user->addGeneral({{"target_id", kMe}, {"hero_name", "Hero"}, {"hero_head", 1}});
        watch(kWatched);
        transport.clear();
        windowHost_.make();
    }
    void TearDown() override {
        windowHost_.drop();
        AnswerJournalFixture::TearDown();
        transportStandIn_.end();
        GameUser::getInstance()->resetAllData();
    }

    // The requests sent since the last clear, as "code params".
    std::vector<SFSExtensionRequest> sent() const { return transport.sent(); }
    // Gems are held by the village as its diamond amount, and the validators that let the player
    // pay compare this amount with an item's price.
    void setGems(double gems) { GameUser::getInstance()->getVillage()->setDiamond(gems); }
    // addItems replaces the stock, so after one call this stack is the only one held. A count of 0
    // still makes a stack, which one portrait case uses on purpose.
    void giveItem(int itemId, int count) {
        GameUser::getInstance()->addItems(
            {Value(ValueMap{{"id", 1}, {"uid", kMe}, {"item_id", itemId}, {"item_nums", count}})});
    }
    // Registers a rule with nothing but an id and a price. The validators refuse both an item with
    // no rule and one priced 0, so a test that wants payment to work must price its item first.
    static void priceItem(int itemId, double price) { ItemConfig::addItemConfig({{"id", itemId}, {"price", price}}); }
    // Portrait files, so that both head counts are at least 20.
    void portraits() {
        // The process id in the name keeps test processes that run at the same time out of each
        // other's folder. The tests that call this remove the folder at their end.
        folder = std::filesystem::temp_directory_path() / ("kc_player_requests_" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder / "image");
        for (int i = 1; i <= 20; ++i) {
            // Each stream is a temporary, closed at the end of its statement, so the one-byte file
            // is on disk before the next is made. Lord and hero portraits follow two name
            // patterns, so both are written for each number.
            std::ofstream(folder / "image" / ("player_" + std::to_string(i) + ".epng")) << "x";
            std::ofstream(folder / "image" / ("lord_" + std::to_string(i) + "_head.epng")) << "x";
        }
        engine::FileUtils::getInstance().addSearchPath(folder.string() + "/", true);
    }
    // Skills 1001 (top level 3), 1002 (needs 1001 at 2) and 1003 (a condition
    // parsed but no condition text needed: its text is empty).
    static void skillTable() {
        // The file object lives until the end of this function, so both loads below run while the
        // table it wrote is still in use.
        TableDatabaseFile file;
        // A condition is "skill;level", and "|" joins several that must all hold: 1004 needs 1001
        // at level 2 and 1003 at level 1. Skill 1003 has no row of its own here. A failed
        // assertion leaves only this function, which must return void for it.
        ASSERT_TRUE(file.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="skill_des">
    <row id="1001" position="1;1" type1="0" lv_max="3" value="1;2;3"/>
    <row id="1002" position="2;1" type1="0" lv_max="5" condition="1001;2" value="1;2;3;4;5"/>
    <row id="1004" position="3;1" type1="0" lv_max="5" condition="1001;2|1003;1" value="1;2;3;4;5"/>
  </table>
</database>)"));
        ConfigController::getInstance()->loadConfig();
        ConfigManager::getInstance()->loadConfig();
    }
    // Takes skill ids as text mapped to levels, as in {{"1001", 3}}, and hands them to the
    // player's own general, which must exist; SetUp makes it.
    void ownSkills(const ValueMap& skills) { GameUser::getInstance()->getGeneral()->addSkillDatas(skills); }
    // Picks the error messages out of the recorded posts, in the order posted, and returns their
    // texts. It also checks the icon of each one on the way, so a caller that expects an empty
    // list checks nothing about icons.
    std::vector<std::string> errorTexts() const {
        std::vector<std::string> texts;
        for (const SeenAnswerPost& p : posts) {
            if (p.name != "ui_error_message") continue;
            EXPECT_EQ(p.object.at("icon").asString(), "icon_tip0");
            texts.push_back(p.object.at("text").asString());
        }
        return texts;
    }

    RecordingPlatformClient transport;
    // Stays empty unless portraits() was called.
    std::filesystem::path folder;
    TransportStandIn transportStandIn_;
    LoosePopupLayer windowHost_;
};

// Calls each request method once and compares the code and the full parameter map, so an extra
// parameter fails as surely as a missing one.
TEST_F(PlayerProfileRequestsTest, EveryRequestGoesOutWithItsCodeAndTypedParameters) {
    // These three switches give the list 1, 0, 2 that the push setting request below must send, in
    // the order of their kinds.
    UserDataManager::getInstance()->setNotificationSetting(0, 1);
    UserDataManager::getInstance()->setNotificationSetting(1, 0);
    UserDataManager::getInstance()->setNotificationSetting(2, 2);
    // Beyond 32 bits: the page cursor is never cut.
    const int64_t cursor = 1735480000123LL;
    UserManager& m = *UserManager::getInstance();
    // Several methods share a code and differ only in parameters. The three revivals all send
    // "rhe": by coin with purchase, by loyalty with purchase_by_contribution, by item with no
    // parameters. Following and unfollowing both send "suc", with 0 and 1, and the settings each
    // send only their own key under "setting".
    const struct {
        const char* code;
        std::function<void()> call;
        ValueMap params;
    } cases[] = {
        {"gql", [&] { m.doGetQuestList(); }, {}},
        {"gcr", [&] { m.doQuestClaimReward(301); }, {{"quest_detail_id", 301}}},
        {"mun", [&] { m.doModifyUserName("New Name", false); }, {{"nickname", "New Name"}, {"use_item", false}}},
        {"muhl", [&] { m.doModifyUserHeadlines("hello all"); }, {{"headlines", "hello all"}}},
        {"mhn", [&] { m.doModifyHeroName("Ares", true); }, {{"hero_name", "Ares"}, {"use_item", true}}},
        {"cn", [&] { m.doCheckUserName("Who"); }, {{"nickname", "Who"}}},
        {"gu", [&] { m.doGetLordInfo("u9"); }, {{"target_id", "u9"}}},
        {"ghi", [&] { m.doGetHeroInfo("u9"); }, {{"target_id", "u9"}}},
        {"rher", [&] { m.doRecruitHero(4); }, {{"head", 4}}},
        {"rhe", [&] { m.doReviveHeroByCoin(); }, {{"purchase", true}}},
        {"rhe", [&] { m.doReviveHeroByLoyalty(); }, {{"purchase_by_contribution", true}}},
        {"rhe", [&] { m.doReviveHeroByItem(); }, {}},
        {"bfc", [&] { m.doBountyForCapture(1500.0); }, {{"add_bounty", 1500.0}}},
        {"gri", [&] { m.doGetReinforcementInfo("u3"); }, {{"target_uid", "u3"}}},
        {"fps", [&] { m.doGetFirstPurchaseStatus(); }, {}},
        {"fpr", [&] { m.doGetFirstPurchaseReward(); }, {}},
        {"gopr", [&] { m.doGetOnlinePrizeReward(); }, {}},
        {"opc", [&] { m.doPrizeComplete(); }, {}},
        {"ugsu", [&] { m.doUpdateGuideStep(12); }, {{"guide", 12}}},
        {"ig", [&] { m.doGetIdleGuide(3); }, {{"type", 3}}},
        {"gbi", [&] { m.doGetBankInfo(); }, {}},
        {"d", [&] { m.doGoldStoreDeposit(2, 500); }, {{"receipt", 2}, {"diamond", 500.0}}},
        {"dc", [&] { m.doGoldStoreDepositComplete(); }, {}},
        {"cd", [&] { m.doGoldStoreDepositCancel(); }, {}},
        {"ra", [&] { m.doRate(); }, {}},
        {"fl", [&] { m.doFacebookLike(); }, {}},
        {"gucl",
         [&] { m.doGetUserCommentList("u5", 7, cursor); },
         {{"target_uid", "u5"}, {"target_server_id", 7}, {"last_comment_time", Value(static_cast<long long>(cursor))}}},
        {"gucl",
         [&] { m.doGetUserCommentList("u5", 7, 0); },
         {{"target_uid", "u5"}, {"target_server_id", 7}, {"last_comment_time", Value(0LL)}}},
        {"gucs", [&] { m.doGetUserCommentSession("u5"); }, {{"target_uid", "u5"}}},
        {"wuc",
         [&] { m.doWriteUserComment("u5", 7, "nice city"); },
         {{"target_uid", "u5"}, {"target_server_id", 7}, {"comment", "nice city"}}},
        {"duc",
         [&] { m.doDeleteUserComment("u5", 31, 8); },
         {{"comment_id", 31}, {"comment_uid", "u5"}, {"comment_server_id", 8}}},
        {"suc", [&] { m.doSubscribeUserComment("u5"); }, {{"subscribe_type", 0}, {"subscribe_uid", "u5"}}},
        {"suc", [&] { m.doUnsubscribeUserComment("u5"); }, {{"subscribe_type", 1}, {"subscribe_uid", "u5"}}},
        {"gb", [&] { m.doGetBlacklistInfo(); }, {}},
        {"sg", [&] { m.doSendGift("u6", 2001); }, {{"target_uid", "u6"}, {"item_id", 2001}}},
        {"agf", [&] { m.doAddGiftFavorite(2001); }, {{"item_id", 2001}}},
        {"ggfl", [&] { m.doGetGiftFavoriteList("u6"); }, {{"target_uid", "u6"}}},
        {"rgf", [&] { m.doRemoveGiftFavorite(2001); }, {{"item_id", 2001}}},
        {"setting", [&] { m.doSetPush(); }, {{"push", ValueVector{Value(1), Value(0), Value(2)}}}},
        {"setting", [&] { m.doSetBlockWord(true); }, {{"block_word", 1}}},
        {"setting", [&] { m.doSetBlockWord(false); }, {{"block_word", 0}}},
        {"setting", [&] { m.doSetTranslateLanguage("en", 0); }, {{"translate", ValueMap{{"en", 0}}}}},
        {"setting", [&] { m.doSetLanguage("zh-TW"); }, {{"language", "zh-TW"}}},
        {"gvi", [] { VipManager::getInstance()->doGetVipInfo(); }, {}},
        {"vp", [] { VipManager::getInstance()->doPromote(); }, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Each call is judged alone: what the call before sent is dropped first.
        transport.clear();
        c.call();
        const auto requests = sent();
        // Must be fatal, because the next checks index the first request, which would be out of
        // bounds if none was sent.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].getCommand(), c.code);
        EXPECT_EQ(requests[0].getParams(), c.params);
        EXPECT_FALSE(requests[0].getAsync());
    }
    // The alliance invitations are not this manager's.
    transport.clear();
    // Both calls must be harmless and send nothing. The record is cleared just before, so the last
    // request of the table is not mistaken for theirs.
    m.doGetAllianceInvitationList();
    m.doGetAllianceInvitedList();
    EXPECT_TRUE(sent().empty());
}

TEST_F(PlayerProfileRequestsTest, PushSwitchesGoOutByKindWithTwoWhereNoneIsHeld) {
    // In the first case two switches are held, of kinds 1 and 2, and two values go out: kind 0 is
    // not held and is sent as 2, then kind 1 as its 0. With no switch held the list is empty, but
    // the request is still sent.
    const struct {
        std::vector<std::pair<int, int>> settings;
        ValueVector push;
    } cases[] = {
        {{{1, 0}, {2, 1}}, {Value(2), Value(0)}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        // A reset keeps the switches; an empty "push" list holds none.
        UserDataManager::getInstance()->addNotificationSettings({{"push", ValueVector{}}});
        // Runs after the clearing above, so the switches of this case are the only ones held when
        // the request is built.
        for (const auto& s : c.settings) UserDataManager::getInstance()->setNotificationSetting(s.first, s.second);
        transport.clear();
        UserManager::getInstance()->doSetPush();
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].getParams(), (ValueMap{{"push", c.push}}));
    }
}

// Drives the two validators directly, without a manager, and checks the verdict together with the
// text it leaves. The first table covers portraits, the second names; both finish with the
// temporary folder removed.
TEST_F(PlayerProfileRequestsTest, PortraitAndNameValidatorsPassOrGiveTheirTexts) {
    portraits();
    // The real count is used instead of 20, since other portrait files on the search path can
    // raise it. The cases at the upper edge are built from it.
    const int lordHeads = LordInfo::getHeadsCount();
    ASSERT_GE(lordHeads, 20);
    // Two prices for two outcomes: 100 to test the gem limit on both sides, and 0 to show that a
    // rule without a price is refused.
    priceItem(1000043, 100);
    priceItem(1000042, 0);
    setGems(100);
    // owned has three meanings: 0 for no stack, a positive number for a stack of that size, and -1
    // for a stack that exists with a count of 0. The last two failures without an item keep enough
    // gems, so the refusal can only come from the price rule.
    const struct {
        const char* label;
        int head;
        bool useItem;
        int itemId;
        int owned;
        double gems;
        const char* text;  // null: passes
    } heads[] = {
        {"portrait 0", 0, true, 1000043, 1, 100, "head id invalid"},
        {"above the count, before any item test", lordHeads + 1, false, 999, 0, 0, "head id invalid"},
        {"the last portrait with an item", lordHeads, true, 1000043, 1, 0, nullptr},
        {"no item", 1, true, 1000043, 0, 100, "W100005"},
        {"an empty stack", 1, true, 1000043, -1, 100, "W100005"},
        {"gems equal to the price", 1, false, 1000043, 0, 100, nullptr},
        {"one gem short", 1, false, 1000043, 0, 99, "W203005"},
        {"a price of 0", 1, false, 1000042, 0, 100, "item config invalid"},
        {"no item rule", 1, false, 1999999, 0, 100, "item config invalid"},
    };
    for (const auto& c : heads) {
        SCOPED_TRACE(c.label);
        GameUser::getInstance()->addItems({});
        // Turns the marker -1 into a real count of 0. Giving the item only when owned is not 0
        // keeps "no stack" different from "an empty stack".
        if (c.owned != 0) giveItem(c.itemId, c.owned < 0 ? 0 : c.owned);
        setGems(c.gems);
        ModifyHeadValidator v;
        v.setHead(c.head);
        // The validator takes its upper limit from the caller, so the case with lordHeads + 1 is
        // refused before its item 999, which has neither stack nor price, is looked at.
        v.setHeadsCount(lordHeads);
        v.setItemId(c.itemId);
        v.setUseItem(c.useItem);
        EXPECT_EQ(v.validate(), c.text == nullptr);
        // A passing check must leave the text empty. The replacement by "" also keeps the string
        // comparison away from a null pointer.
        EXPECT_EQ(v.getText(), c.text == nullptr ? "" : c.text);
    }

    // Only item 1000042 is held from here on, so among the names a use of 1000042 passes and a use
    // of 1000040 is refused.
    GameUser::getInstance()->addItems({});
    giveItem(1000042, 1);
    // Length is counted after trimming: "  ab  " has six characters but counts as two and fails
    // the minimum of 3. Twelve letters pass and thirteen fail. An accented letter and "!" are
    // refused, whereas the emoji before "Lord" is removed and the rest passes.
    const struct {
        const char* name;
        bool useItem;
        int itemId;
        const char* text;
        const char* trimmed;
    } names[] = {
        {"ab", false, 1000042, "108514", "ab"},
        {"  ab  ", false, 1000042, "108514", "ab"},
        {"abc", false, 1000042, nullptr, "abc"},
        {"abcdefghijkl", false, 1000042, nullptr, "abcdefghijkl"},
        {"abcdefghijklm", false, 1000042, "108514", "abcdefghijklm"},
        {" Lord 77 ", false, 1000042, nullptr, "Lord 77"},
        {"K\xC3\xB6nig", false, 1000042, "108514", "K\xC3\xB6nig"},
        {"Lord!", false, 1000042, "108514", "Lord!"},
        {"\xF0\x9F\x98\x80Lord", false, 1000042, nullptr, "Lord"},
        {"Lord", true, 1000042, nullptr, "Lord"},
        {"Lord", true, 1000040, "W100005", "Lord"},
    };
    for (const auto& c : names) {
        SCOPED_TRACE(c.name);
        ModifyNameValidator v;
        v.setName(c.name);
        // Both ends are allowed lengths, as the three-letter and the twelve-letter names show.
        v.setLengthRange(3, 12);
        v.setItemId(c.itemId);
        v.setUseItem(c.useItem);
        EXPECT_EQ(v.validate(), c.text == nullptr);
        EXPECT_EQ(v.getText(), c.text == nullptr ? "" : c.text);
        // The cleaned name is kept even when the check refuses it, as "  ab  " shows.
        EXPECT_EQ(v.getName(), c.trimmed);
    }
    // Use item is the name check's default; gems are never its test.
    ModifyNameValidator unowned;
    unowned.setName("Lord");
    unowned.setLengthRange(3, 12);
    unowned.setItemId(1000040);
    // Far more gems than any price used here, so a fallback to paying with gems would let the name
    // pass and the check below would fail.
    setGems(1e9);
    EXPECT_FALSE(unowned.validate());
    EXPECT_EQ(unowned.getText(), "W100005");
    std::filesystem::remove_all(folder);
}

// Tests the two skill checks in one go: learning depends on the table written by skillTable() and
// the levels owned, resetting on the item or the gems that belong to the reset type.
TEST_F(PlayerProfileRequestsTest, SkillValidatorsPassOrGiveTheirTexts) {
    skillTable();
    // Type 0 uses item 1000050 and its price of 50; the other types tried here, 1, 2 and 7, use
    // 1000051 and its price of 80.
    priceItem(1000050, 50);
    priceItem(1000051, 80);
    // The limits are tried on both sides. Skill 1001 with a top level of 3 can be learnt at 2 but
    // not at 3, and 1002, which needs 1001 at 2, passes at exactly 2 and fails at 1. Skill 1004
    // fails while one of its two conditions is unmet.
    const struct {
        const char* label;
        int skill;
        ValueMap owned;
        const char* text;
    } learns[] = {
        {"no row", 9999, {}, "skill desc invalid"},
        {"no condition, never learnt", 1001, {}, nullptr},
        {"below the top level", 1001, {{"1001", 2}}, nullptr},
        {"at the top level", 1001, {{"1001", 3}}, "skill data reach max level"},
        {"prerequisite met at exactly its level", 1002, {{"1001", 2}}, nullptr},
        {"prerequisite one level short", 1002, {{"1001", 1}}, "skill condition invalid"},
        {"prerequisite missing", 1002, {}, "skill condition invalid"},
        {"one of two prerequisites missing", 1004, {{"1001", 3}}, "skill condition invalid"},
        {"both prerequisites met", 1004, {{"1001", 3}, {"1003", 1}}, nullptr},
    };
    for (const auto& c : learns) {
        SCOPED_TRACE(c.label);
        ownSkills(c.owned);
        LearnSkillPointValidator v;
        v.setSkillId(c.skill);
        EXPECT_EQ(v.validate(), c.text == nullptr);
        EXPECT_EQ(v.getText(), c.text == nullptr ? "" : c.text);
    }

    // With an item asked for, gems do not help: type 2 is refused although a million are held.
    // Without one, the price must be covered in full: 50 gems pay for type 0 and 49 do not, and 79
    // fall short of the 80 for the others.
    const struct {
        const char* label;
        int type;
        bool useItem;
        int ownedItem;
        double gems;
        const char* text;
    } resets[] = {
        {"type 0 with its item", 0, true, 1000050, 0, nullptr},
        {"type 0 holds the other item only", 0, true, 1000051, 0, "item invalid"},
        {"type 1 tests the other item", 1, true, 1000051, 0, nullptr},
        {"type 7 too", 7, true, 1000051, 0, nullptr},
        {"no item", 2, true, 0, 1e6, "item invalid"},
        {"gems equal to the price", 0, false, 0, 50, nullptr},
        {"one gem short", 0, false, 0, 49, "W203005"},
        {"the other price", 1, false, 0, 79, "W203005"},
    };
    for (const auto& c : resets) {
        SCOPED_TRACE(c.label);
        // Empties the stock first, so a case with ownedItem 0 really holds nothing.
        GameUser::getInstance()->addItems({});
        if (c.ownedItem != 0) giveItem(c.ownedItem, 1);
        setGems(c.gems);
        ResetSkillPointValidator v;
        v.setType(c.type);
        v.setUseItem(c.useItem);
        EXPECT_EQ(v.validate(), c.text == nullptr);
        EXPECT_EQ(v.getText(), c.text == nullptr ? "" : c.text);
    }
}

// Repeats refusals through the manager, to show that a failed check stops the request and becomes
// exactly one message, and that the same methods send once the checks pass.
TEST_F(PlayerProfileRequestsTest, ARefusedRequestSendsNothingAndPostsOneErrorMessage) {
    portraits();
    skillTable();
    // One item for each check used below: 1000043 for the lord's portrait, 1000041 for the hero's
    // and 1000050 for a reset of type 0.
    priceItem(1000043, 100);
    priceItem(1000041, 100);
    priceItem(1000050, 50);
    // Ten gems are below each of the three prices, so the attempts to pay are refused for lack of
    // gems and not for a missing rule.
    setGems(10);
    // Puts 1001 at its top level, so learning it is refused. The same level later meets the
    // condition of 1002, which the passing part learns.
    ownSkills({{"1001", 3}});
    UserManager& m = *UserManager::getInstance();
    const struct {
        const char* label;
        std::function<void()> call;
        const char* text;
    } cases[] = {
        {"lord portrait 0", [&] { m.doModifyUserHead(0, true); }, "head id invalid"},
        {"lord portrait without gems", [&] { m.doModifyUserHead(1, false); }, "W203005"},
        {"hero portrait without the item", [&] { m.doModifyHeroHead(1, true); }, "W100005"},
        {"a skill at its top", [&] { m.doLearnSkillPoint(1001); }, "skill data reach max level"},
        {"an unknown skill", [&] { m.doLearnSkillPoint(4242); }, "skill desc invalid"},
        {"a reset without the item", [&] { m.doResetSkillPoint(0, true); }, "item invalid"},
        {"a reset without gems", [&] { m.doResetSkillPoint(0, false); }, "W203005"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        transport.clear();
        // Both records are cleared, so the single text expected below comes from this call alone.
        posts.clear();
        c.call();
        EXPECT_TRUE(sent().empty());
        // Compares the full list, so a second message for the same refusal would fail.
        EXPECT_EQ(errorTexts(), std::vector<std::string>{c.text});
    }

    // Passing checks send.
    giveItem(1000041, 1);
    setGems(1000);
    // The same methods as before, now with their conditions met. The parameters show that the
    // choice between item and gems is passed on to the server as use_item, and that the reset type
    // goes out as reset_type.
    const struct {
        std::function<void()> call;
        const char* code;
        ValueMap params;
    } passing[] = {
        {[&] { m.doModifyUserHead(2, false); }, "muh", {{"head", 2}, {"use_item", false}}},
        {[&] { m.doModifyHeroHead(3, true); }, "mhh", {{"hero_head", 3}, {"use_item", true}}},
        {[&] { m.doLearnSkillPoint(1002); }, "lsp", {{"skill_id", 1002}}},
        {[&] { m.doResetSkillPoint(0, false); }, "rsp", {{"reset_type", 0}, {"use_item", false}}},
    };
    for (const auto& c : passing) {
        SCOPED_TRACE(c.code);
        transport.clear();
        posts.clear();
        c.call();
        ASSERT_EQ(sent().size(), 1u);
        EXPECT_EQ(sent()[0].getCommand(), c.code);
        EXPECT_EQ(sent()[0].getParams(), c.params);
        EXPECT_TRUE(errorTexts().empty());
    }
    std::filesystem::remove_all(folder);
}

// Feeds one answer after another and compares the full sequence of posts. State is not reset
// between cases, so a case may see what an earlier one stored; only the record of posts starts
// empty each time.
TEST_F(PlayerProfileRequestsTest, EachAnswerPostsItsNoticesAndEventsInOrder) {
    const ValueMap node{{"1001", 2}};
    // An empty posted list means that the answer is taken silently. That holds for an online prize
    // without its reward, a written comment without flag, the rating push and a comment push with
    // "add" in lower case. "ersp" appears twice because its item tip and sound come only when the
    // answer names an item.
    const struct {
        const char* code;
        ValueMap answer;
        std::vector<std::string> posted;
    } cases[] = {
        {"emuh",
         {{"head", 5}},
         {"ui_modify_head_ok", "ui_lord_info_updated", "info:ui_use_item_ok", "sound:ui_use_item_ok"}},
        {"emun", {{"nickname", "Neo"}}, {"ui_modity_username_ok", "info:ui_use_item_ok", "sound:ui_use_item_ok"}},
        {"emuhl", {{"headlines", "hey"}}, {"ui_lord_info_updated", "ui_modify_user_headlines_ok"}},
        {"emhh",
         {{"hero_head", 3}},
         {"ui_modify_hero_head_ok", "ui_hero_info_updated", "info:ui_use_item_ok", "sound:ui_use_item_ok"}},
        {"emhn",
         {{"hero_name", "Ajax"}},
         {"ui_modify_hero_name_ok", "ui_hero_info_updated", "info:ui_use_item_ok", "sound:ui_use_item_ok"}},
        {"ecn", {{"flag", true}}, {"ui_username_checked"}},
        {"eghi", {{"target_id", "u8"}}, {"ui_hero_info_updated"}},
        {"elsp",
         {{"node", node}, {"skill_point", 4}, {"monster_point", 1}},
         {"ui_learn_skill_point_ok", "ui_hero_info_updated", "info:ui_learn_skill_point_ok",
          "sound:ui_learn_skill_point_ok"}},
        {"ersp",
         {{"general", ValueMap{{"target_id", kMe}}}, {"skill", node}},
         {"ui_reset_skill_point_ok", "ui_hero_info_updated"}},
        {"ersp",
         {{"general", ValueMap{{"target_id", kMe}}}, {"skill", node}, {"item_id", 1000050}},
         {"ui_reset_skill_point_ok", "ui_hero_info_updated", "info:ui_use_item_ok", "sound:ui_use_item_ok"}},
        {"erher", {}, {"ui_recruit_hero_ok"}},
        {"erhe", {{"target_id", kMe}}, {"ui_revive_hero_ok"}},
        {"ebfc", {}, {"ui_bounty_for_capture_ok"}},
        {"egri", {{"x", 1}}, {"ui_get_reinforcement_info"}},
        {"pgl", {{"level", 9}}, {"ui_hero_info_updated", "ui_general_level_updated"}},
        {"eps", {{"order_id", "o1"}}, {"ui_exchange_ok", "info:ui_exchange_sound", "sound:ui_exchange_sound"}},
        {"efps", {{"first_purchase_status", 1}}, {"ui_first_purchase_status_updated"}},
        {"efpr",
         {{"first_purchase_status", 0}},
         {"ui_first_purchase_reward_claimed", "info:ui_first_purchase_reward_claimed"}},
        {"ppsr", {{"score", 5}}, {"exchange_purchase_score_reward_updated"}},
        {"pvi", {{"vip", 3}}, {"ui_vip_info_updated"}},
        {"evp", {{"vip", 4}}, {"ui_vip_info_updated"}},
        {"egopr", {{"prize", ValueMap{{"id", 1}}}}, {}},
        {"egopr",
         {{"prize", ValueMap{{"id", 1}}}, {"prize_reward", ValueMap{{"gold", 5}}}},
         {"ui_get_online_prize_reward_ok", "info:ui_get_online_prize_reward_ok"}},
        {"eopc", {{"id", 2}, {"status", 1}}, {"ui_online_prize_completed"}},
        {"eugsu", {{"guide", 7}}, {"ui_guide_updated"}},
        {"eig", {{"idle_item", ValueMap{{"id", 4}}}}, {"ui_idle_guide_update"}},
        {"egbi", {{"bank_queue", ValueMap{{"status", 1}}}}, {"ui_gold_store_data_updated"}},
        {"ed", {{"bank_queue", ValueMap{{"status", 1}}}}, {"ui_gold_store_deposit_updated"}},
        {"edc", {{"bank_queue", ValueMap{{"status", 2}}}}, {"ui_gold_store_deposit_completed"}},
        {"ecd", {{"bank_queue", ValueMap{{"status", 0}}}}, {"ui_gold_store_deposit_canceled"}},
        {"era", {{"diamond", 30}}, {"ui_rate_ok"}},
        {"pra", {{"diamond", 30}, {"url", "https://store/x"}}, {}},
        {"efl", {}, {"ui_facebook_like_ok"}},
        {"pfl", {{"fburl", "a"}, {"url", "b"}}, {"ui_push_facebook_like_ok"}},
        {"egucl", {{"target_uid", "u5"}}, {"ui_get_user_comment_list_ok"}},
        {"egucs", {{"target_uid", "u5"}}, {"ui_get_user_comment_session_ok"}},
        {"ewuc", {{"flag", 1}}, {"ui_write_user_comment_ok"}},
        {"ewuc", {}, {}},
        {"educ", {{"comment_id", 3}, {"comment_uid", "u5"}}, {"ui_delete_user_comment_ok"}},
        {"esuc", {}, {"ui_subscribe_user_comment_ok"}},
        {"pucs", {{"sync_type", "ADD"}, {"comment_id", 3}, {"comment_uid", "nobody"}}, {"ui_sync_add_user_comment_ok"}},
        {"pucs",
         {{"sync_type", "DELETE"}, {"comment_id", 3}, {"comment_uid", "u5"}},
         {"ui_sync_delete_user_comment_ok"}},
        {"pucs", {{"sync_type", "add"}, {"comment_id", 3}, {"comment_uid", "u5"}}, {}},
        {"egb", {}, {"ui_backlist_updated"}},
        {"egql", {}, {"ui_quest_list_updated"}},
        {"egcr", {{"completed", ValueVector{}}}, {"ui_quest_info_updated", "info:ui_quest_claim_reward_ok"}},
        {"esg", {}, {"ui_send_gift_updated"}},
        {"eagf",
         {{"favorites", ValueVector{Value(5)}}},
         {"ui_add_gift_favorite_updated", "info:ui_add_gift_favorite_updated"}},
        {"ergf",
         {{"favorites", ValueVector{}}},
         {"ui_remove_gift_favorite_updated", "info:ui_remove_gift_favorite_updated"}},
        {"eggfl", {}, {"ui_get_gift_favorite_list_updated"}},
        {"pfmu", {{"favorite_max", 0}}, {"ui_favorite_max_update"}},
    };
    // The receipt of the order the purchase answer credits, reported by the store and sent, awaits it.
    ValueMap bought{{"msg", R"({"orderId":"o1"})"}, {"sign", "SIG"}};
    // Must come before the loop: the purchase case credits order "o1", which has to be waiting by
    // then. Whatever this posts is discarded when the first case clears the record.
    engine::NotificationCenter::getInstance().postNotification("google_play_payment_ok", &bought);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        answer(c.code, c.answer);
        EXPECT_EQ(names(), c.posted);
    }
}

// Each case leaves out a key its handler needs or sends it in the wrong kind. No watched event may
// follow, and the checks after the loop show that the stores still hold their starting values.
TEST_F(PlayerProfileRequestsTest, AnswersWithMissingOrMistypedKeysAreSkipped) {
    GameUser* user = GameUser::getInstance();
    // 40 and 3 are set so that a malformed answer that wrote 0 would be noticed.
    user->setFavoriteMax(40);
    user->setGuide(3);
    // Some cases are nearly complete. The first "elsp" lacks only monster_point, yet the skill
    // level it carries must not be stored either. The rating push lacks only its url, and the
    // comment list only the player it belongs to.
    const struct {
        const char* code;
        ValueMap answer;
    } cases[] = {
        {"emuh", {}},
        {"emuh", {{"head", ValueMap{}}}},
        {"emun", {}},
        {"emun", {{"nickname", ValueVector{}}}},
        {"emuhl", {{"headlines", 5}}},
        {"emhh", {{"hero_head", "x"}}},
        {"emhn", {}},
        {"eghi", {}},
        {"elsp", {{"node", ValueMap{{"1001", 3}}}, {"skill_point", 4}}},
        {"elsp", {{"node", 1}, {"skill_point", 4}, {"monster_point", 1}}},
        {"ersp", {{"general", ValueMap{}}}},
        {"egopr", {{"prize_reward", ValueMap{{"gold", 5}}}}},
        {"egopr", {{"prize", "x"}, {"prize_reward", ValueMap{{"gold", 5}}}}},
        {"eopc", {{"status", 1}}},
        {"eugsu", {}},
        {"eig", {}},
        {"egbi", {}},
        {"ed", {}},
        {"era", {}},
        {"pra", {{"diamond", 30}}},
        {"egucl", {{"list", ValueVector{Value(comment(1, 5))}}}},
        {"egucs", {{"target_uid", 9}}},
        {"educ", {{"comment_id", 3}}},
        {"pucs", {{"sync_type", "ADD"}, {"comment_id", 3}}},
        {"pfmu", {}},
        {"pfmu", {{"favorite_max", ValueVector{}}}},
    };
    // Set up before the loop, so that it hears what the handlers write while the cases run.
    LogCapture log;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        answer(c.code, c.answer);
        EXPECT_TRUE(names().empty());
    }
    // The answers that must carry their key say so, with the handler's place.
    EXPECT_TRUE(log.contains("UserGuideStepUpdateHandler.cpp function:onSuccess"));
    EXPECT_TRUE(log.contains("ModifyNicknameHandler.cpp function:onSuccess"));
    // Establishes that no such line is there yet, so the one found after the next answer must come
    // from that answer.
    EXPECT_FALSE(log.contains("GetLordInfoHandler.cpp"));
    // A profile without target_id can't be assigned to anyone. It must be reported in the log, and
    // the name "Nobody" must not reach the player's own profile.
    answer("egu", {{"nickname", "Nobody"}});
    EXPECT_TRUE(log.contains("GetLordInfoHandler.cpp function:onSuccess"));
    // These are the values SetUp gave the lord and the general.
    EXPECT_EQ(user->getLordInfo()->getHead(), 2);
    EXPECT_EQ(user->getLordInfo()->getNickname(), "Me");
    EXPECT_EQ(user->getGeneral()->getHead(), 1);
    // The level for skill 1001 came in two answers that were dropped, so the hero must not know
    // the skill.
    EXPECT_EQ(user->getGeneral()->getSkillData(1001), nullptr);
    EXPECT_EQ(user->getFavoriteMax(), 40);
    EXPECT_EQ(user->getGuide(), 3);
    EXPECT_FALSE(user->isShowRatingButton());
    // One answer had a reward but no prize, another had text in its place, and the completion had
    // no id, so no prize may have been created.
    EXPECT_EQ(UserDataManager::getInstance()->getOnlinePrizeData(), nullptr);
    EXPECT_EQ(user->getUserCommentList("u5"), nullptr);
}

// A refusal carries a full set of usable values, and none may be stored. Only the error events of
// the handler and of the shared status handling may appear.
TEST_F(PlayerProfileRequestsTest, RefusedAnswersChangeNothingAndPostOnlyTheirErrors) {
    GameUser* user = GameUser::getInstance();
    // The status decides the general notice: 300 gives user_data_error, 400 and 500 give
    // logic_error_message, and 600 gives none. Purchase, online prize and comment writing post
    // their own error event first, before the general one.
    const struct {
        const char* code;
        int status;
        std::vector<std::string> posted;
    } cases[] = {
        {"emuh", 500, {"logic_error_message"}},
        {"emhh", 400, {"logic_error_message"}},
        {"elsp", 300, {"user_data_error"}},
        {"erhe", 500, {"logic_error_message"}},
        {"eps", 500, {"ui_exchange_error", "logic_error_message"}},
        {"efpr", 500, {"logic_error_message"}},
        {"evp", 500, {"logic_error_message"}},
        {"egopr", 400, {"ui_online_prize_reward_error", "logic_error_message"}},
        {"eopc", 500, {"logic_error_message"}},
        {"ed", 500, {"logic_error_message"}},
        {"ewuc", 500, {"ui_write_user_comment_fail", "logic_error_message"}},
        {"egucl", 500, {"logic_error_message"}},
        {"egb", 500, {"logic_error_message"}},
        {"pfmu", 500, {"logic_error_message"}},
        {"ecd", 600, {}},
    };
    // Holds what the handlers of all these codes would read on success, with values such as 9 and
    // 99 that differ from the starting ones. If a handler stored something in spite of the status,
    // a check below would show it.
    const ValueMap everything{{"head", 9},
                              {"hero_head", 9},
                              {"node", ValueMap{{"1001", 2}}},
                              {"skill_point", 9},
                              {"monster_point", 9},
                              {"target_id", kMe},
                              {"vip", 9},
                              {"prize", ValueMap{{"id", 3}}},
                              {"id", 3},
                              {"bank_queue", ValueMap{{"status", 1}}},
                              {"flag", 1},
                              {"target_uid", "u5"},
                              {"list", ValueVector{Value(comment(1, 5))}},
                              {"favorite_max", 99},
                              {"first_purchase_status", 2},
                              {"purchase_price_max", 99.0}};
    // A known limit to compare with afterwards, since the refused answers carry 99.
    user->setFavoriteMax(40);
    // The deposit outlives a reset: one is held before.
    UserDataManager::getInstance()->addDepositData({{"status", 0}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        posts.clear();
        // Each case changes its own copy, so the status of one does not carry over and the shared
        // map can stay const.
        ValueMap refused = everything;
        refused["response_status"] = c.status;
        answer(c.code, refused);
        EXPECT_EQ(names(), c.posted);
    }
    // Head 2 and hero head 1 are from SetUp; the answers carried 9 for both.
    EXPECT_EQ(user->getLordInfo()->getHead(), 2);
    EXPECT_EQ(user->getGeneral()->getHead(), 1);
    EXPECT_EQ(user->getGeneral()->getSkillPoint(), 0);
    EXPECT_EQ(user->getVipData()->getLevel(), 0);
    EXPECT_EQ(UserDataManager::getInstance()->getOnlinePrizeData(), nullptr);
    EXPECT_TRUE(UserDataManager::getInstance()->getDepositData()->isIdle());
    EXPECT_EQ(user->getUserCommentList("u5"), nullptr);
    EXPECT_EQ(user->getFavoriteMax(), 40);
}

// First with a profile in place, where each answer must write its one field, then without a
// profile, where lord and hero answers behave differently.
TEST_F(PlayerProfileRequestsTest, ProfileAndHeroAnswersWriteThePlayerState) {
    GameUser* user = GameUser::getInstance();
    answer("emuh", {{"head", 5}});
    answer("emuhl", {{"headlines", "Hello"}});
    answer("emun", {{"nickname", "Neo"}});
    answer("emhh", {{"hero_head", 6}});
    answer("emhn", {{"hero_name", "Ajax"}});
    EXPECT_EQ(user->getLordInfo()->getHead(), 5);
    EXPECT_EQ(user->getLordInfo()->getHeadLines(), "Hello");
    EXPECT_EQ(user->getLordInfo()->getNickname(), "Neo");
    EXPECT_EQ(user->getGeneral()->getHead(), 6);
    EXPECT_EQ(user->getGeneral()->getName(), "Ajax");
    // Four of the five answers above post this event. The one found carries 1000043, the item of
    // the lord's portrait, which was changed first.
    const SeenAnswerPost* item = find("info:ui_use_item_ok");
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->object.at("data"), Value(ValueMap{{"item_id", 1000043}}));
    const SeenAnswerPost* sound = find("sound:ui_use_item_ok");
    ASSERT_NE(sound, nullptr);
    // The sound event of the pair carries no data, unlike the info event, which names the item.
    EXPECT_TRUE(sound->object.at("data").isNull());

    // Without their profile the lord's answers post nothing; the hero's post all the same.
    user->resetAllData();
    user->setId(kMe);
    posts.clear();
    answer("emuh", {{"head", 5}});
    answer("emuhl", {{"headlines", "Hello"}});
    EXPECT_TRUE(names().empty());
    answer("emhn", {{"hero_name", "Ajax"}});
    EXPECT_EQ(names(), (std::vector<std::string>{"ui_modify_hero_name_ok", "ui_hero_info_updated",
                                                 "info:ui_use_item_ok", "sound:ui_use_item_ok"}));

    // There is no general at this point, so this answer has to create one from its own fields. The
    // check for null comes before the name is read through it.
    answer("erhe", {{"target_id", kMe}, {"hero_name", "Back"}});
    ASSERT_NE(user->getGeneral(), nullptr);
    EXPECT_EQ(user->getGeneral()->getName(), "Back");

    posts.clear();
    answer("ecn", {{"flag", false}, {"nickname", "Taken"}});
    ASSERT_NE(find("ui_username_checked"), nullptr);
    // A taken name is not an error: the event is posted in the same way, and the screen has to
    // read flag from its object.
    EXPECT_EQ(find("ui_username_checked")->object.at("flag"), Value(false));
}

// Contrasts two answers: learning merges its levels into the skills held, while a reset puts its
// own list in place of them.
TEST_F(PlayerProfileRequestsTest, SkillAnswersUpdateOrReplaceTheOwnHerosSkills) {
    GameUser* user = GameUser::getInstance();
    // Skill 1005 is not mentioned in the answer that follows, so it shows whether unnamed skills
    // survive.
    ownSkills({{"1001", 1}, {"1005", 2}});
    answer("elsp", {{"node", ValueMap{{"1001", 2}, {"1002", 1}}}, {"skill_point", 4}, {"monster_point", 3}});
    // Held through both answers. The checks after the reset read this same pointer, so the general
    // must be updated in place and not exchanged for a new one.
    const std::shared_ptr<General> hero = user->getGeneral();
    EXPECT_EQ(hero->getSkillData(1001)->getLevel(), 2);
    EXPECT_EQ(hero->getSkillData(1002)->getLevel(), 1);
    // Still at 2, since the answer named only 1001, raised from 1 to 2, and 1002, which is new.
    EXPECT_EQ(hero->getSkillData(1005)->getLevel(), 2);
    EXPECT_EQ(hero->getSkillPoint(), 4);
    EXPECT_EQ(hero->getMonsterPoint(), 3);
    const SeenAnswerPost* info = find("info:ui_learn_skill_point_ok");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->object.at("data").asValueMap().at("skill_point"), Value(4));

    answer("ersp", {{"general", ValueMap{{"target_id", kMe}, {"skill_point", 9}}},
                    {"skill", ValueMap{{"1003", 1}}},
                    {"item_id", 1000050}});
    // The reset answer lists only 1003, so 1001 has to be gone.
    EXPECT_EQ(hero->getSkillData(1001), nullptr);
    EXPECT_EQ(hero->getSkillData(1003)->getLevel(), 1);
    EXPECT_EQ(hero->getSkillPoint(), 9);
    const SeenAnswerPost* reset = find("info:ui_use_item_ok");
    ASSERT_NE(reset, nullptr);
    // The tip's data names the item used, which comes from the answer itself.
    EXPECT_EQ(reset->object.at("data").asValueMap().at("item_id"), Value(1000050));
}

// Walks through several small stores one after another. Each block first fills its store and then
// sends a second answer, to show whether that one updates, replaces or is ignored.
TEST_F(PlayerProfileRequestsTest, PrizeGuideDepositRatingAndVipAnswersFillTheirStores) {
    UserDataManager* users = UserDataManager::getInstance();
    answer("egopr", {{"prize", ValueMap{{"id", 4},
                                        {"prize_id", 9},
                                        {"starttime", 1700000000},
                                        {"endtime", 1700000600},
                                        {"status", 0},
                                        {"reward_content", ValueMap{{"item", ValueMap{{"2001", 3}}}}}}},
                     {"prize_reward", ValueMap{{"gold", 5}}}});
    // The pointer is kept across the completion below, which must change this same object.
    const auto prize = users->getOnlinePrizeData();
    ASSERT_NE(prize, nullptr);
    EXPECT_EQ(prize->getPrizeId(), 9);
    // The answer gives seconds and the store keeps milliseconds, so 1700000600 is read back as
    // 1700000600000.
    EXPECT_EQ(prize->getEndTime(), 1700000600000LL);
    // The item and its number come out of the nested reward: the key "2001" becomes the id and its
    // value 3 the number.
    EXPECT_EQ(prize->getItemId(), 2001);
    EXPECT_EQ(prize->getItemNum(), 3);
    // The event carries the reward, not the whole answer.
    EXPECT_EQ(find("info:ui_get_online_prize_reward_ok")->object.at("data"), Value(ValueMap{{"gold", 5}}));
    EXPECT_EQ(find("ui_get_online_prize_reward_ok")->object, (ValueMap{{"gold", 5}}));
    // The completion updates in place: the reward stays.
    answer("eopc", {{"id", 4}, {"status", 1}});
    EXPECT_EQ(prize->getStatus(), 1);
    // The completion carried only an id and a status, so a store that built a new prize from it
    // would have lost the item.
    EXPECT_EQ(prize->getItemId(), 2001);

    answer("eugsu", {{"guide", 15}});
    EXPECT_EQ(GameUser::getInstance()->getGuide(), 15);
    answer("eig", {{"idle_item", ValueMap{{"id", 6}}}});
    ASSERT_NE(IdleGuideDesc::getCurrentIdleGuideDesc(), nullptr);
    EXPECT_EQ(IdleGuideDesc::getCurrentIdleGuideDesc()->getId(), 6);
    // An answer without an id still counts as a guide. It replaces the one before, so the id reads
    // 0 and the earlier 6 does not linger.
    answer("eig", {{"idle_item", ValueMap{{"type", 1}}}});
    ASSERT_NE(IdleGuideDesc::getCurrentIdleGuideDesc(), nullptr);
    EXPECT_EQ(IdleGuideDesc::getCurrentIdleGuideDesc()->getId(), 0);

    // The posts up to here are dropped, so the two deposit events looked up below belong to the
    // answers of this block.
    posts.clear();
    answer("egbi",
           {{"bank_queue", ValueMap{{"id", "b1"}, {"receipt", 2}, {"diamond", 500}, {"endtime", 99}, {"status", 1}}}});
    ASSERT_NE(users->getDepositData(), nullptr);
    EXPECT_EQ(users->getDepositData()->getReceipt(), 2);
    EXPECT_EQ(users->getDepositData()->getDiamond(), 500.0);
    // The data event carries an object and the cancel event none, so an observer of the
    // cancellation has to read the store.
    EXPECT_TRUE(find("ui_gold_store_data_updated")->hasObject);
    answer("ecd", {{"bank_queue", ValueMap{{"status", 0}}}});
    EXPECT_TRUE(users->getDepositData()->isIdle());
    EXPECT_FALSE(find("ui_gold_store_deposit_canceled")->hasObject);

    GameUser* user = GameUser::getInstance();
    // The button needs both the gems and the address of the store page. Gems alone leave it
    // hidden.
    answer("pra", {{"diamond", 30}});
    EXPECT_FALSE(user->isShowRatingButton());
    answer("pra", {{"diamond", 30}, {"url", "https://store/x"}});
    EXPECT_TRUE(user->isShowRatingButton());
    EXPECT_EQ(user->getRatingDiamond(), 30);
    EXPECT_EQ(user->getRatingURL(), "https://store/x");
    // The answer to a rating changes only the gems, from 30 to 45.
    answer("era", {{"diamond", 45}});
    EXPECT_EQ(user->getRatingDiamond(), 45);

    // The same values arrive first as a push and then as an answer. The points after the second
    // must equal those after the first, so they are set and not added up.
    answer("pvi", {{"vip", 3}, {"vip_points", 120}});
    const int pushed = user->getVipData()->getPoints();
    answer("evp", {{"vip", 3}, {"vip_points", 120}});
    EXPECT_EQ(user->getVipData()->getLevel(), 3);
    EXPECT_EQ(user->getVipData()->getPoints(), pushed);

    // Zero is a real limit and must be stored; it may not be taken for a missing key, which leaves
    // the old value.
    answer("pfmu", {{"favorite_max", 0}});
    EXPECT_EQ(user->getFavoriteMax(), 0);
}

// Player u5 has two stores, the paged list and the session, and pushes and deletions must keep
// both in step. The steps build on one another, so their order can't be changed.
TEST_F(PlayerProfileRequestsTest, CommentWallsFollowPagesDeletionsAndPushes) {
    GameUser* user = GameUser::getInstance();
    answer("egucl", {{"target_uid", "u5"}, {"list", ValueVector{Value(comment(1, 100)), Value(comment(2, 300))}}});
    answer("egucs", {{"target_uid", "u5"}, {"list", ValueVector{Value(comment(2, 300))}}});
    ASSERT_NE(user->getUserCommentList("u5"), nullptr);
    // The answer lists comment 1 first, but 2 is newer (300 against 100), so it leads.
    EXPECT_EQ(user->getUserCommentList("u5")->getIds(), (std::vector<int>{2, 1}));
    // The oldest time held, 100, and not the newest: the request for a list takes such a time to
    // mark where the next page goes on.
    EXPECT_EQ(user->getUserCommentList("u5")->getLastCommentTime(), 100);

    // A push of a held id updates it and keeps newest first.
    answer("pucs", {{"sync_type", "ADD"},
                    {"comment_id", 1},
                    {"comment_uid", "u5"},
                    {"comment_item", Value(comment(1, 500, "edited"))}});
    // Comment 1 moved from time 100 to 500, past the 300 of comment 2, so the order turns round.
    EXPECT_EQ(user->getUserCommentList("u5")->getIds(), (std::vector<int>{1, 2}));
    EXPECT_EQ(user->getUserCommentList("u5")->getComment(1)->getContent(), "edited");
    // The session held only comment 2, so the same push that edits the list adds comment 1 here.
    EXPECT_EQ(user->getUserCommentSession("u5")->getIds(), (std::vector<int>{1, 2}));
    // A wall never fetched gets no list.
    answer("pucs",
           {{"sync_type", "ADD"}, {"comment_id", 7}, {"comment_uid", "u6"}, {"comment_item", Value(comment(7, 1))}});
    // A push alone must not create a wall, or a single comment would pass for the whole of u6's
    // list.
    EXPECT_EQ(user->getUserCommentList("u6"), nullptr);
    // Lower case is no sync type.
    answer("pucs", {{"sync_type", "delete"}, {"comment_id", 1}, {"comment_uid", "u5"}});
    EXPECT_EQ(user->getUserCommentList("u5")->getIds(), (std::vector<int>{1, 2}));
    answer("pucs", {{"sync_type", "DELETE"}, {"comment_id", 1}, {"comment_uid", "u5"}});
    // The deletion has to reach the list and the session alike.
    EXPECT_EQ(user->getUserCommentList("u5")->getIds(), (std::vector<int>{2}));
    EXPECT_EQ(user->getUserCommentSession("u5")->getIds(), (std::vector<int>{2}));
    posts.clear();
    answer("educ", {{"comment_id", 2}, {"comment_uid", "u5"}});
    // Both stores remain, now empty; the pointers are read without a null test.
    EXPECT_TRUE(user->getUserCommentList("u5")->empty());
    EXPECT_TRUE(user->getUserCommentSession("u5")->empty());
    // Comment 99 was never held, yet the event is posted as for a real deletion, which makes two
    // in the record since it was cleared.
    answer("educ", {{"comment_id", 99}, {"comment_uid", "u5"}});
    EXPECT_EQ(names(), (std::vector<std::string>{"ui_delete_user_comment_ok", "ui_delete_user_comment_ok"}));
}

// Plays the part of the platform's store: a successful payment must become one verification
// request, an unusable report must be dropped, and a failure must become an exchange error for the
// screens.
TEST_F(PlayerProfileRequestsTest, StoreResultsBecomeVerificationRequestsOrExchangeErrors) {
    auto& centre = engine::NotificationCenter::getInstance();
    // The text is compared as a whole later, because the receipt must go out exactly as the store
    // gave it; the signature covers these bytes, so a re-encoded copy would not match.
    const std::string purchase = R"({"orderId":"GPA.1234-5678","productId":"gems_100","purchaseTime":1700000000000})";
    // Taken before the payment is reported, as the lower bound for the message id, which is
    // checked against the clock.
    const int64_t before = client_timestamp();
    ValueMap ok{{"msg", purchase}, {"sign", "c2lnbg=="}};
    // The centre gets a pointer to a local map, and the request is already there when the next
    // line reads it, so the observer runs within this call.
    centre.postNotification("google_play_payment_ok", &ok);
    auto requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].getCommand(), "ps");
    ValueMap params = requests[0].getParams();
    // The id is a time and must keep its 64-bit type.
    ASSERT_EQ(params.at("message_id").getType(), Value::Type::INT64);
    EXPECT_GE(params.at("message_id").asInt64(), before);
    // Its value differs on each run, so it is checked on its own and removed before the whole map
    // is compared.
    params.erase("message_id");
    EXPECT_EQ(params, (ValueMap{{"verify_channel", "googleplay_iab"},
                                {"order_id", "GPA.1234-5678"},
                                {"gp_iab_signeddata", purchase},
                                {"gp_iab_signature", "c2lnbg=="}}));

    // The order id is read from the JSON text, so an array, an object without orderId and broken
    // text can't be used, and neither can a report without its signature.
    const struct {
        const char* label;
        ValueMap result;
    } dropped[] = {
        {"an array", {{"msg", "[1,2]"}, {"sign", "s"}}},
        {"no orderId", {{"msg", R"({"productId":"gems"})"}, {"sign", "s"}}},
        {"not JSON", {{"msg", "{oops"}, {"sign", "s"}}},
        {"no signature", {{"msg", purchase}}},
    };
    for (const auto& c : dropped) {
        SCOPED_TRACE(c.label);
        transport.clear();
        // A notification takes a pointer to a map that is not const, and the table is const, hence
        // the copy.
        ValueMap result = c.result;
        centre.postNotification("google_play_payment_ok", &result);
        // A report with no object at all must be ignored too, not read through a null pointer.
        centre.postNotification("google_play_payment_ok", nullptr);
        EXPECT_TRUE(sent().empty());
    }

    transport.clear();
    ValueMap apple{
        {"order_id", "A1"}, {"order_time", Value(1700000000123LL)}, {"signature", "SIG"}, {"receipt", "REC"}};
    // Sent first and expected to produce nothing, so the single request counted afterwards comes
    // from the complete report.
    ValueMap partial = apple;
    partial.erase("receipt");
    centre.postNotification("apple_payment_ok", &partial);
    EXPECT_TRUE(sent().empty());
    centre.postNotification("apple_payment_ok", &apple);
    requests = sent();
    ASSERT_EQ(requests.size(), 1u);
    params = requests[0].getParams();
    params.erase("message_id");
    // This channel sends the order time as well, with its milliseconds intact.
    EXPECT_EQ(params, (ValueMap{{"verify_channel", "appstore_iab"},
                                {"order_id", "A1"},
                                {"order_time", Value(1700000000123LL)},
                                {"ios_iap_signeddata", "SIG"},
                                {"ios_iap_signature", "REC"}}));

    posts.clear();
    // The code comes twice, as a number inside the JSON and as text beside it; the error passed on
    // holds it so that it reads as 7.
    ValueMap failure{{"msg", R"({"code":7,"message":"owned"})"}, {"code", "7"}};
    centre.postNotification("google_play_payment_error", &failure);
    ValueMap unreadable{{"msg", "nope"}, {"code", "1"}};
    centre.postNotification("google_play_payment_error", &unreadable);
    ValueMap appleFailure{{"anything", 1}};
    centre.postNotification("apple_payment_error", &appleFailure);
    // Three failures are reported and two errors are expected. The assertion is fatal because the
    // next checks index both posts.
    ASSERT_EQ(names(), (std::vector<std::string>{"ui_exchange_error", "ui_exchange_error"}));
    ASSERT_EQ(posts[0].object.size(), 2u);
    EXPECT_EQ(posts[0].object.at("code").asInt(), 7);
    EXPECT_EQ(posts[0].object.at("message").asString(), "owned");
    // Without readable details the error is still posted, but its object is empty, so an observer
    // may not count on a code or a message.
    EXPECT_TRUE(posts[1].object.empty());
}

// Covers what a credited purchase leaves behind, and the order of storing and telling when the
// first purchase reward is claimed.
TEST_F(PlayerProfileRequestsTest, APurchaseAnswerKeepsTheHighestPriceAndFirstPurchaseTheOffer) {
    UserDataManager* users = UserDataManager::getInstance();
    // Creates the user data, which the check below reads without a null test.
    users->addUserData({});
    // The store's report: the receipt is kept and sent, and the answer is of that send.
    ValueMap bought{{"msg", R"({"orderId":"o1"})"}, {"sign", "SIG"}};
    engine::NotificationCenter::getInstance().postNotification("google_play_payment_ok", &bought);
    // The order id matches the report sent just before; that is the purchase waiting for this
    // answer.
    answer("eps", {{"purchase_price_max", 19.99}, {"order_id", "o1"}});
    EXPECT_DOUBLE_EQ(users->getUserData()->getPurchasePriceMax(), 19.99);
    EXPECT_EQ(find("info:ui_exchange_sound")->object.at("data").asValueMap().at("order_id"), Value("o1"));

    // The offer is stored before the claim is told, so an observer reads the new state.
    int seenStatus = -1;
    // The observer reads the store at the moment of the event. Had the event been posted before
    // the offer was stored, it would not see the 2, and with no event at all seenStatus would
    // remain -1.
    engine::NotificationCenter::getInstance().addObserver(
        &seenStatus, [&](const engine::Notice&) { seenStatus = users->getFirstPurchaseGiftData()->getStatus(); },
        "ui_first_purchase_reward_claimed");
    answer("efpr", {{"first_purchase_status", 2}});
    EXPECT_EQ(seenStatus, 2);
    // The observer is registered under the address of a local variable and captures locals by
    // reference, so it has to be removed before the test returns.
    engine::NotificationCenter::getInstance().removeAllObservers(&seenStatus);
}

// A quest answer is the full state: lists it leaves out become empty. The claim adds a reward tip,
// which a plain list answer must not show.
TEST_F(PlayerProfileRequestsTest, QuestAnswersRefillTheQuestListsAndAClaimTellsItsReward) {
    QuestDataManager* quests = QuestDataManager::getInstance();
    // "building" and "equipment" are kinds the store knows. The list under "unknown" has a proper
    // quest with id 15, which must still be left out.
    const ValueMap list{{"recommend", ValueVector{Value(ValueMap{{"id", 11}, {"st", 0}, {"p", 1}, {"p_max", 5}})}},
                        {"completed", ValueVector{Value(ValueMap{{"id", 12}, {"st", 1}, {"claim", 0}})}},
                        {"accepted", ValueMap{{"building", ValueVector{Value(ValueMap{{"id", 13}})}},
                                              {"equipment", ValueVector{Value(ValueMap{{"id", 14}})}},
                                              {"unknown", ValueVector{Value(ValueMap{{"id", 15}})}}}}};
    answer("egql", list);
    ASSERT_EQ(quests->getRecommendQuests().size(), 1u);
    EXPECT_EQ(quests->getRecommendQuests()[0]->getTotal(), 5);
    ASSERT_EQ(quests->getCompletedQuests().size(), 1u);
    // Status 1 together with claim 0 makes the quest claimable.
    EXPECT_TRUE(quests->getCompletedQuests()[0]->isClaimable());
    const auto accepted = quests->getAcceptedQuestMaps();
    // The map has an entry for each of seven kinds although only two were sent, so the lists of
    // the others are there but empty.
    EXPECT_EQ(accepted.size(), 7u);
    EXPECT_EQ(accepted.at(QuestData::BUILDING).size(), 1u);
    EXPECT_EQ(accepted.at(QuestData::EQUIPMENT).size(), 1u);
    EXPECT_TRUE(quests->hasQuestData(14));
    EXPECT_FALSE(quests->hasQuestData(15));
    EXPECT_EQ(find("info:ui_quest_claim_reward_ok"), nullptr);

    // The claim's answer is the state after the claim; its reward tip carries the whole answer.
    posts.clear();
    // Has no "recommend" key, yet the recommended quest 11 must go as well, since the answer
    // replaces everything.
    const ValueMap claimed{{"completed", ValueVector{}}, {"reward", ValueMap{{"gold", 100}}}};
    answer("egcr", claimed);
    EXPECT_TRUE(quests->getCompletedQuests().empty());
    EXPECT_TRUE(quests->getRecommendQuests().empty());
    // The lookup by id has to forget the quest along with the list that showed it.
    EXPECT_EQ(quests->getQuestData(12), nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"ui_quest_info_updated", "info:ui_quest_claim_reward_ok"}));
    EXPECT_EQ(find("info:ui_quest_claim_reward_ok")->object.at("data"), Value(claimed));

    // A quest without an id is skipped: the rest of the answer is read.
    answer("egql", {{"recommend", ValueVector{Value(ValueMap{{"id", 21}})}},
                    {"completed", ValueVector{Value(ValueMap{{"st", 1}}), Value(ValueMap{{"id", 22}})}},
                    {"accepted", ValueMap{{"battle", ValueVector{Value(ValueMap{{"id", 23}})}}}}});
    EXPECT_TRUE(quests->hasQuestData(21));
    // Quest 22 stands behind the row without an id, so it is found only if that row is passed over
    // and the reading goes on.
    EXPECT_TRUE(quests->hasQuestData(22));
    EXPECT_TRUE(quests->hasQuestData(23));

    // Resetting the user must reach the quests too, though they are kept in another singleton.
    GameUser::getInstance()->resetAllData();
    EXPECT_TRUE(quests->getRecommendQuests().empty());
}

// Favourites are kept for each player apart. Adding and removing concern the player's own list,
// whereas fetching names the player in target_uid.
TEST_F(PlayerProfileRequestsTest, GiftAnswersKeepTheFavouritesOfEachPlayer) {
    UserDataManager* users = UserDataManager::getInstance();
    answer("eagf", {{"favorites", ValueVector{Value(5), Value(6)}}, {"on_sale_ids", ValueVector{Value(9)}}});
    // The answer names nobody, so the list is filed under the player's own id.
    EXPECT_EQ(users->getGiftFavorites(kMe), (std::set<int>{5, 6}));
    EXPECT_EQ(find("info:ui_add_gift_favorite_updated")->object.at("data").asValueMap().count("on_sale_ids"), 1u);
    // Without "favorites" none are left; without "on_sale_ids" those stay.
    answer("ergf", {});
    EXPECT_TRUE(users->getGiftFavorites(kMe).empty());
    // The on-sale ids came with the first answer and were not mentioned in the second, so 9 is
    // still there.
    EXPECT_EQ(users->getGiftOnSaleIds(kMe), (std::set<int>{9}));
    answer("eggfl", {{"target_uid", "u6"}, {"favorites", ValueVector{Value(7)}}});
    EXPECT_EQ(users->getGiftFavorites("u6"), (std::set<int>{7}));
    // A fetched list without a target_uid belongs to nobody, and the list of u6 fetched before
    // must not be overwritten by it.
    answer("eggfl", {{"favorites", ValueVector{Value(8)}}});
    EXPECT_EQ(users->getGiftFavorites("u6"), (std::set<int>{7}));
    // Sending a gift changes no favourites.
    answer("esg", {{"favorites", ValueVector{}}});
    EXPECT_EQ(users->getGiftFavorites("u6"), (std::set<int>{7}));
}

// The wall follows the player on show, so that comment pushes reach it. It must give up the old
// player before it takes a new one, and give up the last one when it is destroyed.
TEST_F(PlayerProfileRequestsTest, TheCommentWallFollowsThePlayerItShowsUntilItCloses) {
    UserCommentLayer* wall = UserCommentLayer::create();
    ASSERT_NE(wall, nullptr);
    // Adds a hold of the test's own, so that the wall can't be destroyed by a frame before the
    // release below.
    wall->retain();
    // Turns the requests sent since the last call into short texts such as "suc 0 u5", where 0
    // follows and 1 stops following, and then clears them, so each check sees only its own step.
    auto follows = [this] {
        std::vector<std::string> seen;
        for (const auto& r : sent()) {
            seen.push_back(r.getCommand() + " " + r.getParams().at("subscribe_type").asString() + " " +
                           r.getParams().at("subscribe_uid").asString());
        }
        transport.clear();
        return seen;
    };
    wall->updateComments("u5");
    EXPECT_EQ(follows(), std::vector<std::string>{"suc 0 u5"});
    wall->updateComments("u5");
    // Showing the same player again must not follow twice.
    EXPECT_TRUE(follows().empty());
    wall->updateComments("u6");
    // The old player is given up first and the new one followed second.
    EXPECT_EQ(follows(), (std::vector<std::string>{"suc 1 u5", "suc 0 u6"}));
    // The frame's pool drops the last hold of the screen.
    wall->release();
    // The wall is still alive after release() and goes when this frame runs. From here on the
    // pointer may not be used.
    step(1.0f / 60);
    // Sent by the wall as it is destroyed, so the server no longer counts the player as a follower
    // of u6.
    EXPECT_EQ(follows(), std::vector<std::string>{"suc 1 u6"});
}

}  // namespace
