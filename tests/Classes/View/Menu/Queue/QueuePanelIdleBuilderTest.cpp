// The idle builder slot leads to the next building step of the recommended
// quests: an existing building of the type below the asked level, else the
// construction screen on the first free lot of the quest chain's tutorial step.
#include <gtest/gtest.h>

#include <string>

#include "Config/Item/ItemConfig.h"
#include "Config/Quest/QuestDesc.h"
#include "QueuePanelStage.h"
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
        QueuePanelServices::get().recommendQuests = [] { return std::vector<int>{3100, 3200, 3003}; };
        QueuePanelServices::get().showBuildingLayer = [this](const std::shared_ptr<Building>& b) {
            opened_.push_back(b->getId());
        };
        QueuePanelServices::get().updateConstruction = [this](int lot, int type) {
            construction_.push_back(std::to_string(lot) + ":" + std::to_string(type));
        };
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
    }

    std::vector<int> opened_;
    std::vector<std::string> construction_;
};

TEST_F(QueuePanelIdleBuilderTest, OpensTheHighestBuildingOfTheTypeBelowTheAskedLevel) {
    addBuilding(3, 101800, 1, 0, 3);
    addBuilding(4, 101800, 2, 0, 4);
    tapIdleBuilder();
    EXPECT_EQ(opened_, (std::vector<int>{4}));
    EXPECT_TRUE(construction_.empty());
}

TEST_F(QueuePanelIdleBuilderTest, WithoutSuchABuildingOpensTheConstructionOnTheFirstFreeLot) {
    addBuilding(3, 101700, 1, 0, 3);
    tapIdleBuilder();
    EXPECT_TRUE(opened_.empty());
    EXPECT_EQ(construction_, (std::vector<std::string>{"4:101800"}));
    EXPECT_TRUE(scene_->getNewBuildingUpgradeLayer()->isVisible());
}

TEST_F(QueuePanelIdleBuilderTest, WithEveryLotTakenNothingOpens) {
    addBuilding(3, 101700, 1, 0, 3);
    addBuilding(5, 101700, 1, 0, 4);
    tapIdleBuilder();
    EXPECT_TRUE(opened_.empty());
    EXPECT_TRUE(construction_.empty());
}

}  // namespace
