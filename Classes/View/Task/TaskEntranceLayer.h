#pragma once
// The quest entrance: under a picture header, one entry per kind of quest
// (main, daily, alliance, VIP), each leading to its screen. The main entry
// shows a badge while a completed quest waits; every ten frames each timed
// entry shows the time to the next refresh, the tasks that can be started, a
// badge for a finished task and the running task's countdown and bar. When
// the running task's time is up the completion ("dqc") is reported once for
// that task and end time; when the refresh time has passed "gdql" is sent at
// once, then at the back-off while the answers leave it past, one at a time,
// under the one pace and wait of the lists that every screen showing them
// shares (DailyListRequests), which also asks once after a login.
// The screen is built once both the quest sheet and the quest list ("gql")
// are in; the list request waits behind a spinner that ends on the answer,
// the refusal or after 30 s. The entrance tells the task controller it is
// open from its init to its destruction.
//
// Made by create() (null when init fails); the main scene owns it once it is
// opened. GL thread only.

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;
class RechargeBannerWidget;
namespace engine {
class Texture;
class Widget;
}  // namespace engine

class TaskEntranceListLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/mission_new_02_1";
    static constexpr float kBottomBorder = 150;
    static constexpr int kStepFrames = 10;

    struct Names {
        static constexpr const char* kTitle = "Label_4";
        static constexpr const char* kIcon = "Image_3";
        static constexpr const char* kBadge = "Panel_12";       // a reward waits
        static constexpr const char* kCounts = "Panel_9";       // timed entry: refresh and count
        static constexpr const char* kRefresh = "Label_5";      // counts: "150004" with the time left
        static constexpr const char* kLeftCaption = "Label_6";  // counts: "150005"
        static constexpr const char* kLeft = "Label_11";        // counts: tasks that can be started
        static constexpr const char* kRunning = "Panel_15";     // the running task
        static constexpr const char* kRunningTime = "Label_18";
        static constexpr const char* kRunningBar = "ProgressBar_17";
    };

    struct TaskEntranceListItem {
        engine::Widget** widget = nullptr;
        int kind = 0;
        std::string title;
        std::string icon;
        std::function<void()> action;
    };

    static TaskEntranceListLayer* create();
    ~TaskEntranceListLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void update(float dt) override;

    void initItems();
    void updateEntranceList();
    void updateItem(engine::Widget* widget, int kind);
    void onDailyQuestListUpdated(const engine::Notice& sender);
    void onVipInfoUpdated(const engine::Notice& sender);

    // The row of the kind (3 main, 0 daily, 1 alliance, 2 VIP), or null.
    engine::Widget* getEntry(int kind) const;

protected:
    TaskEntranceListLayer() = default;

private:
    engine::Widget* mainWidget = nullptr;
    engine::Widget* dailyWidget = nullptr;
    engine::Widget* allianceWidget = nullptr;
    engine::Widget* vipWidget = nullptr;
    std::vector<TaskEntranceListItem> entries;
    // The running tasks (id, end time) whose completion has been reported.
    std::set<std::pair<int, int64_t>> completionsSent;
    int frameCounter = 0;
    float entryHeight = 0;
};

class TaskEntranceLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kHeaderLayout = "mission_new_25_1";
    static constexpr const char* kSheetImage = "plist/task-0.pvr.ccz";
    static constexpr const char* kSheetList = "plist/task-0.plist";
    // The height of the header picture, read by the list.
    static float imageWidgetHeight;

    static TaskEntranceLayer* create();

    ~TaskEntranceLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;
    // The quest list is awaited: the chain hears it through isRequesting().
    bool isSelfRequesting() override { return requesting; }
    void onExit() override;

    void updateTask();
    void tryLoadingPlist();
    void onResourceLoaded(engine::Texture* texture);
    void onTaskListUpdated(const engine::Notice& sender);
    void onRefreshTaskEntraceLayer(const engine::Notice& sender);
    void refreshUI();
    void initImageWidget();
    void initTaskList();

    bool isLoading() const { return loading; }
    TaskEntranceListLayer* getListLayer() const { return listLayer; }
    engine::Widget* getHeader() const { return header; }
    RechargeBannerWidget* getBanner() const { return banner; }

protected:
    TaskEntranceLayer() = default;

private:
    void onListRefused(const engine::Notice& object);
    void endWait();

    TaskEntranceListLayer* listLayer = nullptr;
    engine::Widget* background = nullptr;
    engine::Widget* header = nullptr;
    // The shop banner under the resource menu; null when none can be shown.
    RechargeBannerWidget* banner = nullptr;
    bool requesting = false;
    bool loading = false;
    std::shared_ptr<AsyncImageLoader> sheetLoader;
};
