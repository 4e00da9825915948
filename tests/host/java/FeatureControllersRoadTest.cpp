// The feature controllers over the scripted game server and the host's store
// stand-in: the VIP promotion ("vp") with and without its item, a pack bought
// through the recharge controller (refused with an alert for a store that
// cannot take it, else started at the host's store), and the store's local
// prices once the host reported its products. The test thread plays both the
// worker pump and the GL thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Controller/PayController.h"
#include "Controller/RechargeController.h"
#include "Controller/VipController.h"
#include "Data/GameUser.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Data/User/VipData.h"
#include "HostControl.h"
#include "Logic/User/VipManager.h"
#include "SdkControl.h"
#include "View/Window/CommonAlertWindowWidget.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

#include "RoadFixtures.h"
#include "RoadStage.h"

namespace {

using engine::ValueMap;

// One id ties the setup together: the player's VIP data names it, the price and the description
// are registered under it, and the first test puts an item with it in the bag. The road with the
// item and the road without it differ only in that last step.
constexpr int kPromotionItem = 880001;
constexpr int kPack = 1001;

// Each test starts logged in on the main scene, with a player at VIP level 3, a known promotion
// item and one pack registered. The bag is left without the promotion item, so a test that wants
// it adds it itself. Server traffic is read through received(), the store's calls through
// SdkControl.
class FeatureControllersRoadTest : public road::RoadStage {
protected:
    // The login comes before the tables are filled, and the main scene opens last, so it is built
    // over the finished data. The steps that can fail fatally are wrapped, because a fatal failure
    // in a helper ends only the helper.
    void SetUp() override {
        startAccount("road-feature-controllers-1");
        SdkControl::reset();
        openView("feature-controllers-road");
        useShippedLayouts();
        // The alerts are recognised by their English wording, so the shipped texts have to be
        // loaded before a window is drawn.
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) +
                                                "/../../../../assets/language/en.properties");
        ASSERT_NE(VipManager::getInstance(), nullptr);
        ASSERT_NE(RechargeController::getInstance(), nullptr);
        ASSERT_NE(PayController::getInstance(), nullptr);
        ASSERT_NO_FATAL_FAILURE(
            logInOn(road::withJoinZoneAnswer(road::fixture("feature_controllers/session.json"))));
        GameUser::getInstance()->getVipData()->fromValueMap({{"vip", 3}, {"item", kPromotionItem}});
        ItemConfig::addItemConfig({{"id", kPromotionItem}, {"price", 500}});
        ItemDesc::addItemDesc({{"id", kPromotionItem}, {"name", "promotion"}, {"icon", "promotion"}});
        // These values come back in the expectations: the started payment must carry 1001,
        // gems_pack_1 and 7, and the price before the store's report must read $4.99.
        RechargeDataManager::getInstance()->addGiftBagData(
            {{"id", kPack}, {"product_id", "gems_pack_1"}, {"gift_push_id", 7}, {"dollar", 4.99}});
        ASSERT_NO_FATAL_FAILURE(openMainScene());
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        RechargeDataManager::getInstance()->clearGiftBagDatas();
        SdkControl::reset();
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
    }
    // Null when no such alert is on the popup layer, which the tests use to prove that an alert is
    // absent or was closed.
    CommonAlertWindowWidget* alert() const { return shownOnPopup<CommonAlertWindowWidget>(); }
};

}  // namespace

TEST_F(FeatureControllersRoadTest, WithThePromotionItemTheLevelRisesOnlyAfterTheYes) {
    GameUser::getInstance()->addItem(
        ValueMap{{"id", kPromotionItem}, {"uid", GameUser::getInstance()->getId()}, {"item_id", kPromotionItem},
                 {"item_nums", 1}});
    // Set up before the window opens, so the notice is recorded whenever the answer arrives.
    road::GlPosts posts({"ui_vip_info_updated"});
    VipController::getInstance()->showPromotionWindow(kPromotionItem);
    ASSERT_TRUE(pumpUntil([&] { return useItemLayer() != nullptr; }));
    EXPECT_TRUE(received("vp").empty()) << "nothing is sent before the yes";
    ASSERT_NO_FATAL_FAILURE(useItemYes());
    ASSERT_TRUE(pumpUntil([&] { return posts.has("ui_vip_info_updated"); })) << HostControl::posted();
    ASSERT_EQ(received("vp").size(), 1u);
    EXPECT_TRUE(received("vp")[0].empty()) << "the promotion carries no parameters";
    // One above the level 3 given in SetUp.
    EXPECT_EQ(GameUser::getInstance()->getVipData()->getLevel(), 4);
    EXPECT_TRUE(received("ui").empty()) << "the promotion is not an item use";
}

