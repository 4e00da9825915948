/*
 * Exercises LoadingController from its file-list request to the end of the login, with no real
 * network: HTTP answers are scripted, platform calls are recorded, and table loads can be held
 * back and let go. A test scripts its replies first, then calls initLoading() and runs frames
 * until the update state or login state reaches a given value. After that it checks what was
 * requested, which connections were made, and which outcome notifications were posted. Replies and
 * shipped files have to be in place before the step that reads them. Tests that loop over cases
 * rebuild the engine between them, because the controller, the transport and the local data are
 * shared state.
 */
#include "Controller/LoadingController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../Config/TableDatabaseFile.h"
#include "../Plugin/RecordingPlatformClient.h"
#include "2d/TextureCache.h"
#include "Config/ConfigManager.h"
#include "Constants/AppConstants.h"
#include "Config/LanguageConfig.h"
#include "Constants/ConfigConstants.h"
#include "Constants/DownloadConstants.h"
#include "Constants/LoadingConstants.h"
#include "Controller/AudioController.h"
#include "Controller/LanguageDownloadController.h"
#include "Data/GlobalData.h"
#include "Data/LocalDataManager.h"
#include "Logic/Account/Handler/JoinZoneHandler.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/Security/MD5Util.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "Plugin/ZUBFileUtil.h"
#include "audio/AudioEngine.h"
#include "base/RefCounted.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"
#include "platform/FileUtils.h"
#include "LoadingFixture.h"
#include "WriteLeftovers.h"

using engine::Value;
using engine::ValueMap;
using LC = LoadingController;

namespace {

// Ends in a slash, so a file's request address is this base plus its name in the list, such as
// "json/a.json". The same base goes into the shipped settings, which is how the controller comes
// to ask for kMd5Url.
const std::string kConfigBase = "http://cfg.test/res/";
const std::string kMd5Url = "http://cfg.test/res/md5.json";
// Status requests are matched by prefix because the rest is a filled-in query. The settings hold
// it with "&amp;" since they are XML; once parsed and filled it reads
// "s?uid=uid-1&new=0&ch=0&m=1".
const std::string kStatusPrefix = "http://status.test/";
const std::string kPack = "lang/pack-en.properties";

// Sets the body and leaves the reply's other fields at their defaults. An answer that arrives with
// a useless body is therefore also built with ok(), not with failure().
engine::HttpTransportReply ok(const std::string& body) {
    engine::HttpTransportReply reply;
    reply.body = body;
    return reply;
}

// A failure of the transport itself: an error text and an empty body.
engine::HttpTransportReply failure() {
    engine::HttpTransportReply reply;
    reply.error = "connection refused";
    return reply;
}

// Compares the controller's own counters, so it can serve directly as a runUntil condition. It
// also holds when there are no sounds to load at all.
bool soundsLoaded() {
    const AudioController* audio = AudioController::getInstance();
    return audio->getAudioCount() >= audio->getAudioTotal();
}

// Three addresses and three ports, which give the login 3 x 3 = 9 targets to try. The argument is
// the maintenance flag: 0 lets the login go on, 1 stops it.
std::string statusBody(int maintaince) {
    return "{\"server\":{\"maintaince\":" + std::to_string(maintaince) +
           ",\"ip\":\"h.test\",\"ipv4\":\"1.1.1.1\",\"ipv6\":\"v6.test\",\"port\":9001,\"port1\":9002,"
           "\"port2\":9003,\"zone\":\"z\",\"http_port\":8080}}";
}

// Adds to LoadingFixture the shipped settings, a small table database and a controllable table
// load, plus counters over the recorded requests and connections.
class LoadingControllerTest : public LoadingFixture {
protected:
    // The order matters: the scripted transport comes before anything that could send a request,
    // the settings before the database that joins their search path, and the outcome recorder
    // before any loading starts. An ASSERT that fails here leaves SetUp early, which is why
    // callers of restartController() check for fatal failures.
    void SetUp() override {
        useScriptedHttp();
        engine::TextureCache::getInstance();
        // Global settings and shipped files live in a search folder of their own.
        shipped = writeShippedGlobalData("<key>config_url</key><string>" + kConfigBase + "</string>"
                                         "<key>config_host</key><string>cfg.test</string>"
                                         "<key>server_status_url</key><string>" + kStatusPrefix +
                                         "s?uid=%s&amp;new=%d&amp;ch=%d&amp;m=%d</string>");
        ZUBFileUtil::createDirectory("package/plist");
        // A database of one table, so the store's steps all complete; made
        // after the settings folder, whose search path it joins.
        database = std::make_unique<TableDatabaseFile>();
        ASSERT_TRUE(database->write("<database><table name=\"sound_des\"><row id=\"7\" key=\"click\" res=\"button\""
                                   " priority=\"2\" duration=\"300\"/></table></database>"));
        // Created with one reference, which TearDown gives back. A restart makes a new object, so
        // each release is paired with its own creation.
        tableLoad = new TableLoad();
        // Made before the loading starts, as the controller loader does at the start.
        AudioController::getInstance();
        attachDeviceAndQueues();
        // Each of these posts lands in outcomes, with its payload at the same index in payloads. A
        // notification missing from this list, such as the ban, leaves no trace there, and some
        // tests count on that.
        recordOutcomes({LOADING_LOGIN_FINISHED_EVENT, LOADING_SERVER_UNDER_MAINTAINCE, LOADING_NETWORK_ERROR,
                        LOADING_NETWORK_NOT_REACHABLE, LOADING_SHOW_LOGIN_WINDOW, LOADING_SHOW_PINCODE_WINDOW,
                        LOADING_LOGIN_VERSION_ERROR, NETWORK_UPDATE_CHECK_FAILED});
        // The language pack's name follows the current language: the default one here.
        LanguageConfig::getInstance()->loadFile("");
        // The digest test uses kPack as the pack's file name. If the default language ever gave
        // another name, that test would be checking an ordinary file, so the mismatch is caught
        // here.
        ASSERT_EQ(LanguageDownloadController::getLanguageFileName(DOWNLOAD_TEXT_PACK), kPack);
    }

    void TearDown() override {
        // The base goes first, so the table load outlives whatever the base shuts down.
        LoadingFixture::TearDown();
        tableLoad->release();
    }

