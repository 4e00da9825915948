// Other players as the player sees them: portraits, city images and names,
// disguised as invaders by the invader status and the cross-kingdom event
// but never for himself or his alliance; the march kinds' texts and icons;
// who may be invited or asked to join.
#include <gtest/gtest.h>

#include "TableReset.h"

#include "AllianceRanks.h"

#include <memory>
#include <string>
#include <vector>

#include "Config/LanguageConfig.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceComment.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Chat/MessageData.h"
#include "Data/Effect/CityBuffData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Mail/MailData.h"
#include "Data/User/UserComment.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "core/Clock.h"

namespace {

// These tests set up the player, his alliance, the cross-kingdom event and the invader buffs in
// the shared data managers, then ask WorldController how another player's tile or record looks.
// Every disguise depends on the same inputs: whose record it is, which alliance and kingdom it
// belongs to, which buffs it carries and what the clock says. The clock is therefore fixed at one
// moment, and buff times are given relative to it. Since the managers outlive a test, the fixture
// sets its values before each one and clears them afterwards.
constexpr int64_t kNowMs = 1700000000000LL;
// The clock takes milliseconds but buffs carry seconds, so this is 1700000000.
constexpr int64_t kNowSeconds = kNowMs / 1000;
constexpr const char* kMe = "lord-me";
constexpr const char* kMyAlliance = "al-me";
constexpr int kMyKingdom = 1;

// A buff map entry as a record carries it; home 0 leaves the home out.
engine::Value invaderBuff(int64_t endFromNow, int home) {
    // The buff began ten seconds ago and ends endFromNow seconds from the fixed time: 600 is still
    // running, -1 ran out a second ago.
    engine::ValueMap buff{{"buff_type", engine::Value(WorldController::kInvaderStatus)},
                          {"starttime", engine::Value(kNowSeconds - 10)},
                          {"endtime", engine::Value(kNowSeconds + endFromNow)}};
    // The home kingdom sits in a nested "data" map, which is missing altogether when home is 0.
    // That is how a status without a home is tested.
    if (home > 0) buff["data"] = engine::Value(engine::ValueMap{{"original_world_server_id", engine::Value(home)}});
    return engine::Value(buff);
}

// Gives each test a known player, lord-me of al-me in kingdom 1, at a fixed time, with helpers
// that build the event, his own status and a foreign city.
class WorldControllerIconsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Clock::useManualClock(kNowMs);
        // The reset comes before the setters, so that it cannot wipe the id and kingdom they put
        // in.
        GameUser::getInstance()->resetAllData();
        GameUser::getInstance()->setTimeDiff(0);
        GameUser::getInstance()->setId(kMe);
        GameUser::getInstance()->setWorldServerId(kMyKingdom);
        AllianceDataManager::getInstance()->setAllianceId(kMyAlliance);
        // Recruiting takes rank 4.
        alliance_ranks::load({{WorldController::kRecruitPrivilege, 4}});
    }
    // The user, the alliance and the clock are shared by the whole program, so leaving them set
    // would change what later tests see.
    void TearDown() override {
        GameUser::getInstance()->resetAllData();
        AllianceDataManager::getInstance()->setAllianceId("");
        emptyTablesAtTheEngineReset();
        engine::Clock::useSystemClock();
    }

    // The cross-kingdom event with its status and kingdoms.
    static void crossKingdomEvent(int status, const std::vector<int>& kingdoms) {
        // The kingdoms go in as a list of values; an empty vector gives an event that lists none.
        // In the cases below status 3 disguises the listed kingdoms and status 2 does not.
        engine::ValueVector list;
        for (int k : kingdoms) list.push_back(engine::Value(k));
        EventDataManager::getInstance()->addEventInfoData({{"event_id", engine::Value(900)},
                                                           {"type", engine::Value(WorldController::kCrossKingdomEvent)},
                                                           {"status", engine::Value(status)},
                                                           {"kingdoms", engine::Value(list)}});
    }
    // The player's own invader status with its home kingdom.
    static void ownInvaderStatus(int home) {
        // Uses the same buff as a foreign record, plus the id under which it is added to the
        // player's own city buffs. Home 0 gives a status without a home kingdom.
        engine::ValueMap buff = invaderBuff(600, home).asValueMap();
        buff["id"] = engine::Value(31);
        EffectDataManager::getInstance()->addCityBuffData(buff);
    }

    // A city of another player; buffs as read from a map answer.
    static std::shared_ptr<TileData> city(const std::string& owner, const std::string& alliance, int kingdom,
                                          engine::ValueVector buffs = {}) {
        auto tile = std::make_shared<TileData>();
        // The buffs go through the record reader, as they would from a map answer. The setters
        // follow, so the values given here are the ones that stay.
        tile->fromValueMap({{"buff", engine::Value(buffs)}});
        tile->setType(TileData::City);
        tile->setOccupied(owner);
        tile->setOccupiedAlliance(alliance);
        tile->setServerId(kingdom);
        // Level 10 has the picture map_city_04.png, which differs from the disguise's, and head 3
        // is the portrait expected when there is no disguise.
        tile->setLevel(10);
        tile->setHead(3);
        return tile;
    }
};

