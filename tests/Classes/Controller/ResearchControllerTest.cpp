// The research screen opened from outside the academy on one category.
#include "Controller/ResearchController.h"

#include <gtest/gtest.h>

#include "../View/Window/HostedWindowStage.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/UIManager.h"

namespace {

class ResearchControllerTest : public HostedWindowStage {
protected:
    void SetUp() override {
        HostedWindowStage::SetUp();
        // Called so that the controller exists before a test posts to it. The pointer is dropped
        // because the tests work through static calls and notifications.
        ResearchController::getInstance();
    }
    // Looks the screen up by its tag on each call, and gives null when none is open or the tagged
    // child is of another type.
    BuildingResearchLayer* research() {
        return dynamic_cast<BuildingResearchLayer*>(scene->getChildByTag(screen_tag::kBuildingResearchLayer));
    }
};

}  // namespace

TEST_F(ResearchControllerTest, EachShortcutOpensItsCategory) {
    ResearchController::showMonsterResearch();
    ASSERT_NE(research(), nullptr);
    EXPECT_EQ(research()->getTechType(), 3);
    EXPECT_EQ(research()->getFocusedTechId(), 0);
    EXPECT_TRUE(research()->isVisible());

    // The notification reloads the open screen on the scouting category.
    post(ResearchController::kShowScoutResearch);
    EXPECT_EQ(research()->getTechType(), 1);
    EXPECT_TRUE(research()->isVisible());
    // The same pair again with the screen already open: the later request decides the category.
    ResearchController::showMonsterResearch();
    post(ResearchController::kShowScoutResearch);
    EXPECT_EQ(research()->getTechType(), 1);
}

TEST_F(ResearchControllerTest, WithoutAMainSceneNothingOpens) {
    // Only the registration is taken away. The fixture's scene lives on, so research() can still
    // search it and show that nothing was added, and it is registered again at the end.
    UIManager::getInstance()->setMainScene(nullptr);
    ResearchController::showMonsterResearch();
    post(ResearchController::kShowScoutResearch);
    EXPECT_EQ(research(), nullptr);
    UIManager::getInstance()->setMainScene(scene);
}
