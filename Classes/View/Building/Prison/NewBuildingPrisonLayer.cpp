/*
 * Lists the captives and keeps their countdowns running. The layer requests the list when its
 * building is set, and the notice that follows leads to refreshView(), which shows either the
 * empty notice or the table. The table sorts the captives and keeps their uids; its rows are bound
 * by uid and poll PrisonDataManager every fifth frame, so changed data appears without a reload. A
 * row whose countdown has run out requests the list itself, which closes the circle.
 */
#include "View/Building/Prison/NewBuildingPrisonLayer.h"

#include <algorithm>
#include <new>

#include "2d/Sprite.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/StopWatch.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/PrisonDataManager.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/WorldPoint.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/Notices.h"
#include "View/Building/Prison/NewBuildingPrisonInfoLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/Building/BuildingRowWidgets.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/TableCell.h"

namespace {

constexpr const char* kSource = "Classes/View/Building/Prison/NewBuildingPrisonLayer";

// Rows and taps hold a uid and look the captive up when they need him. Null means he is no longer
// in the store, and callers have to test for it.
std::shared_ptr<PrisonData> captiveOf(const std::string& uid) {
    return PrisonDataManager::getInstance()->getPrisonData(uid);
}

// Shared by the layer, which runs it inside its wait, and by an expired row, which calls it
// directly and so shows no spinner.
void askForTheList() {
    GameUser* user = GameUser::getInstance();
    BuildingManager::getInstance()->doGetPrisonData(user->getServerId(), user->getId());
}

// A march, or a held lord with an execution or a release time: the rows
// that count down, also once their time has run out.
bool hasCountdown(const PrisonData& captive) {
    const PrisonStatus status = captive.getStatus();
    if (status == 2) return true;
    // An execution time counts only together with getExecute(). A status 0 captive with a release
    // time of 0 and getExecute() false therefore has no countdown.
    return status == 0 && (captive.getReleaseTime() > 0 || (captive.getExecute() && captive.getExecuteTime() > 0));
}

std::string language(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

}  // namespace

// ---- One row.

NewBuildingPrisonTableViewWidget* NewBuildingPrisonTableViewWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingPrisonTableViewWidget());
}

NewBuildingPrisonTableViewWidget::~NewBuildingPrisonTableViewWidget() = default;

bool NewBuildingPrisonTableViewWidget::init() {
    if (!UIWidget::init()) return false;
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, kHeight));
    scheduleUpdate();
    return true;
}

// The row widget goes back to the cache when the row leaves the screen. timerPanel points inside
// that widget, so it is dropped too; kept, it would reach into a widget that may by then serve
// another row.
void NewBuildingPrisonTableViewWidget::onExit() {
    recycleWidget(&rowWidget);
    timerPanel = nullptr;
    UIWidget::onExit();
}

void NewBuildingPrisonTableViewWidget::update(float /*dt*/) {
    // The counter is tested before it is raised, so the first call refreshes and then calls 6, 11
    // and so on: about 12 times a second at 60 frames.
    if (frameCounter++ % 5 == 0) doUpdateCell();
}

// Binds the row to a captive; an empty uid keeps the former binding. Clearing refreshAsked gives
// the new binding its own single request, and initItem() has to run before doUpdateCell(), which
// needs the row widget.
void NewBuildingPrisonTableViewWidget::updateCell(const std::string& uid) {
    if (uid.empty()) return;
    captureUid = uid;
    refreshAsked = false;
    setVisible(true);
    initItem();
    doUpdateCell();
    scheduleUpdate();
}

void NewBuildingPrisonTableViewWidget::initItem() {
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, kHeight));
    if (rowWidget != nullptr) {
        // Made visible before it is handed back, so the cache does not receive a hidden widget.
        rowWidget->setVisible(true);
        recycleWidget(&rowWidget);
    }
    addCacheWidget(this, rowWidget, kRowLayout, engine::Vec2(0, 0));
    // Looked up again because the widget just taken can be a different one from the last.
    timerPanel = BUILDING_CHILD(rowWidget, "Panel_12");
    BUILDING_SHOW(timerPanel, "Label_font4", false);
    BUILDING_SHOW(rowWidget, "Label_font5", false);
    // A cached widget may still carry another captive's figures, so bar and time start from zero.
    // For a captive without a countdown nothing later in doUpdateCell() would overwrite them.
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(BUILDING_CHILD(timerPanel, "ProgressBar_1"))) bar->setPercent(0);
    BUILDING_SHOW(timerPanel, "Label_font4", true);
    BUILDING_TEXT(timerPanel, "Label_font4", getTimeDiffDeviationString(0));
}

