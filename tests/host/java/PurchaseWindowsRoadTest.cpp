// The windows of the purchase path on the whole road, when the answer comes
// while the game loads or reloads: the loading scene as the launcher runs it
// over the sample assets (the scripted HTTP service's update check and status,
// the login over the Java host to the scripted game server), the main scene it
// makes, and the reloads of the language screen and the reconnect window.
// The order is made certain by the loading's interface sheets: their loads
// wait for the test (the engine's manual completion), so the login, the
// receipts it sends again and their answers all come before the main scene,
// which runs once the test lets the sheets load. The test thread plays the GL
// thread; the task manager's own threads pump the worker side.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Constants/SdkConstants.h"
#include "Constants/ui/ui.h"
#include "Controller/AccountController.h"
#include "Controller/LoadingController.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/PendingPurchases.h"
#include "DeviceControl.h"
#include "HostControl.h"
#include "LoadingRoadDevice.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Notices.h"
#include "Plugin/AsyncTaskManager.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/Security/AESUtil.h"
#include "ScriptedGameServer.h"
#include "ScriptedHttpService.h"
#include "SdkControl.h"
#include "View/Loading/LoadingLayer.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/Recharge/RechargeRewardWindowWidget.h"
#include "View/Recharge/RechargeSuccessWindowWidget.h"
#include "View/Setting/SettingLanguageLayer.h"
#include "View/Window/NetworkReconnectWindow.h"
#include "2d/Scene.h"
#include "2d/TextureCache.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"
#include "ui/Text.h"
#include "ui/Widget.h"

#include "RoadFixtures.h"
#include "RoadTest.h"
#include "SampleLoadingRoad.h"

namespace {

namespace fs = std::filesystem;
using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

constexpr auto kWait = std::chrono::seconds(60);
// The sample account's player, as the sample login names it.
constexpr const char* kPlayer = "1000042";

// The store's signed record of an order.
std::string purchaseRecord(const std::string& order) {
    return R"({"orderId":")" + order + R"(","productId":"gems_750","purchaseToken":"token-)" + order + R"("})";
}

// A receipt as the game keeps it for the server's answer.
ValueMap receiptOf(const std::string& order) {
    return {{"verify_channel", "googleplay_iab"},
            {"order_id", order},
            {"gp_iab_signeddata", purchaseRecord(order)},
            {"gp_iab_signature", "signature-" + order}};
}

// The orders the scripted server answers, each its own way.
constexpr const char* kCredited = "GPA.credited";     // a first credit
constexpr const char* kAlready = "GPA.already";       // answered as credited before
constexpr const char* kRefused = "GPA.refused";       // refused, the refusal naming the order
constexpr const char* kLate = "GPA.late";             // unanswered at first, credited when sent again
constexpr const char* kLateAgain = "GPA.late-again";  // the same, for a second reload

// The sample scenario without its timed drop, "ps" answered by order.
ValueMap sampleScenario() {
    ValueMap scenario = road::sampleScenarioWithoutDrop();
    ValueMap& purchase = scenario["commands"].asValueMap()["ps"].asValueMap();
    const Value already = purchase["repeated"].asValueMap()["reply"];
    const Value refusal = ValueVector{Value(ValueMap{
        {"cmd", "eps"}, {"params", ValueMap{{"response_status", 500}, {"order_id", "${param.order_id}"}}}})};
    const auto byOrder = [](const std::string& order, const Value& reply) {
        return Value(ValueMap{{"when", ValueMap{{"order_id", order}}}, {"reply", reply}});
    };
    // The first send of a late order goes unanswered; its next is a repeat, answered as credited.
    purchase["cases"] = ValueVector{byOrder(kAlready, already), byOrder(kRefused, refusal),
                                    byOrder(kLate, Value(ValueVector())), byOrder(kLateAgain, Value(ValueVector()))};
    return scenario;
}

class PurchaseWindowsRoadTest : public road::SampleLoadingRoadTest {
protected:
    void SetUp() override {
        SdkControl::reset();
        openDevice("purchase-windows", "road-purchase-windows-1", "purchase-windows-road");
    }

