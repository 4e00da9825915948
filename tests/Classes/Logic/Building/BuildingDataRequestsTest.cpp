#include "Logic/Building/BuildingDataRequests.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../Plugin/RecordingPlatformClient.h"
#include "Plugin/SFSClient.h"
#include "base/Value.h"
#include "TransportStandIn.h"

namespace {
using engine::Value;
using engine::ValueMap;

// The requests as the building manager offers them.
class Requests : public BuildingDataRequests {};

class BuildingDataRequestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Connected and user are separate switches: the last test clears only the user, so its
        // silence cannot come from a lost connection.
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
    }
    void TearDown() override { transportStandIn_.end(); }

    RecordingPlatformClient transport;
    Requests requests;
    // Declared after the client, so it is destroyed before the object whose address it was given.
    TransportStandIn transportStandIn_;
};

TEST_F(BuildingDataRequestsTest, EachRequestCarriesItsCodeAndExactParameters) {
    struct Case {
        const char* label;
        // Wrapping each call in a lambda lets methods with different signatures share one table.
        std::function<void(Requests&)> send;
        const char* command;
        ValueMap params;
    };
    const std::vector<Case> cases = {
        {"hospital", [](Requests& r) { r.doGetHospitalData(); }, "op", {}},
        {"watchtower", [](Requests& r) { r.doGetTowerData(); }, "ost", {}},
        {"stronghold", [](Requests& r) { r.doGetStrongholdInfo(); }, "gshi", {}},
        {"prison of a digit uid", [](Requests& r) { r.doGetPrisonData(3, "100200"); }, "gcal",
         {{"target_server_id", Value(3)}, {"target_uid", Value("100200")}}},
        {"release", [](Requests& r) { r.releaseCapture(12); }, "rca", {{"capture_id", Value(12)}}},
        {"execute", [](Requests& r) { r.executeCapture(13); }, "ec", {{"capture_id", Value(13)}}},
        {"rename without the item", [](Requests& r) { r.modifyCaptureHeroName(14, "Ada", false); }, "mchn",
         {{"capture_id", Value(14)}, {"hero_name", Value("Ada")}, {"use_item", Value(false)}}},
        {"grave", [](Requests& r) { r.doGetGraveData("u9"); }, "gci", {{"target_uid", Value("u9")}}},
        {"casino information", [](Requests& r) { r.doGetCasinoInfo(); }, "gcin", {}},
        {"casino draw", [](Requests& r) { r.doGetCasinoReward(101, true); }, "cre",
         {{"casino_id", Value(101)}, {"is_free", Value(true)}}},
        {"chest choice", [](Requests& r) { r.doChooseCasinoChest(101, 2); }, "ccc",
         {{"casino_id", Value(101)}, {"casino_chest_index", Value(2)}}},
        {"chest reward", [](Requests& r) { r.doClaimCasinoChestReward(101); }, "ccr", {{"casino_id", Value(101)}}},
        {"mode change", [](Requests& r) { r.doChangeCasinoMode(101, 1); }, "ccm",
         {{"casino_id", Value(101)}, {"mode", Value(1)}}},
        {"mode item", [](Requests& r) { r.doUseCasinoModeItem(2000101, 101); }, "ui",
         {{"item_id", Value(2000101)}, {"item_nums", Value(1)}, {"bag_flag", Value(false)},
          {"item_params", Value(ValueMap{{"casino_id", Value(101)}})}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Without this the size check below would also count the requests of earlier cases.
        transport.clear();
        c.send(requests);
        const auto sent = transport.sent();
        // Has to be an ASSERT, since sent[0] is read next and an empty list has no such element.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].getCommand(), c.command);
        // Compares whole maps, so a surplus key fails as well as a missing one: releaseCapture(12)
        // must give capture_id 12 and nothing else.
        EXPECT_EQ(sent[0].getParams(), c.params);
        EXPECT_FALSE(sent[0].getAsync());
    }
    // The kinds matter on the wire: a boolean, not 0; the uid as text.
    transport.clear();
    // Nothing is cleared between the next two calls, so the rename is entry 0 and the prison
    // request entry 1.
    requests.modifyCaptureHeroName(1, "A", false);
    EXPECT_EQ(transport.sent()[0].getParams().at("use_item").getType(), Value::Type::BOOLEAN);
    requests.doGetPrisonData(1, "42");
    EXPECT_EQ(transport.sent()[1].getParams().at("target_uid").getType(), Value::Type::STRING);
}

TEST_F(BuildingDataRequestsTest, NothingIsSentWithoutALoggedInUser) {
    transport.user = false;
    requests.doGetTowerData();
    requests.executeCapture(1);
    EXPECT_TRUE(transport.sent().empty());
}

}  // namespace
