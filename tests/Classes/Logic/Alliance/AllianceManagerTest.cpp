// The alliance manager: one manager for every thread, and the requests whose
// parameters depend on their arguments or on the player's state: joining or
// applying by the alliance's open flag, the keyword searches, the settings
// that carry only what changes, the resource caravan, the subscriptions and
// the slot unlock with its device check. Each request leaves at once, as
// often as it is called, and only while the client is connected.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceFilterData.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/World/TileData.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/SFSClient.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "TransportStandIn.h"

namespace {

using engine::Value;
using engine::ValueMap;

// A request as sent: its code and parameters.
struct Sent {
    std::string code;
    ValueMap params;
    // Both parts must match exactly, so a parameter too many fails a test just like a missing one.
    bool operator==(const Sent& other) const { return code == other.code && params == other.params; }
};

// GoogleTest prints a failing request through this operator. It finds it by the argument's
// namespace, so the operator has to stay in the same namespace as Sent.
std::ostream& operator<<(std::ostream& out, const Sent& sent) {
    out << sent.code << " {";
    for (const auto& entry : sent.params) out << entry.first << ":" << entry.second.asString() << " ";
    return out << "}";
}

class AllianceManagerTest : public ::testing::Test {
protected:
    // The managers are singletons that outlive a test, so queues, items and the alliance id are
    // cleared first. The recording client then takes the place of the real transport, and the
    // observer gathers each refusal the manager posts.
    void SetUp() override {
        GameUser::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->resetAllData();
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        // Registered under this fixture's address, which is also the key for removal. The callback
        // dereferences the notice's map, so a UI_ERROR_MESSAGE posted during these tests has to
        // carry one.
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice& object) { refusals.push_back(*object.map()); },
            UI_ERROR_MESSAGE);
    }
    void TearDown() override {
        // The notification center outlives the fixture and the callback captures it, so a
        // registration left behind would call into a destroyed object. Removing it first also
        // keeps the resets below from adding refusals.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        transportStandIn_.end();
        AllianceDataManager::getInstance()->resetAllData();
        GameUser::getInstance()->resetAllData();
    }
    // Hands over the requests since the last call and empties the record, so each check sees only
    // its own requests. On the way it verifies that none is marked async. EXPECT is used because a
    // fatal assertion can't stand in a function that returns a value.
    std::vector<Sent> takeSent() {
        std::vector<Sent> out;
        for (const SFSExtensionRequest& request : transport.sent()) {
            EXPECT_FALSE(request.getAsync()) << request.getCommand();
            out.push_back({request.getCommand(), request.getParams()});
        }
        transport.clear();
        return out;
    }
    // Filled through fromValueMap, so the open flag takes the same way in as one from a value map
    // and not through a setter.
    static std::shared_ptr<AllianceData> alliance(const std::string& id, int isOpen) {
        auto record = std::make_shared<AllianceData>();
        record->fromValueMap({{"id", id}, {"is_open", isOpen}});
        return record;
    }
    // The default type 2 is one the slot unlock accepts; types 3 and 4 are passed to have it
    // refused.
    static std::shared_ptr<AllianceWarData> rally(int id, const std::string& attackers, int type = 2) {
        auto war = std::make_shared<AllianceWarData>();
        war->setId(id);
        war->setType(type);
        war->setAttackerAllianceId(attackers);
        return war;
    }

    RecordingPlatformClient transport;
    std::vector<ValueMap> refusals;
    TransportStandIn transportStandIn_;
};

}  // namespace

TEST_F(AllianceManagerTest, EveryThreadReachesTheOneManager) {
    std::vector<AllianceManager*> seen(4, nullptr);
    std::vector<std::thread> threads;
    // Each thread writes only its own element of a vector whose size is already fixed, so no lock
    // is needed. The index is captured by value because the loop goes on changing it.
    for (size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = AllianceManager::getInstance(); });
    // The elements may be read only after the joins, which order the threads' writes before the
    // checks below.
    for (std::thread& thread : threads) thread.join();
    // Four null pointers would also equal each other, so one is checked for null first.
    ASSERT_NE(seen[0], nullptr);
    for (AllianceManager* manager : seen) EXPECT_EQ(manager, AllianceManager::getInstance());
}

