// The equipment, event and leaderboard requests on the whole road: the
// managers' requests, the game-server client, the Android transport, the Java
// host's TCP connection and a scripted server whose answers, refusals and
// pushes ("pc" at the login, "pesr" after the event list) reach the
// registered handlers. The test thread plays both the worker pump and the GL
// thread.
#include <gtest/gtest.h>

#include "TableReset.h"

#include <functional>
#include <string>
#include <vector>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/Vip/VipDesc.h"
#include "Config/World/TileDesc.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/LocalDataManager.h"
#include "Data/Rank/RankDataManager.h"
#include "HostControl.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Config/ConfigLogicManager.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Event/EventManager.h"
#include "Logic/Rank/RankManager.h"
#include "Plugin/RapidJSONUtil.h"
#include "ScriptedGameServer.h"
#include "base/Value.h"

#include "RoadFixtures.h"
#include "RoadTest.h"

namespace {

using engine::Value;
using engine::ValueMap;
using Seen = road::GlPosts;

// Expected and received parameters both pass through this parser, so they are compared by content;
// spacing and the order of keys in the text do not matter.
ValueMap parsed(const std::string& json) { return RapidJSONUtil::getValueFromJsonString(json).asValueMap(); }

// The 18 codes stand in the order in which the refusal test sends its requests. A code left out
// here would have no refusal in refusingScenario().
const std::vector<std::string> kCodes = {"ob", "ef", "efi", "efc", "cef", "egc", "eqmc", "ed", "eig", "erg",
                                         "ep", "eu", "gei", "geh", "gaaed", "gkead", "gfrl", "grl"};

// Every request refused with status 400 under its answer code.
std::string refusingScenario() {
    std::string commands;
    for (const std::string& code : kCodes) {
        // The comma goes before every entry but the first, as JSON allows none after the last.
        if (!commands.empty()) commands += ",";
        // For "ob" this gives "ob": {"reply": [{"cmd": "eob", "params": ...}]}, the same "e"
        // before the code that the accepted answers use.
        commands += "\"" + code + "\": {\"reply\": [{\"cmd\": \"e" + code +
                    "\", \"params\": {\"response_status\": 400, \"error_code\": 7}}]}";
    }
    // The log-in itself is still accepted, or no request could follow it. logIn() puts the
    // join-zone answer in for "@JOIN_ZONE@"; the two closing braces end "commands" and the whole
    // object.
    return R"({"login": {"answer": "ok", "reply": [{"cmd": "ejzh", "params": "@JOIN_ZONE@"}]}, "commands": {)" +
           commands + "}}";
}

// Short names for the two sides the tests compare: equipment() sends the requests, owned() is the
// store their answers fill.
EquipmentManager* equipment() { return EquipmentManager::getInstance(); }
EquipmentDataManager* owned() { return EquipmentDataManager::getInstance(); }

// Works without any screen: the tests call the managers, wait for the notification a handler
// posts, then look at both the request the server took and the store. Managers, stores and tables
// are shared by the process, so the fixture empties what one test could leave to another.
class SmithyEventsRoadTest : public road::RoadTest {
protected:
    void SetUp() override {
        startAccount("road-device-smithy");
        // The tables are cleared before the test as well as after it, so records left by an
        // earlier test cannot pass for pushed ones.
        clearTables();
        // The session start makes these managers; their registrations last.
        ConfigLogicManager::getInstance();
        EventManager::getInstance();
        EquipmentManager::getInstance();
        RankManager::getInstance();
        // The tests count the records in these stores and the refusal test expects none, so both
        // start empty.
        EventDataManager::getInstance()->resetAllData();
        RankDataManager::getInstance()->resetAllData();
    }
    void TearDown() override {
        RoadTest::TearDown();
        GameUser::getInstance()->resetAllData();
        clearTables();
    }
    static void clearTables() {
        emptyTablesAtTheEngineReset();
    }

