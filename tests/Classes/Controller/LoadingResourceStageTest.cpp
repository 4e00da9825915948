// The resource loading stage with the real table store: a table load that
// fails ends the load at once with its outcome; one that completes lets the
// stage end as usual.
#include "Controller/LoadingController.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../Config/TableDatabaseFile.h"
#include "../Plugin/RecordingPlatformClient.h"
#include "Config/ConfigManager.h"
#include "Constants/AppConstants.h"
#include "Constants/ConfigConstants.h"
#include "Constants/LoadingConstants.h"
#include "Data/GlobalData.h"
#include "LoadingFixture.h"
#include "LogCapture.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/MTNotificationQueue.h"
#include "Plugin/SFSClient.h"
#include "Plugin/Security/AESUtil.h"
#include "Plugin/ThreadNotificationCenter.h"
#include "Plugin/ZUBFileUtil.h"
#include "base/RefCounted.h"
#include "core/Engine.h"
#include "core/Clock.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "net/HttpClient.h"
#include "net/ScriptedHttpTransport.h"
#include "platform/FileUtils.h"

using engine::ValueMap;
using LC = LoadingController;

namespace {

// The config_url that SetUp writes, with md5.json added; the transport answers this exact address,
// so the two have to change together.
const std::string kMd5Url = "http://cfg.test/res/md5.json";
// Matched as a prefix because the status address ends in a query with the device uid filled in.
const std::string kStatusPrefix = "http://status.test/";

// Row 7 is the one the retry test looks up with getSoundDesc(7). The truncated case encrypts this
// same text before cutting it.
const char* const kDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="sound_des"><row id="7" key="click" res="button" priority="2" duration="300"/></table>
</database>)";

engine::HttpTransportReply ok(const std::string& body) {
    engine::HttpTransportReply reply;
    reply.body = body;
    return reply;
}

// The database file and the table load belong to the fixture beside the scripted network, so a
// test decides separately what the tables contain, when they load and when the status is answered.
// SetUp and TearDown must stay repeatable on one object, since the failure test runs them once
// more for each of its cases.
class LoadingResourceStageTest : public LoadingFixture {
protected:
    // Replies, settings and observers are in place before the controller is fetched, and a test
    // calls initLoading only after that. No database is written here: a test that writes none
    // loads without one.
    void SetUp() override {
        // The failure test calls SetUp again on the same object; records left from the case before
        // would count as outcomes of the next.
        outcomes.clear();
        payloads.clear();
        useScriptedHttp();
        transport->setReply(kMd5Url, ok("{\"version_control\":{\"cv\":\"1.0.5\"}}"));
        transport->setPrefixReply(kStatusPrefix, ok("{\"server\":{\"maintaince\":0,\"ip\":\"h.test\",\"port\":9001,"
                                                    "\"port1\":9002,\"port2\":9003,\"zone\":\"z\"}}"));
        writeShippedGlobalData("<key>config_url</key><string>http://cfg.test/res/</string>"
                               "<key>server_status_url</key><string>" + kStatusPrefix + "s?uid=%s</string>");
        database = std::make_unique<TableDatabaseFile>();
        // The fixture holds the reference from new until TearDown releases it. The observer has to
        // exist before initLoading, or the stage's request for the tables would go unheard.
        tables = new TableLoad();
        attachDeviceAndQueues();
        // Successful and failing ends are recorded together, so comparing outcomes with a single
        // name also proves that none of the other names was posted.
        recordOutcomes({LOADING_RESOURCE_LOADING_FAILED, LOADING_LOGIN_FINISHED_EVENT, LOADING_SERVER_UNDER_MAINTAINCE,
                        LOADING_NETWORK_ERROR, LOADING_NETWORK_NOT_REACHABLE, LOADING_SHOW_LOGIN_WINDOW,
                        LOADING_SHOW_PINCODE_WINDOW, LOADING_LOGIN_VERSION_ERROR});
        controller = LC::getInstance();
        ASSERT_NE(controller, nullptr);
    }

    // The base goes first: it takes away the frame hook that drains the queues, and only then is
    // the table observer released.
    void TearDown() override {
        LoadingFixture::TearDown();
        tables->release();
    }

    // Counts the calls whose name starts with "connect "; rfind with position 0 looks only at the
    // start. The trailing space keeps a longer word such as "connected" out of the count.
    std::size_t connects() const {
        std::size_t n = 0;
        for (const std::string& c : platform.callNames()) n += c.rfind("connect ", 0) == 0 ? 1 : 0;
        return n;
    }

    std::unique_ptr<TableDatabaseFile> database;
    TableLoad* tables = nullptr;
};

// One way to spoil the database: write puts the file in place and returns false if that failed,
// and name labels the case in a failure message.
struct BadDatabase {
    const char* name;
    std::function<bool(const TableDatabaseFile&)> write;
};

