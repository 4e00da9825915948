/*
 * Shows one row per busy research queue above the rows of research categories, and acts on taps in
 * both. updateBuilding starts loading an image sheet; its callback has doInit make the category
 * rows and updateResearchQueueWidget add the queue rows and push the categories down. After that a
 * queue notice rebuilds the queue rows, while a one-second timer refreshes their time and bars. A
 * queue row stores just the queue's id, as its tag, and the queue is looked up when needed. Help
 * and cancel requests run through helpWait and cancelWait, whose ending notices are set in init.
 */
#include "View/Building/Research/BuildingAcademyLayer.h"

#include <algorithm>

#include "2d/Call.h"
#include "Config/ConfigManager.h"
#include "Config/LanguageConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Queue/ResearchQueue.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Building/Research/BuildingResearchLayer.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "View/Widget/Building/BuildingRowWidgets.h"
#include "core/NotificationCenter.h"
#include "ui/LoadingBar.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kSource = "Classes/View/Building/Research/BuildingAcademyLayer";
constexpr const char* kPerSecondKey = "academy_per_second";

// Looked up afresh on each call, so a row does not hold on to a queue the store has since
// replaced. Callers have to expect null.
std::shared_ptr<ResearchQueue> queueOf(int id) {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    return city != nullptr ? city->getResearchQueue(id) : nullptr;
}

// A hidden bar keeps its old percentage. That does no harm because showing it again goes through
// here too, with a current value.
void setBar(engine::Widget* row, const char* name, bool visible, float percent, const char* function, int line) {
    auto* bar = dynamic_cast<engine::LoadingBar*>(building_rows::child(row, name, kSource, function, line));
    if (bar == nullptr) return;
    bar->setVisible(visible);
    if (visible) bar->setPercent(percent);
}

}  // namespace

// The map is walked in the order of the TechType values, which is therefore the order of the rows
// from the top. A new type needs an entry in both maps: doInit makes rows from this one, and a
// type absent from TECH_ICONS gets an empty icon name.
const std::map<TechType, std::string> BuildingAcademyLayer::TECH_NAMES = {
    {Economics, "142400"}, {Combat, "142401"}, {Trap, "142402"}, {HeroEnergy, "142403"}};
const std::map<TechType, std::string> BuildingAcademyLayer::TECH_ICONS = {
    {Economics, "economics_icon"}, {Combat, "combat_icon"}, {Trap, "trap_icon"}, {HeroEnergy, "hero_energy_icon"}};

std::string BuildingAcademyLayer::getTechName(TechType type) {
    const auto found = TECH_NAMES.find(type);
    return found != TECH_NAMES.end() ? found->second : "";
}

std::string BuildingAcademyLayer::getTechIcon(TechType type) {
    const auto found = TECH_ICONS.find(type);
    return found != TECH_ICONS.end() ? found->second : "";
}

BuildingAcademyLayer* BuildingAcademyLayer::create() { return buildingChildLayerCreate<BuildingAcademyLayer>(); }

