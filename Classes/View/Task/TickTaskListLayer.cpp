/*
 * Builds a scrolling list of timed quests from the top down: a box for the VIP kind, a box for the
 * running quest, then rows grouped by status, each with a reward panel that folds out. refreshView
 * reads the quests from the store and runs its steps in a fixed order, each moving yCursor down
 * and adding to actualHeight; updateItemsView then places the rows again according to foldedOut.
 * Rows and reward lines come from pools and are reused by index, while the panels are made anew on
 * each refresh. Between refreshes updateProgress moves the countdowns and reports a finished run.
 */
#include "View/Task/TickTaskListLayer.h"

#include <algorithm>
#include <new>

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Config/LanguageConfig.h"
#include "Config/Quest/DailyQuestQualityDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/StopWatch.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/ResourceController.h"
#include "Data/GameUser.h"
#include "Data/Queue/IQueue.h"
#include "Data/User/VipData.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/Task/DailyListRequests.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

using N = TickTaskListLayer::Names;
constexpr const char* kSource = "Classes/View/Task/TickTaskListLayer";
constexpr const char* kEmptyLayout = "new/mission_new_13_1";
constexpr const char* kBoxLayout = "new/mission_new_11_1";
constexpr const char* kRowLayout = "new/mission_new_07_1";
constexpr const char* kLineLayout = "new/mission_new_08_1";
constexpr int kBoostQueueType = 7;
// VIP level from which points count. At level 6 the VIP box shows a plain text without bar or
// countdown, and rewardLines leaves out "point"; at 7 both appear.
constexpr int kVipPointsLevel = 7;

// Maps a key of the reward data to the icon and name text id of its line.
struct RewardKey {
    const char* key;
    const char* icon;
    const char* name;
};
// The order here is the order of the lines in a panel, whatever the order in the reward data. The
// item entry has no look of its own, since rewardLines takes icon and name from the item's
// description.
constexpr RewardKey kRewardKeys[] = {
    {"itemid", "", ""},
    {"exp", "hero_xp_icon", "900406"},
    {"a_honor", "loyalty_icon", "900407"},
    {"a_point", "glory_icon", "900408"},
    {"gold", "silver_icon", "900404"},
    {"stone", "stone_icon", "900400"},
    {"wood", "wood_icon", "900401"},
    {"iron", "iron_icon", "900402"},
    {"food", "food_icon", "900403"},
    {"point", "vip_icon", "900409"},
};

int64_t serverNow() {
    return GameUser::correctedNow();
}

int vipLevel() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<VipData> vip = user != nullptr ? user->getVipData() : nullptr;
    return vip != nullptr ? vip->getLevel() : 0;
}

engine::Widget* child(engine::Widget* root, const char* name, const char* function, int line) {
    engine::Widget* found = ui_get_child_widget(root, name);
    if (found == nullptr) engine::Log::assertion(kSource, function, line);
    return found;
}

// A child that is missing or is not a loading bar is passed over without a log.
void setPercent(engine::Widget* root, const char* name, double percent) {
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(root, name))) {
        bar->setPercent(static_cast<float>(percent));
    }
}

// A null title keeps the caption as it is. Brightness changes the look; whether a tap sends
// anything is decided in onClick.
void showButton(engine::Widget* root, const char* name, const char* title, bool bright) {
    engine::Widget* button = ui_get_child_widget(root, name);
    if (button == nullptr) return;
    button->setVisible(true);
    if (title != nullptr) game::ui::setButtonText(root, name, title);
    button->setBright(bright);
}

}  // namespace

TickTaskListLayer* TickTaskListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) TickTaskListLayer());
}

TickTaskListLayer::~TickTaskListLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    // getRewardItem retained each line when it put it in the pool, so each is released once here.
    // The rows were not retained by this class and are merely forgotten.
    for (engine::Widget* line : linePool) line->release();
    linePool.clear();
    rowPool.clear();
    rewardPanels.clear();
    foldedOut.clear();
    processing.reset();
    boostQueue.reset();
}

