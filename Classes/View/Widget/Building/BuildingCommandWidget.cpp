/*
 * Shows the command panel of a building or technology, either timed with an instant option or
 * instant only, and swaps it for a progress panel while a research runs. The update methods record
 * the mode and the ids and fill the matching panel. onClick then finds the button hit, and the
 * mode selects which callback receives those ids. While a research is shown, update() refreshes it
 * every frame and tells the parent screen when its queue is no longer busy.
 */
#include "View/Widget/Building/BuildingCommandWidget.h"

#include <cmath>
#include <new>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Science/ScienceConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/BuildingController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/GameUser.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/Village.h"
#include "View/Building/Detail/NewBuildingDetailPopupLayer.h"
#include "View/Building/NewBuildingUpgradeLayer.h"
#include "View/Widget/Building/BuildingRowWidgets.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"

namespace {

constexpr const char* kSource = "Classes/View/Widget/Building/BuildingCommandWidget";

// Sets the text only when the child is found. The function and line are those of the caller,
// handed on to the lookup.
void commandSetRaw(engine::Widget* root, const char* name, const std::string& text, const char* function, int line) {
    if (building_rows::child(root, name, kSource, function, line) != nullptr) game::ui::setRawText(root, name, text);
}
// A macro, because __func__ and __LINE__ have to expand at the place of use. Inside a plain
// function they would name the helper instead.
#define COMMAND_RAW(root, name, text) commandSetRaw((root), (name), (text), __func__, __LINE__)

void commandSetBright(engine::Widget* root, const char* name, bool bright, const char* function, int line) {
    if (engine::Widget* w = building_rows::child(root, name, kSource, function, line)) w->setBright(bright);
}
#define COMMAND_BRIGHT(root, name, bright) commandSetBright((root), (name), (bright), __func__, __LINE__)

void commandSetPercent(engine::Widget* root, const char* name, float percent, const char* function, int line) {
    // The cast gives null both for a missing child and for one that is not a loading bar, so
    // either case ends here.
    auto* bar = dynamic_cast<engine::LoadingBar*>(building_rows::child(root, name, kSource, function, line));
    if (bar == nullptr) return;
    bar->setVisible(true);
    bar->setPercent(percent);
}
#define COMMAND_PERCENT(root, name, percent) commandSetPercent((root), (name), (percent), __func__, __LINE__)

// Gives the queue working on this technology. Null covers a missing city manager, no queue and a
// queue that is not busy, so callers need a single test.
std::shared_ptr<ResearchQueue> busyQueueOf(int techId) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    std::shared_ptr<ResearchQueue> queue = city != nullptr ? city->getResearchQueueByTechId(techId) : nullptr;
    return queue && queue->isBusy() ? queue : nullptr;
}

double gems() {
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    // Without a village the balance counts as 0.
    return village ? village->getDiamond() : 0;
}

// Shows the timed command's panel with its time and its time after effects;
// the panel, or null.
engine::Widget* showTimedPanel(engine::Widget* command, const char* timeKey, int time, const char* actualKey,
                               double actualTime) {
    // Exactly one of the two panels is to be shown, since onClick reads their visibility to decide
    // which buttons to test.
    BUILDING_SHOW(command, "Panel_button", true);
    BUILDING_SHOW(command, "Panel_no", false);
    engine::Widget* panel = BUILDING_CHILD(command, "Panel_button");
    if (panel == nullptr) return nullptr;
    BUILDING_TEXT(panel, "Label_26", timeKey);
    COMMAND_RAW(panel, "Label_27", getTimeDiffDeviationString(time));
    BUILDING_TEXT(panel, "Label_28", actualKey);
    // The cast cuts off the fraction: 89.7 is shown as 89.
    COMMAND_RAW(panel, "Label_29", getTimeDiffDeviationString(static_cast<int64_t>(actualTime)));
    return panel;
}