BuildingAcademyLayer::~BuildingAcademyLayer() {
    // The observer added in init captures this, so it must not outlast the layer.
    engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool BuildingAcademyLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getBuildingChildLayerTopBorder(), 150);
    // Until rows exist the content is exactly as tall as the view.
    actualHeight = viewHeight;
    resize();
    schedule([this](float dt) { updatePerSecond(dt); }, 1.0f, kPerSecondKey);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onResearchQueuesUpdated(o); }, notice::kUiResearchQueuesUpdated);
    // For both waits the first list ends the wait on success and the second on failure. Without
    // the failure notices a refused cancel would leave cancelWait running, and onClick ignores the
    // cancel button while it waits.
    helpWait.endOn({AllianceManager::kCallHelpOk},
                   {notice::kUiCallAllianceHelpError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // The cancel's answer brings the queues anew.
    cancelWait.endOn({notice::kUiResearchQueuesUpdated}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    return true;
}

void BuildingAcademyLayer::updateBuilding(std::shared_ptr<Building> building) {
    if (building == nullptr) return;
    buildingId = building->getId();
    // The sheet is requested on the first call only; later calls just change buildingId.
    if (imageLoaders.empty()) {
        imageLoaders.push_back(std::make_shared<AsyncImageLoader>(
            kSheetImage, kSheetList, [this](engine::Texture* texture) { onResourceLoaded(texture); }));
    }
}

void BuildingAcademyLayer::onResourceLoaded(engine::Texture* /*texture*/) {
    ++loadedCount;
    if (loadedCount <= 0) return;
    // doInit goes first because the queue update positions the category rows it makes and counts
    // them for the content height.
    doInit();
    updateResearchQueueWidget();
}

void BuildingAcademyLayer::doInit() {
    // Rows already made are kept, so a further load callback adds none.
    if (!categoryWidgets.empty()) return;
    float y = viewHeight - topBorder - bottomBorder;
    for (const auto& [type, name] : TECH_NAMES) {
        // Lowered before the row is placed, since y is the row's lower edge. From a top of 600
        // with rows of 100 they would land at 500, 400, 300 and 200. A row that can't be created
        // leaves a gap, which updateResearchQueueWidget closes when it repacks.
        y -= kCategoryHeight;
        engine::Widget* row = nullptr;
        addWidget(container, row, kCategoryLayout, engine::Vec2(0, y));
        if (row == nullptr) continue;
        categoryWidgets[type] = row;
        game::ui::setImage(row, "Image_4", getTechIcon(type));
        BUILDING_TEXT(row, "Label_5", name);
    }
    actualHeight = std::max(viewHeight, topBorder + bottomBorder + kCategoryHeight * TECH_NAMES.size());
    resize();
}

void BuildingAcademyLayer::onResearchQueuesUpdated(const engine::Notice& /*object*/) { updateResearchQueueWidget(); }

// Throws away all queue rows and makes new ones instead of matching old rows to queues. Raw row
// pointers and iterators into queueWidgets are invalid after this call.
void BuildingAcademyLayer::updateResearchQueueWidget() {
    for (engine::Widget* row : queueWidgets) row->removeFromParent();
    queueWidgets.clear();
    BuildingDataManager* city = BuildingDataManager::getInstance();
    const float top = viewHeight - topBorder - bottomBorder;
    float y = top;
    if (city != nullptr) {
        // A copy: the store may change while the rows are filled.
        const auto queues = city->getResearchQueues();
        for (const auto& [id, queue] : queues) {
            if (!queue || !queue->isBusy()) continue;
            y -= kQueueHeight;
            engine::Widget* row = nullptr;
            createWidget(row, kQueueLayout, engine::Vec2(0, y));
            if (row == nullptr) continue;
            container->addChild(row);
            updateResearchQueue(row, queue);
            queueWidgets.push_back(row);
        }
    }
    for (engine::Widget* row : queueWidgets) row->setVisible(true);
    // Starts again from the number of rows really made, so the categories follow directly below
    // them. With a top of 600, two queue rows of 100 and categories of 80, the first two
    // categories land at 320 and 240.
    y = top - kQueueHeight * queueWidgets.size();
    for (const auto& [type, row] : categoryWidgets) {
        y -= kCategoryHeight;
        row->setPositionY(y);
    }
    actualHeight = std::max(viewHeight, topBorder + bottomBorder + kCategoryHeight * categoryWidgets.size() +
                                            kQueueHeight * queueWidgets.size());
    resize();
}

void BuildingAcademyLayer::updateResearchQueue(engine::Widget* row, const std::shared_ptr<ResearchQueue>& queue) {
    if (row == nullptr || !queue) return;
    // The tag is the row's only link to its queue; the timer and onClick both look the queue up by
    // it.
    row->setTag(queue->getId());
    BUILDING_TEXT(row, "Label_help", "B100008");
    // The layout's buttons carry their text keys: the texts are looked up.
    game::ui::setButtonText(row, "Button_3", "B100002");
    game::ui::setButtonText(row, "Button_5", "B100008");
    // Without a description Label_10 is left as it is, and the progress is still drawn.
    if (const ScienceDesc* desc = ConfigManager::getInstance()->getScienceDesc(queue->getTechId())) {
        BUILDING_SHOW(row, "Label_10", true);
        BUILDING_TEXT(row, "Label_10", desc->getName());
    }
    updateResearchQueueProgress(row, queue);
}

void BuildingAcademyLayer::updateResearchQueueProgress(engine::Widget* row,
                                                       const std::shared_ptr<ResearchQueue>& queue) {
    if (row == nullptr || !queue) return;
    BUILDING_TEXT(row, "Label_11", getTimestampDeviationString(queue->getEndTime(), true));
    // The row has two faces: with help available Button_5, Label_help and ProgressBar_2 show,
    // otherwise Button_3, Image_16 and ProgressBar_1. Both sets are written each time because the
    // answer can change between two ticks.
    const bool help = queue->canHelp();
    BUILDING_SHOW(row, "Button_3", !help);
    BUILDING_SHOW(row, "Button_5", help);
    BUILDING_SHOW(row, "Image_16", !help);
    BUILDING_SHOW(row, "Label_help", help);
    setBar(row, "ProgressBar_1", !help, queue->getCompletePercent(), __func__, __LINE__);
    setBar(row, "ProgressBar_2", help, queue->getCompletePercent(), __func__, __LINE__);
}

void BuildingAcademyLayer::updateResearchQueueProgress() {
    for (engine::Widget* row : queueWidgets) {
        const std::shared_ptr<ResearchQueue> queue = queueOf(row->getTag());
        if (!queue || !queue->isBusy()) {
            // The rebuild clears the vector this loop is walking, so the loop has to end here. The
            // new rows have just been filled and need no further update in this tick.
            updateResearchQueueWidget();
            return;
        }
        updateResearchQueueProgress(row, queue);
    }
}

void BuildingAcademyLayer::updatePerSecond(float /*seconds*/) { updateResearchQueueProgress(); }

// A touch on a row counts as handled even when no action follows; false is returned only when no
// row was hit.
bool BuildingAcademyLayer::onClick(engine::Touch* touch) {
    MainScene* scene = mainScene();
    for (const auto& [type, row] : categoryWidgets) {
        if (!ui_is_clicked(row, touch)) continue;
        BuildingResearchLayer* research = scene != nullptr ? scene->getBuildingResearchLayer() : nullptr;
        if (research != nullptr) {
            // The category is set before the layer is shown, so it opens on the chosen one.
            research->updateResearch(type, nullptr);
            scene->showBuildingResearchLayer();
        }
        return true;
    }
    for (engine::Widget* row : queueWidgets) {
        if (!ui_is_clicked(row, touch)) continue;
        const std::shared_ptr<ResearchQueue> queue = queueOf(row->getTag());
        // The queue may have gone since the row was built; the tap is still used up.
        if (!queue) return true;
        // The callbacks below capture this id instead of the queue, so a waiting confirmation does
        // not keep the queue object alive.
        const int queueId = queue->getId();
        // The condition is tested again at the tap, because the button's visibility dates from the
        // last refresh.
        if (ui_child_button_is_clicked(row, "Button_5", touch) && queue->canHelp()) {
            helpWait.start(nullptr, [queueId] { AllianceManager::getInstance()->doCallAllianceHelp(2, queueId); });
        } else if (ui_child_button_is_clicked(row, "Button_3", touch) && queue->canSpeedup()) {
            BoostLayer* boost = scene != nullptr ? scene->getBoostLayer() : nullptr;
            if (boost != nullptr) {
                boost->updateBoostLayer(queue, 2, "201801", false);
                scene->showBoostLayer();
            }
        } else if (ui_child_button_is_clicked(row, "Button_4", touch) && !cancelWait.isWaiting()) {
            // The confirm window may still be open when this layer is gone. The weak handle
            // expires with life, so the callback can tell before it touches this.
            const std::weak_ptr<const void> alive = life.weak();
            engine::Call* confirm = engine::Call::create([this, alive, queueId] {
                if (!alive.expired()) cancelResearch(queueId);
            });
            WindowController::getInstance()->showConfirmWindow("A200086", "A200087", confirm, nullptr, "B100033",
                                                               "B100034", nullptr);
        }
        return true;
    }
    return false;
}

// Reached only after the user confirms. The notice that ends the wait is the one that rebuilds the
// queue rows, so a queue that is no longer busy loses its row at that point.
void BuildingAcademyLayer::cancelResearch(int queueId) {
    // A second confirmation while the first cancel waits sends nothing.
    cancelWait.start(nullptr, [queueId] { UserManager::getInstance()->doCancelResearch(queueId); });
}