    void TearDown() override {
        engine::TextureCache::getInstance().setAsyncAutoComplete(true);
        EXPECT_TRUE(SdkControl::awaitResults(kWait));
        SdkControl::reset();
        closeDevice();
    }

    // The receipts the store's file kept from the game's last life: written
    // for the player, then read afresh from the file, as the next start does.
    static void keptFromTheLastLife(const std::vector<std::string>& orders) {
        GameUser::getInstance()->setId(kPlayer);
        for (const std::string& order : orders) PendingPurchases::keep(receiptOf(order));
        GameUser::getInstance()->resetAllData();
        engine::UserStore::getInstance().resetForTests();
    }

    // The servers, the settings that point at them, the sample tables, and
    // the loading scene started as at launch; its sheets wait for the test.
    void startRoad(const ValueMap& gameScenario = sampleScenario()) {
        holdTheLoading();
        ASSERT_NO_FATAL_FAILURE(startSampleRoad(gameScenario, road::sampleDatabase()));
    }

    // The loading's sheets wait for the test, and so does its main scene.
    static void holdTheLoading() { engine::TextureCache::getInstance().setAsyncAutoComplete(false); }
    // The sheets load; the loading scene hands over to its main scene.
    static MainScene* letTheMainSceneRun() {
        engine::TextureCache::getInstance().setAsyncAutoComplete(true);
        EXPECT_TRUE(pumpUntil([] { return mainScene() != nullptr; }))
            << "update " << LoadingController::getInstance()->getUpdateState() << ", login "
            << LoadingController::getInstance()->getLoginState() << ": " << HostControl::posted();
        return mainScene();
    }
    // The loading road to its main scene, nothing held.
    MainScene* loadToTheMainScene() {
        startRoad();
        return letTheMainSceneRun();
    }

    static bool kept(const std::string& order) {
        for (const Value& receipt : PendingPurchases::all()) {
            if (PendingPurchases::orderOf(receipt.asValueMap()) == order) return true;
        }
        return false;
    }
    // The "ps" requests of the order the server took.
    std::size_t sent(const std::string& order) const {
        std::size_t n = 0;
        for (const auto& request : game_.requests()) {
            if (request.cmd != "ps") continue;
            const Value params = RapidJSONUtil::getValueFromJsonString(request.params);
            n += params.getType() == Value::Type::MAP && PendingPurchases::orderOf(params.asValueMap()) == order;
        }
        return n;
    }
    // Sent as often as asked, answered and ended, still in the loading.
    void answeredDuringTheLoading(const std::vector<std::string>& orders, std::size_t sends = 1) {
        ASSERT_TRUE(pumpUntil([&] {
            for (const std::string& order : orders) {
                if (sent(order) < sends || kept(order)) return false;
            }
            return true;
        })) << HostControl::posted();
        ASSERT_NE(loadingLayer(), nullptr) << "the main scene ran before the answers";
    }

    // The store took the payment of the order and reports it through the host.
    static void bought(const std::string& order) { SdkControl::postPaymentSuccess(purchaseRecord(order), "c2ln"); }

    // The windows of the kind on the popup layer's stack of the scene, in the
    // order shown (each hides the one before it until it closes).
    template <typename Window>
    static std::vector<Window*> windowsOn(MainScene* scene) {
        std::vector<Window*> found;
        PopupLayer* popup = scene != nullptr ? scene->getPopupLayer() : nullptr;
        if (popup == nullptr) return found;
        for (AbstractWindowWidget* window : popup->getWindows()) {
            if (auto* one = dynamic_cast<Window*>(window)) found.push_back(one);
        }
        return found;
    }
    // The popup's message window shows the language text of the key.
    static bool toastShows(MainScene* scene, const char* key) {
        PopupLayer* popup = scene != nullptr ? scene->getPopupLayer() : nullptr;
        engine::Widget* toast = popup != nullptr ? popup->getMessageWindow() : nullptr;
        if (toast == nullptr || !toast->isVisible()) return false;
        auto* text = dynamic_cast<engine::Text*>(ui_get_child_widget(toast, PopupLayer::kMessageText));
        return text != nullptr && text->getString() == LanguageConfig::getInstance()->getString(key);
    }

