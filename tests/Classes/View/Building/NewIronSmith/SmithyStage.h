/*
 * Brings up a building screen whose city holds a smithy and hands tests the pieces to fill its
 * equipment state. Set-up runs the base stage on the tables below, registers the equipment
 * answers, adds the buildings and ends with empty equipment data. A test then writes a forge job
 * straight into the data manager, or builds lists of owned stacks and wraps them into one
 * whole-state answer. The data manager is a singleton shared by the tests of a process, so it is
 * reset both before and after each one.
 */
#pragma once
// The building screen stage with a smithy (building 20, level 1), its
// function text, the equipment 801 "EQ_SWORD" (type 1, level 1), 802 - 804
// (type 4, levels 5, 30, 15; 802 with the effects 3000 and 3030 at 1|2, 3|4,
// 5|6 by quality) and 805 (type 2, level 10), the effects 3000, 3030 and 3040
// (shown as percentages), the materials 701
// (colour 0), 702 (1), 703 (2), 705 (5, the top) and 709 (9, outside the
// scale), the gems 601 (colour 4,
// no gem above it, 3000 +10 and 3040 +2), 611 (1) and 612 (2), and the equipment answers
// registered. The forge queue starts idle, nothing is owned.

#include <string>

#include "../BuildingStage.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/Kivo/AsyncImageLoader.h"

namespace smithy_test {

// Attributes holding several values separate them by "|" and match by position: in 802 the first
// number of value1, value2 and value3 belongs to effect 3000 and the second to 3030. The building
// type 100000 needs its level 2 row because the stage adds that building at level 2.
inline const char* const kSmithyDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1" destroy_time="0" power="100" para1=""/>
    <row id="100001" type="100000" level="2" build="" wood="500" time="60" num="1" destroy_time="0" power="250" para1=""/>
    <row id="101400" type="101400" level="1" build="" time="5" num="1" destroy_time="3" power="20"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" icon="icon_stronghold" upgrade_reward="10;20"/>
    <row id="101400" name="N_SMITHY" icon="icon_smithy" des_fuction="F_SMITHY"/>
  </table>
  <table name="equipment">
    <row id="801" type="1" level="1" gold="100" name="EQ_SWORD" icon="icon_sword"/>
    <row id="802" type="4" level="5" name="EQ_RING" description="EQ_RING_DESC" icon="icon_ring" effect="3000|3030" value1="1|2" value2="3|4" value3="5|6"/>
    <row id="803" type="4" level="30" name="EQ_AMULET" icon="icon_amulet"/>
    <row id="804" type="4" level="15" name="EQ_CHARM" icon="icon_charm"/>
    <row id="805" type="2" level="10" name="EQ_HELMET" icon="icon_helmet"/>
  </table>
  <table name="material">
    <row id="701" type="1" color="0" name="MAT_IRON0" icon="icon_iron"/>
    <row id="702" type="1" color="1" name="MAT_IRON1" icon="icon_iron"/>
    <row id="703" type="1" color="2" name="MAT_IRON2" icon="icon_iron"/>
    <row id="705" type="1" color="5" name="MAT_IRON5" icon="icon_iron"/>
    <row id="709" type="1" color="9" name="MAT_BAD" icon="icon_iron"/>
  </table>
  <table name="effect">
    <row id="5" effect="3000" param_type="1" name="EF_ATTACK" show_type="1"/>
    <row id="7" effect="3030" param_type="1" name="EF_DEFENCE" show_type="1"/>
    <row id="8" effect="3040" param_type="1" name="EF_SPEED" show_type="1"/>
  </table>
  <table name="gem">
    <row id="601" type="6" color="4" name="GEM_RED4" icon="icon_red4" effects="3000;10|3040;2"/>
    <row id="611" type="7" color="1" name="GEM_BLUE1" icon="icon_blue1"/>
    <row id="612" type="7" color="2" name="GEM_BLUE2" icon="icon_blue2"/>
  </table>
</database>
)";

inline constexpr int kSmithy = 20;

