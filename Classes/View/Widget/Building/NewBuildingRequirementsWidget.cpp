/*
 * Turns a building or technology config into a list of requirement rows and keeps their widgets in
 * step with it. Each updateRequirements clears the old rows, lets the make functions build new
 * ones (null means no row is needed), and then creates, stacks and fills the widgets in one pass.
 * The rows look up owned levels, items and resources again whenever isFullFilled is asked, so the
 * two start checks and the tap handling follow the current data, while ticks, crosses and buttons
 * keep the state of the last rebuild. The buy callbacks must be set before updateRequirements,
 * because rows copy them when made.
 */
#include "View/Widget/Building/NewBuildingRequirementsWidget.h"

#include <new>

#include "Config/Building/BuildingConfig.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/ConfigManager.h"
#include "Config/Item/ItemDesc.h"
#include "Config/LanguageConfig.h"
#include "Config/Science/ScienceConfig.h"
#include "Config/Science/ScienceDesc.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Building/Building.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Building/TechData.h"
#include "Data/GameUser.h"
#include "Data/Queue/BuildingQueue.h"
#include "Data/Queue/ResearchQueue.h"
#include "Data/User/Item.h"
#include "Data/Village.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Widget/Building/BuildingRowWidgets.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/Button.h"

namespace {

// The BUILDING_ macros expand to this name, so it has to be declared ahead of their first use in
// the file.
constexpr const char* kSource = "Classes/View/Widget/Building/NewBuildingRequirementsWidget";

using Requirement = NewBuildingRequirementsWidget::Requirement;

std::string language(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

// An item the user has no record of counts as 0.
int ownedCount(int itemId) {
    const std::shared_ptr<Item> item = GameUser::getInstance()->getItem(itemId);
    return item ? item->getCount() : 0;
}

// Without a village every resource reads as 0, so a resource row, whose amount is above 0, stays
// unmet.
double currentAmount(ResourceType type) {
    const std::shared_ptr<Village> village = GameUser::getInstance()->getVillage();
    return village ? village->getResource(type) : 0;
}

// "own" and "/need" of the row's count panel.
void fillCounts(engine::Widget* row, int64_t own, int64_t need) {
    // Both labels are checked before either is written, so the panel never shows a new count
    // beside an old one.
    if (BUILDING_CHILD(row, "own") == nullptr || BUILDING_CHILD(row, "need") == nullptr) return;
    game::ui::setRawText(row, "own", num_to_english_text(own));
    game::ui::setRawText(row, "need", "/" + num_to_english_text(need));
}

}  // namespace

// Icon names do not follow the enum names (GOLD uses silver_icon), so they cannot be built from
// the type. A type without an entry gets an empty icon name.
const std::map<ResourceType, std::string> NewBuildingRequirementsWidget::RESOURCE_ICONS = {
    {WOOD, "wood_icon"}, {IRON, "iron_icon"}, {FOOD, "food_icon"}, {GOLD, "silver_icon"}, {STONE, "stone_icon"}};

// ---- Rows.

void Requirement::initItem() {
    if (itemWidget == nullptr) return;
    const bool met = isFullFilled();
    const std::string key = getButtonText();
    BUILDING_SHOW(itemWidget, "Image_icon", true);
    BUILDING_SHOW(itemWidget, "Label_font1", true);
    BUILDING_SHOW(itemWidget, "Label_font2_1", false);
    BUILDING_SHOW(itemWidget, "Label_font2_2", false);
    BUILDING_SHOW(itemWidget, "Panel_11", false);
    BUILDING_SHOW(itemWidget, "Button_more", !key.empty() && !met);
    BUILDING_SHOW(itemWidget, "Image_yes", met);
    BUILDING_SHOW(itemWidget, "Image_no", key.empty() && !met);
    game::ui::setImage(itemWidget, "Image_icon", getIcon());
    // The description is already composed text for most rows; it passes through the language
    // lookup and comes back as it is when it matches no key.
    BUILDING_TEXT(itemWidget, "Label_font1", getDescription());
    if (!key.empty() && !met) game::ui::setButtonText(itemWidget, "Button_more", key);
}

// Becomes true by itself once the clock reaches the queue's end time; a row without a queue is
// never met.
bool NewBuildingRequirementsWidget::QueueRequirement::isFullFilled() const {
    if (!queue) return false;
    return GameUser::correctedNow() >= queue->getEndTime();
}

// Does not call the base version: a queue row is made only for a busy queue, so it starts with the
// cross and uses the two-line labels instead of Label_font1.
void NewBuildingRequirementsWidget::QueueRequirement::initItem() {
    if (itemWidget == nullptr) return;
    BUILDING_SHOW(itemWidget, "Image_icon", true);
    BUILDING_SHOW(itemWidget, "Image_no", true);
    BUILDING_SHOW(itemWidget, "Label_font2_1", true);
    BUILDING_SHOW(itemWidget, "Label_font2_2", true);
    BUILDING_SHOW(itemWidget, "Label_font1", false);
    BUILDING_SHOW(itemWidget, "Image_yes", false);
    BUILDING_SHOW(itemWidget, "Button_more", false);
    BUILDING_SHOW(itemWidget, "Panel_11", false);
    game::ui::setImage(itemWidget, "Image_icon", getIcon());
    // The dynamic cast inside instanceof needs the complete ResearchQueue type, which the header
    // only forward declares; hence the include above.
    const bool research = instanceof<ResearchQueue, IQueue>(queue.get());
    BUILDING_TEXT(itemWidget, "Label_font2_1", research ? "142504" : "140104");
    // Fills in the time left at once, so the label does not wait for the next update.
    updateItem();
}

void NewBuildingRequirementsWidget::QueueRequirement::updateItem() {
    if (itemWidget == nullptr || !queue) return;
    if (BUILDING_CHILD(itemWidget, "Label_font2_2") == nullptr) return;
    game::ui::setRawText(itemWidget, "Label_font2_2",
                         ui_get_string_with_arg_1("140105", getTimestampDeviationString(queue->getEndTime(), true)));
}

// The description is looked up by building type; buildingId is only kept for getBuildingId and
// plays no part in the check.
NewBuildingRequirementsWidget::PreBuildingRequirement::PreBuildingRequirement(int buildingId, int buildingType,
                                                                              int level)
    : buildingDesc(BuildingConfigManager::getInstance()->getBuildingDesc(buildingType)),
      buildingId(buildingId),
      level(level) {}

std::string NewBuildingRequirementsWidget::PreBuildingRequirement::getIcon() const {
    return buildingDesc ? buildingDesc->getIcon() : "";
}

std::string NewBuildingRequirementsWidget::PreBuildingRequirement::getDescription() const {
    if (!buildingDesc) return "";
    return ui_get_string_with_arg_2("140106", toThousandSeparatorString(level), language(buildingDesc->getName()));
}

// One building of sufficient level is enough: with level 5 needed and buildings of levels 4 and 6,
// the highest is 6 and the row is met. An unknown type is never met and so blocks both the normal
// and the instant start.
bool NewBuildingRequirementsWidget::PreBuildingRequirement::isFullFilled() const {
    if (!buildingDesc) return false;
    const std::shared_ptr<Building> highest = Building::getHighestLevelBuilding(buildingDesc->getId());
    return highest && highest->getLevel() >= level;
}

NewBuildingRequirementsWidget::PreTechRequirement::PreTechRequirement(int techId, int level)
    : scienceDesc(ConfigManager::getInstance()->getScienceDesc(techId)), techId(techId), level(level) {}

std::string NewBuildingRequirementsWidget::PreTechRequirement::getIcon() const {
    return scienceDesc != nullptr ? scienceDesc->getIcon() : "";
}

std::string NewBuildingRequirementsWidget::PreTechRequirement::getDescription() const {
    if (scienceDesc == nullptr) return "";
    return ui_get_string_with_arg_2("140106", toThousandSeparatorString(level), language(scienceDesc->getName()));
}

// A technology without user data counts as unmet, whatever level is asked.
bool NewBuildingRequirementsWidget::PreTechRequirement::isFullFilled() const {
    if (scienceDesc == nullptr) return false;
    const std::shared_ptr<TechData> tech = GameUser::getInstance()->getTechData(techId);
    return tech && tech->getLevel() >= level;
}

// ownCount is a snapshot for the texts; isFullFilled reads the count anew, so the two can differ
// until the next rebuild.
NewBuildingRequirementsWidget::ItemRequirement::ItemRequirement(int itemId, int count)
    : itemDesc(ItemDesc::getItemDesc(itemId)), needCount(count), ownCount(ownedCount(itemId)) {}

std::string NewBuildingRequirementsWidget::ItemRequirement::getIcon() const {
    return itemDesc ? itemDesc->getIcon() : "";
}

std::string NewBuildingRequirementsWidget::ItemRequirement::getDescription() const {
    if (!itemDesc) return "";
    return ui_get_string_with_arg_3("140107", language(itemDesc->getName()), toThousandSeparatorString(ownCount),
                                    toThousandSeparatorString(needCount));
}

bool NewBuildingRequirementsWidget::ItemRequirement::isFullFilled() const {
    return itemDesc && ownedCount(itemDesc->getId()) >= needCount;
}

// A hit on the button consumes the touch even when there is no description to buy by. The callback
// receives the whole required count, not the shortfall: owning 3 of 5 passes 5.
bool NewBuildingRequirementsWidget::ItemRequirement::onClicked(engine::Touch* touch) {
    if (itemWidget == nullptr || !ui_child_button_is_clicked(itemWidget, "Button_more", touch)) return false;
    if (itemDesc && buyCallback) buyCallback(itemDesc->getId(), needCount);
    return true;
}

void NewBuildingRequirementsWidget::ItemRequirement::initItem() {
    // Has to run first: it shows Image_icon and Label_font1 and hides Panel_11, which the lines
    // below reverse for item rows.
    Requirement::initItem();
    // The base version returns silently without a widget, so the test is needed again here.
    if (itemWidget == nullptr) return;
    BUILDING_SHOW(itemWidget, "Image_icon", false);
    game::ui::setImage(itemWidget, "Image_icon1", getIcon());
    // A met row keeps the tick and the one-line description. An unmet one swaps the description
    // for the count panel, so 3 of 5 fills "own" with 3 and "need" with /5.
    if (isFullFilled()) return;
    BUILDING_SHOW(itemWidget, "Panel_11", true);
    BUILDING_SHOW(itemWidget, "Label_font1", false);
    engine::Widget* panel = BUILDING_CHILD(itemWidget, "Panel_11");
    if (panel == nullptr) return;
    if (itemDesc && BUILDING_CHILD(panel, "Label_14") != nullptr) {
        LanguageDownloaderNode::setText(panel, "Label_14", itemDesc->getName(), "", false);
    }
    fillCounts(panel, ownCount, needCount);
}

std::string NewBuildingRequirementsWidget::ResourceRequirement::getIcon() const {
    const auto found = RESOURCE_ICONS.find(resourceType);
    return found != RESOURCE_ICONS.end() ? found->second : "";
}

// Fractions are cut off for display only; isFullFilled compares the full values, so 999.6 of 1000
// is passed on as 999 and is unmet.
std::string NewBuildingRequirementsWidget::ResourceRequirement::getDescription() const {
    return num_to_english_text(static_cast<int64_t>(currentAmount(resourceType))) + "/" +
           num_to_english_text(static_cast<int64_t>(amount));
}

bool NewBuildingRequirementsWidget::ResourceRequirement::isFullFilled() const {
    return currentAmount(resourceType) >= amount;
}

// Hands over only the resource type; the missing amount is left to the receiver.
bool NewBuildingRequirementsWidget::ResourceRequirement::onClicked(engine::Touch* touch) {
    if (itemWidget == nullptr || !ui_child_button_is_clicked(itemWidget, "Button_more", touch)) return false;
    if (buyCallback) buyCallback(resourceType);
    return true;
}

void NewBuildingRequirementsWidget::ResourceRequirement::initItem() {
    Requirement::initItem();
    if (itemWidget == nullptr || isFullFilled()) return;
    BUILDING_SHOW(itemWidget, "Panel_11", true);
    BUILDING_SHOW(itemWidget, "Label_font1", false);
    engine::Widget* panel = BUILDING_CHILD(itemWidget, "Panel_11");
    if (panel == nullptr) return;
    // The same row layout serves items, whose name goes into this label; a resource is told by its
    // icon alone, so the label is blanked.
    if (BUILDING_CHILD(panel, "Label_14") != nullptr) game::ui::setRawText(panel, "Label_14", "");
    fillCounts(panel, static_cast<int64_t>(currentAmount(resourceType)), static_cast<int64_t>(amount));
}

// ---- The list.

NewBuildingRequirementsWidget* NewBuildingRequirementsWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewBuildingRequirementsWidget());
}