// Runs on binding and on the polls from update(). A captive gone from the store leaves the row as
// last drawn until the table is rebuilt.
void NewBuildingPrisonTableViewWidget::doUpdateCell() {
    const std::shared_ptr<PrisonData> captive = captiveOf(captureUid);
    if (!captive || rowWidget == nullptr) return;
    // Names are shown as the players wrote them.
    BUILDING_SHOW(rowWidget, "Label_font1", true);
    if (BUILDING_CHILD(rowWidget, "Label_font1") != nullptr) {
        game::ui::setRawText(rowWidget, "Label_font1", language(captive->getHeroName()));
    }
    const std::string shortName = captive->getAllianceShortName();
    const std::string owner = withShortName(shortName, captive->getNickname());
    if (BUILDING_CHILD(rowWidget, "Label_font2") != nullptr) {
        game::ui::setRawText(rowWidget, "Label_font2", ui_get_string_with_arg_1("141201", owner));
    }
    const PrisonStatus status = captive->getStatus();
    // Server, x and y fill the text in that order. It is shown for statuses 1 and 3 only.
    const std::string place = ui_get_string_with_arg_3("141206", std::to_string(captive->getWorldServerId()),
                                                       std::to_string(captive->getX()),
                                                       std::to_string(captive->getY()));
    // A captive's status can change while his row stays bound, so the known cases set both the
    // labels they show and those they hide. A status without a case keeps the former look.
    switch (status) {
        case 0: {
            BUILDING_SHOW(rowWidget, "Panel_12", true);
            BUILDING_SHOW(timerPanel, "Label_font4", true);
            BUILDING_SHOW(rowWidget, "Label_font5", false);
            const bool execute = captive->isShowExecuteTime();
            // Release yields to execution, so one text is chosen even if both times are to be
            // shown.
            const bool release = !execute && captive->isShowReleaseTime();
            BUILDING_SHOW(rowWidget, "Label_font3", execute || release);
            if (execute || release) BUILDING_TEXT(rowWidget, "Label_font3", execute ? "141205" : "141204");
            break;
        }
        case 1:
        case 3:
            BUILDING_SHOW(rowWidget, "Panel_12", false);
            BUILDING_SHOW(rowWidget, "Label_font3", true);
            // Statuses 1 and 3 share a layout with a place and no timer, and differ in this text
            // alone.
            BUILDING_TEXT(rowWidget, "Label_font3", status == 1 ? "141203" : "141208");
            BUILDING_SHOW(rowWidget, "Label_font5", true);
            if (BUILDING_CHILD(rowWidget, "Label_font5") != nullptr) {
                game::ui::setRawText(rowWidget, "Label_font5", place);
            }
            break;
        case 2:
            BUILDING_SHOW(rowWidget, "Panel_12", true);
            BUILDING_SHOW(timerPanel, "Label_font4", true);
            BUILDING_SHOW(rowWidget, "Label_font3", true);
            BUILDING_TEXT(rowWidget, "Label_font3", "141202");
            BUILDING_SHOW(rowWidget, "Label_font5", false);
            break;
        default:
            break;
    }
    // Only a row that counts down asks for the list when its time is up, and
    // once per binding: a row without a countdown would ask on every reload.
    if (!hasCountdown(*captive)) return;
    const int remaining = captive->getDiffTime(status);
    const int total = captive->getTotalTime(status);
    // The first poll after the end sends the request and returns. Later polls find refreshAsked
    // set and fall through to draw the finished state, so an unchanged answer does not cause a
    // stream of requests.
    if ((remaining < 1 || total < 1) && !refreshAsked) {
        refreshAsked = true;
        askForTheList();
        return;
    }
    // With 150 of 600 seconds remaining this gives 1 - 0.25 = 0.75, a bar at 75. The cast keeps
    // the division from being done in integers, and a total of 0 counts as finished instead of
    // dividing by zero.
    const float done = total > 0 ? 1.0f - static_cast<float>(remaining) / total : 1.0f;
    if (auto* bar = dynamic_cast<engine::LoadingBar*>(BUILDING_CHILD(timerPanel, "ProgressBar_1"))) {
        bar->setPercent(done * 100);
    }
    BUILDING_SHOW(timerPanel, "Label_font4", true);
    // Remaining time can be negative after the end; the text then stays at zero.
    BUILDING_TEXT(timerPanel, "Label_font4", getTimeDiffDeviationString(std::max(remaining, 0)));
}

