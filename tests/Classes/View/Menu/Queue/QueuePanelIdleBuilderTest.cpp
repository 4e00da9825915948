// The idle builder slot leads to the next building step of the recommended
// quests: an existing building of the type below the asked level, else the
// construction screen on the first free lot of the quest chain's tutorial step.
#include <gtest/gtest.h>

#include <string>

#include "Config/Item/ItemConfig.h"
#include "Config/Quest/QuestDesc.h"
#include "QueuePanelStage.h"
#include "View/Widget/Building/BuildingCommandWidget.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Config/Quest/QuestDetail.h"

namespace {

// Quest 3003 asks for a farm at level 3; its chain starts at 3001, whose
// tutorial step 500 + 2 points at the farm lots 3 and 4. Quest 3100 is a
// research quest and 3200 a building quest without a detail row.
const char* const kQuestTables = R"(
  <table name="quest_des">
    <row id="3001" type_view="0" guidex="500"/>
    <row id="3003" type_view="0" guidex="500"/>
    <row id="3100" type_view="1" guidex="500"/>
    <row id="3200" type_view="0" guidex="500"/>
  </table>
  <table name="quest_detail">
    <row id="3003" para1="101800" para2="3"/>
    <row id="3100" para1="101800" para2="1"/>
  </table>
  <table name="tutorialx">
    <row id="502" area="lots 3, 4"/>
  </table>
)";

class QueuePanelIdleBuilderTest : public QueuePanelStage {
protected:
    void SetUp() override {
        QueuePanelStage::SetUp();
        engine::ValueVector recommended;
        for (int id : {3100, 3200, 3003}) recommended.push_back(engine::Value(engine::ValueMap{{"id", id}}));
        QuestDataManager::getInstance()->fromValueMap({{"recommend", engine::Value(recommended)}});
        addBuildingQueue(11, 0, 0, 0, 0);
    }
    std::string database() const override {
        std::string tables = city_tables::kDatabase;
        tables.insert(tables.rfind("</database>"), kQuestTables);
        return tables;
    }
    void tapIdleBuilder() {
        addPanel();
        frames();
        ASSERT_NE(idleWidget(1, 11), nullptr);
        ASSERT_TRUE(panel_->onClick(tapOnNode(idleWidget(1, 11))));
        frames();
    }
    // The construction screen, when it is open.
    NewBuildingUpgradeLayer* construction() const {
        auto* screen =
            dynamic_cast<NewBuildingUpgradeLayer*>(scene_->getChildByTag(screen_tag::kNewBuildingUpgradeLayer));
        return screen != nullptr && screen->isVisible() ? screen : nullptr;
    }
};

TEST_F(QueuePanelIdleBuilderTest, OpensTheHighestBuildingOfTheTypeBelowTheAskedLevel) {
    addBuilding(3, 101800, 1, 0, 3);
    addBuilding(4, 101800, 2, 0, 4);
    tapIdleBuilder();
    EXPECT_EQ(openedBuilding(), 4);
    EXPECT_EQ(construction(), nullptr);
}

TEST_F(QueuePanelIdleBuilderTest, WithoutSuchABuildingOpensTheConstructionOnTheFirstFreeLot) {
    addBuilding(3, 101700, 1, 0, 3);
    tapIdleBuilder();
    EXPECT_EQ(openedBuilding(), 0);
    ASSERT_NE(construction(), nullptr);
    EXPECT_EQ(construction()->getCommandWidget()->getBuildingPositionId(), 4);
    EXPECT_EQ(construction()->getCommandWidget()->getBuildingType(), 101800);
    EXPECT_EQ(construction()->getCommandWidget()->getMode(), BUILDING_COMMAND_CONSTRUCT);
}

TEST_F(QueuePanelIdleBuilderTest, WithEveryLotTakenNothingOpens) {
    addBuilding(3, 101700, 1, 0, 3);
    addBuilding(5, 101700, 1, 0, 4);
    tapIdleBuilder();
    EXPECT_EQ(openedBuilding(), 0);
    EXPECT_EQ(construction(), nullptr);
}

}  // namespace