// No stronghold level tested below gives picture 07, so seeing it means the tile is disguised.
bool disguised(TileData& tile) { return WorldController::getStrongholdImage(tile) == "map_city_07.png"; }

}  // namespace

// The picture, the portrait and doInvaderFunc must all agree on each case, so a change to the rule
// in one of them alone shows up here.
TEST_F(WorldControllerIconsTest, TheInvaderRuleSparesThePlayerAndHisAllianceAndFollowsTheEvent) {
    struct Case {
        const char* what;
        // The event: status (0 none) and its kingdoms.
        int eventStatus;
        std::vector<int> kingdoms;
        // The player's own invader status with its home kingdom (-1 none).
        int ownHome;
        std::string owner;
        std::string alliance;
        int kingdom;
        engine::ValueVector buffs;
        bool invader;
    };
    // A running status disguises by itself, and the event disguises listed kingdoms other than the
    // player's. If he is an invader himself, his home replaces kingdom 1: with home 3 a tile of
    // kingdom 3 is spared, but one of kingdom 1 is disguised. A carrier whose home is kingdom 1 is
    // spared even though his tile lies in listed kingdom 3.
    const Case cases[] = {
        {"his own city, with the status", 0, {}, -1, kMe, "", 5, {invaderBuff(600, 0)}, false},
        {"an alliance member with the status", 0, {}, -1, "lord-2", kMyAlliance, 5, {invaderBuff(600, 0)}, false},
        {"a stranger with the status", 0, {}, -1, "lord-2", "al-2", 5, {invaderBuff(600, 0)}, true},
        {"a stranger whose status ran out", 0, {}, -1, "lord-2", "al-2", 5, {invaderBuff(-1, 0)}, false},
        {"a stranger without it", 0, {}, -1, "lord-2", "", 5, {}, false},
        {"event: a listed kingdom", 3, {1, 3}, -1, "lord-2", "al-2", 3, {}, true},
        {"event: an unlisted kingdom", 3, {1, 3}, -1, "lord-2", "al-2", 5, {}, false},
        {"event: an unlisted kingdom, with the status", 3, {1, 3}, -1, "lord-2", "al-2", 5, {invaderBuff(600, 0)},
         true},
        {"event: the carrier comes from the player's kingdom", 3, {1, 3}, -1, "lord-2", "al-2", 3,
         {invaderBuff(600, kMyKingdom)}, false},
        {"event not running", 2, {1, 3}, -1, "lord-2", "al-2", 3, {}, false},
        {"event without kingdoms, with the status", 3, {}, -1, "lord-2", "al-2", 3, {invaderBuff(600, 0)}, true},
        {"event: the player is an invader from the tile's kingdom", 3, {1, 3}, 3, "lord-2", "al-2", 3, {}, false},
        {"event: the player is an invader from 3 in kingdom 1", 3, {1, 3}, 3, "lord-2", "al-2", 1, {}, true},
        {"event: the player's own status without a home", 3, {1, 3}, 0, "lord-2", "al-2", 3, {}, true},
        {"no alliance on either side", 0, {}, -1, "lord-2", "", 5, {invaderBuff(600, 0)}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Events and effects from the case before would otherwise still count, so both are emptied
        // first.
        EventDataManager::getInstance()->resetAllData();
        EffectDataManager::getInstance()->resetAllData();
        if (c.eventStatus != 0) crossKingdomEvent(c.eventStatus, c.kingdoms);
        // Zero still adds the status, only without a home; just -1 leaves it out.
        if (c.ownHome >= 0) ownInvaderStatus(c.ownHome);
        const std::shared_ptr<TileData> tile = city(c.owner, c.alliance, c.kingdom, c.buffs);
        EXPECT_EQ(disguised(*tile), c.invader);
        EXPECT_EQ(WorldController::getPlayerIcon(*tile), c.invader ? "player_invader" : LordInfo::getLordIcon(3));
        int normal = 0;
        int invader = 0;
        WorldController::doInvaderFunc(*tile, [&] { ++normal; }, [&] { ++invader; });
        // Exactly one of the two callbacks runs, and it runs once.
        EXPECT_EQ(normal + invader, 1);
        EXPECT_EQ(invader, c.invader ? 1 : 0);
    }
}

// Two empty ids are not the same alliance, otherwise all players without one would count as allies
// and never be disguised from each other.
TEST_F(WorldControllerIconsTest, TheSameAllianceIsTheOwnNonEmptyAllianceId) {
    const struct {
        const char* own;
        const char* other;
        bool same;
    } cases[] = {
        {kMyAlliance, kMyAlliance, true}, {kMyAlliance, "al-2", false}, {kMyAlliance, "", false},
        {"", "", false},                  {"", kMyAlliance, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.own) + "/" + c.other);
        AllianceDataManager::getInstance()->setAllianceId(c.own);
        EXPECT_EQ(isSameAlliance(c.other), c.same);
    }
}

