// The hospital screen's healing plan: its automatic choice, its totals and
// price, the two panels that show them and the two heal requests.
#include "View/Building/Hospital/NewBuildingHospitalLayer.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Battle/BarrackData.h"
#include "Data/Battle/HospitalData.h"
#include "Data/Building/Building.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/Battle/BattleManager.h"
#include "View/Building/Barrack/TroopScreenWindows.h"
#include "View/UIManager.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

using N = NewBuildingHospitalLayer::Names;

}  // namespace

// Replaces the whole plan, so counts picked by hand in the chooser are lost. Without a hospital
// record or a village it returns early and the previous plan stays. The panels are not redrawn
// here; updateCostInfo and updateInfoWidget show the new plan when they next run.
void NewBuildingHospitalLayer::autoSelectCuringSoldiers() {
    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<HospitalData> record = user->getHospitalData();
    if (record == nullptr || user->getVillage() == nullptr) return;
    std::vector<std::pair<int, int>> wounded;
    for (const auto& entry : record->getInjuredSoldiers()) {
        // A null entry is skipped. The pairs keep the record's iteration order, which matters
        // because the automatic choice visits the kinds in the order given.
        if (entry.second) wounded.emplace_back(entry.first, entry.second->getSoldierNums());
    }
    curingPlan = healing_plan::autoSelect(wounded, healing_plan::cityStocks(), &healing_plan::tableCost);
}

// All six results are plain doubles filled by position, with wood before stone, so a caller that
// swaps two of them still compiles and gets the wrong resource.
void NewBuildingHospitalLayer::getTotalCostResource(double& wood, double& stone, double& iron, double& food,
                                                    double& gold, double& time) const {
    const healing_plan::Totals sum = healing_plan::totals(curingPlan, &healing_plan::tableCost);
    wood = sum.wood;
    stone = sum.stone;
    iron = sum.iron;
    food = sum.food;
    gold = sum.gold;
    time = sum.seconds;
}

int NewBuildingHospitalLayer::getPlanCuringCount() const { return healing_plan::count(curingPlan); }

// Worked out afresh from the plan on each call, by the same totals and price functions as the
// action panel's label, so the sum checked before an instant heal matches the one shown for the
// same plan.
int NewBuildingHospitalLayer::getPlanPrice() const {
    return healing_plan::price(healing_plan::totals(curingPlan, &healing_plan::tableCost));
}

// Nothing here follows the plan by itself: after a change to curingPlan this must run again, or
// the label keeps the old price and time.
void NewBuildingHospitalLayer::updateCostInfo() {
    if (actionPanelWidget == nullptr) return;
    const healing_plan::Totals sum = healing_plan::totals(curingPlan, &healing_plan::tableCost);
    game::ui::setRawText(actionPanelWidget, N::kPrice, toThousandSeparatorString(healing_plan::price(sum)));
    // The cast drops the fraction of a second: 90.7 becomes 90.
    game::ui::setRawText(actionPanelWidget, N::kTime,
                         getTimeDiffDeviationString(static_cast<int64_t>(sum.seconds)));
}

void NewBuildingHospitalLayer::updateInfoWidget() {
    if (infoWidget == nullptr) return;
    // Placed and shown before the record is looked up, so the panel appears even while there is no
    // record. The position is measured from the layer's top: a height of 1000 puts it at 880.
    infoWidget->setPosition(engine::Vec2(0, getBuildingChildLayerHeight() - kInfoDrop));
    infoWidget->setVisible(true);
    const std::shared_ptr<HospitalData> record = GameUser::getInstance()->getHospitalData();
    // Without a record the panel keeps what it showed.
    if (record == nullptr) return;
    const int capacity = Building::getHealingMax();
    const int wounded = record->getInjuredCount();
    const healing_plan::Totals sum = healing_plan::totals(curingPlan, &healing_plan::tableCost);

    // The labels are looked up inside their own sub-panel, not from the root of the layout.
    engine::Widget* totals = game::ui::getWidget(infoWidget, N::kTotalsPanel);
    game::ui::setText(totals, N::kTotalsTitle, "140801");
    game::ui::setRawText(totals, N::kStoneTotal, num_to_text(sum.stone));
    game::ui::setRawText(totals, N::kWoodTotal, num_to_text(sum.wood));
    game::ui::setRawText(totals, N::kIronTotal, num_to_text(sum.iron));
    game::ui::setRawText(totals, N::kFoodTotal, num_to_text(sum.food));
    game::ui::setRawText(totals, N::kGoldTotal, num_to_text(sum.gold));

    engine::Widget* panel = game::ui::getWidget(infoWidget, N::kCapacityPanel);
    game::ui::setText(panel, N::kCapacityText, "900300",
                      std::vector<std::string>{toThousandSeparatorString(wounded), toThousandSeparatorString(capacity)});
    game::ui::setRawText(panel, N::kPlanCount, toThousandSeparatorString(getPlanCuringCount()));
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(panel, N::kCapacityBar)) {
        // Dividing as double keeps the fraction that integer division would lose: 150 wounded with
        // a capacity of 600 give 25 percent. A capacity of zero or less shows an empty bar instead
        // of dividing by it.
        bar->setPercent(capacity > 0 ? static_cast<float>(static_cast<double>(wounded) / capacity * 100.0) : 0.0f);
    }
}

// Does nothing while another request is outstanding, since the screen has one wait and one
// spinner. The plan is read through this when the send runs, not copied beforehand.
void NewBuildingHospitalLayer::doHeal() {
    if (waiting_ != Waiting::None) return;
    sendWaiting(Waiting::Heal, healButton, [this] { BattleManager::getInstance()->doSoldierRecover(curingPlan); });
}

// Runs in two steps: the price is checked and shown now, and the request goes out only from the
// confirmation's callback. The guard ties that callback to the layer's life, as the window can
// outlast the layer.
void NewBuildingHospitalLayer::doInstantHeal() {
    if (waiting_ != Waiting::None) return;
    const int price = getPlanPrice();
    // Short of gems: the out-of-gems window shows, nothing else.
    if (!hasEnoughCoins(price)) return;
    troop_screen::confirmInstant(getInstantQueueContent(price, kHelpQueueType), price,
                                 life_.guard([this] {
                                     // Checked a second time because another request may have
                                     // started while the confirmation was open.
                                     if (waiting_ != Waiting::None) return;
                                     // The plan as it stands when the player confirms.
                                     sendWaiting(Waiting::InstantHeal, instantHealButton, [this] {
                                         BattleManager::getInstance()->doSoldierRecoverImmediate(curingPlan);
                                     });
                                 }));
}
