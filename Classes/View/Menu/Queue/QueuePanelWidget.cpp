/*
 * Runs a panel that lists running and idle queues, asks the managers to finish queues whose time
 * is up, and keeps one pooled widget per row. Each update drops ended requests, sends due
 * finishes, rebuilds the row lists from game data, then lets the open or fold movement advance.
 * Notices from the game force the same rebuild between updates. The attempts map is shared by most
 * finish paths and spaces repeated requests, while marches keep a record of their own. The row
 * lists must be rebuilt before the widgets, because the pools are filled and pruned against them.
 */
#include "View/Menu/Queue/QueuePanelWidget.h"

#include <algorithm>
#include <new>
#include <set>
#include <utility>

#include "2d/ClipRectNode.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Battle/HospitalQueue.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/IQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/World/MarchQueue.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Battle/Validator/SoldierRecoverCompleteValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Building/Validator/BuildingCompleteValidator.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Logic/World/WorldManager.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Queue/QueuePanelSizes.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"
#include "core/Clock.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

using namespace queue_panel;

namespace {

// init registers one observer for each name here. A name added to this list also needs a branch in
// that observer's lambda, or its notice arrives and does nothing.
constexpr const char* kObserved[] = {
    UI_BUILDING_QUEUES_UPDATED,
    notice::kUiResearchQueuesUpdated,
    notice::kUiEquipmentForgeQueueUpdated,
    UI_TRAINING_QUEUES_UPDATED,
    UI_RECOVER_QUEUES_UPDATED,
    UI_TRAP_QUEUES_UPDATED,
    UI_MARCH_QUEUES_UPDATED,
    notice::kUiTickTaskListUpdated,
    BUILDING_UI_FREE_OK,
    notice::kUiEnterBuildingEditMode,
    notice::kUiExitBuildingEditMode,
    notice::kUiDidExitBuildingEditMode,
    // The help answer ends a row's request.
    AllianceManager::kCallHelpOk,
};

// The bar after each number keeps different lists from giving the same text: 1 and 23 become
// "1|23|", while 12 and 3 become "12|3|". The result serves as a signature that is compared for
// equality and not parsed back.
std::string join(std::initializer_list<int64_t> parts) {
    std::string out;
    for (int64_t part : parts) out += std::to_string(part) + "|";
    return out;
}

// A completion's own check, without any message.
template <typename Validator>
bool quietlyValid(int queueId) {
    Validator validator;
    validator.setQueueId(queueId);
    validator.setQuiet(true);
    return validator.validate();
}

}  // namespace

QueuePanelWidget* QueuePanelWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) QueuePanelWidget());
}

// The observers registered in init capture this object's raw pointer, so they have to be gone
// before the object is.
QueuePanelWidget::~QueuePanelWidget() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