// Rows are shared and may outlive the list through a copy of getRequirements. Their widget
// pointers do not own anything, so they are cleared here before they can dangle.
NewBuildingRequirementsWidget::~NewBuildingRequirementsWidget() {
    for (const std::shared_ptr<Requirement>& requirement : requirements) requirement->setItemWidget(nullptr);
}

bool NewBuildingRequirementsWidget::init() {
    if (!UIWidget::init()) return false;
    addPoolWidget(this, &pool, headerWidget, kHeaderLayout, engine::Vec2(0, 0));
    BUILDING_SHOW(headerWidget, "Label_3", true);
    BUILDING_SHOW(headerWidget, "Label_4", false);
    BUILDING_TEXT(headerWidget, "Label_3", "140103");
    setAnchorPoint(engine::Vec2(0, 0));
    // Without this update() is not called and the queue row's time left would stand still.
    scheduleUpdate();
    return true;
}

// The order of the calls is the order on screen, top to bottom. A null config leaves the previous
// rows in place.
void NewBuildingRequirementsWidget::updateRequirements(const std::shared_ptr<BuildingConfig>& config) {
    if (!config) return;
    clearRequirements();
    tryAddRequirement(makeQueueRequirement(config));
    for (const BuildingConfig::PreBuilding& pre : config->getPreBuildingConditions()) {
        tryAddRequirement(makePreBuildingRequirement(pre.type, pre.level));
    }
    for (const BuildingConfig::PreItem& pre : config->getPreItemConditions()) {
        tryAddRequirement(makeItemRequirement(pre.itemId, pre.count));
    }
    // Resources that cost nothing yield null and are dropped by tryAddRequirement, so only real
    // costs get a row.
    for (ResourceType type : {WOOD, IRON, FOOD, GOLD, STONE}) tryAddRequirement(makeResourceRequirement(type, config));
    updateRequirementWidgets();
}

