/*
 * Draws the wall's trap screen from top to bottom: the bar of a running batch if there is one, the
 * capacity bar, a text header and a grid of trap cards. refreshUI does the whole layout in one
 * pass, but returns at once until the image sheet has loaded; loadingResourceFinished then runs
 * it. Later passes come from updateBuilding and from the trap data notice, which also closes the
 * chooser and keeps the scroll position. trapList and itemWidgets run side by side, card i showing
 * record i, and taps rely on that. The batch's requests and timing sit in queueBar, which update
 * ticks.
 */
#include "View/Building/Wall/NewBuildingWallLayer.h"

#include <algorithm>
#include <new>

#include "2d/Sprite.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Battle/TrapData.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/Battle/BattleConstants.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Building/Barrack/TrapSelectLayer.h"
#include "View/Building/Barrack/TroopScreenWindows.h"
#include "View/Building/Barrack/TroopUnlock.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Widget.h"


NewBuildingWallLayer* NewBuildingWallLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingWallLayer());
}

BuildingChildLayer* NewBuildingWallLayer::createChild() { return create(); }

NewBuildingWallLayer::~NewBuildingWallLayer() {
    // The observer and the image loader both hold callbacks that capture this, so both are let go
    // here.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    imageLoader.reset();
}

// Example: 150 of 200 gives 75, 250 of 200 is held at 100, 5 of 0 gives 100 and 0 of 0 gives 0.
// The division is done in double, so the fraction is not lost to integer arithmetic.
float NewBuildingWallLayer::capacityPercent(int owned, int capacity) {
    owned = std::max(0, owned);
    if (capacity <= 0) return owned > 0 ? 100.0f : 0.0f;
    return std::min(100.0f, static_cast<float>(static_cast<double>(owned) / capacity * 100.0));
}

// The first card takes a row and the rest are divided by three, rounding up: 1 card gives 1 row, 2
// to 4 give 2, and 5 gives 3.
int NewBuildingWallLayer::rowCount(int cards) { return cards <= 0 ? 0 : 1 + (cards - 1 + 2) / 3; }

// The chooser is looked up by its tag instead of being kept in a field, so there is no pointer to
// go stale. The result is null until showTrapSelectLayer has added one.
TrapSelectLayer* NewBuildingWallLayer::getTrapSelectLayer() const {
    return dynamic_cast<TrapSelectLayer*>(getChildByTag(kChooserTag));
}

// Returns the height left between the two borders, which refreshUI uses as the starting height for
// the header and the rows.
float NewBuildingWallLayer::layoutScrollArea(float top) {
    layOutBetweenBorders(top, kBottomBorder);
    return viewHeight - top - kBottomBorder;
}

bool NewBuildingWallLayer::init() {
    if (!ScrollLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice&) { onTrapDataUpdated(); }, UI_TRAP_DATA_UPDATED);
    const float top = getBuildingChildLayerTopBorder();
    const float childHeight = getBuildingChildLayerHeight();
    actualHeight = viewHeight;
    layoutScrollArea(top);
    if (!queueBar.attach(this, &pool, engine::Vec2(0, childHeight - kQueueBarHeight))) return false;
    addPoolWidget(this, &pool, capacityBar, kCapacityLayout, engine::Vec2(0, childHeight - kCapacityHeight));
    engine::LoadingBar* capacity = ui_get_child_loadingbar(capacityBar, "ProgressBar_4");
    // A missing loading bar fails init, since the code below and refreshUI use capacityBar without
    // a null check.
    if (capacity == nullptr) return false;
    capacity->setPercent(0);
    topBorder = top + kCapacityHeight;
    // A provisional height for the time before the images arrive; refreshUI works it out anew from
    // the records.
    actualHeight = topBorder + kBottomBorder + kHeaderHeight;
    addPoolWidget(container, &pool, headerWidget, kHeaderLayout,
                  engine::Vec2(0, capacityBar->getPositionY() - kHeaderHeight));
    actualHeight += kHeaderHeight;
    if (headerWidget != nullptr) {
        game::ui::hide(headerWidget, "Label_2");
        game::ui::hide(headerWidget, "Label_4");
        game::ui::show(headerWidget, "Label_5");
        BuildingConfigManager* buildings = BuildingConfigManager::getInstance();
        std::shared_ptr<BuildingDesc> desc = buildings != nullptr ? buildings->getBuildingDesc(kTypeId) : nullptr;
        if (desc != nullptr) game::ui::setText(headerWidget, "Label_5", desc->getDescFunction());
    }
    resize();
    tryLoadingPlist();
    // Drives update, and through it the tick of the queue bar.
    scheduleUpdate();
    return true;
}