// The order matters: the pieces are stacked by heights read from the ones before them, the rows
// need the clip node, and the observers come last so that no notice reaches a half-built panel. A
// piece that fails to load is skipped and adds nothing further to the layout.
bool QueuePanelWidget::init() {
    if (!UIWidget::init()) return false;
    dailyTaskQueue = std::make_shared<IQueue>();
    allianceTaskQueue = std::make_shared<IQueue>();
    vipTaskQueue = std::make_shared<IQueue>();

    toggleBar = game::ui::createWidget(this, "renwumianban_new3", engine::Vec2(0, 0));
    if (toggleBar != nullptr) {
        toggleBar->setLocalZOrder(40);
        toggleBarHeight = toggleBar->getContentSize().height;
        game::ui::setText(toggleBar, "Label_text", "140419");
    }
    // Placed directly on top of the toggle bar, and the list frame goes on top of both: with a bar
    // 40 high and a section 60 high, the frame starts at 100.
    idleSection = game::ui::createWidget(this, "renwumianban_new2", engine::Vec2(0, toggleBarHeight));
    if (idleSection != nullptr) {
        idleSection->setLocalZOrder(30);
        idleSectionWidth = idleSection->getContentSize().width;
        idleSectionHeight = idleSection->getContentSize().height;
        game::ui::setText(idleSection, "Label_text", "140425");
    }
    // Hidden because it is the source that getIdleQueueWidget clones, not a row in its own right.
    idleRowTemplate = game::ui::createWidget(this, "renwumianban_new4", engine::Vec2(0, 0));
    if (idleRowTemplate != nullptr) {
        idleRowTemplate->setLocalZOrder(40);
        idleRowTemplate->setVisible(false);
        idleRowWidth = idleRowTemplate->getContentSize().width;
    }
    listFrame = game::ui::createWidget(this, "renwumianban_new1",
                                       engine::Vec2(0, toggleBarHeight + idleSectionHeight));
    if (listFrame != nullptr) listFrame->setLocalZOrder(10);
    // Source for the rows cloned by getQueueWidget. Its height is kept as the row height that
    // getRowHeight returns.
    rowTemplate = game::ui::createWidget(this, "building_renwumianban_2", engine::Vec2(0, 0));
    if (rowTemplate != nullptr) {
        rowTemplate->setLocalZOrder(20);
        rowTemplate->setVisible(false);
        rowHeight = rowTemplate->getContentSize().height;
    }
    // Parent of the active rows, drawn above the other pieces by its high order. It must exist
    // before the first updateQueues, since getQueueWidget makes no row without it. Its rectangle
    // starts empty and is left to clipQueues.
    clipNode = engine::ClipRectNode::create(engine::Rect());
    addChild(clipNode, 9999);
    clipNode->setAnchorPoint(engine::Vec2(0, 0));

    // Without a list frame the width is zero and the height is just the bar plus the idle section.
    const engine::Size frame = listFrame != nullptr ? listFrame->getContentSize() : engine::Size();
    setContentSize(engine::Size(frame.width, frame.height + toggleBarHeight + idleSectionHeight));

    // Comes before the clipping and the visibility test because both read the row lists that this
    // pass fills.
    updateQueues(false);
    clipQueues(static_cast<unsigned>(queueInfos.size()));
    setVisible(!queueInfos.empty() || !idleQueueInfos.empty());
    setTouchEnabled(false);
    setEnabled(false);

    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    for (const char* name : kObserved) {
        // Held as a string so that the comparisons below are made on the text and not on the
        // addresses of two literals. Captured by value, it lives as long as the observer does.
        const std::string observed = name;
        center.addObserver(
            this,
            [this, observed](const engine::Notice& object) {
                if (observed == UI_BUILDING_QUEUES_UPDATED) return onBuildingQueuesUpdated(object);
                if (observed == notice::kUiResearchQueuesUpdated) return onResearchQueuesUpdated(object);
                if (observed == notice::kUiEquipmentForgeQueueUpdated) return onForgeQueuesUpdated(object);
                if (observed == UI_TRAINING_QUEUES_UPDATED) return onTrainingQueuesUpdated(object);
                if (observed == UI_RECOVER_QUEUES_UPDATED) return onHospitalQueuesUpdated(object);
                if (observed == UI_TRAP_QUEUES_UPDATED) return onTrapQueuesUpdated(object);
                if (observed == UI_MARCH_QUEUES_UPDATED) return onMarchQueuesUpdated(object);
                if (observed == notice::kUiTickTaskListUpdated) return onTickTaskQueueUpdated(object);
                if (observed == BUILDING_UI_FREE_OK) return onBuildingFreeOK(object);
                if (observed == notice::kUiEnterBuildingEditMode) return onEnterBuildingEditMode(object);
                if (observed == AllianceManager::kCallHelpOk) return onHelpAnswer(object);
                // Both exit notices lead to one handler that only clears a flag, so receiving the
                // two in a row has the same result as receiving one.
                if (observed == notice::kUiExitBuildingEditMode || observed == notice::kUiDidExitBuildingEditMode) {
                    return onExitBuildingEditMode(object);
                }
            },
            observed);
    }
    scheduleUpdate();
    return true;
}