// Shows the instant command's panel at its gem price, its button bright when
// enabled; the panel, or null.
engine::Widget* showInstantPanel(engine::Widget* command, bool enabled, double price) {
    BUILDING_SHOW(command, "Panel_button", false);
    BUILDING_SHOW(command, "Panel_no", true);
    engine::Widget* panel = BUILDING_CHILD(command, "Panel_no");
    if (panel == nullptr) return nullptr;
    COMMAND_BRIGHT(panel, "Button_25", enabled);
    BUILDING_SHOW(panel, "Image_32", !enabled);
    // The fraction is cut off here too, so a price of 120.9 reads as 120.
    COMMAND_RAW(panel, "Label_31", num_to_english_text(static_cast<int64_t>(price)));
    return panel;
}

}  // namespace

BuildingCommandWidget* BuildingCommandWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingCommandWidget());
}

BuildingCommandWidget::~BuildingCommandWidget() {
    // Dropping the callbacks first releases whatever they captured before the members and the base
    // class are torn down.
    onInstantConstructClicked = nullptr;
    onConstructClicked = nullptr;
    onInstantUpgradeClicked = nullptr;
    onUpgradeClicked = nullptr;
    onInstantResearchClicked = nullptr;
    onResearchClicked = nullptr;
    onResearchCancelClicked = nullptr;
    onResearchBoostClicked = nullptr;
}

