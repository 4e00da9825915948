#pragma once
// The running main scene of the scene tests with the game's own HUD and
// title bar layouts and a whole player: lord profile, hero, VIP record and
// city resources. Screens are found by their fixed tags.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "../MainScene/MainSceneStage.h"
#include "Constants/ui/ui.h"
#include "Touches.h"
#include "Config/LanguageConfig.h"
#include "Data/GameUser.h"
#include "Data/Hero/General.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/VipData.h"
#include "Data/Village.h"
#include "View/Item/ItemResourceLayer.h"
#include "View/MainSceneRegistry.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/ResourceMenuWidget.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "base/Value.h"
#include "platform/FileUtils.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace hud_test {

inline constexpr const char* kPlayerId = "100200";

// The player's records, each one call.
inline void setHero(const engine::ValueMap& fields) {
    engine::ValueMap record = fields;
    record["target_id"] = engine::Value(kPlayerId);
    GameUser::getInstance()->addGeneral(record);
}
inline void setLord(int64_t power) {
    GameUser::getInstance()->addLordInfo(
        {{"target_id", engine::Value(kPlayerId)}, {"power", engine::Value(static_cast<int64_t>(power))}});
}
inline void setVip(int level, int active) {
    GameUser::getInstance()->getVipData()->fromValueMap(
        {{"vip", engine::Value(level)}, {"vip_active", engine::Value(active)}});
}
inline void setCity(double wood, double iron, double food, double gold, double stone, double gems) {
    GameUser::getInstance()->getVillage()->fromValueMap(
        {{"wood", engine::Value(wood)}, {"iron", engine::Value(iron)}, {"food", engine::Value(food)},
         {"gold", engine::Value(gold)}, {"stone", engine::Value(stone)}, {"diamond", engine::Value(gems)}});
}
inline void setPlayer() {
    GameUser::getInstance()->setId(kPlayerId);
    setHero({{"status", engine::Value(1)}, {"level", engine::Value(12)}, {"exp", engine::Value(50)},
             {"exp_max", engine::Value(200)}, {"hero_head", engine::Value(3)}});
    setLord(1234567);
    setVip(3, 1);
    setCity(1500.7, 22000, 3400000, 5, 812, 12345.9);
}

// The text a named text child shows; "<none>" without one.
inline std::string textOf(engine::Widget* root, const std::string& name) {
    auto* text = dynamic_cast<engine::Text*>(ui_get_child_widget(root, name));
    return text != nullptr ? text->getString() : std::string("<none>");
}

class HudStage : public scene_test::SceneStage {
protected:
    void SetUp() override {
        // The game's own layouts.
        engine::FileUtils::getInstance().setSearchPaths({std::string(KC_TEST_FIXTURES) + "/../../../assets"});
        LanguageConfig::getInstance()->loadPath(std::string(KC_TEST_FIXTURES) + "/../../../assets/language/en.properties");
        setPlayer();
        scene_test::SceneStage::SetUp();
    }
    void TearDown() override {
        scene_test::SceneStage::TearDown();
        GameUser::getInstance()->resetAllData();
        LanguageConfig::getInstance()->clearStringMap();
    }

    NewMenuLayer* hud() { return scene->getMenuLayer(); }
    UIMenuTopLayer* bar() { return scene->getUIMenuTopLayer(); }
    engine::Widget* profile() { return hud()->getProfilePanel(); }
    // The screen of the fixed tag is open: in the scene, shown and chained.
    bool isOpen(int tag) { return shown(dynamic_cast<TouchChainNode*>(scene->getChildByTag(tag))); }
    // A tap at the middle of the named child of the root, through the view.
    void tapOn(engine::Widget* root, const std::string& name) {
        engine::Widget* widget = ui_get_child_widget(root, name);
        ASSERT_NE(widget, nullptr) << name;
        const engine::Size& size = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        tap(at.x, at.y);
    }
};

}  // namespace hud_test
