// The HUD's offers and prompts over the running main scene: the pushed pack's
// offer and window with their files fetched by the download service from the
// scripted HTTP transport, the rating and join-alliance prompts, the
// recommended alliance answered by the scripted game server, and the
// join-alliance reward's gems.

#include <filesystem>
#include "TableReset.h"
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#include "../../Config/Tutorial/TutorialSteps.h"
#include "../../Controller/ControllerTestSupport.h"
#include "../../Plugin/RecordingPlatformClient.h"
#include "2d/ScenePicture.h"
#include "2d/SkeletonNode.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Data/Alliance/AllianceData.h"
#include "Constants/DownloadConstants.h"
#include "Controller/DownloadController.h"
#include "Controller/LanguageDownloadController.h"
#include "Data/GlobalData.h"
#include "Data/Hero/General.h"
#include "Data/LocalDataManager.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Logic/User/UserManager.h"
#include "HudStage.h"
#include "LogCapture.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/ZUBFileUtil.h"
#include "Scenario.h"
#include "ServerFileList.h"
#include "View/CommonPopupLayer.h"
#include "View/Menu/Side/HudSideWidgets.h"
#include "View/Menu/Side/MenuGiftBagWidget.h"
#include "View/NewAlliance/Recommend/NewAllianceRecommendWindow.h"
#include "View/Notices.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"
#include "View/MainSceneRegistry.h"
#include "TransportStandIn.h"

namespace {

using hud_test::HudStage;

// Drives the HUD's offers and prompts from the outside and checks what they show, fetch and send.
// Tips, stored packs, notifications and server messages go in; widgets, the HTTP requests recorded
// by the transport and the commands recorded by the client come out. Many of the rules run on each
// tenth frame, so refresh() stands between a cause and its effect, while downloads take longer and
// are awaited with stepUntil(). SetUp has to come first with its empty download folders and its
// server list, because both decide whether a file is fetched at all.
const std::string kPlist =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict><key>frames</key><string>x</string>"
    "</dict></plist>";
// Written into the global data as the download address and also used by url(), so scripted replies
// and real requests meet on the same text.
constexpr const char* kBase = "http://cfg.test/res/";

class NewMenuLayerOffersTest : public HudStage {
protected:
    // The stage is built first and its network parts are replaced afterwards. The transport must
    // be in place before the server list is fetched, and the configured address must be written
    // before that too.
    void SetUp() override {
        HudStage::SetUp();
        transport = std::make_shared<engine::ScriptedHttpTransport>();
        // The fixture and the HTTP client share the transport, so a test can add replies and count
        // requests while downloads are running.
        engine::HttpClient::getInstance()->setTransport(transport);
        writeShippedGlobalData(std::string("<key>config_url</key><string>") + kBase + "</string>");
        engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/");
        // A file left by an earlier run could pass for an already downloaded one and no request
        // would be made, so the folders are removed and made anew.
        for (const char* dir : {"image", "csb", "lang"}) {
            ZUBFileUtil::deleteFile(dir);
            ZUBFileUtil::createDirectory(dir);
        }
        // A server list has arrived: unrecorded files are not current.
        ASSERT_TRUE(server_file_list::arrive(*transport, kBase, {}));
        // The recording client poses as connected and logged in, and then takes the place of the
        // real connection, so that commands end up in its sent() list.
        client.connected = true;
        client.user = true;
        transportStandIn_.put(&client);
        RechargeDataManager::getInstance()->init();
        // The mark that the reward has been played is local data and can outlast a test; the
        // reward test relies on starting from 0.
        LocalDataManager::getInstance()->setJoinAllianceReward(0);
    }
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        engine::HttpClient::getInstance()->setTransport(nullptr);
        HudStage::TearDown();
        RechargeDataManager::getInstance()->init();
        emptyTablesAtTheEngineReset();
        GlobalData::purge();
        for (const char* dir : {"image", "csb", "lang"}) ZUBFileUtil::deleteFile(dir);
    }

