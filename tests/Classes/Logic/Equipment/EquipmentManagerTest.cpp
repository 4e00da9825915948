/*
 * Checks what the equipment manager sends, refuses and waits for, with a recording transport in
 * place of the game server. A call on the manager ends either as one request in the transport or
 * as one error notice in the recorded posts, and the fixture's two helpers check those outcomes.
 * Wallet, forge queue, owned materials and item prices sit in shared stores, so a test sets them
 * before the call that depends on them. Answers reach the forge queue through the complete
 * handler, or through the extension registry followed by a director step.
 */
#include "Logic/Equipment/EquipmentManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "EquipmentFixture.h"
#include "Data/Equipment/EquipmentForgeQueue.h"
#include "Logic/Equipment/Handler/EquipmentForgeCompleteHandler.h"
#include "Logic/Equipment/Validator/EquipmentForgeImmediateValidator.h"
#include "Plugin/ExtensionHandler.h"
#include "core/Director.h"

namespace {

using engine::Value;
using engine::ValueMap;

EquipmentManager* manager() { return EquipmentManager::getInstance(); }

// Both checks empty the record they looked at, so several calls can follow one another within one
// test.
class EquipmentManagerTest : public EquipmentFixture {
protected:
    // The one request sent, as its code and parameters.
    void expectSent(const std::string& code, const ValueMap& params) {
        const auto sent = transport.sent();
        // A failed ASSERT_EQ leaves this helper but not the calling test, and it skips the clear
        // below. A wrong count therefore stays in the transport and makes later cases fail as
        // well, so read the first failure.
        ASSERT_EQ(sent.size(), 1u) << code;
        EXPECT_EQ(sent[0].getCommand(), code);
        EXPECT_EQ(sent[0].getParams(), params) << code;
        // An async request would wait in the client's queue for a batch send; these go out at
        // once.
        EXPECT_FALSE(sent[0].getAsync());
        transport.clear();
    }
    void expectRefused(const std::string& text) {
        // The notice alone is not enough: a request sent beside it would let the server forge what
        // the player was told is refused.
        EXPECT_TRUE(transport.sent().empty()) << text;
        ASSERT_EQ(posts.size(), 1u) << text;
        EXPECT_EQ(posts[0].first, "ui_error_message");
        // The icon is filled in on the way to the notice: the immediate check refuses with an
        // empty icon of its own, yet its notice carries this one.
        EXPECT_EQ(posts[0].second, (ValueMap{{"icon", "icon_tip0"}, {"text", text}}));
        posts.clear();
    }
};

}  // namespace

TEST_F(EquipmentManagerTest, EachRequestGoesOutWithItsCodeAndParameters) {
    struct Case {
        const char* code;
        std::function<void()> call;
        ValueMap params;
    };
    // The forge calls name materials by config id, while the request names them by the id of the
    // owned record: 501 goes out as "71". The queue id 31 in "ef", "efi" and "efc" comes from the
    // stored forge queue, since the caller does not pass it; "cef" gets it as an argument.
    const std::vector<Case> cases = {
        {"ob", [] { manager()->doGetEquipmentData(); }, {}},
        {"ef", [] { manager()->doForgeEquipment(1, {{501, 2}, {502, 2}, {503, 3}}); },
         {{"queueid", 31}, {"equipment_id", 1}, {"materials", ValueMap{{"71", 2}, {"72", 2}, {"73", 3}}}}},
        {"efi", [] { manager()->doForgeEquipmentImmediate(2, {}, {}); },
         {{"queueid", 31}, {"equipment_id", 2}, {"materials", ValueMap{}}}},
        {"efc", [] { manager()->doForgeEquipmentComplete(); }, {{"queueid", 31}}},
        {"egc", [] { manager()->doGemCompose(60, true); }, {{"id", 60}, {"compose_max", true}}},
        {"eqmc", [] { manager()->doMaterialCompose(71, false); }, {{"id", 71}, {"compose_max", false}}},
        {"ed", [] { manager()->doEquipmentDecompose(8); }, {{"equipment_id", 8}}},
        {"eig", [] { manager()->doInlayGem(8, 2, 60); }, {{"equipment_id", 8}, {"gem_position", 2}, {"gem_id", 60}}},
        {"erg", [] { manager()->doRemoveGem(8, 2, 0, true); },
         {{"equipment_id", 8}, {"gem_position", 2}, {"pay_item", 0}, {"purchase", true}}},
        {"ep", [] { manager()->doPutOnEquipment(3, 8); }, {{"position", 3}, {"equipment_id", 8}}},
        {"eu", [] { manager()->doUnloadEquipment(3); }, {{"position", 3}}},
        {"cef", [] { manager()->doCancelEquipmentForge(31); }, {{"queueid", 31}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        c.call();
        expectSent(c.code, c.params);
        EXPECT_TRUE(posts.empty());
    }
    // The flags go as booleans, not as the integers 1 and 0.
    manager()->doGemCompose(60, true);
    manager()->doRemoveGem(8, 2, 5, false);
    const auto sent = transport.sent();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].getParams().at("compose_max").getType(), Value::Type::BOOLEAN);
    EXPECT_EQ(sent[1].getParams().at("purchase").getType(), Value::Type::BOOLEAN);
}

