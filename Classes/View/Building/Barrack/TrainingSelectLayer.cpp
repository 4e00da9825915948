/*
 * Runs the panel on which the player chooses a number of units and trains them, over time or at
 * once for diamonds. setDataAndUpdate stores the record, and refreshView derives the largest count
 * from it, fills the card and continues with refresh4Unlock or refresh4Locked. onClick sends both
 * kinds of order through sendWaiting, which starts wait_ and redraws so that the buttons turn
 * grey. The next record ends that wait. The small functions at the end supply what differs by kind
 * of unit: its texts, its limit, its queue and its requests.
 */
#include "View/Building/Barrack/TrainingSelectLayer.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <new>
#include <utility>
#include <vector>

#include "2d/Sprite.h"
#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/LogController.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/TrainingQueue.h"
#include "Data/Battle/TrapQueue.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/Battle/BattleManager.h"
#include "Logic/Battle/Validator/SoldierTrainingResourceValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/Building/Barrack/TroopScreenWindows.h"
#include "View/Building/Barrack/TroopUnitPanel.h"
#include "View/Building/Barrack/TroopUnlock.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

// The live panels by serial: a late confirmation reaches none that is gone.
std::map<uint64_t, TrainingSelectLayer*>& livePanels() {
    // Never destroyed: screens leave it from their destructors, at the exit too.
    static auto* const panels = new std::map<uint64_t, TrainingSelectLayer*>();
    return *panels;
}
// Raised before each use, so a registered panel has a serial of 1 or more and the numbers do not
// repeat.
uint64_t g_nextSerial = 0;

// The row may be null for an id without config, so callers check it; the ConfigManager itself has
// to exist before a panel is used.
ArmConfig* armConfig(int id) { return ConfigManager::getInstance()->getArmConfig(id); }
ArmDesc* armDesc(int id) { return ConfigManager::getInstance()->getArmDesc(id); }

}  // namespace

TrainingSelectLayer* TrainingSelectLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) TrainingSelectLayer());
}

TrainingSelectLayer::~TrainingSelectLayer() {
    // Taking the panel out of both places keeps later notices and confirmations from reaching a
    // destroyed object.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    livePanels().erase(serial_);
}

bool TrainingSelectLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // A placeholder until the first record: refreshView replaces it with the largest count
    // allowed.
    selectedCount = 1;
    serial_ = ++g_nextSerial;
    livePanels()[serial_] = this;
    wait_.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // An error answer, the time-out or the connection's end gives the controls back.
    wait_.setOnEnd([this](RequestWait::End end) {
        if (RequestWait::lost(end)) {
            engine::Log::info("TrainingSelectLayer: no answer to the training request");
        }
        // An answered wait is left out on purpose: refreshView ends it itself and goes on to
        // redraw, so a refresh here would draw the old count first.
        if (end == RequestWait::End::Refused || RequestWait::lost(end)) refresh4Unlock();
    });
    const bool built = troop_panel::build(this, visibleSize, backdrop, rootWidget);
    // Per frame: the count chooser follows its slider.
    scheduleUpdate();
    // A layout that could not be built does not fail init; only the binding of the count input is
    // skipped.
    if (!built) return true;
    bindCountInput(game::ui::getWidget(rootWidget, "Panel_28"), "Slider_34", "TextField_45");
    return true;
}

int32_t TrainingSelectLayer::getOnClickEffect() { return 0; }

// A null record is ignored and the panel keeps showing the previous one.
void TrainingSelectLayer::setDataAndUpdate(std::shared_ptr<BarrackData> record) {
    if (record == nullptr) return;
    barrackData = std::move(record);
    refreshView();
}

void TrainingSelectLayer::refreshView() {
    if (!hasRecord()) return;
    // New data counts as the answer to whatever was sent. It must come before refresh4Unlock,
    // which greys the buttons for as long as wait_ is waiting.
    wait_.answered();
    const int unitId = this->unitId();
    ArmDesc* desc = armDesc(unitId);
    ArmConfig* config = armConfig(unitId);
    if (desc == nullptr || config == nullptr) return;
    // Never below 0: a full wall or an empty purse offer no count.
    maxCount = std::max(0, computeMaxCount());
    // The chooser opens at the largest count, not at 1. When that is 0, both order buttons are
    // drawn grey and onClick refuses to send.
    selectedCount = maxCount;
    if (!troop_panel::fillCard(rootWidget, *desc, *config, texts().upkeep, dismissButton)) return;
    if (unitUnlocked()) {
        refresh4Unlock();
    } else {
        refresh4Locked();
    }
}