    // A tap through the view on the middle of the node.
    void tapOn(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size size = node->getContentSize();
        const engine::Vec2 at = node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        view_->tap(view_->framePointFromDesign(at));
    }
    template <typename Screen>
    static Screen* findIn(engine::Node* node) {
        if (node == nullptr) return nullptr;
        if (auto* found = dynamic_cast<Screen*>(node)) return found;
        for (engine::Node* child : node->getChildren()) {
            if (Screen* found = findIn<Screen>(child)) return found;
        }
        return nullptr;
    }

    // The language screen's row of another language tapped: the game loads again.
    void changeTheLanguage(MainScene* scene) {
        scene->showSettingLanguageLayer();
        SettingLanguageLayer* screen = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            screen = findIn<SettingLanguageLayer>(scene);
            return screen != nullptr && screen->getList() != nullptr;
        }));
        const std::string other = SettingLanguageListLayer::currentLanguage() == "ru" ? "en" : "ru";
        engine::Widget* button = nullptr;
        for (const auto& [index, row] : screen->getList()->getRows()) {
            if (SettingLanguageListLayer::kLanguages[index].code != other) continue;
            button = ui_get_child_widget(ui_get_child_widget(row, "panel_Language"), "Button_Binding");
        }
        ASSERT_NO_FATAL_FAILURE(tapOn(button));
        ASSERT_TRUE(pumpUntil([] { return loadingLayer() != nullptr; }));
    }
    // The reconnect window, as the popup layer opens it when the reconnection
    // gives up; its reload button tapped: the game loads again.
    void reloadFromTheReconnectWindow() {
        NetworkReconnectWindow* window = NetworkReconnectWindow::create();
        ASSERT_NE(window, nullptr);
        WindowController::getInstance()->showWindowInMiddle(window);
        frames(30);
        ASSERT_NO_FATAL_FAILURE(tapOn(ui_get_child_widget(window->getRootWidget(), "Button_8")));
        ASSERT_TRUE(pumpUntil([] { return loadingLayer() != nullptr; }));
    }

};

// ---- A receipt kept from the last life, answered during the loading.

enum class Shown { Credit, Refusal };

struct KeptCase {
    const char* label;
    const char* order;
    Shown shown;
};

class PurchaseWindowsKeptReceiptRoadTest : public PurchaseWindowsRoadTest,
                                           public ::testing::WithParamInterface<KeptCase> {};

}  // namespace

TEST_P(PurchaseWindowsKeptReceiptRoadTest, TheLoginsAnswerShowsItsWindowOnceTheMainSceneRuns) {
    const KeptCase& c = GetParam();
    road::GlPosts posts({notice::kUiExchangeOk, notice::kUiExchangeError});
    keptFromTheLastLife({c.order});
    ASSERT_NO_FATAL_FAILURE(startRoad());
    ASSERT_NO_FATAL_FAILURE(answeredDuringTheLoading({c.order}));
    MainScene* scene = letTheMainSceneRun();
    ASSERT_NE(scene, nullptr);
    if (c.shown == Shown::Credit) {
        ASSERT_TRUE(pumpUntil([&] {
            return windowsOn<RechargeSuccessWindowWidget>(scene).size() == 1 && toastShows(scene, "W203008");
        })) << "success windows " << windowsOn<RechargeSuccessWindowWidget>(scene).size();
        EXPECT_EQ(windowsOn<RechargeSuccessWindowWidget>(scene).front()->getDiamond(), 750);
    } else {
        ASSERT_TRUE(pumpUntil([&] { return toastShows(scene, "W203009"); })) << posts.names().size();
    }
    frames(30);
    EXPECT_EQ(windowsOn<RechargeSuccessWindowWidget>(scene).size(), c.shown == Shown::Credit ? 1u : 0u);
    EXPECT_EQ(posts.count(notice::kUiExchangeOk), c.shown == Shown::Credit ? 1 : 0);
    EXPECT_EQ(posts.count(notice::kUiExchangeError), c.shown == Shown::Refusal ? 1 : 0);
    EXPECT_TRUE(PendingPurchases::all().empty());
    EXPECT_EQ(sent(c.order), 1u);
}

