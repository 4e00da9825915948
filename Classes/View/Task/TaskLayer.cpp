/*
 * Runs the quest screen and keeps its table in step with the quest store. TaskLayer::updateTask
 * loads the image sheet and then requests the quest list under a dimming mask. The answer arrives
 * as a notice, on which onTaskListUpdated builds the panel and the table if they do not exist yet
 * and refills them. The table holds no quests itself: it reads the store whenever it sizes or
 * fills a row, so its own updateTask has to run after each change of the store. Taps on table rows
 * are handed down to the group widgets through onClick.
 */
#include "View/Task/TaskLayer.h"

#include <algorithm>
#include <new>
#include <string>

#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Config/Quest/QuestDesc.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Quest/QuestDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/MainScene.h"
#include "View/Notices.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/Task/TaskTableWidget.h"
#include "2d/ColorLayer.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/TableView.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kSource = "Classes/View/Task/TaskLayer";
// 175 of 255 is about 69 % opaque, so the screen stays readable under the mask.
constexpr uint8_t kDimAlpha = 175;
constexpr int kDimZOrder = 9998;

// Icon and title text id of a block's header. The position in kRows is the table row, so the order
// of the entries must follow the category numbers.
struct RowLook {
    const char* icon;
    const char* title;
};
// Row 0 the completed quests, then the categories 1 to 7.
constexpr RowLook kRows[TaskInfoLayer::kRowCount] = {
    {"train_num_icon", "150101"}, {"build_icon", "150102"},     {"research_icon", "150103"},
    {"train_icon", "150104"},     {"resources_icon", "150105"}, {"attack_icon", "150106"},
    {"hero_icon", "150107"},      {"crafting_icon", "150108"},
};

// The map lives on the stack and is passed by address, so an observer may read it only during the
// call and has to copy what it wants to keep.
void postGuideCommand(const char* command) {
    engine::ValueMap values{{"command", engine::Value(command)}};
    engine::NotificationCenter::getInstance().postNotification(notice::kGuideWaitingUpdate, &values);
}

}  // namespace

// ---- TaskInfoLayer

TaskInfoLayer* TaskInfoLayer::create() { return engine::initAutoreleased(new (std::nothrow) TaskInfoLayer()); }

TaskInfoLayer::~TaskInfoLayer() = default;

bool TaskInfoLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    topBorder = getUIResourceMenuHeight() + TaskLayer::kPanelHeight;
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = 1;
    // The table starts empty; updateTask sets the real count once there is a list to show.
    rowCount = 0;
    initTableView();
    // The enforced tutorial guides the player to a given button, which must not be scrolled away
    // meanwhile.
    if (tableView != nullptr) tableView->setTouchEnabled(!NewTutorialConfig::isInEnforcedTutorial());
    // The search before the insertion keeps the step from being listed twice.
    if (std::find(guideIds.begin(), guideIds.end(), kGuideStep) == guideIds.end()) guideIds.push_back(kGuideStep);
    return true;
}

// Fixes the row count and then rebuilds the table, in that order, because numberOfCellsInTableView
// answers with the stored count. Seven categories give 8 rows, the extra one being the completed
// quests; without a store the table is empty.
void TaskInfoLayer::updateTask() {
    QuestDataManager* store = QuestDataManager::getInstance();
    rowCount = store != nullptr ? static_cast<int>(store->getAcceptedQuestMaps().size()) + 1 : 0;
    resetTableView();
}

// Picks a category by its position in the map, while tableCellSizeForIndex looks it up by key. The
// two agree as long as the keys run 1, 2, 3 and on without a gap. A negative row, or one past the
// last category, gives an empty list.
std::vector<std::shared_ptr<QuestData>> TaskInfoLayer::getQuests(int row) const {
    QuestDataManager* store = QuestDataManager::getInstance();
    if (store == nullptr || row < 0) return {};
    if (row == 0) return store->getCompletedQuests();
    const auto categories = store->getAcceptedQuestMaps();
    // Counting starts at 1 because row 0 is taken by the completed quests: row 3 is the third
    // entry of the map.
    int index = 1;
    for (const auto& entry : categories) {
        if (index++ == row) return entry.second;
    }
    return {};
}

ssize_t TaskInfoLayer::numberOfCellsInTableView(engine::TableView* /*table*/) { return rowCount; }