// ---- The table.

NewBuildingPrisonTableViewLayer* NewBuildingPrisonTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingPrisonTableViewLayer());
}

NewBuildingPrisonTableViewLayer::~NewBuildingPrisonTableViewLayer() = default;

bool NewBuildingPrisonTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    actualHeight = viewHeight;
    // A first value with 45 in the tip's place: a menu height of 100 gives 305. The layer replaces
    // it through setTopBorder() once the tip has been measured.
    topBorder = getUIResourceMenuHeight() + 160 + 45;
    bottomBorder = 150;
    cellWidth = viewWidth;
    cellHeight = NewBuildingPrisonTableViewWidget::kHeight;
    initTableView();
    return true;
}

void NewBuildingPrisonTableViewLayer::updateTableView() {
    // A copy: the store may change while the list is sorted.
    const PrisonDataManager::PrisonDataMap prison = PrisonDataManager::getInstance()->getPrisonDatas();
    std::vector<std::shared_ptr<PrisonData>> captives;
    for (const auto& [uid, captive] : prison) {
        // Null entries are left out here, as the comparison below dereferences both sides.
        if (captive) captives.push_back(captive);
    }
    // Newest first. The strict comparison is required by std::sort, and captives with equal
    // capture times may come out in either order.
    std::sort(captives.begin(), captives.end(),
              [](const auto& a, const auto& b) { return a->getCaptureTime() > b->getCaptureTime(); });
    captureUids.clear();
    for (const auto& captive : captives) captureUids.push_back(captive->getCaptureUid());
    // Comes last because the table's callbacks take their count and uids from captureUids, which
    // has to be complete by then.
    resetTableView();
}

engine::Size NewBuildingPrisonTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    // Cells are 90 high and the row inside is 85, which leaves a gap of 5 between neighbours.
    return engine::Size(viewWidth, kRowSpacing);
}

ssize_t NewBuildingPrisonTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(captureUids.size());
}

engine::Widget* NewBuildingPrisonTableViewLayer::createItem(int32_t /*index*/) {
    // The new row is unbound, so the index is not needed; tableCellAtIndex() gives it its uid.
    return NewBuildingPrisonTableViewWidget::create();
}

engine::TableCell* NewBuildingPrisonTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    NewBuildingPrisonTableViewWidget* row = nullptr;
    engine::TableCell* cell = rowCell(table, idx, captureUids.size(), &row);
    // row stays null when rowCell() supplies none, and then there is nothing to bind.
    if (row != nullptr) row->updateCell(captureUids[static_cast<size_t>(idx)]);
    return cell;
}

// A tap on a visible row counts as used, even if touchRow() finds that its captive has gone.
bool NewBuildingPrisonTableViewLayer::onClick(engine::Touch* touch) {
    ssize_t index = 0;
    if (!clickedVisibleRow(touch, &index)) return false;
    touchRow(index);
    return true;
}

void NewBuildingPrisonTableViewLayer::touchRow(ssize_t idx) {
    // The negative test comes first, since -1 cast to size_t would become a huge number.
    if (idx < 0 || static_cast<size_t>(idx) >= captureUids.size()) return;
    const std::string uid = captureUids[static_cast<size_t>(idx)];
    const std::shared_ptr<PrisonData> captive = captiveOf(uid);
    if (!captive) return;
    engine::Scheduler& scheduler = engine::Director::getInstance().getScheduler();
    switch (captive->getStatus()) {
        case 0: {
            MainScene* scene = mainScene();
            NewBuildingPrisonInfoLayer* info = scene != nullptr ? scene->getNewBuildingPrisonInfoLayer() : nullptr;
            if (info == nullptr) return;
            // The captive is handed over before the screen is shown, so it does not open without
            // one.
            info->setDataAndUpdate(captive);
            scene->showNewBuildingPrisonInfoLayer();
            break;
        }
        case 2: {
            // Just the queue number travels into the deferred call. The march is looked up there,
            // since it may have ended in between, and then nothing happens.
            const int queueId = captive->getQueueId();
            scheduler.runOnGlThread([queueId] {
                if (const std::shared_ptr<MarchQueue> march = GameUser::getInstance()->getMarchQueue(queueId)) {
                    WorldController::getInstance()->goToMap(*march);
                }
            });
            break;
        }
        case 1:
        case 3:
            // The captive is fetched again when the call runs, so the map goes to his position at
            // that moment, or stays put if he has gone.
            scheduler.runOnGlThread([uid] {
                if (const std::shared_ptr<PrisonData> again = captiveOf(uid)) {
                    WorldController::getInstance()->goToTile(
                        {static_cast<float>(again->getX()), static_cast<float>(again->getY()),
                         static_cast<float>(again->getWorldServerId())});
                }
            });
            break;
        default:
            break;
    }
}