    // Binary mode keeps the bytes exactly as given, since some shipped files are compared by
    // digest. The path is joined as it stands, so the relative part has no leading slash, and its
    // folder has to exist already because a stream that cannot open writes nothing and reports
    // nothing here.
    void ship(const std::string& relative, const std::string& content) {
        std::ofstream(shipped + relative, std::ios::binary) << content;
    }

    // Counts whole-address matches in the current transport. After restartController() the
    // transport is new, so earlier requests are not in the sum.
    std::size_t requestsTo(const std::string& url) const {
        std::size_t n = 0;
        for (const auto& r : transport->requests()) n += r.url == url ? 1 : 0;
        return n;
    }
    // rfind with position 0 can match only at the very start, which makes it a plain "starts with"
    // test.
    std::size_t statusRequests() const {
        std::size_t n = 0;
        for (const auto& r : transport->requests()) n += r.url.rfind(kStatusPrefix, 0) == 0 ? 1 : 0;
        return n;
    }
    // Returns the login's targets in the order they were tried. "connect " is 8 characters long,
    // so "connect h.test:9001" becomes "h.test:9001".
    std::vector<std::string> connects() const {
        std::vector<std::string> out;
        for (const std::string& c : platform.callNames()) {
            if (c.rfind("connect ", 0) == 0) out.push_back(c.substr(8));
        }
        return out;
    }
    int count(const std::string& outcome) const {
        int n = 0;
        for (const auto& o : outcomes) n += o == outcome ? 1 : 0;
        return n;
    }

    // Update check skipped (no files), status answered, first login attempt
    // made, and the frames that preload the sounds run: the login's outcome
    // then waits for the tables at most.
    void startToLogin(int maintaince = 0) {
        // Version 1.0.5 is not newer than the client's, and the list names no files, so neither a
        // forced update nor a download comes between here and the status check.
        transport->setReply(kMd5Url, ok("{\"version_control\":{\"cv\":\"1.0.5\"}}"));
        transport->setPrefixReply(kStatusPrefix, ok(statusBody(maintaince)));
        controller = LC::getInstance();
        controller->initLoading();
        // Compares with >= because the state can move on within a frame; waiting for the exact
        // value could miss it. The current state is printed on failure to show where the login got
        // stuck.
        ASSERT_TRUE(runUntil([&] { return controller->getLoginState() >= LC::LoginByDefault; }))
            << controller->getLoginState();
        ASSERT_TRUE(runUntil(soundsLoaded));
    }

    // A fresh engine life set up as for a new test: a new controller and a
    // new transport (the table store keeps what it loaded).
    void restartController() {
        // ASSERTs inside SetUp return only from SetUp, so call this through
        // ASSERT_NO_FATAL_FAILURE. The fixture's own members, such as platform and outcomes, are
        // not cleared here; a loop that reads them has to clear them itself.
        TearDown();
        engine::Engine::reset();
        SetUp();
    }

    // The payload is this function's own copy and is gone when it returns, so listeners must
    // finish with it during the post. The tests rely on that direct delivery when they read the
    // controller's state on the very next line.
    static void post(const char* name, ValueMap values) {
        engine::NotificationCenter::getInstance().postNotification(name, &values);
    }
    static void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

    // Folder of the shipped files, as opposed to the writable folder that holds downloaded ones.
    // ship() appends names to it directly.
    std::string shipped;
    std::unique_ptr<TableDatabaseFile> database;
    // hold() keeps the table load from finishing, letGo() completes it, and asked() tells whether
    // a loading has requested it.
    TableLoad* tableLoad = nullptr;
};

}  // namespace