// The missing case writes nothing and reports success, since SetUp leaves no database behind.
const std::vector<BadDatabase>& badDatabases() {
    static const std::vector<BadDatabase> cases = {
        {"missing", [](const TableDatabaseFile&) { return true; }},
        {"empty", [](const TableDatabaseFile& f) { return f.writeRaw(""); }},
        {"truncated", [](const TableDatabaseFile& f) {
             // The encrypted text is cut, not the XML, so the file ends in the middle of the
             // cipher data.
             const std::string whole = aes_encrypt(kDatabase);
             return f.writeRaw(whole.substr(0, whole.size() / 2));
         }},
        {"a broken row", [](const TableDatabaseFile& f) {
             // Goes through the same write as the good database, so only the markup is bad: the
             // quote opened at key is never closed.
             return f.write("<database><table name=\"sound_des\"><row id=\"7\" key=\"click></table></database>");
         }},
    };
    return cases;
}

}  // namespace

// Whether the status was answered before the failed load or not, a failed
// table load ends the load in the frames right after it.
TEST_F(LoadingResourceStageTest, AFailedTableLoadEndsTheLoadAtOnceWithItsOutcome) {
    // Two orders of arrival times four bad databases make eight runs.
    for (bool answeredFirst : {false, true}) {
        for (const BadDatabase& bad : badDatabases()) {
            SCOPED_TRACE(std::string(bad.name) + (answeredFirst ? ", the status answered first" : ""));
            // Each case on a fresh engine and a fresh controller.
            TearDown();
            // Comes between TearDown and SetUp so that SetUp's getInstance gives a controller of
            // the new engine life. The first TearDown undoes the framework's own SetUp, and the
            // framework's last TearDown closes the eighth case.
            engine::Engine::reset();
            SetUp();
            // Has to follow SetUp, which replaces the database object, and precede initLoading,
            // which sets off the load.
            ASSERT_TRUE(bad.write(*database));
            LogCapture log;
            if (answeredFirst) {
                // The status is answered while the tables still load: the
                // login waits for them, and no attempt begins.
                tables->hold();
                controller->initLoading();
                ASSERT_TRUE(runUntil([&] { return controller->getLoginState() == LC::CheckServerMaintainceOK; }));
                // Ten further frames give a login that wrongly ignores the tables time to show
                // itself.
                run(10);
                EXPECT_EQ(controller->getLoginState(), LC::CheckServerMaintainceOK);
                EXPECT_EQ(connects(), 0u);
                EXPECT_TRUE(outcomes.empty());
                // Without a request held back, letGo would load nothing and the wait below would
                // run out for the wrong reason.
                ASSERT_TRUE(tables->asked());
                tables->letGo();
            } else {
                controller->initLoading();
            }
            // The load takes one worker pass; its outcome one more frame.
            ASSERT_TRUE(runUntil([&] { return !outcomes.empty(); }, 30));
            EXPECT_EQ(outcomes, std::vector<std::string>{LOADING_RESOURCE_LOADING_FAILED});
            // payloads runs parallel to outcomes, so entry 0 belongs to the failure. A missing
            // message reads as an empty text and fails the search below.
            const std::string message = payloads[0]["message"].asString();
            EXPECT_NE(message.find("step 1 (config/Database.yy)"), std::string::npos) << message;
            EXPECT_TRUE(log.contains("LoadingController load failed: "));
            EXPECT_EQ(controller->getUpdateState(), LC::FinishedLoadError);
            // In the runs answered first this was CheckServerMaintainceOK a moment ago, so the
            // failure also takes the login state back.
            EXPECT_EQ(controller->getLoginState(), LC::LoginNone);

            // Nothing of the load goes on behind the failure: no login, no
            // second outcome, whatever answers still come.
            const std::size_t attempts = connects();
            // 120 frames of half a second make 60 seconds of frame time, in which a timer left
            // over from the load would fire.
            run(120, 0.5f);
            // A late completion notice, posted by hand, must not turn FinishedLoadError into a
            // finished stage.
            engine::NotificationCenter::getInstance().postNotification(UI_CONFIG_LOADING_FINISHED);
            run(3, 1.0f / 30.0f);
            EXPECT_EQ(outcomes.size(), 1u);
            EXPECT_EQ(connects(), attempts);
            if (answeredFirst) {
                EXPECT_EQ(connects(), 0u);
            }
            EXPECT_EQ(controller->getUpdateState(), LC::FinishedLoadError);
        }
    }
}

// The player's retry starts the whole load again, and a mended database ends
// the stage as usual.
TEST_F(LoadingResourceStageTest, ARetryWithTheTablesInPlaceEndsTheStageAsUsual) {
    // Nothing has been written yet, so this first load fails as in the missing case.
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return !outcomes.empty(); }, 30));
    ASSERT_EQ(outcomes, std::vector<std::string>{LOADING_RESOURCE_LOADING_FAILED});

    ASSERT_TRUE(database->write(kDatabase));
    // Cleared before the retry, so the empty check at the end speaks of the second load alone.
    outcomes.clear();
    controller->initLoading();
    ASSERT_TRUE(runUntil([&] { return controller->getUpdateState() == LoadingController::ResourceLoadingOK; }, 30));
    EXPECT_EQ(ConfigManager::getInstance()->getCount(), ConfigManager::getInstance()->getTotal());
    // The error text of the first load must not outlive a good one.
    EXPECT_EQ(ConfigManager::getInstance()->getLoadError(), "");
    EXPECT_NE(ConfigManager::getInstance()->getSoundDesc(7), nullptr);
    // A few more frames let an outcome still waiting in the queues come out before the check.
    run(3, 1.0f / 30.0f);
    EXPECT_TRUE(outcomes.empty());
}