TEST_F(FeatureControllersRoadTest, WithoutThePromotionItemTheAlertSendsNothingAndLeadsToTheShop) {
    VipController::getInstance()->showPromotionWindow(kPromotionItem);
    ASSERT_TRUE(pumpUntil([&] { return alert() != nullptr; }));
    const std::string dump = scene->dump();
    for (const char* part : {"Notice", "Go to Shop"}) EXPECT_NE(dump.find(part), std::string::npos) << part;
    // The missing item leads to the alert in place of the use-item layer, not on top of it.
    EXPECT_EQ(useItemLayer(), nullptr);
    EXPECT_TRUE(received("vp").empty());
}

// A table of store states is played in turn on one scene. With neither support nor connection the
// missing support is reported, so that check takes precedence over the connection. The ready state
// comes last, followed by an id that no pack has.
TEST_F(FeatureControllersRoadTest, APurchaseIsRefusedWithAnAlertUnlessTheStoreCanTakeIt) {
    struct Case {
        const char* what;
        bool supports;
        bool connected;
        const char* text;  // the alert's message; none when the purchase starts
    };
    const Case cases[] = {
        {"neither", false, false, "This device cannot make purchases."},
        {"unsupported", false, true, "This device cannot make purchases."},
        {"not connected", true, false, "Not connected to the store."},
        {"ready", true, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the calls recorded in the round before, so a startPayment found below belongs to
        // this purchase.
        SdkControl::reset();
        SdkControl::setStore(c.supports, true, c.connected);
        RechargeController::getInstance()->buyProduct(kPack);
        engine::Director::getInstance().step(0.02f);
        const std::string calls = SdkControl::calls();
        if (c.text != nullptr) {
            ASSERT_NE(alert(), nullptr);
            const std::string dump = scene->dump();
            EXPECT_NE(dump.find(c.text), std::string::npos) << dump;
            // Looks for the other message: with support true and no connection, "cannot make
            // purchases" must be absent; with support false, "Not connected" must be.
            EXPECT_EQ(dump.find(c.supports ? "cannot make purchases" : "Not connected"), std::string::npos)
                << "one alert only";
            EXPECT_EQ(calls.find("startPayment"), std::string::npos) << calls;
            // The alert has to be gone before the next round, since the ready store is recognised
            // partly by showing none.
            tapOn(alert()->getOkButton());
            EXPECT_EQ(alert(), nullptr);
        } else {
            EXPECT_EQ(alert(), nullptr);
            // The text ends at the comma after 7, so the arguments that follow are left unchecked.
            EXPECT_NE(calls.find("startPayment(1001,gems_pack_1,7,"), std::string::npos) << calls;
        }
    }
    // The ready round left a startPayment behind; without this reset the search below would find
    // it.
    SdkControl::reset();
    RechargeController::getInstance()->buyProduct(4242);
    EXPECT_EQ(SdkControl::calls().find("startPayment"), std::string::npos) << "no such pack";
    EXPECT_EQ(alert(), nullptr);
}

TEST_F(FeatureControllersRoadTest, TheStoresReportedPricesReplaceTheDollarPrices) {
    PayController* pay = PayController::getInstance();
    const std::shared_ptr<GiftBagData> pack = RechargeDataManager::getInstance()->getGiftBagData(kPack);
    ASSERT_NE(pack, nullptr);
    // Before the store reports anything, the pack's own dollar amount is formatted, 4.99 giving
    // $4.99.
    EXPECT_EQ(pay->getLocalPrice(pack->getProductId(), pack->getDollar()), "$4.99");
    road::GlPosts posts({"payment_product_query"});
    // The product is listed twice with different prices. The expectation of 4,49 € below fixes the
    // rule that the first entry for an id wins.
    HostControl::postNotification(
        "payment_product_query",
        R"({"list": [{"id": "gems_pack_1", "price": "4,49 €", "currency": "EUR"},
                     {"id": "gems_pack_1", "price": "9,99 €", "currency": "EUR"}]})");
    ASSERT_TRUE(pumpUntil([&] { return posts.has("payment_product_query"); })) << HostControl::posted();
    EXPECT_EQ(pay->getLocalPrice(pack->getProductId(), pack->getDollar()), "4,49 €");
    // A product absent from the report keeps its dollar price even after other prices have
    // arrived.
    EXPECT_EQ(pay->getLocalPrice("gems_pack_2", 9.99), "$9.99");
}
