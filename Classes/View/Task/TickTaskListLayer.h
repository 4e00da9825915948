#pragma once
// The list of the timed task screen for one kind: the VIP points box (VIP
// kind), the running quest's box with its countdown, bar and speed-up button,
// then one row per quest by state (running, complete, idle, auto-complete),
// each folding out a panel with its rewards. Row buttons start, claim or VIP
// claim a quest; a tap dims every row button and puts a spinner on the tapped
// one until the next lists, the refusal of that request or 30 s, after which
// the buttons light again. When the running quest's time is over the list
// reports its completion ("dqc") once; when the lists' refresh time has
// passed, or a login finds a request for them lost, it asks for new lists
// ("gdql") under the one pace and wait of the lists (DailyListRequests). Every rebuild writes the countdowns at once;
// every fifth frame keeps them running.
//
// Rows and reward lines are pooled and reused in order; the reward panels are
// made anew on each rebuild. Made by create() (null when init fails); the
// timed task screen owns it. GL thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "Data/Quest/DailyQuestData.h"
#include "Data/Quest/QuestDataManager.h"
#include "View/ScrollLayer.h"
#include "base/Value.h"
#include "core/Notice.h"

class IQueue;
namespace engine {
class Widget;
}

class TickTaskListLayer : public ScrollLayer {
public:
    static constexpr float kRowHeight = 80;
    static constexpr float kBoxHeight = 80;
    static constexpr float kLineHeight = 40;
    static constexpr float kBottomBorder = 245;
    // The request of a row button or the completion ended without new lists.
    static constexpr const char* kRequestEnded = "ui_tick_task_request_ended";

    struct Names {
        static constexpr const char* kEmptyText = "Label_2";      // empty message: "150302"
        static constexpr const char* kEmptyCountdown = "Label_3";  // empty message: time to the refresh
        static constexpr const char* kRunningPart = "Panel_3";    // box: the running quest
        static constexpr const char* kVipPart = "Panel_4";        // box: the VIP points
        static constexpr const char* kBoost = "Button_6";         // box: the speed-up button, "B100002"
        static constexpr const char* kBoxLabel = "Label_5";       // box: countdown, or VIP points
        static constexpr const char* kBoxBar = "ProgressBar_15";  // box: running quest's percent
        static constexpr const char* kVipCountdown = "Label_6";   // box: VIP box refresh
        static constexpr const char* kVipBar = "ProgressBar_16";  // box: VIP box points
        static constexpr const char* kRowBack = "Image_2";        // row: background, tap folds
        static constexpr const char* kRowContent = "Panel_3";     // row: content
        static constexpr const char* kQualityName = "Label_5";    // row: quality's name
        static constexpr const char* kQualityIcon = "Image_4";    // row: quality's icon
        static constexpr const char* kFoldedIn = "Image_7";
        static constexpr const char* kFoldedOut = "Image_8";
        static constexpr const char* kRunningMark = "Image_10";
        static constexpr const char* kVipClaim = "Button_6";      // row: "B100133"
        static constexpr const char* kClaim = "Button_8";         // row: "B100058"
        static constexpr const char* kIdlePart = "Panel_12";
        static constexpr const char* kStart = "Button_7";         // idle part: start, "150304"
        static constexpr const char* kStartCaption = "Label_11";  // idle part: "B100119"
        static constexpr const char* kRunLength = "Label_12";     // idle part: run length
        static constexpr const char* kHeading = "Label_17";       // reward line: "150303"
        static constexpr const char* kLinePart = "Panel_11";      // reward line: the reward
        static constexpr const char* kLineIcon = "Image_13";
        static constexpr const char* kLineAmount = "Label_15";
        static constexpr const char* kLineQuality = "Image_lv";
        static constexpr const char* kLineName = "Label_14";
    };

    // One reward line of a quest's reward map, as the panel lists it.
    struct RewardLine {
        std::string icon;
        std::string name;
        int64_t amount = 0;
        int quality = -1;
    };
    static std::vector<RewardLine> rewardLines(const engine::ValueMap& reward, int vipLevel);

    static TickTaskListLayer* create();
    ~TickTaskListLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;
    void update(float dt) override;

    void refreshView(float topBorderValue, int kind);
    void refreshView();
    void updateVipWidget();
    void resetWidgetPool();
    void selectProcessingTask();
    void updateProcressingTask();
    void updateCompleteTask();
    void updateIdleTask();
    void updateAutoCompleteTask();
    void updateItemsView();
    engine::Widget* initRewardWidget(const engine::ValueMap& reward);
    engine::Widget* getTaskItem(int index);
    engine::Widget* getRewardItem(int index);
    void updateProgress();
    std::string getTaskBoostTitle() const;
    void disableButtons(bool disable);
    // The button's spinner over send, which it waits for.
    void addLoadingSpriteToButton(engine::Widget* button, const std::function<void()>& send);
    void onTickTaskListUpdated(const engine::Notice& sender);

    int getKind() const { return kind; }
    bool isWaiting() const { return requesting; }
    int getRowsInUse() const { return rowsInUse; }
    engine::Widget* getRow(int index) const;
    const std::vector<engine::Widget*>& getRewardPanels() const { return rewardPanels; }
    engine::Widget* getEmptyMessage() const { return emptyMessage; }
    engine::Widget* getProcessingBox() const { return processingBox; }
    engine::Widget* getVipBox() const { return vipBox; }
    engine::Widget* getBoostButton() const { return boostButton; }
    std::shared_ptr<DailyQuestData> getProcessingQuest() const { return processing; }

protected:
    TickTaskListLayer() = default;

private:
    // One row of a group; false when the quest's quality has no description.
    bool addRow(const std::shared_ptr<DailyQuestData>& quest, const char* function, int line);
    void onRequestEnded(const engine::Notice& object);
    void sendFromRow(engine::Widget* button, void (*send)(int), int questId);
    void layOut();

    WidgetPoolList pool;
    engine::Widget* emptyMessage = nullptr;
    engine::Widget* processingBox = nullptr;
    engine::Widget* vipBox = nullptr;
    engine::Widget* boostButton = nullptr;
    std::vector<engine::Widget*> rowPool;
    int rowsInUse = 0;
    std::vector<engine::Widget*> linePool;
    int linesInUse = 0;
    std::vector<engine::Widget*> rewardPanels;
    std::map<int, bool> foldedOut;
    float topBorderValue = 0;
    int kind = 0;
    QuestDataManager::DailyQuestMap quests;
    std::shared_ptr<DailyQuestData> processing;
    bool requesting = false;
    bool completionReported = false;
    std::shared_ptr<IQueue> boostQueue;
    int frameCounter = 0;
    float yCursor = 0;
};
