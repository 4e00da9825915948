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
#include "SimpleBuildingTables.h"
#include "2d/ScenePicture.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Data/Effect/EffectDataManager.h"
#include "View/NewAlliance/Recommend/NewJoinAllianceWindowHelper.h"
#include "View/Widget/RequestingSprite.h"
#include "ui/ImageView.h"
#include "ui/Text.h"

namespace simple_building_test {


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
    // The new join flow's starters waiting right under the node.
    static std::size_t joinFlowStartersUnder(engine::Node* node) {
        std::size_t count = 0;
        for (engine::Node* child : node->getChildren()) {
            if (dynamic_cast<NewJoinAllianceWindowHelper*>(child) != nullptr) ++count;
        }
        return count;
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