TEST_F(WorldControllerIconsTest, CityImagesFollowTheStrongholdLevel) {
    // The rows sit on both sides of each step: 4 still has picture 02 and 5 has 03, 20 has 05 and
    // 21 has 06. Below 1 and above 21 the first picture is used.
    const struct {
        int level;
        const char* image;
    } cases[] = {
        {-3, "map_city_01.png"}, {0, "map_city_01.png"},  {1, "map_city_01.png"},  {2, "map_city_02.png"},
        {4, "map_city_02.png"},  {5, "map_city_03.png"},  {9, "map_city_03.png"},  {10, "map_city_04.png"},
        {14, "map_city_04.png"}, {15, "map_city_05.png"}, {20, "map_city_05.png"}, {21, "map_city_06.png"},
        {22, "map_city_01.png"}, {99, "map_city_01.png"},
    };
    for (const auto& c : cases) EXPECT_EQ(WorldController::getStrongholdImage(c.level), c.image) << c.level;
    // A tile without a disguise goes by its own level, so 21 gives the same picture as the plain
    // number does.
    const std::shared_ptr<TileData> tile = city("lord-2", "", 5);
    tile->setLevel(21);
    EXPECT_EQ(WorldController::getStrongholdImage(*tile), "map_city_06.png");
}

TEST_F(WorldControllerIconsTest, EveryRecordGivesThePortraitOfItsSenderAndANullRecordTheFirst) {
    const engine::ValueVector active{invaderBuff(600, 0)};
    // Records hold buffs in their parsed form, so a tile reads the raw entry first. The lambda
    // returns a copy of the map, which is needed because the reader is gone when it ends.
    const auto buffsOf = [&active] {
        TileData reader;
        reader.fromValueMap({{"buff", engine::Value(active)}});
        return reader.getBuffs();
    };
    auto mail = std::make_shared<MailData>();
    mail->setOwnerId("lord-2");
    mail->setOwnerHead(4);
    auto message = std::make_shared<MessageData>();
    message->setUID("lord-3");
    // Head 0 names no portrait of its own and gives the first one, player_1.
    message->setHead(0);
    auto comment = std::make_shared<UserComment>();
    comment->setSenderId("lord-4");
    comment->setSenderHead(2);
    auto lord = std::make_shared<LordInfo>();
    lord->setTargetId("lord-5");
    lord->setHead(5);
    AllianceComment wall;
    wall.setUserId("lord-6");
    wall.setHead(6);
    EXPECT_EQ(WorldController::getPlayerIcon(mail), LordInfo::getLordIcon(4));
    EXPECT_EQ(WorldController::getPlayerIcon(message), "player_1");
    EXPECT_EQ(WorldController::getPlayerIcon(comment), LordInfo::getLordIcon(2));
    EXPECT_EQ(WorldController::getPlayerIcon(lord), LordInfo::getLordIcon(5));
    EXPECT_EQ(WorldController::getPlayerIcon(wall), LordInfo::getLordIcon(6));

    // Each with the invader status.
    for (auto& entry : buffsOf()) {
        // The entries go straight into each record's own buff map. Nothing else changes, so the
        // new portraits below come from the status alone.
        mail->getBuffs()[entry.first] = entry.second;
        message->getBuffs()[entry.first] = entry.second;
        comment->getBuffs()[entry.first] = entry.second;
        lord->getBuffs()[entry.first] = entry.second;
        wall.getBuffs()[entry.first] = entry.second;
    }
    EXPECT_EQ(WorldController::getPlayerIcon(mail), "player_invader");
    EXPECT_EQ(WorldController::getPlayerIcon(message), "player_invader");
    EXPECT_EQ(WorldController::getPlayerIcon(comment), "player_invader");
    EXPECT_EQ(WorldController::getPlayerIcon(*comment), "player_invader");
    EXPECT_EQ(WorldController::getPlayerIcon(lord), "player_invader");
    EXPECT_EQ(WorldController::getPlayerIcon(wall), "player_invader");
    // Of his alliance: undisguised.
    wall.setAllianceId(kMyAlliance);
    mail->setOwnerAllianceId(kMyAlliance);
    EXPECT_EQ(WorldController::getPlayerIcon(wall), LordInfo::getLordIcon(6));
    EXPECT_EQ(WorldController::getPlayerIcon(mail), LordInfo::getLordIcon(4));

    // The typed empty pointers choose the overload, which a bare nullptr could not do.
    EXPECT_EQ(WorldController::getPlayerIcon(std::shared_ptr<MailData>()), "player_1");
    EXPECT_EQ(WorldController::getPlayerIcon(std::shared_ptr<MessageData>()), "player_1");
    EXPECT_EQ(WorldController::getPlayerIcon(std::shared_ptr<UserComment>()), "player_1");
    EXPECT_EQ(WorldController::getPlayerIcon(std::shared_ptr<LordInfo>()), "player_1");
}