// Here the prerequisite buildings come before the queue row, unlike in the building form, and
// technologies take the place of items.
void NewBuildingRequirementsWidget::updateRequirements(const ScienceConfig* config) {
    if (config == nullptr) return;
    clearRequirements();
    for (const TreeLineCondition& pre : config->getPreBuildings()) {
        tryAddRequirement(makePreBuildingRequirement(pre.id, pre.level));
    }
    tryAddRequirement(makeQueueRequirement(config));
    for (const TreeLineCondition& pre : config->getPreTechs()) {
        tryAddRequirement(makePreTechRequirement(pre.id, pre.level));
    }
    tryAddRequirement(makeResourceRequirement(WOOD, config->getWood()));
    tryAddRequirement(makeResourceRequirement(IRON, config->getIron()));
    tryAddRequirement(makeResourceRequirement(FOOD, config->getFood()));
    tryAddRequirement(makeResourceRequirement(GOLD, config->getGold()));
    tryAddRequirement(makeResourceRequirement(STONE, config->getStone()));
    updateRequirementWidgets();
}

// Asks the rows themselves, so it is meaningful only after updateRequirements; an empty list
// answers true.
bool NewBuildingRequirementsWidget::isFullFillUpgradeRequirements() const {
    for (const std::shared_ptr<Requirement>& r : requirements) {
        if (instanceof<QueueRequirement, Requirement>(r.get())) continue;
        if (!r->isFullFilled()) return false;
    }
    return true;
}

