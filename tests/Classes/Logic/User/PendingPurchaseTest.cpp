// A store receipt whose verification the connection lost: kept in the
// player's store until the server answers or refuses it, sent again after
// each login until then, across a restart, and never shown in a log or kept
// in the clear.

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <algorithm>
#include <deque>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "../AnswerJournalFixture.h"
#include "FileSizeLimit.h"
#include "LogCapture.h"
#include "LoosePopupLayer.h"
#include "Data/GameUser.h"
#include "Data/User/PendingPurchases.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "Logic/User/UserManager.h"
#include "Constants/NetworkConstants.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "Constants/ResponseConstants.h"
#include "View/RequestWait.h"
#include "base/Value.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Orders = std::vector<std::string>;

constexpr const char* kMe = "p1";
// The player's entry in the store: the player id, then the entry's name.
constexpr const char* kStoreKey = "p1pending_purchases";
// A time of day of the device's, in milliseconds.
constexpr int64_t kToday = 1798761600000LL;
constexpr int64_t kDay = 24LL * 60 * 60 * 1000;

// The store's record of a purchase; the token tells apart records of the same order text.
std::string purchaseRecord(const std::string& order, const std::string& token = std::string()) {
    return R"({"orderId":")" + order + R"(","productId":"gems_7","purchaseToken":"token-)" +
           (token.empty() ? order : token) + R"("})";
}

class PendingPurchaseTest : public AnswerJournalFixture {
protected:
    void SetUp() override {
        AnswerJournalFixture::SetUp();
        online(true);
        transportStandIn_.put(&transport);
        ASSERT_NE(UserManager::getInstance(), nullptr);
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setId(kMe);
        watch({"ui_exchange_ok", "ui_exchange_error"});
        windowHost_.make();
    }
    void TearDown() override {
        windowHost_.drop();
        AnswerJournalFixture::TearDown();
        transportStandIn_.end();
        GameUser::getInstance()->resetAllData();
    }

    void online(bool on) {
        transport.connected = on;
        transport.user = on;
    }
    // The host's store took the payment of the order and reports it.
    static void buy(const std::string& order, const std::string& token = std::string()) {
        ValueMap result{{"msg", purchaseRecord(order, token)}, {"sign", "signature-" + order}};
        engine::NotificationCenter::getInstance().postNotification("google_play_payment_ok", &result);
    }
    // The login of a new connection: the transport reports it first, and
    // nothing sent on the last one is answered on it.
    void login(const std::string& player = kMe) {
        transport.clear();
        online(true);
        MTNotificationQueue::getInstance()->postNotification(SFS_INTERNAL_CONNECT_SUCCESS, ValueMap());
        MTNotificationQueue::getInstance()->postNotifications();
        reload(player);
    }
    // The login answer that fills the player state, as the server sends it:
    // on the same connection, a reload.
    void reload(const std::string& player = kMe) {
        JoinZoneHandler::getInstance()->handle(
            {{"user", ValueMap{{"id", player}, {"sid", 1}}},
             {"general", ValueMap{{"target_id", player}}},
             {"village", ValueMap{{"id", 88001}}},
             {"queue", ValueMap{{"march_queue", ValueVector{}}}}});
        step(1.0f / 60);
    }
    // The process ends: the next run reads the store's file and has no player yet.
    static void restart() {
        engine::UserStore::getInstance().resetForTests();
        GameUser::getInstance()->resetAllData();
    }
    // The "message_id" of the last "ps" sent; 0 for none.
    int64_t lastMessageId() const {
        int64_t id = 0;
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() == "ps") id = request.getParams().at("message_id").asInt64();
        }
        return id;
    }
    // The orders of the "ps" requests sent since the last login.
    Orders verified() const {
        Orders orders;
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() == "ps") orders.push_back(request.getParams().at("order_id").asString());
        }
        return orders;
    }
    // Frames of a second until a "ps" goes out, at most `bound` of them; the seconds waited.
    int secondsUntilVerified(int bound) {
        int waited = 0;
        while (verified().empty() && waited < bound) {
            step(1.0f);
            ++waited;
        }
        return waited;
    }
    std::size_t seen(const std::string& name) const {
        std::size_t count = 0;
        for (const SeenAnswerPost& post : posts) count += post.name == name;
        return count;
    }
    // A case of its own: a fresh engine, so the receipts' book remembers
    // nothing of the case before (an order credited there would be a repeat).
    void freshEngine() {
        TearDown();
        engine::Engine::reset();
        SetUp();
    }
    // No receipt kept, a fresh engine, a new connection logged in, nothing seen.
    void freshLogin() {
        freshEngine();
        engine::UserStore::getInstance().deleteValueForKey(kStoreKey);
        login();
        posts.clear();
    }
    // The success windows of the order.
    std::size_t creditsOf(const std::string& order) const {
        std::size_t count = 0;
        for (const SeenAnswerPost& post : posts) {
            count += post.name == "ui_exchange_ok" && PendingPurchases::orderOf(post.object) == order;
        }
        return count;
    }
    // The orders of the kept receipts, oldest first.
    static Orders keptOrders() {
        Orders orders;
        for (const Value& receipt : PendingPurchases::all()) {
            orders.push_back(PendingPurchases::orderOf(receipt.asValueMap()));
        }
        return orders;
    }
    // Frames of a second until the first error window, at most `bound` of them; the seconds waited.
    int secondsUntilRefused(int bound) {
        int waited = 0;
        while (seen("ui_exchange_error") == 0 && waited < bound) {
            step(1.0f);
            ++waited;
        }
        return waited;
    }
    // On a fresh connection A goes, goes again at its hold (30 s) and is
    // credited a second later: its resend awaits an answer; 40 s in.
    void creditAWhileItsResendAwaits() {
        freshLogin();
        buy("A");
        transport.clear();
        ASSERT_LE(secondsUntilVerified(40), 31);
        step(1.0f);
        credited("A");
        step(1.0f, 9);
    }
    void credited(const std::string& order) { answer("eps", {{"order_id", order}, {"purchase_diamond", 500}}); }
    // What happens at a second of the session (from its start).
    struct At {
        int second;
        std::function<void()> happens;
    };
    // Frames of a second from one event to the next.
    void play(const std::vector<At>& timeline) {
        int now = 0;
        for (const At& at : timeline) {
            if (at.second > now) step(1.0f, at.second - now);
            now = std::max(now, at.second);
            at.happens();
        }
    }
    // The error windows whose object names the order.
    std::size_t refusalsOf(const std::string& order) const {
        std::size_t count = 0;
        for (const SeenAnswerPost& post : posts) {
            count += post.name == "ui_exchange_error" && PendingPurchases::orderOf(post.object) == order;
        }
        return count;
    }
    // The success and error windows, in the order shown.
    std::vector<std::string> windows() const {
        std::vector<std::string> shown;
        for (const SeenAnswerPost& post : posts) {
            if (post.name == "ui_exchange_ok" || post.name == "ui_exchange_error") shown.push_back(post.name);
        }
        return shown;
    }
    void refused(const ValueMap& answerParams) {
        ValueMap params = answerParams;
        params.emplace("response_status", 500);
        answer("eps", params);
    }

    RecordingPlatformClient transport;
    TransportStandIn transportStandIn_;
    LoosePopupLayer windowHost_;
};

