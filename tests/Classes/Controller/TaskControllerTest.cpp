// The quest entrance's opening on the running main scene and the quest type icons.

#include "Controller/TaskController.h"

#include "../View/MainScene/MainSceneStage.h"

namespace scene_test {
namespace {

class TaskControllerTest : public SceneStage {
protected:
    void TearDown() override {
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        SceneStage::TearDown();
    }
};

TEST_F(TaskControllerTest, OpeningClosesTheOtherScreensAndAnOpenEntranceIsRefreshedInstead) {
    TaskController* tasks = TaskController::getInstance();
    int refreshes = 0;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&refreshes](void*) { ++refreshes; }, TaskController::kRefreshTaskEntrance);
    scene->showTaskLayer();
    ASSERT_TRUE(scene->hasUILayers());
    tasks->openTaskEntranceLayer();
    EXPECT_FALSE(scene->hasUILayers());
    EXPECT_EQ(tasks->getEntranceRequests(), 1);
    EXPECT_EQ(refreshes, 0);

    tasks->setTaskEntranceOpened(true);
    scene->showTaskLayer();
    tasks->openTaskEntranceLayer();
    EXPECT_EQ(refreshes, 1);
    EXPECT_TRUE(scene->hasUILayers());
    EXPECT_EQ(tasks->getEntranceRequests(), 1);
}

TEST_F(TaskControllerTest, EachQuestTypeHasItsIcon) {
    EXPECT_EQ(TaskController::getTaskTypeIcon(0), "quest_hero_icon");
    EXPECT_EQ(TaskController::getTaskTypeIcon(1), "quest_alliance_icon");
    EXPECT_EQ(TaskController::getTaskTypeIcon(2), "quest_vip_icon");
    EXPECT_EQ(TaskController::getTaskTypeIcon(3), "quest_city_icon");
    EXPECT_EQ(TaskController::getTaskTypeIcon(-1), "quest_city_icon");
}

}  // namespace
}  // namespace scene_test