// Each pair pins one rule. 10 beats 9 as a number although it sorts lower as text; missing parts
// count as zero, so 1.0 equals 1.0.0; leading zeros do not count; equal numbers are decided by the
// suffix, b over a. The 20-digit parts exceed a 64-bit integer, so they cannot be compared by
// converting them to one, and the first part decides before .1 and .9 are looked at.
TEST(LoadingControllerHelpers, VersionsCompareAsDotSeparatedNumbers) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
    };
    const Case cases[] = {
        {"1.0.10", "1.0.9", 1}, {"1.0.6", "1.0.5", 1},   {"1.0.5", "1.0.5", 0},  {"1.0", "1.0.0", 0},
        {"1.0.5", "1.0.10", -1}, {"2", "10", -1},        {"007", "7", 0},        {"1.0.5b", "1.0.5a", 1},
        {"", "1", -1},           {"99999999999999999999.1", "99999999999999999998.9", 1},
    };
    for (const Case& c : cases) {
        // The result's size is not fixed, only its sign, so the check reduces it to -1, 0 or 1.
        const int r = LC::compareVersions(c.a, c.b);
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

// Joining leaves one separator at the junction: leading slashes of the name are dropped, and one
// is added when the base has none.
TEST(LoadingControllerHelpers, ConfigAddressesAndStatusTemplates) {
    EXPECT_EQ(LC::joinConfigUrl("http://h/res/", "/md5.json"), "http://h/res/md5.json");
    EXPECT_EQ(LC::joinConfigUrl("http://h/res", "json/a.json"), "http://h/res/json/a.json");
    // Slashes before the junction are the base's own.
    EXPECT_EQ(LC::joinConfigUrl("http://h//", "//x"), "http://h//x");
    // Values are used in order, whatever the placeholder's type, and arrive as text. In the second
    // template one value meets four placeholders: the first becomes "a", the other three become
    // empty, "%%" becomes "%" and the lone "%" at the end vanishes, which leaves four spaces
    // between "a" and "100%".
    EXPECT_EQ(LC::fillTemplate("u=%s&n=%d&c=%d&m=%d", {"id", "0", "0", "1"}), "u=id&n=0&c=0&m=1");
    // A template from the settings file never reads past the values it is given.
    EXPECT_EQ(LC::fillTemplate("%s %s %s %5.2f 100%% %", {"a"}), "a    100% ");
}

TEST_F(LoadingControllerTest, ANewerServerVersionForcesTheUpdateAndStops) {
    // The list also names a file the client does not have, so a controller that carried on past
    // the version check would have something to download.
    transport->setReply(kMd5Url, ok("{\"version_control\":{\"cv\":\"1.0.10\",\"url_0\":\"market://game\"},"
                                    "\"json/a.json\":\"0123456789abcdef0123456789abcdef\"}"));
    controller = LC::getInstance();
    controller->initLoading();
    EXPECT_EQ(controller->getLoadingPercent(), 0.0f);
    ASSERT_TRUE(runUntil([&] { return controller->getUpdateState() == LC::ForceUpdate; }));
    // Thirty more frames give a wrongly continued loading time to show itself as a second outcome,
    // a status request or a changed state.
    run(30);
    ASSERT_EQ(outcomes, std::vector<std::string>{NETWORK_UPDATE_CHECK_FAILED});
    EXPECT_EQ(payloads[0].at("url").asString(), "market://game");
    EXPECT_EQ(controller->getUpdateState(), LC::ForceUpdate);
    EXPECT_EQ(controller->getLoginState(), LC::LoginNone);
    EXPECT_EQ(statusRequests(), 0u);
    EXPECT_EQ(controller->getLoadingPercent(), 10.0f);
    // The time of the list is taken from the engine clock in milliseconds, so it must lie between
    // zero and now.
    EXPECT_GT(controller->getServerMd5Time(), 0);
    EXPECT_LE(controller->getServerMd5Time(), engine::Clock::nowMillis());
}

TEST_F(LoadingControllerTest, AnOlderOrEqualServerVersionGoesOn) {
    // Covers equal, older in the last part, and older in the first part. 0.9.99 is the telling
    // one: its last number is larger, but the first part has already decided.
    for (const char* cv : {"1.0.5", "1.0.4", "0.9.99"}) {
        SCOPED_TRACE(cv);
        ASSERT_NO_FATAL_FAILURE(restartController());
        transport->setReply(kMd5Url, ok(std::string("{\"version_control\":{\"cv\":\"") + cv + "\"}}"));
        transport->setPrefixReply(kStatusPrefix, ok(statusBody(0)));
        controller = LC::getInstance();
        controller->initLoading();
        // With no files in the list the digest check is skipped; >= also accepts the later states
        // that the loading may have reached by then. ForceUpdate could satisfy that too, hence the
        // separate check that follows.
        ASSERT_TRUE(runUntil([&] { return controller->getUpdateState() >= LC::MD5ValidateSkip; }));
        EXPECT_NE(controller->getUpdateState(), LC::ForceUpdate);
    }
}

// Each entry stands for one decision. "same" and the language pack match their digests and are not
// requested. "changed" is stale and gets replaced. "tampered" is answered with bytes that do not
// fit its digest. "shipped" is stale in the writable folder but right in the shipped one. The path
// with ".." and the entry whose digest is an array must be passed over.
TEST_F(LoadingControllerTest, TheDigestListFetchesOnlyChangedFilesAndKeepsOnlyVerifiedBytes) {
    const std::string same = "{\"same\":1}";
    const std::string fresh = "{\"fresh\":true}";
    const std::string shippedBody = "{\"shipped\":2}";
    const std::string packText = "K1=hello world";
    ZUBFileUtil::createDirectory("json");
    ZUBFileUtil::createDirectory("lang");
    // These copies go to the writable folder, where they stand for files downloaded earlier. They
    // have to exist before initLoading(), since the controller compares them with the list.
    ZUBFileUtil::saveFile("json/same.json", same);
    ZUBFileUtil::saveFile("json/changed.json", "{\"old\":0}");
    ZUBFileUtil::saveFile("json/tampered.json", "{\"keep\":0}");
    ZUBFileUtil::saveFile("json/shipped.json", "{\"stale\":9}");
    ZUBFileUtil::saveFile(kPack, packText);
    ship("config/shipped.json", shippedBody);

    ValueMap list{
        {"version_control", Value(ValueMap{{"loading", Value("pic_2")}})},
        {"json/same.json", Value(md5_hex(same))},
        {"json/changed.json", Value(md5_hex(fresh))},
        {"json/tampered.json", Value(md5_hex("{\"real\":1}"))},
        {"json/shipped.json", Value(md5_hex(shippedBody))},
        {"../json/escape.json", Value(md5_hex("x"))},
        {"json/list.json", Value(engine::ValueVector{Value(1)})},
        {kPack, Value(md5_hex(packText))},
    };
    // The text is put together by hand because two entries are not strings: version_control is an
    // object and json/list.json an array. The opening brace makes the size 1, so a comma is
    // written before every entry but the first.
    std::string body = "{";
    for (const auto& e : list) {
        if (body.size() > 1) body += ",";
        body += "\"" + e.first + "\":";
        if (e.first == "version_control") body += "{\"loading\":\"pic_2\"}";
        else if (e.first == "json/list.json") body += "[1]";
        else body += "\"" + e.second.asString() + "\"";
    }
    body += "}";
    transport->setReply(kMd5Url, ok(body));
    transport->setReply(kConfigBase + "json/changed.json", ok(fresh));
    transport->setReply(kConfigBase + "json/tampered.json", ok("{\"forged\":1}"));
    transport->setPrefixReply(kStatusPrefix, ok(statusBody(0)));

    controller = LC::getInstance();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getUpdateState() >= LC::ResourceDownloadOK; }));

    // Both sets hold the same two names. The tampered file counts as finished even though its
    // bytes were thrown away, so one bad answer neither blocks the stage nor turns it into an
    // error.
    const LC::FileSet expected{{"json/changed.json", "json/changed.json"},
                               {"json/tampered.json", "json/tampered.json"}};
    EXPECT_EQ(controller->getDownloadFiles(), expected);
    EXPECT_EQ(controller->getFinishedFiles(), expected);
    EXPECT_NE(controller->getUpdateState(), LC::ResourceDownloadError);
    // Requested in name order, once each.
    EXPECT_EQ(requestsTo(kConfigBase + "json/changed.json"), 1u);
    EXPECT_EQ(requestsTo(kConfigBase + "json/tampered.json"), 1u);
    EXPECT_EQ(requestsTo(kConfigBase + "json/same.json"), 0u);
    // Looks for the name with its ".." resolved; the comparison of the download set above covers
    // the name as the list spells it.
    EXPECT_EQ(requestsTo(kConfigBase + "json/escape.json"), 0u);
    EXPECT_EQ(ZUBFileUtil::getFile("json/changed.json"), fresh);
    // The forged body is not kept; the old copy stays and nothing half-written is left.
    EXPECT_EQ(ZUBFileUtil::getFile("json/tampered.json"), "{\"keep\":0}");
    EXPECT_TRUE(writeLeftovers(engine::FileUtils::getInstance().getWritablePath()).empty());
    // The shipped copy matches: the downloaded one goes.
    EXPECT_FALSE(ZUBFileUtil::isFileExist("json/shipped.json"));
    EXPECT_EQ(LocalDataManager::getInstance()->getLoadingPicture(""), "pic_2");
    // All eight entries stay in the map, including those that are never downloaded, so the map's
    // size says nothing about how many files are fetched.
    EXPECT_EQ(controller->getServerMd5Map().size(), list.size());
    // The download ends in the status check.
    ASSERT_TRUE(runUntil([&] { return statusRequests() > 0; }));
}