TEST_F(PendingPurchaseTest, AReceiptGoesAgainAfterEachLoginUntilItsAnswerOrRefusal) {
    struct Case {
        const char* label;
        std::function<void()> before;
        Orders resent;
    };
    const std::vector<Case> cases = {
        {"lost before it went out",
         [this] {
             online(false);
             buy("A");
         },
         {"A"}},
        {"sent, the connection dropped before the answer",
         [this] {
             transport.dropOnSend = true;
             buy("A");
             transport.dropOnSend = false;
             transport.user = false;
         },
         {"A"}},
        {"answered, then dropped",
         [this] {
             buy("A");
             credited("A");
             online(false);
         },
         {}},
        {"dropped before the answer, the game restarted",
         [this] {
             transport.dropOnSend = true;
             buy("A");
             transport.dropOnSend = false;
             restart();
         },
         {"A"}},
        {"answered, the game restarted",
         [this] {
             buy("A");
             credited("A");
             restart();
         },
         {}},
        {"refused under its order", [this] {
             buy("A");
             refused({{"order_id", "A"}});
         },
         {}},
        {"a refusal naming no order, none sent on this connection, ends none",
         [this] {
             online(false);
             buy("A");
             buy("B");
             refused({});
         },
         {"A", "B"}},
        {"a refusal naming no order of two receipts ends neither: both go again, the one whose send it took "
         "starting clean",
         [this] {
             buy("A");
             buy("B");
             refused({});
             EXPECT_EQ(PendingPurchases::all().size(), 2u);
         },
         {"A", "B"}},
        {"an answer naming no order ends no receipt of an order",
         [this] {
             buy("A");
             answer("eps", {{"purchase_diamond", 500}});
         },
         {"A"}},
        {"the answer to another order ends nothing",
         [this] {
             online(false);
             buy("A");
             credited("Z");
         },
         {"A"}},
        {"an order the store reported twice is kept once",
         [this] {
             online(false);
             buy("A");
             buy("A");
         },
         {"A"}},
        {"answered out of order",
         [this] {
             buy("A");
             buy("B");
             buy("C");
             credited("B");
         },
         {"A", "C"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::UserStore::getInstance().deleteValueForKey(kStoreKey);
        transport.clear();
        online(true);
        c.before();
        login();
        EXPECT_EQ(verified(), c.resent);
        // Each login sends them again until the answers come (a send lost
        // again waits its hold, here passed while the connection is down).
        online(false);
        step(30.0f);
        login();
        EXPECT_EQ(verified(), c.resent);
        for (const std::string& order : c.resent) credited(order);
        login();
        EXPECT_EQ(verified(), Orders{});
    }
}

TEST_F(PendingPurchaseTest, TheReceiptSentAgainIsTheStoresReceiptWithANewMessageId) {
    online(false);
    buy("GPA.1");
    login();
    const std::vector<SFSExtensionRequest> sent = transport.sent();
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].getCommand(), "ps");
    ValueMap params = sent[0].getParams();
    ASSERT_EQ(params.at("message_id").getType(), Value::Type::INT64);
    params.erase("message_id");
    EXPECT_EQ(params, (ValueMap{{"verify_channel", "googleplay_iab"},
                                {"order_id", "GPA.1"},
                                {"gp_iab_signeddata", purchaseRecord("GPA.1")},
                                {"gp_iab_signature", "signature-GPA.1"}}));

    // The App Store's form goes again as it was sent.
    transport.clear();
    online(false);
    ValueMap apple{{"order_id", "A1"}, {"order_time", Value(1700000000123LL)}, {"signature", "SIG"}, {"receipt", "REC"}};
    engine::NotificationCenter::getInstance().postNotification("apple_payment_ok", &apple);
    credited("GPA.1");
    login();
    ASSERT_EQ(transport.sent().size(), 1u);
    params = transport.sent()[0].getParams();
    params.erase("message_id");
    EXPECT_EQ(params, (ValueMap{{"verify_channel", "appstore_iab"},
                                {"order_id", "A1"},
                                {"order_time", Value(1700000000123LL)},
                                {"ios_iap_signeddata", "SIG"},
                                {"ios_iap_signature", "REC"}}));
}

// Receipts sent in one millisecond (the login sends every kept one) each
// carry a "message_id" of their own, so that a refusal the server names by
// it, without the order, is that receipt's verdict and no other's.
TEST_F(PendingPurchaseTest, ARefusalNamingOneSendsMessageIdIsThatReceiptsVerdict) {
    online(false);
    buy("A");
    buy("B");
    buy("C");
    login();
    ASSERT_EQ(verified(), (Orders{"A", "B", "C"}));
    std::vector<int64_t> ids;
    for (const SFSExtensionRequest& request : transport.sent()) {
        ids.push_back(request.getParams().at("message_id").asInt64());
    }
    EXPECT_TRUE(std::adjacent_find(ids.begin(), ids.end(), std::greater_equal<int64_t>()) == ids.end());
    refused({{"message_id", Value(ids[1])}});
    EXPECT_EQ(seen("ui_exchange_error"), 1u);
    EXPECT_EQ(keptOrders(), (Orders{"A", "C"}));
    credited("A");
    credited("C");
    EXPECT_EQ(seen("ui_exchange_ok"), 2u);
    EXPECT_TRUE(PendingPurchases::all().empty());
}

TEST_F(PendingPurchaseTest, AReceiptGoesOnlyForThePlayerWhoPaid) {
    online(false);
    buy("A");
    restart();
    login("p2");
    EXPECT_EQ(verified(), Orders{});
    login(kMe);
    EXPECT_EQ(verified(), Orders{"A"});
}