    // Starts the scripted server, points the client at it and waits until the session stands. It
    // asserts inside, so callers wrap it in ASSERT_NO_FATAL_FAILURE; otherwise a test would go on
    // without a session.
    void logIn(const std::string& scenario) {
        ASSERT_NO_FATAL_FAILURE(startServer(server_, road::withJoinZoneAnswer(scenario)));
        rememberEndpoint(server_, "kingdom");
        LocalDataManager::getInstance()->setUserTempPincode(-1);
        // The listener is made before doLogin(), because a notice posted earlier would not be
        // recorded.
        Seen login({"loading_user_login_ok", "sfs_login_success"});
        AccountManager::getInstance()->doLogin();
        // Both notices are needed, and the condition holds whichever of them comes first.
        ASSERT_TRUE(pumpUntil([&] { return login.has("loading_user_login_ok") && login.has("sfs_login_success"); }))
            << HostControl::posted();
        // The tests read the general's equipment without a check of their own and rely on this
        // one.
        ASSERT_NE(GameUser::getInstance()->getGeneral(), nullptr);
    }
    // The parameters of the requests of the code that the server took, in order.
    std::vector<ValueMap> received(const std::string& code) const {
        // The server records more than requests, so entries are filtered by kind as well as by
        // code. An unknown code gives an empty list, on which back() must not be called.
        std::vector<ValueMap> found;
        for (const auto& r : server_.received()) {
            if (r.kind == host::ScriptedGameServer::Received::Kind::Request && r.cmd == code) {
                found.push_back(parsed(r.params));
            }
        }
        return found;
    }
    // Sends, then waits until the notification came once more.
    void sendAndSee(Seen& seen, const std::string& notice, const std::function<void()>& send) {
        // The count is taken before sending, so an earlier notice of the same name does not end
        // the wait. "ui_equipment_forge_queue_updated", for one, is awaited several times in a
        // single test.
        const int before = seen.count(notice);
        send();
        ASSERT_TRUE(pumpUntil([&] { return seen.count(notice) > before; })) << notice << " " << HostControl::posted();
    }
};

}  // namespace

TEST_F(SmithyEventsRoadTest, TheLoginsTablePushReplacesAndAddsRecords) {
    // Both records are set before the log-in so that the push meets something: level 3 is to be
    // replaced, tile 7 is to stay as it is.
    VipDesc::addVipDesc({{"id", 30}, {"level", 3}, {"point", 100}});
    TileDesc::addTileDesc({{"id", 7}, {"name", "held"}});
    ASSERT_NO_FATAL_FAILURE(logIn(road::fixture("smithy_events/session.json")));
    // getVipDesc() looks up by level. Level 12 is not among the records set above, so its
    // appearance shows that the push has been applied.
    ASSERT_TRUE(pumpUntil([] { return VipDesc::getVipDesc(12) != nullptr; }));
    // The record of level 3 is replaced though its id differs; level 12 joins.
    EXPECT_EQ(VipDesc::getVipDesc(3)->getId(), 90);
    EXPECT_EQ(VipDesc::getVipDesc(3)->getPoint(), 150);
    // "item" feeds both item tables from one record.
    ASSERT_NE(ItemConfig::getItemConfig(990005), nullptr);
    EXPECT_EQ(ItemConfig::getItemConfig(990005)->getPrice(), 25);
    EXPECT_EQ(ItemDesc::getItemDesc(990005)->getName(), "pushed_item");
    // A table given as a single map is skipped; the rest of the push applies.
    EXPECT_EQ(TileDesc::getTileDesc(7)->getName(), "held");
    EXPECT_NE(EquipmentConfig::getEquipmentConfig(1), nullptr);
}