void NewBuildingWallLayer::updateBuilding(std::shared_ptr<Building> building) {
    // The building serves only as a null check, since refreshUI reads the queue, the records and
    // the capacity elsewhere.
    if (building != nullptr) refreshUI();
}

void NewBuildingWallLayer::tryLoadingPlist() {
    if (imageLoader == nullptr) {
        imageLoader = std::make_shared<AsyncImageLoader>(
            "plist/arm-0.pvr.ccz", "plist/arm-0.plist",
            [this](engine::Texture* texture) { loadingResourceFinished(texture); });
    }
    loadingResources = true;
}

void NewBuildingWallLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    // Must be cleared before the call below, because refreshUI returns at once while it is set.
    loadingResources = false;
    refreshUI();
}

void NewBuildingWallLayer::initTrapData() {
    trapList.clear();
    for (const auto& entry : GameUser::getInstance()->getTrapDatas()) trapList.push_back(entry.second);
    // The stable sort keeps records with equal keys in the order getTrapDatas gives them. A null
    // record sorts with key 0 and keeps its place in the list; refreshUI skips it.
    std::stable_sort(trapList.begin(), trapList.end(), [](const auto& a, const auto& b) {
        const int ka = a != nullptr ? troop_unlock::listKey(a->getTrapId()) : 0;
        const int kb = b != nullptr ? troop_unlock::listKey(b->getTrapId()) : 0;
        return ka < kb;
    });
}

bool NewBuildingWallLayer::isTrapTraining() const {
    return TroopQueueBar::isRunning(GameUser::getInstance()->getDefaultTrapQueue().get());
}