TEST_F(PendingPurchaseTest, StoresOfTodayAndDamagedEntriesReadAsNoReceipt) {
    engine::UserStore& store = engine::UserStore::getInstance();
    const std::string key = kStoreKey;
    struct Case {
        const char* label;
        const char* stored;  // null: no entry, as in the files of today
    };
    const Case cases[] = {
        {"no entry", nullptr},
        {"plain text", R"([{"order_id":"X"}])"},
        {"a damaged cipher", "aes1:@@@"},
        {"the mark alone", "aes1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        store.deleteValueForKey(key);
        if (c.stored != nullptr) store.setStringForKey(key, c.stored);
        store.flush();
        restart();
        GameUser::getInstance()->setId(kMe);
        EXPECT_TRUE(PendingPurchases::all().empty());
        login();
        EXPECT_EQ(verified(), Orders{});
        // A purchase then is kept and sent as ever.
        online(false);
        buy("A");
        login();
        EXPECT_EQ(verified(), Orders{"A"});
        credited("A");
        EXPECT_FALSE(store.hasKey(key));
    }
}

TEST_F(PendingPurchaseTest, AnOrderAnsweredTwiceOpensOneWindowAndCreditsOnce) {
    const ValueMap repeat{{"order_id", "A"}, {"already_credited", true}, {"purchase_price_max", 99.0}};
    struct Case {
        const char* label;
        std::function<void()> answers;
        std::size_t credits;
        double priceMax;  // the account's after the answers
        bool kept;        // the receipt still awaits its answer
    };
    const std::vector<Case> cases = {
        {"the same answer twice",
         [this] {
             buy("A");
             credited("A");
             credited("A");
         },
         1, 4.99, false},
        {"answered, then as already credited",
         [&] {
             buy("A");
             credited("A");
             answer("eps", repeat);
         },
         1, 4.99, false},
        {"the answer lost, the receipt sent again answered as already credited",
         [&] {
             transport.dropOnSend = true;
             buy("A");
             transport.dropOnSend = false;
             login();
             answer("eps", repeat);
         },
         1, 99.0, false},
        {"an answer naming no order, then its repeat",
         [this] {
             buy("A");
             answer("eps", {{"purchase_diamond", 500}, {"purchase_price_max", 99.0}});
             answer("eps", {{"purchase_diamond", 500}, {"purchase_price_max", 99.0}});
         },
         0, 4.99, true},
        {"a refusal of an order answered already",
         [this] {
             buy("A");
             credited("A");
             refused({{"order_id", "A"}});
         },
         1, 4.99, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshEngine();
        engine::UserStore::getInstance().deleteValueForKey(kStoreKey);
        // The account record as the login fills it.
        UserDataManager::getInstance()->addUserData({{"purchase_price_max", 4.99}});
        const std::shared_ptr<UserData> account = UserDataManager::getInstance()->getUserData();
        ASSERT_NE(account, nullptr);
        posts.clear();
        online(true);
        c.answers();
        std::size_t windows = 0;
        std::size_t sounds = 0;
        for (const SeenAnswerPost& post : posts) {
            windows += post.name == "ui_exchange_ok";
            sounds += post.name == "info:ui_exchange_sound";
            EXPECT_NE(post.name, "ui_exchange_error");
        }
        EXPECT_EQ(windows, c.credits);
        EXPECT_EQ(sounds, c.credits);
        EXPECT_DOUBLE_EQ(account->getPurchasePriceMax(), c.priceMax);
        EXPECT_EQ(PendingPurchases::all().size(), c.kept ? 1u : 0u);
    }
}

// The store's file written while the disk is full: the receipt credited then
// leaves memory at once, and the file once the disk has room, within the
// store's pace (a minute at the most) and with no other change of the store;
// the next start sends nothing for it and shows no second window.
TEST_F(PendingPurchaseTest, AReceiptCreditedWhileTheDiskIsFullLeavesTheFileOnceThereIsRoom) {
    engine::UserStore& store = engine::UserStore::getInstance();
    // The file is written whole: past this limit every write of it fails.
    constexpr rlim_t kFullDisk = 256 * 1024;
    store.setStringForKey("padding", std::string(2 * kFullDisk, 'x'));
    buy("A");
    ASSERT_EQ(verified(), Orders{"A"});
    const std::string path = store.getFilePath();
    // Whether the file holds what memory holds.
    const auto fileFollowsMemory = [&] {
        std::map<std::string, std::string> file;
        if (!engine::UserStore::parse(engine::FileUtils::getInstance().getStringFromFile(path), file)) return false;
        std::map<std::string, std::string> memory;
        for (const std::string& key : store.keysWithPrefix("")) memory[key] = store.getStringForKey(key);
        return file == memory;
    };
    ASSERT_TRUE(fileFollowsMemory());
    {
        FileSizeLimit full(kFullDisk);
        LogCapture log;
        credited("A");
        EXPECT_EQ(creditsOf("A"), 1u);
        EXPECT_EQ(keptOrders(), Orders{});
        EXPECT_TRUE(log.contains("cannot write file")) << "the write did not fail";
        // The disk stays full for a while.
        step(1.0f, 40);
        EXPECT_FALSE(fileFollowsMemory());
    }
    int waited = 0;
    while (!fileFollowsMemory() && waited <= 60) {
        step(1.0f);
        ++waited;
    }
    EXPECT_LE(waited, 60);

    // The next start: a fresh engine (the receipts' book knows nothing) on that
    // file; a resend would be answered as already credited.
    const std::string file = engine::FileUtils::getInstance().getStringFromFile(path);
    freshEngine();
    ASSERT_TRUE(engine::FileUtils::getInstance().writeStringToFile(file, store.getFilePath()));
    restart();
    posts.clear();
    login();
    EXPECT_EQ(verified(), Orders{});
    for (const std::string& order : verified()) {
        answer("eps", {{"order_id", order}, {"already_credited", true}, {"purchase_diamond", 500}});
    }
    EXPECT_EQ(windows(), std::vector<std::string>{});
}

TEST_F(PendingPurchaseTest, AReceiptWhoseSendsKeepDroppingTheConnectionGoesAtGrowingIntervals) {
    // A server that drops the connection on every "ps"; the client is back a
    // second after each drop.
    std::vector<int> sentAt;  // the seconds of the sends
    const auto collect = [&](int second) {
        for (const SFSExtensionRequest& request : transport.sent()) {
            if (request.getCommand() == "ps") sentAt.push_back(second);
        }
        transport.clear();
    };
    transport.dropOnSend = true;
    buy("A");
    collect(0);
    constexpr int kSeconds = 20 * 60;
    for (int second = 1; second <= kSeconds; ++second) {
        step(1.0f);
        collect(second);
        if (!transport.connected) login();
        collect(second);
    }
    // At once after the first loss, then at intervals that grow, and never more than three a minute.
    ASSERT_GE(sentAt.size(), 6u);
    EXPECT_EQ(sentAt[1], 1);
    for (std::size_t i = 2; i < sentAt.size(); ++i) {
        EXPECT_GE(sentAt[i] - sentAt[i - 1], 30) << i;
        if (i >= 3) {
            EXPECT_GE(sentAt[i] - sentAt[i - 1], sentAt[i - 1] - sentAt[i - 2]) << i;
        }
        EXPECT_LE(sentAt[i] - sentAt[i - 1], 15 * 60 + 1) << i;
    }
    for (std::size_t i = 3; i < sentAt.size(); ++i) EXPECT_GE(sentAt[i] - sentAt[i - 3], 60) << i;
    // Kept all along: the server that answers again credits it, and it goes no more.
    ASSERT_EQ(PendingPurchases::all().size(), 1u);
    transport.dropOnSend = false;
    int second = kSeconds;
    while (sentAt.back() <= kSeconds && second < kSeconds + 15 * 60 + 2) {
        step(1.0f);
        collect(++second);
    }
    ASSERT_GT(sentAt.back(), kSeconds);
    credited("A");
    EXPECT_TRUE(PendingPurchases::all().empty());
    login();
    EXPECT_EQ(verified(), Orders{});
}

TEST_F(PendingPurchaseTest, AHoldIsElapsedTimeWhateverTheDevicesClockDoes) {
    struct Case {
        const char* label;
        int64_t shiftMs;    // the device's clock moved after the second lost send
        bool afterTheHold;  // moved once the hold had passed, offline
    };
    const Case cases[] = {
        {"set back a day during the hold", -kDay, false},
        {"set forward a day during the hold", kDay, false},
        {"set back a day after the hold passed", -kDay, true},
        {"set forward a day after the hold passed", kDay, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        engine::UserStore::getInstance().deleteValueForKey(kStoreKey);
        engine::Clock::setMillis(kToday);
        transport.clear();
        online(true);
        // Sent, and sent again after the login: both sends end with the connection.
        transport.dropOnSend = true;
        buy("A");
        login();
        ASSERT_EQ(verified(), Orders{"A"});
        transport.dropOnSend = false;
        if (c.afterTheHold) {
            online(false);
            step(1.0f, 40);
        }
        engine::Clock::setMillis(engine::Clock::nowMillis() + c.shiftMs);
        login();
        if (c.afterTheHold) {
            EXPECT_EQ(verified(), Orders{"A"});
        } else {
            // 30 s after its last send.
            EXPECT_EQ(verified(), Orders{});
            const int waited = secondsUntilVerified(16 * 60);
            EXPECT_GE(waited, 29);
            EXPECT_LE(waited, 31);
        }
        credited("A");
        ASSERT_TRUE(PendingPurchases::all().empty());
    }
}

TEST_F(PendingPurchaseTest, ReceiptsWhoseOrdersAreEmptyAreKeptApartAndEachEndsByItsAnswer) {
    struct Case {
        const char* label;
        bool boughtOffline;  // then the login sends both
    };
    const Case cases[] = {{"sent as bought", false}, {"sent at the login", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshEngine();
        engine::UserStore::getInstance().deleteValueForKey(kStoreKey);
        transport.clear();
        posts.clear();
        online(!c.boughtOffline);
        buy("", "first");
        buy("", "second");
        if (c.boughtOffline) login();
        ASSERT_EQ(verified(), (Orders{"", ""}));
        ASSERT_EQ(PendingPurchases::all().size(), 2u);
        // An answer naming the empty order could be either's: it ends neither.
        credited("");
        EXPECT_EQ(PendingPurchases::all().size(), 2u);
        EXPECT_EQ(seen("ui_exchange_ok"), 0u);
        // One naming the first's signed data is the first's; the next, naming
        // nothing, is nobody's for certain (the first's send went on the
        // connection too); the second's own signed data ends it.
        answer("eps", {{"order_id", ""}, {"gp_iab_signeddata", purchaseRecord("", "first")}, {"purchase_diamond", 500}});
        const ValueVector left = PendingPurchases::all();
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(left[0].asValueMap().at("gp_iab_signeddata").asString(), purchaseRecord("", "second"));
        answer("eps", {{"purchase_diamond", 500}});
        EXPECT_EQ(PendingPurchases::all().size(), 1u);
        answer("eps", {{"gp_iab_signeddata", purchaseRecord("", "second")}, {"purchase_diamond", 500}});
        EXPECT_TRUE(PendingPurchases::all().empty());
        EXPECT_EQ(seen("ui_exchange_ok"), 2u);
        login();
        EXPECT_EQ(verified(), Orders{});
    }
}

// Receipt A goes twice or is answered as if it had (a reload, a second
// report of the store), then B: each answer ends the receipt of the send it
// answers, the answer of A's other send ends nothing, and B stays kept until
// its own answer, which a new connection asks for again.
TEST_F(PendingPurchaseTest, AReceiptSentTwiceThenAnotherEachEndByTheirOwnAnswers) {
    struct Case {
        const char* label;
        const char* orderB;
        bool reload;  // else the store reports A a second time
    };
    const Case cases[] = {
        {"both orders empty, a reload", "", true},
        {"both orders empty, a second report", "", false},
        {"A's order empty, B's named", "B", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshLogin();
        buy("", "a");
        if (c.reload) {
            reload();
        } else {
            buy("", "a");
        }
        buy(c.orderB, "b");
        // The server answers each send but B's, in order, naming A's signed
        // data (two receipts of no order await together: an answer naming
        // nothing would be neither's).
        const std::size_t sends = verified().size();
        ASSERT_GE(sends, 2u);
        const ValueMap ofA{{"order_id", ""}, {"gp_iab_signeddata", purchaseRecord("", "a")}, {"purchase_diamond", 500}};
        for (std::size_t i = 0; i + 1 < sends; ++i) answer("eps", ofA);
        EXPECT_EQ(seen("ui_exchange_ok"), 1u);
        const ValueVector left = PendingPurchases::all();
        EXPECT_EQ(left.size(), 1u);
        if (!left.empty()) {
            EXPECT_EQ(left[0].asValueMap().at("gp_iab_signeddata").asString(), purchaseRecord(c.orderB, "b"));
        }
        // B's answer lost with the connection: the next one sends B again, and its answer ends it.
        login();
        EXPECT_EQ(verified(), Orders{c.orderB});
        answer("eps", {{"order_id", c.orderB}, {"purchase_diamond", 500}});
        EXPECT_TRUE(PendingPurchases::all().empty());
        EXPECT_EQ(seen("ui_exchange_ok"), 2u);
    }
}

TEST_F(PendingPurchaseTest, ARefusalNamingNoOrderEndsItsReceiptAndItsWindowShowsOnce) {
    buy("A");
    refused({{"reason", "invalid receipt"}});
    EXPECT_TRUE(PendingPurchases::all().empty());
    login();
    EXPECT_EQ(verified(), Orders{});
    login();
    EXPECT_EQ(verified(), Orders{});
    EXPECT_EQ(seen("ui_exchange_error"), 1u);
}

// Answers dispatched one after another and read in one GL frame are judged
// as they came: a refusal of the first send, dispatched while the resend
// awaited, is not the receipt's verdict, whatever the resend's answer taken
// before the refusal is read. One of its only send, dispatched before the
// store reported it again, is: its window, then the credit's.
TEST_F(PendingPurchaseTest, AnswersReadInOneFrameAreJudgedAsTheyCame) {
    const ValueMap credit{{"order_id", "A"}, {"purchase_diamond", 500}};
    const ValueMap refusalOfA{{"order_id", "A"}, {"response_status", 500}};
    const ValueMap refusal{{"response_status", 500}};
    struct Case {
        const char* label;
        std::function<void()> play;  // after the first send of A
    };
    const auto afterTheResend = [this](const std::vector<std::pair<std::string, ValueMap>>& answers) {
        return [this, answers] {
            transport.clear();
            ASSERT_LE(secondsUntilVerified(40), 31);
            answersInOneFrame(answers);
        };
    };
    const std::vector<Case> cases = {
        {"refused naming its order, then credited", afterTheResend({{"eps", refusalOfA}, {"eps", credit}})},
        {"refused naming nothing, then credited", afterTheResend({{"eps", refusal}, {"eps", credit}})},
        {"credited, then refused naming its order", afterTheResend({{"eps", credit}, {"eps", refusalOfA}})},
        {"credited, then refused naming nothing", afterTheResend({{"eps", credit}, {"eps", refusal}})},
        {"refused before the store reported it again, read after, then credited",
         [&] {
             dispatch("eps", refusalOfA);
             buy("A");
             readAnswers();
             EXPECT_EQ(seen("ui_exchange_error"), 1u);
             posts.clear();
             credited("A");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshLogin();
        buy("A");
        c.play();
        EXPECT_EQ(creditsOf("A"), 1u);
        EXPECT_EQ(seen("ui_exchange_error"), 0u);
        EXPECT_TRUE(PendingPurchases::all().empty());
        transport.clear();
        step(1.0f, 200);
        EXPECT_EQ(verified(), Orders{});
        EXPECT_EQ(seen("ui_exchange_ok"), 1u);
    }
}

// A purchase bought between a refusal's dispatch and its reading (the
// store's result comes through the cross-thread queue) makes it no other
// receipt's: it ends its own receipt as it would have, the new one awaits its
// answer.
TEST_F(PendingPurchaseTest, APurchaseBoughtBeforeARefusalIsReadLeavesTheRefusalItsReceipts) {
    const ValueMap cases[] = {{{"response_status", 500}}, {{"response_status", 500}, {"order_id", "A"}}};
    for (const ValueMap& refusal : cases) {
        SCOPED_TRACE(refusal.size() == 1 ? "naming nothing" : "naming its order");
        freshLogin();
        buy("A");
        dispatch("eps", refusal);
        buy("B");
        readAnswers();
        EXPECT_EQ(seen("ui_exchange_error"), 1u);
        EXPECT_EQ(keptOrders(), Orders{"B"});
        credited("B");
        EXPECT_EQ(creditsOf("B"), 1u);
        EXPECT_TRUE(PendingPurchases::all().empty());
    }
}

// The network takes the answer before the sender has counted its send: the
// receipt waits for that answer's reading, it does not go again at once.
TEST_F(PendingPurchaseTest, AnAnswerTakenBeforeItsSendIsCountedSendsNoSecondReceipt) {
    struct Case {
        const char* label;
        ValueMap answer;
        const char* window;
    };
    const Case cases[] = {
        {"credited", {{"order_id", "A"}, {"purchase_diamond", 500}}, "ui_exchange_ok"},
        {"refused naming its order", {{"order_id", "A"}, {"response_status", 500}}, "ui_exchange_error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshLogin();
        transport.onSend = [&](const SFSExtensionRequest& request) {
            if (request.getCommand() == "ps") dispatch("eps", c.answer);
        };
        buy("A");
        transport.onSend = nullptr;
        EXPECT_EQ(verified(), Orders{"A"});
        readAnswers();
        EXPECT_EQ(seen(c.window), 1u);
        EXPECT_TRUE(PendingPurchases::all().empty());
        step(1.0f, 100);
        EXPECT_EQ(verified(), Orders{"A"});
        EXPECT_EQ(seen("ui_exchange_ok") + seen("ui_exchange_error"), 1u);
    }
}

TEST_F(PendingPurchaseTest, ASendThatDidNotGoOutIsNoLostSend) {
    online(false);
    buy("A");
    // It goes at the login, and that send is lost with the connection: the
    // first loss, which holds nothing.
    transport.dropOnSend = true;
    login();
    ASSERT_EQ(verified(), Orders{"A"});
    transport.dropOnSend = false;
    login();
    EXPECT_EQ(verified(), Orders{"A"});
}

TEST_F(PendingPurchaseTest, TheRecordOfSendsStartsAfreshWithTheEngine) {
    // As another test leaves it: a receipt sent, its answer not come.
    buy("B");
    ASSERT_EQ(verified(), Orders{"B"});
    // The next test, on a fresh engine: the refusal naming no order is its own receipt's.
    TearDown();
    engine::Engine::reset();
    SetUp();
    buy("A");
    refused({});
    EXPECT_TRUE(PendingPurchases::all().empty());
    EXPECT_EQ(seen("ui_exchange_error"), 1u);
}

// Its answer lost while the connection lives: sent again on it 30 s after,
// then 60 s after that; the late answer of the first send settles it with
// one window, the others' answers end nothing.
TEST_F(PendingPurchaseTest, AnUnansweredReceiptGoesAgainOnTheSameConnectionAndItsLateAnswerSettlesItOnce) {
    LogCapture logs;
    buy("A");
    ASSERT_EQ(verified(), Orders{"A"});
    transport.clear();
    const int first = secondsUntilVerified(40);
    EXPECT_GE(first, 29);
    EXPECT_LE(first, 31);
    EXPECT_EQ(verified(), Orders{"A"});
    EXPECT_TRUE(logs.contains("unanswered on this connection, sent again: 1"));
    transport.clear();
    const int second = secondsUntilVerified(90);
    EXPECT_GE(second, 59);
    EXPECT_LE(second, 61);
    credited("A");
    EXPECT_TRUE(PendingPurchases::all().empty());
    credited("A");
    credited("A");
    EXPECT_EQ(seen("ui_exchange_ok"), 1u);
    transport.clear();
    step(1.0f, 200);
    EXPECT_EQ(verified(), Orders{});
}

// Receipts A and B await. An answer naming no order is neither's: both stay
// kept and go again at their hold; a repeat of A's answer without its order
// ends not B. A refusal naming no order after both sends is neither's, also
// when a second one comes: both stay kept, and their own answers decide.
TEST_F(PendingPurchaseTest, AnAnswerNamingNoOrderSettlesNoneOfTwoAwaitingReceipts) {
    struct Case {
        const char* label;
        std::function<void()> answers;
        Orders kept;
        std::size_t windows;
        std::size_t errors;
    };
    const ValueMap nameless{{"purchase_diamond", 500}};
    const std::vector<Case> cases = {
        {"an unasked answer naming no order", [&] { answer("eps", nameless); }, {"A", "B"}, 0, 0},
        {"A answered by its order, then again without it",
         [&] {
             credited("A");
             answer("eps", nameless);
         },
         {"B"}, 1, 0},
        {"two refusals naming no order", [this] {
             refused({});
             refused({});
         },
         {"A", "B"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshLogin();
        LogCapture logs;
        buy("A");
        buy("B");
        ASSERT_EQ(verified(), (Orders{"A", "B"}));
        c.answers();
        EXPECT_EQ(keptOrders(), c.kept);
        EXPECT_EQ(seen("ui_exchange_ok"), c.windows);
        EXPECT_EQ(seen("ui_exchange_error"), c.errors);
        if (c.windows == 0 && c.errors == 0) {
            EXPECT_TRUE(logs.contains("answer names no order: no receipt settled") ||
                        logs.contains("refusal names no order and could be another receipt's: none ended"));
        }
        // The kept ones go again at their hold, on this connection.
        transport.clear();
        if (!c.kept.empty()) {
            const int waited = secondsUntilVerified(40);
            EXPECT_LE(waited, 31);
        }
        EXPECT_EQ(verified(), c.kept);
        for (const std::string& order : c.kept) credited(order);
        EXPECT_TRUE(PendingPurchases::all().empty());
        EXPECT_EQ(seen("ui_exchange_ok"), c.windows + c.kept.size());
    }
}

// A receipt unanswered goes again at 30 s, and then one of its sends is
// refused (a passing failure, or the resend refused as a duplicate): not the
// receipt's verdict while its other send awaits, that send's answer is,
// however late it comes. With none, the receipt stays kept, goes again at its
// holds showing nothing, and the next login asks again.
TEST_F(PendingPurchaseTest, ARefusalOfOneSendWaitsForTheAnswerOfTheOther) {
    struct Case {
        const char* label;
        // The refusal at 31 s, given the "message_id" of the first send and of the resend.
        std::function<ValueMap(int64_t, int64_t)> refusal;
        std::function<void(int64_t)> other;  // the other send's answer, given the first's "message_id"
        std::size_t windows;
        std::size_t errors;
    };
    const ValueMap ofA{{"order_id", "A"}};
    const auto naming = [](const ValueMap& values) { return [values](int64_t, int64_t) { return values; }; };
    const std::vector<Case> cases = {
        {"refused naming its order, the resend credited", naming(ofA), [this](int64_t) { credited("A"); }, 1, 0},
        {"refused naming nothing, the resend credited", naming({}), [this](int64_t) { credited("A"); }, 1, 0},
        {"refused naming its order, the resend credited 65 s later", naming(ofA),
         [this](int64_t) {
             step(1.0f, 65);
             credited("A");
         },
         1, 0},
        {"the resend refused as a duplicate, the first send credited at 95 s",
         [](int64_t, int64_t resend) { return ValueMap{{"order_id", "A"}, {"message_id", Value(resend)}}; },
         [this](int64_t first) {
             step(1.0f, 64);
             answer("eps", {{"order_id", "A"}, {"message_id", Value(first)}, {"purchase_diamond", 500}});
         },
         1, 0},
        {"refused naming its order, the resend refused too", naming(ofA), [&](int64_t) { refused(ofA); }, 0, 1},
        {"refused naming its order, the resend never answered", naming(ofA),
         [this](int64_t) {
             // Sent again at its holds, 90 s and 210 s, shown as nothing, kept.
             step(1.0f, 200);
             EXPECT_EQ(verified(), (Orders{"A", "A"}));
             EXPECT_EQ(posts.size(), 0u);
             EXPECT_EQ(keptOrders(), Orders{"A"});
             login();
             EXPECT_EQ(verified(), Orders{"A"});
             credited("A");
         },
         1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshLogin();
        buy("A");
        const int64_t first = lastMessageId();
        transport.clear();
        ASSERT_LE(secondsUntilVerified(40), 31);
        ASSERT_EQ(verified(), Orders{"A"});
        const int64_t resend = lastMessageId();
        ASSERT_NE(first, resend);
        step(1.0f);
        refused(c.refusal(first, resend));
        EXPECT_EQ(seen("ui_exchange_error"), 0u);
        EXPECT_EQ(keptOrders(), Orders{"A"});
        transport.clear();
        c.other(first);
        EXPECT_EQ(seen("ui_exchange_ok"), c.windows);
        EXPECT_EQ(seen("ui_exchange_error"), c.errors);
        EXPECT_TRUE(PendingPurchases::all().empty());
        transport.clear();
        step(1.0f, 200);
        EXPECT_EQ(verified(), Orders{});
        EXPECT_EQ(seen("ui_exchange_ok") + seen("ui_exchange_error"), 1u);
    }
}

// A sent at 0 s, B at 20 s, A again at 30 s, A credited at 40 s (B again at
// 50 s); at 70 s the server refuses A's repeat, at 80 s it credits B: the
// refusal, naming no order while A's resend awaits, could be A's and ends
// nothing; B's credit shows.
TEST_F(PendingPurchaseTest, TheRefusalOfACreditedReceiptsRepeatEndsNoOtherReceipt) {
    struct Case {
        const char* label;
        ValueMap repeatRefused;
    };
    const Case cases[] = {{"naming no order", {}}, {"naming A", {{"order_id", "A"}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshLogin();
        LogCapture logs;
        buy("A");
        step(1.0f, 20);
        buy("B");
        step(1.0f, 11);
        ASSERT_EQ(verified(), (Orders{"A", "B", "A"}));
        step(1.0f, 9);
        credited("A");
        step(1.0f, 30);
        refused(c.repeatRefused);
        EXPECT_EQ(keptOrders(), Orders{"B"});
        step(1.0f, 10);
        credited("B");
        EXPECT_EQ(creditsOf("A"), 1u);
        EXPECT_EQ(creditsOf("B"), 1u);
        EXPECT_EQ(seen("ui_exchange_error"), 0u);
        EXPECT_TRUE(PendingPurchases::all().empty());
        if (c.repeatRefused.empty()) {
            EXPECT_TRUE(logs.contains("refusal names no order and could be another receipt's: none ended"));
        }
    }
}

// A credited at 31 s, its resend of 30 s never answered; B bought at 40 s and
// at 41 s a refusal naming no order comes, the answer to A's resend: it ends
// nothing, and B waits for its own answer, going again at its holds meanwhile.
TEST_F(PendingPurchaseTest, ARefusalThatCouldBeARepeatsEndsNoOtherReceipt) {
    struct Case {
        const char* label;
        int creditAfter;  // seconds from the refusal to B's credit; 0: none comes
    };
    const Case cases[] = {{"B credited 35 s after", 35}, {"B credited 90 s after", 90}, {"B never answered", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NO_FATAL_FAILURE(creditAWhileItsResendAwaits());
        buy("B");
        step(1.0f);
        refused({});
        EXPECT_EQ(seen("ui_exchange_error"), 0u);
        EXPECT_EQ(keptOrders(), Orders{"B"});
        transport.clear();
        if (c.creditAfter > 0) {
            step(1.0f, c.creditAfter);
            credited("B");
            EXPECT_EQ(creditsOf("B"), 1u);
            EXPECT_TRUE(PendingPurchases::all().empty());
        } else {
            // At its holds: 30 s after its send, then 60 s, 120 s and 240 s after the one before.
            step(1.0f, 8 * 60);
            EXPECT_EQ(verified(), (Orders{"B", "B", "B", "B"}));
            EXPECT_EQ(keptOrders(), Orders{"B"});
            login();
            EXPECT_EQ(verified(), Orders{"B"});
            EXPECT_EQ(creditsOf("B"), 0u);
        }
        EXPECT_EQ(creditsOf("A"), 1u);
        EXPECT_EQ(seen("ui_exchange_error"), 0u);
    }
}

// The same, but the server refuses every send of B naming nothing a second
// after it went: on the connection A's sends went before each of those
// refusals, so none is B's for certain and none shows; the next login sends B
// alone, and its refusal ends it with its window.
TEST_F(PendingPurchaseTest, AReceiptRefusedEveryTimeBehindAnotherEndsAtTheNextLoginAtTheLatest) {
    ASSERT_NO_FATAL_FAILURE(creditAWhileItsResendAwaits());
    transport.clear();
    buy("B");
    const auto refuseEach = [this](int seconds) {
        for (int second = 0; second < seconds; ++second) {
            const std::size_t sends = verified().size();
            transport.clear();
            for (std::size_t n = 0; n < sends; ++n) refused({});
            step(1.0f);
        }
    };
    refuseEach(10 * 60);
    EXPECT_EQ(seen("ui_exchange_error"), 0u);
    EXPECT_EQ(keptOrders(), Orders{"B"});
    login();
    ASSERT_EQ(verified(), Orders{"B"});
    refuseEach(5);
    EXPECT_TRUE(PendingPurchases::all().empty());
    EXPECT_EQ(seen("ui_exchange_error"), 1u);
    EXPECT_EQ(creditsOf("B"), 0u);
    EXPECT_EQ(creditsOf("A"), 1u);
}

// A server that refuses every send of every receipt naming nothing, some
// seconds after it went, for an hour, and then after a new login. A refusal
// naming nothing is a receipt's for certain only when no other receipt's
// send went on the connection before it: a receipt alone ends with its
// window once its sends there are all refused; receipts sent side by side
// get no verdict from such a server, stay kept and go again at their holds
// (up to every 15 minutes), also after the login, where they go together
// again. None is credited, and none goes more often than its holds let it.
TEST_F(PendingPurchaseTest, ReceiptsRefusedEveryTimeNamingNothingStayKeptUnlessAlone) {
    struct Case {
        const char* label;
        int receipts;
        int apart;      // seconds between the purchases
        int delay;      // seconds from a send to its refusal
        int mostSends;  // of any receipt in the hour: at 0, 30, 90, 210, 450, 930, 1830 and 2730 s
        int endedAt;    // the second the window showed; -1: none
    };
    const Case cases[] = {
        {"one alone, refused at once", 1, 0, 1, 1, 1},
        // Sent at 0 and 30 s, refused at 45 and 75 s.
        {"one alone, refused 45 s after each send", 1, 0, 45, 2, 75},
        {"two bought together, refused at once", 2, 0, 1, 8, -1},
        {"two bought 10 s apart, refused after 45 s", 2, 10, 45, 8, -1},
        {"five bought together, refused at once", 5, 0, 1, 8, -1},
        {"five bought 10 s apart, refused after 45 s", 5, 10, 45, 8, -1},
        {"twenty bought together, refused at once", 20, 0, 1, 8, -1},
        {"twenty bought 10 s apart, refused after 45 s", 20, 10, 45, 8, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshLogin();
        std::map<std::string, int> sends;
        int endedAt = -1;
        std::deque<int> refusalsDue;  // in the order sent
        const auto collect = [&](int second) {
            for (const std::string& order : verified()) {
                ++sends[order];
                refusalsDue.push_back(second + c.delay);
            }
            transport.clear();
        };
        const auto play = [&](int seconds, bool buying) {
            for (int second = 0; second <= seconds; ++second) {
                if (second > 0) step(1.0f);
                collect(second);
                for (int n = 0; buying && n < c.receipts; ++n) {
                    if (n * c.apart != second) continue;
                    buy("R" + std::to_string(n));
                    collect(second);
                }
                while (!refusalsDue.empty() && refusalsDue.front() <= second) {
                    refusalsDue.pop_front();
                    refused({});
                    collect(second);
                }
                if (endedAt < 0 && seen("ui_exchange_error") > 0) endedAt = second;
            }
        };
        play(60 * 60, true);
        int most = 0;
        for (const auto& [order, count] : sends) most = std::max(most, count);
        EXPECT_EQ(most, c.mostSends);
        EXPECT_EQ(endedAt, c.endedAt);
        const std::size_t ended = c.endedAt < 0 ? 0 : static_cast<std::size_t>(c.receipts);
        EXPECT_EQ(seen("ui_exchange_error"), ended);
        EXPECT_EQ(keptOrders().size(), static_cast<std::size_t>(c.receipts) - ended);
        // A new connection: what is kept goes again at once, together, and is refused as before.
        sends.clear();
        refusalsDue.clear();
        login();
        collect(0);
        EXPECT_EQ(sends.size(), static_cast<std::size_t>(c.receipts) - ended);
        play(10 * 60, false);
        EXPECT_EQ(seen("ui_exchange_error"), ended);
        EXPECT_EQ(keptOrders().size(), static_cast<std::size_t>(c.receipts) - ended);
        EXPECT_EQ(seen("ui_exchange_ok"), 0u);
    }
}

// Where no receipt awaits an answer on this connection, a refusal shows its
// window at once, as one that can be no other receipt's does (above).
TEST_F(PendingPurchaseTest, ARefusalWithNoReceiptAwaitingShowsAtOnce) {
    struct Case {
        const char* label;
        bool keptOffline;  // receipts kept, not sent on this connection
    };
    const Case cases[] = {{"no receipt kept", false}, {"two kept, none sent", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshLogin();
        if (c.keptOffline) {
            online(false);
            buy("A");
            buy("B");
            online(true);
        }
        refused({{"reason", "invalid receipt"}});
        EXPECT_EQ(seen("ui_exchange_error"), 1u);
        EXPECT_EQ(keptOrders(), c.keptOffline ? (Orders{"A", "B"}) : Orders{});
    }
}

// Refusals that are no kept receipt's for certain. One naming an order beside
// the "message_id" of another receipt's send is nobody's: every receipt stays
// kept. One naming, without a "message_id", an order the game never knew can
// be no receipt's: it shows at once, and ends none. A repeat of A's refusal
// dispatched before the store reported A again, whatever it names, finds no
// send of A's before it on the connection: it ends nothing, and A waits for
// the answer of its new send.
TEST_F(PendingPurchaseTest, ARefusalOfNoKeptReceiptForCertainEndsNone) {
    struct Case {
        const char* label;
        std::function<void()> play;  // on a fresh login
        std::vector<std::string> windows;
        Orders kept;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> refusal{"ui_exchange_error"};
    // A and B bought, then a refusal naming the order beside B's send's "message_id".
    const auto besideBsSend = [this](const std::string& order) {
        return [this, order] {
            buy("A");
            buy("B");
            refused({{"order_id", order}, {"message_id", Value(lastMessageId())}});
        };
    };
    const auto unknownOrder = [this](bool aKept) {
        return [this, aKept] {
            if (aKept) buy("A");
            refused({{"order_id", "Z"}});
            EXPECT_EQ(refusalsOf("Z"), 1u);
        };
    };
    // A refused and its window shown; the refusal again, dispatched before the
    // store reports A again and read after.
    const auto repeatBeforeTheReport = [this](const std::function<ValueMap(int64_t)>& naming) {
        return [this, naming] {
            buy("A");
            const ValueMap refusalOfA = naming(lastMessageId());
            refused(refusalOfA);
            ASSERT_EQ(windows(), std::vector<std::string>{"ui_exchange_error"});
            ASSERT_EQ(keptOrders(), Orders{});
            ValueMap repeat = refusalOfA;
            repeat.emplace("response_status", 500);
            dispatch("eps", repeat);
            buy("A");
            readAnswers();
        };
    };
    const std::vector<Case> cases = {
        {"A's order beside B's send's message_id", besideBsSend("A"), none, {"A", "B"}},
        {"an order never known beside B's send's message_id", besideBsSend("Z"), none, {"A", "B"}},
        {"an order never known, A kept", unknownOrder(true), refusal, {"A"}},
        {"an order never known, none kept", unknownOrder(false), refusal, {}},
        {"A's refusal naming its order repeated before A's new report",
         repeatBeforeTheReport([](int64_t) { return ValueMap{{"order_id", "A"}}; }), refusal, {"A"}},
        {"A's refusal naming nothing repeated before A's new report",
         repeatBeforeTheReport([](int64_t) { return ValueMap{}; }), refusal, {"A"}},
        {"A's refusal naming its send's message_id repeated before A's new report",
         repeatBeforeTheReport([](int64_t sent) { return ValueMap{{"message_id", Value(sent)}}; }), refusal, {"A"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        freshLogin();
        c.play();
        EXPECT_EQ(windows(), c.windows);
        EXPECT_EQ(keptOrders(), c.kept);
        // What is kept ends by its own answer, with its one success window.
        for (const std::string& order : c.kept) credited(order);
        std::vector<std::string> shown = c.windows;
        shown.insert(shown.end(), c.kept.size(), "ui_exchange_ok");
        EXPECT_EQ(windows(), shown);
        for (const std::string& order : c.kept) EXPECT_EQ(creditsOf(order), 1u);
        EXPECT_TRUE(PendingPurchases::all().empty());
    }
}

// Twenty receipts whose sends are never answered, for an hour on one
// connection: each goes again at its growing hold, no more than nine times.
TEST_F(PendingPurchaseTest, TwentyReceiptsUnansweredForAnHourGoAtMostNineTimesEach) {
    login();
    for (int n = 0; n < 20; ++n) buy("R" + std::to_string(n));
    std::map<std::string, int> sends;
    for (int second = 0; second <= 60 * 60; ++second) {
        if (second > 0) step(1.0f);
        for (const std::string& order : verified()) ++sends[order];
        transport.clear();
    }
    ASSERT_EQ(sends.size(), 20u);
    for (const auto& [order, count] : sends) {
        EXPECT_GE(count, 5) << order;
        EXPECT_LE(count, 9) << order;
    }
    EXPECT_EQ(PendingPurchases::all().size(), 20u);
    EXPECT_EQ(seen("ui_exchange_error"), 0u);
}

// 600 marches end at once and their "mc" go unanswered: the wait's send and
// the receipt's sent before stay in the record, so the wait ends on its own
// refusal and the receipt's answer settles it with one window.
TEST_F(PendingPurchaseTest, ABurstOfOneCommandPushesOutNoOtherCommandsSend) {
    // A connection of its own: nothing sent before awaits an answer.
    SFSClient::getInstance()->disconnect();
    LogCapture logs;
    RequestWait wait;
    wait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    ASSERT_TRUE(wait.start(nullptr, [] { UserManager::getInstance()->doGetQuestList(); }));
    buy("A");
    for (int queue = 0; queue < 600; ++queue) {
        SFSClient::getInstance()->send(SFSExtensionRequest("mc", {{"queueid", Value(queue)}}, false));
    }
    EXPECT_TRUE(logs.contains("the oldest mc goes unanswered"));
    answer("egql", {{"response_status", 400}});
    EXPECT_FALSE(wait.isWaiting());
    credited("A");
    EXPECT_TRUE(PendingPurchases::all().empty());
    EXPECT_EQ(seen("ui_exchange_ok"), 1u);
    // The connection's end tells what it left unanswered, and what the bound dropped.
    SFSClient::getInstance()->disconnect();
    EXPECT_TRUE(logs.contains("connection ended, sends unanswered: mc 512"));
    EXPECT_TRUE(logs.contains("sends dropped unanswered for the bound: mc 88"));
}

TEST_F(PendingPurchaseTest, AKeptReceiptReachesNoLogLineAndNoFileInTheClear) {
    LogCapture logs;
    transport.dropOnSend = true;
    buy("GPA.9");
    transport.dropOnSend = false;
    restart();
    login();
    ASSERT_EQ(verified(), Orders{"GPA.9"});
    EXPECT_TRUE(logs.contains("sent again: 1"));

    std::ifstream file(engine::UserStore::getInstance().getFilePath(), std::ios::binary);
    const std::string stored((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(stored.empty());
    for (const char* secret : {"signature-GPA.9", "token-GPA.9"}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
        for (const std::string& line : logs.lines()) EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

// A is bought, then B; B is refused at once naming nothing, A goes again at
// 30 s (B too), and at 31 s the server refuses A's first send naming A (its
// verification still pending), then credits A's resend at 61 s. No refusal
// was A's verdict: A's credit shows, and no error window. B's resend refused
// naming nothing is nobody's for certain either (A's sends went before it);
// on the next connection, where B goes alone, it is B's: B's window.
TEST_F(PendingPurchaseTest, ARefusalNamingNothingIsNoGuessAtWhoseSendItAnswered) {
    freshLogin();
    play({{0, [this] { buy("A"); }},
          {0, [this] { buy("B"); }},
          {1, [this] { refused({}); }},
          {31, [this] {
               ASSERT_EQ(verified(), (Orders{"A", "B", "A", "B"}));
               refused({{"order_id", "A"}});
           }},
          {32, [this] {
               EXPECT_EQ(seen("ui_exchange_error"), 0u);
               EXPECT_EQ(keptOrders(), (Orders{"A", "B"}));
           }},
          {61, [this] { credited("A"); }},
          {62, [this] {
               EXPECT_EQ(creditsOf("A"), 1u);
               EXPECT_EQ(seen("ui_exchange_error"), 0u);
               EXPECT_EQ(keptOrders(), Orders{"B"});
               refused({});
           }}});
    // A's sends went before it too: nobody's for certain.
    EXPECT_EQ(creditsOf("A"), 1u);
    EXPECT_EQ(seen("ui_exchange_error"), 0u);
    EXPECT_EQ(keptOrders(), Orders{"B"});
    // On a new connection B goes alone, and a refusal naming nothing is its own.
    login();
    ASSERT_EQ(verified(), Orders{"B"});
    refused({});
    EXPECT_EQ(refusalsOf("A"), 0u);
    EXPECT_EQ(seen("ui_exchange_error"), 1u);
    EXPECT_EQ(creditsOf("B"), 0u);
    EXPECT_TRUE(PendingPurchases::all().empty());
}

// X is bought, Y a second later; Y is refused at once naming nothing, and the
// game is in the background meanwhile: the network thread dispatches, the GL
// thread stands still. However long it stood, the refusal is nobody's for
// certain (both went before it), X's credit a second after it reads the
// refusal shows, and Y stays kept for its own answer.
TEST_F(PendingPurchaseTest, TimeInTheBackgroundDecidesNoVerdict) {
    for (const int away : {0, 20, 40}) {
        SCOPED_TRACE(std::to_string(away) + " s in the background");
        freshLogin();
        buy("X");
        step(1.0f);
        buy("Y");
        dispatch("eps", {{"response_status", 500}});
        engine::Clock::advance(away * int64_t{1000});
        readAnswers();
        EXPECT_EQ(seen("ui_exchange_error"), 0u);
        EXPECT_EQ(keptOrders(), (Orders{"X", "Y"}));
        step(1.0f);
        credited("X");
        EXPECT_EQ(creditsOf("X"), 1u);
        EXPECT_EQ(seen("ui_exchange_error"), 0u);
        EXPECT_EQ(keptOrders(), Orders{"Y"});
        credited("Y");
        EXPECT_EQ(creditsOf("Y"), 1u);
        EXPECT_EQ(seen("ui_exchange_error"), 0u);
        EXPECT_TRUE(PendingPurchases::all().empty());
    }
}

// A is credited while its resend awaits (a leftover send, never answered
// yet). X, bought before A, went at 0, 30 and 90 s; the server refused its
// first two sends naming X, and the leftover's refusal, naming nothing, comes
// within or past the leftover's hold; then X's last send is credited. The
// leftover's refusal could be A's: X's credit shows, and no error window.
TEST_F(PendingPurchaseTest, ACreditedReceiptsLeftoverSendKeepsAnotherUnproven) {
    for (const int leftoverRefusedAt : {150, 190}) {
        SCOPED_TRACE(leftoverRefusedAt == 150 ? "within the leftover's hold" : "past the leftover's hold");
        freshLogin();
        play({{0, [this] { buy("X"); }},
              {31, [this] { refused({{"order_id", "X"}}); }},
              {91, [this] {
                   ASSERT_EQ(verified(), (Orders{"X", "X", "X"}));
                   refused({{"order_id", "X"}});
               }},
              {95, [this] { buy("A"); }},
              {126, [this] {
                   ASSERT_EQ(verified(), (Orders{"X", "X", "X", "A", "A"}));
                   credited("A");
               }},
              {leftoverRefusedAt, [this] { refused({}); }},
              {200, [this] {
                   EXPECT_EQ(seen("ui_exchange_error"), 0u);
                   EXPECT_EQ(keptOrders(), Orders{"X"});
                   credited("X");
               }}});
        EXPECT_EQ(creditsOf("A"), 1u);
        EXPECT_EQ(creditsOf("X"), 1u);
        EXPECT_EQ(seen("ui_exchange_error"), 0u);
        EXPECT_TRUE(PendingPurchases::all().empty());
    }
}

// 520 receipts go on one connection: the first one's sends and their
// "message_id"s stay in the book however many others went, so its refusal
// naming its send's "message_id" is its verdict as for one receipt alone.
TEST_F(PendingPurchaseTest, ARefusalNamingTheFirstOfManyReceiptsByItsMessageIdIsItsVerdict) {
    freshLogin();
    buy("R0");
    const int64_t first = lastMessageId();
    for (int n = 1; n < 520; ++n) buy("R" + std::to_string(n));
    transport.clear();
    refused({{"message_id", Value(first)}});
    EXPECT_EQ(seen("ui_exchange_error"), 1u);
    Orders kept = keptOrders();
    EXPECT_EQ(kept.size(), 519u);
    EXPECT_TRUE(std::find(kept.begin(), kept.end(), "R0") == kept.end());
    step(1.0f, 100);
    const Orders sent = verified();
    EXPECT_TRUE(std::find(sent.begin(), sent.end(), "R0") == sent.end());
    EXPECT_EQ(seen("ui_exchange_error"), 1u);
}

// B's first refusal, naming nothing, could be A's send's: A's credit shows,
// and decides nothing of B. Refused every time naming nothing, B stays kept
// and goes at its holds while A's send stands before the refusals on the
// connection; on the next, where it goes alone, its window shows once its
// sends there are all refused, and it goes no more.
TEST_F(PendingPurchaseTest, AReceiptRefusedEveryTimeShowsItsWindowOnceItsSendsAreAllAnswered) {
    freshLogin();
    buy("A");
    buy("B");
    transport.clear();
    step(1.0f);
    refused({});
    EXPECT_EQ(seen("ui_exchange_error"), 0u);
    step(1.0f);
    credited("A");
    EXPECT_EQ(creditsOf("A"), 1u);
    EXPECT_EQ(seen("ui_exchange_error"), 0u);
    EXPECT_EQ(keptOrders(), Orders{"B"});
    const auto refuseEverySend = [this](int seconds) {
        std::size_t sends = 0;
        for (int second = 0; second < seconds; ++second) {
            step(1.0f);
            const std::size_t now = verified().size();
            sends += now;
            transport.clear();
            for (std::size_t n = now; n > 0; --n) refused({});
        }
        return sends;
    };
    // At its holds: 30, 60, 120, 240 and 480 s after each send.
    EXPECT_EQ(refuseEverySend(20 * 60), 5u);
    EXPECT_EQ(seen("ui_exchange_error"), 0u);
    EXPECT_EQ(keptOrders(), Orders{"B"});
    login();
    ASSERT_EQ(verified(), Orders{"B"});
    transport.clear();
    refused({});
    EXPECT_EQ(seen("ui_exchange_error"), 1u);
    EXPECT_TRUE(PendingPurchases::all().empty());
    // It goes no more: the server would have refused each send again.
    EXPECT_EQ(refuseEverySend(20 * 60), 0u);
    EXPECT_EQ(seen("ui_exchange_error"), 1u);
}

// The server answers a receipt's only send twice: refused first (its
// verification pending), then credited. Read in one frame, only the credit
// shows; read apart, the error window and then the success window.
TEST_F(PendingPurchaseTest, ACreditAfterTheRefusalOfTheSameSendShowsTheSuccessWindow) {
    // Refused naming its order, or naming nothing: the receipt is alone on its connection.
    for (const ValueMap& refusal : {ValueMap{{"order_id", "A"}, {"response_status", 500}},
                                    ValueMap{{"response_status", 500}}}) {
        SCOPED_TRACE(refusal.size() == 1 ? "refused naming nothing" : "refused naming its order");
        const ValueMap credit{{"order_id", "A"}, {"purchase_diamond", 500}};
        struct Case {
            const char* label;
            int apart;  // seconds between the two answers; -1: read in one frame
            std::vector<std::string> windows;
        };
        const Case cases[] = {
            {"in one frame", -1, {"ui_exchange_ok"}},
            {"a second apart", 1, {"ui_exchange_error", "ui_exchange_ok"}},
            {"a minute apart", 60, {"ui_exchange_error", "ui_exchange_ok"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.label);
            freshLogin();
            buy("A");
            transport.clear();
            if (c.apart < 0) {
                answersInOneFrame({{"eps", refusal}, {"eps", credit}});
            } else {
                answer("eps", refusal);
                EXPECT_TRUE(PendingPurchases::all().empty());
                step(1.0f, c.apart);
                answer("eps", credit);
            }
            EXPECT_EQ(windows(), c.windows);
            EXPECT_TRUE(PendingPurchases::all().empty());
            // A repeat of the credit opens nothing, and the receipt goes no more.
            credited("A");
            step(1.0f, 100);
            EXPECT_EQ(seen("ui_exchange_ok"), 1u);
            EXPECT_EQ(verified(), Orders{});
        }
    }
}

// A credit naming only the "message_id" of a receipt's send on a connection
// long gone (the receipt went again on each since) still credits it.
TEST_F(PendingPurchaseTest, ACreditNamingTheMessageIdOfASendOfAConnectionLongGoneCreditsItsReceipt) {
    freshLogin();
    buy("A");
    const int64_t first = lastMessageId();
    for (int connection = 0; connection < 6; ++connection) {
        online(false);
        step(1.0f, 16 * 60);
        login();
        ASSERT_EQ(verified(), Orders{"A"});
    }
    answer("eps", {{"message_id", Value(first)}, {"purchase_diamond", 500}});
    EXPECT_EQ(seen("ui_exchange_ok"), 1u);
    EXPECT_TRUE(PendingPurchases::all().empty());
}

// A and B are bought a second apart, one send each. The server answers A's
// send more than once: refused naming nothing while it verifies (once or
// twice), and credited, in either order or read in one frame. A's credit
// shows; nothing of A's answers decides B: B's own credit shows alone, and B's
// answer lost with the connection sends B again after the next login.
TEST_F(PendingPurchaseTest, AnotherReceiptsAnswersDecideNothingOfAReceipt) {
    const std::pair<std::string, ValueMap> nothing{"eps", {{"response_status", 500}}};
    const std::pair<std::string, ValueMap> creditA{"eps", {{"order_id", "A"}, {"purchase_diamond", 500}}};
    using Frames = std::vector<std::vector<std::pair<std::string, ValueMap>>>;
    struct Form {
        const char* label;
        Frames frames;  // A's answers, a second apart
    };
    const Form forms[] = {
        {"refused naming nothing, then credited", {{nothing}, {creditA}}},
        {"refused naming nothing and credited in one frame", {{nothing, creditA}}},
        {"credited, then refused naming nothing", {{creditA}, {nothing}}},
        {"refused naming nothing twice, then credited", {{nothing}, {nothing}, {creditA}}},
    };
    // B's answer: its credit that many seconds after A's answers, or -1: lost with the connection.
    for (const Form& form : forms) {
        for (const int bCreditedAfter : {5, 60, -1}) {
            SCOPED_TRACE(std::string(form.label) + ", B's answer " +
                         (bCreditedAfter < 0 ? "lost" : "after " + std::to_string(bCreditedAfter) + " s"));
            freshLogin();
            buy("A");
            step(1.0f);
            buy("B");
            ASSERT_EQ(verified(), (Orders{"A", "B"}));
            for (const auto& frame : form.frames) {
                step(1.0f);
                answersInOneFrame(frame);
            }
            EXPECT_EQ(creditsOf("A"), 1u);
            EXPECT_EQ(seen("ui_exchange_error"), 0u);
            EXPECT_EQ(keptOrders(), Orders{"B"});
            if (bCreditedAfter >= 0) {
                step(1.0f, bCreditedAfter);
                credited("B");
            } else {
                online(false);
                step(1.0f);
                login();
                EXPECT_EQ(verified(), Orders{"B"});
                credited("B");
            }
            EXPECT_EQ(windows(), (std::vector<std::string>{"ui_exchange_ok", "ui_exchange_ok"}));
            EXPECT_EQ(creditsOf("B"), 1u);
            EXPECT_TRUE(PendingPurchases::all().empty());
        }
    }
}

// A's send of one connection named by a refusal read on a later one (the
// game restarted, or only the connection changed), with A's order: answers
// do not cross connections, so it shows nothing and ends nothing; A goes again
// after the next login, its send there lost with it.
TEST_F(PendingPurchaseTest, ARefusalNamingASendOfAnEarlierConnectionShowsNothing) {
    for (const bool restarted : {true, false}) {
        SCOPED_TRACE(restarted ? "the game restarted" : "a new connection");
        freshLogin();
        transport.dropOnSend = true;
        buy("A");
        transport.dropOnSend = false;
        const int64_t earlier = lastMessageId();
        if (restarted) {
            // A new engine life over the device's store as it was.
            const std::string stored = engine::UserStore::getInstance().getStringForKey(kStoreKey);
            freshEngine();
            engine::UserStore::getInstance().setStringForKey(kStoreKey, stored);
            ASSERT_EQ(keptOrders(), Orders{"A"});
            // It starts a minute later, by the time of day too.
            engine::Clock::advance(60 * 1000);
        }
        login();
        ASSERT_EQ(verified(), Orders{"A"});
        refused({{"order_id", "A"}, {"message_id", Value(earlier)}});
        EXPECT_EQ(seen("ui_exchange_error"), 0u);
        EXPECT_EQ(keptOrders(), Orders{"A"});
        // Its send lost with the connection: at once, or at its hold where
        // the one before was lost too.
        login();
        EXPECT_LE(secondsUntilVerified(40), restarted ? 0 : 30);
        EXPECT_EQ(verified(), Orders{"A"});
        credited("A");
        EXPECT_EQ(windows(), std::vector<std::string>{"ui_exchange_ok"});
    }
}

// Answers after a credit: the credited receipt's send refused again, by its
// "message_id" once 520 other receipts went (its note may be gone), or naming
// nothing a second after the credit or in its delivery. Nothing shows after
// the success window.
TEST_F(PendingPurchaseTest, ARefusalAfterACreditShowsNothing) {
    const ValueMap nothing{{"response_status", 500}};
    {
        SCOPED_TRACE("by its message_id, past 520 other receipts");
        freshLogin();
        buy("R0");
        const int64_t first = lastMessageId();
        answer("eps", {{"message_id", Value(first)}, {"purchase_diamond", 500}});
        for (int n = 1; n <= 520; ++n) buy("R" + std::to_string(n));
        refused({{"message_id", Value(first)}});
        EXPECT_EQ(windows(), std::vector<std::string>{"ui_exchange_ok"});
        EXPECT_EQ(keptOrders().size(), 520u);
    }
    for (const bool oneDelivery : {false, true}) {
        SCOPED_TRACE(oneDelivery ? "naming nothing, in one delivery" : "naming nothing, a second after");
        freshLogin();
        buy("A");
        if (oneDelivery) {
            answersInOneFrame({{"eps", {{"order_id", "A"}, {"purchase_diamond", 500}}}, {"eps", nothing}});
        } else {
            credited("A");
            step(1.0f);
            answer("eps", nothing);
        }
        EXPECT_EQ(windows(), std::vector<std::string>{"ui_exchange_ok"});
        EXPECT_TRUE(PendingPurchases::all().empty());
    }
    {
        SCOPED_TRACE("the store reports it again, its new send refused naming its order");
        freshLogin();
        buy("A");
        credited("A");
        buy("A");
        ASSERT_EQ(verified(), (Orders{"A", "A"}));
        refused({{"order_id", "A"}});
        EXPECT_EQ(windows(), std::vector<std::string>{"ui_exchange_ok"});
        transport.clear();
        step(1.0f, 100);
        EXPECT_EQ(verified(), Orders{});
    }
}

// A's first send is refused twice while its resend awaits (the server
// repeats its refusal), then the resend is credited. Naming the first send's
// "message_id", the two count as one: no error window, the credit alone.
// Naming only A's order, they are as many as A's sends: A's own window may
// show early, and the credit after it.
TEST_F(PendingPurchaseTest, ASendRefusedTwiceWhileTheResendAwaitsShowsAtMostItsOwnWindow) {
    for (const bool byMessageId : {true, false}) {
        SCOPED_TRACE(byMessageId ? "naming the first send's message_id" : "naming only its order");
        freshLogin();
        buy("A");
        const int64_t first = lastMessageId();
        transport.clear();
        ASSERT_LE(secondsUntilVerified(40), 31);
        const ValueMap refusal = byMessageId ? ValueMap{{"message_id", Value(first)}} : ValueMap{{"order_id", "A"}};
        refused(refusal);
        step(1.0f);
        refused(refusal);
        step(1.0f);
        credited("A");
        if (byMessageId) {
            EXPECT_EQ(windows(), std::vector<std::string>{"ui_exchange_ok"});
        } else {
            EXPECT_EQ(windows(), (std::vector<std::string>{"ui_exchange_error", "ui_exchange_ok"}));
        }
        EXPECT_TRUE(PendingPurchases::all().empty());
    }
}

}  // namespace
