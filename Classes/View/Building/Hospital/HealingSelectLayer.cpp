/*
 * Lets the player pick how many wounded of one unit kind to heal and writes that number into a
 * healing plan owned by the caller or by the panel itself. setDataAndUpdate stores the kind and
 * the plan's address, then refreshView works out the upper bound, resets the count and draws
 * either the unlocked or the locked form. While the panel lives, update polls the slider, and a
 * changed count comes back through refreshCount to refresh4Unlock. A tap on confirm stores the
 * count and posts a notice, which the hospital screen answers by hiding the panel and redrawing
 * its list.
 */
#include "View/Building/Hospital/HealingSelectLayer.h"

#include <algorithm>
#include <climits>
#include <new>
#include <string>
#include <utility>

#include "Config/Arm/ArmConfig.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "View/Building/Barrack/SoldierDismissLayer.h"
#include "View/Building/Barrack/TroopScreenWindows.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

using N = HealingSelectLayer::Names;

ArmConfig* armConfig(int id) { return ConfigManager::getInstance()->getArmConfig(id); }

// Whole units of a stock at a price, within an int.
int unitsFor(double stock, double price) {
    // The price must be above 0; getMaxCureNum checks that before calling.
    const double units = stock / price;
    // Compared as a double before the cast, because casting a value outside int's range is
    // undefined behaviour.
    if (units >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (units <= 0) return 0;
    return static_cast<int>(units);
}

}  // namespace

HealingSelectLayer* HealingSelectLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) HealingSelectLayer());
}

HealingSelectLayer::~HealingSelectLayer() = default;

bool HealingSelectLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    selectedCount = 1;
    scheduleUpdate();
    // A failed build still returns true, so the layer exists without its widgets; while rootWidget
    // is null, refreshView draws nothing and onClick answers false.
    if (!troop_panel::build(this, visibleSize, gradientLayer, rootWidget)) return true;
    rootWidget->setLocalZOrder(500);
    bindCountInput(game::ui::getWidget(rootWidget, N::kCountPanel), N::kSlider, N::kField);
    engine::Widget* actions = game::ui::getWidget(rootWidget, N::kActions);
    // The layout comes from the shared unit panel, so the action widgets that have no part in
    // healing are hidden first.
    for (const char* name : {"Button_40", "Button_41", "Label_42", "Image_43", "Label_44", "Image_45"}) {
        game::ui::hide(actions, name);
    }
    game::ui::show(actions, N::kConfirm);
    confirmButton = ui_get_child_button(actions, N::kConfirm);
    if (confirmButton != nullptr) game::ui::setButtonText(confirmButton, "B100017");
    return true;
}

int32_t HealingSelectLayer::getOnClickEffect() { return 0; }

// Runs each frame because init calls scheduleUpdate; without that call slider moves would not be
// picked up here.
void HealingSelectLayer::update(float /*seconds*/) { updateSliderChanged(); }

// Only the address of the plan is kept, so confirm writes straight into the caller's map. A null
// kind returns before anything changes, leaving the earlier kind and plan in place.
void HealingSelectLayer::setDataAndUpdate(std::shared_ptr<BarrackData> kind, Plan& plan) {
    if (kind == nullptr) return;
    soldierData = std::move(kind);
    curingPlan = &plan;
    refreshView();
}

void HealingSelectLayer::setDataAndUpdate(std::shared_ptr<BarrackData> kind) { setDataAndUpdate(std::move(kind), ownPlan_); }

// The smallest limit wins. With 500 wounded, 1000 wood at 4 each and 900 iron at 10 each, the
// limits are 500, 250 and 90, so the result is 90. What other kinds in the plan would spend is not
// subtracted.
int HealingSelectLayer::getMaxCureNum() const {
    if (soldierData == nullptr) return 0;
    const int unitId = soldierData->getSoldierId();
    const ArmConfig* config = armConfig(unitId);
    GameUser* user = GameUser::getInstance();
    std::shared_ptr<Village> village = user->getVillage();
    std::shared_ptr<HospitalData> hospital = user->getHospitalData();
    if (config == nullptr || village == nullptr || hospital == nullptr) return 0;
    // The wounded count is looked up by id in the current hospital record, not taken from
    // soldierData, so a refresh after new data arrives uses the new number.
    const auto wounded = hospital->getInjuredSoldiers().find(unitId);
    if (wounded == hospital->getInjuredSoldiers().end() || wounded->second == nullptr) return 0;
    int most = std::max(0, wounded->second->getSoldierNums());
    const std::pair<double, double> prices[] = {
        {village->getWood(), config->getHealWood()}, {village->getIron(), config->getHealIron()},
        {village->getFood(), config->getHealFood()}, {village->getGold(), config->getHealGold()},
        {village->getStone(), config->getHealStone()},
    };
    for (const auto& [stock, price] : prices) {
        // A price of 0 means the resource is not needed, and skipping it also avoids a division by
        // zero.
        if (price > 0) most = std::min(most, unitsFor(stock, price));
    }
    return most;
}

