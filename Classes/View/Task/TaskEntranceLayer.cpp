/*
 * Builds the quest entrance in two stages and then keeps its rows current by polling. The outer
 * layer starts a sprite sheet load in init and asks for the quest list in updateTask; the end of
 * either wait lowers its own flag and calls refreshUI, which does nothing until both flags are
 * down. The header is then made before the list, because its height reaches the list's init
 * through a static. From there the list reads the quest store in its frame update, so a new quest
 * state shows up at the next step without being pushed in. A tap runs the action stored with the
 * row that was hit.
 */
#include "View/Task/TaskEntranceLayer.h"

#include <algorithm>
#include <iterator>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/TaskController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/GameUser.h"
#include "Data/Quest/QuestDataManager.h"
#include "Data/User/VipData.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/ScreenParts.h"
#include "View/Task/DailyListRequests.h"
#include "View/Task/TaskLayer.h"
#include "View/Task/TickTaskLayer.h"
#include "View/UIManager.h"
#include "View/Vip/VipInfoPageLayer.h"
#include "View/Vip/VipItemLayer.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Recharge/RechargeBannerWidget.h"
#include "2d/Call.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

using N = TaskEntranceListLayer::Names;
// Names the place in the log when a running task lacks its times.
constexpr const char* kListSource = "Classes/View/Task/TaskEntranceListLayer";
// The quest list's wait ended without the list: refused or timed out.
constexpr const char* kListWaitEnded = "ui_task_entrance_list_ended";
constexpr int kMainKind = QuestDataManager::kMain;

// The shop banner's room under the resource menu: 0 when none can be shown.
float bannerHeight() { return RechargeBannerWidget::getBannerHeight(); }

// The screen is given its kind before it is shown. If it can't be had, the show call is still
// made.
void openTickTasks(int kind) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (TickTaskLayer* tasks = scene->getTickTaskLayer()) tasks->fetchAndUpdate(kind);
    scene->showTickTaskLayer();
}

// Without a store this counts as nothing waiting. The main row uses it both when it is made and at
// each step, so the two can't disagree.
bool completedWaiting() {
    QuestDataManager* store = QuestDataManager::getInstance();
    return store != nullptr && !store->getCompletedQuests().empty();
}

}  // namespace

// Written by initImageWidget and read by the list's init and by initTaskList. Being static, it
// keeps the last header's height after the screen is gone, so it must be set again before a new
// list is made.
float TaskEntranceLayer::imageWidgetHeight = 0;

// ---- TaskEntranceListLayer

TaskEntranceListLayer* TaskEntranceListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) TaskEntranceListLayer());
}

// The observers hold a raw this, so they have to be removed before the object goes.
TaskEntranceListLayer::~TaskEntranceListLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    entries.clear();
}