    // Notices are built from the address of the caller's local map, which works because the
    // observers have run by the time this returns.
    static void post(const std::string& name, const engine::Notice& object = engine::Notice()) {
        engine::NotificationCenter::getInstance().postNotification(name, object);
    }
    // Up to and through the next tenth frame.
    void refresh() {
        // From a counter of 7 this runs (10 - 7) % 10 + 1 = 4 frames, and from 20 it runs one. The
        // outer remainder turns the 10 of a full multiple into 0, and the added frame is the one
        // on which the rules are run.
        const int start = hud()->getFrameCounter();
        step(1.0f / 60, (10 - start % 10) % 10 + 1);
    }
    template <typename Pred>
    bool stepUntil(Pred pred, int bound = 300) {
        // The condition is tested before each step, so nothing is stepped when it already holds.
        // The default bound of 300 frames at 1/30 second gives up after ten seconds of scene time,
        // and the final call reports the state as it is then.
        for (int i = 0; i < bound && !pred(); ++i) step(1.0f / 30);
        return pred();
    }
    static void tips(const engine::ValueMap& values) { GameUser::getInstance()->addTips(values); }
    // The tip carries the pack's id alone. The record with the animation and the end time has to
    // be stored separately, and without it no offer appears.
    static void offerTips(int id) {
        tips({{"new_purchase_giftbag", engine::Value(engine::ValueMap{{"id", engine::Value(id)}})}});
    }
    static void storePack(const engine::ValueMap& record) {
        RechargeDataManager::getInstance()->addGiftBagData(record);
    }
    // The pack ends 3,600,000 ms, one hour, after the clock starts, so it does not run out during
    // a test.
    static engine::ValueMap pack(int id, const std::string& animation) {
        return {{"id", engine::Value(id)}, {"json", engine::Value(animation)},
                {"endtime", engine::Value(static_cast<int64_t>(scene_test::kClockStart + 3'600'000))}};
    }
    MenuGiftBagWidget* bag() { return dynamic_cast<MenuGiftBagWidget*>(hud()->getGiftBagWidget()); }
    static std::string url(const std::string& name) { return std::string(kBase) + name; }
    // An animation consists of three files under one name: its description, and a picture and a
    // frame list that both carry a 0 after the name. All of them need a reply for the download to
    // succeed.
    void replyArmature(const std::string& name) {
        transport->setReply(url("csb/" + name + ".csb"),
                            ok("{\"name\": \"" + name + "\", \"movements\": [{\"name\": \"exchange\", \"duration\": 1}]}"));
        transport->setReply(url("csb/" + name + "0.png"), ok("png-bytes-0123"));
        transport->setReply(url("csb/" + name + "0.plist"), ok(kPlist));
    }
    static engine::HttpTransportReply ok(const std::string& body) {
        engine::HttpTransportReply reply;
        reply.body = body;
        return reply;
    }
    // An error text in place of a body makes the transport report a failed connection.
    static engine::HttpTransportReply refused() {
        engine::HttpTransportReply reply;
        reply.error = "connection refused";
        return reply;
    }
    // The requests for the offers' own files, not the HUD's icons.
    std::size_t offerRequests() const {
        std::size_t n = 0;
        for (const auto& r : transport->requests()) {
            // Offer files are told apart by these beginnings, so an image used in a test must
            // start with bag_, only_ or img_ to be counted. With another name a check for zero
            // requests would pass without proving anything.
            for (const char* part : {"csb/", "lang/", "image/bag_", "image/only_", "image/img_"})
                n += r.url.find(part) != std::string::npos ? 1 : 0;
        }
        return n;
    }
    std::size_t requestsTo(const std::string& name) const {
        std::size_t n = 0;
        // Compares whole addresses, so a file's picture or frame list is not counted as the file
        // itself.
        for (const auto& r : transport->requests()) n += r.url == url(name) ? 1 : 0;
        return n;
    }
    int commonWindowKind() {
        CommonPopupLayer* layer = scene->getCommonPopupLayer();
        // A scene without a popup layer counts as one without a window, so callers need no null
        // check.
        return layer != nullptr ? layer->getWindowKind() : CommonPopupLayer::kNoWindow;
    }
    std::size_t sentCount(const std::string& command) const {
        std::size_t n = 0;
        for (const SFSExtensionRequest& r : client.sent()) n += r.getCommand() == command ? 1 : 0;
        return n;
    }
    // The scripted server's answer to the last request of the command, from a
    // scenario of its own form, handed to the response registry.
    void answerAtTheScriptedServer(const std::string& command, const std::string& replyJson) {
        // An answer makes sense only after its request, so a command the HUD has not sent fails
        // here. This leaves the helper alone; the test goes on. One request is enough for several
        // answers, which is how a second recommendation is delivered.
        ASSERT_GT(sentCount(command), 0u) << command;
        const std::string text =
            "{\"commands\":{\"" + command + "\":{\"reply\":[" + replyJson + "]}}}";
        host::Scenario scenario;
        std::string error;
        ASSERT_TRUE(scenario.loadText(text, error)) << error;
        const host::Scenario::Command* reply = scenario.command(command);
        ASSERT_NE(reply, nullptr);
        // The reply's template is rendered against an empty set of parameters, so the replies used
        // here have to be written out in full.
        rapidjson::Document params;
        params.SetObject();
        host::LineTemplate::Context context;
        context.params = &params;
        const engine::Value line = RapidJSONUtil::getValueFromJsonString(reply->reply.at(0).render(context));
        // The rendered line is an envelope; its "message" part holds the "cmd" and "params" that
        // the registry dispatches on.
        ExtensionHandler::getInstance()->handle(line.asValueMap().at("message").asValueMap());
        // Two short frames let the HUD act on the answer before the test looks at it.
        step(1.0f / 60, 2);
    }
    // The scripted server's timed push of its scenario, handed to the
    // response registry as the connection would.
    void pushAtTheScriptedServer(const std::string& itemJson) {
        host::Scenario scenario;
        std::string error;
        const std::string text = "{\"timers\":[" + itemJson + "]}";
        ASSERT_TRUE(scenario.loadText(text, error)) << error;
        // The text is wrapped as a list, so a caller's mistake could produce none or several
        // timers; just the first one is delivered below.
        ASSERT_EQ(scenario.timers().size(), 1u);
        rapidjson::Document params;
        params.SetObject();
        host::LineTemplate::Context context;
        context.params = &params;
        // The timer's line is rendered and delivered at once. The interval and the count in the
        // item are needed by the scenario's form, and no time is waited for them.
        const engine::Value line = RapidJSONUtil::getValueFromJsonString(scenario.timers()[0].line.render(context));
        ExtensionHandler::getInstance()->handle(line.asValueMap().at("message").asValueMap());
        step(1.0f / 60, 2);
    }
    static void enterNewUserTutorial() {
        ASSERT_TRUE(tutorial_steps::loadNewUserStep());
        // Being in the tutorial depends on the player's general as well as on the loaded step. A
        // level 1 general meets the condition, and the test leaves the tutorial again by taking
        // the general away.
        auto general = std::make_shared<General>();
        general->setLevel(1);
        GameUser::getInstance()->setGeneral(general);
        ASSERT_TRUE(NewTutorialConfig::isInNewUserTutorial());
    }
    // A tap through the view on the middle of the named child of the root.
    void tapChild(engine::Widget* root, const std::string& name) { tapOn(root, name); }

