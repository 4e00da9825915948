#pragma once
// The alliance picker stage with the alliance home's helpers: the feature
// switches on or off, the player's alliance counters, the texts and
// visibility of named widgets.

#include <string>

#include "../Join/AllianceJoinStage.h"
#include "Data/GlobalData.h"
#include "Data/GameUser.h"
#include "ui/Text.h"

class AllianceHomeStage : public AllianceJoinStage {
protected:
    void TearDown() override {
        engine::FileUtils::getInstance().setSearchPaths(savedPaths);
        GlobalData::purge();
        AllianceJoinStage::TearDown();
    }
    // The alliance news and card switches on or off.
    void useSwitches(bool on) {
        if (savedPaths.empty()) savedPaths = engine::FileUtils::getInstance().getSearchPaths();
        engine::FileUtils::getInstance().addSearchPath(
            std::string(KC_TEST_FIXTURES) + "/config/" + (on ? "switches_on" : "switches_off") + "/", true);
        GlobalData::purge();
    }
    // A badge counter of the player ("alliance_gift_nums" and kin).
    static void setCounter(const std::string& key, int value) { GameUser::getInstance()->getTips()[key] = value; }

    static std::string textOf(engine::Widget* root, const std::string& name) {
        auto* label = dynamic_cast<engine::Text*>(ui_get_child_widget(root, name));
        return label != nullptr ? label->getString() : std::string("<missing>");
    }
    static bool shown(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        return widget != nullptr && widget->isVisible();
    }

    std::vector<std::string> savedPaths;
};
