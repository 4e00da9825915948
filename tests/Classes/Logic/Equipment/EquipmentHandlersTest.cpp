/*
 * Runs the equipment answer handlers directly and checks everything they touch: what the player
 * holds, the notifications posted at once, and the info and sound events that wait in the UI
 * queue. A handler is picked by its code from the registrations of EquipmentManager. A snapshot()
 * taken before the call is compared with one taken after it, so an unexpected change fails just as
 * a missing one does. The immediate posts must be checked before deliveredEvents(), which clears
 * the record and then empties the queue into it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../../../support/LogCapture.h"
#include "EquipmentFixture.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/ResponseHandler.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;
using Names = std::vector<std::string>;

ValueMap slot(int id) {
    return {{"id", id}, {"equipment_id", 100}, {"equipment_quality", 2}, {"gem1", 0}, {"gem2", 0}, {"gem3", 0}};
}
ValueMap piece(int id) { return {{"id", id}, {"equipment_id", 100}, {"equipment_quality", 1}}; }
// The record id differs from the gem id, 1060 for gem 60, so that one cannot pass for the other.
ValueMap gem(int gemId, int nums) { return {{"id", gemId + 1000}, {"gem_id", gemId}, {"gem_nums", nums}}; }

// An answer with every key an equipment handler reads.
ValueMap fullAnswer() {
    // Each value differs from what SetUp() stores, so applying any key shows in snapshot(): pieces
    // 8 and 9 against 5, one of material 502 against nine, gem 60 against 61, bag limit 150
    // against 100, released 3 and 8 against 1 and 2, a queue status of 1 against 0, and piece 8 in
    // a slot against none.
    return {{"general_equipment", ValueMap{{"pos1", slot(8)}}},
            {"equipment_forge_queue", EquipmentFixture::forgeQueue(1, 600)},
            {"equipment", EquipmentFixture::listOf({piece(8), piece(9)})},
            {"material", EquipmentFixture::listOf({EquipmentFixture::owned(74, 502, 1)})},
            {"gem", EquipmentFixture::listOf({gem(60, 4)})},
            {"equipment_bag_limit", 150},
            {"equipment_cfg", ValueVector{Value(3), Value(8)}}};
}
// The answer is taken by value, so the caller's map stays whole; a key that is not there is simply
// ignored.
ValueMap without(ValueMap answer, const std::vector<std::string>& keys) {
    for (const std::string& key : keys) answer.erase(key);
    return answer;
}

class EquipmentHandlersTest : public EquipmentFixture {
protected:
    void SetUp() override {
        // The base has to run first, since its reset of the player and the store would wipe what
        // is added below.
        EquipmentFixture::SetUp();
        ASSERT_NE(EquipmentManager::getInstance(), nullptr);
        // A new hero wears nothing, so slot1 starts at 0 in every snapshot.
        GameUser::getInstance()->setGeneral(std::make_shared<General>());
        store()->addEquipmentDatas(listOf({piece(5)}));
        store()->addGemDatas(listOf({gem(61, 1)}));
        store()->setReleasedEquipments({1, 2});
        GameUser::getInstance()->setEquipmentBagLimit(100);
    }

    // Gives null for a code that is not registered. The tests call through the result without a
    // check, so they must pass registered codes.
    static std::shared_ptr<ResponseHandler> handlerOf(const std::string& code) {
        for (const auto& registration : EquipmentManager::registrations()) {
            if (registration.first == code) return registration.second;
        }
        return nullptr;
    }
    // What the player holds, as one comparable map.
    static ValueMap snapshot() {
        ValueMap s;
        ValueVector pieces, materials, gems, released;
        for (const auto& e : store()->getEquipmentDatas()) pieces.push_back(Value(e.first));
        for (const auto& e : store()->getMaterialDatas()) {
            // The amount goes in beside the key, so a change in how many are held shows even when
            // the set of keys stays the same.
            materials.push_back(Value(std::to_string(e.first) + "x" + std::to_string(e.second->getMaterialNums())));
        }
        for (const auto& e : store()->getGemDatas()) gems.push_back(Value(e.first));
        for (int id : store()->getReleasedEquipments()) released.push_back(Value(id));
        s["pieces"] = pieces;
        s["materials"] = materials;
        s["gems"] = gems;
        s["released"] = released;
        s["bag"] = GameUser::getInstance()->getEquipmentBagLimit();
        s["queue"] = store()->getEquipmentForgeQueue()->getStatus();
        const auto slots = GameUser::getInstance()->getGeneral()->getEquipmentInfos();
        // Only the first slot is looked at, with 0 standing for a hero without equipment. The full
        // answer turns it from 0 into 8.
        s["slot1"] = slots.empty() ? 0 : slots[0].id;
        return s;
    }
    // Exactly the named parts of snapshot() differ from before.
    static void expectOnlyChanged(const ValueMap& before, const std::vector<std::string>& changed) {
        const ValueMap after = snapshot();
        for (const auto& part : before) {
            // The check works both ways: a named part that stayed the same fails, and so does an
            // unnamed part that changed. A misspelled name in the list matches no part and is
            // therefore not noticed here.
            const bool changes = std::find(changed.begin(), changed.end(), part.first) != changed.end();
            EXPECT_EQ(after.at(part.first) != part.second, changes) << part.first;
        }
    }
    // The events the UI queue delivers: "name" of each, "(sound)" for the sound event.
    Names deliveredEvents() {
        // Drops the notifications recorded so far, so that only what the queue delivers is listed.
        // Read postNames() before calling this.
        posts.clear();
        MTNotificationQueue::getInstance()->doPostUINotifications();
        Names events;
        for (const auto& p : posts) {
            // Both kinds carry the event name in their object, and the suffix tells them apart: a
            // finished forge start gives "ui_equipment_forge_ok" and then "ui_equipment_forge_ok
            // (sound)".
            events.push_back(p.second.at("name").asString() + (p.first == "ui_sound_event" ? " (sound)" : ""));
        }
        return events;
    }
};

}  // namespace

TEST_F(EquipmentHandlersTest, EachAnswerChangesItsStoreAndNotifiesInOrder) {
    struct Case {
        const char* code;
        ValueMap answer;
        Names notices;
        Names events;
        std::vector<std::string> changed;  // the parts of snapshot() that change
    };
    // The full answer has no item_id, so the plain eerg case covers a removal without an item and
    // this one a removal with it.
    ValueMap withItem = fullAnswer();
    withItem["item_id"] = 2001;
    // Nearly every case gets the full answer, so the changed list also shows what a handler
    // ignores: eef is handed pieces and gems, yet only materials and queue change. The notices are
    // compared in order, and the order differs by code: eed posts the data update first, eegc
    // posts it last. The empty ecef answer shows that both of its notices go out even when nothing
    // changes.
    const std::vector<Case> cases = {
        {"eob", fullAnswer(), {"ui_equipment_data_updated", "ui_equipment_forge_queue_updated"}, {},
         {"pieces", "materials", "gems", "released", "bag", "queue", "slot1"}},
        {"eef", fullAnswer(), {"ui_equipment_data_updated", "ui_equipment_forge_queue_updated"},
         {"ui_equipment_forge_ok", "ui_equipment_forge_ok (sound)"}, {"materials", "queue"}},
        {"eefi", fullAnswer(), {"ui_equipment_data_updated", "ui_equipment_forge_queue_updated"},
         {"ui_equipment_forge_immediate_ok", "ui_equipment_forge_immediate_ok (sound)"},
         {"pieces", "materials", "queue"}},
        {"eefc", fullAnswer(), {"ui_equipment_data_updated", "ui_equipment_forge_queue_updated"},
         {"ui_equipment_forge_complete", "ui_equipment_forge_complete (sound)"}, {"pieces", "queue"}},
        {"ecef", fullAnswer(), {"ui_equipment_forge_queue_updated", "building_ui_cancel_forge_ok"}, {},
         {"materials", "queue"}},
        {"ecef", {}, {"ui_equipment_forge_queue_updated", "building_ui_cancel_forge_ok"}, {}, {}},
        {"eegc", fullAnswer(), {"ui_equipment_gem_composed_ok", "ui_equipment_data_updated"},
         {"ui_equipment_gem_composed_ok", "ui_equipment_gem_composed_ok (sound)"}, {"gems"}},
        {"eeqmc", fullAnswer(), {"ui_equipment_material_composed_ok", "ui_equipment_data_updated"},
         {"ui_equipment_material_composed_ok", "ui_equipment_material_composed_ok (sound)"}, {"materials"}},
        {"eed", fullAnswer(), {"ui_equipment_data_updated", "ui_equipment_decomposed_ok"}, {},
         {"pieces", "materials"}},
        {"eeig", fullAnswer(), {"ui_equipment_inlay_gem_ok", "ui_equipment_data_updated"},
         {"ui_equipment_inlay_gem_ok", "ui_equipment_inlay_gem_ok (sound)"}, {"pieces", "gems"}},
        {"eerg", fullAnswer(), {"ui_equipment_remove_gem_ok", "ui_equipment_data_updated"},
         {"ui_equipment_remove_gem_ok", "ui_equipment_remove_gem_ok (sound)"}, {"pieces", "gems"}},
        // A gem taken out with an item spent: the item's events come first.
        {"eerg", withItem, {"ui_equipment_remove_gem_ok", "ui_equipment_data_updated"},
         {"ui_use_item_ok", "ui_use_item_ok (sound)", "ui_equipment_remove_gem_ok",
          "ui_equipment_remove_gem_ok (sound)"},
         {"pieces", "gems"}},
        {"eep", fullAnswer(), {"ui_hero_info_updated"},
         {"ui_equipment_put_on_ok", "ui_equipment_put_on_ok (sound)"}, {"slot1"}},
        {"eeu", fullAnswer(), {"ui_hero_info_updated"},
         {"ui_equipment_put_off_ok", "ui_equipment_put_off_ok (sound)"}, {"slot1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Each case needs the starting state again. The framework has already run SetUp() once, so
        // the loop tears down before setting up, and the framework's own TearDown() closes the
        // last round.
        TearDown();
        SetUp();
        const ValueMap before = snapshot();
        handlerOf(c.code)->onSuccess(c.answer);
        // Checked before deliveredEvents(), which clears these posts.
        EXPECT_EQ(postNames(), c.notices);
        expectOnlyChanged(before, c.changed);
        EXPECT_EQ(deliveredEvents(), c.events);
    }
}

TEST_F(EquipmentHandlersTest, TheWholeStateAnswerAppliesItsKeysAsTheyCome) {
    LogCapture log;
    handlerOf("eob")->onSuccess(fullAnswer());
    // The list replaces the released ids 1 and 2 instead of adding to them.
    EXPECT_EQ(store()->getReleasedEquipments(), (std::vector<int>{3, 8}));
    EXPECT_EQ(GameUser::getInstance()->getEquipmentBagLimit(), 150);
    // Material 502 was held as record 72; the record in the answer takes its place.
    EXPECT_EQ(store()->getMaterialData(502)->getId(), 74);
    EXPECT_TRUE(store()->getEquipmentForgeQueue()->isBusy());
    EXPECT_TRUE(log.contains("equipment data handler ok"));
    // An empty list empties the pieces; keys of another kind are skipped.
    posts.clear();
    // This answer lands on top of the first one, so the skipped keys must leave the values from
    // there: record 74 for material 502 and the released ids 3 and 8. The empty general_equipment
    // map still counts as present, because the handler goes on to the other keys and posts both
    // notices.
    handlerOf("eob")->onSuccess({{"general_equipment", ValueMap{}},
                                 {"equipment_forge_queue", forgeQueue(0)},
                                 {"equipment", ValueVector{}},
                                 {"material", "broken"},
                                 {"equipment_cfg", ValueMap{{"a", 1}}}});
    EXPECT_TRUE(store()->getEquipmentDatas().empty());
    EXPECT_EQ(store()->getMaterialData(502)->getId(), 74);
    EXPECT_EQ(store()->getReleasedEquipments(), (std::vector<int>{3, 8}));
    EXPECT_EQ(postNames(), (Names{"ui_equipment_data_updated", "ui_equipment_forge_queue_updated"}));
}

TEST_F(EquipmentHandlersTest, AnAnswerWithoutItsNeededKeyChangesNothing) {
    struct Case {
        const char* code;
        ValueMap answer;
        std::vector<std::string> changed;
    };
    // The two eob cases show the order of its steps: the hero is applied before the queue is
    // looked for, so a missing queue leaves slot1 changed, while a missing hero stops everything.
    const std::vector<Case> cases = {
        {"eob", without(fullAnswer(), {"general_equipment"}), {}},
        // The hero only: nothing else is read and nothing posted.
        {"eob", without(fullAnswer(), {"equipment_forge_queue"}), {"slot1"}},
        {"eef", without(fullAnswer(), {"equipment_forge_queue"}), {}},
        {"eefi", without(fullAnswer(), {"equipment_forge_queue"}), {}},
        {"eefc", without(fullAnswer(), {"equipment_forge_queue"}), {}},
        {"eep", without(fullAnswer(), {"general_equipment"}), {}},
        {"eeu", without(fullAnswer(), {"general_equipment"}), {}},
        // A hero slot map of another kind counts as missing.
        {"eep", {{"general_equipment", "pos1"}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        TearDown();
        SetUp();
        const ValueMap before = snapshot();
        handlerOf(c.code)->onSuccess(c.answer);
        // This holds for the eob case that changes the hero too: the early end skips the notices.
        EXPECT_TRUE(posts.empty());
        expectOnlyChanged(before, c.changed);
        EXPECT_TRUE(deliveredEvents().empty());
    }
}

TEST_F(EquipmentHandlersTest, AnImmediateForgeWithoutItsQueueIsLoggedAndDropped) {
    LogCapture log;
    // The capture has to exist before this call, as the line is logged while the handler runs.
    handlerOf("eefi")->onSuccess(without(fullAnswer(), {"equipment_forge_queue"}));
    // The text is compared literally, path and number included, so it must stay as it is even when
    // the handler's own lines move.
    EXPECT_TRUE(log.contains("jni/../../Classes/Logic/Equipment/Handler/EquipmentForgeImmediateHandler "
                             "function:onSuccess line:25"));
    // The answer did carry pieces and materials. Piece 5 and record 72 are still there, so the
    // missing queue was noticed before either was applied.
    EXPECT_NE(store()->getEquipmentData(5), nullptr);
    EXPECT_EQ(store()->getMaterialData(502)->getId(), 72);
}

TEST_F(EquipmentHandlersTest, RefusalsPostTheirErrorAndChangeNothing) {
    struct Case {
        const char* code;
        Names notices;
    };
    const std::vector<Case> cases = {
        {"eob", {}}, {"eef", {"ui_equipment_forge_error"}}, {"eefi", {"ui_equipment_forge_immediate_error"}},
        {"eefc", {}}, {"eegc", {}}, {"eeqmc", {}}, {"eed", {}}, {"eeig", {}},
        {"eep", {"ui_hero_info_error"}}, {"eerg", {}},
        // A failed take-off tells the hero screen as a failed put-on does.
        {"eeu", {"ui_hero_info_error"}}, {"ecef", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Unlike the loops above, this one does not set up again: a refusal must change nothing,
        // so each code starts from the state that the last one left.
        const ValueMap before = snapshot();
        // The refusal carries all the usual keys, so a handler that applied them in spite of the
        // error would show up in the snapshot.
        ValueMap refusal = fullAnswer();
        refusal["response_status"] = 400;
        handlerOf(c.code)->onError(400, refusal);
        EXPECT_EQ(postNames(), c.notices);
        EXPECT_EQ(snapshot(), before);
        // Only the posts have to be cleared between codes, or the next comparison would include
        // them.
        posts.clear();
    }
}

TEST_F(EquipmentHandlersTest, TheResponseObjectIsTheAnswerItself) {
    std::vector<const void*> objects;
    int observer = 0;  // an owner of its own: the fixture already observes these names
    for (const char* name : {"ui_equipment_gem_composed_ok", "ui_equipment_material_composed_ok",
                             "ui_equipment_decomposed_ok"}) {
        // The address is recorded and not the content, since a copy would compare equal and hide
        // the difference.
        engine::NotificationCenter::getInstance().addObserver(
            &observer, [&objects](const engine::Notice& object) { objects.push_back(object.address()); }, name);
    }
    // One named map is used for all three calls, so that all the recorded addresses can be
    // compared with it.
    const ValueMap answer = fullAnswer();
    for (const char* code : {"eegc", "eeqmc", "eed"}) handlerOf(code)->onSuccess(answer);
    // The observers hold a reference to the local vector, so they must be gone before the test
    // returns.
    engine::NotificationCenter::getInstance().removeAllObservers(&observer);
    EXPECT_EQ(objects, (std::vector<const void*>{&answer, &answer, &answer}));
    // The queued events carry a copy of the whole answer.
    MTNotificationQueue::getInstance()->doPostUINotifications();
    // back() needs at least one post. Of the three handlers, eed queues nothing, so the last event
    // is the sound event from eeqmc.
    ASSERT_FALSE(posts.empty());
    EXPECT_EQ(posts.back().second.at("data").asValueMap(), answer);
}
