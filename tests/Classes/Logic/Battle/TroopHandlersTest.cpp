/*
 * Sends troop answers through the handler registry and checks what the data stores then hold,
 * which notifications are posted directly and which events wait in the UI queue. An answer goes
 * from ExtensionHandler to the handler registered for its code and takes effect in the next
 * Director step. All posts land in one recorded list that the helpers split, so direct posts must
 * be read before deliveredEvents() clears it. Complete answers, missing keys, wrong types and
 * error statuses are tested apart, since they stop at different points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../../support/LogCapture.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/World/MarchQueue.h"
#include "Logic/Battle/Handler/GetSoldierInfoHandler.h"
#include "Plugin/ExtensionHandler.h"
#include "TroopFixture.h"
#include "core/Director.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = std::vector<std::string>;

// Everything the troop answers may write, as one comparable map.
ValueMap snapshot() {
    // Keys start with the kind of record, so equal ids of different kinds cannot overwrite each
    // other. Of a march only the id is kept, so a change inside its record does not show. The
    // hospital and its queue are used without a null check, so resetPlayer() must have run.
    GameUser* u = GameUser::getInstance();
    ValueMap s;
    for (const auto& q : u->getTrainingQueues()) s["training " + std::to_string(q.first)] = q.second->toValueMap();
    for (const auto& q : u->getTrapQueues()) s["trap queue " + std::to_string(q.first)] = q.second->toValueMap();
    for (const auto& b : u->getBarrackDatas()) s["soldiers " + std::to_string(b.first)] = b.second->toValueMap();
    for (const auto& t : u->getTrapDatas()) s["traps " + std::to_string(t.first)] = t.second->toValueMap();
    for (const auto& m : u->getMarchQueues()) s["march " + std::to_string(m.first)] = m.first;
    ValueMap wounded;
    for (const auto& w : u->getHospitalData()->getInjuredSoldiers()) wounded[std::to_string(w.first)] = w.second->getSoldierNums();
    s["hospital"] = ValueMap{{"max", u->getHospitalData()->getMax()}, {"wounded", wounded}};
    ValueMap healing;
    for (const auto& h : u->getHospitalQueue()->getHealingSoldiers()) healing[std::to_string(h.first)] = h.second->getSoldierNums();
    s["healing"] = u->getHospitalQueue()->toValueMap();
    s["healing soldiers"] = healing;
    return s;
}

class TroopHandlersTest : public TroopFixture {
protected:
    void SetUp() override {
        TroopFixture::SetUp();
        manager();  // registers the handlers
    }
    // The answer through the registry, then the GL frame that applies it.
    void answer(const std::string& code, const ValueMap& params) {
        ExtensionHandler::getInstance()->handle({{"cmd", code}, {"params", params}});
        // Checks belong after this step, as the stores and posts may still be unchanged when
        // handle() returns.
        engine::Director::getInstance().step(0.0f);
    }
    // Posted with an object ("+") or with none, leaving out the UI queue's events.
    Names directPosts() const {
        Names names;
        for (const auto& p : posts) {
            if (p.first == "ui_info_event" || p.first == "ui_sound_event") continue;
            // The recorder marks a post without an object by the key "_none"; such a post keeps
            // its bare name.
            names.push_back(p.first + (p.second.count("_none") ? "" : "+"));
        }
        return names;
    }
    // The events the UI queue delivers: "name" of each, "(sound)" for the sound event.
    Names deliveredEvents() {
        // Clearing first leaves only what the UI queue delivers. Direct posts are lost by this, so
        // a test has to read them before.
        posts.clear();
        drainUiQueue();
        Names events;
        for (const auto& p : posts) {
            if (p.first != "ui_info_event" && p.first != "ui_sound_event") continue;
            // Name and data, nothing more. ASSERT cannot stand here, because it returns without a
            // value and this method has a result.
            EXPECT_EQ(p.second.size(), 2u);
            events.push_back(p.second.at("name").asString() + (p.first == "ui_sound_event" ? " (sound)" : ""));
        }
        return events;
    }
    // Searches from the end, so the latest post of that name counts, and gives null when there is
    // none. The pointer leads into posts and must not be used after posts is cleared or grows.
    const ValueMap* lastObject(const std::string& name) const {
        for (auto it = posts.rbegin(); it != posts.rend(); ++it) {
            if (it->first == name) return &it->second;
        }
        return nullptr;
    }
};

ValueMap trainingInfo(int requested, int granted) {
    return {{"soldier_id", 1001}, {"request_soldier_nums", requested}, {"soldier_nums", granted}};
}
// The spelling "rquest_trap_nums" has to stay: the trap handler finds the requested count under
// it. With "request_trap_nums" no shortfall is raised, as a later test shows.
ValueMap trapInfo(int requested, int granted) {
    return {{"trap_id", 5001}, {"rquest_trap_nums", requested}, {"trap_nums", granted}};
}

}  // namespace

// Direct posts and events are compared as whole lists in order, so an extra or swapped notice
// fails as well as a missing one.
TEST_F(TroopHandlersTest, EachAnswerStoresItsRecordsAndPostsItsNotices) {
    struct Case {
        const char* code;
        ValueMap params;
        Names direct;
        Names events;
        std::function<void()> check;
    };
    // Queues 21 and 31 are idle in the fixture, so finding one busy afterwards shows that the
    // answer was stored.
    const ValueMap busyTraining = queue(21, 1, 600);
    const ValueMap busyTrap = queue(31, 1, 600, "trap_id", 5001);
    // The est, ett and esr rows grant less than was asked, 60 of 100, 4 of 10 and 20 of 50, hence
    // their extra notice with an object. The cancelling codes ecst, ectt and ecsr raise no events.
    // The lists of egsi, etas and egwai replace the stored ones whole, so kinds they leave out are
    // gone. A scout march of another player raises the same notices but is not stored among this
    // player's marches.
    const std::vector<Case> cases = {
        {"est", {{"queue", busyTraining}, {"training_info", trainingInfo(100, 60)}},
         {"ui_training_queues_updated", "ui_soldier_data_updated", "ui_training_soldier_inconsistent+"},
         {"ui_training_ok", "ui_training_ok (sound)"},
         [] { EXPECT_TRUE(user()->getTrainingQueue(21)->isBusy()); }},
        {"esti", {{"queue", queue(21, 0, -1)}, {"soldier", soldiers(1001, 80, 1)}, {"training_info", trainingInfo(30, 30)}},
         {"ui_training_queues_updated", "ui_soldier_data_updated", "ui_training_immediate_ok"},
         {"ui_training_immediate_ok", "ui_training_immediate_ok (sound)"},
         [] { EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 80); }},
        {"estc", {{"queue", queue(22, 0, -1)}, {"soldier", soldiers(1001, 60, 1)}, {"training_info", trainingInfo(10, 10)}},
         {"ui_training_queues_updated", "ui_soldier_data_updated"},
         {"ui_training_complete_ok", "ui_training_complete_ok (sound)"},
         [] {
             EXPECT_FALSE(user()->getTrainingQueue(22)->isBusy());
             EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 60);
         }},
        {"ecst", {{"queue", queue(22, 0, -1)}, {"soldier", soldiers(1001, 1, 1)}},
         {"ui_training_queues_updated", "ui_soldier_data_updated"}, {},
         [] {
             // Queue 22 runs in the fixture, so the answer's queue was stored, while the soldier
             // record beside it, with its count of 1, was not.
             EXPECT_FALSE(user()->getTrainingQueue(22)->isBusy());
             EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 50);  // troops untouched
         }},
        {"ett", {{"queue", busyTrap}, {"training_info", trapInfo(10, 4)}},
         {"ui_trap_queues_updated", "ui_trap_data_updated", "ui_training_traps_inconsistent+"},
         {"ui_trap_ok", "ui_trap_ok (sound)"}, [] { EXPECT_TRUE(user()->getTrapQueue(31)->isBusy()); }},
        {"etti", {{"queue", queue(31, 0, -1, "trap_id", 5001)}, {"trap", traps(5001, 45, 1)}, {"training_info", trapInfo(5, 5)}},
         {"ui_trap_queues_updated", "ui_trap_data_updated", "ui_trap_immediate_ok"},
         {"ui_trap_immediate_ok", "ui_trap_immediate_ok (sound)"},
         [] { EXPECT_EQ(user()->getTrapData(5001)->getTrapNums(), 45); }},
        {"ettc", {{"queue", queue(32, 0, -1, "trap_id", 5001)}, {"trap", traps(5001, 50, 1)}, {"training_info", trapInfo(10, 10)}},
         {"ui_trap_queues_updated", "ui_trap_data_updated"}, {"ui_trap_complete_ok", "ui_trap_complete_ok (sound)"},
         [] { EXPECT_EQ(user()->getTrapData(5001)->getTrapNums(), 50); }},
        {"ectt", {{"queue", queue(32, 0, -1, "trap_id", 5001)}}, {"ui_trap_queues_updated", "ui_trap_data_updated"}, {},
         [] { EXPECT_FALSE(user()->getTrapQueue(32)->isBusy()); }},
        {"esr", {{"queue", healing(1, 600)}, {"hospital", hospital(100, {{"1002", 3}})},
                 {"request_soldier_total", 50}, {"soldier_total", 20}},
         {"ui_recover_queues_updated", "ui_hospital_data_updated", "ui_healing_inconsistent+"},
         {"ui_recover_ok", "ui_recover_ok (sound)"},
         [] { EXPECT_EQ(user()->getHospitalData()->getInjuredSoldiers().count(1001), 0u); }},
        {"esri", {{"queue", healing(0, -1)}, {"hospital", hospital(100, {})}, {"soldier_total", 8}},
         {"ui_recover_queues_updated", "ui_hospital_data_updated"},
         {"ui_recover_immediate_ok", "ui_recover_immediate_ok (sound)"},
         [] { EXPECT_FALSE(user()->getHospitalData()->hasInjuredSoldiers()); }},
        {"esrc", {{"queue", healing(0, -1)}, {"hospital", hospital(120, {})}, {"soldier_total", 2}},
         {"ui_recover_queues_updated", "ui_hospital_data_updated"},
         {"ui_recover_complete_ok", "ui_recover_complete_ok (sound)"},
         [] {
             // The maximum goes from 100 to 120, so this code does read the hospital, unlike ecsr
             // in the next row.
             EXPECT_FALSE(user()->getHospitalQueue()->isBusy());
             EXPECT_EQ(user()->getHospitalData()->getMax(), 120);
         }},
        {"ecsr", {{"queue", healing(0, -1)}, {"hospital", hospital(1, {})}},
         {"ui_recover_queues_updated", "ui_hospital_data_updated"}, {},
         [] {
             EXPECT_FALSE(user()->getHospitalQueue()->isBusy());
             EXPECT_EQ(user()->getHospitalData()->getMax(), 100);  // the hospital is not read
         }},
        {"edhs", {{"queue", healing(1, 60)}, {"hospital", hospital(100, {{"1001", 5}})}}, {"ui_hospital_data_updated"}, {},
         [] { EXPECT_EQ(user()->getHospitalData()->getInjuredSoldiers().count(1002), 0u); }},
        {"esd", {{"soldier", soldiers(1001, 20, 1)}}, {"ui_soldier_data_updated"}, {},
         [] { EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 20); }},
        {"etd", {{"trap", traps(5001, 5, 1)}}, {"ui_trap_data_updated"}, {},
         [] { EXPECT_EQ(user()->getTrapData(5001)->getTrapNums(), 5); }},
        {"es", {{"id", 52}, {"uid", kPlayer}, {"status", 1}, {"march_type", 6}},
         {"ui_march_queues_updated+"}, {"ui_scount_ok", "ui_scount_ok (sound)"},
         [] { EXPECT_NE(user()->getMarchQueue(52), nullptr); }},
        {"es", {{"id", 53}, {"uid", "someone-else"}, {"status", 1}}, {"ui_march_queues_updated+"},
         {"ui_scount_ok", "ui_scount_ok (sound)"}, [] { EXPECT_EQ(user()->getMarchQueue(53), nullptr); }},
        {"egsi", {{"barracks", ValueVector{Value(soldiers(1003, 7, 1))}}}, {"ui_soldier_data_updated"}, {},
         [] {
             // Soldier 1001 was in the fixture but not in the answer: the list is replaced, not
             // merged.
             EXPECT_EQ(user()->getBarrackData(1001), nullptr);
             EXPECT_EQ(user()->getBarrackData(1003)->getSoldierNums(), 7);
         }},
        {"etas", {{"barracks", ValueVector{}}}, {"ui_soldier_data_updated"}, {},
         [] { EXPECT_TRUE(user()->getBarrackDatas().empty()); }},
        {"egwai", {{"traps", ValueVector{Value(traps(5002, 9, 1))}}}, {"ui_trap_data_updated"}, {},
         [] {
             EXPECT_EQ(user()->getTrapData(5001), nullptr);
             EXPECT_EQ(user()->getTrapData(5002)->getTrapNums(), 9);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Also empties the recorded posts and the waiting UI events, so no row sees the notices of
        // the one before.
        resetPlayer();
        answer(c.code, c.params);
        EXPECT_EQ(directPosts(), c.direct);
        c.check();
        EXPECT_EQ(deliveredEvents(), c.events);
    }
}

// What a post carries depends on the code. For est the shortfall holds the training_info and the
// events hold the queue record. The counts of esr lie at the top level, so its shortfall carries
// the whole answer. A scout answer is itself the record, so its notice and its events carry all of
// it.
TEST_F(TroopHandlersTest, TheEventsCarryTheirPartOfTheAnswerAndTheShortfallItsCounts) {
    const ValueMap busy = queue(21, 1, 600);
    answer("est", {{"queue", busy}, {"training_info", trainingInfo(100, 60)}});
    // Ends the test if the notice is missing, because the next line dereferences the pointer.
    ASSERT_NE(lastObject("ui_training_soldier_inconsistent"), nullptr);
    EXPECT_EQ(*lastObject("ui_training_soldier_inconsistent"), trainingInfo(100, 60));
    drainUiQueue();
    EXPECT_EQ(*lastObject("ui_info_event"), (ValueMap{{"name", "ui_training_ok"}, {"data", busy}}));

    // Without this, lastObject() could find a post left by the previous answer.
    posts.clear();
    const ValueMap heal{{"queue", healing(1, 600)}, {"hospital", hospital(100, {})},
                        {"request_soldier_total", 50}, {"soldier_total", 20}};
    answer("esr", heal);
    EXPECT_EQ(*lastObject("ui_healing_inconsistent"), heal);
    drainUiQueue();
    EXPECT_EQ(lastObject("ui_sound_event")->at("data"), Value(healing(1, 600)));

    posts.clear();
    const ValueMap scout{{"id", 52}, {"uid", kPlayer}, {"status", 1}};
    answer("es", scout);
    EXPECT_EQ(*lastObject("ui_march_queues_updated"), scout);
    drainUiQueue();
    EXPECT_EQ(lastObject("ui_info_event")->at("data"), Value(scout));
}

// A shortfall is a grant above 0 and below the request, with both counts readable. So 100, 0 and
// 120 of 100 raise none, and neither does a training_info given as text, a missing request or a
// total given as a list. The ett row has its request under a key the handler does not use, so 4 of
// 10 is not taken for a shortfall.
TEST_F(TroopHandlersTest, AGrantOfNoneAllOrMoreOrUncountedRaisesNoShortfall) {
    struct Case {
        const char* code;
        ValueMap params;
    };
    const ValueMap training = queue(21, 1, 600);
    const ValueMap trap = queue(31, 1, 600, "trap_id", 5001);
    const std::vector<Case> cases = {
        {"est", {{"queue", training}, {"training_info", trainingInfo(100, 100)}}},
        {"est", {{"queue", training}, {"training_info", trainingInfo(100, 0)}}},
        {"est", {{"queue", training}, {"training_info", trainingInfo(100, 120)}}},
        {"est", {{"queue", training}, {"training_info", "100/60"}}},
        {"est", {{"queue", training}, {"training_info", ValueMap{{"soldier_nums", 60}}}}},
        {"ett", {{"queue", trap}, {"training_info", ValueMap{{"request_trap_nums", 10}, {"trap_nums", 4}}}}},
        {"esr", {{"queue", healing(1, 60)}, {"hospital", hospital(100, {})}, {"request_soldier_total", 50}, {"soldier_total", 50}}},
        {"esr", {{"queue", healing(1, 60)}, {"hospital", hospital(100, {})}, {"request_soldier_total", 50}, {"soldier_total", 0}}},
        {"esr", {{"queue", healing(1, 60)}, {"hospital", hospital(100, {})}, {"request_soldier_total", 50},
                 {"soldier_total", ValueVector{Value(20)}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        resetPlayer();
        answer(c.code, c.params);
        // All three names are looked up for every row, so a notice raised by the wrong handler
        // fails too.
        for (const char* notice : {"ui_training_soldier_inconsistent", "ui_training_traps_inconsistent",
                                   "ui_healing_inconsistent"}) {
            EXPECT_EQ(lastObject(notice), nullptr) << notice;
        }
        // The events still come.
        EXPECT_EQ(deliveredEvents().size(), 2u);
    }
}

// Steps done before the missing key is needed keep their effect. Without its soldier, esti has
// already stored queue 22 as idle but posts nothing. Without training_info, estc has stored both
// records and posted the direct notices, and only its events stay away. Without a queue, edhs
// stops before the hospital, so the maximum stays 100 and does not become 1. A value of the wrong
// type differs: the next test expects nothing stored at all.
TEST_F(TroopHandlersTest, AMissingKeyEndsTheAnswerAtTheStepThatNeedsIt) {
    struct Case {
        const char* code;
        ValueMap params;
        Names direct;
        size_t events;
        std::function<void()> check;
    };
    const std::vector<Case> cases = {
        {"est", {{"training_info", trainingInfo(10, 5)}}, {}, 0, [] {}},
        {"esti", {{"queue", queue(22, 0, -1)}, {"training_info", trainingInfo(1, 1)}}, {}, 0,
         [] { EXPECT_FALSE(user()->getTrainingQueue(22)->isBusy()); }},
        {"estc", {{"queue", queue(22, 0, -1)}, {"soldier", soldiers(1001, 60, 1)}},
         {"ui_training_queues_updated", "ui_soldier_data_updated"}, 0,
         [] { EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 60); }},
        {"ecst", {}, {}, 0, [] { EXPECT_TRUE(user()->getTrainingQueue(22)->isBusy()); }},
        {"ectt", {{"trap", traps(5001, 1, 1)}}, {}, 0, [] { EXPECT_TRUE(user()->getTrapQueue(32)->isBusy()); }},
        {"esr", {{"queue", healing(0, -1)}}, {}, 0, [] { EXPECT_FALSE(user()->getHospitalQueue()->isBusy()); }},
        {"esri", {{"queue", healing(0, -1)}}, {}, 0, [] { EXPECT_FALSE(user()->getHospitalQueue()->isBusy()); }},
        {"edhs", {{"hospital", hospital(1, {})}}, {}, 0, [] { EXPECT_EQ(user()->getHospitalData()->getMax(), 100); }},
        {"esd", {}, {}, 0, [] {}},
        {"egsi", {}, {}, 0, [] { EXPECT_NE(user()->getBarrackData(1001), nullptr); }},
        {"egwai", {}, {}, 0, [] { EXPECT_NE(user()->getTrapData(5001), nullptr); }},
        // A record without its key is ignored by the store; the notices still come.
        {"esd", {{"soldier", ValueMap{{"soldier_nums", 3}}}}, {"ui_soldier_data_updated"}, 0,
         [] { EXPECT_EQ(user()->getBarrackData(1001)->getSoldierNums(), 50); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        resetPlayer();
        answer(c.code, c.params);
        EXPECT_EQ(directPosts(), c.direct);
        c.check();
        EXPECT_EQ(deliveredEvents().size(), c.events);
    }
}

// The whole answer has to be checked before the first write. One esti row has a usable queue and a
// bad soldier, and the queue must not be stored either. In the etas row one bad element rejects
// the list together with its good one.
TEST_F(TroopHandlersTest, AMalformedAnswerIsLoggedAndDroppedWithTheStoresUnchanged) {
    struct Case {
        const char* code;
        ValueMap params;
        // A fragment to look for in the log, starting with the name of the handler.
        const char* line;
    };
    const ValueMap training = queue(21, 1, 600);
    // A queue whose end or start is no finite number.
    auto timed = [](ValueMap record, const char* key, Value time) {
        // The record is a copy, so the shared training map keeps its good times for other rows.
        record[key] = time;
        return record;
    };
    // A time is malformed when it is not finite: the texts "NaN" and "-inf", "1e999", which is
    // beyond the range of a double, and a NaN held as a number. The etas row is logged under
    // GetSoldierInfoHandler, because one handler serves both egsi and etas.
    const std::vector<Case> cases = {
        {"est", {{"queue", timed(training, "endtime", Value("NaN"))}},
         "SoldierTrainingHandler: malformed answer, the \"endtime\" of \"queue\" is no finite number"},
        {"ett", {{"queue", timed(queue(31, 1, 600, "trap_id", 5001), "starttime", Value("-inf"))}},
         "TrapTrainingHandler: malformed answer, the \"starttime\" of \"queue\""},
        {"esr", {{"queue", timed(healing(1, 600), "endtime", Value("1e999"))}, {"hospital", hospital(100, {})}},
         "SoldierRecoverHandler: malformed answer, the \"endtime\" of \"queue\""},
        {"esti", {{"queue", timed(queue(21, 0, -1), "endtime", Value(std::nan("")))}, {"soldier", soldiers(1001, 80, 1)}},
         "SoldierTrainingImmediateHandler: malformed answer, the \"endtime\""},
        {"est", {{"queue", "21"}}, "SoldierTrainingHandler: malformed answer, \"queue\" is not a map"},
        {"esti", {{"queue", training}, {"soldier", 5}}, "SoldierTrainingImmediateHandler: malformed answer, \"soldier\""},
        {"estc", {{"queue", ValueVector{}}, {"soldier", soldiers(1001, 1, 1)}}, "SoldierTrainingCompleteHandler: malformed"},
        {"ecst", {{"queue", true}}, "CancelSoldierTrainingHandler: malformed"},
        {"ett", {{"queue", 31}}, "TrapTrainingHandler: malformed"},
        {"etti", {{"queue", queue(31, 0, -1, "trap_id", 5001)}, {"trap", "many"}}, "TrapTrainingImmediateHandler: malformed"},
        {"ettc", {{"queue", queue(32, 0, -1, "trap_id", 5001)}, {"trap", ValueVector{}}}, "TrapTrainingCompleteHandler: malformed"},
        {"ectt", {{"queue", "32"}}, "CancelTrapTrainingHandler: malformed"},
        {"esr", {{"queue", healing(0, -1)}, {"hospital", 100}}, "SoldierRecoverHandler: malformed answer, \"hospital\""},
        {"esri", {{"queue", 1}, {"hospital", hospital(1, {})}}, "SoldierRecoverImmediateHandler: malformed"},
        {"esrc", {{"queue", healing(0, -1)}, {"hospital", "full"}}, "SoldierRecoverCompleteHandler: malformed"},
        {"ecsr", {{"queue", ValueVector{}}}, "CancelSoldierRecoverHandler: malformed"},
        {"edhs", {{"queue", healing(0, -1)}, {"hospital", ValueVector{}}}, "DismissHospitalSoldierHandler: malformed"},
        {"esd", {{"soldier", 20}}, "SoldierDismissHandler: malformed"},
        {"etd", {{"trap", "5"}}, "TrapDismissHandler: malformed"},
        {"egsi", {{"barracks", soldiers(1001, 1, 1)}}, "GetSoldierInfoHandler: malformed answer, \"barracks\" is not a list"},
        {"etas", {{"barracks", ValueVector{Value(soldiers(1003, 1, 1)), Value(7)}}},
         "GetSoldierInfoHandler: malformed answer, an element of \"barracks\" is not a map"},
        {"egwai", {{"traps", "none"}}, "GetTrapHandler: malformed"},
        {"es", {{"id", ValueMap{{"x", 1}}}, {"uid", kPlayer}}, "ScoutHandler: malformed answer, \"id\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        resetPlayer();
        const ValueMap before = snapshot();
        LogCapture log;
        answer(c.code, c.params);
        EXPECT_TRUE(log.contains(c.line));
        // Compares the stores together, so a write to a record the answer was not about is caught
        // as well.
        EXPECT_EQ(snapshot(), before);
        EXPECT_TRUE(directPosts().empty());
        EXPECT_TRUE(deliveredEvents().empty());
    }
}

// The answer carries data that handlers in this list would otherwise store: an idle queue 22, a
// soldier count of 1, an empty soldier list, a march 60. The unchanged snapshot shows that an
// error status keeps them from doing so.
TEST_F(TroopHandlersTest, AnErrorStatusChangesNothingAndOnlyTheBasesNoticeIsSeen) {
    for (const char* code : {"est", "esti", "ett", "etti", "esr", "esri", "ecsr", "edhs", "esd", "etd", "es", "egsi",
                             "egwai", "ecst", "ectt"}) {
        SCOPED_TRACE(code);
        resetPlayer();
        const ValueMap before = snapshot();
        answer(code, {{"response_status", 400}, {"queue", queue(22, 0, -1)}, {"soldier", soldiers(1001, 1, 1)},
                      {"barracks", ValueVector{}}, {"id", 60}, {"uid", kPlayer}});
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(directPosts(), Names{"logic_error_message+"});
        EXPECT_TRUE(deliveredEvents().empty());
    }
    // The reset also clears the last row's post, which would otherwise appear in the list compared
    // below.
    resetPlayer();
    // Status 300 is reported as user_data_error, where 400 gives logic_error_message.
    answer("esd", {{"response_status", 300}, {"soldier", soldiers(1001, 1, 1)}});
    EXPECT_EQ(directPosts(), Names{"user_data_error+"});
}

// Both codes must lead to the very same object, not to two of one class, and getInstance() must
// return that object.
TEST_F(TroopHandlersTest, OneInstanceAnswersTheSoldierListAndTheTutorialSoldiers) {
    std::shared_ptr<ResponseHandler> list;
    std::shared_ptr<ResponseHandler> tutorial;
    for (const auto& registration : BattleManager::registrations()) {
        if (registration.first == "egsi") list = registration.second;
        if (registration.first == "etas") tutorial = registration.second;
    }
    // If both codes were unregistered, two null pointers would compare equal below, so this check
    // has to come first.
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list, tutorial);
    // The cast only brings both sides to the base type; what is compared is the address.
    EXPECT_EQ(list, std::static_pointer_cast<ResponseHandler>(GetSoldierInfoHandler::getInstance()));
}
