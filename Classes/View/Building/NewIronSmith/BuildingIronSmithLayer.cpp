/*
 * Runs the smithy's screen: a scrolling list of modes and, while a forge is running, a queue panel
 * above it. updateBuilding starts the loading of the image sheets, and its completion creates the
 * list. From then on updateForgeQueue is the one place that shows or hides the panel and moves the
 * list to match, driven by notices. Between notices update() refreshes the progress, and taps on
 * the panel lead to a confirmed cancel or to the boost screen.
 */
#include "View/Building/NewIronSmith/BuildingIronSmithLayer.h"

#include <new>
#include <string>
#include <vector>

#include "2d/Sprite.h"
#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImagesLoader.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Building/NewIronSmith/CombineLayer.h"
#include "View/Building/NewIronSmith/GemMaterialInventoryLayer.h"
#include "View/Building/NewIronSmith/InventoryLayer.h"
#include "View/Building/NewIronSmith/RecipeCategoryLayer.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/Common/BoostLayer.h"
#include "View/MainScene.h"
#include "View/UIManager.h"
#include "2d/Call.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/LoadingBar.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

struct ModeRow {
    BuildingIronSmithItemsLayer::ItemMode mode;
    const char* icon;
    const char* textKey;
};
// A new mode needs an entry here and a case in openMode; without the case its row would take the
// tap and open nothing.
constexpr ModeRow kModeRows[] = {
    {BuildingIronSmithItemsLayer::ItemMode::RECIPES, "crafting_icon", "141900"},
    {BuildingIronSmithItemsLayer::ItemMode::COMBINE, "combine_icon", "141901"},
    {BuildingIronSmithItemsLayer::ItemMode::INVENTORY, "equipment_icon", "141902"},
    {BuildingIronSmithItemsLayer::ItemMode::GEM_MATERIAL_INVENTORY, "gemmaterials_icon", "141903"},
};

// Asked for afresh at each use, so no old queue is kept. The result can be null: callers test it
// or go through hasForgeQueue first.
std::shared_ptr<EquipmentForgeQueue> forgeQueue() {
    return EquipmentDataManager::getInstance()->getEquipmentForgeQueue();
}

}  // namespace

// The function list.

BuildingIronSmithItemsLayer* BuildingIronSmithItemsLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) BuildingIronSmithItemsLayer());
}

BuildingIronSmithItemsLayer::~BuildingIronSmithItemsLayer() { rows.clear(); }

bool BuildingIronSmithItemsLayer::init() {
    if (!ScrollLayer::init()) return false;
    // Starts with the border for a screen without a queue; the smithy screen moves it through
    // setTopBorder when a forge is running.
    layOutBetweenBorders(getUIResourceMenuHeight() + BuildingIronSmithLayer::kHeaderBand, kBottomBorder);
    updateItems();
    return true;
}

void BuildingIronSmithItemsLayer::updateItems() {
    const std::shared_ptr<BuildingDesc> desc =
        BuildingConfigManager::getInstance()->getBuildingDesc(BuildingIronSmithLayer::kSmithyType);
    if (desc == nullptr) return;
    addTipWidget(container, tipWidget, &tipHeight, engine::Vec2(0, 0), desc->getDescFunction());
    for (const ModeRow& entry : kModeRows) {
        // A reference into rows: the first pass creates a null entry and addWidget fills it in
        // place. The entry stays null if no widget could be made, which is why later loops test
        // it.
        engine::Widget*& row = rows[entry.mode];
        addWidget(container, row, kRowLayout, engine::Vec2(0, 0));
        ImageDownloaderNode::setImage(row, "Image_icon", entry.icon, "", false);
        LanguageDownloaderNode::setText(row, "Label_name", entry.textKey, entry.textKey, false);
    }
    // Everything was added at (0, 0); laying out again with the current border gives the tip and
    // the rows their real positions.
    setTopBorder(topBorder);
}

// Positions count down from the height left between the borders. With a view of 1000, a top border
// of 200 and a bottom one of 50, y starts at 750; a tip of 100 sits at 750 and the first row at
// 650 less kRowStep.
void BuildingIronSmithItemsLayer::setTopBorder(float top) {
    layOutBetweenBorders(top, kBottomBorder);
    float y = viewHeight - topBorder - bottomBorder;
    if (tipWidget != nullptr) {
        tipWidget->setPosition(engine::Vec2(0, y));
        y -= tipHeight;
        actualHeight += tipHeight;
    }
    for (const auto& entry : rows) {
        // The step is taken even for a missing widget, so the other rows keep their places.
        y -= kRowStep;
        actualHeight += kRowStep;
        if (entry.second != nullptr) entry.second->setPosition(engine::Vec2(0, y));
    }
    resize();
    if (scrollView != nullptr) {
        scrollView->setInertiaScrollEnabled(true);
        scrollView->setBounceEnabled(true);
    }
}

bool BuildingIronSmithItemsLayer::onClick(engine::Touch* touch) {
    for (const auto& entry : rows) {
        if (entry.second != nullptr && ui_is_clicked(entry.second, touch)) {
            openMode(entry.first);
            return true;
        }
    }
    return false;
}