// ---- The layer.

NewBuildingPrisonLayer* NewBuildingPrisonLayer::create() { return buildingChildLayerCreate<NewBuildingPrisonLayer>(); }

// The observers set up in init() capture a raw this, so they have to be removed with the layer.
NewBuildingPrisonLayer::~NewBuildingPrisonLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool NewBuildingPrisonLayer::init() {
    StopWatch watch("stopwatch: prison layer init");
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onCaptureListUpdated(o); }, notice::kBuildingUiPrisonDataUpdated);
    center.addObserver(
        this, [this](const engine::Notice& o) { onCaptureHeroReleased(o); }, notice::kBuildingUiCaptureReleased);
    center.addObserver(
        this, [this](const engine::Notice& o) { onCaptureHeroExecuted(o); }, notice::kBuildingUiCaptureExecuted);
    // Here the wait ends on errors; the successful end comes from onCaptureListUpdated().
    wait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    addPoolWidget(this, &pool, noticeWidget, kNoticeLayout, engine::Vec2(0, 0));
    if (noticeWidget != nullptr) noticeWidget->setVisible(false);
    BUILDING_SHOW(noticeWidget, "Label_2", true);
    BUILDING_TEXT(noticeWidget, "Label_2", "141200");
    initTableView();
    // Notice and table both start hidden, so the screen does not claim an empty prison before the
    // list has come.
    if (table != nullptr) table->setVisible(false);
    return true;
}

void NewBuildingPrisonLayer::initTableView() {
    // A repeated call keeps the existing table instead of adding a second one.
    if (table != nullptr) return;
    table = NewBuildingPrisonTableViewLayer::create();
    if (table == nullptr) return;
    screen_parts::addList(this, table, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
    screen_parts::showList(table, true);
}

void NewBuildingPrisonLayer::updateBuilding(std::shared_ptr<Building> building) {
    // A call during a pending request is dropped whole, leaving buildingId as it was.
    if (wait.isWaiting() || building == nullptr) return;
    // Stored before the request starts, because refreshView() needs it to find the building when
    // the answer comes.
    buildingId = building->getId();
    wait.start(this, askForTheList);
}

void NewBuildingPrisonLayer::onCaptureListUpdated(const engine::Notice& /*object*/) {
    wait.answered();
    refreshView();
}

// Releases and executions redraw from the store and leave the wait alone, as it belongs to the
// list request.
void NewBuildingPrisonLayer::onCaptureHeroReleased(const engine::Notice& /*object*/) { refreshView(); }

void NewBuildingPrisonLayer::onCaptureHeroExecuted(const engine::Notice& /*object*/) { refreshView(); }

void NewBuildingPrisonLayer::refreshView() {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const std::shared_ptr<Building> building = city != nullptr ? city->getBuilding(buildingId) : nullptr;
    const std::shared_ptr<BuildingDesc> desc = building ? building->getBuildingDesc() : nullptr;
    // Without the building or its description nothing is changed, not even the list.
    if (!desc) return;
    // The tip is built once and kept through later refreshes. addTipWidget() receives the address
    // of tipHeight, which the table's border below depends on.
    if (tipWidget == nullptr) {
        tipHeight = 0;
        addTipWidget(this, tipWidget, &tipHeight, engine::Vec2(0, getBuildingChildLayerHeight()),
                     desc->getDescFunction());
    }
    const bool empty = PrisonDataManager::getInstance()->getPrisonDatas().empty();
    if (empty) {
        if (noticeWidget != nullptr) {
            noticeWidget->setVisible(true);
            // The notice sits 200 below the tip's position: a tip at 700 puts it at 500.
            noticeWidget->setPosition(
                engine::Vec2(0, (tipWidget != nullptr ? tipWidget->getPositionY() : 0) - 200));
        }
        if (table != nullptr) table->setVisible(false);
        return;
    }
    if (noticeWidget != nullptr) noticeWidget->setVisible(false);
    if (table == nullptr) return;
    table->setVisible(true);
    table->updateTableView();
    // Leaves room above the rows for the menu and the tip: 100 + 160 + a tip of 62.5 gives 322.5,
    // cut to 322.
    table->setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + 160 + tipHeight));
}
