/*
 * Builds the forge's category screen and sends a tap on a category to one of two recipe screens.
 * The screen subscribes to the equipment data notice in init, updateReceipes asks for the data,
 * and the first notice to arrive creates the row list. Rows come from the equipment table, while
 * the equipment behind a row is looked up at the moment of the tap, so later data needs no new
 * rows. The rows map, from tab type to widget, links building to tapping, and each row's text data
 * id separates special categories from plain ones.
 */
#include "View/Building/NewIronSmith/RecipeCategoryLayer.h"

#include <memory>
#include <new>

#include "2d/ColorLayer.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/WindowController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Building/NewIronSmith/RecipeLayer.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/Building/NewIronSmith/SpecialRecipeLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"

namespace {

constexpr const char* kTitle = "142006";
constexpr const char* kHeaderLayout = "new/forge_new_03_1";
constexpr const char* kRowLayout = "new/forge_new_02_1";
constexpr int kListZ = 400;

}  // namespace

RecipeCategoryListLayer* RecipeCategoryListLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RecipeCategoryListLayer());
}

RecipeCategoryListLayer::~RecipeCategoryListLayer() { rows.clear(); }

bool RecipeCategoryListLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight(), kBottomBorder);
    // The first record of each tab type, in the table's order, represents it.
    std::map<int, int> categories;
    const EquipmentConfigMap table = EquipmentConfig::getEquipmentConfigs();
    for (const auto& entry : table) {
        // emplace leaves an existing key alone: if records 11 and 12 both have tab type 3,
        // category 3 keeps record 11.
        if (entry.second != nullptr) categories.emplace(entry.second->getTabType(), entry.first);
    }
    rows.clear();
    float y = viewHeight - topBorder - bottomBorder;
    actualHeight = topBorder + bottomBorder;
    for (const auto& category : categories) {
        const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(category.second);
        if (config == nullptr) continue;
        // The height grows in step with y, so three categories add 390 to the two borders. Both
        // move before the widget is made, so a row that fails to load leaves a blank step, while a
        // category without a record, skipped above, takes no space.
        y -= kRowStep;
        actualHeight += kRowStep;
        engine::Widget* row = nullptr;
        addPoolWidget(container, &widgetPool, row, kRowLayout, engine::Vec2(0, y));
        if (row == nullptr) continue;
        if (auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(row, "Button_bg"))) {
            button->setPressedActionEnabled(false);
            button->setZoomScale(0);
            ImageDownloaderNode::setImage(row, "Button_bg", config->getTabIcon(), "", false);
        }
        LanguageDownloaderNode::setText(row, "Label_5", config->getTabName(), config->getTabName(), false);
        // onClick reads this id back: a non-empty type name sends the tap to the special recipes,
        // an empty one to the plain recipe list.
        row->setTextDataId(config->getTypeName());
        rows[category.first] = row;
    }
    resize();
    if (scrollView != nullptr) {
        scrollView->setInertiaScrollEnabled(true);
        scrollView->setBounceEnabled(true);
    }
    return true;
}

std::string RecipeCategoryListLayer::getRecipeTitle(int tabType) {
    for (const auto& entry : EquipmentConfig::getEquipmentConfigs()) {
        if (entry.second != nullptr && entry.second->getTabType() == tabType) return entry.second->getTabName();
    }
    return "";
}

std::vector<int> RecipeCategoryListLayer::getEquipments(int tabType) {
    std::vector<int> ids;
    // Read afresh on each call, so a tap sees the released list as it stands then. Ids without a
    // table record are dropped.
    for (int id : EquipmentDataManager::getInstance()->getReleasedEquipments()) {
        const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(id);
        if (config != nullptr && config->getTabType() == tabType) ids.push_back(id);
    }
    return ids;
}

bool RecipeCategoryListLayer::onClick(engine::Touch* touch) {
    for (const auto& entry : rows) {
        if (!ui_is_clicked(entry.second, touch)) continue;
        MainScene* scene = mainScene();
        // The touch did hit a row, so it counts as handled even with no scene to act on.
        if (scene == nullptr) return true;
        if (!entry.second->getTextDataId().empty()) {
            // The special layer works out its content from the tab type alone, whereas the plain
            // one below is handed a title and the ids. Either is filled before it is shown.
            if (SpecialRecipeLayer* special = scene->getSpecialRecipeLayer()) special->updateRecipe(entry.first);
            scene->showSpecialRecipeLayer();
        } else {
            if (RecipeLayer* recipes = scene->getRecipeLayer()) {
                recipes->updateRecipe(getRecipeTitle(entry.first), getEquipments(entry.first));
            }
            scene->showRecipeLayer();
        }
        return true;
    }
    return false;
}

RecipeCategoryLayer* RecipeCategoryLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) RecipeCategoryLayer());
}

// The observer registered in init captures this, so it has to be removed before the object is
// gone, or a later notice would call into freed memory.
RecipeCategoryLayer::~RecipeCategoryLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool RecipeCategoryLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onEquipmentDataUpdated(o); }, notice::kUiEquipmentDataUpdated);
    addUIMenu(kTitle);
    addScreenBackground(this, rootWidget, "new/general_4_1", visibleSize);
    addPoolWidget(this, &widgetPool, header, kHeaderLayout, engine::Vec2(0, 150));
    game::ui::setButtonText(header, "Button_3", "B100191");
    ui_set_visible(header, "Button_4", false);
    ui_set_visible(header, "Button_5", false);
    infoButton = ui_get_child_widget(header, "Button_3");
    dimMask = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

void RecipeCategoryLayer::updateReceipes() { smithy_requests::fetchEquipmentData(this, dimMask); }

void RecipeCategoryLayer::onEquipmentDataUpdated(const engine::Notice& /*object*/) {
    // The notice can come many times, but the list is built once. If create fails, the pointer
    // stays null and the next notice tries again.
    if (categoryList != nullptr) return;
    categoryList = RecipeCategoryListLayer::create();
    if (categoryList == nullptr) return;
    categoryList->setAnchorPoint(engine::Vec2(0, 0));
    categoryList->setPosition(engine::Vec2(0, 0));
    // 90 and 150 add up to the list's kBottomBorder of 240, so this size leaves out the same
    // borders that the list's own init laid out with; change them together. A visible height of
    // 1000 with a menu of 60 gives 700.
    categoryList->setContentSize(
        engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - 90 - 150));
    categoryList->setLocalZOrder(kListZ);
    categoryList->setTouchChainPriority(kListZ);
    categoryList->setVisible(true);
    categoryList->setTouchChainEnabled(true);
    addChild(categoryList);
    addTouchChainNode(categoryList);
}

bool RecipeCategoryLayer::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(infoButton, touch)) return false;
    WindowController::getInstance()->showAlertWindow("A200066", "A200067", nullptr, "B100033");
    return true;
}