bool TickTaskListLayer::init() {
    if (!ScrollLayer::init()) return false;
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& o) { onTickTaskListUpdated(o); }, notice::kUiTickTaskListUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& o) { onRequestEnded(o); }, kRequestEnded);
    // One queue object serves the layer's whole life; selectProcessingTask refills it for the
    // running quest, and onClick hands it to the boost layer.
    boostQueue = std::make_shared<IQueue>();
    layOut();
    if (container != nullptr) {
        addPoolWidget(container, &pool, emptyMessage, kEmptyLayout, engine::Vec2(0, viewHeight / 3));
        addPoolWidget(container, &pool, processingBox, kBoxLayout, engine::Vec2(0, 0));
        addPoolWidget(container, &pool, vipBox, kBoxLayout, engine::Vec2(0, 0));
    }
    if (emptyMessage != nullptr) {
        emptyMessage->setVisible(false);
        game::ui::setText(emptyMessage, N::kEmptyText, "150302");
    }
    if (processingBox != nullptr) {
        processingBox->setVisible(false);
        game::ui::setVisible(processingBox, N::kRunningPart, true);
        game::ui::setVisible(processingBox, N::kVipPart, false);
        game::ui::setVisible(processingBox, N::kBoxLabel, true);
        game::ui::setRawText(ui_get_child_widget(processingBox, N::kRunningPart), N::kBoxLabel, "");
        setPercent(processingBox, N::kBoxBar, 0);
        boostButton = child(processingBox, N::kBoost, __func__, __LINE__);
        game::ui::setButtonText(processingBox, N::kBoost, "B100002");
    }
    if (vipBox != nullptr) {
        vipBox->setVisible(false);
        game::ui::setVisible(vipBox, N::kRunningPart, false);
        game::ui::setVisible(vipBox, N::kVipPart, true);
    }
    scheduleUpdate();
    return true;
}

// Applies the current top border. Until the owner has passed a height to refreshView, that is the
// member's initial value.
void TickTaskListLayer::layOut() {
    actualHeight = viewHeight;
    layOutBetweenBorders(topBorderValue, kBottomBorder);
}

// Remembers the top border and the kind, so that the version without arguments can redraw the same
// view later, as onRequestEnded does.
void TickTaskListLayer::refreshView(float top, int newKind) {
    topBorderValue = top;
    kind = newKind;
    StopWatch watch("TickTaskListLayer refreshView");
    refreshView();
}

// Rebuilds the whole view from the store. The VIP box comes first because it takes the topmost
// space, the pool is reset before rows are drawn from it, and the running quest is selected before
// the steps that look at processing.
void TickTaskListLayer::refreshView() {
    QuestDataManager* store = QuestDataManager::getInstance();
    quests = store != nullptr ? store->getQuestsOfType(kind) : QuestDataManager::DailyQuestMap{};
    layOut();
    // yCursor is the lower edge of what has been placed so far and falls with each box or row,
    // while actualHeight grows by the same amount.
    yCursor = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    updateVipWidget();
    resetWidgetPool();
    if (quests.empty()) {
        processing.reset();
        if (processingBox != nullptr) processingBox->setVisible(false);
        if (emptyMessage != nullptr) emptyMessage->setVisible(true);
    } else {
        if (emptyMessage != nullptr) emptyMessage->setVisible(false);
        selectProcessingTask();
        updateProcressingTask();
        updateCompleteTask();
        updateIdleTask();
        updateAutoCompleteTask();
        updateItemsView();
    }
    // A short list is padded to the view height, so the content is never smaller than the window
    // it scrolls in.
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
    // Fills the countdowns at once instead of leaving them blank or stale until the next periodic
    // step.
    updateProgress();
}

