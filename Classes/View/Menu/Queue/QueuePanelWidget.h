#pragma once
// The foldable queue panel of the head-up display: one row per running queue
// of the city (builders, research, forge, training, healing, traps, marches
// and the running timed tasks) with its time left and action (free finish,
// alliance help, speed-up), and a strip of idle or locked queue slots that
// lead the player to new work. Every frame it asks the game server to
// complete each queue whose time is up, rebuilds its rows from the data
// stores, lays itself out, redraws each row (row widgets are pooled by row
// key and kept while the row exists) and advances its fold animation; the
// queue notifications make it refresh at once. Rows are made only for what
// the panel can show: however many marches run, the rows past the screen's
// bottom are counted, not built.
//
// Made by create() and added under a parent that calls setBaseHeight (the
// panel's top edge) and positions it; the parent hands it taps through
// onClick. The panel takes no touches of its own. GL thread only; no locks
// (the data stores guard their own containers).
//
// A completion that its check refuses, or that the server turns down, is
// asked again only after a back-off or a change of the queue's data, so a
// refusal shows at most one message. Every request sent from a row puts the
// request mark on the row's button; an error answer or a time-out takes it
// away and brightens the button again.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "View/Menu/Queue/QueueInfo.h"
#include "View/RequestWait.h"
#include "View/RetryBackoff.h"
#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class ClipRectNode;
class LoadingBar;
class Touch;
}  // namespace engine

class BuildingQueue;
class EquipmentForgeQueue;
class HospitalQueue;
class IQueue;
class MainScene;
class MarchQueue;
class NewMenuLayer;
class ResearchQueue;
class TrainingQueue;
class TrapQueue;

class QueuePanelWidget : public UIWidget {
public:
    // 1 folded (two rows shown), 2 open (every row).
    enum FoldState : int { Folded = 1, Open = 2 };

    // The frame is laid out for this many rows; folded, the panel shows two.
    static constexpr int kFrameRows = 12;
    static constexpr int kFoldedRows = 2;
    static constexpr float kFoldSeconds = 0.12f;
    // The request mark on a row's button.
    static constexpr int kRequestMarkTag = 10000;
    static constexpr int64_t kMarkFree = 0;
    static constexpr int64_t kMarkHelp = 1;
    // The first and the longest wait before a refused completion is asked again.
    static constexpr int64_t kFirstBackoffMs = RetryBackoff::kFirstMs;
    static constexpr int64_t kMaxBackoffMs = RetryBackoff::kMaxMs;

    static QueuePanelWidget* create();

    ~QueuePanelWidget() override;

    bool init() override;
    void update(float dt) override;

    virtual float getBaseHeight() const;
    virtual void setBaseHeight(float baseHeight);

    // ---- Rows (rebuilt from the stores on every pass).
    QueueInfo getQueueInfo(BuildingQueue& queue);
    QueueInfo getQueueInfo(ResearchQueue& queue);
    QueueInfo getQueueInfo(EquipmentForgeQueue& queue);
    QueueInfo getQueueInfo(TrainingQueue& queue);
    QueueInfo getQueueInfo(HospitalQueue& queue);
    QueueInfo getQueueInfo(TrapQueue& queue);
    QueueInfo getQueueInfo(MarchQueue& queue);
    void initDailyTaskQueueInfo();
    void initAllianceTaskQueueInfo();
    void initVipTaskQueueInfo();
    void doUpdateQueueInfo();
    void doUpdateIdleQueueInfo();

    // ---- Frame.
    // Rows, layout and row widgets; force restarts every row's name animation.
    void updateQueues(bool force);
    void completeQueues();
    void completeQueue(BuildingQueue& queue);
    void completeQueue(ResearchQueue& queue);
    void completeQueue(EquipmentForgeQueue& queue);
    void completeQueue(TrainingQueue& queue);
    void completeQueue(HospitalQueue& queue);
    void completeQueue(TrapQueue& queue);
    void completeQueue(MarchQueue& queue);
    void completeDailyTask();
    void completeAllianceTask();
    void completeVipTask();
    engine::Widget* getQueueWidget(QueueInfo& info);
    engine::Widget* getIdleQueueWidget(QueueInfo& info);
    void doUpdateQueueWidgets(bool force);
    void doUpdateIdleQueueWidgets();
    // The action button of the first free-finish row; the tutorial's "button_mianqueue_free".
    engine::Widget* getFreeButton();
    NewMenuLayer* getNewMenuLayer() const;
    MainScene* getMainScene() const;

    // ---- Notifications.
    void onBuildingQueuesUpdated(const engine::Notice& object);
    void onResearchQueuesUpdated(const engine::Notice& object);
    void onForgeQueuesUpdated(const engine::Notice& object);
    void onTrainingQueuesUpdated(const engine::Notice& object);
    void onHospitalQueuesUpdated(const engine::Notice& object);
    void onTrapQueuesUpdated(const engine::Notice& object);
    void onMarchQueuesUpdated(const engine::Notice& object);
    void onTickTaskQueueUpdated(const engine::Notice& object);
    void onBuildingFreeOK(const engine::Notice& object);
    void onEnterBuildingEditMode(const engine::Notice& object);
    void onExitBuildingEditMode(const engine::Notice& object);

    // ---- Layout and folding.
    void doUpdatePosition();
    void clipQueues(unsigned count);
    void openOrFoldQueues();
    void openQueues();
    void foldQueues();
    void openingOrFoldingQueues(float dt);

