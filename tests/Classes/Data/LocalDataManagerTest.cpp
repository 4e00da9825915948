/*
 * Checks LocalDataManager, which keeps the device's and each player's settings in the engine's
 * UserStore. Most tests write through a setter, then either read the raw store key or restart the
 * store and read again, which separates values held in memory from those flushed to disk. Keys of
 * player settings begin with the player's id, taken from GameUser or from the last id stored on
 * the device, so tests set the id before such a call. Other tests cover the choice of server
 * endpoint, the recorded file digests, and the reports sent when a login notification arrives.
 */
#include "Data/LocalDataManager.h"

#include <gtest/gtest.h>

#include "TableReset.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../Config/Tutorial/TutorialSteps.h"
#include "../Plugin/Kivo/FakePlatformSDK.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Controller/BuildingController.h"
#include "Data/Alliance/AllianceFilterData.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/GlobalData.h"
#include "Plugin/FacebookSDK.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/ThreadSafeFileUtils.h"
#include "Plugin/ZUBFileUtil.h"
#include "core/Clock.h"
#include "core/Engine.h"
#include "core/NotificationCenter.h"
#include "platform/FileUtils.h"
#include "platform/UserStore.h"
#include "PlatformStandIn.h"

namespace {

engine::UserStore& store() { return engine::UserStore::getInstance(); }
LocalDataManager* local() { return LocalDataManager::getInstance(); }
// What the next run of the game reads back.
void restartStore() { store().resetForTests(); }

// Keeps the reported levels in order so that a test can count them. The other calls are empty and
// reach no platform service.
class RecordingFacebook : public FacebookPlatformSDK {
public:
    std::vector<int32_t> levels;
    void logAchievedLevel(int32_t level) override { levels.push_back(level); }
    void logCompletedTutorial(const std::string&) override {}
    void openURL(const std::string&, const std::string&) override {}
    void login(FacebookLoginCallback) override {}
    void logout() override {}
    void inviteFriends(const std::string&, const std::string&) override {}
};

// Global settings of the given build mode, as the package would carry them.
void useGlobalSettings(const std::string& mode) {
    engine::FileUtils& files = engine::FileUtils::getInstance();
    const std::string dir = files.getWritablePath() + "settings_" + mode + "/";
    // Directories are named relative to the writable path and made parent first. They must exist
    // before the stream below opens, as a stream does not create folders.
    ZUBFileUtil::createDirectory("settings_" + mode);
    ZUBFileUtil::createDirectory("settings_" + mode + "/config");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the settings are read again.
    std::ofstream(dir + "config/global_data.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
        << "<key>production_mode</key><string>" << mode << "</string>"
        << "<key>config_host</key><string>prod.host</string>"
        << "<key>config_test_host</key><string>test.host</string>"
        << "</dict></plist>";
    // The path is changed before the purge, so the next use of GlobalData loads the new file and
    // not the table of the previous mode.
    files.setSearchPaths({dir});
    GlobalData::purge();
}

}  // namespace

// With nothing stored, each getter gives its own default, and these are not uniformly zero: most
// switches start on, the login type is 1, and -1 stands for no pin and for a guide trigger never
// set. getServerType returns the fallback passed to it, and getLoadingPicture returns the name it
// was asked for.
TEST(LocalDataManagerTest, AFreshDeviceAnswersTheDefaults) {
    EXPECT_FALSE(local()->isNewUser());
    EXPECT_EQ(local()->getUserLastLoginType(), 1);
    EXPECT_EQ(local()->getUserBindedEmail(), "");
    EXPECT_EQ(local()->getUserBindedEmailPassword(), "");
    EXPECT_EQ(local()->getUserTempPincode(), -1);
    EXPECT_EQ(local()->getSFSLastLoginPort(), 0);
    EXPECT_EQ(local()->getServerType(7), 7);
    EXPECT_EQ(local()->getABTestCode(), 0);
    EXPECT_EQ(local()->getLoadingPicture("loading_bg"), "loading_bg");
    EXPECT_EQ(local()->getUserBalanceHttpPort(), 0);
    EXPECT_FALSE(local()->userShouldShowQuestIcon());
    EXPECT_TRUE(local()->userShouldShowTutorialWindow());
    EXPECT_TRUE(local()->userShouldShowGatherGoldTips());
    EXPECT_TRUE(local()->isUserMusicOn());
    EXPECT_TRUE(local()->isUserMusicEffectOn());
    EXPECT_TRUE(local()->isIdleGuideOn());
    EXPECT_TRUE(local()->isTaskGuideOn());
    EXPECT_TRUE(local()->isMarchHeroAlertOn());
    EXPECT_EQ(local()->getDiamondCostAlert(), 1);
    EXPECT_EQ(local()->getJoinAllianceReward(), 0);
    EXPECT_EQ(local()->getBlogLastOpenTime(), 0);
    EXPECT_EQ(local()->getGuideTrigger("never"), -1);
    EXPECT_EQ(local()->getClientMD5("a.json"), "");
    EXPECT_EQ(local()->getClientMD5Time("a.json"), 0);
}

TEST(LocalDataManagerTest, PerUserKeysArePlayerIdFollowedByTheName) {
    // Before any login on a fresh device the key is the name itself.
    EXPECT_EQ(local()->getUserKey("user_set_music"), "user_set_music");
    EXPECT_TRUE(local()->isUserMusicOn());

    GameUser::getInstance()->setId("1001");
    local()->setUserMusicOn(false);
    // The key is the id directly followed by the name, with no separator, and the switch is stored
    // as the text "0".
    EXPECT_EQ(store().getStringForKey("1001user_set_music"), "0");
    EXPECT_FALSE(local()->isUserMusicOn());

    // Another player on the device keeps his own switch.
    GameUser::getInstance()->setId("1002");
    EXPECT_TRUE(local()->isUserMusicOn());

    // Without a session the last player of the device counts.
    GameUser::getInstance()->setId("");
    store().setStringForKey("jux_user_id", "1001");
    EXPECT_EQ(local()->getUserId(), "1001");
    EXPECT_FALSE(local()->isUserMusicOn());
}

// Follows one filter through its life: zeros on first reading, the same object on later calls,
// stored under the player's key, reread when the id changes, and reread from the store after an
// engine reset.
TEST(LocalDataManagerTest, EachPlayerHasHisOwnStoredAllianceFilter) {
    GameUser::getInstance()->setId("1001");
    const std::shared_ptr<AllianceFilterData> fresh = local()->getAllianceFilterData();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->getLanuageFilter(), 0);
    EXPECT_EQ(fresh->getPreferenceFilter(), 0);
    EXPECT_EQ(local()->getAllianceFilterData(), fresh) << "read once, then the same record";

