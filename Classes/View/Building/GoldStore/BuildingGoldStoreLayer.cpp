/*
 * Builds one row per deposit offer from the building's config and lets the single bank record
 * decide which row shows a running or finished deposit. updateBuilding stores the ids and requests
 * the record; the notices in kNotices then lead to updateGoldStore, which throws the rows away and
 * makes them again. Between rebuilds updatePerSecond refreshes just the row whose tag equals the
 * record's receipt. The tag is the offer's index, and onClick hands it to the deposit screen, so
 * rows, tags and the config's offer order must stay in step.
 */
#include "View/Building/GoldStore/BuildingGoldStoreLayer.h"

#include <string>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Building/Building.h"
#include "Data/User/GoldStoreDepositData.h"
#include "Constants/ResponseConstants.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/GoldStore/BuildingGoldStoreDepositLayer.h"
#include "View/Building/GoldStore/GoldStoreOffer.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kDetailsLayout = "mission_new_06_1";
constexpr const char* kRowLayout = "coffers_new_1_1";
// Height kept free at the bottom of the scroll area; the details bar is placed at this same y.
constexpr float kBottomBorder = 150;
// Each of these notices leads to a full rebuild of the rows, since any of them may change which
// offer holds the deposit or its state.
constexpr const char* kNotices[] = {notice::kUiGoldStoreDataUpdated, notice::kUiGoldStoreDepositUpdated,
                                    notice::kUiGoldStoreDepositCompleted, notice::kUiGoldStoreDepositCanceled};

// A missing panel is logged but still returned as null, so callers have to check the result.
engine::Widget* panelOf(engine::Widget* row, const char* name) {
    engine::Widget* panel = ui_get_child_widget(row, name);
    if (panel == nullptr) ENGINE_ASSERT_LOG();
    return panel;
}

// The two panels exclude each other. "Panel_text1" serves the idle row; "Panel_text2" serves both
// the running and the finished deposit, which is why those two states can follow each other
// without switching panels.
void showPanels(engine::Widget* row, bool withDeposit) {
    if (engine::Widget* idle = panelOf(row, "Panel_text1")) idle->setVisible(!withDeposit);
    if (engine::Widget* running = panelOf(row, "Panel_text2")) running->setVisible(withDeposit);
}

}  // namespace

BuildingGoldStoreLayer* BuildingGoldStoreLayer::create() { return buildingChildLayerCreate<BuildingGoldStoreLayer>(); }

// The observers added in init capture this, so they must be gone before the layer is.
BuildingGoldStoreLayer::~BuildingGoldStoreLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

// The borders are set before anything else because updateGoldStore later starts its height sum
// from them.
bool BuildingGoldStoreLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getBuildingChildLayerTopBorder(), kBottomBorder);
    resize();
    updateMoreInfo();
    for (const char* name : kNotices) {
        engine::NotificationCenter::getInstance().addObserver(
            this, [this](const engine::Notice&) { updateGoldStore(); }, name);
    }
    schedule([this](float delta) { updatePerSecond(delta); }, 1.0f, "gold_store_second");
    return true;
}

