// The windows the feature controllers open on the popup host: the purchase
// windows after the server's answers, the event windows, and the VIP rules'
// alerts.

#include <gtest/gtest.h>

#include "TableReset.h"

#include <string>
#include <vector>

#include "../View/Window/HostedWindowStage.h"
#include "Config/Vip/VipDesc.h"
#include "Controller/EventController.h"
#include "Controller/LogController.h"
#include "Controller/RechargeController.h"
#include "Controller/VipController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/User/VipData.h"
#include "View/Event/EventRewardReachWindowWidget.h"
#include "View/Event/NewEventRewardInfoWindow.h"
#include "View/Recharge/RechargeRewardWindowWidget.h"
#include "View/Recharge/RechargeSuccessWindowWidget.h"
#include "AlertWindows.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Each test posts a notice or calls a controller, then picks the windows it expects out of the
// popup host's stack by type. The first two tests never touch a controller themselves, so the
// instances made in SetUp are what answers their notices. The VIP tests read an AlertList instead,
// because their outcome is an alert. User data and config tables are shared state, so they are put
// back around each test.
class FeatureWindowsTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        RechargeController::getInstance();
        EventController::getInstance();
        emptyTablesAtTheEngineReset();
        // Ten rows, with id and level alike, make 10 the top VIP level; the VIP test below counts
        // on that and uses 11 as a level past the table.
        for (int level = 1; level <= 10; ++level) {
            VipDesc::addVipDesc({{"id", std::to_string(level)}, {"level", std::to_string(level)}});
        }
    }
    void TearDown() override {
        emptyTablesAtTheEngineReset();
        // The VIP test writes its levels into the shared user, which would otherwise carry them
        // into the next test.
        GameUser::getInstance()->resetAllData();
        HostedWindowStage::TearDown();
    }
    // Filters by dynamic_cast, so a window of a class derived from W counts too. The result keeps
    // the order of the stack, which lets tests index it by opening order, and it is empty when
    // nothing matches. The pointers stay owned elsewhere.
    template <typename W>
    std::vector<W*> shown() const {
        std::vector<W*> found;
        for (AbstractWindowWidget* window : stack()) {
            if (auto* w = dynamic_cast<W*>(window)) found.push_back(w);
        }
        return found;
    }
};

TEST_F(FeatureWindowsTest, EachPurchaseAnswerOpensANewWindowWithWhatItCarries) {
    ValueMap answer{{"diamond", 500}, {"reward_id", 3}, {"gift_id", 9}, {"gift_nums", 2}};
    post("ui_exchange_ok", &answer);
    post("ui_exchange_ok", &answer);
    // The same notice without a payload must add no window, which the count of 2 below proves.
    post("ui_exchange_ok");
    ValueMap reward{{"reward_id", 4}, {"level", 2}};
    post("exchange_purchase_score_reward_updated", &reward);
    post("exchange_purchase_score_reward_updated");
    const auto successes = shown<RechargeSuccessWindowWidget>();
    ASSERT_EQ(successes.size(), 2u) << "a new one each time, none without payload";
    EXPECT_NE(successes[0], successes[1]);
    EXPECT_EQ(successes[1]->getDiamond(), 500);
    const auto rewards = shown<RechargeRewardWindowWidget>();
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0]->getLevel(), 2);

    // Before the shop sheet has loaded a result window has nothing to tap.
    tap(320, 568);
    // Two success windows and one reward window: the tap in the middle closed none of them.
    EXPECT_EQ(stack().size(), 3u);
}

TEST_F(FeatureWindowsTest, AReachedStageOpensItsWindowWithZeroForWhatThePushLacks) {
    // my_score is left out on purpose. The window's payload must still hold that key, with 0,
    // while the other three values pass through unchanged.
    ValueMap push{{"achieve_stage", 3}, {"event_type", 2}, {"event_id", 41}};
    post("ui_reach_event_stage_reward", &push);
    post("ui_reach_event_stage_reward", &push);
    post("ui_reach_event_stage_reward");
    const auto windows = shown<EventRewardReachWindowWidget>();
    ASSERT_EQ(windows.size(), 2u);
    const ValueMap& filled = windows[0]->getPayload();
    EXPECT_EQ(filled.at("my_score").asInt(), 0);
    EXPECT_EQ(filled.at("achieve_stage").asInt(), 3);
    EXPECT_EQ(filled.at("event_type").asInt(), 2);
    EXPECT_EQ(filled.at("event_id").asInt(), 41);
}