    fresh->setLanuageFilter(AllianceLanguageFilterEnglish);
    fresh->setPreferenceFilter(AlliancePreferenceFilterKills);
    local()->setAllianceFilterData(fresh);
    const engine::ValueMap stored = local()->getUserValueMap("alliance_filter_data_key");
    EXPECT_EQ(stored.at("language").asInt(), 2);
    EXPECT_EQ(stored.at("preference").asInt(), 1);
    // Null is ignored: it neither clears the stored filter nor drops the record in memory.
    local()->setAllianceFilterData(nullptr);
    EXPECT_EQ(local()->getAllianceFilterData(), fresh);

    GameUser::getInstance()->setId("1002");
    EXPECT_EQ(local()->getAllianceFilterData()->getLanuageFilter(), 0) << "another player reads his own";

    GameUser::getInstance()->setId("1001");
    EXPECT_EQ(local()->getAllianceFilterData()->getLanuageFilter(), 2);
    // The reset drops the record held in memory. Without it the text written straight to the store
    // below would not be seen, because the filter is read just once per player.
    engine::Engine::reset();
    GameUser::getInstance()->setId("1001");
    store().setStringForKey("1001alliance_filter_data_key", "{\"language\":1,\"preference\":3}");
    EXPECT_EQ(local()->getAllianceFilterData()->getLanuageFilter(), 1) << "read again after a reset";
    EXPECT_EQ(local()->getAllianceFilterData()->getPreferenceFilter(), 3);
}