// Takes up space only for the VIP kind. For another kind the box is hidden and yCursor stays where
// it is, so the next block moves up.
void TickTaskListLayer::updateVipWidget() {
    StopWatch watch("TickTaskListLayer updateVipWidget");
    if (vipBox == nullptr) return;
    vipBox->setVisible(kind == QuestDataManager::kVip);
    if (kind != QuestDataManager::kVip) return;
    yCursor -= kBoxHeight;
    actualHeight += kBoxHeight;
    vipBox->setPosition(engine::Vec2(0, yCursor));
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<VipData> vip = user != nullptr ? user->getVipData() : nullptr;
    if (vip == nullptr) return;
    engine::Widget* part = ui_get_child_widget(vipBox, N::kVipPart);
    if (vip->getLevel() < kVipPointsLevel) {
        game::ui::setVisible(part, N::kVipCountdown, false);
        game::ui::setVisible(part, N::kVipBar, false);
        game::ui::setText(part, N::kBoxLabel, "150501");
        return;
    }
    game::ui::setVisible(part, N::kVipCountdown, true);
    game::ui::setVisible(part, N::kVipBar, true);
    QuestDataManager* store = QuestDataManager::getInstance();
    const int points = store != nullptr ? store->getVipBoxCurrentPoints() : 0;
    const std::shared_ptr<DataConfig> config = ConfigManager::getInstance()->getDataConfig("quest_daily");
    // The target is the second value of the "quest_daily" entry, or 0 when the entry is missing.
    const int target = config != nullptr ? static_cast<int>(config->getValue(2)) : 0;
    const int64_t refresh = store != nullptr ? store->getVipBoxRefresh() : 0;
    game::ui::setVisible(part, N::kVipCountdown, refresh > 0);
    if (serverNow() < refresh) {
        ui_set_text_with_arg_1(part, N::kVipCountdown, "150500", getTimestampDeviationString(refresh, true));
    }
    ui_set_text_with_arg_2(part, N::kBoxLabel, "900300", toThousandSeparatorString(points),
                           toThousandSeparatorString(target));
    // 30 points of 120 fill 25 % of the bar. The conversion to double keeps the fraction, and a
    // target of 0 gives an empty bar instead of a division by zero.
    setPercent(part, N::kVipBar, target != 0 ? static_cast<double>(points) * 100.0 / target : 0.0);
}

// Hides all pooled rows and lines and starts handing them out from index 0 again. Clearing
// foldedOut means that every quest is folded in after a refresh.
void TickTaskListLayer::resetWidgetPool() {
    for (engine::Widget* row : rowPool) row->setVisible(false);
    for (engine::Widget* line : linePool) line->setVisible(false);
    rowsInUse = 0;
    linesInUse = 0;
    for (engine::Widget* panel : rewardPanels) {
        // The lines are taken out of the panel before it goes. They live on through the pool's own
        // reference and are put into new panels.
        panel->removeAllChildren();
        panel->removeFromParent();
    }
    rewardPanels.clear();
    foldedOut.clear();
}

// Picks the first quest with status 1 as the running one and copies its times and boost data into
// boostQueue. With no such quest the queue keeps its old contents, and the processing box, hidden
// then, keeps the boost button out of reach.
void TickTaskListLayer::selectProcessingTask() {
    if (quests.empty()) return;
    processing.reset();
    for (const auto& entry : quests) {
        if (entry.second != nullptr && entry.second->getStatus() == 1) {
            processing = entry.second;
            break;
        }
    }
    // Sets the look of the rows already in the pool; showButton sets the final look when the steps
    // after this one fill their rows.
    disableButtons(processing != nullptr);
    if (processing == nullptr || boostQueue == nullptr) return;
    boostQueue->setId(processing->getId());
    boostQueue->setStartTime(processing->getStartTime());
    boostQueue->setEndTime(processing->getEndTime());
    GameUser* user = GameUser::getInstance();
    boostQueue->setUID(user != nullptr ? user->getId() : std::string());
    boostQueue->assignBoostInfo(processing->getBoostInfo());
}

