// The quest entrance's opening on the running main scene and the quest type icons.

#include "Controller/TaskController.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "../Plugin/Kivo/FakePlatformSDK.h"
#include "../Plugin/RecordingPlatformClient.h"
#include "../View/MainScene/MainSceneStage.h"
#include "Controller/LogController.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/ExtensionHandler.h"
#include "Plugin/SFSClient.h"
#include "View/Task/TaskEntranceLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "TransportStandIn.h"
#include "PlatformStandIn.h"

namespace scene_test {
namespace {

// Drives the quest entrance on the running main scene that the base stage sets up, with a
// recording transport in place of the network so that requests can be counted. Tests act through
// the shared task controller, step the frames by hand, and then read the scene's children and the
// sent requests. The transport is put in place before the stage starts and taken away after it has
// ended, so the scene has it for its whole life.
class TaskControllerTest : public SceneStage {
protected:
    void SetUp() override {
        transport.connected = true;
        transport.user = true;
        transportStandIn_.put(&transport);
        SceneStage::SetUp();
    }
    void TearDown() override {
        // The refresh observer captures a local of the test body, which is gone by now. It is
        // removed before the stage is torn down so that a notice posted on the way out cannot
        // reach it.
        engine::NotificationCenter::getInstance().removeAllObservers(this);
        SceneStage::TearDown();
        transportStandIn_.end();
    }
    // The quest list requests sent since the mark.
    long questListRequests(std::size_t mark) const {
        // Kept in one local so that both iterators below belong to the same vector.
        const std::vector<SFSExtensionRequest> sent = transport.sent();
        // The mark is clamped to the size: with a mark of 5 and 3 requests the count starts at the
        // end and gives 0 instead of running past it.
        return std::count_if(sent.begin() + static_cast<long>(std::min(mark, sent.size())), sent.end(),
                             [](const SFSExtensionRequest& request) { return request.getCommand() == "gql"; });
    }
    RecordingPlatformClient transport;
    // Looks at the scene's direct children and picks them by type. The result is empty when no
    // entrance is open, so callers check the size before front().
    std::vector<TaskEntranceLayer*> entrances() const {
        std::vector<TaskEntranceLayer*> found;
        for (engine::Node* child : scene->getChildren()) {
            if (auto* entrance = dynamic_cast<TaskEntranceLayer*>(child)) found.push_back(entrance);
        }
        return found;
    }
    TransportStandIn transportStandIn_;
};

TEST_F(TaskControllerTest, OpeningClosesTheOtherScreensAndAnOpenEntranceIsRefreshedInstead) {
    TaskController* tasks = TaskController::getInstance();
    int refreshes = 0;
    engine::NotificationCenter::getInstance().addObserver(
        this, [&refreshes](const engine::Notice&) { ++refreshes; }, TaskController::kRefreshTaskEntrance);
    // Another screen is put up first, to show that the entrance flag does not react to just any UI
    // layer.
    scene->showTaskLayer();
    step();
    ASSERT_TRUE(scene->hasUILayers());
    EXPECT_FALSE(tasks->isTaskEntranceOpened());
    std::size_t mark = transport.sent().size();
    tasks->openTaskEntranceLayer();
    step();
    ASSERT_EQ(entrances().size(), 1u);
    TaskEntranceLayer* entrance = entrances().front();
    EXPECT_TRUE(tasks->isTaskEntranceOpened());
    EXPECT_EQ(questListRequests(mark), 1) << "the list is asked for at the opening";
    EXPECT_EQ(refreshes, 0);
    // The answer ends the wait, so a later ask would go out again.
    ExtensionHandler::getInstance()->handle({{"cmd", engine::Value("gql")}, {"params", engine::Value(engine::ValueMap{})}});
    for (int i = 0; i < 2; ++i) step();
    EXPECT_FALSE(RequestingSprite::hasRequestingSprite(entrance));

    // This screen opens above the entrance. Tag 190 is asserted present here so that its absence
    // further down means it was closed, not that it failed to appear.
    scene->showTaskLayer();
    step();
    ASSERT_NE(scene->getChildByTag(190), nullptr);
    // A new mark leaves out the request sent by the first opening.
    mark = transport.sent().size();
    tasks->openTaskEntranceLayer();
    for (int i = 0; i < 3; ++i) step();
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(entrances().size(), 1u) << "no second entrance";
    EXPECT_EQ(entrances().front(), entrance);
    EXPECT_EQ(questListRequests(mark), 0) << "the open entrance asks nothing again";
    EXPECT_EQ(scene->getChildByTag(190), nullptr) << "the screens above the entrance are closed";

    scene->closeUILayers();
    // Closing may take some frames. The loop ends as soon as the entrance is gone, and the bound
    // of 3 keeps a stuck screen from hanging the test.
    for (int i = 0; i < 3 && !entrances().empty(); ++i) step();
    EXPECT_TRUE(entrances().empty());
    EXPECT_FALSE(tasks->isTaskEntranceOpened()) << "the flag follows the screen's life";
}

TEST_F(TaskControllerTest, AnOpeningIsLoggedAsTheTaskOperationAndARefreshIsNot) {
    VUVIVO* analytics = VUVIVO::getInstance();
    FakePlatformSDK platform;
    PlatformStandIn<ZUBPlatformSDK> usePlatform(&platform);
    analytics->clearRecentEvents();
    LogController* log = LogController::getInstance();
    log->setOperationLogEnabled(true);
    TaskController::getInstance()->openTaskEntranceLayer();
    step();
    // The entrance is already open, so this call is the refresh that must leave no second
    // operation event.
    TaskController::getInstance()->openTaskEntranceLayer();
    // The process facade also hears the scene's entry ("loading"): only the operations count.
    std::vector<VUVIVO::LoggedEvent> events;
    for (const VUVIVO::LoggedEvent& event : analytics->getRecentEvents()) {
        if (event.name == "operation") events.push_back(event);
    }
    // The log switch and the recent events belong to process-wide singletons. They are reset
    // before the assertions because a failed ASSERT leaves the body at once; the matching events
    // were already copied.
    log->setOperationLogEnabled(false);
    analytics->clearRecentEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].cause1, "task");
    EXPECT_EQ(events[0].cause2, "");
    EXPECT_EQ(events[0].cause3, "");
}

TEST_F(TaskControllerTest, EachQuestTypeHasItsIcon) {
    // Types 0 to 2 have icons of their own. Type 3 shares the city icon with values outside the
    // range, shown by -1 and 99.
    const std::vector<std::pair<int, std::string>> cases{{0, "quest_hero_icon"},  {1, "quest_alliance_icon"},
                                                         {2, "quest_vip_icon"},   {3, "quest_city_icon"},
                                                         {-1, "quest_city_icon"}, {99, "quest_city_icon"}};
    for (const auto& [type, icon] : cases) EXPECT_EQ(TaskController::getTaskTypeIcon(type), icon) << type;
}

}  // namespace
}  // namespace scene_test