TEST(LocalDataManagerTest, TheAllianceFilterIsReadOncePerPlayerAndStoredAsItsMap) {
    // Drops what earlier writes left unflushed, so the test starts from the store as it is on
    // disk.
    restartStore();
    GameUser::getInstance()->setId("2001");
    // The stored map lacks "preference", which must read as zero, the power filter, and must not
    // spoil the language that is there.
    store().setStringForKey("2001alliance_filter_data_key", "{\"language\": 2}");
    const std::shared_ptr<AllianceFilterData> filter = local()->getAllianceFilterData();
    ASSERT_NE(filter, nullptr);
    EXPECT_EQ(filter->getLanuageFilter(), AllianceLanguageFilterEnglish);
    EXPECT_EQ(filter->getPreferenceFilter(), AlliancePreferenceFilterPower);
    EXPECT_EQ(local()->getAllianceFilterData(), filter) << "the same record on later calls";

    filter->setPreferenceFilter(AlliancePreferenceFilterGifts);
    local()->setAllianceFilterData(filter);
    const engine::ValueMap stored = local()->getUserValueMap("alliance_filter_data_key");
    // Both fields are written out, also the one that was absent from the text first read.
    EXPECT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored.at("language").asInt(), 2);
    EXPECT_EQ(stored.at("preference").asInt(), 2);
    local()->setAllianceFilterData(nullptr);
    EXPECT_EQ(local()->getAllianceFilterData(), filter);

    // Another player reads his own filter, zeros when he stored none.
    GameUser::getInstance()->setId("2002");
    const std::shared_ptr<AllianceFilterData> other = local()->getAllianceFilterData();
    ASSERT_NE(other, nullptr);
    // The second player gets an object of his own; sharing one would let a change by him alter the
    // first player's filter.
    EXPECT_NE(other, filter);
    EXPECT_EQ(other->getLanuageFilter(), AllianceLanguageFilterUser);
    EXPECT_EQ(other->getPreferenceFilter(), AlliancePreferenceFilterPower);
    GameUser::getInstance()->setId("");
    restartStore();
}

