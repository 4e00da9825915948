#pragma once
// The building screen stage with the rule tables of the simple building
// screens and a city of one building of each: 1 stronghold level 2, 3 farm
// level 1 and 8 farm level 2 (output 100 and 200, storage 5000 and 8000), 7
// sawmill level 1 (output 1001, storage 1000), 9 silver mine level 1 (50,
// 2000), 10 warehouse level 1 (food 5000, wood 1000, iron 2500; stone and
// gold without an amount), 11 hero hall level 1 ("10;25" and "30"), 12
// altar level 1, 13 trade hall, 14 war hall. The altar's buff 1320 counts
// the buff types 501 and 502.

#include <filesystem>
#include <fstream>
#include <string>

#include "BuildingStage.h"
#include "2d/ScenePicture.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Data/Effect/EffectDataManager.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace simple_building_test {

inline const char* const kSimpleDatabase = R"(<?xml version="1.0" encoding="utf-8"?>
<database>
  <table name="building">
    <row id="100000" type="100000" level="1" build="" time="0" num="1" destroy_time="0" power="100" para1=""/>
    <row id="100001" type="100000" level="2" build="" wood="500" time="60" num="1" destroy_time="0" power="250" para1=""/>
    <row id="101800" type="101800" level="1" build="" time="5" num="3" destroy_time="3" power="20" para1="100" para2="5000"/>
    <row id="101801" type="101800" level="2" build="" time="30" num="3" destroy_time="15" power="40" para1="200" para2="8000"/>
    <row id="102000" type="102000" level="1" build="" time="5" num="3" destroy_time="3" power="20" para1="1001" para2="1000"/>
    <row id="100900" type="100900" level="1" build="" time="5" num="3" destroy_time="3" power="20" para1="50" para2="2000"/>
    <row id="100200" type="100200" level="1" build="" time="5" num="1" destroy_time="3" power="20" para1="1;1000" para2="2;2500" para3="3;5000" para4="5;0" para_extra="4"/>
    <row id="101000" type="101000" level="1" build="" time="5" num="1" destroy_time="3" power="20" para1="10;25" para2="30"/>
    <row id="101600" type="101600" level="1" build="" time="5" num="1" destroy_time="3" power="20"/>
    <row id="101601" type="101600" level="2" build="" time="5" num="1" destroy_time="3" power="20"/>
    <row id="101200" type="101200" level="1" build="" time="5" num="1" destroy_time="3" power="20"/>
    <row id="101300" type="101300" level="1" build="" time="5" num="1" destroy_time="3" power="20"/>
  </table>
  <table name="building_des">
    <row id="100000" name="N_STRONGHOLD" icon="icon_stronghold" upgrade_reward="10;20"/>
    <row id="101800" name="N_FARM" icon="icon_farm" des_fuction="F_FARM"/>
    <row id="102000" name="N_MILL" icon="icon_mill" des_fuction="F_MILL"/>
    <row id="100900" name="N_SILVER" icon="icon_silver" des_fuction="F_SILVER"/>
    <row id="100200" name="N_WAREHOUSE" icon="icon_warehouse" des_fuction="F_WAREHOUSE"/>
    <row id="101000" name="N_HEROHALL" icon="icon_herohall" des_fuction="F_HEROHALL"/>
    <row id="101600" name="N_ALTAR" icon="icon_altar" des_fuction="F_ALTAR" inf_more="H;0;a;b|A;1;10;15|B;0;100;200|C;2;x;y|D;1;5;6"/>
    <row id="101200" name="N_TRADE" icon="icon_trade" des_fuction="F_TRADE"/>
    <row id="101300" name="N_WAR" icon="icon_war" des_fuction="F_WAR"/>
  </table>
  <table name="citybuff_des">
    <row id="1320" name="ALTAR" status="501|502"/>
  </table>
  <table name="item">
    <row id="1000030" type="5" icon="icon_burn" price="10.5"/>
  </table>
</database>
)";

class SimpleStage : public building_test::Stage {
protected:
    void SetUp() override {
        building_test::Stage::SetUp();
        if (HasFatalFailure()) return;
        // The icons, as the game's sprite sheets give them.
        engine::Texture* texture = engine::Texture::createWithSize("icons", 64, 64);
        for (const char* icon : {"wood_icon", "iron_icon", "food_icon", "silver_icon", "stone_icon", "upkeep_icon",
                                 "capacity_icon", "icon_reward_stone"}) {
            engine::SpriteFrameCache::getInstance().addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 64, 64)), std::string(icon) + ".png");
        }
        resetSimpleCity();
        step();
    }
    const char* database() const override { return kSimpleDatabase; }

    void TearDown() override {
        EffectDataManager::getInstance()->resetAllData();
        building_test::Stage::TearDown();
    }

    void resetSimpleCity() {
        GameUser* user = GameUser::getInstance();
        user->resetAllData();
        user->setTimeDiff(0);
        store()->addBuildings(listOf({building(1, 100000, 2, 0, 1), building(3, 101800, 1, 0, 3),
                                      building(8, 101800, 2, 0, 8), building(7, 102000, 1, 0, 7),
                                      building(9, 100900, 1, 0, 9), building(10, 100200, 1, 0, 10),
                                      building(11, 101000, 1, 0, 11), building(12, 101600, 1, 0, 12),
                                      building(13, 101200, 1, 0, 13), building(14, 101300, 1, 0, 14)}));
        store()->addBuildingQueues(listOf({builder(21, 0, -60, 0)}));
        setGems(100);
        EffectDataManager::getInstance()->resetAllData();
        transport.clear();
    }

    template <typename Layer>
    Layer* childOf(NewBuildingLayer* screen) const {
        return screen != nullptr ? dynamic_cast<Layer*>(screen->getChildLayer()) : nullptr;
    }
    static std::string imageOf(engine::Widget* root, const std::string& name) {
        engine::ImageView* image = ui_get_child_imageview(root, name);
        return image != nullptr ? image->getImage().describe() : "<missing>";
    }
    // The scene's dump and picture under pictures/ beside the test program.
    void writePicture(const std::string& name) {
        std::filesystem::create_directories("pictures");
        const std::string dump = scene->dump();
        std::ofstream("pictures/" + name + ".txt") << dump;
        const engine::ScenePictureResult picture = engine::writeScenePicture(scene, "pictures/" + name + ".png");
        ASSERT_TRUE(picture.written) << picture.error;
        EXPECT_GT(picture.nodesDrawn, 20u);
    }
};

}  // namespace simple_building_test
