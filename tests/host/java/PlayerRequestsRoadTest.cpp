// The player's requests on the whole road: each goes to the scripted game
// server through the Java host's TCP connection with its parameters, and its
// answer (or refusal) comes back to its handler; the host's store stand-in
// answers a payment, whose receipt goes to the server as "ps"; a quest reward
// is claimed. The test thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../Classes/Config/TableDatabaseFile.h"
#include "Config/ConfigController.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/Recharge/GiftBagData.h"
#include "Data/User/UserCommentList.h"
#include "Data/User/UserData.h"
#include "Data/User/UserDataManager.h"
#include "Data/User/VipData.h"
#include "Logic/User/UserManager.h"
#include "Logic/User/VipManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "RoadStage.h"
#include "SdkControl.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"

namespace {

using engine::Value;
using engine::ValueMap;

// A value as the server took it: texts quoted, map keys sorted.
std::string typed(const Value& value) {
    // Nested values are printed by recursion, and the kind of each stays visible: the text 2
    // prints with quotes and the number 2 without. A parameter sent as the wrong kind therefore
    // fails the comparison.
    switch (value.getType()) {
        case Value::Type::MAP: {
            // Copied into a std::map so the keys come out sorted, and the expected texts don't
            // depend on the order in which ValueMap gives its entries.
            std::map<std::string, std::string> sorted;
            for (const auto& entry : value.asValueMap()) sorted[entry.first] = typed(entry.second);
            std::string out = "{";
            // The text holds only the opening brace before the first entry, so its size is 1 and
            // no comma is written; from the second entry on there is one. Head 2 and use_item true
            // give {head:2,use_item:true}.
            for (const auto& entry : sorted) out += (out.size() > 1 ? "," : "") + entry.first + ":" + entry.second;
            return out + "}";
        }
        case Value::Type::VECTOR: {
            std::string out = "[";
            for (const Value& element : value.asValueVector()) out += (out.size() > 1 ? "," : "") + typed(element);
            return out + "]";
        }
        case Value::Type::STRING:
            return "\"" + value.asString() + "\"";
        case Value::Type::BOOLEAN:
            return value.asBool() ? "true" : "false";
        case Value::Type::NONE:
            return "null";
        case Value::Type::FLOAT:
        case Value::Type::DOUBLE: {
            char text[32];
            // %g keeps six significant digits and drops trailing zeros, so 1500.5 prints as 1500.5
            // but 1234567.5 would print as 1.23457e+06. Expected fractions have to stay within six
            // digits. The longest result fits the 32 characters easily.
            std::snprintf(text, sizeof(text), "%g", value.asDouble());
            return text;
        }
        default:
            // Whole numbers land here and keep all their digits, which the comment time
            // 1735480000123 needs; %g would shorten it.
            return value.asString();
    }
}

// Logs in with the stores, the purchase view, the popup and the main scene in place, so that an
// answer finds its receivers. The singletons it fills outlive a test, which is why TearDown()
// empties them again.
class PlayerRequestsRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-player-purchases");
        // Clears recorded calls and any purchase answer chosen by an earlier test before this one
        // starts.
        SdkControl::reset();
        ASSERT_NE(UserManager::getInstance(), nullptr);
        useShippedLayouts();
        // messageShows() compares the window with the text of a language key, so the real language
        // file has to be loaded.
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) +
                                                "/../../../../assets/language/en.properties");
        // An ASSERT inside the helper only leaves the helper; this wrapper ends SetUp() too, and
        // googletest then skips the test body.
        ASSERT_NO_FATAL_FAILURE(logInOn(road::withJoinZoneAnswer(road::fixture("player_requests/requests.json"))));
        // An empty record is enough: the purchase test later reads the highest price from this
        // user data.
        UserDataManager::getInstance()->addUserData({});
        openView("purchases");
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        // A store result can still be on its way on a host thread. It has to arrive while the
        // scene and the managers it may reach still stand, so this wait comes before any teardown.
        ASSERT_TRUE(SdkControl::awaitResults(kRoadWait));
        SdkControl::reset();
        RoadStage::TearDown();
        LanguageConfig::getInstance()->clearStringMap();
        // Drops the lord, hero and items that a test put into the shared GameUser, so the next
        // test starts without them.
        GameUser::getInstance()->resetAllData();
    }
    // Buys through the facade, so the whole way to the host's store is used. What the store
    // answers is set by setPurchaseAnswer(), which has to be called first.
    static void buy(int packId, const std::string& productId) {
        auto pack = std::make_shared<GiftBagData>();
        pack->fromValueMap({{"id", packId}, {"product_id", productId}, {"gift_push_id", 0}});
        VUVIVO::getInstance()->startPayment(pack);
    }
    // The popup's message window shows the language text of the key.
    bool messageShows(const std::string& key) const {
        engine::Widget* window = popup->getMessageWindow();
        // A missing or hidden window gives false and not a failure, so pumpUntil() can ask again
        // each frame until the window opens.
        if (window == nullptr || !window->isVisible()) return false;
        // The cast gives null when the child is missing or is not a text, and the next line treats
        // both as not shown.
        auto* text = dynamic_cast<engine::Text*>(ui_get_child_widget(window, PopupLayer::kMessageText));
        return text != nullptr && text->getString() == LanguageConfig::getInstance()->getString(key);
    }
};

}  // namespace