    std::shared_ptr<engine::ScriptedHttpTransport> transport;
    RecordingPlatformClient client;
    TransportStandIn transportStandIn_;
};

// ---- The gift pack offer.

TEST_F(NewMenuLayerOffersTest, ThePackOfTheTipsShowsOnceAtTheNextTenthFrameAndALaterPushOnlySwitchesItsPack) {
    // Both packs are stored but the tip names 12 alone, so the change to 13 further down can come
    // only from the push.
    storePack(pack(12, "json_exchange_1"));
    storePack(pack(13, "json_exchange_1"));
    offerTips(12);
    // The tip alone shows nothing; the offer waits for the frame on which the rules are run.
    ASSERT_FALSE(bag()->isVisible());
    refresh();
    EXPECT_TRUE(bag()->isVisible());
    EXPECT_TRUE(hud()->isRichBagShown());
    EXPECT_EQ(bag()->getGiftBagId(), 12);
    // The packaged animation needs no download.
    EXPECT_EQ(offerRequests(), 0u);

    // Hidden by someone else, it is not shown again by this rule; a push
    // still switches its pack.
    bag()->setVisible(false);
    engine::ValueMap pushed{{"id", engine::Value(13)}};
    post("ui_gift_bag_pushed", &pushed);
    refresh();
    EXPECT_EQ(bag()->getGiftBagId(), 13);
    // The HUD remembers that it has shown the offer, so a new pack replaces the content of the
    // widget without making it visible again.
    EXPECT_FALSE(bag()->isVisible());
}

TEST_F(NewMenuLayerOffersTest, TheServersMainInterfacePushBringsThePackAndTheJoinAlliancePrompt) {
    ASSERT_NE(UserManager::getInstance(), nullptr);
    // This message carries the whole pack record inside the tip, unlike offerTips(), so the pack
    // needs no storePack() call. The same tips also say that no alliance has been joined, which is
    // what the join prompt looks for.
    pushAtTheScriptedServer(
        "{\"every_ms\":1000,\"count\":1,\"cmd\":\"pmui\",\"params\":{\"tips\":{\"joined_alliance\":0,"
        "\"new_purchase_giftbag\":{\"id\":51,\"json\":\"json_exchange_1\",\"endtime\":9000000}}}}");
    ASSERT_TRUE(RechargeDataManager::getInstance()->getGiftBagData(51));
    EXPECT_EQ(bag()->getGiftBagId(), 51) << "the push itself shows the offer";
    EXPECT_TRUE(bag()->isVisible());
    EXPECT_TRUE(hud()->isRichBagShown());
    // The rating prompt depends on this flag and not on the push, so it is set by hand to have
    // both prompts standing at once for the picture.
    GameUser::getInstance()->setShowRatingButton(true);
    refresh();
    ASSERT_NE(hud()->getJoinAllianceWidget(), nullptr);
    EXPECT_TRUE(hud()->getJoinAllianceWidget()->isVisible());
    ASSERT_NE(hud()->getRateWidget(), nullptr);
    EXPECT_TRUE(hud()->getRateWidget()->isVisible());
    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/hud_offers_and_prompts.txt") << scene->dump();
    const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/hud_offers_and_prompts.png");
    EXPECT_TRUE(picture.written) << picture.error;

    // Having joined, the next push takes the prompt away.
    pushAtTheScriptedServer(
        "{\"every_ms\":1000,\"count\":1,\"cmd\":\"pmui\",\"params\":{\"tips\":{\"joined_alliance\":1}}}");
    refresh();
    // The prompt is removed rather than hidden, so the getter returns null.
    EXPECT_EQ(hud()->getJoinAllianceWidget(), nullptr);
}