// Finishes are sent before the rebuild, so whatever they change in the queue data at once is
// already in the rows of the same pass. The movement comes last and works on the rebuilt rows.
void QueuePanelWidget::update(float dt) {
    // A row's request that timed out went with its wait.
    dropEndedRequests();
    completeQueues();
    updateQueues(false);
    openingOrFoldingQueues(dt);
}

float QueuePanelWidget::getBaseHeight() const { return baseHeight; }
void QueuePanelWidget::setBaseHeight(float value) { baseHeight = value; }
float QueuePanelWidget::getRowHeight() const { return rowHeight; }

// The two lists are rebuilt first, then positions, then widgets, as each step builds on the one
// before. The force flag reaches only the active rows; idle rows are updated the same way with or
// without it.
void QueuePanelWidget::updateQueues(bool force) {
    doUpdateIdleQueueInfo();
    doUpdateQueueInfo();
    doUpdatePosition();
    doUpdateIdleQueueWidgets();
    doUpdateQueueWidgets(force);
}

// Clipping follows the rebuild because it takes the new row count; in the other order the visible
// area would still fit the old list.
void QueuePanelWidget::refreshAndClip() {
    updateQueues(true);
    clipQueues(static_cast<unsigned>(queueInfos.size()));
}

// ---- Completion

bool QueuePanelWidget::mayComplete(const std::string& key, const std::string& signature, bool* retry) {
    // An unknown key gets a fresh entry here. Its signature is empty, and a joined one never is,
    // so the entry takes the branch for new data below.
    Attempt& attempt = attempts_[key];
    // Marked even when the answer turns out to be no, so that pruneAttempts keeps the entry and
    // its back-off is not forgotten while the queue is still due.
    attempt.seen = true;
    if (attempt.signature != signature) {
        // New data: a first attempt, which may show its refusal once.
        attempt = Attempt{signature, {}, true};
        *retry = false;
        return true;
    }
    *retry = true;
    // Same data as last time: allowed only once the wait has passed. The steady clock is used, so
    // a change of the device's time neither shortens nor stretches that wait.
    return attempt.pace.due(engine::Clock::steadyMillis());
}

// Called after the request, and also when a silent check held the request back, so that a failing
// check waits as well. The signature is the one taken beforehand: if the request itself altered
// the queue's data, the next pass sees a new signature and a first attempt.
void QueuePanelWidget::noteAttempt(const std::string& key, const std::string& signature) {
    Attempt& attempt = attempts_[key];
    attempt.signature = signature;
    attempt.pace.sent(engine::Clock::steadyMillis());
    attempt.seen = true;
}

// Drops entries that no queue claimed during this pass and clears the mark on the rest for the
// next one. A queue that stops being due thereby loses its back-off, and its next finish counts as
// a first attempt.
void QueuePanelWidget::pruneAttempts() {
    for (auto it = attempts_.begin(); it != attempts_.end();) {
        if (!it->second.seen) {
            it = attempts_.erase(it);
        } else {
            it->second.seen = false;
            ++it;
        }
    }
}

// One pass over all kinds of queue, with the overload of completeQueue chosen by the queue's type.
// Marks are cleared first and pruning comes last; pruning earlier would throw away the back-off of
// queues not yet visited.
void QueuePanelWidget::completeQueues() {
    for (auto& entry : attempts_) entry.second.seen = false;
    if (BuildingDataManager* city = BuildingDataManager::getInstance()) {
        // A copy of the map, so a finish that adds or removes queues in the manager does not
        // disturb this loop.
        const BuildingDataManager::BuildingQueueMap buildingQueues = city->getBuildingQueues();
        for (const auto& entry : buildingQueues) {
            if (entry.second) completeQueue(*entry.second);
        }
        const BuildingDataManager::ResearchQueueMap researchQueues = city->getResearchQueues();
        for (const auto& entry : researchQueues) {
            if (entry.second) completeQueue(*entry.second);
        }
    }
    if (EquipmentDataManager* equipment = EquipmentDataManager::getInstance()) {
        // The shared pointer keeps the forge queue alive during the call, even if the manager lets
        // go of it meanwhile.
        if (const std::shared_ptr<EquipmentForgeQueue> forge = equipment->getEquipmentForgeQueue()) {
            completeQueue(*forge);
        }
    }
    GameUser* user = GameUser::getInstance();
    for (const auto& entry : user->getTrainingQueues()) {
        if (entry.second) completeQueue(*entry.second);
    }
    if (const std::shared_ptr<HospitalQueue> hospital = user->getHospitalQueue()) completeQueue(*hospital);
    for (const auto& entry : user->getTrapQueues()) {
        if (entry.second) completeQueue(*entry.second);
    }
    const GameUser::MarchQueueMap marches = user->getMarchQueues();
    // Forgets marches that no longer exist, so that the record does not grow and an id that comes
    // back can be asked for again.
    for (auto it = completedMarches_.begin(); it != completedMarches_.end();) {
        it = marches.count(it->first) == 0 ? completedMarches_.erase(it) : std::next(it);
    }
    for (const auto& entry : marches) {
        if (entry.second) completeQueue(*entry.second);
    }
    completeDailyTask();
    completeAllianceTask();
    completeVipTask();
    pruneAttempts();
}