TEST_F(LoadingControllerTest, AFailingDownloadIsRetriedToItsLimitThenTheGameLoadsWithWhatItHas) {
    transport->setReply(kMd5Url, ok("{\"json/a.json\":\"" + md5_hex("{\"a\":\"new\"}") + "\"}"));
    transport->setPrefixReply(kStatusPrefix, ok(statusBody(0)));
    const std::string url = kConfigBase + "json/a.json";
    // Nine failing replies are queued but six requests are expected: one try and five retries. The
    // spare replies show that the controller stops at its own limit and not because the script ran
    // out.
    transport->addReply(url, ok("123456789"));  // 9 bytes: a failure
    for (int i = 0; i < 8; ++i) transport->addReply(url, failure());
    controller = LC::getInstance();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getUpdateState() >= LC::ResourceDownloadError; }));
    EXPECT_EQ(requestsTo(url), 6u);
    // No file is created for a download that never succeeded, and the loading still moves on to
    // the status check.
    EXPECT_FALSE(ZUBFileUtil::isFileExist("json/a.json"));
    EXPECT_TRUE(runUntil([&] { return statusRequests() > 0; }));
}

TEST_F(LoadingControllerTest, FiveFailedDownloadsThenAGoodOneStoreTheFile) {
    const std::string body = "{\"a\":\"new\"}";
    transport->setReply(kMd5Url, ok("{\"json/a.json\":\"" + md5_hex(body) + "\"}"));
    transport->setPrefixReply(kStatusPrefix, ok(statusBody(0)));
    const std::string url = kConfigBase + "json/a.json";
    // The queued failures are used up first and the standing reply answers afterwards, so the
    // sixth and last permitted request succeeds. Together with the test above this fixes the limit
    // from both sides.
    for (int i = 0; i < 5; ++i) transport->addReply(url, failure());
    transport->setReply(url, ok(body));
    controller = LC::getInstance();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getUpdateState() >= LC::ResourceDownloadOK; }));
    EXPECT_NE(controller->getUpdateState(), LC::ResourceDownloadError);
    EXPECT_EQ(requestsTo(url), 6u);
    EXPECT_EQ(ZUBFileUtil::getFile("json/a.json"), body);
}

TEST_F(LoadingControllerTest, AnUnreachableFileListLoadsTheGameAfterFourRequests) {
    transport->setReply(kMd5Url, failure());
    transport->setPrefixReply(kStatusPrefix, ok(statusBody(0)));
    controller = LC::getInstance();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getLoginState() >= LC::Login; }));
    // One request and three retries, a smaller limit than the six requests allowed for a single
    // file.
    EXPECT_EQ(requestsTo(kMd5Url), 4u);
    EXPECT_GE(controller->getUpdateState(), LC::MD5DownloadError);
}

TEST_F(LoadingControllerTest, MaintenanceIsShownOnlyOnceTheTablesAreLoaded) {
    // Held before the loading starts, so the tables cannot finish before the maintenance answer
    // arrives.
    tableLoad->hold();
    transport->setReply(kMd5Url, ok("{}"));
    transport->setPrefixReply(kStatusPrefix, ok(statusBody(1)));
    controller = LC::getInstance();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getLoginState() == LC::ServerUnderMaintaince; }));
    run(30);
    EXPECT_TRUE(outcomes.empty());
    // The login side already knows about the maintenance, but the update side is still loading.
    // The outcome needs both, so nothing is posted yet.
    EXPECT_EQ(controller->getUpdateState(), LC::ResourceLoading);
    EXPECT_TRUE(connects().empty());
    EXPECT_TRUE(soundsLoaded());
    ASSERT_TRUE(tableLoad->asked());
    // Confirms that the hold really left tables unloaded; otherwise the silence checked above
    // would prove nothing.
    EXPECT_LT(ConfigManager::getInstance()->getCount(), ConfigManager::getInstance()->getTotal());
    tableLoad->letGo();  // the load completes and posts its finish
    ASSERT_TRUE(runUntil([&] { return !outcomes.empty(); }));
    // Further frames show that the window is asked for once and not on every pass.
    run(30);
    EXPECT_EQ(outcomes, std::vector<std::string>{LOADING_SERVER_UNDER_MAINTAINCE});
    EXPECT_EQ(controller->getUpdateState(), LC::FinishedMaintaince);
}

TEST_F(LoadingControllerTest, TheStatusCheckGivesUpAfterSixFailuresAndTheLoginStartsAnyway) {
    transport->setReply(kMd5Url, ok("{}"));
    // The request succeeds but its body is no status, so it counts as a failed answer just like a
    // refused connection. After six of them the login begins with no stored address.
    transport->setPrefixReply(kStatusPrefix, ok("short"));
    controller = LC::getInstance();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getLoginState() >= LC::Login; }));
    EXPECT_EQ(statusRequests(), 6u);
    EXPECT_EQ(LocalDataManager::getInstance()->getUserBalanceIp(0), "");
}