// Draws all that depends on the chosen count: time, upkeep, costs and diamonds. It leaves
// selectedCount alone, so it can run again after a send or a failed wait without losing the
// player's choice.
void TrainingSelectLayer::refresh4Unlock() {
    if (!hasRecord() || rootWidget == nullptr) return;
    // The same panel object serves locked and unlocked kinds one after the other, so both the
    // shown and the hidden parts are set on each pass.
    for (const char* panel : {"Panel_17", "Panel_28", "Panel_39"}) game::ui::show(rootWidget, panel);
    game::ui::hide(rootWidget, "Panel_35");
    ArmConfig* config = armConfig(unitId());
    std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    if (config == nullptr || village == nullptr) return;
    const int n = selectedCount;
    // The same formula and the same count as the price in onClick, so the label and the
    // confirmation agree; change both together.
    const int diamonds = static_cast<int>(ItemConfig::diamondsForTraining(*config, n));
    engine::Widget* chooser = game::ui::getWidget(rootWidget, "Panel_28");
    if (chooser == nullptr) return;
    game::ui::setRawText(chooser, "Label_34",
                         getTimeDiffDeviationString(static_cast<int64_t>(config->getActualTimeTrain() * n)));
    engine::Widget* card = game::ui::getWidget(rootWidget, "Panel_5");
    if (card == nullptr) return;
    // Just for kinds whose texts ask for it. The minus marks a running cost: 200 units with an
    // upkeep of 3 show -600. The count is widened first, so the product does not overflow an int.
    if (texts().upkeep) {
        game::ui::setRawText(card, "Label_12",
                             "-" + toThousandSeparatorString(static_cast<long long>(n) * config->getUpkeep()));
    }
    troop_panel::showCosts(rootWidget, *village, *config, n, false);
    showCount();
    engine::Widget* actions = game::ui::getWidget(rootWidget, "Panel_39");
    if (actions == nullptr) return;
    game::ui::show(actions, "Button_40");
    game::ui::show(actions, "Button_41");
    game::ui::hide(actions, "Button_42");
    game::ui::setText(actions, "Label_42", texts().instantLabel);
    game::ui::setRawText(actions, "Label_44", toThousandSeparatorString(diamonds));
    // Both pointers are fetched again on each refresh, and onClick tests them for null because a
    // refresh may have returned before this point.
    instantButton = ui_get_child_button(actions, "Button_40");
    trainButton = ui_get_child_button(actions, "Button_41");
    if (trainButton != nullptr) game::ui::setButtonText(trainButton, texts().trainTitle);
    // Greyed without a count to choose and while a request waits.
    const bool usable = maxCount > 0 && !wait_.isWaiting();
    if (instantButton != nullptr) instantButton->setBright(usable);
    if (trainButton != nullptr) trainButton->setBright(usable);
}

void TrainingSelectLayer::refresh4Locked() {
    if (!hasRecord() || rootWidget == nullptr) return;
    troop_panel::showRequirements(rootWidget, unitId(), texts().buildingLevel);
}

void TrainingSelectLayer::update(float /*seconds*/) {
    updateSliderChanged();
}

// The callers' lambdas capture their locals by reference, so send has to run before this returns
// and must not be stored for later. The redraw after it greys the buttons when the request is
// under way and leaves them usable when it was refused.
void TrainingSelectLayer::sendWaiting(const std::function<void()>& send) {
    // Refused before it left: nothing to wait for.
    wait_.start(this, send);
    refresh4Unlock();
}