// A block is as high as its header plus one row height per quest, so three quests need the header
// and three rows. An empty block gets height 0 instead of being left out, which keeps the row
// numbers equal to the category numbers.
engine::Size TaskInfoLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    QuestDataManager* store = QuestDataManager::getInstance();
    std::size_t count = 0;
    if (store != nullptr && idx == 0) {
        count = store->getCompletedQuests().size();
    } else if (store != nullptr && idx > 0) {
        const auto categories = store->getAcceptedQuestMaps();
        const auto found = categories.find(static_cast<int>(idx));
        if (found != categories.end()) count = found->second.size();
    }
    const float height =
        count > 0 ? TaskTableWidget::kRowHeight * static_cast<float>(count) + TaskTableWidget::kHeaderHeight : 0;
    return engine::Size(viewWidth, height);
}

// The bound is inclusive, since row 0 comes on top of the categories: with 7 of them, rows 0 to 7
// are valid and row 8 gives null.
engine::TableCell* TaskInfoLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    QuestDataManager* store = QuestDataManager::getInstance();
    const std::size_t categories = store != nullptr ? store->getAcceptedQuestMaps().size() : 0;
    if (idx < 0 || static_cast<std::size_t>(idx) > categories) return nullptr;
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    auto* widget = dynamic_cast<TaskTableWidget*>(item);
    if (widget == nullptr) return cell;
    widget->setEnabled(false);
    widget->setDataIndex(idx);
    // Rows beyond the table of looks share its last entry, so a further category cannot read past
    // the end of kRows.
    const RowLook& look = kRows[std::min<ssize_t>(idx, kRowCount - 1)];
    widget->updateTask(look.icon, look.title, getQuests(static_cast<int>(idx)));
    return cell;
}

engine::Widget* TaskInfoLayer::createItem(int32_t /*index*/) { return TaskTableWidget::create(); }

TaskTableWidget* TaskInfoLayer::getRowWidget(int row) const {
    const auto found = visibleItems.find(row);
    return found != visibleItems.end() ? dynamic_cast<TaskTableWidget*>(found->second) : nullptr;
}

// Offers the touch to the group widgets that have a cell at present and stops at the first one
// that takes it.
bool TaskInfoLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        auto* widget = dynamic_cast<TaskTableWidget*>(cell->getChildByTag(kItemTag));
        if (widget != nullptr && widget->onClick(touch)) return true;
    }
    return false;
}

// Finds the claim button of the first completed quest by comparing that quest's id with the data
// index of the rows on show. The result is null when nothing is completed or when the quest's row
// has no cell at the moment.
engine::Widget* TaskInfoLayer::getUIButton(int32_t* align) {
    if (align != nullptr) *align = 1;
    QuestDataManager* store = QuestDataManager::getInstance();
    const auto completed = store != nullptr ? store->getCompletedQuests() : QuestDataManager::QuestList{};
    if (completed.empty() || completed.front() == nullptr || tableView == nullptr ||
        tableView->getContainer() == nullptr) {
        return nullptr;
    }
    const int64_t id = completed.front()->getId();
    for (engine::Node* cell : tableView->getContainer()->getChildren()) {
        auto* widget = dynamic_cast<TaskTableWidget*>(cell->getChildByTag(kItemTag));
        if (widget == nullptr) continue;
        for (engine::Widget* row : widget->getRows()) {
            if (row->getDataIndex() == id) return ui_get_child_widget(row, TaskTableWidget::Names::kClaim);
        }
    }
    return nullptr;
}

TaskLayer* TaskInfoLayer::getTaskLayer() { return dynamic_cast<TaskLayer*>(getParent()); }

// ---- TaskLayer

TaskLayer* TaskLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) TaskLayer());
}

TaskLayer::~TaskLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    // The loader's callback captures this layer, so the layer gives up its share in the loader
    // along with its observers.
    sheetLoader.reset();
}

bool TaskLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("quest");
    auto& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& o) { onTaskListUpdated(o); }, notice::kUiQuestListUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& o) { onTaskListUpdated(o); }, notice::kUiQuestInfoUpdated);
    // A refused or lost list ends the wait, so the screen never stays dimmed.
    list.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // The mask is hidden from this one callback, whichever way the wait ends.
    list.setOnEnd([this](RequestWait::End) { endWait(); });
    addUIMenu("150000");
    const auto visible = engine::Director::getInstance().getVisibleSize();
    addScreenBackground(this, background, kBackgroundLayout, engine::Size(visible.width, visible.height));
    return true;
}

