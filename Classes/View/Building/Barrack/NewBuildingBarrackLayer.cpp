/*
 * Lists the trainable unit kinds in a grid under a training-queue bar and opens a chooser for a
 * tapped kind. The grid is drawn by refreshUI(), which rereads the user's records, lays out the
 * area and reuses the cells; it does nothing until the image sheet has loaded. soldierItems[i]
 * shows barrackDatas[i], and both drawing and taps rely on that pairing. A soldier-data
 * notification closes the chooser and redraws with the scroll position kept. The chooser, once
 * made, is only shown and hidden.
 */
#include "View/Building/Barrack/NewBuildingBarrackLayer.h"

#include <algorithm>
#include <new>

#include "2d/Sprite.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Building/Barrack/TrainingSelectLayer.h"
#include "View/Building/Barrack/TroopScreenWindows.h"
#include "View/Building/Barrack/TroopUnlock.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"


int NewBuildingBarrackLayer::listKey(int unitId) { return troop_unlock::listKey(unitId); }

NewBuildingBarrackLayer* NewBuildingBarrackLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingBarrackLayer());
}

BuildingChildLayer* NewBuildingBarrackLayer::createChild() { return create(); }

NewBuildingBarrackLayer::~NewBuildingBarrackLayer() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    // The loader's callback captures this layer, so the layer gives the loader up here.
    plistLoader.reset();
}

// The chooser is looked up by tag and not stored, so it is null until the first tap on a kind has
// made one.
TrainingSelectLayer* NewBuildingBarrackLayer::getTrainingSelectLayer() const {
    return dynamic_cast<TrainingSelectLayer*>(getChildByTag(kChooserTag));
}

// Returns the height left between the borders, from which refreshUI() counts cell positions down;
// a larger top shrinks it by the same amount.
float NewBuildingBarrackLayer::layoutScrollArea(float top) {
    layOutBetweenBorders(top, kBottomBorder);
    return viewHeight - top - kBottomBorder;
}

bool NewBuildingBarrackLayer::init() {
    if (!ScrollLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice&) { onSoldierDataUpdated(); }, UI_SOLDIER_DATA_UPDATED);
    const float top = getBuildingChildLayerTopBorder();
    layoutScrollArea(top);
    actualHeight = top + kBottomBorder;
    const float height = getBuildingChildLayerHeight();
    queueBar.attach(this, &pool, engine::Vec2(0, height - kQueueBarHeight));
    addPoolWidget(container, &pool, listTitleWidget, kTitleLayout, engine::Vec2(0, height - kTitleHeight));
    actualHeight += kTitleHeight;
    if (listTitleWidget != nullptr) {
        game::ui::setText(listTitleWidget, "Label_2", "140700", std::vector<std::string>{"0"});
        game::ui::hide(listTitleWidget, "Label_4");
        game::ui::hide(listTitleWidget, "Label_5");
    }
    resize();
    tryLoadingPlist();
    // The frame updates drive the queue bar through update().
    scheduleUpdate();
    return true;
}

void NewBuildingBarrackLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (building != nullptr) refreshUI();
}

void NewBuildingBarrackLayer::tryLoadingPlist() {
    if (plistLoader == nullptr) {
        plistLoader = std::make_shared<AsyncImageLoader>(
            kSheetImage, kSheetFrames, [this](engine::Texture* texture) { loadingResourceFinished(texture); });
    }
    loadingPlist = true;
}

void NewBuildingBarrackLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    // Must be cleared before the redraw, or refreshUI() would return at once.
    loadingPlist = false;
    refreshUI();
}

// Collects the non-null records afresh, so an index taken before a refresh may mean another kind
// after it.
void NewBuildingBarrackLayer::initSoldierData() {
    barrackDatas.clear();
    for (const auto& entry : GameUser::getInstance()->getBarrackDatas()) {
        if (entry.second) barrackDatas.push_back(entry.second);
    }
    // Equal keys keep the records' id order: the list never shuffles.
    std::stable_sort(barrackDatas.begin(), barrackDatas.end(), [](const auto& a, const auto& b) {
        return listKey(a->getSoldierId()) < listKey(b->getSoldierId());
    });
}

bool NewBuildingBarrackLayer::isSoldiersTraining() const {
    // The temporary pointer keeps the queue alive for the length of this call.
    return TroopQueueBar::isRunning(GameUser::getInstance()->getDefaultTrainingQueue().get());
}