TEST_F(AllianceManagerTest, AnOpenAllianceIsJoinedAndAnyOtherAppliedTo) {
    struct Case {
        const char* what;
        std::shared_ptr<AllianceData> alliance;
        std::vector<Sent> sent;
    };
    // The boundary lies above zero: flags 1 and 3 join with "ja", while 0 and -1 apply with "aja".
    // A direct join carries the letter id 0, an application has no such parameter, and a null
    // alliance sends nothing.
    const Case cases[] = {
        {"open", alliance("a7", 1), {{"ja", {{"alliance_id", Value("a7")}, {"from_invited_letter_id", Value(0)}}}}},
        {"open flag above 1", alliance("a8", 3),
         {{"ja", {{"alliance_id", Value("a8")}, {"from_invited_letter_id", Value(0)}}}}},
        {"closed", alliance("a7", 0), {{"aja", {{"alliance_id", Value("a7")}}}}},
        {"negative flag", alliance("a9", -1), {{"aja", {{"alliance_id", Value("a9")}}}}},
        {"no alliance", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AllianceManager::getInstance()->doApplyOrJoinAlliance(c.alliance);
        EXPECT_EQ(takeSent(), c.sent);
    }
}

TEST_F(AllianceManagerTest, AnEmptyKeywordIsDroppedExceptInTheBlacklistSearch) {
    AllianceManager* manager = AllianceManager::getInstance();
    manager->doGetAllianceList("en", 2, "");
    manager->doGetAllianceList("en", 2, "wolf");
    // Here the empty keyword must stay in the request as empty text, while the plain list with the
    // same empty keyword leaves the key out. The blacklist flag goes with all three blacklist
    // searches, including the one by nickname.
    manager->doGetAllianceListForBlacklist("de", 0, "");
    manager->doGetAllianceListForBlacklist("de", 1, "wolf");
    manager->doSearchUserForBlacklist("Vera");
    EXPECT_EQ(takeSent(),
              (std::vector<Sent>{
                  {"gal", {{"lang", Value("en")}, {"page", Value(2)}}},
                  {"gal", {{"lang", Value("en")}, {"page", Value(2)}, {"keywords", Value("wolf")}}},
                  {"gal",
                   {{"lang", Value("de")}, {"page", Value(0)}, {"keywords", Value("")},
                    {"alliance_black_list_flag", Value(true)}}},
                  {"gal",
                   {{"lang", Value("de")}, {"page", Value(1)}, {"keywords", Value("wolf")},
                    {"alliance_black_list_flag", Value(true)}}},
                  {"subn", {{"nickname", Value("Vera")}, {"alliance_black_list_flag", Value(true)}}},
              }));
}

TEST_F(AllianceManagerTest, ASettingsChangeCarriesOnlyWhatChanges) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing. Each one fixes
        // its own arguments, so the table can mix methods with different signatures.
        void (*call)(AllianceManager&);
        std::vector<Sent> sent;
    };
    // Empty text isn't treated alike everywhere. An empty name, short name or news announcement is
    // left out, and nothing is sent when no parameter remains. An empty announcement or slogan is
    // sent as it is. Putting all of them behind one common empty check would break the last two
    // rows.
    const Case cases[] = {
        {"open as the integer 1", [](AllianceManager& m) { m.doChangeIsOpen(true); },
         {{"as", {{"is_open", Value(1)}}}}},
        {"closed as the integer 0", [](AllianceManager& m) { m.doChangeIsOpen(false); },
         {{"as", {{"is_open", Value(0)}}}}},
        {"both names", [](AllianceManager& m) { m.doChangeNameOrShortName("Wolves", "WLF"); },
         {{"as", {{"name", Value("Wolves")}, {"short_name", Value("WLF")}}}}},
        {"the short name only", [](AllianceManager& m) { m.doChangeNameOrShortName("", "WLF"); },
         {{"as", {{"short_name", Value("WLF")}}}}},
        {"the name only", [](AllianceManager& m) { m.doChangeNameOrShortName("Wolves", ""); },
         {{"as", {{"name", Value("Wolves")}}}}},
        {"neither name", [](AllianceManager& m) { m.doChangeNameOrShortName("", ""); }, {}},
        {"an empty news announcement", [](AllianceManager& m) { m.doChangeNewsAnnouncement(""); }, {}},
        {"a news announcement", [](AllianceManager& m) { m.doChangeNewsAnnouncement("war at 9"); },
         {{"as", {{"news_announcement", Value("war at 9")}}}}},
        {"an empty announcement is sent", [](AllianceManager& m) { m.doChangeAnnouncement(""); },
         {{"as", {{"announcement", Value("")}}}}},
        {"an empty slogan is sent", [](AllianceManager& m) { m.doChangeSlogan(""); },
         {{"as", {{"slogan", Value("")}}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.call(*AllianceManager::getInstance());
        EXPECT_EQ(takeSent(), c.sent);
    }
}

TEST_F(AllianceManagerTest, ACaravanLeavesOnTheFirstIdleMarchQueue) {
    AllianceManager* manager = AllianceManager::getInstance();
    // The reset has left no march queue, so the call returns 0, sends nothing and posts a single
    // refusal.
    EXPECT_EQ(manager->doResourceHelp({100, 201, 3}, 1, 2, 3, 4, 5), 0);
    EXPECT_TRUE(takeSent().empty());
    ASSERT_EQ(refusals.size(), 1u);
    EXPECT_EQ(refusals[0], (ValueMap{{"icon", Value("icon_tip0")}, {"text", Value("W101001")}}));

    GameUser* user = GameUser::getInstance();
    user->setId("lord-1");
    // Queue 60 is ruled out by status 1 and queue 61 by identity 2, although its status is 0. Only
    // 62 has both at 0, so it is picked despite being last.
    user->addMarchQueue({{"id", 60}, {"uid", "lord-1"}, {"status", 1}, {"identity", 0}});
    user->addMarchQueue({{"id", 61}, {"uid", "lord-1"}, {"status", 0}, {"identity", 2}});
    user->addMarchQueue({{"id", 62}, {"uid", "lord-1"}, {"status", 0}, {"identity", 0}});
    EXPECT_EQ(manager->doResourceHelp({100, 201, 3}, 1, 2, 3, 4, 5), 62);
    // A position between tiles: the tile id truncates, the end point floors.
    EXPECT_EQ(manager->doResourceHelp({100.7f, 201.2f, 3.9f}, 0, 0, 0, 0, 0), 62);
    // The call passes five bare numbers, and their different values 1 to 5 pin the order wood,
    // iron, food, gold, stone. Equal amounts would hide a swap.
    const ValueMap amounts{{"wood", Value(1)}, {"iron", Value(2)}, {"food", Value(3)}, {"gold", Value(4)},
                           {"stone", Value(5)}};
    const ValueMap none{{"wood", Value(0)}, {"iron", Value(0)}, {"food", Value(0)}, {"gold", Value(0)},
                        {"stone", Value(0)}};
    // For x 100 and y 201 the map id is 100 + 2000 * 201 = 402100. The third coordinate becomes
    // the target server, so 3.9 gives 3. The second request must name the same tile from 100.7 and
    // 201.2, and its zero amounts are still sent under all five keys.
    EXPECT_EQ(takeSent(), (std::vector<Sent>{
                              {"rh",
                               {{"queueid", Value(62)}, {"map_id", Value(100 + 2000 * 201)}, {"endX", Value(100)},
                                {"endY", Value(201)}, {"to_server", Value(3)}, {"resource", Value(amounts)}}},
                              {"rh",
                               {{"queueid", Value(62)}, {"map_id", Value(TileData::generateOldId(100, 201))},
                                {"endX", Value(100)}, {"endY", Value(201)}, {"to_server", Value(3)},
                                {"resource", Value(none)}}},
                          }));
    // Still the one refusal from the start, so neither successful call posted another.
    EXPECT_EQ(refusals.size(), 1u);
}

TEST_F(AllianceManagerTest, TheSubscriptionsCarryThePlayersAllianceAndTheirType) {
    AllianceDataManager::getInstance()->setAllianceId("a1");
    AllianceManager* manager = AllianceManager::getInstance();
    manager->doSubscribeWarDetailUI(44);
    manager->doUnsubscrbeWarDetailUI(44);
    manager->doSubscribeWarListUI();
    manager->doUnsubscribeWarListUI();
    // The alliance id is read anew at each call. With none set the subscription isn't held back;
    // it leaves with an empty id.
    AllianceDataManager::getInstance()->setAllianceId("");
    manager->doSubscribeWarListUI();
    // Subscribing and unsubscribing share one request code and differ only in "type", 0 for the
    // first and 1 for the second. The war id goes only with the detail requests.
    EXPECT_EQ(takeSent(),
              (std::vector<Sent>{
                  {"swdu", {{"type", Value(0)}, {"alliance_id", Value("a1")}, {"war_id", Value(44)}}},
                  {"swdu", {{"type", Value(1)}, {"alliance_id", Value("a1")}, {"war_id", Value(44)}}},
                  {"swlu", {{"type", Value(0)}, {"alliance_id", Value("a1")}}},
                  {"swlu", {{"type", Value(1)}, {"alliance_id", Value("a1")}}},
                  {"swlu", {{"type", Value(0)}, {"alliance_id", Value("")}}},
              }));
}

TEST_F(AllianceManagerTest, ASlotIsUnlockedOnlyWhenTheDeviceCheckPasses) {
    AllianceDataManager::getInstance()->setAllianceId("a1");
    GameUser::getInstance()->addItem({{"id", 1}, {"uid", "lord-1"}, {"item_id", 9001}, {"item_nums", 1}});
    struct Case {
        const char* what;
        std::shared_ptr<AllianceWarData> war;
        int count;
        const char* refusal;
    };
    // Each row breaks a single condition and keeps the others valid, so the refusal text shows
    // which check stopped it. A row with two faults would depend on the order of the checks.
    const Case cases[] = {
        {"no war", nullptr, 1, "war data invalid"},
        {"another alliance's war", rally(70, "a2"), 1, "not same alliance"},
        {"a team attack", rally(70, "a1", 3), 1, "war data type invalid"},
        {"a team defence", rally(70, "a1", 4), 1, "war data type invalid"},
        {"no item counted", rally(70, "a1"), 0, "not enough item"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refusals pile up across the rows, so without this the size check below would fail from
        // the second row on.
        refusals.clear();
        AllianceManager::getInstance()->doUnlockTeamAttack(c.war, 9001, c.count, 1);
        EXPECT_TRUE(takeSent().empty());
        ASSERT_EQ(refusals.size(), 1u);
        EXPECT_EQ(refusals[0], (ValueMap{{"icon", Value("icon_tip0")}, {"text", Value(c.refusal)}}));
    }
    refusals.clear();
    AllianceManager::getInstance()->doUnlockTeamAttack(rally(70, "a1"), 9001, 4, 2);
    // Only the war id and the slot type travel. The item id and the count serve the check on the
    // device and don't appear in the request.
    EXPECT_EQ(takeSent(), (std::vector<Sent>{{"eatml", {{"warid", Value(70)}, {"slot_type", Value(2)}}}}));
    EXPECT_TRUE(refusals.empty());
}

TEST_F(AllianceManagerTest, ARequestLeavesEachTimeAndOnlyWhileConnected) {
    AllianceManager* manager = AllianceManager::getInstance();
    // Two identical calls in a row must give two requests; nothing merges or holds back the
    // repeat.
    manager->doQuitAlliance();
    manager->doQuitAlliance();
    manager->doAllianceHelp(0, 1);
    EXPECT_EQ(takeSent(), (std::vector<Sent>{{"qa", {}},
                                             {"qa", {}},
                                             {"dah", {{"help_id", Value(0)}, {"mode", Value(1)}}}}));
    // Only the connection flag changes. The calls are then dropped silently: nothing is sent, no
    // refusal is posted, and nothing is recorded for later.
    transport.connected = false;
    manager->doQuitAlliance();
    manager->doJoinAlliance("a7", 12);
    EXPECT_TRUE(takeSent().empty());
    EXPECT_TRUE(refusals.empty());
}

TEST_F(AllianceManagerTest, TheFilteredRecommendationsCarryThePlayersStoredFilterInsideFilter) {
    GameUser::getInstance()->setId("lord-filter");
    LocalDataManager* local = LocalDataManager::getInstance();
    // Read at run time, so the expected code doesn't depend on the language of the machine running
    // the test.
    const std::string ownLanguage = LanguageConfig::getInstance()->getUserLanguage();
    struct Case {
        AllianceLanguageFilter language;
        AlliancePreferenceFilter preference;
        std::string code;
    };
    // The user filter gives the player's own language and the English filter gives "en". The
    // filter for all languages gives empty text, and so does the cast value 7, so an unexpected
    // stored number still produces a request.
    const Case cases[] = {
        {AllianceLanguageFilterUser, AlliancePreferenceFilterKills, ownLanguage},
        {AllianceLanguageFilterAll, AlliancePreferenceFilterTalk, ""},
        {AllianceLanguageFilterEnglish, AlliancePreferenceFilterPower, "en"},
        {static_cast<AllianceLanguageFilter>(7), AlliancePreferenceFilterGifts, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        auto filter = std::make_shared<AllianceFilterData>();
        filter->setLanuageFilter(c.language);
        filter->setPreferenceFilter(c.preference);
        // The manager's method takes no argument, so the stored filter is the only way for these
        // values to reach the request. Each round stores a new one over the last.
        local->setAllianceFilterData(filter);
        AllianceManager::getInstance()->doGetRecommendAllianceListWithFilter();
        // Both keys are always present, even when the language is empty, and the preference
        // travels as its enum number.
        const ValueMap inner{{"language", Value(c.code)}, {"order_param", Value(static_cast<int>(c.preference))}};
        EXPECT_EQ(takeSent(), (std::vector<Sent>{{"gralbf", {{"filter", Value(inner)}}}}));
    }
    // TearDown resets the user and alliance managers but doesn't name the local store, so the
    // saved filter is overwritten with an empty map here.
    local->setUserValueMap("alliance_filter_data_key", {});
}