// The retry count picks an address by its remainder and a port by its quotient: address retries %
// 3, port (retries / 3) % 3. For 7 that is address 1, "v4", and port index 2, which is 3. After
// nine tries the cycle starts over, and a negative count is treated as 0.
TEST(LocalDataManagerTest, BalanceServerRotatesAddressesThenPorts) {
    local()->setUserBalanceIp("host", "v4", "v6");
    local()->setUserBalancePort(1, 2, 3);
    struct Case {
        int retries;
        const char* ip;
        int port;
    };
    const std::vector<Case> cases = {{0, "host", 1}, {1, "v4", 1}, {2, "v6", 1}, {3, "host", 2}, {4, "v4", 2},
                                     {5, "v6", 2},   {6, "host", 3}, {7, "v4", 3}, {8, "v6", 3}, {9, "host", 1},
                                     {-4, "host", 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(local()->getUserBalanceIp(c.retries), c.ip) << c.retries;
        EXPECT_EQ(local()->getUserBalancePort(c.retries), c.port) << c.retries;
    }
}

// The restart stands for a new run of the game: it discards what was not flushed, so each value
// read afterwards must have reached the disk.
TEST(LocalDataManagerTest, SettingsSurviveARestartOfTheStore) {
    GameUser::getInstance()->setId("42");
    local()->setUserLastLoginType(2);
    local()->setUserBindedEmail("a@b.c");
    local()->setSFSLastLoginIp("127.0.0.1");
    local()->setSFSLastLoginPort(9933);
    local()->setUserBalanceIp("h", "4", "6");
    local()->setUserBalancePort(10, 11, 12);
    // Guide triggers are stored as a map, which is not flushed by its own setter. The setters
    // called after it carry it to disk; were this the last call, the trigger would be lost in the
    // restart.
    local()->setGuideTrigger("first_march", 3);  // map: durable with the next flush
    local()->setDiamondCostAlert(5);
    local()->setUserBalanceZone("kingdom");

    restartStore();
    EXPECT_EQ(local()->getUserLastLoginType(), 2);
    EXPECT_EQ(local()->getUserBindedEmail(), "a@b.c");
    EXPECT_EQ(local()->getSFSLastLoginIp(), "127.0.0.1");
    EXPECT_EQ(local()->getSFSLastLoginPort(), 9933);
    EXPECT_EQ(local()->getUserBalanceIp(2), "6");
    // Retry 8 selects port index 8 / 3 = 2, the last of 10, 11 and 12, so the check covers the
    // third port as well.
    EXPECT_EQ(local()->getUserBalancePort(8), 12);
    EXPECT_EQ(local()->getGuideTrigger("first_march"), 3);
    EXPECT_EQ(local()->getDiamondCostAlert(), 5);
    EXPECT_EQ(local()->getUserBalanceZone(), "kingdom");
}

// A map can be read back at once but is gone after a restart unless something else flushes the
// store. Code that must not lose a map has to see to the flush.
TEST(LocalDataManagerTest, MapsAreWrittenWithoutAFlush) {
    local()->setDeviceValueMap("m", {{"a", 1}});
    EXPECT_EQ(local()->getDeviceValueMap("m").at("a").asInt(), 1);
    restartStore();
    EXPECT_TRUE(local()->getDeviceValueMap("m").empty());

    // A map with an empty name is not stored at all.
    local()->setDeviceValueMap("", {{"a", 1}});
    EXPECT_FALSE(store().hasKey(""));
    // An array, broken text, a bare string and an empty text are not JSON objects, and each reads
    // as an empty map.
    for (const char* text : {"[1,2]", "not json", "\"text\"", ""}) {
        store().setStringForKey("bad", text);
        EXPECT_TRUE(local()->getDeviceValueMap("bad").empty()) << text;
    }
}

// Marking the player as new forgets the last address, port and zone together, so that the login
// does not return to the old server. Passing false leaves the three untouched.
TEST(LocalDataManagerTest, NewUserClearsTheLastEndpointOnlyWhenTrue) {
    local()->setSFSLastLoginIp("1.2.3.4");
    local()->setSFSLastLoginPort(1);
    local()->setSFSLastLoginZone("z");
    local()->setNewUser(false);
    EXPECT_EQ(local()->getSFSLastLoginIp(), "1.2.3.4");
    EXPECT_FALSE(local()->isNewUser());
    local()->setNewUser(true);
    EXPECT_TRUE(local()->isNewUser());
    EXPECT_EQ(local()->getSFSLastLoginIp(), "");
    EXPECT_EQ(local()->getSFSLastLoginPort(), 0);
    EXPECT_EQ(local()->getSFSLastLoginZone(), "");
}

// The balance server and the last endpoint belong to one server type, so a change of type must
// drop both; otherwise the next login would go to a server of the old type.
TEST(LocalDataManagerTest, ChangingServerTypeForgetsTheBalanceServerAndEndpoint) {
    local()->setUserBalanceIp("h", "4", "6");
    local()->setUserBalancePort(1, 2, 3);
    local()->setUserBalanceZone("z");
    local()->setUserBalanceHttpPort(80);
    local()->setSFSLastLoginIp("1.2.3.4");
    local()->setServerType(1);
    EXPECT_EQ(local()->getServerType(0), 1);
    // Nine retries cover each pairing of the three addresses with the three ports, so no single
    // slot can keep its old value unseen.
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(local()->getUserBalanceIp(r), "");
        EXPECT_EQ(local()->getUserBalancePort(r), 0);
    }
    EXPECT_EQ(local()->getUserBalanceZone(), "");
    EXPECT_EQ(local()->getUserBalanceHttpPort(), 0);
    EXPECT_EQ(local()->getSFSLastLoginIp(), "");
}