// Runs a table of requests one after another over one connection. They share the stores and the
// server's script, so their order matters: the comment page, for example, has to be fetched before
// its comment is deleted.
TEST_F(PlayerRequestsRoadTest, EveryRequestReachesTheServerAndItsAnswerItsHandler) {
    GameUser* user = GameUser::getInstance();
    const std::string me = user->getId();
    // The player's own lord and hero must exist first, because the answers to the modify requests
    // are written into them; the lord's head is read back at the end.
    user->addLordInfo({{"target_id", me}, {"nickname", "Me"}});
    user->addGeneral({{"target_id", me}, {"hero_name", "Hero"}});
    // Portraits to choose from (the count is found once, so the heads asked for lie within what the game
    // ships too), the change and reset items, and a skill to learn.
    const std::filesystem::path folder = engine::FileUtils::getInstance().getWritablePath();
    std::filesystem::create_directories(folder / "image");
    for (int i = 1; i <= 4; ++i) {
        // One character of content is enough, as the files are there to be counted by name.
        // Numbers 1 to 4 cover the heads 2 and 4 that the cases ask for.
        std::ofstream(folder / "image" / ("player_" + std::to_string(i) + ".epng")) << "x";
        std::ofstream(folder / "image" / ("lord_" + std::to_string(i) + "_head.epng")) << "x";
    }
    // Added once all the files are written, because the portrait count is taken a single time and
    // would otherwise miss some.
    engine::FileUtils::getInstance().addSearchPath(folder.string(), true);
    user->addItems({Value(ValueMap{{"id", 1}, {"uid", me}, {"item_id", 1000043}, {"item_nums", 1}}),
                    Value(ValueMap{{"id", 2}, {"uid", me}, {"item_id", 1000041}, {"item_nums", 1}}),
                    Value(ValueMap{{"id", 3}, {"uid", me}, {"item_id", 1000050}, {"item_nums", 1}})});
    // A local object that lives until the end of the test, so the tables remain for all the cases.
    TableDatabaseFile tables;
    // Has to be written before the two loadConfig() calls below. Row 1001 is the skill that the
    // "lsp" case learns.
    ASSERT_TRUE(tables.write(R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="skill_des">
    <row id="1001" position="1;1" type1="0" lv_max="3" value="1;2;3"/>
  </table>
</database>)"));
    ConfigController::getInstance()->loadConfig();
    ConfigManager::getInstance()->loadConfig();
    // doSetPush() takes no arguments and sends what is stored: entry 0 set to 1 here is what
    // reaches the server as push:[1].
    UserDataManager::getInstance()->setNotificationSetting(0, 1);

    UserManager& m = *UserManager::getInstance();
    // One row for each request. A refusal is also an answer: such rows expect an error notice,
    // like logic_error_message for "rsp" or ui_write_user_comment_fail for "wuc".
    const struct {
        const char* code;
        // Wrapped in a function so that the request is sent when its row is reached and not while
        // the table is being built.
        std::function<void()> call;
        const char* params;    // as the server took them
        const char* answered;  // the first notice of the answer; null for none
    } cases[] = {
        {"muh", [&] { m.doModifyUserHead(2, true); }, R"({head:2,use_item:true})", "ui_modify_head_ok"},
        {"mun", [&] { m.doModifyUserName("Neo", true); }, R"({nickname:"Neo",use_item:true})", "user_data_error"},
        {"muhl", [&] { m.doModifyUserHeadlines("hey"); }, R"({headlines:"hey"})", "ui_lord_info_updated"},
        {"mhh", [&] { m.doModifyHeroHead(2, true); }, R"({hero_head:2,use_item:true})", "ui_modify_hero_head_ok"},
        {"mhn", [&] { m.doModifyHeroName("Ajax", false); }, R"({hero_name:"Ajax",use_item:false})",
         "ui_modify_hero_name_ok"},
        {"cn", [&] { m.doCheckUserName("Who"); }, R"({nickname:"Who"})", "ui_username_checked"},
        {"ghi", [&] { m.doGetHeroInfo("u9"); }, R"({target_id:"u9"})", "ui_hero_info_updated"},
        {"lsp", [&] { m.doLearnSkillPoint(1001); }, R"({skill_id:1001})", "ui_learn_skill_point_ok"},
        {"rsp", [&] { m.doResetSkillPoint(0, true); }, R"({reset_type:0,use_item:true})", "logic_error_message"},
        {"rher", [&] { m.doRecruitHero(4); }, R"({head:4})", "ui_recruit_hero_ok"},
        {"rhe", [&] { m.doReviveHeroByLoyalty(); }, R"({purchase_by_contribution:true})", "ui_revive_hero_ok"},
        {"bfc", [&] { m.doBountyForCapture(1500.5); }, R"({add_bounty:1500.5})", "logic_error_message"},
        {"gri", [&] { m.doGetReinforcementInfo("u3"); }, R"({target_uid:"u3"})", "ui_get_reinforcement_info"},
        {"fps", [&] { m.doGetFirstPurchaseStatus(); }, "{}", "ui_first_purchase_status_updated"},
        {"fpr", [&] { m.doGetFirstPurchaseReward(); }, "{}", "ui_first_purchase_reward_claimed"},
        {"gopr", [&] { m.doGetOnlinePrizeReward(); }, "{}", "ui_get_online_prize_reward_ok"},
        {"opc", [&] { m.doPrizeComplete(); }, "{}", "ui_online_prize_completed"},
        {"ugsu", [&] { m.doUpdateGuideStep(12); }, R"({guide:12})", "ui_guide_updated"},
        {"ig", [&] { m.doGetIdleGuide(3); }, R"({type:3})", "ui_idle_guide_update"},
        {"gbi", [&] { m.doGetBankInfo(); }, "{}", "ui_gold_store_data_updated"},
        {"d", [&] { m.doGoldStoreDeposit(2, 500.5); }, R"({diamond:500.5,receipt:2})", "ui_gold_store_deposit_updated"},
        {"dc", [&] { m.doGoldStoreDepositComplete(); }, "{}", "ui_gold_store_deposit_completed"},
        {"cd", [&] { m.doGoldStoreDepositCancel(); }, "{}", "logic_error_message"},
        {"ra", [&] { m.doRate(); }, "{}", "ui_rate_ok"},
        {"fl", [&] { m.doFacebookLike(); }, "{}", "ui_facebook_like_ok"},
        {"gucl", [&] { m.doGetUserCommentList("u5", 7, 1735480000123LL); },
         R"({last_comment_time:1735480000123,target_server_id:7,target_uid:"u5"})", "ui_get_user_comment_list_ok"},
        {"gucs", [&] { m.doGetUserCommentSession("u5"); }, R"({target_uid:"u5"})", "ui_get_user_comment_session_ok"},
        {"wuc", [&] { m.doWriteUserComment("u5", 7, "nice"); },
         R"({comment:"nice",target_server_id:7,target_uid:"u5"})", "ui_write_user_comment_fail"},
        {"duc", [&] { m.doDeleteUserComment("u5", 1, 7); }, R"({comment_id:1,comment_server_id:7,comment_uid:"u5"})",
         "ui_delete_user_comment_ok"},
        {"suc", [&] { m.doSubscribeUserComment("u5"); }, R"({subscribe_type:0,subscribe_uid:"u5"})",
         "ui_subscribe_user_comment_ok"},
        {"gb", [&] { m.doGetBlacklistInfo(); }, "{}", "ui_backlist_updated"},
        {"sg", [&] { m.doSendGift("u6", 2001); }, R"({item_id:2001,target_uid:"u6"})", "ui_send_gift_updated"},
        {"agf", [&] { m.doAddGiftFavorite(2001); }, R"({item_id:2001})", "ui_add_gift_favorite_updated"},
        {"ggfl", [&] { m.doGetGiftFavoriteList("u6"); }, R"({target_uid:"u6"})", "ui_get_gift_favorite_list_updated"},
        {"rgf", [&] { m.doRemoveGiftFavorite(2001); }, R"({item_id:2001})", "ui_remove_gift_favorite_updated"},
        {"gql", [&] { m.doGetQuestList(); }, "{}", "ui_quest_list_updated"},
        {"setting", [&] { m.doSetPush(); }, R"({push:[1]})", nullptr},
        {"setting", [&] { m.doSetTranslateLanguage("en", 1); }, R"({translate:{en:1}})", nullptr},
        {"gvi", [] { VipManager::getInstance()->doGetVipInfo(); }, "{}", "ui_vip_info_updated"},
        {"vp", [] { VipManager::getInstance()->doPromote(); }, "{}", "ui_vip_info_updated"},
    };
    // Collects the notice names of all the rows for the observers below. A name can occur more
    // than once, as ui_vip_info_updated does for "gvi" and "vp".
    std::vector<std::string> notices;
    for (const auto& c : cases) {
        if (c.answered != nullptr) notices.push_back(c.answered);
    }
    std::size_t settings = 0;
    for (const auto& c : cases) {
        // All rows fail on the same few lines, so the request code is added to the message to tell
        // them apart.
        SCOPED_TRACE(c.code);
        // A new observer for each row, set up before the call: a notice left from an earlier row
        // can't pass for this row's answer.
        road::GlPosts posts(notices);
        // Codes can repeat, so the wait is for one more than before. For the second "setting" row
        // this is 1, and the wait ends at 2.
        const std::size_t before = received(c.code).size();
        c.call();
        ASSERT_TRUE(pumpUntil([&] { return received(c.code).size() == before + 1; })) << HostControl::posted();
        // The last request received is this row's, since the wait above ended on it. For "gucl"
        // the sorted text starts with last_comment_time, although the time is the last argument of
        // the call.
        EXPECT_EQ(typed(Value(received(c.code).back())), c.params);
        if (c.answered != nullptr) {
            ASSERT_TRUE(pumpUntil([&] { return posts.has(c.answered); })) << HostControl::posted();
        } else {
            // Rows without a notice are the two "setting" ones, so there is no answer to wait for
            // and they are only counted.
            ++settings;
        }
    }
    // Checked after all the rows, so a settings request sent twice, or by some other call, would
    // show up as a count above 2.
    EXPECT_EQ(received("setting").size(), settings);
    // The answers reached the stores.
    EXPECT_EQ(user->getLordInfo()->getHead(), 2);
    // The answer to "ghi" is stored under the id asked for, beside the player's own hero.
    EXPECT_EQ(user->getGeneral("u9")->getName(), "Ajax");
    // The cancel request "cd" came last and was refused, and a refusal must leave the deposit at
    // status 2.
    EXPECT_EQ(UserDataManager::getInstance()->getDepositData()->getStatus(), 2);
    EXPECT_EQ(UserDataManager::getInstance()->getOnlinePrizeData()->getStatus(), 1);
    EXPECT_EQ(user->getVipData()->getLevel(), 3);
    EXPECT_TRUE(QuestDataManager::getInstance()->hasQuestData(301));
    // The wall's page came, and its comment was deleted again.
    ASSERT_NE(user->getUserCommentList("u5"), nullptr);
    // The list exists but is empty: "gucl" brought the page, the refused "wuc" added nothing and
    // "duc" took comment 1 away.
    EXPECT_TRUE(user->getUserCommentList("u5")->empty());
}

TEST_F(PlayerRequestsRoadTest, AStoreReceiptIsVerifiedAndItsAnswersReachTheShop) {
    // The error notice is observed too, so that its absence can be checked at the end.
    road::GlPosts posts({"ui_exchange_ok", "ui_exchange_error", "exchange_purchase_score_reward_updated"});
    SdkControl::setPurchaseAnswer(SdkControl::kSuccess);
    buy(7, "gems_7");
    // Waits for the score notice and only then asks for ui_exchange_ok, so the exchange answer
    // must have come by the time of the push.
    ASSERT_TRUE(pumpUntil([&] { return posts.has("exchange_purchase_score_reward_updated"); }))
        << HostControl::posted();

    // The receipt reached the server as the store signed it, byte for byte.
    const auto verified = received("ps");
    // Exactly one receipt may be sent for one purchase, and the check also protects the read of
    // verified[0].
    ASSERT_EQ(verified.size(), 1u);
    const ValueMap& ps = verified[0];
    EXPECT_EQ(ps.at("verify_channel").asString(), "googleplay_iab");
    // The stand-in numbers its orders over the whole process.
    const std::string orderId = ps.at("order_id").asString();
    // rfind() with position 0 looks only at the start of the text, so this means that the order id
    // begins with the prefix.
    ASSERT_EQ(orderId.rfind("GPA.0000-", 0), 0u) << orderId;
    // The prefix is nine characters long, so GPA.0000-3 leaves 3. The token and the signature are
    // built with the same number.
    const std::string order = orderId.substr(9);
    // Compared as text and not parsed, since a change in key order or spacing would already be a
    // different text from the one that was signed.
    EXPECT_EQ(ps.at("gp_iab_signeddata").asString(),
              "{\"orderId\":\"GPA.0000-" + order +
                  "\",\"productId\":\"gems_7\",\"developerPayload\":\"7\",\"purchaseToken\":\"token-" + order + "\"}");
    EXPECT_EQ(ps.at("gp_iab_signature").asString(), "signature-" + order);
    // The id differs from run to run, so only a value above zero is asked for.
    EXPECT_GT(ps.at("message_id").asInt64(), 0);

    // The answer: the shop is told, the highest price kept, the success window shown.
    ASSERT_TRUE(posts.has("ui_exchange_ok"));
    EXPECT_EQ(posts.last("ui_exchange_ok")->at("order_id").asString(), orderId);
    // 4.99 has no exact binary form, so the comparison allows the tiny rounding difference that
    // EXPECT_DOUBLE_EQ accepts.
    EXPECT_DOUBLE_EQ(UserDataManager::getInstance()->getUserData()->getPurchasePriceMax(), 4.99);
    // The window may open some frames after the notice, hence the pumping instead of a direct
    // check.
    EXPECT_TRUE(pumpUntil([&] { return messageShows("W203008"); }));
    // The purchase-score push reaches the shop's reward window's notice with the push.
    EXPECT_EQ(posts.last("exchange_purchase_score_reward_updated")->at("score").asInt(), 120);
    EXPECT_FALSE(posts.has("ui_exchange_error"));
}

TEST_F(PlayerRequestsRoadTest, AStoreErrorBecomesTheExchangeErrorAndSendsNothing) {
    road::GlPosts posts({"ui_exchange_ok", "ui_exchange_error"});
    SdkControl::setPurchaseAnswer(SdkControl::kError);
    buy(8, "gems_8");
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_exchange_error"); })) << HostControl::posted();
    // sortedText() writes a comma after each entry and no quotes around texts, unlike typed()
    // above.
    EXPECT_EQ(road::sortedText(*posts.last("ui_exchange_error")), "{message:purchase cancelled,productId:gems_8,}");
    EXPECT_TRUE(pumpUntil([&] { return messageShows("W203009"); }));
    // Checked after the pumping for the error window, so a receipt wrongly sent would have had
    // frames in which to arrive.
    EXPECT_TRUE(received("ps").empty());
    EXPECT_FALSE(posts.has("ui_exchange_ok"));
}

TEST_F(PlayerRequestsRoadTest, AClaimedQuestRewardRefillsTheQuestsAndShowsItsReward) {
    // Both names go to one observer, because their order relative to each other is checked below.
    road::GlPosts posts({"ui_quest_info_updated", "ui_info_event"});
    UserManager::getInstance()->doQuestClaimReward(301);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_info_event"); })) << HostControl::posted();
    const auto claims = received("gcr");
    ASSERT_EQ(claims.size(), 1u);
    // The id given to doQuestClaimReward() travels as quest_detail_id.
    EXPECT_EQ(claims[0].at("quest_detail_id").asInt(), 301);
    // The store holds the state after the claim before the screens are told.
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"ui_quest_info_updated", "ui_info_event"}));
    QuestDataManager* quests = QuestDataManager::getInstance();
    EXPECT_TRUE(quests->hasQuestData(302));
    EXPECT_TRUE(quests->hasQuestData(303));
    // The claimed quest must not stay behind as completed, or it could be offered for claiming
    // again.
    EXPECT_TRUE(quests->getCompletedQuests().empty());
    const ValueMap* event = posts.last("ui_info_event");
    // ui_info_event carries many kinds of event, so the name inside it tells which one this is.
    EXPECT_EQ(event->at("name").asString(), "ui_quest_claim_reward_ok");
    // The reward lies two maps deep, under data and then reward, as the screen receives it.
    EXPECT_EQ(event->at("data").asValueMap().at("reward").asValueMap().at("gold").asInt(), 1000);
}
