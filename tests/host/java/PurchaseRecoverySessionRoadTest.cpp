// A pack bought in the shop while the connection drops after "ps" went out,
// end to end: the host's store took the payment, the scripted game server
// credited the order, and the answer came or was lost with the connection.
// After the recovery login the receipt goes again only while unanswered, and
// the server answers it as already credited, so no payment is lost and none
// is credited twice. The walk, whose windows the retry closes, plays on; also
// with a server that drops the connection on every receipt, and one that
// answers an order twice. No part of a receipt reaches the server's log.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "Constants/AppConstants.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/User/PendingPurchases.h"
#include "Logic/User/UserManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "SceneSessionPopups.h"
#include "View/Recharge/RechargeSuccessWindowWidget.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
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
    }
    void TearDown() override {
        endSession();
        engine::Clock::useSystemClock();
    }

    // The lines the server logs, kept from its start.
    void keepServerLog() {
        server_.setLogger([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex_);
            log_.push_back(line);
        });
    }
    std::vector<std::string> serverLog() {
        std::lock_guard<std::mutex> lock(logMutex_);
        return log_;
    }
    // The game's frames until the server took so many more "ps" (or twenty
    // game minutes passed), with the game time of each as it was seen.
    std::vector<int64_t> playForPurchases(std::size_t count) {
        std::vector<int64_t> at;
        const std::size_t before = received("ps");
        const int64_t end = engine::Clock::nowMillis() + 20 * 60 * int64_t{1000};
        while (at.size() < count && engine::Clock::nowMillis() < end) {
            session_->frames(1);
            while (before + at.size() < received("ps")) at.push_back(engine::Clock::nowMillis());
        }
        return at;
    }

    // Back in the game after a drop: the client has its user again and the
    // supervisor's episode is over, its overlay no longer taking the taps.
    // The transport has the user as soon as the login is answered; the game's
    // login ends later, with the player's state read on the GL thread.
    bool backInTheGame() const {
        return client_->hasUser() && !supervisor_->isAutoReconnecting() && !supervisor_->isAutoRetrying();
    }
    std::size_t logins() const {
        std::size_t n = 0;
        for (const auto& r : server_.received()) n += r.kind == host::ScriptedGameServer::Received::Kind::Login;
        return n;
    }

    // Whether each "ps" the server took repeated an order it had credited.
    std::vector<bool> purchasesTaken() const {
        std::vector<bool> repeated;
        for (const auto& r : server_.requests()) {
            if (r.cmd == "ps") repeated.push_back(r.repeated);
        }
        return repeated;
    }

    std::mutex logMutex_;
    std::vector<std::string> log_;
};

// The most "ps" of a receipt whose every send is lost, so much game time after
// its first: that one, the one at the next login, then one after each hold
// (30 s, doubling; far below the longest hold).
std::size_t mostPurchaseSends(int64_t elapsedMs) {
    std::size_t sends = 2;
    for (int64_t hold = 30000, due = hold; due <= elapsedMs; hold *= 2, due += hold) ++sends;
    return sends;
}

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