TEST(LocalDataManagerTest, TheWholeBalanceEndpointIsWrittenAtOnceAndReplacesEveryPart) {
    // Old values are stored in each part first, so one that setUserBalance failed to replace would
    // show up below.
    local()->setUserBalanceIp("old", "1.1.1.1", "::1");
    local()->setUserBalancePort(1, 2, 3);
    local()->setUserBalanceZone("old_zone");
    local()->setUserBalanceHttpPort(81);
    local()->setUserBalance("h", "4", "6", 10, 11, 12, "kingdom", 8080);
    // The restart follows the single call directly, so that call must itself have flushed the
    // whole endpoint.
    restartStore();
    const char* addresses[] = {"h", "4", "6"};
    for (int r = 0; r < 9; ++r) {
        EXPECT_EQ(local()->getUserBalanceIp(r), addresses[r % 3]) << r;
        // Ports change every third retry: 0 to 2 give 10, 3 to 5 give 11, and 6 to 8 give 12.
        EXPECT_EQ(local()->getUserBalancePort(r), 10 + r / 3) << r;
    }
    EXPECT_EQ(local()->getUserBalanceZone(), "kingdom");
    EXPECT_EQ(local()->getUserBalanceHttpPort(), 8080);
}

// The build mode decides first. In "prod" the first key is used, even with server type 2. In
// "test" the second key is used, unless the server type is 1, which selects production.
TEST(LocalDataManagerTest, EnvironmentInfoFollowsBuildModeThenServerType) {
    useGlobalSettings("prod");
    local()->setServerType(2);
    EXPECT_EQ(local()->getEnvironmentInfo("config_host", "config_test_host"), "prod.host");

    useGlobalSettings("test");
    EXPECT_EQ(local()->getEnvironmentInfo("config_host", "config_test_host"), "test.host");
    local()->setServerType(1);
    EXPECT_EQ(local()->getEnvironmentInfo("config_host", "config_test_host"), "prod.host");

    // No build mode at all: the test entries unless the player chose production.
    useGlobalSettings("");
    local()->setServerType(0);
    EXPECT_EQ(local()->getEnvironmentInfo("config_host", "config_test_host"), "test.host");
}

// The getter must return the digest while the raw store text does not contain it. The restart
// shows that the value can be recovered from the stored text alone.
TEST(LocalDataManagerTest, TheBoundPasswordIsNotKeptInTheClear) {
    const std::string digest = "0123456789abcdef0123456789abcdef";
    local()->setUserBindedEmailPassword(digest);
    const std::string stored = store().getStringForKey("user_bind_email_password");
    EXPECT_FALSE(stored.empty());
    EXPECT_EQ(stored.find(digest), std::string::npos);
    EXPECT_EQ(local()->getUserBindedEmailPassword(), digest);
    restartStore();
    EXPECT_EQ(local()->getUserBindedEmailPassword(), digest);

    // Clearing the binding also puts the login type back to its default of 1.
    local()->clearUserAllBindInfo();
    EXPECT_EQ(local()->getUserBindedEmailPassword(), "");
    EXPECT_EQ(local()->getUserLastLoginType(), 1);

    // A digest an older build left in the clear is read, then enciphered.
    store().setStringForKey("user_bind_email_password", digest);
    // This read does the conversion, so it has to come before the look at the raw store; after it
    // the digest no longer appears there.
    EXPECT_EQ(local()->getUserBindedEmailPassword(), digest);
    EXPECT_EQ(store().getStringForKey("user_bind_email_password").find(digest), std::string::npos);
    // A damaged value reads as no password.
    store().setStringForKey("user_bind_email_password", "aes1:@@@");
    // The damaged text itself is not handed back, so a caller sees the same answer as when nothing
    // is stored.
    EXPECT_EQ(local()->getUserBindedEmailPassword(), "");
}

