// The pictures of the quest screen, the timed tasks and the VIP screen, each
// filled from answers as the game server sends them; written to
// KC_QUEST_LIST_PICTURE, KC_TIMED_TASKS_PICTURE and KC_VIP_SCREEN_PICTURE
// when set, which is how the pictures under docs/pictures are made.
#include <gtest/gtest.h>

#include <string>

#include "PictureFile.h"
#include "TaskStage.h"
#include "Logic/User/VipManager.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/Vip/VipLayer.h"

namespace {

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

// Each test here opens one screen of the stage's scene, plays one server answer into it and lets
// frames pass before the scene is written out. The screen comes first and the answer second, so
// the picture shows a screen filled by its own update and not one built from data already stored.
// The one property checked of a picture is its width of 640; what is drawn on it is left to the
// eye.
class QuestScreenPicturesTest : public TaskStage {};

TEST_F(QuestScreenPicturesTest, TheQuestList) {
    TaskLayer* layer = scene->getTaskLayer();
    ASSERT_NE(layer, nullptr);
    // The list is asked for before the screen shows, and the sheet is in before the answer, so the
    // rows can be drawn when the list arrives.
    layer->updateTask();
    scene->showTaskLayer();
    sheetLoaded();
    frames();
    receive("egql", questList({quest(1002, 0)}, {quest(1001, 1, 0, {{"exp", Value(50)}})},
                              {{"building", Value(ValueVector{quest(1002, 0), quest(1003, 0)})},
                               {"research", Value(ValueVector{quest(1004, 0)})},
                               {"training", Value(ValueVector{quest(1005, 0)})}}));
    frames(3);
    EXPECT_EQ(picture_file::write(scene, "KC_QUEST_LIST_PICTURE", "quest_list").width, 640);
}

TEST_F(QuestScreenPicturesTest, TheTimedTasks) {
    TickTaskLayer* layer = scene->getTickTaskLayer();
    ASSERT_NE(layer, nullptr);
    layer->fetchAndUpdate(QuestDataManager::kDaily);
    scene->showTickTaskLayer();
    frames();
    // A timed task's status reads differently from a quest's: 1 is a running task, where quest
    // 1001 above is completed with 1. The four tasks thus mix one running, one with status 2 and
    // two idle ones.
    auto task = [](int id, int status, int quality) {
        return Value(ValueMap{{"id", Value(id)}, {"status", Value(status)}, {"quest_quality_id", Value(quality)},
                              {"total_time", Value(3600)}, {"starttime", Value(900)}, {"endtime", Value(4600)},
                              {"reward", Value(R"({"gold":1500,"wood":2000})")}});
    };
    receive("egdql", {{"daily", Value(ValueVector{task(1, 1, 2), task(2, 2, 3), task(3, 0, 1), task(4, 0, 4)})},
                      {"daily_quest_refresh", Value(int64_t{90000})}});
    frames(6);
    EXPECT_EQ(picture_file::write(scene, "KC_TIMED_TASKS_PICTURE", "timed_tasks").width, 640);
}

TEST_F(QuestScreenPicturesTest, TheVipScreen) {
    ASSERT_NE(VipManager::getInstance(), nullptr);
    scene->showVipLayer();
    frames();
    // The VIP is sent as active, with a period from 900 to 90000, so the picture shows the running
    // state.
    receive("pvi", {{"vip", Value(3)}, {"vip_points", Value(4000)}, {"vip_active", Value(1)},
                    {"starttime", Value(900)}, {"endtime", Value(90000)}, {"login_days", Value(4)},
                    {"next_login_points", Value(150)}});
    frames(3);
    EXPECT_EQ(picture_file::write(scene, "KC_VIP_SCREEN_PICTURE", "vip_screen").width, 640);
}

}  // namespace
