// A store purchase and a quest reward on the whole road: the host's store
// stand-in answers a payment, the receipt goes to the scripted game server as
// "ps" through the Java host's TCP connection, and the server's answers reach
// the player's stores, the popup's windows and the info events. The test
// thread plays both the worker pump and the GL thread.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/Recharge/GiftBagData.h"
#include "Data/User/UserData.h"
#include "Data/User/UserDataManager.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "SdkControl.h"
#include "base/Value.h"
#include "ui/Text.h"

#include "RoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;

class PlayerPurchaseRoadTest : public road::RoadStage {
protected:
    void SetUp() override {
        startAccount("road-player-purchases");
        SdkControl::reset();
        ASSERT_NE(UserManager::getInstance(), nullptr);
        // The engine's reset emptied the centre: the store results are observed again.
        UserManager::getInstance()->init();
        useShippedLayouts();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) +
                                                "/../../../../assets/language/en.properties");
        ASSERT_NO_FATAL_FAILURE(
            logInOn(road::withJoinZoneAnswer(road::fixture("player_purchases/purchases.json"))));
        UserDataManager::getInstance()->setUserData(std::make_shared<UserData>());
        openView("purchases");
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        ASSERT_TRUE(SdkControl::awaitResults(kRoadWait));
        SdkControl::reset();
        RoadStage::TearDown();
        LanguageConfig::getInstance()->clearStringMap();
        GameUser::getInstance()->resetAllData();
    }
    static void buy(int packId, const std::string& productId) {
        auto pack = std::make_shared<GiftBagData>();
        pack->fromValueMap({{"id", packId}, {"product_id", productId}, {"gift_push_id", 0}});
        VUVIVO::getInstance()->startPayment(pack);
    }
    // The popup's message window shows the language text of the key.
    bool messageShows(const std::string& key) const {
        engine::Widget* window = popup->getMessageWindow();
        if (window == nullptr || !window->isVisible()) return false;
        auto* text = dynamic_cast<engine::Text*>(ui_get_child_widget(window, PopupLayer::kMessageText));
        return text != nullptr && text->getString() == LanguageConfig::getInstance()->getString(key);
    }
};

}  // namespace

TEST_F(PlayerPurchaseRoadTest, AStoreReceiptIsVerifiedAndItsAnswersReachTheShop) {
    road::GlPosts posts({"ui_exchange_ok", "ui_exchange_error", "exchange_purchase_score_reward_updated"});
    SdkControl::setPurchaseAnswer(SdkControl::kSuccess);
    buy(7, "gems_7");
    ASSERT_TRUE(pumpUntil([&] { return posts.has("exchange_purchase_score_reward_updated"); }))
        << HostControl::posted();

    // The receipt reached the server as the store signed it, byte for byte.
    const auto verified = received("ps");
    ASSERT_EQ(verified.size(), 1u);
    const ValueMap& ps = verified[0];
    EXPECT_EQ(ps.at("verify_channel").asString(), "googleplay_iab");
    const std::string signedData = ps.at("gp_iab_signeddata").asString();
    EXPECT_EQ(signedData, "{\"orderId\":\"GPA.0000-1\",\"productId\":\"gems_7\",\"developerPayload\":\"7\","
                          "\"purchaseToken\":\"token-1\"}");
    EXPECT_EQ(ps.at("order_id").asString(), "GPA.0000-1");
    EXPECT_EQ(ps.at("gp_iab_signature").asString(), "signature-1");
    EXPECT_GT(ps.at("message_id").asInt64(), 0);

    // The answer: the shop is told, the highest price kept, the success window shown.
    ASSERT_TRUE(posts.has("ui_exchange_ok"));
    EXPECT_EQ(posts.last("ui_exchange_ok")->at("order_id").asString(), "GPA.0000-1");
    EXPECT_DOUBLE_EQ(UserDataManager::getInstance()->getUserData()->getPurchasePriceMax(), 4.99);
    EXPECT_TRUE(pumpUntil([&] { return messageShows("W203008"); }));
    // The purchase-score push reaches the shop's reward window's notice with the push.
    EXPECT_EQ(posts.last("exchange_purchase_score_reward_updated")->at("score").asInt(), 120);
    EXPECT_FALSE(posts.has("ui_exchange_error"));
}

TEST_F(PlayerPurchaseRoadTest, AStoreErrorBecomesTheExchangeErrorAndSendsNothing) {
    road::GlPosts posts({"ui_exchange_ok", "ui_exchange_error"});
    SdkControl::setPurchaseAnswer(SdkControl::kError);
    buy(8, "gems_8");
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_exchange_error"); })) << HostControl::posted();
    EXPECT_EQ(road::sortedText(*posts.last("ui_exchange_error")), "{message:purchase cancelled,productId:gems_8,}");
    EXPECT_TRUE(pumpUntil([&] { return messageShows("W203009"); }));
    EXPECT_TRUE(received("ps").empty());
    EXPECT_FALSE(posts.has("ui_exchange_ok"));
}

TEST_F(PlayerPurchaseRoadTest, AClaimedQuestRewardRefillsTheQuestsAndShowsItsReward) {
    road::GlPosts posts({"ui_quest_info_updated", "ui_info_event"});
    UserManager::getInstance()->doQuestClaimReward(301);
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_info_event"); })) << HostControl::posted();
    const auto claims = received("gcr");
    ASSERT_EQ(claims.size(), 1u);
    EXPECT_EQ(claims[0].at("quest_detail_id").asInt(), 301);
    // The store holds the state after the claim before the screens are told.
    EXPECT_EQ(posts.names(), (std::vector<std::string>{"ui_quest_info_updated", "ui_info_event"}));
    QuestDataManager* quests = QuestDataManager::getInstance();
    EXPECT_TRUE(quests->hasQuestData(302));
    EXPECT_TRUE(quests->hasQuestData(303));
    EXPECT_TRUE(quests->getCompletedQuests().empty());
    const ValueMap* event = posts.last("ui_info_event");
    EXPECT_EQ(event->at("name").asString(), "ui_quest_claim_reward_ok");
    EXPECT_EQ(event->at("data").asValueMap().at("reward").asValueMap().at("gold").asInt(), 1000);
}