// The bound and the zero count are set before anything is drawn, since the drawing below reads
// them.
void HealingSelectLayer::refreshView() {
    if (soldierData == nullptr || rootWidget == nullptr) return;
    const int unitId = soldierData->getSoldierId();
    ArmDesc* desc = ConfigManager::getInstance()->getArmDesc(unitId);
    ArmConfig* config = armConfig(unitId);
    // A kind without its table rows leaves the panel as it was.
    if (desc == nullptr || config == nullptr) return;
    maxCount = getMaxCureNum();
    selectedCount = 0;
    if (!troop_panel::fillCard(rootWidget, *desc, *config, true, dismissButton)) return;
    engine::Widget* card = game::ui::getWidget(rootWidget, N::kCard);
    game::ui::show(card, "Label_11");
    game::ui::show(card, N::kUpkeep);
    if (soldierData->getUnlock() != 0) {
        refresh4Unlock();
    } else {
        refresh4Locked();
    }
}

// Redraws everything that depends on the count. It runs from refreshView and again on each
// refreshCount, so it must not reset selectedCount.
void HealingSelectLayer::refresh4Unlock() {
    if (rootWidget == nullptr) return;
    for (const char* panel : {"Panel_17", N::kCountPanel, N::kActions}) game::ui::show(rootWidget, panel);
    game::ui::hide(rootWidget, "Panel_35");
    const ArmConfig* config = soldierData != nullptr ? armConfig(soldierData->getSoldierId()) : nullptr;
    std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    const int n = selectedCount;
    if (config != nullptr && village != nullptr) {
        // Multiplied before the fraction is cut: 3 units at 1.5 seconds give 4.5 and show as 4,
        // where cutting first would give 3.
        const int64_t seconds = static_cast<int64_t>(config->getActualTimeHeal() * n);
        engine::Widget* counts = game::ui::getWidget(rootWidget, N::kCountPanel);
        game::ui::show(counts, N::kTime);
        game::ui::setRawText(counts, N::kTime, getTimeDiffDeviationString(seconds));
        engine::Widget* card = game::ui::getWidget(rootWidget, N::kCard);
        game::ui::show(card, N::kUpkeep);
        // Widened to long long before multiplying, so a large count cannot overflow an int.
        game::ui::setRawText(card, N::kUpkeep,
                             "-" + num_to_text<long long>(static_cast<long long>(n) * config->getUpkeep()));
        troop_panel::showCosts(rootWidget, *village, *config, n, true);
    }
    showCount();
    if (confirmButton != nullptr) confirmButton->setBright(n > 0);
}

void HealingSelectLayer::refresh4Locked() {
    if (rootWidget == nullptr || soldierData == nullptr) return;
    troop_panel::showRequirements(rootWidget, soldierData->getSoldierId(), kBuildingLevelKey);
}

// Replaces the kind's earlier entry instead of adding to it, so confirming 20 after 50 leaves 20.
// The plan is written before the notice is posted because the observer redraws from it.
void HealingSelectLayer::confirm() {
    if (soldierData == nullptr) return;
    const int unitId = soldierData->getSoldierId();
    (*curingPlan)[unitId] = selectedCount;
    engine::NotificationCenter::getInstance().postNotification(kRecoverSoldiersAdded);
}

// Returns false when the touch misses the panel, which the hospital screen takes as the sign to
// hide it. Any touch inside is kept, even on an empty spot, so it does not close the panel.
bool HealingSelectLayer::onClick(engine::Touch* touch) {
    if (rootWidget == nullptr || !ui_is_clicked(rootWidget, touch)) return false;
    if (troop_panel::tapShortcuts(rootWidget, touch)) return true;
    if (confirmButton != nullptr && ui_button_is_clicked(confirmButton, touch)) {
        troop_panel::playClick();
        confirm();
        return true;
    }
    if (dismissButton != nullptr && ui_button_is_clicked(dismissButton, touch)) {
        troop_panel::playClick();
        if (soldierData == nullptr) return true;
        const int unitId = soldierData->getSoldierId();
        // Both numbers are copied into the callback, so it does not need this panel or its kind to
        // be alive when it runs.
        const int wounded = soldierData->getSoldierNums();
        // After this tap has been handled: the dismiss screen takes the next touches.
        troop_screen::later([unitId, wounded] {
            SoldierDismissLayer::showDismissLayer(unitId, wounded, SoldierDismissLayer::kWounded);
        });
        return true;
    }
    // The rest of the panel still takes the touch.
    return true;
}