// One long session in which the steps build on each other: the first answer brings the queue,
// materials and gems that the later requests name. Moving or dropping a step changes what the
// following ones find.
TEST_F(SmithyEventsRoadTest, EveryEquipmentRequestGoesOutAndItsAnswerReachesTheStore) {
    ASSERT_NO_FATAL_FAILURE(logIn(road::fixture("smithy_events/session.json")));
    // The equipment table comes with the push after the log-in, and the forge requests below need
    // the entry with id 1.
    ASSERT_TRUE(pumpUntil([] { return EquipmentConfig::getEquipmentConfig(1) != nullptr; }));
    // A notice missing from this list would never be counted, and sendAndSee() would wait for it
    // in vain.
    Seen seen({"ui_equipment_data_updated", "ui_equipment_forge_queue_updated", "building_ui_cancel_forge_ok",
               "ui_equipment_gem_composed_ok", "ui_equipment_material_composed_ok", "ui_equipment_decomposed_ok",
               "ui_equipment_inlay_gem_ok", "ui_equipment_remove_gem_ok", "ui_hero_info_updated", "ui_info_event",
               "ui_error_message"});

    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_equipment_forge_queue_updated", [] { equipment()->doGetEquipmentData(); }));
    // Comparing the whole list checks two things at once: "ob" went out once only, and without
    // parameters.
    EXPECT_EQ(received("ob"), std::vector<ValueMap>{ValueMap{}});
    EXPECT_EQ(owned()->getReleasedEquipments(), (std::vector<int>{1, 2}));
    EXPECT_EQ(GameUser::getInstance()->getEquipmentBagLimit(), 150);
    // Index 0 is the first position on the hero; the piece with id 8 worn there is the one that
    // later gets a gem and loses it.
    EXPECT_EQ(GameUser::getInstance()->getGeneral()->getEquipmentInfos()[0].id, 8);
    EXPECT_NE(owned()->getGemData(60), nullptr);

    // The timed forge names the player's own material records.
    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_equipment_forge_queue_updated",
                                       [] { equipment()->doForgeEquipment(1, {{501, 2}, {502, 5}}); }));
    // The caller names kinds of material, 501 and 502, while the request names the player's
    // records of them, 71 and 72, as text keys with the amounts 2 and 5. The queue's id 31 is
    // taken from the store.
    EXPECT_EQ(received("ef").back(),
              parsed(R"({"queueid": 31, "equipment_id": 1, "materials": {"71": 2, "72": 5}})"));
    EXPECT_TRUE(owned()->getEquipmentForgeQueue()->isBusy());
    EXPECT_EQ(owned()->getMaterialData(502)->getMaterialNums(), 5);
    // While it runs, a second timed forge is refused on the client.
    equipment()->doForgeEquipment(1, {{501, 2}, {502, 5}});
    // The message is posted within the call itself, so it can be read without pumping.
    ASSERT_NE(seen.last("ui_error_message"), nullptr);
    EXPECT_EQ(seen.last("ui_error_message")->at("text").asString(), "equipment forge queue invalid");
    EXPECT_EQ(received("ef").size(), 1u);

    // The finish takes no argument; the id 31 it sends comes from the stored queue. Its answer
    // must clear both marks, the wait for the finish and the running forge, and add the finished
    // piece 10.
    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_equipment_data_updated", [] { equipment()->doForgeEquipmentComplete(); }));
    EXPECT_EQ(received("efc").back(), parsed(R"({"queueid": 31})"));
    EXPECT_FALSE(owned()->getEquipmentForgeQueue()->isPending());
    EXPECT_FALSE(owned()->getEquipmentForgeQueue()->isBusy());
    EXPECT_NE(owned()->getEquipmentData(10), nullptr);

    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_equipment_forge_queue_updated",
                                       [] { equipment()->doForgeEquipmentImmediate(1, {{501, 2}, {502, 5}}, {501}); }));
    // The request has the same parameters as the timed forge and differs only in its code. The
    // third argument, the list with 501, does not show in it.
    EXPECT_EQ(received("efi").back(),
              parsed(R"({"queueid": 31, "equipment_id": 1, "materials": {"71": 2, "72": 5}})"));
    EXPECT_EQ(owned()->getMaterialData(501)->getMaterialNums(), 5);

    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "building_ui_cancel_forge_ok", [] { equipment()->doCancelEquipmentForge(31); }));
    EXPECT_EQ(received("cef").back(), parsed(R"({"queueid": 31})"));
    EXPECT_FALSE(owned()->getEquipmentForgeQueue()->isBusy());

    // The call takes 1060 and sends it unchanged, while the store is asked for gems by numbers
    // such as 60 and 61.
    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_equipment_gem_composed_ok", [] { equipment()->doGemCompose(1060, true); }));
    EXPECT_EQ(received("egc").back(), parsed(R"({"id": 1060, "compose_max": true})"));
    EXPECT_NE(owned()->getGemData(61), nullptr);

    // Unlike the forge, this call takes the record's id, 71, and not the kind of material. The
    // store is then asked by kind, and 503 is the composed one.
    ASSERT_NO_FATAL_FAILURE(
        sendAndSee(seen, "ui_equipment_material_composed_ok", [] { equipment()->doMaterialCompose(71, false); }));
    EXPECT_EQ(received("eqmc").back(), parsed(R"({"id": 71, "compose_max": false})"));
    EXPECT_NE(owned()->getMaterialData(503), nullptr);

    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_equipment_decomposed_ok", [] { equipment()->doEquipmentDecompose(9); }));
    EXPECT_EQ(received("ed").back(), parsed(R"({"equipment_id": 9})"));
    EXPECT_TRUE(owned()->getEquipmentDatas().empty());

    // The request names gem 1060 and the equipment afterwards holds 60, the number under which the
    // store knows the gem.
    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_equipment_inlay_gem_ok", [] { equipment()->doInlayGem(8, 1, 1060); }));
    EXPECT_EQ(received("eig").back(), parsed(R"({"equipment_id": 8, "gem_position": 1, "gem_id": 1060})"));
    EXPECT_EQ(owned()->getEquipmentData(8)->getGem1(), 60);

    ASSERT_NO_FATAL_FAILURE(
        sendAndSee(seen, "ui_equipment_remove_gem_ok", [] { equipment()->doRemoveGem(8, 1, 2001, false); }));
    EXPECT_EQ(received("erg").back(),
              parsed(R"({"equipment_id": 8, "gem_position": 1, "pay_item": 2001, "purchase": false})"));
    // The spent item's event comes before the gem's own.
    ASSERT_TRUE(pumpUntil([&] {
        // The wait above ended on the gem's own notice; the "ui_info_event" that repeats its name
        // may come later, so this waits for that one. The pointer is null while no such event has
        // been seen.
        const ValueMap* last = seen.last("ui_info_event");
        return last != nullptr && last->at("name").asString() == "ui_equipment_remove_gem_ok";
    }));
    // The posts are kept in the order they came, so the last two names show which event was first.
    std::vector<std::string> infos;
    for (const auto& p : seen.posted) {
        if (p.first == "ui_info_event") infos.push_back(p.second.at("name").asString());
    }
    // Guards the index below: with fewer than two names, size() - 2 would wrap round to a huge
    // number.
    ASSERT_GE(infos.size(), 2u);
    EXPECT_EQ(infos[infos.size() - 2], "ui_use_item_ok");

    // Positions count from 1 in the request and from 0 in the general's list, so position 3 is
    // index 2.
    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_hero_info_updated", [] { equipment()->doPutOnEquipment(3, 9); }));
    EXPECT_EQ(received("ep").back(), parsed(R"({"position": 3, "equipment_id": 9})"));
    EXPECT_EQ(GameUser::getInstance()->getGeneral()->getEquipmentInfos()[2].id, 9);
    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_hero_info_updated", [] { equipment()->doUnloadEquipment(3); }));
    EXPECT_EQ(received("eu").back(), parsed(R"({"position": 3})"));
    // An id of 0 marks an empty position.
    EXPECT_EQ(GameUser::getInstance()->getGeneral()->getEquipmentInfos()[2].id, 0);
}