TEST_F(PurchaseRecoverySessionRoadTest, AServerThatDropsOnEveryReceiptHoldsTheSessionInNoReconnectLoop) {
    ValueMap scenario = steadyScenario();
    scenario["commands"].asValueMap()["ps"] = Value(ValueMap{{"drop", Value(true)}});
    ASSERT_NO_FATAL_FAILURE(logIn(scenario));
    const int64_t start = engine::Clock::nowMillis();
    session_->shopAndPurchase();
    // Sent, sent again after the recovery login, then held back: the session goes on with its later steps.
    // The logins the server took after its so many first "ps".
    const auto loginsAfterPurchase = [this](std::size_t nth) {
        std::size_t purchases = 0;
        std::size_t logins = 0;
        for (const auto& r : server_.received()) {
            purchases += r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == "ps";
            logins += purchases >= nth && r.kind == host::ScriptedGameServer::Received::Kind::Login;
        }
        return logins;
    };
    ASSERT_TRUE(pumpUntil([&] { return loginsAfterPurchase(2) > 0 && backInTheGame(); })) << HostControl::posted();
    session_->frames(30);
    // The held-back receipt's time may come while a step plays (the hold runs on the clock, and a loaded machine
    // plays slowly): its drop cuts that step off, and the step plays after the next login.
    const auto playsBetweenDrops = [this](const std::function<bool()>& step) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            const std::size_t before = logins();
            if (step()) return true;
            if (!pumpUntil([&] { return logins() > before && backInTheGame(); })) return false;
            session_->frames(30);
        }
        return false;
    };
    EXPECT_TRUE(playsBetweenDrops([this] { return session_->leaderboards(); }));
    EXPECT_TRUE(playsBetweenDrops([this] { return session_->settingsScreens(); }));
    // However long the steps played (a loaded machine waits longer for each
    // answer), the receipt went no more often than its holds let it.
    EXPECT_LE(received("ps"), mostPurchaseSends(engine::Clock::nowMillis() - start));
    // The receipt stays kept and goes again, with at least the first hold
    // between two sends: never more than twice in any minute.
    const std::vector<int64_t> purchasesAt = playForPurchases(2);
    ASSERT_EQ(purchasesAt.size(), 2u) << HostControl::posted();
    EXPECT_GE(purchasesAt[1] - purchasesAt[0], 30000);
    EXPECT_EQ(PendingPurchases::all().size(), 1u);
    EXPECT_LE(received("ps"), mostPurchaseSends(engine::Clock::nowMillis() - start));
    // Each drop cost one login, no more.
    EXPECT_LE(logins(), received("ps") + 1);
    // Back after the last send's drop (the client may not have seen it yet), the session plays on.
    const std::size_t sent = received("ps");
    ASSERT_TRUE(pumpUntil([&] { return loginsAfterPurchase(sent) > 0 && backInTheGame(); }))
        << HostControl::posted();
    EXPECT_TRUE(session_->leaderboards());
}

TEST_F(PurchaseRecoverySessionRoadTest, AnOrderAnsweredTwiceShowsOneWindowAndCreditsOnce) {
    ValueMap scenario = steadyScenario();
    ValueMap& purchase = scenario["commands"].asValueMap()["ps"].asValueMap();
    ValueVector& reply = purchase["reply"].asValueVector();
    reply.insert(reply.begin() + 1, purchase["repeated"].asValueMap()["reply"].asValueVector().front());
    ASSERT_NO_FATAL_FAILURE(logIn(scenario));
    road::GlPosts posts({"ui_exchange_ok"});
    EXPECT_TRUE(session_->shopAndPurchase());
    session_->frames(30);
    EXPECT_EQ(posts.count("ui_exchange_ok"), 1);
    // The window the walk closed is the only one: nothing else holds the taps.
    EXPECT_EQ(scene_session::shownOnPopup<RechargeSuccessWindowWidget>(scene_), nullptr);
    EXPECT_TRUE(PendingPurchases::all().empty());
    EXPECT_TRUE(session_->leaderboards());
}