bool TaskEntranceListLayer::init() {
    if (!ScrollLayer::init()) return false;
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& o) { onDailyQuestListUpdated(o); }, notice::kUiTickTaskListUpdated);
    centre.addObserver(this, [this](const engine::Notice& o) { onVipInfoUpdated(o); }, notice::kUiVipInfoUpdated);
    // The top border is the sum of the same three heights that initTaskList takes off the visible
    // height for the list's area. Change both places together.
    layOutBetweenBorders(getUIResourceMenuHeight() + bannerHeight() + TaskEntranceLayer::imageWidgetHeight,
                         kBottomBorder);
    // An entry holds the address of the member pointer, not the row, because the row does not
    // exist yet; initItems fills the member through it. A row that could not be made leaves its
    // member null, and the stepping and tap loops skip it.
    entries.push_back({&mainWidget, kMainKind, "150000", "quest_city_icon", [] {
                           MainScene* scene = mainScene();
                           TaskLayer* quests = scene != nullptr ? scene->getTaskLayer() : nullptr;
                           if (quests == nullptr) return;
                           quests->updateTask();
                           scene->showTaskLayer();
                       }});
    entries.push_back({&dailyWidget, QuestDataManager::kDaily, "150001", "quest_hero_icon",
                       [] { openTickTasks(QuestDataManager::kDaily); }});
    entries.push_back({&allianceWidget, QuestDataManager::kAlliance, "150002", "quest_alliance_icon", [] {
                           // Membership is tested at the tap, so joining or leaving an alliance
                           // while the screen is open takes effect without rebuilding the row.
                           if (AllianceDataManager::isMember()) {
                               openTickTasks(QuestDataManager::kAlliance);
                               return;
                           }
                           engine::Director::getInstance().getScheduler().runOnGlThread(
                               [] { CommonPopupLayer::showJoinAllianceBenefit(); });
                       }});
    entries.push_back({&vipWidget, QuestDataManager::kVip, "150003", "quest_vip_icon", [] {
                           GameUser* user = GameUser::getInstance();
                           const std::shared_ptr<VipData> vip = user != nullptr ? user->getVipData() : nullptr;
                           // A missing user or missing VIP data is treated like an inactive VIP
                           // and leads to the dialog.
                           if (vip != nullptr && vip->getActive() != 0) {
                               openTickTasks(QuestDataManager::kVip);
                               return;
                           }
                           // The first callback opens the VIP items on their activation view, the
                           // second the VIP pages at page 0. Both look up the main scene when they
                           // run instead of capturing it, so a scene that is gone by then ends
                           // them quietly.
                           CommonPopupLayer::showVipConfirm(engine::Call::create([] {
                                                                MainScene* scene = mainScene();
                                                                if (scene == nullptr) return;
                                                                if (VipItemLayer* items = scene->getVipItemLayer()) {
                                                                    items->changeViewFor(VipItemLayer::ACTIVATION);
                                                                }
                                                                scene->showVipItemLayer();
                                                            }),
                                                            engine::Call::create([] {
                                                                MainScene* scene = mainScene();
                                                                if (scene == nullptr) return;
                                                                if (VipInfoPageLayer* pages = scene->getVipInfoPageLayer()) {
                                                                    pages->scrollToPage(0);
                                                                }
                                                                scene->showVipInfoPageLayer();
                                                            }));
                       }});
    // Must follow the entries, which it walks, and precede the height below, which needs the
    // entryHeight it measures.
    initItems();
    if (mainWidget != nullptr) guideWidgets["kingdom_item"] = mainWidget;
    // The 4 is the number of entries pushed above and has to grow with them. Rows of 160 give 640
    // plus the two borders. The sum takes the rows to be equally high, since entryHeight keeps the
    // height of the last one made.
    actualHeight = topBorder + bottomBorder + entryHeight * 4;
    resize();
    scheduleUpdate();
    return true;
}

void TaskEntranceListLayer::initItems() {
    // Rows are stacked downwards, the height being taken off before the row is placed. With a view
    // of 1000, borders adding up to 350 and rows of 160, y starts at 650 and the rows land at 490,
    // 330, 170 and 10.
    float y = viewHeight - topBorder - bottomBorder;
    for (TaskEntranceListItem& entry : entries) {
        // A row that already exists is passed over, so a second call does not add it twice.
        if (entry.widget == nullptr || *entry.widget != nullptr || container == nullptr) continue;
        engine::Widget* row = nullptr;
        addWidget(container, row, kRowLayout, engine::Vec2(0, 0));
        // Leaving before y moves means a row that fails takes no room, and the next one closes the
        // gap.
        if (row == nullptr) continue;
        entryHeight = row->getContentSize().height;
        y -= entryHeight;
        row->setPosition(engine::Vec2(0, y));
        *entry.widget = row;
        game::ui::setText(row, N::kTitle, entry.title);
        game::ui::setImage(row, N::kIcon, entry.icon);
        // The panels stay hidden until updateItem has data for them. The main row never shows its
        // counts or running panel, as updateItem returns early for it.
        game::ui::setVisible(row, N::kCounts, false);
        game::ui::setVisible(row, N::kBadge, false);
        game::ui::setVisible(row, N::kRunning, false);
        if (entry.kind == kMainKind) game::ui::setVisible(row, N::kBadge, completedWaiting());
    }
}