// Leaves only prerequisite buildings and technologies to decide. With those met but wood short,
// this answers true while isFullFillUpgradeRequirements answers false.
bool NewBuildingRequirementsWidget::isFullFillInstantUpgradeRequirements() const {
    for (const std::shared_ptr<Requirement>& r : requirements) {
        if (instanceof<QueueRequirement, Requirement>(r.get()) || instanceof<ItemRequirement, Requirement>(r.get()) ||
            instanceof<ResourceRequirement, Requirement>(r.get())) {
            continue;
        }
        if (!r->isFullFilled()) return false;
    }
    return true;
}

bool NewBuildingRequirementsWidget::onClick(engine::Touch* touch) {
    // A copy: a buy tap may rebuild the list under the walk.
    const std::vector<std::shared_ptr<Requirement>> rows = requirements;
    // The copied pointers also keep the tapped row alive while its own buyCallback runs, even if
    // that callback clears the list. Met rows are skipped, and the walk ends at the first row that
    // takes the touch.
    for (const std::shared_ptr<Requirement>& r : rows) {
        if (!r->isFullFilled() && r->onClicked(touch)) return true;
    }
    return false;
}

void NewBuildingRequirementsWidget::update(float /*dt*/) {
    const uint64_t frame = frameCounter++;
    if (frame % 10 == 0) return;
    // Only the queue row overrides updateItem, so this refreshes its time left and leaves the
    // other rows as they were built.
    for (const std::shared_ptr<Requirement>& r : requirements) r->updateItem();
}