TEST_F(NewMenuLayerOffersTest, APackWhoseAnimationIsMissingWaitsForItsOwnDownloadThenShows) {
    storePack(pack(14, "wyvern_pack"));
    // The replies are scripted before the tip arrives, because the refresh that notices the
    // missing animation starts the download.
    replyArmature("wyvern_pack");
    offerTips(14);
    refresh();
    ASSERT_TRUE(hud()->isRichBagDownloading());
    // The download group is named after the animation and not after the pack's id, and completions
    // are matched by this name.
    EXPECT_EQ(hud()->getRichBagDownloadId(), "wyvern_pack");
    EXPECT_FALSE(bag()->isVisible());
    EXPECT_FALSE(hud()->isRichBagShown());

    // Another group's completion is not the offer's.
    engine::ValueMap other{{"id", engine::Value("someone_else")}};
    post(notice::kUiGiftBagResourceDownloaded, &other);
    EXPECT_TRUE(hud()->isRichBagDownloading());
    // Held back meanwhile: no second download.
    refresh();
    EXPECT_EQ(requestsTo("csb/wyvern_pack.csb"), 1u);

    // Nothing is posted by hand here: the download service has to finish the three files and
    // announce the group itself.
    ASSERT_TRUE(stepUntil([&] { return bag()->isVisible(); }));
    EXPECT_FALSE(hud()->isRichBagDownloading());
    EXPECT_TRUE(hud()->isRichBagShown());
    EXPECT_EQ(bag()->getGiftBagId(), 14);
    EXPECT_EQ(bag()->getAnimationName(), "wyvern_pack");
}

TEST_F(NewMenuLayerOffersTest, AnAnimationThatCannotBeFetchedIsAskedForOnceAndThePackShowsWithTheStandBy) {
    storePack(pack(15, "lost_pack"));
    for (const char* file : {"csb/lost_pack.csb", "csb/lost_pack0.png", "csb/lost_pack0.plist"})
        transport->setReply(url(file), refused());
    offerTips(15);
    refresh();
    ASSERT_TRUE(hud()->isRichBagDownloading());
    // A longer bound than usual, 900 frames or thirty seconds, leaves room for the failed attempts
    // before the offer gives up waiting.
    ASSERT_TRUE(stepUntil([&] { return bag()->isVisible(); }, 900));
    EXPECT_EQ(bag()->getAnimationName(), MenuGiftBagWidget::kStandBy);
    for (int i = 0; i < 5; ++i) refresh();
    // Up to three requests for the file are allowed, so retries inside one download pass, but a
    // new download at each tenth frame would go over the limit during the five refreshes.
    EXPECT_LE(requestsTo("csb/lost_pack.csb"), 3u) << "no download loop";
    // The second half looks for slow repetition: once the stand-by is shown, the number of
    // requests must not move at all.
    const std::size_t asked = offerRequests();
    for (int i = 0; i < 5; ++i) refresh();
    EXPECT_EQ(offerRequests(), asked);
}

TEST_F(NewMenuLayerOffersTest, NoOfferWithoutAStoredPackOrInTheNewUserTutorial) {
    offerTips(40);
    refresh();
    EXPECT_FALSE(bag()->isVisible());
    EXPECT_FALSE(hud()->isRichBagShown());
    // The pack is now complete, so the tutorial is the one thing left that can hold the offer
    // back.
    storePack(pack(40, "json_exchange_1"));
    enterNewUserTutorial();
    refresh();
    EXPECT_FALSE(bag()->isVisible());
    // Without a general the tutorial condition fails. The offer then shows without a new tip, so
    // the tip was kept while the offer was held back.
    GameUser::getInstance()->setGeneral(nullptr);
    refresh();
    EXPECT_TRUE(bag()->isVisible());
}

// ---- The gift pack window.