INSTANTIATE_TEST_SUITE_P(Answers, PurchaseWindowsKeptReceiptRoadTest,
                         ::testing::Values(KeptCase{"FirstCredit", kCredited, Shown::Credit},
                                           KeptCase{"AlreadyCredited", kAlready, Shown::Credit},
                                           KeptCase{"RefusedNamingItsOrder", kRefused, Shown::Refusal}),
                         [](const ::testing::TestParamInfo<KeptCase>& info) { return info.param.label; });

// The store reports each purchase while the main scene runs and its first
// send goes unanswered; the game loads again (the language screen, then the
// reconnect window) and the login of that reload sends it again, answered
// before the new main scene runs: each reload's window shows in its new main
// scene, once, and none comes back after a later reload.
TEST_F(PurchaseWindowsRoadTest, AnAnswerReadDuringAReloadShowsInTheNewMainSceneOnce) {
    MainScene* scene = loadToTheMainScene();
    ASSERT_NE(scene, nullptr);
    road::GlPosts posts({notice::kUiExchangeOk});
    const struct {
        const char* order;
        bool language;  // else the reconnect window
    } reloads[] = {{kLate, true}, {kLateAgain, false}};
    std::vector<std::string> credited;
    for (const auto& reload : reloads) {
        SCOPED_TRACE(reload.order);
        bought(reload.order);
        ASSERT_TRUE(pumpUntil([&] { return sent(reload.order) == 1 && kept(reload.order); }));
        holdTheLoading();
        if (reload.language) {
            ASSERT_NO_FATAL_FAILURE(changeTheLanguage(scene));
        } else {
            ASSERT_NO_FATAL_FAILURE(reloadFromTheReconnectWindow());
        }
        ASSERT_NO_FATAL_FAILURE(answeredDuringTheLoading({reload.order}, 2));
        scene = letTheMainSceneRun();
        ASSERT_NE(scene, nullptr);
        ASSERT_TRUE(pumpUntil([&] {
            return windowsOn<RechargeSuccessWindowWidget>(scene).size() == 1 && toastShows(scene, "W203008");
        })) << "success windows " << windowsOn<RechargeSuccessWindowWidget>(scene).size();
        frames(30);
        EXPECT_EQ(windowsOn<RechargeSuccessWindowWidget>(scene).size(), 1u);
        credited.push_back(reload.order);
        std::vector<std::string> shown;
        for (const auto& post : posts.posted) shown.push_back(PendingPurchases::orderOf(post.second));
        EXPECT_EQ(shown, credited);
    }
}

// Both receipts kept from the last life go at the login; the first is
// credited, the second refused, both read before the main scene runs.
TEST_F(PurchaseWindowsRoadTest, TwoAnswersReadDuringTheLoadingShowInTheirOrderEachOnce) {
    road::GlPosts posts({notice::kUiExchangeOk, notice::kUiExchangeError});
    keptFromTheLastLife({kCredited, kRefused});
    ASSERT_NO_FATAL_FAILURE(startRoad());
    ASSERT_NO_FATAL_FAILURE(answeredDuringTheLoading({kCredited, kRefused}));
    MainScene* scene = letTheMainSceneRun();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return posts.posted.size() >= 2; })) << posts.posted.size();
    frames(30);
    ASSERT_EQ(posts.names(), (std::vector<std::string>{notice::kUiExchangeOk, notice::kUiExchangeError}));
    EXPECT_EQ(PendingPurchases::orderOf(posts.posted[0].second), kCredited);
    EXPECT_EQ(PendingPurchases::orderOf(posts.posted[1].second), kRefused);
    EXPECT_EQ(windowsOn<RechargeSuccessWindowWidget>(scene).size(), 1u);
    // The refusal's message came after the credit's.
    EXPECT_TRUE(toastShows(scene, "W203009"));
}