// Reads the bar and selects its "Panel_4" variant. detailsButton stays null when the bar or the
// button is missing, and onClick checks for that.
void BuildingGoldStoreLayer::updateMoreInfo() {
    WidgetPoolList pool;
    addPoolWidget(this, &pool, detailsBar, std::string("new/") + kDetailsLayout, engine::Vec2(0, kBottomBorder));
    if (detailsBar == nullptr) return;
    // Keeps the bar drawn above the rows, which are added later and scroll beneath it.
    detailsBar->setLocalZOrder(9999);
    engine::Widget* panel = panelOf(detailsBar, "Panel_4");
    if (panel != nullptr) panel->setVisible(true);
    if (engine::Widget* other = panelOf(detailsBar, "Panel_5")) other->setVisible(false);
    detailsButton = ui_get_child_button(panel, "Button_3");
    if (detailsButton == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setButtonText(detailsButton, "B100191");
}

// The ids are stored before the request goes out, because updateGoldStore looks the config up by
// configId when the answer arrives. A building without config or desc leaves the former ids in
// place.
void BuildingGoldStoreLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    const std::shared_ptr<BuildingConfig> config = building->getBuildingConfig();
    const std::shared_ptr<BuildingDesc> desc = building->getBuildingDesc();
    if (config == nullptr || desc == nullptr) return;
    buildingId = building->getId();
    configId = config->getId();
    descId = desc->getId();
    // A refresh while the record is on its way sends nothing more.
    if (RequestingSprite::hasRequestingSprite(this)) return;
    RequestingSprite::addRequestingSprite(this, notice::kUiGoldStoreDataUpdated, "", LOGIC_ERROR_MESSAGE, "", "",
                                          nullptr, [] { UserManager::getInstance()->doGetBankInfo(); });
}

// The details button is tested before the rows, so where the bar covers a row the bar wins. True
// means the tap is used up, even when the deposit screen could not be made.
bool BuildingGoldStoreLayer::onClick(engine::Touch* touch) {
    if (detailsButton != nullptr && ui_button_is_clicked(detailsButton, touch)) {
        NewBuildingDetailPopupLayer::showBuildingDetailInfo(buildingId, descId);
        return true;
    }
    for (engine::Widget* row : rows) {
        if (!ui_is_clicked(row, touch)) continue;
        BuildingGoldStoreDepositLayer* screen = BuildingGoldStoreDepositLayer::create();
        if (screen == nullptr) return true;
        // The screen gets its building and offer before it is opened; the row's tag is the offer
        // index.
        screen->updateDeposit(buildingId, configId, row->getTag());
        UIManager::getInstance()->openLayer(screen);
        return true;
    }
    return false;
}

// Rebuilds the whole list. With no config or no offers it returns before touching anything, so the
// rows already shown remain.
void BuildingGoldStoreLayer::updateGoldStore() {
    const std::shared_ptr<BuildingConfig> config = BuildingConfig::getBuildingConfig(configId);
    if (config == nullptr || config->getDepositConfigs().empty()) return;
    // Running total of the content height: it starts with both borders and grows by each row. With
    // rows 120 high, the second row's top lies 120 below the first's.
    actualHeight = topBorder + bottomBorder;
    // rows holds plain pointers that do not keep the widgets alive, so the list is emptied
    // together with their removal; otherwise the timer or a tap could reach a removed row.
    for (engine::Widget* row : rows) row->removeFromParent();
    std::vector<engine::Widget*>().swap(rows);

    const std::shared_ptr<GoldStoreDepositData> record = gold_store::deposit();
    int index = 0;
    for (const DepositConfig& offer : config->getDepositConfigs()) {
        engine::Widget* row = nullptr;
        addWidget(container, row, std::string("new/") + kRowLayout, engine::Vec2(0, viewHeight - actualHeight));
        // Stops at the first row that cannot be made, so the rows present still match offers 0, 1,
        // 2 and so on without a gap.
        if (row == nullptr) break;
        // Anchored at the top left, so the y given above is the row's upper edge.
        row->setAnchorPoint(engine::Vec2(0, 1));
        actualHeight += row->getContentSize().height;
        rows.push_back(row);
        row->setTag(index);
        game::ui::setImage(row, "Image_icon", "icon_bank_list_" + std::to_string(index + 1));
        // The record's receipt is compared with the offer index. A receipt of 2 gives the record
        // to the third row; the others get null and are drawn as idle.
        const bool ours = record != nullptr && record->getReceipt() == index;
        updateDespoit(row, offer, ours ? record.get() : nullptr);
        ++index;
    }
    // Comes last because the content height is known only after every row has been added.
    resize();
}