void QueuePanelWidget::completeQueue(BuildingQueue& queue) {
    const int64_t now = GameUser::correctedNow();
    // The leading number keeps the kinds apart in the shared map: builder 3 is "1_3" and research
    // queue 3 is "2_3".
    const std::string key = "1_" + std::to_string(queue.getId());
    // A finish on its way is not due again until the server answers; its
    // attempt is kept meanwhile, so that a refusal waits for the back-off.
    if (queue.getStatus() == 1 && queue.isPending()) {
        const auto attempt = attempts_.find(key);
        if (attempt != attempts_.end()) attempt->second.seen = true;
        return;
    }
    // An end time equal to now counts as due: with an end of 1000, the finish is held back at 999
    // and goes on at 1000. Leaving here does not mark the attempt, so pruning removes it.
    if (queue.getStatus() != 1 || queue.getEndTime() > now) return;
    std::string signature = join({queue.getStatus(), queue.getStartTime(), queue.getEndTime(), queue.getBuildingId()});
    if (BuildingDataManager* city = BuildingDataManager::getInstance()) {
        if (const std::shared_ptr<Building> building = city->getBuilding(queue.getBuildingId())) {
            // The building's own state is part of the signature, so a change in it permits a new
            // first attempt without waiting. For example, "1|100|160|7|" followed by status 0 and
            // level 5 becomes "1|100|160|7|0|5|".
            signature += join({building->getStatus(), building->getLevel()});
        }
    }
    bool retry = false;
    if (!mayComplete(key, signature, &retry)) return;
    // Asked again only after the back-off, and silently: its check runs first.
    if (!retry || quietlyValid<BuildingCompleteValidator>(queue.getId())) {
        BuildingManager::getInstance()->doComplete(queue.getId());
    }
    noteAttempt(key, signature);
}

void QueuePanelWidget::completeQueue(ResearchQueue& queue) {
    const int64_t now = GameUser::correctedNow();
    const std::string key = "2_" + std::to_string(queue.getId());
    // A finish on its way is not due again until the server answers.
    if (queue.getStatus() == 1 && queue.isPending()) {
        const auto attempt = attempts_.find(key);
        if (attempt != attempts_.end()) attempt->second.seen = true;
        return;
    }
    if (queue.getStatus() != 1 || queue.getEndTime() > now) return;
    // The technology is included, so another one started in the same queue is never mistaken for a
    // repeat of the last.
    const std::string signature = join({queue.getStatus(), queue.getStartTime(), queue.getEndTime(), queue.getTechId()});
    bool retry = false;
    if (!mayComplete(key, signature, &retry)) return;
    // No silent check stands before this call: a retry is sent just like the first attempt, and
    // only the back-off limits how often.
    UserManager::getInstance()->doResearchComplete(queue.getTechId(), queue.getId());
    noteAttempt(key, signature);
}