// Takes the next pooled row, adds a folded reward panel for it and resets its buttons. The row
// counts as used even when false is returned for a missing quality, so the list goes on below it.
bool TickTaskListLayer::addRow(const std::shared_ptr<DailyQuestData>& quest, const char* function, int line) {
    engine::Widget* row = getTaskItem(rowsInUse);
    if (row == nullptr) return false;
    ++rowsInUse;
    row->setAnchorPoint(engine::Vec2(0, 1));
    row->setPosition(engine::Vec2(0, yCursor));
    row->setDataIndex(quest->getId());
    // updateItemsView and onClick look the fold state up by quest id, so the id must match the
    // row's data index.
    foldedOut.emplace(quest->getId(), false);
    yCursor -= kRowHeight;
    actualHeight += kRowHeight;
    engine::Widget* panel = initRewardWidget(quest->getReward());
    if (panel != nullptr) {
        // One above the row, so that the rewards are drawn over the row's stretched background.
        panel->setLocalZOrder(row->getLocalZOrder() + 1);
        panel->setVisible(false);
        panel->setTag(quest->getId());
        panel->setPosition(engine::Vec2(0, yCursor));
        if (container != nullptr) container->addChild(panel);
        rewardPanels.push_back(panel);
    }
    // Every group shows the same buttons' starting state; the group sets its own.
    engine::Widget* content = ui_get_child_widget(row, N::kRowContent);
    for (const char* name : {N::kRunningMark, N::kVipClaim, N::kClaim, N::kIdlePart, N::kStart}) {
        game::ui::setVisible(content, name, false);
    }
    const DailyQuestQualityDesc* quality = ConfigManager::getInstance()->getDailyQuestQualityDesc(quest->getQuestQualityId());
    if (quality == nullptr) {
        engine::Log::assertion(kSource, function, line);
        return false;
    }
    game::ui::setText(content, N::kQualityName, quality->getName());
    game::ui::setImage(content, N::kQualityIcon, quality->getIcon());
    return true;
}

// Places the box of the running quest and, directly below it, that quest's own row. Without a
// running quest the box is hidden and takes no space.
void TickTaskListLayer::updateProcressingTask() {
    StopWatch watch("TickTaskListLayer updateProcressingTask");
    if (processingBox == nullptr) return;
    processingBox->setVisible(processing != nullptr);
    if (processing == nullptr) return;
    yCursor -= kBoxHeight;
    actualHeight += kBoxHeight;
    processingBox->setPosition(engine::Vec2(0, yCursor));
    processingBox->setDataIndex(processing->getId());
    boostButton = ui_get_child_widget(processingBox, N::kBoost);
    const std::shared_ptr<DailyQuestData> quest = processing;
    addRow(quest, __func__, __LINE__);
    // addRow has already counted the new row, so it is the one at rowsInUse - 1.
    engine::Widget* content = ui_get_child_widget(getRow(rowsInUse - 1), N::kRowContent);
    game::ui::setVisible(content, N::kRunningMark, true);
}

// Lists the quests with status 2, whose button claims the reward.
void TickTaskListLayer::updateCompleteTask() {
    StopWatch watch("TickTaskListLayer updateCompleteTask");
    for (const auto& entry : quests) {
        if (entry.second == nullptr || entry.second->getStatus() != 2) continue;
        // A quality without description keeps its row's texts empty; the
        // complete quests after it are still listed.
        addRow(entry.second, __func__, __LINE__);
        engine::Widget* content = ui_get_child_widget(getRow(rowsInUse - 1), N::kRowContent);
        showButton(content, N::kClaim, "B100058", true);
    }
}

// Lists the quests with status 0, which can be started. Their start button and run length sit
// inside the idle part, so that part has to be made visible too.
void TickTaskListLayer::updateIdleTask() {
    for (const auto& entry : quests) {
        if (entry.second == nullptr || entry.second->getStatus() != 0) continue;
        addRow(entry.second, __func__, __LINE__);
        engine::Widget* content = ui_get_child_widget(getRow(rowsInUse - 1), N::kRowContent);
        game::ui::setVisible(content, N::kIdlePart, true);
        engine::Widget* idle = ui_get_child_widget(content, N::kIdlePart);
        // One quest runs at a time, so the start buttons look lit only while none is running.
        showButton(idle, N::kStart, "150304", processing == nullptr);
        game::ui::setText(idle, N::kStartCaption, "B100119");
        game::ui::setText(idle, N::kRunLength, getTimeDiffDeviationString(entry.second->getTotalTime()));
    }
}