std::shared_ptr<Requirement> NewBuildingRequirementsWidget::makeQueueRequirement(
    const std::shared_ptr<BuildingConfig>& config) const {
    if (!config) return nullptr;
    BuildingDataManager* city = BuildingDataManager::getInstance();
    // The search for a free queue is given the level's actual time, so the answer can depend on
    // how long the work takes. Without city data the result is false, but the overload below then
    // yields no row either.
    const bool idle = city != nullptr && city->getIdleBuildingQueue(static_cast<int>(config->getActualTime()));
    return makeQueueRequirement(idle);
}

std::shared_ptr<Requirement> NewBuildingRequirementsWidget::makeQueueRequirement(bool idle) const {
    if (idle) return nullptr;
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (city == nullptr) return nullptr;
    // Takes the first busy queue in the container's order, and the row counts down to that queue's
    // end.
    for (const auto& [id, queue] : city->getBuildingQueues()) {
        if (queue && queue->isBusy()) return std::make_shared<QueueRequirement>(queue);
    }
    return nullptr;
}

std::shared_ptr<Requirement> NewBuildingRequirementsWidget::makeQueueRequirement(const ScienceConfig* config) const {
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (config == nullptr || city == nullptr || city->hasIdleResearchQueue()) return nullptr;
    for (const auto& [id, queue] : city->getResearchQueues()) {
        if (queue && queue->isBusy()) return std::make_shared<QueueRequirement>(queue);
    }
    return nullptr;
}

std::shared_ptr<Requirement> NewBuildingRequirementsWidget::makePreBuildingRequirement(int type, int level) const {
    const std::shared_ptr<Building> highest = Building::getHighestLevelBuilding(type);
    // Id 0 stands for a prerequisite of which the user has no building yet.
    return std::make_shared<PreBuildingRequirement>(highest ? highest->getId() : 0, type, level);
}

std::shared_ptr<Requirement> NewBuildingRequirementsWidget::makePreTechRequirement(int techId, int level) const {
    return std::make_shared<PreTechRequirement>(techId, level);
}

std::shared_ptr<Requirement> NewBuildingRequirementsWidget::makeItemRequirement(int itemId, int count) const {
    auto row = std::make_shared<ItemRequirement>(itemId, count);
    // Copies the callback: assigning onBuyItemClicked later reaches only rows made after that.
    row->buyCallback = onBuyItemClicked;
    return row;
}

std::shared_ptr<Requirement> NewBuildingRequirementsWidget::makeResourceRequirement(
    ResourceType type, const std::shared_ptr<BuildingConfig>& config) const {
    if (!config) return nullptr;
    return makeResourceRequirement(type, static_cast<double>(config->getResource(type)));
}

std::shared_ptr<Requirement> NewBuildingRequirementsWidget::makeResourceRequirement(ResourceType type,
                                                                                    double amount) const {
    // Zero or negative cost means no row, which also keeps such resources out of the start check.
    if (amount <= 0) return nullptr;
    auto row = std::make_shared<ResourceRequirement>(type, amount);
    row->buyCallback = onBuyResourceClicked;
    return row;
}

void NewBuildingRequirementsWidget::tryAddRequirement(const std::shared_ptr<Requirement>& requirement) {
    if (requirement) requirements.push_back(requirement);
}

void NewBuildingRequirementsWidget::clearRequirements() {
    for (const std::shared_ptr<Requirement>& r : requirements) {
        // The widget is detached while the row still points to it, and the pointer is cleared
        // afterwards because onClick's copy may keep the row itself alive.
        if (engine::Widget* row = r->getItemWidget()) row->removeFromParent();
        r->setItemWidget(nullptr);
    }
    // The swap empties the member first and then destroys the old rows with the temporary,
    // releasing the vector's storage too.
    std::vector<std::shared_ptr<Requirement>>().swap(requirements);
}

void NewBuildingRequirementsWidget::updateRequirementWidgets() {
    const float n = static_cast<float>(requirements.size());
    // Positions count up from the bottom, so the first row gets the highest y. With 3 rows they
    // sit at 120, 60 and 0, the header at 180, and the content is 230 high; with none the header
    // sits at 0 and the height is 50.
    float y = kRowHeight * n - kRowHeight;
    for (const std::shared_ptr<Requirement>& r : requirements) {
        engine::Widget* row = nullptr;
        addWidget(this, row, kRowLayout, engine::Vec2(0, y));
        y -= kRowHeight;
        // The widget must be set before initItem, which does nothing without one.
        r->setItemWidget(row);
        r->initItem();
    }
    if (headerWidget != nullptr) headerWidget->setPosition(engine::Vec2(0, kRowHeight * n));
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width,
                                kRowHeight * n + kHeaderHeight));
}