TEST_F(EquipmentManagerTest, TheForgeChecksRefuseWithTheFirstFailingText) {
    // The speed-up item and the gold item that price a forge at once; the
    // forge time of recipe 1 with one material piece is 600 s.
    ItemConfig::addItemConfig({{"id", 1}, {"type", 1}, {"para1", 1}, {"para3", 60}, {"price", 1}});
    // Here 100 gold cost 2 diamonds, so 200 missing gold add 4 to the price of a forge at once.
    // The item above covers 60 s for 1 diamond, so 600 s add 10.
    ItemConfig::addItemConfig({{"id", 2}, {"type", 2}, {"para1", 103}, {"para2", 100}, {"price", 2}});
    ASSERT_TRUE(forgeTime_.write(R"(<database><table name="data_config"><row id="max_num_2" k1="1" k2="1" k3="1"
        k4="1" k5="1" k6="60" k7="1"/></table></database>)"));
    // The table written above takes effect through this load, so it has to come after the write
    // and before the time is read.
    ConfigController::getInstance()->loadConfig();
    // The diamond prices in the cases rest on these 600 s; if the time changes, stop here rather
    // than fail later with a misleading text.
    ASSERT_DOUBLE_EQ(EquipmentConfig::getEquipmentConfig(1)->getActualTime({501}), 600.0);

    enum Kind { Timed, Immediate };
    struct Case {
        const char* what;
        Kind kind;
        int recipe;
        std::unordered_map<int, int> materials;
        double gold;
        double diamond;
        int queueStatus;
        const char* refusal;  // null: sent
    };
    // Recipe 1 needs two of the type of 501 and five of the type that 502 and 503 share, so 2 + 3
    // pieces just meet the second need.
    const std::unordered_map<int, int> enough{{501, 2}, {502, 2}, {503, 3}};
    // Amounts sit on the edge of each check: 500 gold pass and 499 do not, 14 diamonds pass and 13
    // do not. A refusing case leaves the other conditions fulfilled where it can, so that its text
    // points at one check.
    const std::vector<Case> cases = {
        {"a recipe the table lacks", Timed, 99, enough, 1000, 100, 0, "equipment config invalid"},
        {"a running forge, all else enough", Timed, 1, enough, 1000, 100, 1, "equipment forge queue invalid"},
        {"gold equal to the cost", Timed, 1, enough, 500, 0, 0, nullptr},
        {"gold one short", Timed, 1, enough, 499, 100, 0, "W100005"},
        {"two materials of a type adding up to the need", Timed, 1, enough, 1000, 0, 0, nullptr},
        {"four of the five needed", Timed, 1, {{501, 2}, {502, 2}, {503, 2}}, 1000, 100, 0, "W102008"},
        {"a material without a table row counts for nothing", Timed, 1, {{501, 2}, {502, 5}, {509, 9}}, 1000, 100,
         0, nullptr},
        {"only unknown materials", Timed, 1, {{509, 9}}, 1000, 100, 0, "W102008"},
        {"a recipe without needs and no materials", Timed, 2, {}, 0, 0, 0, nullptr},
        {"at once: a recipe the table lacks", Immediate, 99, enough, 1000, 100, 0, "equipment config invalid"},
        {"at once: the running forge is not looked at", Immediate, 1, enough, 1000, 10, 1, nullptr},
        // 200 gold short (4 diamonds) and 600 s (10 diamonds).
        {"at once: diamonds equal to the price", Immediate, 1, enough, 300, 14, 0, nullptr},
        {"at once: diamonds one short", Immediate, 1, enough, 300, 13, 0, "W203005"},
        {"at once: the materials come after the price", Immediate, 1, {{501, 1}, {502, 5}}, 1000, 10, 0, "W102008"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setWallet(c.gold, c.diamond);
        // The queue is set anew for each case, as a running forge left by the case before would
        // refuse the next timed one.
        store()->addEquipmentForgeQueue(forgeQueue(c.queueStatus, 600));
        if (c.kind == Timed) {
            manager()->doForgeEquipment(c.recipe, c.materials);
        } else {
            // The third argument repeats the {501} that gave 600 s above, which puts 10 diamonds
            // of time into the price.
            manager()->doForgeEquipmentImmediate(c.recipe, c.materials, {501});
        }
        if (c.refusal != nullptr) {
            expectRefused(c.refusal);
        } else {
            EXPECT_TRUE(posts.empty());
            ASSERT_EQ(transport.sent().size(), 1u);
            EXPECT_EQ(transport.sent()[0].getCommand(), c.kind == Timed ? "ef" : "efi");
            transport.clear();
        }
    }
}

TEST_F(EquipmentManagerTest, TheImmediateCheckKeepsThePriceItComputed) {
    ItemConfig::addItemConfig({{"id", 2}, {"type", 2}, {"para1", 103}, {"para2", 100}, {"price", 2}});
    // With 300.7 gold the missing part is 500 - 300 = 200, which costs 4 diamonds, one more than
    // the 3 held.
    setWallet(300.7, 3);
    EquipmentForgeImmediateValidator check;
    check.setEquipmentId(1);
    check.setMaterials({{501, 2}, {502, 5}});
    // The price is worked out by validate(), so it reads 0 until then.
    EXPECT_EQ(check.getDiamond(), 0.0);
    // Only the whole gold counts: 200 short.
    EXPECT_FALSE(check.validate());
    // The price stays readable after a refusal, not just after a pass.
    EXPECT_EQ(check.getDiamond(), 4.0);
    EXPECT_EQ(check.getText(), "W203005");
    EXPECT_EQ(check.getIcon(), "");
}

TEST_F(EquipmentManagerTest, AForgeNamingAMaterialThePlayerLacksIsRefused) {
    // Each choice passes the check on the counts, yet the player holds too few or none of one material.
    store()->addMaterialDatas(listOf({owned(71, 501, 9), owned(72, 502, 3), owned(73, 503, 2)}));
    // Three of 503 are asked for and two are held.
    manager()->doForgeEquipment(1, {{501, 2}, {502, 2}, {503, 3}});
    expectRefused("W102008");
    // Five of 502 would fill the need by themselves, but three are held.
    manager()->doForgeEquipmentImmediate(1, {{501, 2}, {502, 5}}, {});
    expectRefused("W102008");
    // The known materials are held in full; the one piece of 509, which the player does not own,
    // refuses the forge.
    manager()->doForgeEquipment(1, {{501, 2}, {502, 3}, {503, 2}, {509, 1}});
    expectRefused("W102008");
    // Exactly what is held, 3 + 2 = 5 of the shared type, goes out.
    manager()->doForgeEquipment(1, {{501, 2}, {502, 3}, {503, 2}});
    EXPECT_TRUE(posts.empty());
    EXPECT_EQ(transport.sentCommands(), (std::vector<std::string>{"ef"}));
}

TEST_F(EquipmentManagerTest, AForgeFinishWaitsForItsAnswerAndIsGivenBackOtherwise) {
    store()->addEquipmentForgeQueue(forgeQueue(1, -5));
    // Kept for the whole test: the checks below read this one record, so the store must update it
    // in place when the server's record arrives.
    const std::shared_ptr<EquipmentForgeQueue> queue = store()->getEquipmentForgeQueue();
    // A request that cannot go out changes nothing.
    transport.connected = false;
    manager()->doForgeEquipmentComplete();
    EXPECT_TRUE(transport.sent().empty());
    EXPECT_FALSE(queue->isPending());
    transport.connected = true;

    manager()->doForgeEquipmentComplete();
    expectSent("efc", {{"queueid", 31}});
    EXPECT_TRUE(queue->isPending());
    EXPECT_TRUE(queue->isBusy());  // the record keeps its running state
    // A refusal gives the queue back.
    EquipmentForgeCompleteHandler::getInstance()->onError(400, {{"response_status", 400}});
    EXPECT_FALSE(queue->isPending());
    // So does an answer without the forge queue.
    manager()->doForgeEquipmentComplete();
    transport.clear();
    // A success that brings equipment but no queue record must still end the wait, or the finish
    // would stay blocked until the time limit.
    EquipmentForgeCompleteHandler::getInstance()->onSuccess({{"equipment", listOf({})}});
    EXPECT_FALSE(queue->isPending());
    EXPECT_TRUE(posts.empty());
    // An unanswered finish ends its wait after 30 s of server time.
    manager()->doForgeEquipmentComplete();
    transport.clear();
    // The limit is exact: at 29999 ms the queue still waits, at 30000 ms it no longer does.
    GameUser::getInstance()->setTimeDiff(29999);
    EXPECT_TRUE(queue->isPending());
    GameUser::getInstance()->setTimeDiff(30000);
    EXPECT_FALSE(queue->isPending());
    // The server's record ends the wait.
    manager()->doForgeEquipmentComplete();
    transport.clear();
    ExtensionHandler::getInstance()->handle({{"cmd", "eefc"}, {"params", ValueMap{{"equipment_forge_queue",
                                                                                     forgeQueue(0)}}}});
    // The message is applied in a director step, so the queue is read after it.
    engine::Director::getInstance().step(0.0f);
    EXPECT_FALSE(queue->isPending());
    EXPECT_FALSE(queue->isBusy());
}

TEST_F(EquipmentManagerTest, OneManagerRegistersTheTwelveAnswersInOrder) {
    // Sized before the threads start, so that each thread writes its own slot and the vector does
    // not move under them.
    std::vector<EquipmentManager*> seen(3, nullptr);
    std::vector<std::thread> threads;
    for (int i = 0; i < 3; ++i) threads.emplace_back([&seen, i] { seen[i] = EquipmentManager::getInstance(); });
    // Reading the slots is valid once the threads that write them have been joined.
    for (std::thread& t : threads) t.join();
    for (EquipmentManager* m : seen) EXPECT_EQ(m, manager());
    std::vector<std::string> codes;
    for (const auto& registration : EquipmentManager::registrations()) {
        codes.push_back(registration.first);
        EXPECT_NE(registration.second, nullptr);
    }
    // Each code is "e" plus the code of its request, as "eob" for "ob". Comparing whole lists
    // fixes the order and the number as well as the names.
    EXPECT_EQ(codes, (std::vector<std::string>{"eob", "eef", "eefi", "eefc", "eegc", "eeqmc", "eed", "eeig", "eep",
                                               "eerg", "eeu", "ecef"}));
}