// The server pushes 40 purchase-score rewards while the loading waits for its
// sheets: the newest 32 show once the main scene runs, in their order.
TEST_F(PurchaseWindowsRoadTest, FortyRewardPushesDuringTheLoadingShowTheNewest32) {
    road::GlPosts posts({notice::kExchangePurchaseScoreRewardUpdated});
    ASSERT_NO_FATAL_FAILURE(startRoad());
    ASSERT_TRUE(pumpUntil([] { return AccountManager::getInstance()->isAccountLoaded(); })) << HostControl::posted();
    constexpr int kPushes = 40;
    for (int level = 1; level <= kPushes; ++level) {
        ASSERT_EQ(game_.pushMessage("ppsr", R"({"response_status": 200, "level": )" + std::to_string(level) + "}"), 1u);
    }
    // A push after them whose effect shows: they were all read before it.
    ASSERT_EQ(game_.pushMessage("ppower", R"({"response_status": 200, "power": 424242})"), 1u);
    ASSERT_TRUE(pumpUntil([] {
        GameUser* user = GameUser::getInstance();
        const std::shared_ptr<LordInfo> lord = user->getLordInfo(user->getId());
        return lord != nullptr && lord->getPower() == 424242;
    }));
    ASSERT_NE(loadingLayer(), nullptr) << "the main scene ran before the pushes";
    MainScene* scene = letTheMainSceneRun();
    ASSERT_NE(scene, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return windowsOn<RechargeRewardWindowWidget>(scene).size() >= 32; }))
        << windowsOn<RechargeRewardWindowWidget>(scene).size();
    frames(30);
    std::vector<int> levels;
    for (const RechargeRewardWindowWidget* window : windowsOn<RechargeRewardWindowWidget>(scene)) {
        levels.push_back(window->getLevel());
    }
    std::vector<int> newest;
    for (int level = kPushes - 31; level <= kPushes; ++level) newest.push_back(level);
    EXPECT_EQ(levels, newest);
    EXPECT_EQ(posts.count(notice::kExchangePurchaseScoreRewardUpdated), 32);
}

// While the main scene runs the window goes with the answer, in the frame
// that reads it.
TEST_F(PurchaseWindowsRoadTest, ACreditReadWhileTheMainSceneRunsShowsItsWindowAtOnce) {
    MainScene* scene = loadToTheMainScene();
    ASSERT_NE(scene, nullptr);
    frames(30);
    road::GlPosts posts({notice::kUiExchangeOk});
    // The keep and the credit may fall in one frame: the keep is noted as the
    // store's report is read (after the game's own observer, which keeps the
    // receipt and sends it), and at every frame.
    bool reported = false;
    bool seenKept = false;
    struct Observer {
        ~Observer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }
    } observer;
    engine::NotificationCenter::getInstance().addObserver(
        &observer,
        [&](const engine::Notice&) {
            reported = true;
            seenKept = seenKept || kept(kCredited);
        },
        GOOGLE_PLAY_PAYMENT_OK);
    bought(kCredited);
    ASSERT_TRUE(pumpUntil([&] {
        seenKept = seenKept || kept(kCredited);
        return reported && !kept(kCredited) && posts.count(notice::kUiExchangeOk) > 0;
    })) << "reported " << reported << ", kept " << kept(kCredited);
    EXPECT_TRUE(seenKept) << "the receipt was kept until its credit";
    EXPECT_EQ(posts.count(notice::kUiExchangeOk), 1);
    EXPECT_EQ(windowsOn<RechargeSuccessWindowWidget>(scene).size(), 1u);
    EXPECT_TRUE(toastShows(scene, "W203008"));
    frames(30);
    EXPECT_EQ(posts.count(notice::kUiExchangeOk), 1);
    EXPECT_EQ(windowsOn<RechargeSuccessWindowWidget>(scene).size(), 1u);
    EXPECT_EQ(sent(kCredited), 1u);
}