// Lists the quests with status 4, whose claim goes through the separate VIP request. A quest with
// a status other than 0, 1, 2 or 4 gets no row at all.
void TickTaskListLayer::updateAutoCompleteTask() {
    StopWatch watch("TickTaskListLayer updateAutoCompleteTask");
    for (const auto& entry : quests) {
        if (entry.second == nullptr || entry.second->getStatus() != 4) continue;
        addRow(entry.second, __func__, __LINE__);
        engine::Widget* content = ui_get_child_widget(getRow(rowsInUse - 1), N::kRowContent);
        showButton(content, N::kVipClaim, "B100133", true);
    }
}

// Turns the reward data into display lines. For example, {"gold": 500, "exp": 20, "wood": 0} gives
// a line for 20 exp and then one for 500 gold, because the order is that of kRewardKeys and
// amounts of 0 or less are dropped.
std::vector<TickTaskListLayer::RewardLine> TickTaskListLayer::rewardLines(const engine::ValueMap& reward, int vip) {
    std::vector<RewardLine> lines;
    for (const RewardKey& key : kRewardKeys) {
        if (std::string(key.key) == "point" && vip < kVipPointsLevel) continue;
        const auto found = reward.find(key.key);
        if (found == reward.end()) continue;
        // Lists, maps and empty values hold no amount, so such an entry is skipped before it is
        // read as a number.
        const engine::Value::Type type = found->second.getType();
        if (type == engine::Value::Type::VECTOR || type == engine::Value::Type::MAP ||
            type == engine::Value::Type::INT_KEY_MAP || type == engine::Value::Type::NONE) {
            continue;
        }
        // A quality of -1 marks a line without quality background; only an item replaces it.
        RewardLine line{key.icon, key.name, found->second.asInt64(), -1};
        if (std::string(key.key) == "itemid") {
            // For "itemid" the value read is the item's id, not an amount. It has to be used for
            // the lookup before the amount is overwritten with 1, and an unknown item gives no
            // line.
            const auto desc = get_reward_item_desc(static_cast<int>(line.amount), 1);
            if (!desc.first) continue;
            line.icon = desc.second.icon;
            line.name = desc.second.name;
            line.quality = desc.second.color;
            line.amount = 1;
        }
        if (line.amount > 0) lines.push_back(line);
    }
    return lines;
}

// Builds one panel: a heading, then a line for each reward. The height counts the heading, so
// three rewards give four line heights. The panel is not yet in the scene; addRow adds it.
engine::Widget* TickTaskListLayer::initRewardWidget(const engine::ValueMap& reward) {
    engine::Widget* panel = engine::Widget::create();
    if (panel == nullptr) return nullptr;
    panel->setAnchorPoint(engine::Vec2(0, 0));
    float y = 0;
    float height = 0;
    if (engine::Widget* heading = getRewardItem(linesInUse)) {
        ++linesInUse;
        panel->addChild(heading);
        heading->setAnchorPoint(engine::Vec2(0, 1));
        heading->setPosition(engine::Vec2(0, 0));
        game::ui::setVisible(heading, N::kLinePart, false);
        game::ui::setText(heading, N::kHeading, "150303");
        // The lines hang downwards from the panel's origin at negative y: the heading at 0, the
        // first reward at -kLineHeight. updateItemsView can therefore put the panel at the lower
        // edge of its row.
        y = -kLineHeight;
        height = kLineHeight;
    }
    for (const RewardLine& reward : rewardLines(reward, vipLevel())) {
        engine::Widget* line = getRewardItem(linesInUse);
        if (line == nullptr) break;
        ++linesInUse;
        panel->addChild(line);
        line->setAnchorPoint(engine::Vec2(0, 1));
        line->setPosition(engine::Vec2(0, y));
        game::ui::setVisible(line, N::kLinePart, true);
        game::ui::setVisible(line, N::kHeading, false);
        engine::Widget* part = ui_get_child_widget(line, N::kLinePart);
        game::ui::setImage(part, N::kLineIcon, reward.icon);
        game::ui::setText(part, N::kLineAmount, toThousandSeparatorString(static_cast<long>(reward.amount)));
        if (reward.quality < 0) {
            game::ui::setVisible(part, N::kLineQuality, false);
            game::ui::setText(part, N::kLineName, reward.name);
        } else {
            game::ui::setVisible(part, N::kLineQuality, true);
            game::ui::setImage(part, N::kLineQuality, ResourceController::getQualityBackground(reward.quality));
            // Qualities count from 0 but are shown from 1, so quality 0 reads as 1.
            ui_set_text_with_arg_2(part, N::kLineName, "900307", std::to_string(reward.quality + 1),
                                   LanguageConfig::getInstance()->getString(reward.name));
        }
        y -= kLineHeight;
        height += kLineHeight;
    }
    panel->setContentSize(engine::Size(viewWidth, height));
    return panel;
}