TEST_F(LoadingControllerTest, AValidStatusAfterFailuresStoresTheEndpoint) {
    transport->setReply(kMd5Url, ok("{}"));
    const std::string statusUrl = kStatusPrefix + "s?uid=uid-1&new=0&ch=0&m=1";
    // Queued for the exact filled-in address, so they also prove that the template was filled with
    // these values. An empty server object is a failed answer; the sixth request falls through to
    // the prefix reply.
    for (int i = 0; i < 5; ++i) transport->addReply(statusUrl, ok("{\"server\":{}}"));
    transport->setPrefixReply(kStatusPrefix, ok(statusBody(0)));
    controller = LC::getInstance();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getLoginState() >= LC::LoginByDefault; }));
    EXPECT_EQ(statusRequests(), 6u);
    LocalDataManager* local = LocalDataManager::getInstance();
    EXPECT_EQ(local->getUserBalanceIp(0), "h.test");
    // Index 8 is the ninth attempt. Ports change after every three addresses, so 8 / 3 = 2 selects
    // the third port, 9003.
    EXPECT_EQ(local->getUserBalancePort(8), 9003);
    EXPECT_EQ(local->getUserBalanceZone(), "z");
    EXPECT_EQ(local->getUserBalanceHttpPort(), 8080);
}

TEST_F(LoadingControllerTest, AStatusAnswerWithAnUnusableEndpointIsAFailedAnswer) {
    struct Case {
        const char* server;    // the "server" object's members after "maintaince"
        const char* storedIp;  // null: a failed answer, asked again
    };
    // The first two rows are accepted: ports 1 and 65535 are the ends of the range, a port may be
    // a numeric string, and a name may end in a dot. The rest each break one rule. 0, 65536 and -1
    // are out of range, and 4294976297 is 4294967296 + 9001, which would pass if it were cut to 32
    // bits before the range check. The bad hosts have a space, a leading hyphen, an empty label,
    // an octet over 255, a non-hex digit or a path.
    const Case cases[] = {
        {R"("ip":"h.test","ipv4":"1.1.1.1","ipv6":"2001:db8::1","port":1,"port1":65535,"port2":"9003")", "h.test"},
        {R"("ip":"game-1.example.org.","ipv6":"","zone":"z")", "game-1.example.org."},  // empty and absent stay so
        {R"("ip":"h.test","port":0)", nullptr},
        {R"("ip":"h.test","port":65536)", nullptr},
        {R"("ip":"h.test","port1":-1)", nullptr},
        {R"("ip":"h.test","port2":4294976297)", nullptr},  // would wrap to 9001
        {R"("ip":"h.test","port":"abc")", nullptr},
        {R"("ip":"h.test","port":[9001])", nullptr},
        {R"("ip":"bad host","port":9001)", nullptr},
        {R"("ip":"-h.test","port":9001)", nullptr},
        {R"("ip":"h..test","port":9001)", nullptr},
        {R"("ipv4":"1.2.3.999","port":9001)", nullptr},
        {R"("ipv6":"::g","port":9001)", nullptr},
        {R"("ip":"h.test/x","port":9001)", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.server);
        ASSERT_NO_FATAL_FAILURE(restartController());
        const std::size_t before = statusRequests();
        transport->setReply(kMd5Url, ok("{}"));
        transport->setPrefixReply(kStatusPrefix, ok(std::string("{\"server\":{\"maintaince\":0,") + c.server + "}}"));
        controller = LC::getInstance();
        controller->initLoading();
        ASSERT_TRUE(runUntil([&] { return controller->getLoginState() >= LC::Login; }));
        // The request count is what separates the cases: one for an accepted answer, six for a
        // refused one, since both end in a login. The stored address alone would not do, because
        // rows without an "ip" would leave it empty either way.
        EXPECT_EQ(statusRequests() - before, c.storedIp != nullptr ? 1u : 6u);
        EXPECT_EQ(LocalDataManager::getInstance()->getUserBalanceIp(0), c.storedIp != nullptr ? c.storedIp : "");
    }
    // Under maintenance the endpoint is not used: the window shows whatever it holds.
    ASSERT_NO_FATAL_FAILURE(restartController());
    transport->setReply(kMd5Url, ok("{}"));
    // The port and host here would both be refused without maintenance, yet the state is reached,
    // so the flag is looked at before the endpoint.
    transport->setPrefixReply(kStatusPrefix, ok(R"({"server":{"maintaince":1,"port":0,"ip":"bad host"}})"));
    controller = LC::getInstance();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getLoginState() == LC::ServerUnderMaintaince; }));
}

TEST_F(LoadingControllerTest, TimedOutLoginsWalkEveryAddressWithEveryPortThenReportTheNetworkError) {
    startToLogin();
    // 2000 frames of 0.1 allow 200 of frame time. An attempt lasts about 15, so nine of them need
    // about 135.
    ASSERT_TRUE(runUntil([&] { return controller->getLoginState() == LC::NetworkError; }, 2000, 0.1f));
    // The address changes fastest: attempt n, counted from 0, takes address n % 3 and port n / 3.
    // Attempt 5 is therefore the third address with the second port, v6.test:9002.
    const std::vector<std::string> expected{"h.test:9001", "1.1.1.1:9001", "v6.test:9001",
                                            "h.test:9002", "1.1.1.1:9002", "v6.test:9002",
                                            "h.test:9003", "1.1.1.1:9003", "v6.test:9003"};
    EXPECT_EQ(connects(), expected);
    run(3);
    EXPECT_EQ(outcomes, std::vector<std::string>{LOADING_NETWORK_ERROR});
    EXPECT_EQ(controller->getUpdateState(), LC::FinishedNetworkError);
    // Long enough for several more time-outs, so a tenth connection would show up here.
    run(100, 0.5f);
    EXPECT_EQ(connects().size(), 9u);
}

TEST_F(LoadingControllerTest, ASuccessInTheNinthAttemptStillWins) {
    startToLogin();
    // Stops as soon as the ninth connection is made, while that attempt is still open. The limit
    // must not be applied when the last attempt starts, only when it fails.
    ASSERT_TRUE(runUntil([&] { return connects().size() == 9; }, 2000, 0.1f));
    post(LOADING_USER_LOGIN_OK);
    run(3);
    EXPECT_EQ(outcomes, std::vector<std::string>{LOADING_LOGIN_FINISHED_EVENT});
    EXPECT_EQ(controller->getLoginState(), LC::LoginFinished);
}

