// The construction list over the sample account's city, by taps through the
// view: an empty lot outside the walls opens its list, filled by the city
// view, and a row opens the construction form.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "../../Main/VillageStage.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingPosition.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/text.h"
#include "PictureFile.h"
#include "Touches.h"
#include "View/Building/Construction/BuildingConstructionItemsLayer.h"
#include "View/Building/Construction/BuildingConstructionListLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Main/BuildingPositionSprite.h"
#include "ui/Text.h"

namespace {

using village_test::VillageStage;

class ConstructionListRoadTest : public VillageStage {
protected:
    void SetUp() override {
        VillageStage::SetUp();
        if (HasFatalFailure()) return;
        LanguageConfig::getInstance()->loadPath(village_test::assetsFolder() + "/language/en.properties");
    }
    // Taps the empty open lots of the side in order until one lists a type.
    BuildingConstructionListLayer* openFirstList(int outside) {
        std::vector<int> ids;
        for (const auto& entry : city->getLotSprites()) ids.push_back(entry.first);
        std::sort(ids.begin(), ids.end());
        for (int id : ids) {
            BuildingPositionSprite* lot = city->getLotSprites().at(id);
            const auto row = BuildingConfigManager::getInstance()->getBuildingPosition(id);
            if (!lot->isEmpty() || row == nullptr || row->getLock() == 0 || row->getOutside() != outside) continue;
            const engine::Vec2 point(lot->getPositionX(), lot->getPositionY() + lot->getContentSize().height * 0.4f);
            look(point);
            tapMap(point);
            auto* list = dynamic_cast<BuildingConstructionListLayer*>(scene->getChildByTag(950));
            if (list == nullptr || !list->isVisible()) continue;
            if (list->getItemsLayer() != nullptr && !list->getItemsLayer()->getRows().empty()) {
                lotId = id;
                return list;
            }
            // Every type of this lot stands at its maximum: the next lot.
            scene->closeUILayers();
            step(1.0f / 60, 2);
        }
        return nullptr;
    }
    int lotId = 0;
};

TEST_F(ConstructionListRoadTest, AnEmptyLotListsItsTypesAndARowOpensTheConstructionForm) {
    // Inside the walls every type stands at its maximum in the sample city.
    BuildingConstructionListLayer* screen = openFirstList(1);
    ASSERT_NE(screen, nullptr);
    BuildingConstructionItemsLayer* list = screen->getItemsLayer();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getPositionId(), lotId);
    ASSERT_FALSE(list->getRows().empty());
    EXPECT_EQ(list->getTipWidget() != nullptr ? ui_get_child_text(list->getTipWidget(), "Label_3")->getString() : "",
              game::ui::getText("140002"));
    // Unlocked first; every shown text is the language's, never a key.
    bool lockedSeen = false;
    for (const auto& item : list->getRows()) {
        const bool locked = ui_get_child_widget(item.row, "Label_6")->isVisible();
        EXPECT_FALSE(lockedSeen && !locked) << item.buildingType << " after a locked row";
        lockedSeen = lockedSeen || locked;
        const std::string name = ui_get_child_text(item.row, "Label_4")->getString();
        EXPECT_NE(name, BuildingConfigManager::getInstance()->getBuildingDesc(item.buildingType)->getName());
        EXPECT_FALSE(name.empty());
    }
    const std::string dump = scene->dump();
    EXPECT_NE(dump.find("BuildingConstructionItemsLayer"), std::string::npos);
    picture_file::write(scene, "KC_CONSTRUCTION_LIST_PICTURE", "construction_list");

    const auto& first = list->getRows().front();
    stagefixture::tapThroughView(view, village_test::kHeight, ui_get_child_widget(first.row, "Button_2"));
    step(1.0f / 60, 2);
    NewBuildingUpgradeLayer* form = scene->getNewBuildingUpgradeLayer();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_TRUE(alerts.empty());
}

}  // namespace