TEST_F(WorldControllerIconsTest, AChatSenderIsJudgedInThePlayersOwnKingdom) {
    // The event lists kingdom 1 and 3; a chat sender carries no kingdom of his
    // own, so he counts as one of the player's kingdom.
    crossKingdomEvent(3, {1, 3});
    auto message = std::make_shared<MessageData>();
    message->setUID("lord-3");
    message->setHead(2);
    // Kingdom 1 is listed, but it is the player's own, so the sender keeps his portrait.
    EXPECT_EQ(WorldController::getPlayerIcon(message), LordInfo::getLordIcon(2));
    auto mail = std::make_shared<MailData>();
    mail->setOwnerId("lord-3");
    // A mail does carry a kingdom: 3 is listed and foreign, so this sender is disguised without
    // any buff.
    mail->setOwnerServerId(3);
    EXPECT_EQ(WorldController::getPlayerIcon(mail), "player_invader");
}

TEST_F(WorldControllerIconsTest, NamesCarryTheAllianceAndDisguisedTheHomeKingdom) {
    const std::shared_ptr<TileData> tile = city("lord-2", "al-2", 5);
    tile->setOccupiedName("Lord");
    tile->setOccupiedAllianceName("ABC");
    // An undisguised name has no kingdom number, and the brackets go away together with an empty
    // alliance name.
    EXPECT_EQ(WorldController::getNickname(*tile), "(ABC)Lord");
    tile->setOccupiedAllianceName("");
    EXPECT_EQ(WorldController::getNickname(*tile), "Lord");

    const std::shared_ptr<TileData> home7 = city("lord-2", "al-2", 5, {invaderBuff(600, 7)});
    home7->setOccupiedName("Lord");
    home7->setOccupiedAllianceName("ABC");
    // The number is the home from the buff, 7, and not the 5 of the tile the city stands on.
    EXPECT_EQ(WorldController::getNickname(*home7), "#7 (ABC)Lord");
    // Without a home kingdom the tile's own kingdom is named.
    const std::shared_ptr<TileData> noHome = city("lord-2", "al-2", 5, {invaderBuff(600, 0)});
    noHome->setOccupiedName("Lord");
    EXPECT_EQ(WorldController::getNickname(*noHome), "#5 Lord");
    // The event disguises a listed kingdom without any buff.
    crossKingdomEvent(3, {1, 3});
    const std::shared_ptr<TileData> listed = city("lord-2", "al-2", 3);
    listed->setOccupiedName("Lord");
    // The alliance id al-2 alone adds no brackets, as only the alliance's name is written.
    EXPECT_EQ(WorldController::getNickname(*listed), "#3 Lord");

    // A monster is named by its kind, disguised or not.
    const std::shared_ptr<TileData> monster = city("", "", 3, {invaderBuff(600, 7)});
    // The helper makes every tile a city, so the kind is changed afterwards. The buff stays active
    // and the owner name is set, yet neither may reach the result.
    monster->setType(TileData::Monster);
    monster->setOccupiedName("Lord");
    const std::string name = LanguageConfig::getInstance()->getString(monster->getTypeName());
    EXPECT_EQ(WorldController::getNickname(*monster), name);
    // Guards the check above: it would prove little if the kind's own text contained the owner's
    // name.
    EXPECT_EQ(name.find("Lord"), std::string::npos);
}