TEST_F(FeatureWindowsTest, RewardInfoWindowsHangCentredFromNinetyFivePercentOfTheHeight) {
    EventController* events = EventController::getInstance();
    events->showAllRankRewardInfoWindow(41);
    events->showRankRewardInfoWindow(41, 2, 5, "Ann");
    events->showAllianceRankRewardInfoWindow(41, 1, 3, 900, "Iron");
    const auto windows = shown<NewEventRewardInfoWindow>();
    ASSERT_EQ(windows.size(), 3u);
    const std::vector<std::string> kinds{"all", "rank", "alliance_rank"};
    // One value per argument, the event id included: 1 for (41), 4 for (41, 2, 5, "Ann") and 5 for
    // the alliance call. They keep the order of the arguments, so the name "Ann" is at index 3.
    const std::vector<size_t> counts{1, 4, 5};
    for (size_t i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i]->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
        // The anchor is the middle of the top edge, so the window hangs down from y = 1136 * 0.95
        // = 1079.2, whatever its own height.
        EXPECT_EQ(windows[i]->getPosition(), engine::Vec2(320, 1136 * 0.95f));
        EXPECT_EQ(windows[i]->getPayload().at("kind").asString(), kinds[i]);
        EXPECT_EQ(windows[i]->getPayload().at("values").asValueVector().size(), counts[i]);
    }
    EXPECT_EQ(windows[1]->getPayload().at("values").asValueVector()[3].asString(), "Ann");
}

TEST_F(FeatureWindowsTest, VipLevelsRunFromOneToTheTableAndTheTopLevelRefusesPoints) {
    EXPECT_EQ(VipController::getMinLevel(), 1);
    EXPECT_EQ(VipController::getMaxLevel(), 10);
    EXPECT_EQ(VipController::getMaxViewLevel(), 12);
    AlertList shownAlerts;
    VipController* vip = VipController::getInstance();
    struct Case {
        int level;
        bool refused;
    };
    // 9 is just below the top, 10 is the top and 11 lies past the table; 0, below the lowest
    // level, is not refused.
    for (const Case& c : {Case{9, false}, Case{10, true}, Case{11, true}, Case{0, false}}) {
        shownAlerts.clear();
        GameUser::getInstance()->getVipData()->fromValueMap({{"vip", c.level}});
        // The result is true when the points are refused, not when they can be added.
        EXPECT_EQ(vip->checkCanAddVipPoints(), c.refused) << c.level;
        ASSERT_EQ(shownAlerts.size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(shownAlerts[0].titleKey, "W600020");
            EXPECT_EQ(shownAlerts[0].message, "W600021");
            EXPECT_EQ(shownAlerts[0].buttonKey, "B100033");
            // This alert's button carries no action, unlike the shop alert in the next test.
            EXPECT_FALSE(shownAlerts[0].action);
        }
    }
}

TEST_F(FeatureWindowsTest, WithoutThePromotionItemTheAlertLeadsToTheShop) {
    AlertList shownAlerts;
    VipController::getInstance()->showPromotionWindow(880001);
    ASSERT_EQ(shownAlerts.size(), 1u);
    EXPECT_EQ(shownAlerts[0].titleKey, "W10000");
    EXPECT_EQ(shownAlerts[0].message, "W60008");
    EXPECT_EQ(shownAlerts[0].buttonKey, "B100197");
    ASSERT_TRUE(shownAlerts[0].action);
    // Showing the alert must not open the shop yet; only running the button's action raises the
    // count from 0 to 1.
    EXPECT_EQ(scene->recharges, 0);
    shownAlerts[0].action();
    EXPECT_EQ(scene->recharges, 1);
    EXPECT_EQ(LogController::getInstance()->getRechargeSource(), 8);
}

}  // namespace