// The pin is held in memory and no key is written for it, neither at once nor after a restart.
TEST(LocalDataManagerTest, TheLoginPinLivesOnlyForTheSession) {
    local()->setUserTempPincode(1234);
    EXPECT_EQ(local()->getUserTempPincode(), 1234);
    EXPECT_FALSE(store().hasKey("pin_code_for_login"));
    restartStore();
    EXPECT_FALSE(store().hasKey("pin_code_for_login"));
    // The session is set back to no pin, so that the 4321 read below can come from the store
    // alone.
    local()->setUserTempPincode(-1);
    EXPECT_EQ(local()->getUserTempPincode(), -1);

    // One an older build left in the store is taken into the session.
    store().setIntegerForKey("pin_code_for_login", 4321);
    // Flushed so that the old value really is on disk. That it is gone after the next restart then
    // proves that the read removed it durably and not just in memory.
    store().flush();
    EXPECT_EQ(local()->getUserTempPincode(), 4321);
    restartStore();
    EXPECT_FALSE(store().hasKey("pin_code_for_login"));
}

// The first digest and its time are kept, even if the file changes, until a server list names a
// different digest for that file. Then both are dropped and the next update records them anew.
TEST(LocalDataManagerTest, ClientDigestsAreRecordedOnceUntilTheServerDiffers) {
    engine::Clock::useManualClock(1000);
    ASSERT_TRUE(ZUBFileUtil::saveFile("a.json", std::string("first")));
    const std::string firstMd5 = ThreadSafeFileUtils::getInstance()->md5(ZUBFileUtil::fullPathForFilename("a.json"));
    ASSERT_EQ(firstMd5.size(), 32u);

    local()->updateClientMD5("a.json");
    local()->updateClientMD5("missing.json");
    EXPECT_EQ(local()->getClientMD5("a.json"), firstMd5);
    EXPECT_EQ(local()->getClientMD5Time("a.json"), 1000);
    EXPECT_EQ(local()->getClientMD5("missing.json"), "");
    // A file that does not exist gets a time but an empty digest, so a recorded time does not show
    // that the file was there.
    EXPECT_EQ(local()->getClientMD5Time("missing.json"), 1000);

    engine::Clock::advance(500);
    ASSERT_TRUE(ZUBFileUtil::saveFile("a.json", std::string("second")));
    // The file now has other content and the clock reads 1500, yet neither value changes, because
    // an entry for this name exists already.
    local()->updateClientMD5("a.json");
    EXPECT_EQ(local()->getClientMD5("a.json"), firstMd5);
    EXPECT_EQ(local()->getClientMD5Time("a.json"), 1000);

    // The server agrees: nothing dropped; it lists another digest: dropped.
    local()->resetClientMD5({{"a.json", firstMd5}});
    EXPECT_EQ(local()->getClientMD5("a.json"), firstMd5);
    // Called without a list, resetClientMD5 takes it from this source. The digest "ffff" differs
    // from the recorded one, which is what triggers the drop.
    LocalDataManager::setServerMd5Source([] { return engine::ValueMap{{"a.json", "ffff"}}; });
    local()->resetClientMD5();
    EXPECT_EQ(local()->getClientMD5("a.json"), "");
    EXPECT_EQ(local()->getClientMD5Time("a.json"), 0);
    // A file the server does not list stays.
    EXPECT_EQ(local()->getClientMD5Time("missing.json"), 1000);

    local()->updateClientMD5("a.json");
    EXPECT_NE(local()->getClientMD5("a.json"), firstMd5);
    EXPECT_EQ(local()->getClientMD5("a.json").size(), 32u);
    // The time is that of the new record, 1000 + 500 = 1500, and not that of the first.
    EXPECT_EQ(local()->getClientMD5Time("a.json"), 1500);
}

