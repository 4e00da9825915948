/*
 * Lists the marches the watchtower reports, one row each, under a header with the tower's function
 * text. updateBuilding keeps the building id and sends the request; the notice that answers it
 * ends the wait and runs refreshView, which passes the watch level to the list. The list copies
 * the march pointers from BattleDataManager's alarm page and hands one to each row through
 * updateCell. From then on a one-second timer in the row moves its countdown and bar, and a row
 * whose march has run out sends the same request again. A tap moves the world map to the target or
 * opens the detail layer.
 */
#include "View/Building/Tower/NewBuildingTowerLayer.h"

#include <cstdlib>
#include <new>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/StopWatch.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/Building/BattleDataManager.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/SentryAlarmPageData.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Notices.h"
#include "View/Building/BuildingChildRows.h"
#include "View/Building/Tower/NewBuildingTowerInfoLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/Building/BuildingRowWidgets.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/SaturatingMath.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/TableCell.h"

namespace {

constexpr const char* kSource = "Classes/View/Building/Tower/NewBuildingTowerLayer";
constexpr const char* kPerSecondKey = "tower_row_per_second";

void askForTheMarches() { BuildingManager::getInstance()->doGetTowerData(); }

int64_t serverNow() { return GameUser::correctedNow(); }

// The target map type picks a fixed text. A type outside the cases below, such as 1 or 10, falls
// through to the line built from the nickname.
std::string titleOf(const MarchQueue& march) {
    const int type = march.getTargetMapType();
    if (type == 2) return game::ui::getText("143021");
    if (type == 3) return game::ui::getText("143023");
    if (type >= 4 && type <= 9) return game::ui::getText("143022");
    if (type == 11) return game::ui::getText("143024");
    // The sender's name as written.
    return ui_get_string_with_arg_1("143000", march.getNickname());
}

}  // namespace

// ---- One row.

NewBuildingTowerTableViewWidget* NewBuildingTowerTableViewWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingTowerTableViewWidget());
}

NewBuildingTowerTableViewWidget::~NewBuildingTowerTableViewWidget() = default;

bool NewBuildingTowerTableViewWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, kHeight));
    // The timer starts before the row has a layout or a march. Ticks that come that early do
    // nothing, because counting() is false until updateCell has run.
    schedule([this](float dt) { updatePerSecond(dt); }, 1.0f, kPerSecondKey);
    return true;
}

void NewBuildingTowerTableViewWidget::onExit() {
    recycleWidget(&rowWidget);
    // The panel belongs to the layout just given back, so the pointer must go with it. With it
    // null, counting() stays false and later ticks leave the old layout alone.
    countdownPanel = nullptr;
    UIWidget::onExit();
}

void NewBuildingTowerTableViewWidget::initItem() {
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, kHeight));
    // The old layout goes back before a new one is added, since a row is filled again for each
    // march it shows and layouts would otherwise pile up.
    if (rowWidget != nullptr) recycleWidget(&rowWidget);
    addCacheWidget(this, rowWidget, kRowLayout, engine::Vec2(0, 0));
    countdownPanel = BUILDING_CHILD(rowWidget, "Panel_6");
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(BUILDING_CHILD(countdownPanel, "ProgressBar_5"))) {
        // Below the countdown level nothing else sets the bar, so it starts from 0 here.
        bar->setPercent(0);
    }
}

// Binds the row to a march and redraws it from a fresh layout. A null march leaves the row as it
// was.
void NewBuildingTowerTableViewWidget::updateCell(int level, std::shared_ptr<MarchQueue> queue) {
    if (!queue) return;
    watchLevel = level;
    march = std::move(queue);
    // Each newly bound march may ask for fresh data once when it runs out.
    refreshRequested = false;
    setVisible(true);
    initItem();
    if (BUILDING_CHILD(rowWidget, "Label_3") != nullptr) game::ui::setRawText(rowWidget, "Label_3", titleOf(*march));
    // Level 4 and up shows the countdown panel and hides the date; level 3 and below does the
    // reverse.
    if (watchLevel >= kCountdownLevel) {
        if (countdownPanel != nullptr) countdownPanel->setVisible(true);
        BUILDING_SHOW(rowWidget, "Label_4", false);
    } else {
        if (countdownPanel != nullptr) countdownPanel->setVisible(false);
        BUILDING_SHOW(rowWidget, "Label_4", true);
        if (BUILDING_CHILD(rowWidget, "Label_4") != nullptr) {
            // The date text takes the end time divided by 1000, while the countdown uses it
            // undivided, on the same scale as serverNow().
            game::ui::setRawText(rowWidget, "Label_4", getTimeDateString_minutes(march->getEndTime() / 1000));
        }
    }
    game::ui::setImage(rowWidget, "Image_icon", WorldController::getMarchTypeIcon(march));
    // Fills the countdown at once instead of a second later. It has to follow the visibility
    // change above, because counting() checks that the panel is visible.
    updatePerSecond(0);
}