// The text a key shows, as the language tables loaded for the test give it.
inline std::string text(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

// Shares its name with the base class, so calls to the base must be written with building_test::
// in front; an unqualified SetUp here would call itself.
class Stage : public building_test::Stage {
protected:
    void SetUp() override {
        building_test::Stage::SetUp();
        // A fatal assertion in the base set-up only leaves that function, so the result has to be
        // asked for here before the store and the managers are used.
        if (HasFatalFailure()) return;
        // The returned object is dropped: the call is there so that the manager exists before its
        // registrations are put to use.
        EquipmentManager::getInstance();
        for (const auto& registration : EquipmentManager::registrations()) {
            ExtensionHandler::getInstance()->addHandler(registration.first, registration.second);
        }
        store()->addBuildings(listOf({building(1, 100000, 2, 0, 1), building(kSmithy, 101400, 1, 0, kSmithy)}));
        // The data manager outlives the single test, so stacks or a forge job left by an earlier
        // one would otherwise show up here.
        EquipmentDataManager::getInstance()->resetAllData();
        // Drops what the steps above left in transport, so that a test looking at it does not meet
        // traffic of the set-up. It has to stay behind those steps.
        transport.clear();
        step();
    }
    void TearDown() override {
        // Undoes the set-up in reverse order: the equipment data goes while the base stage still
        // stands.
        EquipmentDataManager::getInstance()->resetAllData();
        building_test::Stage::TearDown();
    }
    const char* database() const override { return kSmithyDatabase; }

    // The forge queue: status 1 forging, from 600 s ago to endFromNow.
    static void forge(int status, int equipmentId, int64_t endFromNow) {
        // The clock constant is in milliseconds and the queue's times are strings in seconds,
        // hence the division by 1000. With endFromNow 300 the job spans 900 s, of which 600 are
        // over; zero or a negative value gives a job that has already ended. The record id 31 is
        // also the one dataAnswer uses.
        EquipmentDataManager::getInstance()->addEquipmentForgeQueue({{"id", 31},
                                                                     {"uid", "u"},
                                                                     {"process", 0},
                                                                     {"status", status},
                                                                     {"equipment_id", equipmentId},
                                                                     {"equipment_quality", 2},
                                                                     {"starttime", std::to_string(building_test::kNow / 1000 - 600)},
                                                                     {"endtime", std::to_string(building_test::kNow / 1000 + endFromNow)}});
    }
    // Owned stacks: record id, table id, count.
    struct Stack {
        int id;
        // Sent as material_id or as gem_id, depending on which of the two list builders gets the
        // stack.
        int itemId;
        int count;
    };
    // Makes one record per stack in the given order and merges nothing, so a table id given twice
    // stays two records. For example {1, 701, 4} becomes id 1, material_id 701, material_nums 4;
    // no stacks give an empty list.
    static engine::ValueVector materialList(std::initializer_list<Stack> stacks) {
        engine::ValueVector list;
        for (const Stack& s : stacks) {
            list.push_back(engine::Value(engine::ValueMap{{"id", s.id}, {"uid", "u"}, {"material_id", s.itemId},
                                                          {"material_nums", s.count}}));
        }
        return list;
    }
    static engine::ValueVector gemList(std::initializer_list<Stack> stacks) {
        engine::ValueVector list;
        for (const Stack& s : stacks) {
            list.push_back(
                engine::Value(engine::ValueMap{{"id", s.id}, {"uid", "u"}, {"gem_id", s.itemId}, {"gem_nums", s.count}}));
        }
        return list;
    }
    // The whole equipment state as "ob" is answered: an idle forge and the stacks.
    static engine::ValueMap dataAnswer(const engine::ValueVector& materials = {}, const engine::ValueVector& gems = {}) {
        // Every section is present even when nothing is owned. The equipment list is always empty
        // and the queue has status 0 without times or equipment, so a test wanting either must add
        // it itself.
        return {{"general_equipment", engine::Value(engine::ValueMap{})},
                {"equipment_forge_queue",
                 engine::Value(engine::ValueMap{{"id", 31}, {"uid", "u"}, {"process", 0}, {"status", 0}})},
                {"equipment", engine::Value(engine::ValueVector{})},
                {"material", engine::Value(materials)},
                {"gem", engine::Value(gems)}};
    }
    // Posts the picture loader's event by hand and runs a step for what follows from it. Only
    // listeners registered by then hear it, so the screen has to be opened first.
    static void sheetsLoaded() {
        engine::NotificationCenter::getInstance().postNotification(UI_IMAGE_LOADED_EVENT, nullptr);
        step();
    }
};

}  // namespace smithy_test