// The first call creates the loader, whose callback leads to onResourceLoaded; a later call finds
// the loader and goes there directly. The existence of sheetLoader is thus the mark that the sheet
// has been asked for, and it must not be reset while the screen lives.
void TaskLayer::updateTask() {
    if (sheetLoader != nullptr) {
        onResourceLoaded(nullptr);
        return;
    }
    sheetLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

// Sends the list request, unless one is already out. The texture is not used, so updateTask can
// pass null.
void TaskLayer::onResourceLoaded(engine::Texture* /*texture*/) {
    if (list.isWaiting()) return;
    const auto visible = engine::Director::getInstance().getVisibleSize();
    // The mask is created once and afterwards only shown and hidden. Its height leaves out the
    // resource menu.
    if (dim == nullptr) {
        dim = screen_parts::addMask(this, engine::Size(visible.width, visible.height - getUIResourceMenuHeight()),
                                    kDimZOrder, kDimAlpha);
    }
    // Shown before the request starts, so that a wait ending at once would still hide it
    // afterwards.
    if (dim != nullptr) dim->setVisible(true);
    list.start(this, [] {
        if (UserManager* user = UserManager::getInstance()) user->doGetQuestList();
    });
}

void TaskLayer::endWait() {
    if (dim != nullptr) dim->setVisible(false);
}

// Serves both the full list and the change of a single quest. The panel is made before the table
// because the table's height is taken from the panel's position.
void TaskLayer::onTaskListUpdated(const engine::Notice& /*sender*/) {
    const auto visible = engine::Director::getInstance().getVisibleSize();
    // With a visible height of 1000 and a menu of 100, the panel sits at 1000 - 100 - 190 = 710,
    // and the table below it gets a height of 710.
    const float panelY = visible.height - getUIResourceMenuHeight() - kPanelHeight;
    if (panel == nullptr) {
        addWidget(this, panel, kPanelLayout, engine::Vec2(0, panelY));
        if (panel != nullptr) {
            game::ui::setImage(panel, Names::kPanelIcon, "quest_icon");
            game::ui::setText(panel, Names::kPanelCaption, "150100");
        }
    }
    QuestDataManager* store = QuestDataManager::getInstance();
    const QuestDataManager::QuestList recommended =
        store != nullptr ? store->getRecommendQuests() : QuestDataManager::QuestList{};
    // The panel is refilled only for a recommended quest that has both a description and a detail
    // entry; otherwise it keeps what it showed before.
    if (panel != nullptr && !recommended.empty() && recommended.front() != nullptr) {
        const std::shared_ptr<QuestData>& quest = recommended.front();
        const std::shared_ptr<QuestDesc> desc = QuestDesc::getQuestDesc(quest->getId());
        if (desc != nullptr && ConfigManager::getInstance()->getQuestDetail(quest->getId()) != nullptr) {
            // The data index carries the quest id to onClick, which opens the detail layer with
            // it.
            panel->setDataIndex(quest->getId());
            game::ui::setImage(panel, Names::kQuestIcon, desc->getIcon());
            game::ui::setText(panel, Names::kQuestName, quest->getName());
            game::ui::setText(panel, Names::kQuestHint, quest->getTips());
        }
    }
    if (infoLayer == nullptr) {
        infoLayer = TaskInfoLayer::create();
        if (infoLayer != nullptr) {
            screen_parts::addList(this, infoLayer,
                                  engine::Size(visible.width, panel != nullptr ? panel->getPositionY() : panelY));
        }
    }
    if (infoLayer != nullptr) infoLayer->updateTask();
    list.answered();
    postGuideCommand("open_quest");
    postGuideCommand("collect_reward");
}

bool TaskLayer::onClick(engine::Touch* touch) {
    if (panel == nullptr || !ui_is_clicked(panel, touch)) return false;
    UIManager::getInstance()->showTaskDetailLayer(static_cast<int>(panel->getDataIndex()));
    return true;
}

// Gives null, after logging, when the layer is not a direct child of the main scene; callers have
// to check.
MainScene* TaskLayer::getMainScene() {
    auto* scene = dynamic_cast<MainScene*>(getParent());
    if (scene == nullptr) engine::Log::assertion(kSource, __func__, __LINE__);
    return scene;
}