void NewBuildingBarrackLayer::refreshUI() {
    if (loadingPlist) return;
    initSoldierData();
    float top = getBuildingChildLayerTopBorder();
    const float height = getBuildingChildLayerHeight();
    ConfigManager* tables = ConfigManager::getInstance();
    if (queueBar.widget() != nullptr && isSoldiersTraining()) {
        engine::Widget* panel = queueBar.showRunning(engine::Vec2(0, height - kQueueBarHeight));
        // The bar takes its height from the list, which then starts lower.
        top += kQueueBarHeight;
        std::shared_ptr<TrainingQueue> queue = GameUser::getInstance()->getDefaultTrainingQueue();
        ArmDesc* desc = tables->getArmDesc(queue->getSoldierId());
        if (desc == nullptr) {
            engine::Log::error("NewBuildingBarrackLayer: no description of unit %d", queue->getSoldierId());
            return;
        }
        game::ui::setText(panel, "Label_10", "140405",
                          std::vector<std::string>{game::ui::getText(desc->getName()),
                                                   toThousandSeparatorString(queue->getSoldierNums())});
        queueBar.setTimeLeft(queue->getEndTime());
    } else {
        queueBar.hide();
    }
    const float visible = layoutScrollArea(top);
    // Worked out anew on each refresh; the height of the rows is added at the end.
    actualHeight = top + kBottomBorder + kTitleHeight;
    if (listTitleWidget != nullptr) {
        listTitleWidget->setPosition(engine::Vec2(0, visible - kTitleHeight));
        game::ui::setText(listTitleWidget, "Label_2", "140700",
                          std::vector<std::string>{toThousandSeparatorString(BarrackData::getAvailableCount())});
    }
    for (size_t i = 0; i < barrackDatas.size(); ++i) {
        const std::shared_ptr<BarrackData>& kind = barrackDatas[i];
        const int unitId = kind->getSoldierId();
        ArmDesc* desc = tables->getArmDesc(unitId);
        const bool unlocked = troop_unlock::isSoldierUnlock(kind.get());
        // Stays false for a locked kind, whose cost is not looked at.
        bool canPay = false;
        if (unlocked) {
            const ArmConfig* config = tables->getArmConfig(unitId);
            if (config == nullptr) engine::Log::error("NewBuildingBarrackLayer: no unit row of %d", unitId);
            canPay = troop_unlock::canPayOne(config);
        }
        // Fills row by row from the left. If kColumns were 4, index 5 would be column 1 of the
        // second row; the + 1 puts even the first row a full kRowHeight below the title's y.
        const engine::Vec2 at((i % kColumns) * kCellWidth + kCellLeft,
                              (visible - kTitleHeight) - static_cast<float>(i / kColumns + 1) * kRowHeight);
        engine::Widget* cell = nullptr;
        // Cells from earlier refreshes are moved and refilled; new ones are made only for further
        // kinds.
        if (i < soldierItems.size()) {
            cell = soldierItems[i];
            cell->setPosition(at);
        } else {
            addPoolWidget(container, &pool, cell, kCellLayout, at);
            // Stops rather than skips: a gap would break the pairing of cells and kinds.
            if (cell == nullptr) break;
            soldierItems.push_back(cell);
        }
        engine::Widget* panel = game::ui::getWidget(cell, "Panel_10");
        game::ui::setRawText(panel, "Label_8", toThousandSeparatorString(kind->getSoldierNums()));
        game::ui::hide(panel, "Image_12");
        game::ui::hide(panel, "Label_13");
        // A locked kind never shows the shortage mark.
        game::ui::setVisible(panel, "Image_9", !unlocked);
        game::ui::setVisible(panel, "Image_6", unlocked && !canPay);
        if (desc == nullptr) {
            engine::Log::error("NewBuildingBarrackLayer: no description of unit %d", unitId);
            continue;
        }
        // A locked kind uses the icon's name with "_0" added, so "unit" becomes "unit_0".
        game::ui::setImage(panel, "Image_3", unlocked ? desc->getIcon() : desc->getIcon() + "_0");
        game::ui::setText(panel, "Label_4", desc->getName());
    }
    const size_t kinds = barrackDatas.size();
    // Rounds up to whole rows: with 4 columns, 4 kinds give 1 row and 5 give 2. Zero is handled
    // apart because 0 - 1 wraps round in size_t.
    const size_t rows = kinds == 0 ? 0 : (kinds - 1) / kColumns + 1;
    actualHeight += static_cast<float>(rows) * kRowHeight;
    resize();
}