// Each answer must land in the store under the right key. The numbers of records differ where two
// stores could be mixed up.
TEST_F(SmithyEventsRoadTest, TheEventAndLeaderboardRequestsFillTheirStores) {
    ASSERT_NO_FATAL_FAILURE(logIn(road::fixture("smithy_events/session.json")));
    EventManager* events = EventManager::getInstance();
    RankManager* ranks = RankManager::getInstance();
    EventDataManager* eventStore = EventDataManager::getInstance();
    RankDataManager* rankStore = RankDataManager::getInstance();
    Seen seen({"ui_get_event_info_ok", "ui_reach_event_stage_reward", "ui_get_event_history_ok",
               "ui_get_alliance_activity_event_detail_ok", "ui_kingdom_event_alliance_detail_updated",
               "ui_first_rank_list_updated", "ui_rank_list_updated"});

    // The list, then the server's push of a reached stage.
    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_reach_event_stage_reward", [&] { events->doGetEventInfo(); }));
    EXPECT_EQ(received("gei"), std::vector<ValueMap>{ValueMap{}});
    EXPECT_EQ(seen.count("ui_get_event_info_ok"), 1);
    // Events to come and running events are kept apart, each looked up by type: type 2 is still to
    // come, type 1 is running with the event id 10.
    EXPECT_NE(eventStore->getComingEventInfoDataByType(2), nullptr);
    EXPECT_EQ(eventStore->getEventInfoDataByType(1)->getEventId(), 10);
    EXPECT_EQ(seen.last("ui_reach_event_stage_reward")->at("my_score").asInt(), 900);
    EXPECT_EQ(seen.last("ui_reach_event_stage_reward")->at("achieve_stage").asInt(), 2);

    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_get_event_history_ok", [&] { events->doGetEventHistory(2); }));
    EXPECT_EQ(received("geh").back(), parsed(R"({"type": 2})"));
    EXPECT_EQ(eventStore->getEventHistoryDatas(2)->size(), 1u);

    // This request and the next take the same alliance id but travel under their own codes,
    // "gaaed" and "gkead", and fill separate stores.
    ASSERT_NO_FATAL_FAILURE(
        sendAndSee(seen, "ui_get_alliance_activity_event_detail_ok", [&] { events->doGetMemberScores("a1"); }));
    EXPECT_EQ(received("gaaed").back(), parsed(R"({"alliance_id": "a1"})"));
    ASSERT_NO_FATAL_FAILURE(
        sendAndSee(seen, "ui_kingdom_event_alliance_detail_updated", [&] { events->doGetKingdomMemberScores("a1"); }));
    EXPECT_EQ(received("gkead").back(), parsed(R"({"alliance_id": "a1"})"));
    // Read only after both answers: two scores here and one below show that the second answer did
    // not overwrite the first.
    EXPECT_EQ(eventStore->getEventMemberScores().size(), 2u);
    EXPECT_EQ(eventStore->getKingdomEventMemberScores().size(), 1u);

    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_first_rank_list_updated", [&] { ranks->doGetFirstRankList(1); }));
    EXPECT_EQ(received("gfrl").back(), parsed(R"({"tab": 1})"));
    EXPECT_EQ(rankStore->getFirstRankData(1)->getUID(), "lord-9");
    // The points are kept as a value that can hold a fraction; an integer would have turned 2.5
    // into 2.
    EXPECT_EQ(rankStore->getFirstRankData(2)->getPoint().asDouble(), 2.5);
    ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "ui_rank_list_updated", [&] { ranks->doGetRankList(1, 2); }));
    EXPECT_EQ(received("grl").back(), parsed(R"({"tab": 1, "type": 2})"));
    // The call's arguments are tab 1 and type 2, and the store is asked by the type.
    EXPECT_EQ(rankStore->getRankDatas(2).size(), 3u);
    // The player's own rank, 4, lies beyond the three listed rows, so it cannot have been counted
    // from them.
    EXPECT_EQ(rankStore->getMyRank(2), 4);
}