// Reuses the row at this index or appends a new one. Callers ask for indexes in rising order, so a
// new row lands at the index asked for.
engine::Widget* TickTaskListLayer::getTaskItem(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < rowPool.size()) {
        rowPool[index]->setVisible(true);
        return rowPool[index];
    }
    engine::Widget* row = nullptr;
    if (container != nullptr) addPoolWidget(container, &pool, row, kRowLayout, engine::Vec2(0, 0));
    if (row == nullptr) return nullptr;
    row->setAnchorPoint(engine::Vec2(0, 1));
    rowPool.push_back(row);
    return row;
}

// Works like getTaskItem for the lines of the reward panels, with linesInUse running on across all
// panels of a refresh.
engine::Widget* TickTaskListLayer::getRewardItem(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < linePool.size()) {
        engine::Widget* line = linePool[index];
        // The line is detached first, because the caller adds it to another panel and a node has
        // one parent at a time. No cleanup is done, as the line stays in use.
        line->removeFromParentAndCleanup(false);
        line->setVisible(true);
        return line;
    }
    engine::Widget* line = nullptr;
    createWidget(line, kLineLayout, engine::Vec2(0, 0));
    if (line == nullptr) return nullptr;
    // The pool keeps its lines across the panels that come and go.
    line->retain();
    linePool.push_back(line);
    return line;
}

// Rows left in the pool from a longer list do not count: an index at or above rowsInUse gives
// null, as does -1 when no row has been added yet.
engine::Widget* TickTaskListLayer::getRow(int index) const {
    return index >= 0 && index < rowsInUse && static_cast<std::size_t>(index) < rowPool.size() ? rowPool[index]
                                                                                                 : nullptr;
}

// Places rows and panels according to the fold state and works out the content height afresh. Row
// i and panel i belong to the same quest, so rowPool and rewardPanels must be filled in step. It
// runs after a refresh and after each tap that folds a row.
void TickTaskListLayer::updateItemsView() {
    if (rowsInUse == 0) return;
    if (static_cast<std::size_t>(rowsInUse) != rewardPanels.size()) engine::Log::assertion(kSource, __func__, 217);
    // The first row stays where addRow put it, below the boxes; all the others follow from it.
    float y = rowPool[0]->getPositionY();
    actualHeight = topBorder + bottomBorder;
    // The height is summed from nothing here, so the visible boxes have to be counted again.
    if (vipBox != nullptr && vipBox->isVisible()) actualHeight += kBoxHeight;
    if (processingBox != nullptr && processingBox->isVisible()) actualHeight += kBoxHeight;
    for (int i = 0; i < rowsInUse && static_cast<std::size_t>(i) < rewardPanels.size(); ++i) {
        engine::Widget* row = rowPool[i];
        engine::Widget* panel = rewardPanels[i];
        row->setPosition(engine::Vec2(0, y));
        y -= kRowHeight;
        actualHeight += kRowHeight;
        panel->setPositionY(y);
        engine::Widget* back = ui_get_child_widget(row, N::kRowBack);
        if (back != nullptr) {
            back->setAnchorPoint(engine::Vec2(0, 1));
            // Anchored at its upper left corner and set to the row's upper edge, the background
            // grows downwards when its height changes.
            back->setPosition(engine::Vec2((viewWidth - back->getContentSize().width) / 2, kRowHeight));
        }
        const float panelHeight = panel->getContentSize().height;
        engine::Widget* content = ui_get_child_widget(row, N::kRowContent);
        const auto found = foldedOut.find(static_cast<int>(row->getDataIndex()));
        const bool out = found != foldedOut.end() && found->second;
        game::ui::setVisible(content, N::kFoldedIn, !out);
        game::ui::setVisible(content, N::kFoldedOut, out);
        if (back != nullptr) {
            // Folded out, the background covers the row and the panel below it, and the next row
            // starts lower by panelHeight.
            back->setContentSize(engine::Size(back->getContentSize().width, out ? panelHeight + kRowHeight : kRowHeight));
        }
        panel->setVisible(out);
        if (out) {
            y -= panelHeight;
            actualHeight += panelHeight;
        }
    }
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
}