TEST_F(WorldControllerIconsTest, TheAllianceFullNameCarriesTheShortNameOrSaysThereIsNone) {
    const std::shared_ptr<TileData> tile = city("lord-2", "al-2", 5);
    EXPECT_EQ(WorldController::getOccupiedAllianceFullName(*tile), LanguageConfig::getInstance()->getString("143012"));
    tile->setOccupiedAllianceName("ABC");
    // The short name alone is not enough: without a full name the text for no alliance remains.
    EXPECT_EQ(WorldController::getOccupiedAllianceFullName(*tile), LanguageConfig::getInstance()->getString("143012"));
    tile->setOccupiedAllianceFullName("Alpha Bravo");
    EXPECT_EQ(WorldController::getOccupiedAllianceFullName(*tile), "(ABC)Alpha Bravo");
    tile->setOccupiedAllianceName("");
    EXPECT_EQ(WorldController::getOccupiedAllianceFullName(*tile), "Alpha Bravo");
}

// Types that match no kind, such as 3, 10 and 0, have an empty text but still get the attack icon.
// The icon alone thus cannot tell them from a real attack like 2, and the text is compared as
// well.
TEST_F(WorldControllerIconsTest, MarchKindsAreTestedInOrder) {
    const struct {
        int type;
        const char* desc;
        const char* icon;
    } cases[] = {
        {6, "143002", "wt_scout_icon"},    {43, "143002", "wt_scout_icon"},
        {2, "143003", "wt_attack_icon"},   {31, "143003", "wt_attack_icon"},
        {18, "143004", "wt_war_icon"},     {36, "143004", "wt_war_icon"},
        {11, "143005", "wt_reinforce_icon"}, {39, "143005", "wt_reinforce_icon"},
        {22, "143006", "wt_trade_icon"},   {15, "143007", "wt_reinforce_rally_icon"},
        {32, "143007", "wt_reinforce_rally_icon"},
        {3, "", "wt_attack_icon"},         {10, "", "wt_attack_icon"},
        {0, "", "wt_attack_icon"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto march = std::make_shared<MarchQueue>();
        march->setMarchType(c.type);
        EXPECT_EQ(WorldController::getMarchTypeDesc(march), c.desc);
        EXPECT_EQ(WorldController::getMarchTypeIcon(march), c.icon);
    }
    // A null march is treated like an unknown type, with an empty text and the attack icon.
    EXPECT_EQ(WorldController::getMarchTypeDesc(nullptr), "");
    EXPECT_EQ(WorldController::getMarchTypeIcon(nullptr), "wt_attack_icon");
}

TEST_F(WorldControllerIconsTest, OnlyAnotherAllianceLessCityMayBeInvitedAndOnlyAnAllianceJoined) {
    // Inviting needs an alliance and the rank on the player's side and none on the owner's.
    // Joining is the reverse and needs no rank, so "ask to join" holds with mayInvite false.
    const struct {
        const char* what;
        int kind;
        std::string owner;
        std::string ownerAlliance;
        // The player's alliance ("" none) and whether he may invite.
        std::string alliance;
        bool mayInvite;
        bool result;
    } cases[] = {
        {"not a city", TileData::Camp, "lord-2", "", kMyAlliance, true, false},
        {"his own city", TileData::City, kMe, "", kMyAlliance, true, false},
        {"his alliance's city", TileData::City, "lord-2", kMyAlliance, kMyAlliance, true, false},
        {"invite an alliance-less owner", TileData::City, "lord-2", "", kMyAlliance, true, true},
        {"without the privilege", TileData::City, "lord-2", "", kMyAlliance, false, false},
        {"an owner in another alliance", TileData::City, "lord-2", "al-2", kMyAlliance, true, false},
        {"ask to join", TileData::City, "lord-2", "al-2", "", false, true},
        {"neither has one", TileData::City, "lord-2", "", "", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        AllianceDataManager* alliance = AllianceDataManager::getInstance();
        alliance->setAllianceId(c.alliance);
        // The fixture set recruiting to rank 4, so 4 may invite and 3 just misses it. The member
        // record is checked for null, as the id may be empty here.
        if (alliance->getMemberInfo()) alliance->getMemberInfo()->setAlliancePrivilege(c.mayInvite ? 4 : 3);
        const std::shared_ptr<TileData> tile = city(c.owner, c.ownerAlliance, 5);
        // Set after city(), which always makes a city, so that the Camp row tests another kind of
        // tile.
        tile->setType(c.kind);
        EXPECT_EQ(WorldController::canRecruitOrJoin(*tile), c.result);
    }
}