// Each purchase's first send goes unanswered; the server answers the receipt
// sent again at its hold with the first send's refusal and the credit, items
// of one reply that come together: the credit shows its window, the refusal
// of the other send nothing, every time.
TEST_F(PurchaseRecoverySessionRoadTest, AResendAnsweredWithTheFirstSendsRefusalAndTheCreditShowsTheCredit) {
    ValueMap scenario = steadyScenario();
    ValueMap& purchase = scenario["commands"].asValueMap()["ps"].asValueMap();
    ValueVector reply = purchase["reply"].asValueVector();
    reply.insert(reply.begin(), Value(ValueMap{{"cmd", "eps"},
                                               {"params", ValueMap{{"response_status", 500},
                                                                   {"order_id", "${param.order_id}"}}}}));
    purchase["reply"] = Value(ValueVector());
    purchase["repeated"] = Value(ValueMap{{"reply", Value(reply)}});
    ASSERT_NO_FATAL_FAILURE(logIn(scenario));
    road::GlPosts posts({"ui_exchange_ok", "ui_exchange_error"});
    constexpr int kRuns = 10;
    for (int run = 1; run <= kRuns; ++run) {
        SCOPED_TRACE(run);
        const std::size_t sent = received("ps");
        // Its window comes after the resend, past the walk's wait for it.
        session_->shopAndPurchase();
        const int64_t end = engine::Clock::nowMillis() + 2 * 60 * int64_t{1000};
        const auto shown = [this] { return scene_session::shownOnPopup<RechargeSuccessWindowWidget>(scene_); };
        while (engine::Clock::nowMillis() < end && (shown() == nullptr || !PendingPurchases::all().empty())) {
            session_->frames(1);
        }
        session_->frames(10);
        ASSERT_NE(shown(), nullptr) << HostControl::posted();
        EXPECT_GT(shown()->getDiamond(), 0);
        EXPECT_EQ(posts.count("ui_exchange_ok"), run);
        EXPECT_EQ(posts.count("ui_exchange_error"), 0);
        EXPECT_TRUE(PendingPurchases::all().empty());
        EXPECT_EQ(received("ps"), sent + 2);
        scene_->getPopupLayer()->closeAllWindows();
        while (scene_->hasUILayers()) scene_->closeTopUILayer();
        session_->frames(3);
    }
    // The gems the server's push carried with the credit.
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    ASSERT_TRUE(village);
    EXPECT_DOUBLE_EQ(village->getDiamond(), 1960);
    EXPECT_TRUE(session_->leaderboards());
}

TEST_F(PurchaseRecoverySessionRoadTest, NoPartOfEitherStoresProofReachesTheServersLog) {
    keepServerLog();
    ASSERT_NO_FATAL_FAILURE(logIn(steadyScenario()));
    ASSERT_TRUE(session_->shopAndPurchase());
    ValueMap apple{{"order_id", "A.7"},
                   {"order_time", Value(static_cast<int64_t>(1700000000123LL))},
                   {"signature", "apple-signature-7"},
                   {"receipt", "apple-receipt-7"}};
    engine::NotificationCenter::getInstance().postNotification("apple_payment_ok", &apple);
    ASSERT_TRUE(pumpUntil([&] { return received("ps") == 2 && PendingPurchases::all().empty(); }))
        << HostControl::posted();
    // Every key of every receipt but those that name the order: its value, as
    // sent and as JSON writes it, and the token inside a signed record.
    std::vector<std::string> proofs;
    for (const auto& request : server_.requests()) {
        if (request.cmd != "ps") continue;
        const Value params = RapidJSONUtil::getValueFromJsonString(request.params);
        ASSERT_EQ(params.getType(), Value::Type::MAP);
        for (const auto& entry : params.asValueMap()) {
            if (entry.first == "message_id" || entry.first == "verify_channel" || entry.first == "order_id" ||
                entry.first == "order_time") {
                continue;
            }
            const std::string text = entry.second.asString();
            proofs.push_back(text);
            const std::string written = RapidJSONUtil::getJsonString(ValueVector{Value(text)});
            proofs.push_back(written.substr(2, written.size() - 4));
            const Value record = RapidJSONUtil::getValueFromJsonString(text);
            if (record.getType() == Value::Type::MAP && record.asValueMap().count("purchaseToken") != 0) {
                proofs.push_back(record.asValueMap().at("purchaseToken").asString());
            }
        }
    }
    // Both stores' signed data and signature, each in two forms, and the token.
    EXPECT_EQ(proofs.size(), 9u);
    const std::vector<std::string> log = serverLog();
    ASSERT_FALSE(log.empty());
    for (const std::string& proof : proofs) {
        ASSERT_FALSE(proof.empty());
        for (const std::string& line : log) EXPECT_EQ(line.find(proof), std::string::npos) << proof << " in " << line;
    }
    // The requests are logged, their orders named.
    EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& line) {
        return line.find("\"order_id\":\"A.7\"") != std::string::npos;
    }));
}