void TaskEntranceListLayer::update(float /*dt*/) {
    // Resetting at 10000, a multiple of kStepFrames, keeps the rhythm even: steps fall at 9980,
    // 9990 and then at 0, again ten frames later. The first frame is also a step, because n is the
    // value before the increment.
    if (frameCounter == 10000) frameCounter = 0;
    const int n = frameCounter++;
    if (n % kStepFrames == 0) updateEntranceList();
}

void TaskEntranceListLayer::updateEntranceList() {
    for (const TaskEntranceListItem& entry : entries) {
        if (entry.widget != nullptr && *entry.widget != nullptr) updateItem(*entry.widget, entry.kind);
    }
}

void TaskEntranceListLayer::updateItem(engine::Widget* widget, int kind) {
    if (widget == nullptr) return;
    // The main quests have no refresh time or countdown, so the badge is all there is to update.
    if (kind == kMainKind) {
        game::ui::setVisible(widget, N::kBadge, completedWaiting());
        return;
    }
    QuestDataManager* store = QuestDataManager::getInstance();
    if (store == nullptr) return;
    const int64_t now = GameUser::correctedNow();
    const int64_t refresh = store->getRefreshTime();
    // For all three kinds, under the pace the lists' screens share: lists
    // past, or the login's request for lists lost with the connection.
    if (DailyListRequests* lists = DailyListRequests::getInstance()) lists->askWhenDue();
    // Past the refresh time the stored lists are stale: the row keeps what it last showed, and no
    // completion is reported until a later refresh time is in the store. A refresh time equal to
    // now still draws.
    if (refresh < now) return;
    int count = 0;
    bool rewardWaiting = false;
    // Seconds left for the running task; the times are in milliseconds. 4500 ms gives 4 and 999 ms
    // gives 0, so a task in its last partial second already counts as finished below.
    int64_t remaining = 0;
    int runningId = 0;
    int64_t runningEnd = 0;
    float percent = 0;
    for (const auto& entry : store->getQuestsOfType(kind)) {
        const std::shared_ptr<DailyQuestData>& task = entry.second;
        if (task == nullptr) continue;
        // Tasks with statuses 0, 4, 2 and 1 give a count of 2, a badge and a countdown. Should
        // several tasks have status 1, the last one visited sets the countdown. Other statuses add
        // nothing.
        switch (task->getStatus()) {
            case 0:
            case 4: ++count; break;
            case 2: rewardWaiting = true; break;
            case 1:
                // A running task is expected to have both a positive start and a positive end.
                if (task->getEndTime() <= 0 || task->getStartTime() <= 0) {
                    engine::Log::assertion(kListSource, __func__, __LINE__);
                }
                // Whole seconds on the full 64-bit times, so a far end is not cut short.
                remaining = engine::saturatingSub(task->getEndTime(), now) / 1000;
                runningId = task->getId();
                runningEnd = task->getEndTime();
                percent = task->getCompletePercent();
                break;
            default: break;
        }
    }
    engine::Widget* running = ui_get_child_widget(widget, N::kRunning);
    // Also taken when no task is running, since remaining then stays 0; runningId, still 0 in that
    // case, keeps a report from being sent.
    if (remaining < 1) {
        game::ui::setVisible(widget, N::kRunning, false);
        // Once for the task and its end time: new lists that keep it running
        // as it was report nothing more.
        if (runningId > 0 && completionsSent.insert({runningId, runningEnd}).second) {
            if (UserManager* manager = UserManager::getInstance()) manager->doDailyQuestCompleted(runningId);
        }
    } else {
        game::ui::setVisible(widget, N::kRunning, true);
        game::ui::setText(running, N::kRunningTime, getTimeDiffDeviationString(remaining));
        // The cast yields null when the child is absent or is not a loading bar, and the
        // percentage is then skipped.
        if (auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(running, N::kRunningBar))) {
            bar->setPercent(percent);
        }
    }
    game::ui::setVisible(widget, N::kBadge, rewardWaiting);
    game::ui::setVisible(widget, N::kCounts, true);
    engine::Widget* counts = ui_get_child_widget(widget, N::kCounts);
    ui_set_text_with_arg_1(counts, N::kRefresh, "150004", getTimestampDeviationString(refresh, true));
    game::ui::setText(counts, N::kLeftCaption, "150005");
    game::ui::setText(counts, N::kLeft, toThousandSeparatorString(count));
}

