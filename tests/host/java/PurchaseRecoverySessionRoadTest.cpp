// A pack bought in the shop while the connection drops after "ps" went out,
// end to end: the host's store took the payment, the scripted game server
// credited the order, and the answer came or was lost with the connection.
// After the recovery login the receipt goes again only while unanswered, and
// the server answers it as already credited, so no payment is lost and none
// is credited twice. The walk, whose windows the retry closes, plays on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Constants/AppConstants.h"
#include "Data/GameUser.h"
#include "Data/User/PendingPurchases.h"
#include "Logic/User/UserManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "base/Value.h"
#include "SessionRoadStage.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// The sample scenario without the timed drop of the first login.
ValueMap steadyScenario() {
    ValueMap scenario =
        RapidJSONUtil::getValueFromJsonFile(road::sessionAssetsFolder() + "/server/scenario.json").asValueMap();
    scenario["login"].asValueMap().erase("drop");
    return scenario;
}

// The sample's "ps" closing the connection after its answer, or in place of it.
ValueMap droppingPurchase(bool answered) {
    ValueMap scenario = steadyScenario();
    ValueMap& purchase = scenario["commands"].asValueMap()["ps"].asValueMap();
    if (!answered) purchase["reply"] = Value(ValueVector());
    purchase["drop"] = Value(true);
    return scenario;
}

class PurchaseRecoverySessionRoadTest : public road::SessionRoadStage {
protected:
    void SetUp() override {
        HostControl::setReconnectionSeconds(5);
        ASSERT_NO_FATAL_FAILURE(startSession("road-purchase-recovery-1", "purchase-recovery", true));
        // The engine's reset emptied the centre: the store results and the login are observed again.
        UserManager::getInstance()->init();
    }
    void TearDown() override {
        endSession();
        engine::Clock::useSystemClock();
    }

    // Whether each "ps" the server took repeated an order it had credited.
    std::vector<bool> purchasesTaken() const {
        std::vector<bool> repeated;
        for (const auto& r : server_.requests()) {
            if (r.cmd == "ps") repeated.push_back(r.repeated);
        }
        return repeated;
    }
};

}  // namespace

TEST_F(PurchaseRecoverySessionRoadTest, APurchaseCutOffByADropIsCreditedOnceAfterTheRecoveryLogin) {
    road::GlPosts episodes({APP_DID_AUTO_RETRY, APP_DID_AUTO_RECONNECT});
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    struct Case {
        const char* label;
        bool answered;
        std::vector<bool> taken;  // the "ps" requests of the case, repeats marked
    };
    const Case cases[] = {
        {"the answer lost with the connection", false, {false, true}},
        {"answered, then the connection dropped", true, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::vector<bool> before = purchasesTaken();
        const std::size_t recoveries = episodes.posted.size();
        ASSERT_NO_FATAL_FAILURE(setScenario(droppingPurchase(c.answered)));
        session_->shopAndPurchase();
        ASSERT_TRUE(pumpUntil([&] { return episodes.posted.size() > recoveries && client_->hasUser(); }))
            << HostControl::posted();
        // The receipt kept for the lost answer went again after the login and was answered.
        EXPECT_TRUE(pumpUntil([&] { return purchasesTaken().size() >= before.size() + c.taken.size(); }));
        EXPECT_TRUE(pumpUntil([] { return PendingPurchases::all().empty(); }));
        session_->frames(30);
        std::vector<bool> taken = purchasesTaken();
        taken.erase(taken.begin(), taken.begin() + static_cast<std::ptrdiff_t>(before.size()));
        EXPECT_EQ(taken, c.taken);
        while (scene_->hasUILayers()) scene_->closeTopUILayer();
        session_->frames(3);
        ASSERT_NO_FATAL_FAILURE(setScenario(steadyScenario()));
    }
    // A later login sends nothing again.
    const std::size_t taken = purchasesTaken().size();
    const std::size_t recoveries = episodes.posted.size();
    server_.dropConnections();
    ASSERT_TRUE(pumpUntil([&] { return episodes.posted.size() > recoveries && client_->hasUser(); }))
        << HostControl::posted();
    session_->frames(30);
    EXPECT_EQ(purchasesTaken().size(), taken);
}