bool NewBuildingTowerTableViewWidget::counting() const {
    return march && watchLevel >= kCountdownLevel && countdownPanel != nullptr && countdownPanel->isVisible();
}

void NewBuildingTowerTableViewWidget::updatePerSecond(float /*seconds*/) {
    updateCountdownText();
    updateProgress();
}

void NewBuildingTowerTableViewWidget::updateCountdownText() {
    if (!counting()) return;
    // The flag keeps the tick from sending a request every second after the end. It is cleared
    // only by updateCell, and an end time equal to now does not count as past.
    if (march->getEndTime() < serverNow() && !refreshRequested) {
        refreshRequested = true;
        askForTheMarches();
    }
    BUILDING_SHOW(countdownPanel, "Label_7", true);
    if (BUILDING_CHILD(countdownPanel, "Label_7") != nullptr) {
        game::ui::setRawText(countdownPanel, "Label_7", getTimestampDeviationString(march->getEndTime(), true));
    }
}

void NewBuildingTowerTableViewWidget::updateProgress() {
    if (!counting()) return;
    // Example: start 1000, end 61000 and now 16000 give a total of 60000 and 45000 left, a
    // fraction of 0.75 and a bar at 25 percent. Past the end the remainder is held at 0 and the
    // bar is full; a total below 1 also gives a full bar instead of a division by zero.
    const int64_t total = engine::saturatingSub(march->getEndTime(), march->getStartTime());
    const int64_t left = engine::saturatingSub(march->getEndTime(), serverNow());
    const int64_t remaining = left >= 1 ? left : 0;
    const double fraction = total >= 1 ? static_cast<double>(remaining) / static_cast<double>(total) : 0;
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(BUILDING_CHILD(countdownPanel, "ProgressBar_5"))) {
        bar->setPercent(static_cast<float>((1 - fraction) * 100));
    }
}

// ---- The list.

NewBuildingTowerTableViewLayer* NewBuildingTowerTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingTowerTableViewLayer());
}

NewBuildingTowerTableViewLayer::~NewBuildingTowerTableViewLayer() = default;

bool NewBuildingTowerTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    // Borders and cell size are set first so that they are in place when initTableView runs.
    topBorder = getUIResourceMenuHeight() + 160 + 45;
    bottomBorder = 215;
    cellWidth = viewWidth;
    cellHeight = NewBuildingTowerTableViewWidget::kHeight;
    initTableView();
    return true;
}

void NewBuildingTowerTableViewLayer::updateTableView(int level) {
    watchLevel = level;
    // Swapping with an empty vector frees the old storage too, which clear() would not do.
    std::vector<std::shared_ptr<MarchQueue>>().swap(marches);
    BattleDataManager* battle = BattleDataManager::getInstance();
    const std::shared_ptr<SentryAlarmPageData> page = battle != nullptr ? battle->getSentryAlarmPageData() : nullptr;
    if (page) {
        for (const auto& march : page->getMarchQueue()) marches.push_back(march);
    }
    // Runs even when there is no page, so an empty answer resets the table to zero rows.
    resetTableView();
}

engine::Size NewBuildingTowerTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return engine::Size(viewWidth, NewBuildingTowerTableViewWidget::kHeight);
}

ssize_t NewBuildingTowerTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(marches.size());
}

engine::Widget* NewBuildingTowerTableViewLayer::createItem(int32_t /*index*/) {
    return NewBuildingTowerTableViewWidget::create();
}

engine::TableCell* NewBuildingTowerTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    NewBuildingTowerTableViewWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, marches.size(), &row);
    // The row pointer stays null unless rowCell sets it, and the index is used only when it did.
    if (row != nullptr) row->updateCell(watchLevel, marches[static_cast<size_t>(idx)]);
    return cell;
}

bool NewBuildingTowerTableViewLayer::onClick(engine::Touch* touch) {
    ssize_t index = 0;
    if (!clickedVisibleRow(touch, &index)) return false;
    touchRow(index);
    return true;
}