// The triggers to reset come from the loaded tutorial steps. The two named there go to 0, even
// open_mail, which was never set; the step with an empty trigger is skipped and still reads -1;
// and "other", which no step names, keeps its 2.
TEST(LocalDataManagerTest, GuideTriggersResetToZeroForEveryConfiguredTrigger) {
    ASSERT_TRUE(tutorial_steps::load({
        {{"id", "990001"}, {"trigger", "open_mail"}},
        {{"id", "990002"}, {"trigger", ""}},
        {{"id", "990003"}, {"trigger", "first_march"}},
    }));
    local()->setGuideTrigger("first_march", 4);
    local()->setGuideTrigger("other", 2);
    local()->resetAllGuideTriggers();
    EXPECT_EQ(local()->getGuideTrigger("open_mail"), 0);
    EXPECT_EQ(local()->getGuideTrigger("first_march"), 0);
    EXPECT_EQ(local()->getGuideTrigger("other"), 2);
    EXPECT_EQ(local()->getGuideTrigger(""), -1);
    emptyTablesAtTheEngineReset();
}

TEST(LocalDataManagerTest, BlogTimeIsInServerSeconds) {
    engine::Clock::useManualClock(1700000000000);
    // The offset makes the server time differ from the device's by nearly two seconds, so a stamp
    // taken from the device's own clock would read 1700000000 and fail.
    GameUser::getInstance()->setTimeDiff(-1999);
    local()->updateBlogLastOpenTime();
    // 1,699,999,998.001 s, rounded down.
    EXPECT_EQ(local()->getBlogLastOpenTime(), 1700000000 - 2);
}

// The range runs from 200000 to 200100, both ends included. Number 200050 was never stored and
// still reads 0 and not the fallback -1, so the reset writes each counter and does not merely
// change those present. The restart shows that the zeros were flushed.
TEST(LocalDataManagerTest, ResettingLocalDataZeroesTheNewPlayerCounters) {
    store().setIntegerForKey("new_user_200000", 3);
    store().setIntegerForKey("new_user_200100", 3);
    store().setIntegerForKey("new_user_200101", 3);
    local()->resetUserLocalData();
    restartStore();
    EXPECT_EQ(store().getIntegerForKey("new_user_200000", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("new_user_200050", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("new_user_200100", -1), 0);
    EXPECT_EQ(store().getIntegerForKey("new_user_200101", -1), 3);  // past the range
}

// A login notification makes the manager read the stronghold's level and report it to both
// services, then set a flag under the player's key. The flag stops a second report of the same
// level, and because the key begins with the id, it does so for that player alone.
TEST(LocalDataManagerTest, EachStrongholdLevelIsReportedOncePerPlayer) {
    auto platform = std::make_shared<FakePlatformSDK>();
    auto facebook = std::make_shared<RecordingFacebook>();
    // Declared after the two shared pointers and so destroyed before them: the raw pointers passed
    // here stay valid for as long as these objects exist.
    PlatformStandIn<ZUBPlatformSDK> usePlatform(platform.get());
    PlatformStandIn<FacebookPlatformSDK> useFacebook(facebook.get());
    local();  // observing from now on

    GameUser::getInstance()->setId("77");
    // The stronghold has to be in the building store before the notification is posted, since the
    // level is looked up there.
    BuildingDataManager::getInstance()->addBuildings(engine::ValueVector{engine::Value(
        engine::ValueMap{{"id", 1}, {"itemid", BuildingController::kStrongholdItemId}, {"level", 7}})});
    engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok");
    // The login also saves the player's id as the last one on the device, which is the id used for
    // keys when there is no session.
    EXPECT_EQ(store().getStringForKey("jux_user_id"), "77");
    EXPECT_EQ(facebook->levels, std::vector<int32_t>{7});
    ASSERT_EQ(platform->appsFlyerMaps().size(), 1u);
    EXPECT_EQ(platform->appsFlyerMaps()[0].at("af_level").asInt(), 7);
    // The level is padded to two digits in the key, so 7 becomes 07.
    EXPECT_EQ(store().getIntegerForKey("77stronghold_level_07"), 1);

    // The same player logs in again at the same level: the flag is set and the count stays at one.
    engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok");
    EXPECT_EQ(facebook->levels.size(), 1u);

    // Another player on the device reports the level for himself.
    GameUser::getInstance()->setId("78");
    engine::NotificationCenter::getInstance().postNotification("loading_user_login_ok");
    EXPECT_EQ(facebook->levels.size(), 2u);
}