// The bar gets a function and not a queue, so it can ask GameUser for the current one each time.
// The two id handlers pass finishing and cancelling on to BattleManager.
TroopQueueBar::Setup NewBuildingBarrackLayer::queueBarSetup() {
    return {"NewBuildingBarrackLayer", "training request",
            []() -> std::shared_ptr<IQueue> { return GameUser::getInstance()->getDefaultTrainingQueue(); },
            [](int id) { BattleManager::getInstance()->completeUnlessOnItsWay(BattleManager::QueueKind::Training, id); },
            [](int id) { BattleManager::getInstance()->doCancelSoldierTraining(id); },
            "A200080", "A200081", 3, "201803", {UI_TRAINING_QUEUES_UPDATED}, {}, {}, {}};
}

void NewBuildingBarrackLayer::updateProgressBar() { queueBar.updateProgress(); }

void NewBuildingBarrackLayer::update(float /*seconds*/) { queueBar.tick(); }

void NewBuildingBarrackLayer::onSoldierDataUpdated() {
    queueBar.answered();
    hideTrainingSelectLayer();
    engine::Vec2 kept;
    // refreshUI() lays out and resizes the area, so the position is saved before and put back
    // after.
    if (scrollView != nullptr) kept = scrollView->getInnerContainerPosition();
    refreshUI();
    if (scrollView != nullptr) scrollView->setInnerContainerPosition(kept);
}

bool NewBuildingBarrackLayer::onClick(engine::Touch* touch) {
    // An open chooser gets the tap first and nothing below it does; a tap it does not take closes
    // it. The result is false either way.
    if (TrainingSelectLayer* chooser = getTrainingSelectLayer(); chooser != nullptr && chooser->isVisible()) {
        if (!chooser->onClick(touch)) hideTrainingSelectLayer();
        return false;
    }
    if (queueBar.onClick(touch)) return true;
    for (size_t i = 0; i < soldierItems.size(); ++i) {
        // The bound matters when fewer kinds remain than cells were made.
        if (i < barrackDatas.size() && ui_is_clicked(soldierItems[i], touch)) {
            showTrainingSelectLayer(barrackDatas[i]);
            highlightSoldierItem(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

// Makes the chooser on first use and then reuses it. It is filled before it is shown, and the list
// behind stops scrolling meanwhile.
void NewBuildingBarrackLayer::showTrainingSelectLayer(std::shared_ptr<BarrackData> data) {
    TrainingSelectLayer* chooser = getTrainingSelectLayer();
    if (chooser == nullptr) {
        chooser = TrainingSelectLayer::create();
        if (chooser == nullptr) return;
        addChild(chooser, kChooserZOrder, kChooserTag);
    }
    chooser->setDataAndUpdate(std::move(data));
    chooser->setVisible(true);
    troop_screen::setBottomMenuVisible(false);
    if (scrollView != nullptr) scrollView->setEnabled(false);
}

// Undoes showTrainingSelectLayer(); with no chooser made yet it still restores the menu and the
// scrolling.
void NewBuildingBarrackLayer::hideTrainingSelectLayer() {
    if (TrainingSelectLayer* chooser = getTrainingSelectLayer()) chooser->setVisible(false);
    unhighlightAll();
    troop_screen::setBottomMenuVisible(true);
    if (scrollView != nullptr) scrollView->setEnabled(true);
}

void NewBuildingBarrackLayer::refreshTrainingSelectLayer() {
    TrainingSelectLayer* chooser = getTrainingSelectLayer();
    if (chooser != nullptr && chooser->isVisible()) chooser->refreshView();
}

void NewBuildingBarrackLayer::highlightSoldierItem(int index) {
    // Clearing first keeps at most one cell marked; an index out of range just clears.
    unhighlightAll();
    if (index >= 0 && static_cast<size_t>(index) < soldierItems.size()) game::ui::show(soldierItems[index], "Image_11");
}

void NewBuildingBarrackLayer::unhighlightAll() {
    for (engine::Widget* cell : soldierItems) game::ui::hide(cell, "Image_11");
}

void NewBuildingBarrackLayer::onShow() {
    ScrollLayer::onShow();
    TrainingSelectLayer* chooser = getTrainingSelectLayer();
    // The chooser may still be open from before; hiding the menu is handed to later() and not done
    // directly inside onShow().
    if (chooser != nullptr && chooser->isVisible()) troop_screen::later([] { troop_screen::setBottomMenuVisible(false); });
}

void NewBuildingBarrackLayer::onHide() {
    ScrollLayer::onHide();
    unhighlightAll();
}

void NewBuildingBarrackLayer::onExit() {
    // The cells leave the tree and the list together, so a later refreshUI() makes new ones
    // instead of touching removed widgets.
    for (engine::Widget* cell : soldierItems) cell->removeFromParent();
    soldierItems.clear();
    ScrollLayer::onExit();
}