void NewBuildingTowerTableViewLayer::touchRow(ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= marches.size()) return;
    // A copy of the pointer keeps the march alive while the detail opens, even if the list is
    // replaced meanwhile.
    const std::shared_ptr<MarchQueue> march = marches[static_cast<size_t>(idx)];
    if (!march) return;
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> city = user->getVillage();
    const WorldPoint end = march->getEndVec3();
    // One differing value among x, y and server id is enough to make the target a place other than
    // the city. Without a village the comparison is skipped and the detail opens.
    if (city && (static_cast<int>(end.x) != city->getX() || static_cast<int>(end.y) != city->getY() ||
                 static_cast<int>(end.z) != user->getWorldServerId())) {
        // The target is captured by value, so the posted call needs neither this layer nor the
        // march.
        engine::Director::getInstance().getScheduler().runOnGlThread(
            [end] { WorldController::getInstance()->goToTile(end); });
        return;
    }
    MainScene* scene = mainScene();
    NewBuildingTowerInfoLayer* detail = scene != nullptr ? scene->getNewBuildingTowerInfoLayer() : nullptr;
    if (detail == nullptr) return;
    // The detail is filled before it is shown.
    detail->updateInfo(watchLevel, march);
    scene->showNewBuildingTowerInfoLayer();
}

// ---- The layer.

NewBuildingTowerLayer* NewBuildingTowerLayer::create() { return buildingChildLayerCreate<NewBuildingTowerLayer>(); }

NewBuildingTowerLayer::~NewBuildingTowerLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool NewBuildingTowerLayer::init() {
    StopWatch watch("stopwatch: new tower layer init");
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // The callback captures this, which is why the destructor removes the observers.
    center.addObserver(this, [this](const engine::Notice& o) { onTowerDataUpdated(o); }, notice::kUiTowerDataUpdated);
    // Either of these two error notices ends the wait as well, so a failed request does not hold
    // back the next updateBuilding.
    wait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    addPoolWidget(this, &pool, headerWidget, "new/build_new_03_1",
                  engine::Vec2(0, getBuildingChildLayerHeight() - 45));
    // Stays hidden until refreshView has a text for it.
    if (headerWidget != nullptr) headerWidget->setVisible(false);
    return true;
}

int NewBuildingTowerLayer::watchLevelOf(const Building& tower) {
    const std::shared_ptr<BuildingConfig> config = tower.getBuildingConfig();
    if (!config) return 0;
    const std::string text = config->getPara1();
    char* end = nullptr;
    // Reads leading digits only: "4" and "4x" give 4, while text without a leading number leaves
    // end at the start and gives 0, which is below the countdown level.
    const long level = std::strtol(text.c_str(), &end, 10);
    return end != text.c_str() ? static_cast<int>(level) : 0;
}

void NewBuildingTowerLayer::updateBuilding(std::shared_ptr<Building> building) {
    // While a request is out the call is dropped whole, so buildingId keeps its earlier value.
    if (wait.isWaiting() || building == nullptr) return;
    buildingId = building->getId();
    wait.start(this, askForTheMarches);
}

void NewBuildingTowerLayer::onTowerDataUpdated(const engine::Notice& /*object*/) {
    wait.answered();
    refreshView();
}

void NewBuildingTowerLayer::refreshView() {
    StopWatch watch("stopwatch: new tower layer refresh");
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> tower = city != nullptr ? city->getBuilding(buildingId) : nullptr;
    // Without the building the view stays as it was, header and list included.
    if (!tower) return;
    // The tower's function text, wrapped at the visible width less 40.
    if (headerWidget != nullptr) {
        headerWidget->setVisible(true);
        const std::shared_ptr<BuildingDesc> desc = tower->getBuildingDesc();
        building_child::fillTip(headerWidget, getBuildingChildLayerHeight(), desc ? desc->getDescFunction() : "");
    }
    initTableView();
    // The level is read again on each refresh, so a changed tower config reaches the rows with the
    // next answer.
    if (table != nullptr) table->updateTableView(watchLevelOf(*tower));
}

void NewBuildingTowerLayer::initTableView() {
    // Makes the list on the first refresh and keeps it, so later refreshes only replace its
    // content.
    if (table != nullptr) return;
    table = NewBuildingTowerTableViewLayer::create();
    if (table == nullptr) return;
    screen_parts::addList(this, table, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
    table->onShow();
}