TEST_F(NewMenuLayerOffersTest, ThePackWindowOpensOnceItsImagesAndTextAreFetchedAndOnlyOnce) {
    // The animation is a packaged one, so the offer itself fetches nothing and the requests
    // counted here belong to the window.
    engine::ValueMap record = pack(21, "json_exchange_1");
    record["image1"] = engine::Value("bag_banner_a");
    record["image2"] = engine::Value("bag_banner_b");
    record["name"] = engine::Value("bag_name_21");
    storePack(record);
    transport->setReply(url("image/bag_banner_a.png"), ok("png-a-0123456789"));
    transport->setReply(url("image/bag_banner_b.png"), ok("png-b-0123456789"));
    // The text arrives as key=value lines. The pack's name is a key into them, so the file has to
    // be fetched before the window can name the pack.
    transport->setReply(url(LanguageDownloadController::getLanguageFileName(DOWNLOAD_TEXT_PACK)),
                        ok("bag_name_21=Dragon hoard\n"));
    offerTips(21);
    refresh();
    ASSERT_TRUE(hud()->isRichWindowDownloading());
    // The window's group is named after the pack's id, "21", whereas the offer's group bears the
    // animation's name; the two downloads are followed separately.
    EXPECT_EQ(hud()->getRichWindowDownloadId(), "21");
    EXPECT_NE(commonWindowKind(), CommonPopupLayer::kRechargeRichBag);

    // The streamed part runs only when the wait fails. It then lists the requested addresses and
    // says whether a download was still going on.
    ASSERT_TRUE(stepUntil([&] { return hud()->isRichWindowShown(); })) << [&] {
        std::string urls;
        for (const auto& r : transport->requests()) urls += r.url + " ";
        return urls + (hud()->isRichWindowDownloading() ? "downloading" : "idle");
    }();
    EXPECT_FALSE(hud()->isRichWindowDownloading());
    EXPECT_EQ(commonWindowKind(), CommonPopupLayer::kRechargeRichBag);
    EXPECT_EQ(requestsTo("image/bag_banner_a.png"), 1u);
    // The fetched line has been merged into the language table, not just saved as a file.
    EXPECT_EQ(LanguageConfig::getInstance()->getString("bag_name_21"), "Dragon hoard");
    const std::size_t asked = offerRequests();
    // A window that was already shown must not start its download again on later refreshes, even
    // though the tip still names the pack.
    for (int i = 0; i < 3; ++i) refresh();
    EXPECT_EQ(offerRequests(), asked);
}

TEST_F(NewMenuLayerOffersTest, NoPackWindowWithoutBothBannerImagesOrForAPlayerWhoStartedInTheTutorial) {
    struct Case {
        const char* name;
        const char* image1;
        const char* image2;
        bool newUser;
    };
    const Case cases[] = {
        {"one image alone", "only_a", "", false},
        {"no image", "", "", false},
        {"started in the tutorial", "img_a", "img_b", true},
    };
    // Raised before use, so the rows get packs 31, 32 and 33; a shared id could let one row's
    // result stand in for another's.
    int id = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::ValueMap record = pack(++id, "json_exchange_1");
        record["image1"] = engine::Value(c.image1);
        record["image2"] = engine::Value(c.image2);
        storePack(record);
        offerTips(id);
        // Set before the refresh, since the rule reads it when it runs. In the third row both
        // images are named, so this flag alone keeps the window away.
        NewMenuLayer::isNewUser = c.newUser;
        refresh();
        refresh();
        EXPECT_FALSE(hud()->isRichWindowDownloading());
        EXPECT_FALSE(hud()->isRichWindowShown());
        // The transport's record is not cleared between rows, so zero here covers the earlier rows
        // as well.
        EXPECT_EQ(offerRequests(), 0u);
    }
    // The flag is static and outlives the HUD, so leaving it set would suppress the window in
    // later tests.
    NewMenuLayer::isNewUser = false;
}

// ---- The rating and join-alliance prompts.

TEST_F(NewMenuLayerOffersTest, TheRatingPromptShowsOnceForThePlayersFlagAndIsMadeHiddenInEditMode) {
    EXPECT_EQ(hud()->getRateWidget(), nullptr);
    refresh();
    EXPECT_EQ(hud()->getRateWidget(), nullptr) << "no flag, no prompt";
    GameUser::getInstance()->setShowRatingButton(true);
    // Entering edit mode with the flag set creates the prompt, but hidden, and uses up the flag.
    // Leaving edit mode therefore has nothing to bring back.
    post("ui_enter_building_edit_mode");
    ASSERT_NE(hud()->getRateWidget(), nullptr);
    EXPECT_FALSE(hud()->getRateWidget()->isVisible());
    EXPECT_FALSE(GameUser::getInstance()->isShowRatingButton());
    post("ui_did_exit_building_edit_mode");
    EXPECT_FALSE(hud()->getRateWidget()->isVisible()) << "the flag was spent";

    GameUser::getInstance()->setShowRatingButton(true);
    refresh();
    // A fresh flag makes the existing prompt visible again, and the flag is spent once more in
    // doing so.
    EXPECT_TRUE(hud()->getRateWidget()->isVisible());
    EXPECT_FALSE(GameUser::getInstance()->isShowRatingButton());
    // The tap hides it and opens the rating window.
    auto* rate = dynamic_cast<MenuRateWidget*>(hud()->getRateWidget());
    ASSERT_NE(rate, nullptr);
    tapChild(rate->getRootWidget(), "Label_12");
    EXPECT_FALSE(rate->isVisible());
    // Stepping through another tenth frame shows that the tapped prompt stays away: its flag is
    // gone and nothing else asks for it.
    refresh();
    EXPECT_FALSE(rate->isVisible());
}