// Each case refreshes the target layer before showing it, so that it does not open on old content.
// A null layer skips only the refresh; the scene is still asked to show the screen.
void BuildingIronSmithItemsLayer::openMode(ItemMode mode) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    switch (mode) {
        case ItemMode::RECIPES:
            if (RecipeCategoryLayer* layer = scene->getRecipeCategoryLayer()) layer->updateReceipes();
            scene->showRecipeCategoryLayer();
            break;
        case ItemMode::COMBINE:
            if (CombineLayer* layer = scene->getCombineLayer()) layer->updateCombine();
            scene->showCombineLayer();
            break;
        case ItemMode::INVENTORY:
            if (InventoryLayer* layer = scene->getInventoryLayer()) layer->updateInventory();
            scene->showInventoryLayer();
            break;
        case ItemMode::GEM_MATERIAL_INVENTORY:
            if (GemMaterialInventoryLayer* layer = scene->getGemMaterialInventoryLayer()) layer->updateInventory();
            scene->showGemMaterialInventoryLayer();
            break;
    }
}

// The smithy screen.

BuildingIronSmithLayer* BuildingIronSmithLayer::create() { return buildingChildLayerCreate<BuildingIronSmithLayer>(); }

// The observers' lambdas hold a bare this, so they have to be removed before the object goes. The
// loader's callback holds one too, and its reference is dropped here.
BuildingIronSmithLayer::~BuildingIronSmithLayer() {
    engine::NotificationCenter::getInstance().removeAllObservers(this);
    imagesLoader.reset();
}

bool BuildingIronSmithLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onForgeQueueUpdated(o); }, notice::kUiEquipmentForgeQueueUpdated);
    center.addObserver(
        this, [this](const engine::Notice& o) { onCancelForgeSuccess(o); }, notice::kBuildingUiCancelForgeOk);
    // The two error messages are the refusals that end a cancel's wait. Success comes as a notice
    // instead, and onCancelForgeSuccess ends the wait by calling answered().
    cancelWait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // Lights the button again however the wait ended. onClick accepts a cancel only while the
    // button is bright, so otherwise no second attempt would be possible.
    cancelWait.setOnEnd([this](RequestWait::End) {
        if (cancelButton != nullptr) cancelButton->setBright(true);
    });
    scheduleUpdate();
    return true;
}

// The loader doubles as the mark that loading has begun, so later calls do nothing. The building
// itself is not needed, as the forge queue comes from the data manager.
void BuildingIronSmithLayer::updateBuilding(std::shared_ptr<Building> /*building*/) {
    if (imagesLoader != nullptr) return;
    imagesLoader = std::make_shared<AsyncImagesLoader>(
        std::vector<std::string>{"plist/ironsmith-0.pvr.ccz", "plist/gem-0.pvr.ccz", "plist/hero-0.pvr.ccz"},
        std::vector<std::string>{"plist/ironsmith-0.plist", "plist/gem-0.plist", "plist/hero-0.plist"},
        [this] { loadingResourceFinished(); });
}

// With a menu of 100, a header band of 60 and a queue panel of 140, the list starts 160 below the
// top when idle and 300 while forging.
float BuildingIronSmithLayer::listTopBorder(bool withQueue) const {
    return getUIResourceMenuHeight() + kHeaderBand + (withQueue ? kQueueHeight : 0);
}

void BuildingIronSmithLayer::loadingResourceFinished() {
    if (itemsLayer == nullptr) {
        itemsLayer = BuildingIronSmithItemsLayer::create();
        if (itemsLayer != nullptr) {
            const engine::Size size = visibleSize;
            itemsLayer->setAnchorPoint(engine::Vec2(0, 0));
            itemsLayer->setPosition(engine::Vec2(0, 0));
            itemsLayer->setContentSize(
                engine::Size(size.width, size.height - getUIResourceMenuHeight() - kHeaderBand));
            itemsLayer->setLocalZOrder(kItemsZOrder);
            itemsLayer->setTouchChainPriority(kItemsZOrder);
            itemsLayer->setVisible(true);
            itemsLayer->setTouchChainEnabled(true);
            addChild(itemsLayer);
            // Being a child gets the list drawn; joining the touch chain is what lets taps reach
            // its onClick.
            addTouchChainNode(itemsLayer);
        }
    }
    // A forge may already be running when the screen opens, with no notice to announce it, so the
    // state is read once here.
    updateForgeQueue();
}

void BuildingIronSmithLayer::onForgeQueueUpdated(const engine::Notice& /*object*/) { updateForgeQueue(); }

// The notice counts only as the answer to a cancel sent from this screen; at any other time it is
// ignored.
void BuildingIronSmithLayer::onCancelForgeSuccess(const engine::Notice& /*object*/) {
    if (!cancelWait.isWaiting()) return;
    cancelWait.answered();
    updateForgeQueue();
}

// A queue object can exist while nothing is being forged, so both its presence and its busy state
// are tested.
bool BuildingIronSmithLayer::hasForgeQueue() {
    const std::shared_ptr<EquipmentForgeQueue> queue = forgeQueue();
    return queue != nullptr && queue->isBusy();
}