// Loads only the command panel; the research progress panel waits until initResearchQueueWidget
// needs it. The widget takes its size from the loaded layout, and init succeeds even if that
// layout is absent.
bool BuildingCommandWidget::init() {
    if (!UIWidget::init()) return false;
    addPoolWidget(this, &pool, commandWidget, kCommandLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (commandWidget != nullptr) setContentSize(commandWidget->getContentSize());
    // Needed for update() to be called each frame, which drives the research progress.
    scheduleUpdate();
    return true;
}

void BuildingCommandWidget::fillHeader(engine::Widget* root, const std::string& icon, int level, int maxLevel) {
    game::ui::setImage(root, "Image_8", icon);
    // The level becomes a float before the division, so level 1 of 30 gives about 3.33 and not 3.
    // A maximum of 0 gives an empty bar instead of a division by zero.
    COMMAND_PERCENT(root, "ProgressBar_11", maxLevel != 0 ? static_cast<float>(level) * 100 / maxLevel : 0.0f);
    COMMAND_RAW(root, "Label_lv", std::to_string(level) + "/" + std::to_string(maxLevel));
}

// Relies on buildingType, so the type has to be set before this is called. Without a description
// the header keeps what it showed.
void BuildingCommandWidget::updateBuildingInfo(int level) {
    const std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    if (!desc) return;
    fillHeader(commandWidget, desc->getIcon(), level, desc->getMaxLevel());
}

// Fills the header for a technology. False means there is no description or no next config, and
// the header is then left unchanged. A technology without player data counts as level 0.
bool BuildingCommandWidget::fillScienceHeader(engine::Widget* root, int id) {
    const ScienceInfoWrapper wrapper = BuildingController::getInstance()->getScienceInfoWrapper(id);
    if (wrapper.desc == nullptr || wrapper.nextConfig == nullptr) return false;
    fillHeader(root, wrapper.desc->getIcon(), wrapper.techData ? wrapper.level : 0, wrapper.maxLevel);
    return true;
}

// Call this after updateCommand or updateInstantCommand. Those take the building type from the
// config and write level 0 into the header, and this call then puts in the real level: "0/10"
// becomes "4/10" for a level 4 building. In the opposite order the 0 would stay.
void BuildingCommandWidget::setBuildingDataId(int buildingId) {
    buildingDataId = buildingId;
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (const std::shared_ptr<Building> building = city != nullptr ? city->getBuilding(buildingId) : nullptr) {
        updateBuildingInfo(building->getLevel());
    }
}

bool BuildingCommandWidget::beginBuildingCommand(int newMode, const std::shared_ptr<BuildingConfig>& config) {
    // Checked before anything is changed, so a refused config leaves the former command on screen
    // and still working with its own ids.
    if (!config || !BuildingConfigManager::getInstance()->getBuildingDesc(config->getType())) return false;
    mode = newMode;
    buildingType = config->getType();
    if (commandWidget != nullptr) commandWidget->setVisible(true);
    if (researchQueueWidget != nullptr) researchQueueWidget->setVisible(false);
    // Level 0 suits a building yet to be constructed. For an existing one, setBuildingDataId
    // corrects it.
    updateBuildingInfo(0);
    return true;
}

// Shows the timed command together with the gem price of the instant one. In this panel
// "Button_15" starts the timed command and "Button_14" the instant one, as onClick maps them.
// Modes other than construct and upgrade keep the former title and button caption.
void BuildingCommandWidget::updateCommand(int newMode, const std::shared_ptr<BuildingConfig>& config) {
    if (!beginBuildingCommand(newMode, config)) return;
    engine::Widget* panel =
        showTimedPanel(commandWidget, "140100", config->getTime(), "140101", config->getActualTime());
    if (panel == nullptr) return;
    if (mode == BUILDING_COMMAND_CONSTRUCT) {
        BUILDING_TEXT(panel, "Label_22", "B100000");
        game::ui::setButtonText(panel, "Button_15", "B100001");
    } else if (mode == BUILDING_COMMAND_UPGRADE) {
        BUILDING_TEXT(panel, "Label_22", "B100005");
        game::ui::setButtonText(panel, "Button_15", "B100006");
    }
    COMMAND_RAW(panel, "Label_23", toThousandSeparatorString(ItemConfig::diamondsForResourceAndTime(*config)));
}

// Shows the instant command alone. The enabled flag affects only the look of the button and its
// overlay image here; the price is shown either way.
void BuildingCommandWidget::updateInstantCommand(int newMode, const std::shared_ptr<BuildingConfig>& config,
                                                 bool enabled) {
    if (!beginBuildingCommand(newMode, config)) return;
    engine::Widget* panel = showInstantPanel(commandWidget, enabled, ItemConfig::diamondsForResourceAndTime(*config));
    if (panel == nullptr) return;
    if (mode == BUILDING_COMMAND_CONSTRUCT) {
        // "Label_27" and "Label_28" also exist in the timed panel, where they hold the time and a
        // caption. Lookups must therefore start from the returned panel and not from
        // commandWidget.
        BUILDING_TEXT(panel, "Label_27", "140102");
        BUILDING_TEXT(panel, "Label_28", "B100000");
    } else if (mode == BUILDING_COMMAND_UPGRADE) {
        BUILDING_TEXT(panel, "Label_27", "140201");
        BUILDING_TEXT(panel, "Label_28", "B100005");
    }
}

// Switches to research and gives the config of the next level, or null when the header cannot be
// filled. Unlike beginBuildingCommand, it sets the mode, the id and the visible panel before that
// check, so they have changed even when null comes back.
const ScienceConfig* BuildingCommandWidget::beginResearchCommand(int id) {
    if (commandWidget != nullptr) commandWidget->setVisible(true);
    if (researchQueueWidget != nullptr) researchQueueWidget->setVisible(false);
    mode = BUILDING_COMMAND_RESEARCH;
    techId = id;
    if (!fillScienceHeader(commandWidget, id)) return nullptr;
    return BuildingController::getInstance()->getScienceInfoWrapper(id).nextConfig;
}

void BuildingCommandWidget::updateResearchCommand(int id) {
    const ScienceConfig* next = beginResearchCommand(id);
    if (next == nullptr) return;
    engine::Widget* panel = showTimedPanel(commandWidget, "142500", next->getTime(), "142501", next->getActualTime());
    if (panel == nullptr) return;
    BUILDING_TEXT(panel, "Label_22", "B100099");
    game::ui::setButtonText(panel, "Button_15", "B100089");
    BuildingDataManager* city = BuildingDataManager::getInstance();
    // A timed research needs a free queue, so the button is dimmed when there is none or no city
    // manager.
    COMMAND_BRIGHT(panel, "Button_15", city != nullptr && city->hasIdleResearchQueue());
    const double price = ItemConfig::diamondsForResourceAndTime(*next);
    COMMAND_RAW(panel, "Label_23", toThousandSeparatorString(price));
    // The exact price is enough: at a price of 250, a balance of 250 lights the button and 249
    // dims it. Without a village the button keeps its state.
    if (GameUser::getInstance()->getVillage()) COMMAND_BRIGHT(panel, "Button_14", gems() >= price);
}

// The caller decides whether the button is enabled; neither the balance nor the queues are looked
// at here, unlike in updateResearchCommand.
void BuildingCommandWidget::updateInstantResearchCommand(int id, bool enabled) {
    const ScienceConfig* next = beginResearchCommand(id);
    if (next == nullptr) return;
    engine::Widget* panel = showInstantPanel(commandWidget, enabled, ItemConfig::diamondsForResourceAndTime(*next));
    if (panel == nullptr) return;
    BUILDING_TEXT(panel, "Label_27", "142507");
    BUILDING_TEXT(panel, "Label_28", "B100099");
}

void BuildingCommandWidget::initResearchQueueWidget() {
    // Loaded on first use and then kept. The null test prevents a second copy and lets a failed
    // load be tried again.
    if (researchQueueWidget == nullptr) addPoolWidget(this, &pool, researchQueueWidget, kResearchQueueLayout,
                                                      engine::Vec2(0, 0));
}

// Swaps the command panel for the progress of a running research. If no busy queue works on this
// technology, nothing changes and the command panel stays.
void BuildingCommandWidget::updateResearchQueue(int id) {
    if (!busyQueueOf(id)) return;
    initResearchQueueWidget();
    if (researchQueueWidget != nullptr) researchQueueWidget->setVisible(true);
    if (commandWidget != nullptr) commandWidget->setVisible(false);
    // This mode lets update() refresh the panel, and refreshResearchQueue finds its queue by
    // techId, so both must be set before the refresh below.
    mode = BUILDING_COMMAND_RESEARCHING;
    techId = id;
    if (!fillScienceHeader(researchQueueWidget, id)) return;
    BUILDING_SHOW(researchQueueWidget, "Panel_button", true);
    BUILDING_SHOW(researchQueueWidget, "Panel_ProgressBar2", true);
    game::ui::setButtonText(researchQueueWidget, "Button_14", "B100034");
    COMMAND_BRIGHT(researchQueueWidget, "Button_15", true);
    refreshResearchQueue();
}

// Runs once when the panel opens and then every frame from update(), reading the progress anew
// from the queue each time.
void BuildingCommandWidget::refreshResearchQueue() {
    const std::shared_ptr<ResearchQueue> queue = busyQueueOf(techId);
    if (!queue) return;
    engine::Button* help = ui_get_child_button(researchQueueWidget, "Button_15");
    // This is a language key, so it has to be resolved before it is compared with the button's
    // visible title. Whichever caption is shown, a tap ends in onResearchBoostClicked.
    const std::string title = queue->canHelp() ? "B100008" : "B100002";
    // The title is rewritten only when it changes.
    if (help != nullptr && help->getTitleText() != game::ui::getText(title)) {
        game::ui::setButtonText(researchQueueWidget, "Button_15", title);
    }
    engine::Widget* progress = BUILDING_CHILD(researchQueueWidget, "Panel_ProgressBar2");
    if (progress == nullptr) return;
    COMMAND_PERCENT(progress, "ProgressBar_20", queue->getCompletePercent());
    COMMAND_RAW(progress, "Label_21", getTimestampDeviationString(queue->getEndTime(), true));
}

// Starts the timed command of the current mode. Construction passes a position and a type, an
// upgrade the id of an existing building. The callback is called without a test, so the owner must
// have set it before taps arrive. A running research has no case here because onClick handles its
// buttons directly.
void BuildingCommandWidget::doCommandAction() {
    switch (mode) {
        case BUILDING_COMMAND_CONSTRUCT: onConstructClicked(buildingPositionId, buildingType); break;
        case BUILDING_COMMAND_UPGRADE: onUpgradeClicked(buildingDataId); break;
        case BUILDING_COMMAND_RESEARCH: onResearchClicked(techId); break;
        default: break;
    }
}

// The instant twin of doCommandAction, reached from "Button_14" of the timed panel and "Button_25"
// of the instant one. It passes only ids, no price, so the handler has to work out the cost
// itself.
void BuildingCommandWidget::doInstantCommandAction() {
    switch (mode) {
        case BUILDING_COMMAND_CONSTRUCT: onInstantConstructClicked(buildingPositionId, buildingType); break;
        case BUILDING_COMMAND_UPGRADE: onInstantUpgradeClicked(buildingDataId); break;
        case BUILDING_COMMAND_RESEARCH: onInstantResearchClicked(techId); break;
        default: break;
    }
}

// The visible panel handles the touch, the command panel being tested first. A touch outside it
// gives false, while one inside gives true even if no button was hit, so blank areas consume taps
// as well.
bool BuildingCommandWidget::onClick(engine::Touch* touch) {
    if (commandWidget != nullptr && commandWidget->isVisible()) {
        if (!ui_is_clicked(commandWidget, touch)) return false;
        if (ui_is_visible(commandWidget, "Panel_button")) {
            engine::Widget* panel = ui_get_child_widget(commandWidget, "Panel_button");
            if (ui_child_button_is_clicked(panel, "Button_14", touch)) {
                doInstantCommandAction();
                return true;
            }
            if (ui_child_button_is_clicked(panel, "Button_15", touch)) {
                doCommandAction();
                return true;
            }
        } else if (ui_is_visible(commandWidget, "Panel_no")) {
            if (ui_child_button_is_clicked(ui_get_child_widget(commandWidget, "Panel_no"), "Button_25", touch)) {
                doInstantCommandAction();
                return true;
            }
        }
        // Reached only when no button took the touch. The technology comes first: a widget holding
        // a tech id opens the science detail even if building ids are set too.
        if (ui_child_is_clicked(commandWidget, "Panel_icon", touch)) {
            if (techId != kNone) {
                NewBuildingDetailPopupLayer::showScienceDetailInfo(techId);
            } else if (buildingDataId != kNone || buildingType != kNone) {
                NewBuildingDetailPopupLayer::showBuildingDetailInfo(buildingDataId, buildingType);
            }
        }
        return true;
    }
    if (researchQueueWidget != nullptr && researchQueueWidget->isVisible()) {
        if (!ui_is_clicked(researchQueueWidget, touch)) return false;
        if (ui_child_button_is_clicked(researchQueueWidget, "Button_14", touch)) {
            onResearchCancelClicked(techId);
        } else if (ui_child_button_is_clicked(researchQueueWidget, "Button_15", touch)) {
            onResearchBoostClicked(techId);
        }
        return true;
    }
    return false;
}

void BuildingCommandWidget::update(float /*dt*/) {
    // The mode is tested besides the visibility, so a switch to another command stops the refresh.
    if (researchQueueWidget == nullptr || !researchQueueWidget->isVisible() || mode != BUILDING_COMMAND_RESEARCHING) {
        return;
    }
    if (!busyQueueOf(techId)) {
        // Nothing here leaves the researching mode, so this is repeated every frame until the
        // screen shows something else. It returns right after the call because the screen may have
        // refilled this widget.
        if (NewBuildingUpgradeLayer* screen = getUpgradeLayer()) screen->updateResearchOnQueueFinished(techId);
        return;
    }
    const ScienceInfoWrapper wrapper = BuildingController::getInstance()->getScienceInfoWrapper(techId);
    if (wrapper.desc != nullptr) refreshResearchQueue();
}

NewBuildingUpgradeLayer* BuildingCommandWidget::getUpgradeLayer() const {
    // Works only while the widget is a direct child of the upgrade screen. Under another parent,
    // or none, this is null and update() reports the finished queue to nobody.
    return dynamic_cast<NewBuildingUpgradeLayer*>(getParent());
}