void TickTaskListLayer::update(float /*dt*/) {
    // The counter runs from 1 to 10000 and then back to 1. As 10000 is a multiple of 5, the step
    // keeps coming every fifth frame across the wrap.
    frameCounter = frameCounter % 10000 + 1;
    if (frameCounter % 5 == 0) updateProgress();
}

// Moves the countdowns, and reports a running quest whose end time has come.
void TickTaskListLayer::updateProgress() {
    QuestDataManager* store = QuestDataManager::getInstance();
    if (store == nullptr) return;
    const int64_t now = serverNow();
    const int64_t refresh = store->getRefreshTime();
    // Comes before the early return, since a passed refresh time is just when new lists are
    // needed.
    if (DailyListRequests* lists = DailyListRequests::getInstance()) lists->askWhenDue();
    // From here on the lists are current. Once the refresh time has passed, the countdowns stand
    // still and no completion is reported until new lists bring a later time.
    if (refresh < now) return;
    if (emptyMessage != nullptr && emptyMessage->isVisible()) {
        game::ui::setText(emptyMessage, N::kEmptyCountdown, getTimestampDeviationString(refresh, true));
    }
    if (processingBox != nullptr && processingBox->isVisible() && processing != nullptr &&
        processing->getStatus() == 1) {
        const int64_t end = processing->getEndTime();
        engine::Widget* part = ui_get_child_widget(processingBox, N::kRunningPart);
        if (now < end) {
            game::ui::setText(part, N::kBoxLabel, getTimestampDeviationString(end, true));
            setPercent(part, N::kBoxBar, processing->getCompletePercent());
        } else if (!requesting && !completionReported) {
            requesting = true;
            // Unlike requesting, this flag outlasts a refusal or time-out and is cleared only by
            // new lists; otherwise the redraw in onRequestEnded would select the same finished
            // quest and report it again.
            completionReported = true;
            // The id is copied because processing is let go below, while the callback may still
            // need it.
            const int id = processing->getId();
            addLoadingSpriteToButton(boostButton, [id] {
                if (UserManager* user = UserManager::getInstance()) user->doDailyQuestCompleted(id);
            });
            processing.reset();
        }
    }
    if (vipBox != nullptr && vipBox->isVisible()) {
        const int64_t box = store->getVipBoxRefresh();
        engine::Widget* part = ui_get_child_widget(vipBox, N::kVipPart);
        // The countdown of the VIP box goes away by itself when its time is reached.
        game::ui::setVisible(part, N::kVipCountdown, now < box);
        if (now < box) ui_set_text_with_arg_1(part, N::kVipCountdown, "150500", getTimestampDeviationString(box, true));
    }
}

std::string TickTaskListLayer::getTaskBoostTitle() const {
    switch (kind) {
        case QuestDataManager::kDaily: return "201807";
        case QuestDataManager::kAlliance: return "201808";
        case QuestDataManager::kVip: return "201809";
        default: return "";
    }
}

// Dims or lights the claim and start buttons of all pooled rows, including the hidden ones.
void TickTaskListLayer::disableButtons(bool disable) {
    for (engine::Widget* row : rowPool) {
        for (const char* name : {N::kVipClaim, N::kStart, N::kClaim}) {
            engine::Widget* button = child(row, name, __func__, __LINE__);
            if (button != nullptr) button->setBright(!disable);
        }
    }
}