void QueuePanelWidget::completeQueue(EquipmentForgeQueue& queue) {
    const int64_t now = GameUser::correctedNow();
    const std::string key = "3_" + std::to_string(queue.getId());
    // As for a builder: a finish on its way keeps its attempt until the answer.
    if (queue.getStatus() == 1 && queue.isPending()) {
        const auto attempt = attempts_.find(key);
        if (attempt != attempts_.end()) attempt->second.seen = true;
        return;
    }
    if (queue.getStatus() != 1 || queue.getEndTime() > now) return;
    const std::string signature = join({queue.getStatus(), queue.getStartTime(), queue.getEndTime()});
    bool retry = false;
    if (!mayComplete(key, signature, &retry)) return;
    // The call takes no queue id, since the equipment data hands out a single forge queue. The id
    // is used only for the attempt's key.
    EquipmentManager::getInstance()->doForgeEquipmentComplete();
    noteAttempt(key, signature);
}

void QueuePanelWidget::completeQueue(TrainingQueue& queue) {
    const int64_t now = GameUser::correctedNow();
    // There is no test for a finish on its way here. While status and times stay the same, the
    // back-off alone spaces the requests.
    if (queue.getStatus() != 1 || queue.getEndTime() > now) return;
    const std::string signature = join({queue.getStatus(), queue.getStartTime(), queue.getEndTime()});
    const std::string key = "4_" + std::to_string(queue.getId());
    bool retry = false;
    if (!mayComplete(key, signature, &retry)) return;
    BattleManager::getInstance()->doSoldierTrainingComplete(queue.getId());
    noteAttempt(key, signature);
}

void QueuePanelWidget::completeQueue(HospitalQueue& queue) {
    const int64_t now = GameUser::correctedNow();
    if (queue.getStatus() != 1 || queue.getEndTime() > now) return;
    const std::string signature = join({queue.getStatus(), queue.getStartTime(), queue.getEndTime()});
    const std::string key = "5_" + std::to_string(queue.getId());
    bool retry = false;
    if (!mayComplete(key, signature, &retry)) return;
    // The battle manager checks it first and posts its refusal.
    if (!retry || quietlyValid<SoldierRecoverCompleteValidator>(queue.getId())) {
        BattleManager::getInstance()->doSoldierRecoverComplete(queue.getId());
    }
    noteAttempt(key, signature);
}

void QueuePanelWidget::completeQueue(TrapQueue& queue) {
    const int64_t now = GameUser::correctedNow();
    if (queue.getStatus() != 1 || queue.getEndTime() > now) return;
    const std::string signature = join({queue.getStatus(), queue.getStartTime(), queue.getEndTime()});
    const std::string key = "6_" + std::to_string(queue.getId());
    bool retry = false;
    if (!mayComplete(key, signature, &retry)) return;
    // Same course as training: the first attempt goes out at once, and repeats with an unchanged
    // signature wait for the pace.
    BattleManager::getInstance()->doTrapTrainingComplete(queue.getId());
    noteAttempt(key, signature);
}

void QueuePanelWidget::completeQueue(MarchQueue& queue) {
    const int64_t now = GameUser::correctedNow();
    // Besides being due, a march must allow the user to complete it; otherwise nothing is recorded
    // and the next pass looks again.
    if (queue.getStatus() != 1 || queue.getEndTime() > now || !queue.canUserComplete()) return;
    // The user-completed flag, held by id with the end it was set for: a new
    // march in the same slot is asked for again.
    const auto flagged = completedMarches_.find(queue.getId());
    if (flagged != completedMarches_.end() && flagged->second == queue.getEndTime()) return;
    // Recorded before the call, so that a pass started from within it finds the march already
    // asked for. There is no timed retry: after id 2 was sent with an end of 500, it is skipped
    // while that end stands, and an end of 900 opens it again.
    completedMarches_[queue.getId()] = queue.getEndTime();
    WorldManager::getInstance()->doMarchComplete(queue.getId());
}