TEST_F(LoadingControllerTest, ALoginBeforeTheAssetsEntersTheGameOnceTheyAreLoaded) {
    // The atlas waits for the test; the tables load as they come.
    ship("plist/bg-0.plist", "<plist/>");
    // Textures now stay pending until completeAsync() is called, so the test decides when the
    // atlas is finished.
    engine::TextureCache::getInstance().setAsyncAutoComplete(false);
    startToLogin();
    post(LOADING_USER_LOGIN_OK);
    // 60 frames of 0.5 are twice an attempt's time. A login timer still running would have opened
    // a second connection by then.
    run(60, 0.5f);
    EXPECT_TRUE(outcomes.empty());
    EXPECT_EQ(controller->getLoginState(), LC::LoginOK);
    EXPECT_EQ(connects().size(), 1u);  // the login timer counts no time now
    EXPECT_TRUE(soundsLoaded());
    EXPECT_EQ(controller->getUpdateState(), LC::ResourceLoading);
    ASSERT_EQ(engine::TextureCache::getInstance().getPendingAsyncCount(), 1u);
    engine::TextureCache::getInstance().completeAsync("plist/bg-0.pvr.ccz");
    ASSERT_TRUE(runUntil([&] { return !outcomes.empty(); }));
    run(30);
    // A repeated login success after the game was entered must not post the finished event again.
    post(LOADING_USER_LOGIN_OK);
    run(3);
    EXPECT_EQ(outcomes, std::vector<std::string>{LOADING_LOGIN_FINISHED_EVENT});
    EXPECT_EQ(controller->getUpdateState(), LC::FinishedLoginOK);
}

// The login's attempt resets the lots and its answer fills the city from the
// tables: a status answer, good or failed, that comes while they load leaves
// the login waiting in the status check's state, with no connection and no
// timer, until the tables are whole; the attempt's time-out starts with it.
TEST_F(LoadingControllerTest, AStatusAnswerBeforeTheTablesAreWholeHoldsTheLoginUntilTheyAre) {
    // heldIn is the login state in which the controller waits: the status check's own result, not
    // a state of the login.
    struct Case {
        const char* label;
        bool statusAnswered;
        int heldIn;
    };
    const Case cases[] = {{"answered", true, LC::CheckServerMaintainceOK},
                          {"never answered", false, LC::CheckServerMaintainceError}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_NO_FATAL_FAILURE(restartController());
        // The recorder keeps the previous case's calls, which would otherwise be counted as
        // connections of this one.
        platform.clear();
        tableLoad->hold();
        transport->setReply(kMd5Url, ok("{}"));
        transport->setPrefixReply(kStatusPrefix, c.statusAnswered ? ok(statusBody(0)) : ok("short"));
        controller = LC::getInstance();
        controller->initLoading();
        ASSERT_TRUE(runUntil([&] { return controller->getLoginState() == c.heldIn; }));
        // Twice an attempt's time: nothing times out, nothing connects.
        run(60, 0.5f);
        EXPECT_EQ(controller->getLoginState(), c.heldIn);
        EXPECT_TRUE(connects().empty());
        EXPECT_TRUE(outcomes.empty());
        EXPECT_EQ(controller->getLoginRetryTimes(), 0);
        ASSERT_TRUE(tableLoad->asked());
        tableLoad->letGo();
        // Five frames are enough because the tables' finish itself starts the login; nothing has
        // to time out first.
        ASSERT_TRUE(runUntil([&] { return controller->getLoginState() == LC::LoginByDefault; }, 5));
        EXPECT_EQ(ConfigManager::getInstance()->getCount(), ConfigManager::getInstance()->getTotal());
        EXPECT_EQ(connects().size(), 1u);
        // 20 frames of 0.5 make 10, less than an attempt's time. Had the timer been running since
        // the status answer, the 30 spent waiting above would already have used it up and a second
        // connection would appear here.
        run(20, 0.5f);
        EXPECT_EQ(connects().size(), 1u) << "the attempt's time-out counts from its start";
        ASSERT_TRUE(runUntil([&] { return connects().size() == 2; }, 40, 0.5f));
    }
}

// Once the tables are whole (a later loading loads none), the status answer
// starts the login at once: no new finish is waited for.
TEST_F(LoadingControllerTest, AStatusAnswerAfterTheTablesAreWholeLogsInAtOnce) {
    startToLogin();
    // A precondition for the rest: the counts must already be equal, since they are what lets the
    // login start without a new finish.
    ASSERT_EQ(ConfigManager::getInstance()->getCount(), ConfigManager::getInstance()->getTotal());
    // The next loading's own finish never comes.
    tableLoad->hold();
    // Drops the first loading's connection, so the one counted below belongs to the second.
    platform.clear();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getLoginState() == LC::LoginByDefault; }));
    EXPECT_EQ(connects().size(), 1u);
    // The second loading did ask for the tables and was never answered, so the login cannot have
    // waited for that answer.
    EXPECT_TRUE(tableLoad->asked());
}

TEST_F(LoadingControllerTest, APinCodeRequestShowsItsWindowAndTheAnswerStartsANewAttempt) {
    startToLogin();
    // Without a pending pin code this must not open a second connection while the first attempt is
    // running.
    post(UI_PINCODE_DO_LOGIN);  // ignored outside the pin-code state
    EXPECT_EQ(connects().size(), 1u);
    post(UI_SHOW_PINCODE_INPUT_WINDOW, ValueMap{{"email", Value("lord@game.test")}});
    EXPECT_EQ(controller->getLoginState(), LC::LoginPincode);
    run(2);
    ASSERT_EQ(outcomes, std::vector<std::string>{LOADING_SHOW_PINCODE_WINDOW});
    EXPECT_EQ(payloads[0].at("email").asString(), "lord@game.test");
    run(60, 0.5f);  // no time-out while the player types
    EXPECT_EQ(connects().size(), 1u);
    post(UI_PINCODE_DO_LOGIN);
    EXPECT_EQ(controller->getLoginState(), LC::LoginByDefault);
    // Read without running a frame: the answer opens the new connection within the post itself.
    EXPECT_EQ(connects().size(), 2u);
}

TEST_F(LoadingControllerTest, AnAccountChangeLogsInWithTheChosenType) {
    startToLogin();
    post(UI_SHOW_LOGIN_WINDOW);
    run(2);
    EXPECT_EQ(outcomes, std::vector<std::string>{LOADING_SHOW_LOGIN_WINDOW});
    // The chosen type is kept until the login request arrives; 2 leads to LoginByEmail instead of
    // the LoginByDefault of the first attempt.
    controller->changeAccount(2);
    post(UI_ACCOUNT_DO_LOGIN);
    EXPECT_EQ(controller->getLoginState(), LC::LoginByEmail);
}