TEST_F(NewMenuLayerOffersTest, TheJoinAlliancePromptFollowsJoinedAllianceInTheCityOnly) {
    struct Case {
        const char* name;
        engine::Value joined;
        MainScene::SceneMode mode;
        bool before;  // a prompt stands before the refresh
        bool after;   // a prompt stands after it
    };
    const Case cases[] = {
        {"never joined, city", engine::Value(0), MainScene::City, false, true},
        {"never joined, world: unchanged", engine::Value(0), MainScene::World, false, false},
        {"joined on the world map: unchanged", engine::Value(1), MainScene::World, true, true},
        {"joined, city", engine::Value(1), MainScene::City, true, false},
        {"missing, city", engine::Value(), MainScene::City, true, false},
        {"not a number, city", engine::Value(engine::ValueMap{}), MainScene::City, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row first builds its starting state in the city, where the prompt follows the tips.
        // A joined_alliance of 0 puts the prompt up, whatever the previous row left behind.
        scene->setSceneMode(MainScene::City);
        GameUser::getInstance()->getTips().erase("joined_alliance");
        tips({{"joined_alliance", engine::Value(0)}});
        hud()->tryShowJoinAlliance();
        if (!c.before) {
            // In the city a missing value takes the prompt down, which gives the rows that start
            // without one their state.
            GameUser::getInstance()->getTips().erase("joined_alliance");
            hud()->tryShowJoinAlliance();
        }
        // Stops the test when the starting state is wrong, since "unchanged" rows would otherwise
        // compare against the wrong picture.
        ASSERT_EQ(hud()->getJoinAllianceWidget() != nullptr, c.before);
        scene->setSceneMode(c.mode);
        GameUser::getInstance()->getTips().erase("joined_alliance");
        // A null value stands for a missing entry, so nothing is put back after the erase. Missing
        // and non-numeric values both remove the prompt: of the values tried, just the number 0
        // keeps it.
        if (!c.joined.isNull()) tips({{"joined_alliance", c.joined}});
        refresh();
        EXPECT_EQ(hud()->getJoinAllianceWidget() != nullptr, c.after);
        if (c.after) {
            EXPECT_EQ(hud()->getJoinAllianceWidget()->getParent(), hud());
            EXPECT_TRUE(hud()->getJoinAllianceWidget()->isVisible());
        }
    }
    // The rows change the scene's mode directly, so it is put back to the city before the stage is
    // taken down.
    scene->setSceneMode(MainScene::City);
}

// ---- The alliance recommendation.

constexpr const char* kOpenAlliance =
    "{\"cmd\":\"egra\",\"params\":{\"response_status\":200,\"alliance\":{\"id\":\"a7\",\"name\":\"Iron Wolves\","
    "\"short_name\":\"IW\",\"leader_nickname\":\"Brak\",\"leader_head\":2,\"is_open\":1}}}";
// The counterpart of the open alliance: is_open is 0, so the window offers applying instead of
// joining. The empty short name must leave no empty brackets in the title.
constexpr const char* kClosedAlliance =
    "{\"cmd\":\"egra\",\"params\":{\"response_status\":200,\"alliance\":{\"id\":\"a9\",\"name\":\"Salt Court\","
    "\"short_name\":\"\",\"leader_nickname\":\"Ysolde\",\"is_open\":0}}}";

TEST_F(NewMenuLayerOffersTest, TheRecommendationIsAskedForBetweenFiveAndFifteenSecondsAfterTheTutorialAndShown) {
    hud()->showAllianceRecommand();
    // 49 steps of a tenth of a second make 4.9 seconds, just short of the shortest delay.
    step(1.0f / 10, 49);
    EXPECT_EQ(sentCount("gra"), 0u) << "not before five seconds";
    // Fifteen seconds and the frame on which the delay starts.
    step(1.0f / 10, 105);
    EXPECT_EQ(sentCount("gra"), 1u);
    step(1.0f, 20);
    EXPECT_EQ(sentCount("gra"), 1u) << "asked once";

    answerAtTheScriptedServer("gra", kOpenAlliance);
    auto* window = dynamic_cast<NewAllianceRecommendWindow*>(hud()->getRecommendWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getParent(), hud());
    EXPECT_EQ(window->getLocalZOrder(), 9999);
    EXPECT_FLOAT_EQ(window->getPositionY(), 150);
    EXPECT_EQ(window->getAnchorPoint(), engine::Vec2(0, 0));
    EXPECT_EQ(hud_test::textOf(window->getLayout(), "Label_right"), "(IW)Iron Wolves");
    EXPECT_EQ(hud_test::textOf(window->getLayout(), "Label_left"), "Brak");
    // An open alliance creates the join button and no apply button, so the getter for the other
    // one returns null.
    ASSERT_NE(window->getJoinButton(), nullptr);
    EXPECT_EQ(window->getApplyButton(), nullptr);

    std::filesystem::create_directories("pictures");
    std::ofstream("pictures/hud_alliance_recommendation.txt") << scene->dump();
    const engine::ScenePictureResult picture =
        engine::writeScenePicture(scene, "pictures/hud_alliance_recommendation.png");
    EXPECT_TRUE(picture.written) << picture.error;

    // A second recommendation replaces the first window.
    answerAtTheScriptedServer("gra", kClosedAlliance);
    auto* second = dynamic_cast<NewAllianceRecommendWindow*>(hud()->getRecommendWindow());
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(hud_test::textOf(second->getLayout(), "Label_right"), "Salt Court");
    // Counted among the HUD's children, because the getter alone would not reveal an old window
    // that was still attached behind the new one.
    int windows = 0;
    for (engine::Node* child : hud()->getChildren())
        windows += dynamic_cast<NewAllianceRecommendWindow*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(windows, 1);

    // A tap on the window outside its buttons keeps it; the apply button
    // sends "aja" and closes it.
    tapChild(second->getLayout(), "Label_text");
    EXPECT_EQ(hud()->getRecommendWindow(), second);
    ASSERT_NE(second->getApplyButton(), nullptr);
    // Button_right is the window's action button in both kinds: for a closed alliance it sends
    // "aja", and for an open one it sends "ja".
    tapChild(second->getLayout(), "Button_right");
    EXPECT_EQ(hud()->getRecommendWindow(), nullptr);
    ASSERT_EQ(sentCount("aja"), 1u);
    EXPECT_EQ(client.sent().back().getParams().at("alliance_id").asString(), "a9");
}

TEST_F(NewMenuLayerOffersTest, AnAnswerWithoutAnAllianceShowsNothingAndInvitationsNeedTheNewJoinProcess) {
    hud()->showAllianceRecommand();
    // Fifteen one-second steps cover the longest delay, and one more covers the frame on which the
    // delay starts, so the request that the answer needs has been sent.
    step(1.0f, 16);
    answerAtTheScriptedServer("gra", "{\"cmd\":\"egra\",\"params\":{\"response_status\":200}}");
    EXPECT_EQ(hud()->getRecommendWindow(), nullptr);

    engine::ValueMap invitation{
        {"alliance", engine::Value(engine::ValueMap{{"id", engine::Value("a3")}, {"name", engine::Value("Ash")}})}};
    post("ui_get_alliance_invitation", &invitation);
    EXPECT_EQ(hud()->getRecommendWindow(), nullptr) << "the new join process is off";

    // Switches the new process on through the global data, as a configuration would. The same
    // invitation, posted again, now opens the window, so the setting is read when the invitation
    // arrives.
    writeShippedGlobalData("<key>new_join_alliance_process</key><string>true</string>");
    engine::FileUtils::getInstance().addSearchPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/");
    post("ui_get_alliance_invitation", &invitation);
    auto* window = dynamic_cast<NewAllianceRecommendWindow*>(hud()->getRecommendWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getAlliance()->getId(), "a3");
    // The close button closes it without a request.
    tapChild(window->getLayout(), "Button_close");
    EXPECT_EQ(hud()->getRecommendWindow(), nullptr);
    // Neither joining nor applying was sent, so closing is a plain refusal without a word to the
    // server.
    EXPECT_EQ(sentCount("ja") + sentCount("aja"), 0u);
}

TEST_F(NewMenuLayerOffersTest, TheRecommendationWindowsLayoutHoldsEachNamedWidgetOfItsKind) {
    engine::Widget* layout = engine::LayoutReader::load(NewAllianceRecommendWindow::kLayout);
    ASSERT_NE(layout, nullptr);
    // The cast gives null for a missing widget as well as for one of another kind, so one check
    // covers both ways the layout could fall out of step with the window.
    for (const char* name : {"Label_left", "Label_right", "Label_text"})
        EXPECT_NE(dynamic_cast<engine::Text*>(ui_get_child_widget(layout, name)), nullptr) << name;
    for (const char* name : {"Button_left", "Button_right", "Button_close"})
        EXPECT_NE(dynamic_cast<engine::Button*>(ui_get_child_widget(layout, name)), nullptr) << name;
    EXPECT_NE(dynamic_cast<engine::ImageView*>(ui_get_child_widget(layout, "Image_face")), nullptr);
}

TEST_F(NewMenuLayerOffersTest, AnOpenAllianceIsJoinedAtOnceAndTheMoreButtonOpensTheAllianceEntry) {
    // The leader's name is given as a language key, which the window must look up before showing
    // it. The alliance has no short name, so its title is the plain name.
    engine::ValueMap open{{"alliance", engine::Value(engine::ValueMap{{"id", engine::Value("a5")},
                                                                      {"name", engine::Value("Kestrels")},
                                                                      {"leader_nickname", engine::Value("302006")},
                                                                      {"is_open", engine::Value(1)}})}};
    // Opens the window by the notification alone, with no request to the server, so the later
    // counts of "ja" come from the buttons.
    post("ui_get_recommend_alliance", &open);
    auto* window = dynamic_cast<NewAllianceRecommendWindow*>(hud()->getRecommendWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(hud_test::textOf(window->getLayout(), "Label_left"), "Monsters") << "a leader name that is a key";
    EXPECT_EQ(hud_test::textOf(window->getLayout(), "Label_right"), "Kestrels");
    // Hidden while the city is edited, back afterwards.
    post("ui_enter_building_edit_mode");
    EXPECT_FALSE(window->isVisible());
    // The tap falls where the button is, but the hidden window must not take it: otherwise the
    // player would join while editing the city.
    tapChild(window->getLayout(), "Button_right");
    EXPECT_EQ(sentCount("ja"), 0u) << "a hidden window takes no tap";
    post("ui_did_exit_building_edit_mode");
    EXPECT_TRUE(window->isVisible());
    tapChild(window->getLayout(), "Button_right");
    EXPECT_EQ(hud()->getRecommendWindow(), nullptr);
    ASSERT_EQ(sentCount("ja"), 1u);
    EXPECT_EQ(client.sent().back().getParams().at("alliance_id").asString(), "a5");
    // The letter id is sent even without an invitation letter, as 0.
    EXPECT_EQ(client.sent().back().getParams().at("from_invited_letter_id").asInt(), 0);

    post("ui_get_recommend_alliance", &open);
    // The window is looked up again because the first one was closed by the join; the old pointer
    // must not be used any more.
    window = dynamic_cast<NewAllianceRecommendWindow*>(hud()->getRecommendWindow());
    ASSERT_NE(window, nullptr);
    tapChild(window->getLayout(), "Button_left");
    step();
    EXPECT_EQ(hud()->getRecommendWindow(), nullptr);
    EXPECT_TRUE(isOpen(screen_tag::kNewJoinAllianceLayer)) << "no alliance yet: the join screen";
    // The count is still the one from the first window: the more button opens a screen and joins
    // nothing.
    EXPECT_EQ(sentCount("ja"), 1u);
}

// ---- The join-alliance reward.

TEST_F(NewMenuLayerOffersTest, TheJoinAllianceRewardsGemsFlyOncePerPlayerAndAGemlessRewardPlaysNothing) {
    // The reward passes through two notifications. "ui_main_ui_updated" takes it out of the tips
    // and keeps it pending, and "ui_show_join_alliance_reward_effect" plays it and sets the local
    // mark. With no gems the mark stays 0.
    tips({{"join_alliance_reward", engine::Value(engine::ValueMap{{"diamond", engine::Value(0)}})}});
    post("ui_main_ui_updated");
    post("ui_show_join_alliance_reward_effect");
    EXPECT_EQ(LocalDataManager::getInstance()->getJoinAllianceReward(), 0) << "no gems, no effect";

    tips({{"join_alliance_reward", engine::Value(engine::ValueMap{{"diamond", engine::Value(50)}})}});
    // The notifications come in the wrong order here: the reward is still in the tips, so there is
    // nothing pending to play and the mark must not be spent.
    post("ui_show_join_alliance_reward_effect");
    EXPECT_EQ(LocalDataManager::getInstance()->getJoinAllianceReward(), 0) << "not taken from the tips yet";
    post("ui_main_ui_updated");
    EXPECT_TRUE(hud()->isJoinAllianceRewardPending());
    // The entry is erased as it is taken, so a later update cannot collect the same reward a
    // second time.
    EXPECT_EQ(GameUser::getInstance()->getTips().count("join_alliance_reward"), 0u);
    post("ui_show_join_alliance_reward_effect");
    // Playing clears the pending state and sets the mark to 1, and that mark is what blocks the
    // reward of 70 gems below.
    EXPECT_FALSE(hud()->isJoinAllianceRewardPending());
    EXPECT_EQ(LocalDataManager::getInstance()->getJoinAllianceReward(), 1);

    // Once per player: a later reward is taken but plays nothing.
    tips({{"join_alliance_reward", engine::Value(engine::ValueMap{{"diamond", engine::Value(70)}})}});
    post("ui_main_ui_updated");
    post("ui_show_join_alliance_reward_effect");
    EXPECT_EQ(LocalDataManager::getInstance()->getJoinAllianceReward(), 1);
}

}  // namespace