    // ---- Row drawing.
    void updateQueue(engine::Widget* row, QueueInfo& info, int index, int count, bool force);
    void updateIdleQueue(engine::Widget* row, QueueInfo& info, int index);
    static std::string getButtonNormalImage(QueueInfo::QueueColorType colorType);
    static std::string getButtonPressedImage(QueueInfo::QueueColorType colorType);
    engine::LoadingBar* getLoadingBar(engine::Widget* row, QueueInfo::QueueColorType colorType);

    // ---- Taps.
    bool onClick(engine::Touch* touch);
    void onBuildingQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onResearchQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onForgeQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onTrainingQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onHospitalQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onTrapQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onMarchQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onDailyTaskQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onAllianceTaskQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onVipTaskQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onIdleBuildingQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onIdleResearchQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onIdleTrainingQueueClicked(engine::Widget* row, engine::Touch* touch);
    void onBuildingQueueLockedClicked(engine::Widget* row, engine::Touch* touch);
    void onResearchQueueLockedClicked(engine::Widget* row, engine::Touch* touch);

    // ---- Read access for the HUD and tests.
    // The running rows the panel can show, and how many rows run in all.
    const std::vector<QueueInfo>& getQueueInfos() const { return queueInfos; }
    std::size_t getRunningRowCount() const { return runningRowCount; }
    const std::vector<QueueInfo>& getIdleQueueInfos() const { return idleQueueInfos; }
    const std::map<std::string, engine::Widget*>& getQueueWidgets() const { return queueWidgets; }
    const std::map<std::string, engine::Widget*>& getIdleQueueWidgets() const { return idleQueueWidgets; }
    engine::Widget* getListFrame() const { return listFrame; }
    engine::Widget* getToggleBar() const { return toggleBar; }
    engine::Widget* getIdleSection() const { return idleSection; }
    engine::ClipRectNode* getClipNode() const { return clipNode; }
    int getFoldState() const { return foldState; }
    bool isOpening() const { return opening; }
    bool isFolding() const { return folding; }
    bool isInBuildingEditMode() const { return inBuildingEditMode; }
    const std::shared_ptr<IQueue>& getDailyTaskQueue() const { return dailyTaskQueue; }
    const std::shared_ptr<IQueue>& getAllianceTaskQueue() const { return allianceTaskQueue; }
    const std::shared_ptr<IQueue>& getVipTaskQueue() const { return vipTaskQueue; }
    float getRowHeight() const;

protected:
    QueuePanelWidget() = default;

private:
    // A request sent from a row, waiting for its answer.
    struct PendingRequest {
        std::string rowKey;
        std::unique_ptr<RequestWait> wait;
    };
    // A completion asked for the queue as its data stood then.
    struct Attempt {
        std::string signature;
        RetryBackoff pace;
        bool seen = false;
    };

    void refreshAndClip();
    void initTaskQueueInfo(int kind, std::shared_ptr<IQueue>& placeholder, const char* icon, const char* nameKey);
    void completeTask(const std::shared_ptr<IQueue>& placeholder);
    // Whether a due queue may be asked for now; refreshes its attempt record.
    // The back-off counts on the steady reading: a move of the estimate
    // neither shortens nor stretches it.
    bool mayComplete(const std::string& key, const std::string& signature, bool* retry);
    void noteAttempt(const std::string& key, const std::string& signature);
    // Drops the records of queues that were not due in this pass.
    void pruneAttempts();

    // The request mark on the row's "Button_bt1", then the request is sent
    // under its own wait: a request its check refused (nothing sent), its
    // refusal or its time-out gives the button back.
    void sendWithMark(engine::Widget* row, int64_t markIndex, const std::function<void()>& send);
    void clearRequestMark(engine::Widget* button);
    void onHelpAnswer(const engine::Notice& object);
    // Forgets the requests whose wait is over.
    void dropEndedRequests();
    void speedUp(const std::shared_ptr<IQueue>& queue, int queueType, const std::string& titleKey);
    void centreOnTarget(const MarchQueue& march);

    float contentHeight() const;
    // The running rows that may be seen: the frame's and as many as the
    // screen holds below the panel's top.
    std::size_t shownRowLimit() const;
    // The running rows the folded panel hides, as the toggle bar tells them.
    std::string hiddenRowsText() const;
    float frameOffset(int rows) const;

    engine::Widget* listFrame = nullptr;
    engine::Widget* rowTemplate = nullptr;
    engine::Widget* toggleBar = nullptr;
    engine::Widget* idleSection = nullptr;
    engine::Widget* idleRowTemplate = nullptr;
    std::map<std::string, engine::Widget*> queueWidgets;
    std::map<std::string, engine::Widget*> idleQueueWidgets;
    std::vector<QueueInfo> queueInfos;
    std::size_t runningRowCount = 0;
    std::vector<QueueInfo> idleQueueInfos;
    int foldState = Folded;
    bool opening = false;
    bool folding = false;
    float baseHeight = 0;
    std::shared_ptr<IQueue> dailyTaskQueue;
    std::shared_ptr<IQueue> allianceTaskQueue;
    std::shared_ptr<IQueue> vipTaskQueue;
    engine::ClipRectNode* clipNode = nullptr;
    bool inBuildingEditMode = false;

    std::map<std::string, Attempt> attempts_;
    // Marches asked for, by id, with the end time they had then.
    std::map<int, int64_t> completedMarches_;
    std::vector<PendingRequest> pendingRequests_;
};