// The panel is created at the first forge and filled before it is shown. Afterwards it is only
// hidden, ready for the next one. The list's border changes in the same call, so the panel and the
// list do not overlap.
void BuildingIronSmithLayer::updateForgeQueue() {
    const bool forging = hasForgeQueue();
    if (forging) {
        initQueueWidget();
        updateQueueProgress();
    }
    if (itemsLayer != nullptr) itemsLayer->setTopBorder(listTopBorder(forging));
    if (queueWidget != nullptr) queueWidget->setVisible(forging);
}

void BuildingIronSmithLayer::initQueueWidget() {
    if (queueWidget != nullptr) return;
    const engine::Size size = visibleSize;
    addWidget(this, queueWidget, kQueueLayout,
              engine::Vec2(0, size.height - getUIResourceMenuHeight() - kHeaderBand - kQueueHeight));
    if (queueWidget == nullptr) return;
    // This screen does not use these three parts of the layout; they are hidden once, and nothing
    // here shows them again.
    for (const char* name : {"Button_5", "Label_help", "ProgressBar_2"}) {
        engine::Widget* widget = ui_get_child_widget(queueWidget, name);
        if (UI_REQUIRE(widget)) widget->setVisible(false);
    }
    cancelButton = ui_get_child_button(queueWidget, "Button_4");
    speedupButton = ui_get_child_button(queueWidget, "Button_3");
    // The layout's button carries its text key: the text is looked up.
    if (speedupButton != nullptr) game::ui::setButtonText(speedupButton, "B100002");
}

// hasForgeQueue also guards the dereference of the queue below. An equipment id without a config
// leaves the panel's previous figures standing.
void BuildingIronSmithLayer::updateQueueProgress() {
    if (queueWidget == nullptr || !hasForgeQueue()) return;
    const std::shared_ptr<EquipmentForgeQueue> queue = forgeQueue();
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(queue->getEquipmentId());
    if (config == nullptr) return;
    LanguageDownloaderNode::setText(queueWidget, "Label_10", config->getName(), config->getName(), false);
    if (engine::LoadingBar* bar = ui_get_child_loadingbar(queueWidget, "ProgressBar_1")) {
        bar->setPercent(queue->getCompletePercent());
    }
    engine::Text* left = ui_get_child_text(queueWidget, "Label_11");
    if (UI_REQUIRE(left)) {
        left->setVisible(true);
        // This runs many times a second, so the label is written only when the remaining time
        // reads differently.
        game::ui::setTextIfDiffers(
            left, LanguageConfig::getInstance()->getString(getTimestampDeviationString(queue->getEndTime(), true)));
    }
}

void BuildingIronSmithLayer::update(float /*delta*/) {
    // The counter is tested before it grows, so frames 0, 2, 4 refresh and 1, 3, 5 do not. Once
    // the forge ends the refresh simply returns; hiding the panel is left to updateForgeQueue.
    if (frameCounter++ % 2 == 0) updateQueueProgress();
}

bool BuildingIronSmithLayer::onClick(engine::Touch* touch) {
    // Without a forge the panel is hidden or not yet made, so its buttons must not take the tap.
    if (!hasForgeQueue()) return false;
    if (cancelButton != nullptr && cancelButton->isBright() && ui_is_clicked(cancelButton, touch)) {
        // The confirmation can outlive this screen. The weak pointer expires with life, and the
        // callback then leaves the captured this alone.
        const std::weak_ptr<const void> alive = life.weak();
        WindowController::getInstance()->showConfirmWindow("A200070", "A200071", engine::Call::create([this, alive] {
                                                               if (!alive.expired()) confirmCancel();
                                                           }),
                                                           nullptr, "B100033", "B100034", nullptr);
        return true;
    }
    if (speedupButton != nullptr && ui_is_clicked(speedupButton, touch)) {
        MainScene* scene = mainScene();
        if (scene == nullptr) return true;
        // The boost layer is given the queue before it is shown, so that it opens on this forge.
        if (BoostLayer* boost = scene->getBoostLayer()) {
            boost->updateBoostLayer(forgeQueue(), BoostLayer::FORGE, "201806", false);
        }
        scene->showBoostLayer();
        return true;
    }
    return false;
}

void BuildingIronSmithLayer::confirmCancel() {
    const std::shared_ptr<EquipmentForgeQueue> queue = forgeQueue();
    // Time passes between the tap and the confirmation: the forge may have finished or a cancel
    // may already be on its way, so everything is checked again.
    if (queue == nullptr || !queue->isBusy() || cancelWait.isWaiting()) return;
    // Dimmed before the wait starts, so that the end of the wait, however soon it comes, is what
    // lights the button last.
    if (cancelButton != nullptr) cancelButton->setBright(false);
    // The id is copied out so that the send needs neither this screen nor the queue object.
    const int queueId = queue->getId();
    cancelWait.start(cancelButton, [queueId] { EquipmentManager::getInstance()->doCancelEquipmentForge(queueId); });
}