TEST_F(LoadingControllerTest, AVersionRefusalShowsTheUpdateWindow) {
    startToLogin();
    // Without a payload there is no address to show, so the attempt carries on as if nothing had
    // come.
    post(UI_LOADING_VERSION_ERROR);  // no payload: nothing
    EXPECT_EQ(controller->getLoginState(), LC::LoginByDefault);
    post(UI_LOADING_VERSION_ERROR, ValueMap{{"url", Value("market://update")}});
    run(2);
    ASSERT_EQ(outcomes, std::vector<std::string>{LOADING_LOGIN_VERSION_ERROR});
    EXPECT_EQ(payloads[0].at("url").asString(), "market://update");
    EXPECT_EQ(controller->getUpdateState(), LC::FinishedVersionError);
    // Two attempt times pass without a new connection, so the refusal also stopped the login
    // timer.
    run(60, 0.5f);
    EXPECT_EQ(connects().size(), 1u);
}

TEST_F(LoadingControllerTest, ABanOrMaintenanceRefusalEndsTheLoginInsteadOfRetrying) {
    // The two differ in what gets recorded. The maintenance notification is among the recorded
    // outcomes, so the test's own post counts as one; the ban is not, so it leaves zero. Any
    // higher number would mean the controller posted it again.
    for (const char* refusal : {LOADING_USER_BANNED, LOADING_SERVER_UNDER_MAINTAINCE}) {
        SCOPED_TRACE(refusal);
        platform.clear();
        outcomes.clear();
        ASSERT_NO_FATAL_FAILURE(restartController());
        startToLogin();
        post(refusal, ValueMap{{"endtime", Value("1")}});
        EXPECT_EQ(controller->getLoginState(), LC::LoginRefused);
        run(100, 0.5f);
        EXPECT_EQ(connects().size(), 1u);
        // The loading screen heard the refusal itself; nothing is posted again.
        EXPECT_EQ(outcomes.size(), std::string(refusal) == LOADING_SERVER_UNDER_MAINTAINCE ? 1u : 0u);
    }
}

TEST_F(LoadingControllerTest, RefusedLoginAnswersFailTheirAttemptsAtOnceAndEndTheStage) {
    // Answers that are no player state, as the server's join answer would bring them.
    const ValueMap refused[] = {
        ValueMap{},
        ValueMap{{"general", ValueMap{}}, {"village", ValueMap{}}, {"queue", ValueMap{}}},
        ValueMap{{"user", ValueMap{}}, {"general", ValueMap{}}, {"village", Value(7)}, {"queue", ValueMap{}}},
        ValueMap{{"response_status", Value("ok")}, {"user", ValueMap{}}},
        ValueMap{{"response_status", ValueMap{}}},
    };
    startToLogin();
    // The five answers are taken in turn, so nine attempts use each at least once. They are an
    // empty map, one without a user, one whose village is a number, one whose status is text, and
    // one whose status is a map.
    for (int attempt = 0; attempt < 9; ++attempt) {
        SCOPED_TRACE(attempt);
        // Attempts on the addresses with every port: each refused within its first frames.
        ASSERT_EQ(connects().size(), static_cast<std::size_t>(attempt + 1));
        JoinZoneHandler::getInstance()->handle(refused[attempt % 5]);
        // Two frames are far less than an attempt's time, so the next connection can come only
        // from the refusal and not from a time-out.
        run(2);
    }
    // All nine targets are used up, just as with time-outs, and the stage ends with the same
    // single network error.
    EXPECT_EQ(controller->getLoginRetryTimes(), 9);
    EXPECT_EQ(controller->getLoginState(), LC::NetworkError);
    EXPECT_EQ(outcomes, std::vector<std::string>{LOADING_NETWORK_ERROR});
    EXPECT_EQ(controller->getUpdateState(), LC::FinishedNetworkError);
    // A late refusal after the stage ended changes nothing.
    JoinZoneHandler::getInstance()->handle(ValueMap{});
    run(100, 0.5f);
    EXPECT_EQ(connects().size(), 9u);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(LoadingControllerTest, AUserDataErrorOnTheLoginAnswerWaitsForTheReload) {
    startToLogin();
    // A numeric status is handled differently from the malformed ones above: the attempt stays
    // open. A refused answer would have led to a second connection within the same two frames.
    JoinZoneHandler::getInstance()->handle(ValueMap{{"response_status", Value(300)}});
    run(2);
    EXPECT_EQ(controller->getLoginState(), LC::LoginByDefault);
    EXPECT_EQ(connects().size(), 1u);
}

// The bar: 40 at the stage's start, then 14 for the atlases, 30 for the
// tables and 14 for the sounds, each by its owner's count.
TEST_F(LoadingControllerTest, ThePercentFollowsTheSoundsTheTablesAndTheAtlases) {
    // Thirteen sheets are shipped but eleven names are expected, which fits bg-0 and mail-0 to
    // mail-9: bg-2 comes after the missing bg-1, and mail-10 goes past the single digits. The
    // files have to be there before the controller is asked for its names.
    ship("plist/bg-0.plist", "<plist/>");
    ship("plist/bg-2.plist", "<plist/>");
    for (int i = 0; i <= 10; ++i) ship("plist/mail-" + std::to_string(i) + ".plist", "<plist/>");
    engine::TextureCache::getInstance().setAsyncAutoComplete(false);
    tableLoad->hold();
    transport->setReply(kMd5Url, ok("{}"));
    transport->setPrefixReply(kStatusPrefix, ok(statusBody(0)));
    controller = LC::getInstance();
    const std::vector<std::string> names = controller->getUIResourceNames();
    ASSERT_EQ(names.size(), 11u);
    EXPECT_EQ(names.front(), "plist/bg-0");
    EXPECT_EQ(names.back(), "plist/mail-9");
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getUpdateState() == LoadingController::ResourceLoading; }));
    // The sounds come in a few per frame: the bar moves with them.
    ASSERT_TRUE(runUntil([&] { return controller->getLoadingPercent() > 40.0f; }));
    // Catches the bar part of the way through the sounds, strictly between 40 and 40 + 14 = 54,
    // which shows that it moves with each sound and not in one jump.
    EXPECT_FALSE(soundsLoaded());
    EXPECT_LT(controller->getLoadingPercent(), 54.0f);
    ASSERT_TRUE(runUntil(soundsLoaded));
    run(2);
    EXPECT_FLOAT_EQ(controller->getLoadingPercent(), 54.0f);
    tableLoad->letGo();
    run(2);
    // 54 + 30 for the tables. The atlases' 14 are still open, so the stage cannot be finished yet.
    EXPECT_FLOAT_EQ(controller->getLoadingPercent(), 84.0f);
    EXPECT_FALSE(controller->getUpdateState() == LoadingController::ResourceLoadingOK);
    for (int i = 0; i < 11; ++i) {
        // One pending load at a time: completing a sheet is what starts the next, and two frames
        // are enough for it.
        ASSERT_EQ(engine::TextureCache::getInstance().getPendingAsyncCount(), 1u) << i;
        engine::TextureCache::getInstance().completeAsync(names[static_cast<std::size_t>(i)] + ".pvr.ccz");
        run(2);
    }
    EXPECT_TRUE(controller->getUpdateState() == LoadingController::ResourceLoadingOK);
    // The eleven sheets one after the other, and no more.
    EXPECT_EQ(engine::TextureCache::getInstance().getPendingAsyncCount(), 0u);
}