// Ties a spinner to the button and hands over the request to send. kRequestEnded is the notice
// that init connects to onRequestEnded.
void TickTaskListLayer::addLoadingSpriteToButton(engine::Widget* button, const std::function<void()>& send) {
    // The refusal and the time-out end the wait too, so the buttons light again.
    RequestingSprite::addRequestingSprite(button, notice::kUiTickTaskListUpdated, "", LOGIC_ERROR_MESSAGE,
                                          kRequestEnded, kRequestEnded, nullptr, send);
}

// Only clears the flags. The redraw comes from TickTaskLayer, which observes the same notice and
// calls refreshView with the top border and the kind.
void TickTaskListLayer::onTickTaskListUpdated(const engine::Notice& /*sender*/) {
    requesting = false;
    completionReported = false;
}

// A refused or unanswered completion is not reported again until new lists come.
void TickTaskListLayer::onRequestEnded(const engine::Notice& /*object*/) {
    requesting = false;
    // Redraws from the stored quests, which lights the buttons dimmed by sendFromRow and selects
    // again the running quest that updateProgress let go.
    refreshView();
}

// The quest id is passed by value, because the row may belong to another quest by the time the
// request is sent or answered.
void TickTaskListLayer::sendFromRow(engine::Widget* button, void (*send)(int), int questId) {
    disableButtons(true);
    addLoadingSpriteToButton(button, [send, questId] { send(questId); });
}

// Tries the buttons of each row first, then the row itself for folding, and last the boost button.
// The start button is looked up in the idle part, the two claim buttons in the content.
bool TickTaskListLayer::onClick(engine::Touch* touch) {
    for (int i = 0; i < rowsInUse && static_cast<std::size_t>(i) < rowPool.size(); ++i) {
        engine::Widget* row = rowPool[i];
        engine::Widget* content = ui_get_child_widget(row, N::kRowContent);
        const int id = static_cast<int>(row->getDataIndex());
        struct Action {
            engine::Widget* parent;
            const char* name;
            void (*send)(int);
        };
        engine::Widget* idle = ui_get_child_widget(content, N::kIdlePart);
        const Action actions[] = {
            {content, N::kClaim, [](int q) { UserManager::getInstance()->doDailyQuestReward(q); }},
            {idle, N::kStart, [](int q) { UserManager::getInstance()->doStartDailyQuest(q); }},
            {content, N::kVipClaim, [](int q) { UserManager::getInstance()->doDailyQuestRewardVip(q); }},
        };
        for (const Action& action : actions) {
            if (!ui_child_button_is_clicked(action.parent, action.name, touch)) continue;
            // While a finished run is being reported, a tap on a button is taken but sends
            // nothing.
            if (!requesting) sendFromRow(ui_get_child_widget(action.parent, action.name), action.send, id);
            return true;
        }
        if (ui_child_is_clicked(row, N::kRowBack, touch)) {
            // A touch on a visible button that did not count as a click must not fold the row
            // underneath, so it is left unhandled.
            for (const Action& action : actions) {
                engine::Widget* button = ui_get_child_widget(action.parent, action.name);
                if (button != nullptr && ui_is_visible(action.parent, action.name) && ui_rect_contains_touch(button, touch)) {
                    return false;
                }
            }
            foldedOut[id] = !foldedOut[id];
            // Folding changes only positions and heights, so the rows need not be filled again; a
            // full refresh would also fold everything in.
            updateItemsView();
            return true;
        }
    }
    if (boostButton != nullptr && processingBox != nullptr && processingBox->isVisible() &&
        ui_button_is_clicked(boostButton, touch)) {
        MainScene* scene = mainScene();
        if (scene != nullptr) {
            if (BoostLayer* boost = scene->getBoostLayer()) {
                boost->updateBoostLayer(boostQueue, kBoostQueueType, getTaskBoostTitle(), true);
            }
            scene->showBoostLayer();
        }
        return false;
    }
    return false;
}
