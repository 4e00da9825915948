// What the troop screens open over the main scene: the resource shortcut
// opens the item screen on the resource tapped.

#include "View/Building/Barrack/TroopScreenWindows.h"

#include <gtest/gtest.h>

#include "../BuildingStage.h"
#include "View/Item/ItemResourceLayer.h"
#include "core/NotificationCenter.h"

namespace {

class TroopScreenWindowsTest : public building_test::Stage {};

}  // namespace

TEST_F(TroopScreenWindowsTest, TheResourceShortcutOpensTheItemScreenOnTheResourceTapped) {
    for (ResourceType type : {STONE, WOOD, FOOD}) {
        SCOPED_TRACE(type);
        troop_screen::showResource(type);
        ItemResourceLayer* items = scene->getItemResourceLayer();
        ASSERT_NE(items, nullptr);
        EXPECT_EQ(items->getSelectedResourceTab(), type);
        EXPECT_TRUE(items->isVisible());
        // The item list's answer ends the screen's wait for the next shortcut.
        engine::NotificationCenter::getInstance().postNotification("ui_item_list_updated");
    }
    // A code that is no resource opens the screen where it stands.
    troop_screen::showResource(9);
    EXPECT_EQ(scene->getItemResourceLayer()->getSelectedResourceTab(), FOOD);
}