// Shared by the daily, alliance and VIP placeholders, which all finish through the same call and
// differ only in the id they carry. A missing placeholder, or one whose status is not 1, is left
// alone.
void QueuePanelWidget::completeTask(const std::shared_ptr<IQueue>& placeholder) {
    if (!placeholder || placeholder->getStatus() != 1) return;
    if (placeholder->getEndTime() > GameUser::correctedNow()) return;
    UserManager::getInstance()->doDailyQuestCompleted(placeholder->getId());
}

void QueuePanelWidget::completeDailyTask() { completeTask(dailyTaskQueue); }
void QueuePanelWidget::completeAllianceTask() { completeTask(allianceTaskQueue); }
void QueuePanelWidget::completeVipTask() { completeTask(vipTaskQueue); }

// ---- Notifications

void QueuePanelWidget::onBuildingQueuesUpdated(const engine::Notice&) { refreshAndClip(); }
// The queue handlers ignore what the notice carries, because the rebuild reads the current data
// itself. Several notices in a row therefore just repeat the same refresh.
void QueuePanelWidget::onResearchQueuesUpdated(const engine::Notice&) { refreshAndClip(); }
void QueuePanelWidget::onForgeQueuesUpdated(const engine::Notice&) { refreshAndClip(); }
void QueuePanelWidget::onTrainingQueuesUpdated(const engine::Notice&) { refreshAndClip(); }
void QueuePanelWidget::onHospitalQueuesUpdated(const engine::Notice&) { refreshAndClip(); }
void QueuePanelWidget::onTrapQueuesUpdated(const engine::Notice&) { refreshAndClip(); }
void QueuePanelWidget::onMarchQueuesUpdated(const engine::Notice&) { refreshAndClip(); }
void QueuePanelWidget::onTickTaskQueueUpdated(const engine::Notice&) { refreshAndClip(); }

// Applies a free finish to the local builder queue. An answer without a map, without a queue entry
// or with an unknown queue id changes nothing; a missing id is looked up as 0.
void QueuePanelWidget::onBuildingFreeOK(const engine::Notice& object) {
    if (object.map() == nullptr) return;
    const engine::ValueMap& answer = *object.map();
    // Static, so that a reference to it stays valid if the lookup hands the fallback back.
    static const engine::ValueMap kNone;
    if (!valuemap_contains_key(answer, "queue")) return;
    const engine::ValueMap& queueMap = try_get_value_map(answer, "queue", kNone);
    const int id = try_get_int_value(queueMap, "id", 0);
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<BuildingQueue> queue = city != nullptr ? city->getBuildingQueue(id) : nullptr;
    if (!queue) return;
    // The free finish is done: its request no longer waits.
    const std::string rowKey = QueueInfo::rowKey(QueueInfo::BuildingRow, id);
    pendingRequests_.erase(std::remove_if(pendingRequests_.begin(), pendingRequests_.end(),
                                          [&](const PendingRequest& r) { return r.rowKey == rowKey; }),
                           pendingRequests_.end());
    // Puts the builder back to idle locally. With status 0, completeQueue passes over it, so no
    // ordinary finish is sent for work that is already done.
    queue->setBuildingId(0);
    queue->setEndTime(GameUser::correctedNow());
    queue->setStatus(0);
    // Forced, so that the active rows are brought up to date now and not left to the unforced pass
    // of the next update.
    updateQueues(true);
}

void QueuePanelWidget::onEnterBuildingEditMode(const engine::Notice&) { inBuildingEditMode = true; }
void QueuePanelWidget::onExitBuildingEditMode(const engine::Notice&) { inBuildingEditMode = false; }

// ---- Widget pool

engine::Widget* QueuePanelWidget::getQueueWidget(QueueInfo& info) {
    // Rows are created on first demand and then reused under their key. A failed creation returns
    // null and stores nothing, so the next pass tries again.
    const std::string key = info.key();
    const auto found = queueWidgets.find(key);
    if (found != queueWidgets.end()) return found->second;
    if (rowTemplate == nullptr || clipNode == nullptr) return nullptr;
    engine::Widget* row = widget_clone(rowTemplate);
    if (row == nullptr) return nullptr;
    clipNode->addChild(row);
    // The pool holds a plain pointer while the row hangs on the clip node. Both ends have to be
    // released together, which prune does.
    queueWidgets[key] = row;
    return row;
}