void NewBuildingWallLayer::refreshUI() {
    if (loadingResources) return;
    initTrapData();
    // Adds up the space used so far from the top edge, so each part is placed below the ones
    // before it.
    float top = getBuildingChildLayerTopBorder();
    const float childHeight = getBuildingChildLayerHeight();
    ConfigManager* tables = ConfigManager::getInstance();
    if (isTrapTraining()) {
        engine::Widget* panel = queueBar.showRunning(engine::Vec2(0, childHeight - kQueueBarHeight));
        // A running batch pushes everything below down by 60: the capacity bar's lower edge is 155
        // under the top border instead of 95.
        top += kQueueBarHeight;
        if (std::shared_ptr<TrapQueue> queue = GameUser::getInstance()->getDefaultTrapQueue()) {
            if (ArmDesc* desc = tables->getArmDesc(queue->getTrapId())) {
                // The text takes the trap's translated name first and then the count, which is not
                // shown below 0.
                game::ui::setText(panel, "Label_10", "140405",
                                  std::vector<std::string>{game::ui::getText(desc->getName()),
                                                           toThousandSeparatorString(std::max(0, queue->getTrapNums()))});
            }
            queueBar.setTimeLeft(queue->getEndTime());
        }
    } else {
        queueBar.hide();
    }
    top += kCapacityHeight;
    // Heights are measured from the bottom, so the distance from the top is taken off viewHeight.
    capacityBar->setPosition(engine::Vec2(0, viewHeight - top));
    const int owned = std::max(0, TrapData::getAllCount());
    const int capacity = std::max(0, Building::getTrapTrainingMax());
    game::ui::setText(capacityBar, "Label_5", "141300");
    game::ui::setText(capacityBar, "Label_6", "900300",
                      std::vector<std::string>{toThousandSeparatorString(owned), toThousandSeparatorString(capacity)});
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(capacityBar, "ProgressBar_4")) {
        bar->setPercent(capacityPercent(owned, capacity));
    }
    // Must follow the last change to top, since the scroll area begins under the capacity bar.
    const float visible = layoutScrollArea(top);
    float rowTop = visible - kHeaderHeight;
    actualHeight = top + kBottomBorder + kHeaderHeight;
    if (headerWidget != nullptr) headerWidget->setPositionY(rowTop);
    int cards = 0;
    for (size_t i = 0; i < trapList.size(); ++i) {
        const std::shared_ptr<TrapData>& record = trapList[i];
        ArmDesc* desc = record != nullptr ? tables->getArmDesc(record->getTrapId()) : nullptr;
        if (desc == nullptr) {
            if (record != nullptr) engine::Log::error("NewBuildingWallLayer: no description of trap %d", record->getTrapId());
            // A card left in this slot by an earlier list shows another kind: it goes out of sight.
            if (i < itemWidgets.size() && itemWidgets[i] != nullptr) itemWidgets[i]->setVisible(false);
            continue;
        }
        ++cards;
        const bool unlocked = troop_unlock::isTrapUnlock(record.get());
        // The price is looked at only for an unlocked trap, so a locked one never counts as
        // payable.
        const bool canPay = unlocked && troop_unlock::canPayOne(tables->getArmConfig(record->getTrapId()));
        // Card 0 stands alone at x 245. Cards 1, 2 and 3 stand at 45, 245 and 445, and card 4
        // starts the next row at 45 again.
        const engine::Vec2 at(i == 0 ? 245.0f : static_cast<float>(((i - 1) % 3) * 200 + 45), rowTop - kRowHeight);
        // Skipped records keep their slot (empty) so that card i stays record i.
        while (itemWidgets.size() <= i) itemWidgets.push_back(nullptr);
        engine::Widget* card = itemWidgets[i];
        if (card != nullptr) {
            card->setPosition(at);
        } else {
            // An empty slot, new or left by a record skipped before, gets its card now.
            addPoolWidget(container, &pool, card, kCardLayout, at);
            // The slot stays null when no card could be made, and the next refresh tries again.
            if (card == nullptr) continue;
            itemWidgets[i] = card;
        }
        card->setVisible(true);
        engine::Widget* panel = game::ui::getWidget(card, "Panel_10");
        // A locked trap uses the icon name with "_0" added.
        game::ui::setImage(panel, "Image_3", unlocked ? desc->getIcon() : desc->getIcon() + "_0");
        game::ui::setText(card, "Label_4", desc->getName());
        game::ui::setRawText(card, "Label_8", toThousandSeparatorString(std::max(0, record->getTrapNums())));
        game::ui::hide(card, "Image_12");
        game::ui::hide(card, "Label_13");
        // Image_9 marks a locked trap and Image_6 an unlocked one that cannot be paid for, so the
        // two are never shown together.
        game::ui::setVisible(card, "Image_9", !unlocked);
        game::ui::setVisible(card, "Image_6", unlocked && !canPay);
        // The row ends after cards 0, 3, 6 and so on, because the first row holds a single card.
        if (i % 3 == 0) rowTop -= kRowHeight;
    }
    // Every row counts, the last one too when it is not full.
    actualHeight += static_cast<float>(rowCount(static_cast<int>(trapList.size()))) * kRowHeight;
    (void)cards;
    // Comes last, once actualHeight includes all the rows.
    resize();
}

// Runs while the layer is still being constructed, as the initial value of queueBar, so it must
// not depend on the constructor having finished. The callbacks capture nothing and fetch the
// user's queue or the manager when called, so they see the queue of that moment.
TroopQueueBar::Setup NewBuildingWallLayer::queueBarSetup() {
    return {"NewBuildingWallLayer", "trap request",
            []() -> std::shared_ptr<IQueue> { return GameUser::getInstance()->getDefaultTrapQueue(); },
            [](int id) { BattleManager::getInstance()->completeUnlessOnItsWay(BattleManager::QueueKind::Trap, id); },
            [](int id) { BattleManager::getInstance()->doCancelTrapTraining(id); },
            "A200082", "A200083", 9, "201805", {UI_TRAP_QUEUES_UPDATED}, {}, {}, {}};
}

void NewBuildingWallLayer::onTrapDataUpdated() {
    // Ends the bar's wait before the screen is drawn again from the new data.
    queueBar.answered();
    hideTrapSelectLayer();
    engine::Vec2 kept;
    // refreshUI resizes the content, so the scroll position is saved before it and put back after,
    // keeping the player's place in the list.
    if (scrollView != nullptr) kept = scrollView->getInnerContainerPosition();
    refreshUI();
    if (scrollView != nullptr) scrollView->setInnerContainerPosition(kept);
}