bool TaskEntranceListLayer::onClick(engine::Touch* touch) {
    for (const TaskEntranceListItem& entry : entries) {
        if (!entry.action || entry.widget == nullptr || *entry.widget == nullptr) continue;
        if (!ui_is_clicked(*entry.widget, touch)) continue;
        // The action is copied before the call, so the running function stays alive even if it
        // leads to this list and its entries being destroyed.
        const std::function<void()> action = entry.action;
        action();
        return true;
    }
    return false;
}

void TaskEntranceListLayer::onDailyQuestListUpdated(const engine::Notice& /*sender*/) {
    // Only the reports of tasks still running with the same end are kept.
    QuestDataManager* store = QuestDataManager::getInstance();
    // The tasks now running across the timed kinds. With no store the set stays empty, and every
    // remembered report is dropped.
    std::set<std::pair<int, int64_t>> running;
    for (const TaskEntranceListItem& entry : entries) {
        if (store == nullptr || entry.kind == kMainKind) continue;
        for (const auto& quest : store->getQuestsOfType(entry.kind)) {
            const std::shared_ptr<DailyQuestData>& task = quest.second;
            if (task != nullptr && task->getStatus() == 1) running.insert({task->getId(), task->getEndTime()});
        }
    }
    // If {7, 5000} was reported and task 7 now runs until 9000, the old pair is erased and the new
    // end can be reported in its turn. If the lists still show 7 ending at 5000, the pair stays
    // and blocks a second report. The iterator comes from erase itself, because the erased one is
    // no longer valid.
    for (auto it = completionsSent.begin(); it != completionsSent.end();) {
        it = running.count(*it) != 0 ? std::next(it) : completionsSent.erase(it);
    }
}

// The lists are asked for because the VIP data changed, not because the clock says they are due.
void TaskEntranceListLayer::onVipInfoUpdated(const engine::Notice& /*sender*/) {
    if (DailyListRequests* lists = DailyListRequests::getInstance()) lists->ask(nullptr);
}

// Null means either an unknown kind or a row that could not be made.
engine::Widget* TaskEntranceListLayer::getEntry(int kind) const {
    for (const TaskEntranceListItem& entry : entries) {
        if (entry.kind == kind && entry.widget != nullptr) return *entry.widget;
    }
    return nullptr;
}

// ---- TaskEntranceLayer

TaskEntranceLayer* TaskEntranceLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) TaskEntranceLayer());
}

TaskEntranceLayer::~TaskEntranceLayer() {
    if (TaskController* tasks = TaskController::getInstance()) tasks->setTaskEntranceOpened(false);
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    sheetLoader.reset();
}

bool TaskEntranceLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    if (TaskController* tasks = TaskController::getInstance()) tasks->setTaskEntranceOpened(true);
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(this, [this](const engine::Notice& o) { onTaskListUpdated(o); }, notice::kUiQuestListUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& o) { onRefreshTaskEntraceLayer(o); }, TaskController::kRefreshTaskEntrance);
    // This notice is posted by the spinner alone, for a refusal and a time-out alike, so one
    // handler covers both.
    centre.addObserver(
        this, [this](const engine::Notice&) { endWait(); }, kListWaitEnded);
    addUIMenu("200503");
    const auto visible = engine::Director::getInstance().getVisibleSize();
    addScreenBackground(this, background, "new/general_4_1", engine::Size(visible.width, visible.height));
    if (RechargeBannerWidget::canShowBanner()) banner = RechargeBannerWidget::addBanner(this);
    tryLoadingPlist();
    return true;
}

