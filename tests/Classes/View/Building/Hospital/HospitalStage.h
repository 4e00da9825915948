#pragma once
// The troop player of TroopScreenStage in front of the hospital screen, on
// tables with more wounded kinds: 1001 (heal 5 wood, 30 s), 1011 (heal 5
// wood and 2 iron, 30 s), 992 (heal 20 gold, 60 s), 1021 (no healing cost,
// 10 s), all described, and 1002 (heal 50 wood, 60 s) without a description.
// Effect 2061 (50, +100 %) gives the hospital a capacity of 100. The
// player is in an alliance; the hospital and the alliance managers answer.
// The count chooser is the game's own, pressed by touch.

#include <initializer_list>
#include "TableReset.h"
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "../Barrack/TroopScreenStage.h"
#include "HospitalTables.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Effect/EffectDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Alliance/Handler/CallAllianceHelpHandler.h"
#include "Logic/Building/BuildingManager.h"
#include "View/Building/Hospital/HealingSelectLayer.h"
#include "View/Building/Hospital/NewBuildingHospitalLayer.h"

namespace hospital_test {


class HospitalStage : public TroopScreenStage {
protected:
    void SetUp() override {
        // The hospital's tables load first: the troop stage's own load then
        // finds the tables loaded and only empties the item prices, read again.
        emptyTablesAtTheEngineReset();
        ASSERT_TRUE(tables_.write(kDatabase));
        ConfigManager::getInstance()->loadConfig();
        TroopScreenStage::SetUp();
        ItemConfig::loadItemConfig();
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/hospital/hospital.properties");
        EffectDataManager::getInstance()->addEffectData(
            {{"id", 2}, {"uid", kPlayer}, {"effect_id", 2061}, {"effect_value", 50}, {"effect_percent", 100.0}});
        AllianceDataManager::getInstance()->setAllianceId("a1");
        // The answers of the hospital, the troops and the help call, whatever
        // earlier tests did to the registry.
        BuildingManager::getInstance()->init();
        AllianceManager::getInstance();
        ExtensionHandler* registry = ExtensionHandler::getInstance();
        for (const auto& registration : BattleManager::registrations()) {
            registry->addHandler(registration.first, registration.second);
        }
        registry->addHandler("ecah", CallAllianceHelpHandler::getInstance());
        // Nobody healed, 5 of 1001 and 3 of 1002 wounded.
        user()->addHospitalQueue(idleQueue());
    }
    void TearDown() override {
        AllianceDataManager::getInstance()->setAllianceId("");
        TroopScreenStage::TearDown();
    }

    // The healing queue 41, idle.
    static engine::ValueMap idleQueue() {
        return {{"queue_id", 41}, {"uid", kPlayer}, {"process", 0}, {"status", 0},
                {"starttime", "0"}, {"endtime", "0"}, {"content", engine::ValueMap{}}, {"help_id", 0}};
    }
    // The healing queue 41 running with the counts, ending in the seconds.
    static engine::ValueMap runningQueue(int64_t secondsLeft, int helped = 0) {
        return {{"queue_id", 41},
                {"uid", kPlayer},
                {"process", 0},
                {"status", 1},
                {"starttime", std::to_string(kNow / 1000 - 60)},
                {"endtime", std::to_string(kNow / 1000 + secondsLeft)},
                {"content", engine::ValueMap{{"1001", 2}, {"1011", 3}}},
                {"help_id", helped}};
    }
    static engine::ValueMap hospitalRecord(std::initializer_list<std::pair<const char*, int>> wounded) {
        return hospital(100, wounded);
    }

    // A fresh layer, its sheet loaded, shown for the hospital and given the
    // answer to its "op" with the queue and the hospital record.
    void open(const engine::ValueMap& queue, const engine::ValueMap& hospitalRecord) {
        if (layer != nullptr) layer->removeFromParent();
        layer = NewBuildingHospitalLayer::create();
        ASSERT_NE(layer, nullptr);
        scene->addChild(layer);
        sheetLoaded();
        layer->updateBuilding(std::make_shared<Building>());
        answer("eop", {{"queue", queue}, {"hospital", hospitalRecord}});
        transport.clear();
        posts.clear();
        closeOpened();
        stagefixture::step(0.016f);
    }

    engine::Widget* bar() const { return ui_get_child_widget(layer->getQueueBarWidget(), "Panel_1"); }
    engine::Widget* actions() const { return layer->getActionPanelWidget(); }
    engine::Widget* row(int i) const { return layer->getSoldierItems().at(i); }
    engine::Widget* info() const { return layer->getInfoWidget(); }
    bool tap(engine::Widget* root, const char* name) { return layer->onClick(touches.on(root, name)); }

    TableDatabaseFile tables_;
    NewBuildingHospitalLayer* layer = nullptr;
};

}  // namespace hospital_test