// A tap outside the layout is passed on with false. One inside is used up, even where it hits no
// button, so nothing beneath the panel reacts to it.
bool TrainingSelectLayer::onClick(engine::Touch* touch) {
    if (rootWidget == nullptr || !ui_is_clicked(rootWidget, touch)) return false;
    if (troop_panel::tapShortcuts(rootWidget, touch)) return true;
    if (!hasRecord()) return true;
    const int unitId = this->unitId();
    if (trainButton != nullptr && ui_button_is_clicked(trainButton, touch)) {
        troop_panel::playClick();
        // The grey look is only drawing; this test is what stops a second order or one for no
        // units.
        if (wait_.isWaiting() || selectedCount < 1) return true;
        std::shared_ptr<IQueue> queue = idleQueue();
        // No idle queue means that no timed order can start, so the player is offered a speed-up
        // of the running one and the chosen count is not sent.
        if (queue == nullptr) {
            const Texts& t = texts();
            const bool trap = t.dismissType == SoldierDismissLayer::kTraps;
            // Runs after this tap has been handled, when the panel may be gone. The lambdas
            // therefore copy the texts and the flag and do not capture this.
            troop_screen::later([t, trap] {
                troop_screen::confirmSpeedup(t.speedupTitle, t.speedupText, [t, trap] {
                    // The queue is looked up only when the player confirms, so the boost applies
                    // to the order running then and not to the one seen at the tap.
                    GameUser* user = GameUser::getInstance();
                    std::shared_ptr<IQueue> busy = trap ? std::shared_ptr<IQueue>(user->getDefaultTrapQueue())
                                                        : std::shared_ptr<IQueue>(user->getDefaultTrainingQueue());
                    troop_screen::showBoost(busy, t.queueKind, t.boostTitle);
                });
            });
            return true;
        }
        const int count = selectedCount;
        const int queueId = queue->getId();
        sendWaiting([&] { sendTimed(queueId, count); });
        // Written as soon as the request has been handed over, without waiting for its answer, and
        // only for soldiers.
        if (texts().dismissType == SoldierDismissLayer::kSoldiers) {
            LogController::getInstance()->logOperation(LogController::kOperationTraining, std::to_string(unitId),
                                                       std::to_string(count));
        }
        return true;
    }
    if (instantButton != nullptr && ui_button_is_clicked(instantButton, touch)) {
        troop_panel::playClick();
        if (selectedCount < 1 || wait_.isWaiting()) return true;
        ArmConfig* config = armConfig(unitId);
        if (config == nullptr) return true;
        const int price = static_cast<int>(ItemConfig::diamondsForTraining(*config, selectedCount));
        // Too few coins end the tap here, before a confirmation is opened.
        if (!hasEnoughCoins(price)) return true;
        // The confirmation can outlast the panel, so it carries the serial in place of this.
        const uint64_t serial = serial_;
        troop_screen::confirmInstant(getInstantQueueContent(price, texts().queueKind), price, [serial, unitId] {
            // The order is dropped if the panel is gone, if another request is waiting, or if the
            // panel has moved to another kind: a confirmation opened for unit 101 sends nothing
            // once the panel shows unit 205.
            const auto found = livePanels().find(serial);
            if (found == livePanels().end()) return;
            TrainingSelectLayer* self = found->second;
            // The count current when the player confirms.
            if (self->wait_.isWaiting() || !self->hasRecord() || self->unitId() != unitId) return;
            const int count = self->selectedCount;
            self->sendWaiting([&] { self->sendInstant(count); });
        });
        return true;
    }
    if (dismissButton != nullptr && ui_button_is_clicked(dismissButton, touch)) {
        troop_panel::playClick();
        // Read now and copied into the lambda, so the dismissal screen opens for the unit that was
        // tapped even if this panel changes or closes first.
        const int owned = ownedCount();
        const int type = texts().dismissType;
        troop_screen::later([unitId, owned, type] {
            SoldierDismissLayer::showDismissLayer(unitId, owned, type);
        });
        return true;
    }
    return true;
}

bool TrainingSelectLayer::hasRecord() const { return barrackData != nullptr; }
// Without a record the id is 0, an id for which showDismissLayer opens nothing.
int TrainingSelectLayer::unitId() const { return barrackData != nullptr ? barrackData->getSoldierId() : 0; }
int TrainingSelectLayer::ownedCount() const { return barrackData != nullptr ? barrackData->getSoldierNums() : 0; }
bool TrainingSelectLayer::unitUnlocked() const { return troop_unlock::isSoldierUnlock(barrackData.get()); }

// The smaller of what the resources allow and what the buildings allow: 340 and 200 give 200. The
// result can be below 0, which refreshView raises to 0.
int TrainingSelectLayer::computeMaxCount() const {
    return std::min(SoldierTrainingResourceValidator::getMaxNumber(unitId()), Building::getTrainingMax());
}

// Null when no queue is free; onClick takes that as the sign to offer a speed-up.
std::shared_ptr<IQueue> TrainingSelectLayer::idleQueue() const { return GameUser::getInstance()->getIdleTrainingQueue(); }

void TrainingSelectLayer::sendTimed(int queueId, int count) {
    BattleManager::getInstance()->doSoldierTraining(queueId, unitId(), count);
}

// Needs no idle queue, so onClick does not ask for one on this path and an instant order can go
// out while a timed one runs.
void TrainingSelectLayer::sendInstant(int count) {
    BattleManager::getInstance()->doSoldierTrainingImmediate(0, unitId(), count);
}

const TrainingSelectLayer::Texts& TrainingSelectLayer::texts() const {
    // Filled by position, so the order must match the fields of Texts; two strings swapped here
    // would still compile. Being static, it outlives the panel and the returned reference stays
    // valid.
    static const Texts soldiers{"B100011", "B100012", "140705", "A200002", "A200003", 3, "201803",
                                SoldierDismissLayer::kSoldiers, true};
    return soldiers;
}