void NewBuildingWallLayer::showTrapSelectLayer(std::shared_ptr<TrapData> record) {
    TrapSelectLayer* chooser = getTrapSelectLayer();
    // One chooser is made at the first tap and then reused; closing only hides it.
    if (chooser == nullptr) {
        chooser = TrapSelectLayer::create();
        if (chooser == nullptr) return;
        addChild(chooser, kChooserZOrder, kChooserTag);
    }
    // The record is handed over before the chooser is shown, so it does not appear with the
    // previous trap.
    chooser->setDataAndUpdate(std::move(record));
    chooser->setVisible(true);
    troop_screen::setBottomMenuVisible(false);
}

// Works with no chooser present too, and onTrapDataUpdated calls it in any case. The highlight and
// the bottom menu are put back along with the chooser, as the three change together.
void NewBuildingWallLayer::hideTrapSelectLayer() {
    if (TrapSelectLayer* chooser = getTrapSelectLayer()) chooser->setVisible(false);
    unhighlightAll();
    troop_screen::setBottomMenuVisible(true);
}

void NewBuildingWallLayer::refreshTrapSelectLayer() {
    TrapSelectLayer* chooser = getTrapSelectLayer();
    // A hidden chooser is left alone, since it gets its record again when it is next opened.
    if (chooser != nullptr && chooser->isVisible()) chooser->refreshView();
}

void NewBuildingWallLayer::highlightItem(int index) {
    // Clearing first keeps at most one card highlighted. An index out of range, or a slot without
    // a card, therefore just removes the highlight.
    unhighlightAll();
    if (index >= 0 && static_cast<size_t>(index) < itemWidgets.size() && itemWidgets[index] != nullptr) {
        game::ui::show(itemWidgets[index], "Image_11");
    }
}

void NewBuildingWallLayer::unhighlightAll() {
    for (engine::Widget* card : itemWidgets) {
        if (card != nullptr) game::ui::hide(card, "Image_11");
    }
}

bool NewBuildingWallLayer::onClick(engine::Touch* touch) {
    // An open chooser gets the tap before the cards and the queue bar do. A tap it does not take
    // closes it, and the result is false either way.
    if (TrapSelectLayer* chooser = getTrapSelectLayer(); chooser != nullptr && chooser->isVisible()) {
        if (!chooser->onClick(touch)) hideTrapSelectLayer();
        return false;
    }
    if (queueBar.onClick(touch)) return true;
    for (size_t i = 0; i < itemWidgets.size(); ++i) {
        // itemWidgets may be longer than trapList after a refresh with fewer records, so the index
        // is checked against both.
        if (itemWidgets[i] != nullptr && i < trapList.size() && ui_is_clicked(itemWidgets[i], touch)) {
            showTrapSelectLayer(trapList[i]);
            // Comes after the chooser has opened, and uses the same index as the record.
            highlightItem(static_cast<int>(i));
            return true;
        }
    }
    return false;
}

void NewBuildingWallLayer::updateProgressBar() { queueBar.updateProgress(); }

void NewBuildingWallLayer::update(float /*seconds*/) { queueBar.tick(); }

void NewBuildingWallLayer::onShow() {
    ScrollLayer::onShow();
    TrapSelectLayer* chooser = getTrapSelectLayer();
    // onHide does not close the chooser, so one left open is still visible when the screen returns
    // and the bottom menu has to be hidden again.
    if (chooser != nullptr && chooser->isVisible()) troop_screen::later([] { troop_screen::setBottomMenuVisible(false); });
}

void NewBuildingWallLayer::onHide() {
    ScrollLayer::onHide();
    unhighlightAll();
}

void NewBuildingWallLayer::onExit() {
    for (engine::Widget* card : itemWidgets) {
        // The cards are taken out and their slots dropped together, so no later tap or highlight
        // reaches a removed card. A refresh after this fills the slots with new ones.
        if (card != nullptr) card->removeFromParent();
    }
    itemWidgets.clear();
    itemWidgets.shrink_to_fit();
    ScrollLayer::onExit();
}