engine::Widget* QueuePanelWidget::getIdleQueueWidget(QueueInfo& info) {
    const std::string key = info.key();
    const auto found = idleQueueWidgets.find(key);
    if (found != idleQueueWidgets.end()) return found->second;
    if (idleRowTemplate == nullptr || idleSection == nullptr) return nullptr;
    engine::Widget* row = widget_clone(idleRowTemplate);
    if (row == nullptr) return nullptr;
    // Idle rows hang on the idle section and not on the clip node, so they move with the section
    // and are not cut by the list's clipping.
    idleSection->addChild(row);
    idleQueueWidgets[key] = row;
    return row;
}

namespace {

// Removes widgets that stand for no listed row. The match goes by tag and data index, not by the
// pool's key: a widget with tag 1 and index 3 stays only while some row has type 1 and queue id 3.
// Both values must be set before this runs, or a new row would be removed in the pass that made
// it.
template <typename Rows>
void prune(std::map<std::string, engine::Widget*>& pool, const Rows& rows) {
    // Keys are collected first because erasing from the map inside the range loop would invalidate
    // the iterator it stands on.
    std::vector<std::string> gone;
    for (const auto& entry : pool) {
        engine::Widget* widget = entry.second;
        if (widget == nullptr) continue;
        const bool matches = std::any_of(rows.begin(), rows.end(), [widget](const QueueInfo& row) {
            return widget->getTag() == row.type && widget->getDataIndex() == static_cast<int64_t>(row.queueId);
        });
        if (!matches) gone.push_back(entry.first);
    }
    for (const std::string& key : gone) {
        const auto it = pool.find(key);
        if (it == pool.end()) continue;
        // Detached before its entry is erased, as the entry holds the pointer needed to reach it.
        if (it->second != nullptr) it->second->removeFromParent();
        pool.erase(it);
    }
}

}  // namespace

void QueuePanelWidget::doUpdateQueueWidgets(bool force) {
    const int count = static_cast<int>(queueInfos.size());
    // getQueueWidget can return null, and that result is passed straight on, so updateQueue has to
    // cope with a missing widget.
    for (int i = 0; i < count; ++i) updateQueue(getQueueWidget(queueInfos[i]), queueInfos[i], i, count, force);
    // Must follow the loop, which brings the widgets up to date, and precede the request clean-up,
    // which tests the pool: a row removed here loses its request in the same pass.
    prune(queueWidgets, queueInfos);
    // A request whose row is gone waits no more.
    pendingRequests_.erase(std::remove_if(pendingRequests_.begin(), pendingRequests_.end(),
                                          [this](const PendingRequest& r) { return queueWidgets.count(r.rowKey) == 0; }),
                           pendingRequests_.end());
}

void QueuePanelWidget::doUpdateIdleQueueWidgets() {
    const int count = static_cast<int>(idleQueueInfos.size());
    for (int i = 0; i < count; ++i) updateIdleQueue(getIdleQueueWidget(idleQueueInfos[i]), idleQueueInfos[i], i);
    prune(idleQueueWidgets, idleQueueInfos);
}

// Looks only for an existing widget and creates none. The first free row in list order decides: if
// it has no widget yet, the result is null even when a later free row has one.
engine::Widget* QueuePanelWidget::getFreeButton() {
    for (QueueInfo& info : queueInfos) {
        if (info.colorType != QueueInfo::ColorFree) continue;
        const auto found = queueWidgets.find(info.key());
        if (found == queueWidgets.end() || found->second == nullptr) return nullptr;
        return ui_get_child_widget(found->second, "Button_bt1");
    }
    return nullptr;
}

// Null when the panel has no parent or hangs on something other than that layer, so callers have
// to check the result.
NewMenuLayer* QueuePanelWidget::getNewMenuLayer() const { return dynamic_cast<NewMenuLayer*>(getParent()); }

MainScene* QueuePanelWidget::getMainScene() const { return ::mainScene(); }