// No record counts as idle. A record in none of the three states leaves the row as its layout made
// it.
void BuildingGoldStoreLayer::updateDespoit(engine::Widget* row, const DepositConfig& offer,
                                           const GoldStoreDepositData* record) {
    if (record == nullptr || record->isIdle()) {
        updateIdleDespoit(row, offer);
    } else if (record->isProcessing()) {
        updateProcessingDespoit(row, offer, *record);
    } else if (record->isFinished()) {
        updateFinishedDespoit(row, offer);
    }
}

void BuildingGoldStoreLayer::updateDespoitInfo(engine::Widget* panel, const DepositConfig& offer) {
    if (panel == nullptr) return;
    game::ui::setText(panel, "Label_top", "143600");
    // para3 is cut to a whole number for display, so 7.9 would read 7.
    game::ui::setText(panel, "Label_time", "143601", std::vector<std::string>{std::to_string(static_cast<int>(offer.para3))});
    game::ui::setText(panel, "Label_s", "143602", std::vector<std::string>{gold_store::ratePercentText(offer.para4)});
}

void BuildingGoldStoreLayer::updateIdleDespoit(engine::Widget* row, const DepositConfig& offer) {
    showPanels(row, false);
    updateDespoitInfo(ui_get_child_widget(row, "Panel_text1"), offer);
}

// Used on a rebuild: chooses the panel and fills in the terms, then leaves bar and time to the
// shorter overload, which updatePerSecond also calls on its own.
void BuildingGoldStoreLayer::updateProcessingDespoit(engine::Widget* row, const DepositConfig& offer,
                                                     const GoldStoreDepositData& record) {
    showPanels(row, true);
    updateDespoitInfo(ui_get_child_widget(row, "Panel_text2"), offer);
    updateProcessingDespoit(row, record);
}

void BuildingGoldStoreLayer::updateProcessingDespoit(engine::Widget* row, const GoldStoreDepositData& record) {
    engine::Widget* panel = ui_get_child_widget(row, "Panel_text2");
    // dynamic_cast of a null pointer gives null, so a missing widget and one of another type end
    // in the same check.
    auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(panel, "ProgressBar_20"));
    if (bar == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    bar->setVisible(true);
    bar->setPercent(static_cast<float>(gold_store::progressPercent(record)));
    // The record's times are in seconds, as progressPercent compares them with serverNowSeconds;
    // the factor 1000 turns the end time into milliseconds.
    game::ui::setRawText(panel, "Label_t", getTimestampDeviationString(record.getEndTime() * 1000, true));
}

void BuildingGoldStoreLayer::updateFinishedDespoit(engine::Widget* row, const DepositConfig& offer) {
    showPanels(row, true);
    updateDespoitInfo(ui_get_child_widget(row, "Panel_text2"), offer);
    updateFinishedDespoit(row);
}

// The bar is set to a fixed 100 instead of being computed from the clock. A missing bar is logged,
// yet the label is still written.
void BuildingGoldStoreLayer::updateFinishedDespoit(engine::Widget* row) {
    engine::Widget* panel = ui_get_child_widget(row, "Panel_text2");
    auto* bar = dynamic_cast<engine::LoadingBar*>(ui_get_child_widget(panel, "ProgressBar_20"));
    if (bar != nullptr) {
        bar->setVisible(true);
        bar->setPercent(100);
    } else {
        ENGINE_ASSERT_LOG();
    }
    game::ui::setText(panel, "Label_t", "143603");
}

// Reads the record anew on each tick, so a row turns to finished once the record reports it. An
// idle record changes nothing here; going back to the idle panel takes a rebuild.
void BuildingGoldStoreLayer::updatePerSecond(float /*delta*/) {
    const std::shared_ptr<GoldStoreDepositData> record = gold_store::deposit();
    if (record == nullptr) return;
    for (engine::Widget* row : rows) {
        if (row->getTag() != record->getReceipt()) continue;
        if (record->isProcessing()) {
            updateProcessingDespoit(row, *record);
        } else if (record->isFinished()) {
            updateFinishedDespoit(row);
        }
    }
}