void TaskEntranceLayer::tryLoadingPlist() {
    // The loader is kept after it has finished, so the sheet is requested once per screen object.
    if (sheetLoader != nullptr) return;
    // Raised before the loader is made: if the callback ran during construction, setting the flag
    // afterwards would undo its false and the screen would never be built.
    loading = true;
    sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

void TaskEntranceLayer::updateTask() {
    // One wait at a time: a call made while the spinner is up sends no second request.
    if (RequestingSprite::hasRequestingSprite(this)) return;
    // Raised before the request goes out, so that a quick answer can't be overwritten. On a screen
    // already built, the rows stay and go on stepping during the wait.
    requesting = true;
    // The refusal and the time-out end the wait too, so the screen is built from what the store holds.
    RequestingSprite::addRequestingSprite(this, notice::kUiQuestListUpdated, "", LOGIC_ERROR_MESSAGE, kListWaitEnded,
                                          kListWaitEnded, nullptr, [] {
                                              if (UserManager* user = UserManager::getInstance())
                                                  user->doGetQuestList();
                                          });
}

void TaskEntranceLayer::endWait() {
    requesting = false;
    refreshUI();
}

// The texture is not looked at, so the wait ends with whatever the loader delivers.
void TaskEntranceLayer::onResourceLoaded(engine::Texture* /*texture*/) {
    loading = false;
    refreshUI();
}

// Any quest list notice lowers the flag, including one that answers a request made elsewhere.
void TaskEntranceLayer::onTaskListUpdated(const engine::Notice& /*sender*/) {
    requesting = false;
    refreshUI();
}

void TaskEntranceLayer::refreshUI() {
    // The two waits may end in either order. If the sheet comes first, requesting is still true
    // and this returns; the list's arrival then calls again and builds the screen.
    if (loading || requesting) return;
    initImageWidget();
    initTaskList();
    // Fills the rows at once instead of at the list's next step. On later calls this is the one
    // part with work left, as the header and the list are made once.
    if (listLayer != nullptr) listLayer->updateEntranceList();
}

void TaskEntranceLayer::initImageWidget() {
    if (header != nullptr) return;
    header = game::ui::createWidget(this, kHeaderLayout, getUIResourceMenuHeight() + bannerHeight());
    // Without a header the height is 0 and the list takes up its room.
    imageWidgetHeight = header != nullptr ? header->getContentSize().height : 0;
}

void TaskEntranceLayer::initTaskList() {
    if (listLayer != nullptr) return;
    listLayer = TaskEntranceListLayer::create();
    if (listLayer == nullptr) return;
    const auto visible = engine::Director::getInstance().getVisibleSize();
    // With a visible height of 1136, a menu of 100, no banner and a header of 236, the list gets
    // 800.
    screen_parts::addList(
        this, listLayer,
        engine::Size(visible.width, visible.height - getUIResourceMenuHeight() - bannerHeight() - imageWidgetHeight));
}

void TaskEntranceLayer::onRefreshTaskEntraceLayer(const engine::Notice& /*sender*/) {
    if (MainScene* scene = mainScene()) scene->closeUILayersExcept(this);
}

// Taps on the banner never fall through to the list.
bool TaskEntranceLayer::onClick(engine::Touch* touch) {
    // The banner's own handler goes first; the second test catches a tap that lies on the banner
    // but was declined there.
    return banner != nullptr && (banner->onClick(touch) || ui_is_clicked(banner, touch));
}

// Clearing the tabs here covers each way the layer can leave the scene, not just a close button.
void TaskEntranceLayer::onExit() {
    MenuBottomLayer::unhighlightBottomTabs();
    TouchChainMiddleLayer::onExit();
}