// No atlas to load counts as loaded: the bar is defined and full for them.
TEST_F(LoadingControllerTest, ThePercentIsDefinedWithNoAtlasToLoad) {
    tableLoad->hold();
    transport->setReply(kMd5Url, ok("{}"));
    transport->setPrefixReply(kStatusPrefix, ok(statusBody(0)));
    controller = LC::getInstance();
    // No sheet was shipped in this test, so the atlas share is 0 of 0 and must not be worked out
    // by dividing.
    ASSERT_TRUE(controller->getUIResourceNames().empty());
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getUpdateState() == LoadingController::ResourceLoading && soundsLoaded(); }));
    run(2);
    EXPECT_FLOAT_EQ(controller->getLoadingPercent(), 68.0f);  // 40 + 14 + 0 + 14
    EXPECT_FALSE(controller->getUpdateState() == LoadingController::ResourceLoadingOK);
    tableLoad->letGo();
    // The atlases and sounds are complete by now, so the tables alone were holding the stage back.
    ASSERT_TRUE(runUntil([&] { return controller->getUpdateState() > LC::ResourceLoading; }));
    EXPECT_TRUE(controller->getUpdateState() == LoadingController::ResourceLoadingOK);
}

TEST_F(LoadingControllerTest, AReloadRestartsTheMachine) {
    transport->setReply(kMd5Url, ok("{}"));
    transport->setPrefixReply(kStatusPrefix, ok(statusBody(0)));
    controller = LC::getInstance();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getLoginState() >= LC::LoginByDefault; }));
    // With no scene reloader set, the controller restarts itself during the post: the states and
    // the retry count are already back at the beginning on the next line.
    post(UI_RELOAD_GAME_EVENT);
    EXPECT_EQ(controller->getUpdateState(), LC::MD5Download);
    EXPECT_EQ(controller->getLoginState(), LC::LoginNone);
    EXPECT_EQ(controller->getLoginRetryTimes(), 0);
    int reloads = 0;
    // Once set, the reloader is called, once for each event. It refers to a local variable, so it
    // must not be called after this test's body has ended.
    controller->setSceneReloader([&] { ++reloads; });
    post(UI_RELOAD_GAME_EVENT);
    EXPECT_EQ(reloads, 1);
}

TEST_F(LoadingControllerTest, TheLoadingMusicPlaysOnlyWhenSwitchedOn) {
    transport->setReply(kMd5Url, ok("{}"));
    controller = LC::getInstance();
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    // The load's music starts on its first timer pass.
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return !audio.getPreloadedMusic().empty(); }));
    EXPECT_EQ(audio.getPreloadedMusic(),
              (std::vector<std::string>{"audio/loading.mp3", "audio/city.mp3", "audio/world.mp3"}));
    EXPECT_EQ(audio.getCurrentMusic(), "audio/loading.mp3");
    EXPECT_TRUE(audio.isMusicLooping());
    // Empties the preload list, so the second wait cannot be satisfied by the first loading's
    // entries.
    audio.resetForTests();
    LocalDataManager::getInstance()->setUserMusicOn(false);
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return !audio.getPreloadedMusic().empty(); }));
    // The switch affects playing, not preloading: all three tracks are still prepared, but none
    // becomes the current music.
    EXPECT_EQ(audio.getPreloadedMusic().size(), 3u);
    EXPECT_EQ(audio.getCurrentMusic(), "");
}

TEST_F(LoadingControllerTest, ReachabilityProbesLogTheNetworkKindAndTheTargetOnlyWithItsKeys) {
    controller = LC::getInstance();
    struct Case {
        const char* name;
        ValueMap payload;
        bool network;
        std::vector<std::string> calls;
    };
    // The calls column is empty wherever a needed key is missing: "ip" for a host, "ip" and "port"
    // for a socket. The third row has a port that a host probe ignores, and an unreachable network
    // that does not stop the probe.
    const std::vector<Case> cases{
        {LOADING_RESOURCE_HOST_WILL_CHECK, {{"ip", Value("cfg.test")}}, true, {"isHostReachable cfg.test"}},
        {LOADING_RESOURCE_HOST_WILL_CHECK, {}, true, {}},
        {LOADING_HOST_WILL_CHECK, {{"ip", Value("h.test")}, {"port", Value(1)}}, false, {"isHostReachable h.test"}},
        {LOADING_SOCKET_WILL_CHECK, {{"ip", Value("h.test")}, {"port", Value(9001)}}, true,
         {"isSocketReachable h.test:9001"}},
        {LOADING_SOCKET_WILL_CHECK, {{"ip", Value("h.test")}}, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform.clear();
        platform.networkReachable = c.network;
        post(c.name, c.payload);
        EXPECT_EQ(platform.callNames(), c.calls);
    }
    post(LOADING_SOCKET_WILL_CHECK);  // no payload: nothing
    // The controller answers these notifications from its creation on. initLoading() was never
    // called, and a probe must not start a loading by itself.
    EXPECT_EQ(controller->getUpdateState(), LC::Idle);
}