// The server refuses all 18 requests. Each must be reported through the common error notice, no
// store may change, and the wait of the forge finish must end so that the player can try again.
TEST_F(SmithyEventsRoadTest, RefusalsChangeNothingAndEndTheForgeFinishsWait) {
    ASSERT_NO_FATAL_FAILURE(logIn(refusingScenario()));
    // The refused "ob" fills nothing, so the test sets up what the client's own checks ask for: an
    // equipment entry to forge, a queue and a material record. Without them a request might be
    // turned down before it reaches the server.
    EquipmentConfig::addEquipmentConfig({{"id", 2}, {"level", 1}});
    owned()->addEquipmentForgeQueue({{"id", 31}, {"uid", "q"}, {"process", 0}, {"status", 0}});
    owned()->addMaterialDatas({Value(ValueMap{{"id", 71}, {"material_id", 501}, {"material_nums", 9}})});
    // The success notices are listened to as well, so that their absence can be shown at the end.
    Seen seen({"logic_error_message", "ui_equipment_forge_error", "ui_equipment_forge_immediate_error", "ui_hero_info_error",
               "ui_equipment_data_updated", "ui_equipment_forge_queue_updated", "ui_get_event_info_ok",
               "ui_first_rank_list_updated", "ui_rank_list_updated", "ui_hero_info_updated"});
    // The order matters: the loop below picks out the forge finish by its index, 3. A request put
    // in before it shifts that index.
    const std::vector<std::function<void()>> requests = {
        [] { equipment()->doGetEquipmentData(); },
        [] { equipment()->doForgeEquipment(2, {}); },
        [] { equipment()->doForgeEquipmentImmediate(2, {}, {}); },
        [] { equipment()->doForgeEquipmentComplete(); },
        [] { equipment()->doCancelEquipmentForge(31); },
        [] { equipment()->doGemCompose(1, false); },
        [] { equipment()->doMaterialCompose(71, true); },
        [] { equipment()->doEquipmentDecompose(8); },
        [] { equipment()->doInlayGem(8, 1, 1); },
        [] { equipment()->doRemoveGem(8, 1, 0, true); },
        [] { equipment()->doPutOnEquipment(1, 8); },
        [] { equipment()->doUnloadEquipment(1); },
        [] { EventManager::getInstance()->doGetEventInfo(); },
        [] { EventManager::getInstance()->doGetEventHistory(1); },
        [] { EventManager::getInstance()->doGetMemberScores("a1"); },
        [] { EventManager::getInstance()->doGetKingdomMemberScores("a1"); },
        [] { RankManager::getInstance()->doGetFirstRankList(1); },
        [] { RankManager::getInstance()->doGetRankList(1, 1); },
    };
    for (std::size_t i = 0; i < requests.size(); ++i) {
        SCOPED_TRACE(i);
        // Each request waits for its own refusal before the next one goes out, so a missing error
        // is laid to the right request, whose index SCOPED_TRACE prints.
        ASSERT_NO_FATAL_FAILURE(sendAndSee(seen, "logic_error_message", requests[i]));
        // Checked straight after the finish's own refusal, before a later request could change the
        // mark.
        if (i == 3) {
            EXPECT_FALSE(owned()->getEquipmentForgeQueue()->isPending());
        }
    }
    // The two forges post a notice of their own besides the common one, each exactly once.
    EXPECT_EQ(seen.count("ui_equipment_forge_error"), 1);
    EXPECT_EQ(seen.count("ui_equipment_forge_immediate_error"), 1);
    // A refused take-off tells the hero screen as a refused put-on does.
    EXPECT_EQ(seen.count("ui_hero_info_error"), 2);
    for (const char* success : {"ui_equipment_data_updated", "ui_equipment_forge_queue_updated", "ui_get_event_info_ok",
                                "ui_first_rank_list_updated", "ui_rank_list_updated", "ui_hero_info_updated"}) {
        EXPECT_EQ(seen.count(success), 0) << success;
    }
    // The queue was idle when it was set up, and the refused timed forge must not have started it.
    EXPECT_FALSE(owned()->getEquipmentForgeQueue()->isBusy());
    EXPECT_FALSE(owned()->getEquipmentForgeQueue()->isPending());
    // All 9 pieces are still there: the refused forges and the refused composing of record 71 used
    // up nothing.
    EXPECT_EQ(owned()->getMaterialData(501)->getMaterialNums(), 9);
    EXPECT_TRUE(EventDataManager::getInstance()->getEventInfoDatas()->empty());
    EXPECT_TRUE(RankDataManager::getInstance()->getRankDatas(1).empty());
    // One of each code at the server shows that every refusal came from there, not from a check in
    // the client, and that no refused request was sent again.
    for (const char* code : {"ob", "ef", "efi", "efc", "cef", "egc", "eqmc", "ed", "eig", "erg", "ep", "eu", "gei",
                             "geh", "gaaed", "gkead", "gfrl", "grl"}) {
        EXPECT_EQ(received(code).size(), 1u) << code;
    }
}
