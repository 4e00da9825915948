/*
 * Runs the screen of one owned piece: it routes taps, opens the popups and sends the inlay and
 * decompose commands. updateEquipment sets the piece and builds the info panel on its first
 * successful call; the panel then reports taps back through three callbacks. An inlay goes from
 * onInlayClicked through the chooser to onGemChosen, which sets inlayPending before the request is
 * made. Notices bring the result back to onEquipmentDataUpdated, which clears the flag and refills
 * the panel. Popup callbacks can run after this layer is gone, so those that use it check the life
 * token first.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/Building/NewIronSmith/EquipmentLayer.h"

#include "2d/ColorLayer.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/WindowController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Building/NewIronSmith/GemCommandWidget.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/NewEquipmentInfoLayer.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/Item/GemAndUpgrade/RemoveGemLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kStripLayout = "new/forge_new_30_1";
constexpr const char* kWindowLayout = "new/forge_new_14_1";
constexpr const char* kInlayEnded = "ui_equipment_inlay_wait_ended";
constexpr int kInfoZ = 400;
constexpr int kPurchaseGems = 3;

// Goes from the owned record id to the equipment id and then to its config. The result is null
// when either step finds nothing, so callers need a single check.
std::shared_ptr<EquipmentConfig> ruleOf(int ownedId) {
    const std::shared_ptr<EquipmentData> owned = EquipmentDataManager::getInstance()->getEquipmentData(ownedId);
    return owned != nullptr ? EquipmentConfig::getEquipmentConfig(owned->getEquipmentId()) : nullptr;
}

}  // namespace

EquipmentLayer* EquipmentLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) EquipmentLayer());
}

// The observers registered in init capture this, so they must be gone before the object is.
EquipmentLayer::~EquipmentLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool EquipmentLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onEquipmentDataUpdated(o); }, notice::kUiEquipmentDataUpdated);
    center.addObserver(
        this, [this](const engine::Notice& o) { onLanguageDownloaded(o); }, kLanguageDownloaded);
    // The end-of-wait notice shares the handler of the data update, so a wait that ends without
    // new data also clears inlayPending. Otherwise every later inlay would be turned away.
    center.addObserver(
        this, [this](const engine::Notice& o) { onEquipmentDataUpdated(o); }, kInlayEnded);
    addScreenBackground(this, rootWidget, "new/general_4_1", visibleSize);
    addPoolWidget(this, &widgetPool, commandStrip, kStripLayout, engine::Vec2(0, 150));
    game::ui::setButtonText(commandStrip, "Button_4", "B100106");
    game::ui::setButtonText(commandStrip, "Button_5", "B100100");
    decomposeButton = ui_get_child_widget(commandStrip, "Button_4");
    buyButton = ui_get_child_widget(commandStrip, "Button_5");
    mask = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height));
    return true;
}

// The config is looked up before equipmentId changes, so an unknown id leaves the screen on the
// piece it already shows.
void EquipmentLayer::updateEquipment(int id) {
    const std::shared_ptr<EquipmentConfig> config = ruleOf(id);
    if (config == nullptr) return;
    equipmentId = id;
    if (titlePushed) {
        setUIMenu(config->getName());
    } else {
        addUIMenu(config->getName());
        titlePushed = true;
    }
    // Hands over the notice name observed in init; its handler sets the title again from the
    // current piece.
    LanguageDownloaderNode::addEvent(this, config->getName(), kLanguageDownloaded);
    if (infoLayer == nullptr) {
        infoLayer = NewEquipmentInfoLayer::create();
        if (infoLayer == nullptr) return;
        infoLayer->setAnchorPoint(engine::Vec2(0, 0));
        infoLayer->setPosition(engine::Vec2(0, 0));
        // The panel gets the height left after the resource menu and a fixed 240 points: a visible
        // height of 1136 with a menu of 100 leaves 796.
        infoLayer->setContentSize(engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - 240));
        infoLayer->setLocalZOrder(kInfoZ);
        infoLayer->setTouchChainPriority(kInfoZ);
        infoLayer->setVisible(true);
        infoLayer->setTouchChainEnabled(true);
        // The panel is a child of this layer and its callbacks capture this directly, without the
        // life token that the popup callbacks use.
        infoLayer->onInlayClicked = [this](int position) { onInlayClicked(position); };
        infoLayer->onRemoveClicked = [this](int position, int gemId) { onRemoveClicked(position, gemId); };
        infoLayer->onGemClicked = [this](int gemId) { onGemClicked(gemId); };
        addChild(infoLayer);
        addTouchChainNode(infoLayer);
    }
    infoLayer->updateEquipment(id);
}

// The flag is cleared even when no panel exists yet. The refill uses the current equipmentId,
// whichever piece the notice was about.
void EquipmentLayer::onEquipmentDataUpdated(const engine::Notice& /*object*/) {
    inlayPending = false;
    if (infoLayer != nullptr) infoLayer->updateEquipment(equipmentId);
}

// The name is looked up afresh instead of being taken from the notice, so a notice that arrives
// after a change of piece still gives the title of the piece now shown.
void EquipmentLayer::onLanguageDownloaded(const engine::Notice& /*object*/) {
    if (const std::shared_ptr<EquipmentConfig> config = ruleOf(equipmentId)) setUIMenu(config->getName());
}

// Compares gem types, not ids, so a different gem of the same type also counts. Positions whose
// gem has no config are skipped, and an unknown piece or chosen gem gives false.
bool EquipmentLayer::hasInlaidSameTypeGem(int gemId) const {
    const std::shared_ptr<EquipmentData> owned = EquipmentDataManager::getInstance()->getEquipmentData(equipmentId);
    const std::shared_ptr<GemConfig> chosen = GemConfig::getGemConfig(gemId);
    if (owned == nullptr || chosen == nullptr) return false;
    for (int inlaid : {owned->getGem1(), owned->getGem2(), owned->getGem3()}) {
        const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(inlaid);
        if (gem != nullptr && gem->getType() == chosen->getType()) return true;
    }
    return false;
}

// A visible confirmation window comes first and takes every tap, so the strip's buttons can't be
// reached beneath it. With the window hidden, only taps on the two enabled buttons are consumed.
bool EquipmentLayer::onClick(engine::Touch* touch) {
    if (breakWindow != nullptr && breakWindow->isVisible()) {
        // The close button lies inside the window and has to be excluded here; a tap on it then
        // hides the window just like a tap outside.
        if (ui_is_clicked(breakWindow, touch) && !ui_is_clicked(ui_get_child_widget(breakWindow, "Button_close"), touch)) {
            onBreakItemWindowClicked(touch);
        } else {
            hideBreakItemWindow();
        }
        return true;
    }
    if (decomposeButton != nullptr && decomposeButton->isEnabled() && ui_button_is_clicked(decomposeButton, touch)) {
        showBreakItemWindow();
        return true;
    }
    if (buyButton != nullptr && buyButton->isEnabled() && ui_button_is_clicked(buyButton, touch)) {
        MainScene* scene = mainScene();
        if (scene != nullptr) {
            // The purchase screen is filled with its gem list before it is shown.
            if (ItemPurchaseLayer* purchase = scene->getItemPurchaseLayer()) purchase->updatePurchaseItems(kPurchaseGems);
            scene->showItemPurchaseLayer();
        }
        return true;
    }
    return false;
}

// The window is built on first use and then only hidden and shown again. Its panels, texts and
// buttons are set on each opening.
void EquipmentLayer::showBreakItemWindow() {
    if (breakWindow == nullptr) {
        addPoolWidget(this, &widgetPool, breakWindow, kWindowLayout, engine::Vec2(0, 0));
        if (breakWindow == nullptr) return;
        breakWindow->setLocalZOrder(9999);
        breakWindow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        breakWindow->setPosition(engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
        // Cancels the layer's own scale so that the window appears at full size: a layer at 0.8
        // gives the window 1.25, and the product is 1. A scale of 0 is skipped because it can't be
        // inverted.
        if (getScale() != 0) breakWindow->setScale(1 / getScale());
    }
    ui_set_visible(breakWindow, "Panel_1", true);
    ui_set_visible(breakWindow, "Panel_2", false);
    ui_set_visible(breakWindow, "Panel_3", false);
    engine::Widget* body = ui_get_child_widget(breakWindow, "Panel_1");
    // The layout carries two pairs of buttons. This pair is hidden, and onBreakItemWindowClicked
    // tests only Button_left1 and Button_right1.
    ui_set_visible(body, "Button_left", false);
    ui_set_visible(body, "Button_right", false);
    game::ui::setText(breakWindow, "Label_tabl", "A200060");
    game::ui::setText(body, "Label_text", "A200061");
    game::ui::setButtonText(body, "Button_left1", "B100106");
    game::ui::setButtonText(body, "Button_right1", "B100199");
    breakWindow->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
}

void EquipmentLayer::hideBreakItemWindow() {
    if (breakWindow == nullptr) return;
    breakWindow->setVisible(false);
    if (mask != nullptr) mask->setVisible(false);
}

void EquipmentLayer::onBreakItemWindowClicked(engine::Touch* touch) {
    if (breakWindow == nullptr) return;
    engine::Widget* body = ui_get_child_widget(breakWindow, "Panel_1");
    if (ui_is_clicked(ui_get_child_widget(body, "Button_left1"), touch)) {
        // The command goes out before the screens close, while equipmentId is certain to be
        // readable. After closeEquipmentLayer the method returns without touching a member, which
        // keeps it correct even if closing destroys this layer.
        EquipmentManager::getInstance()->doEquipmentDecompose(equipmentId);
        if (MainScene* scene = mainScene()) {
            scene->closeNewPlaceInfoLayer();
            scene->closeEquipmentLayer();
        }
        return;
    }
    if (ui_is_clicked(ui_get_child_widget(body, "Button_right1"), touch)) hideBreakItemWindow();
}

// Scrolling of the panel is switched off while the chooser is open. The second callback posts
// kInfoShow and captures nothing, so it needs no life check; the first one does, because it calls
// back into this layer.
void EquipmentLayer::onInlayClicked(int position) {
    if (infoLayer != nullptr) infoLayer->setScrollEnabled(false);
    const std::weak_ptr<const void> alive = life.weak();
    IronSimithPopupLayer::showSelectGem(
        [this, alive, position](int gemId) {
            if (!alive.expired()) onGemChosen(position, gemId);
        },
        [] { engine::NotificationCenter::getInstance().postNotification(NewEquipmentInfoLayer::kInfoShow); });
}

// The checks run in order: the gem type, then that the gem is held and no inlay is pending. Only
// after both are the slot notice posted, the flag set and the request made.
void EquipmentLayer::onGemChosen(int position, int gemId) {
    if (hasInlaidSameTypeGem(gemId)) {
        // Refused here: two gems of one type never sit in one piece.
        IronSimithPopupLayer::close();
        WindowController::getInstance()->showAlertWindow("A200058", "A200059", nullptr, "B100033");
        return;
    }
    const std::shared_ptr<GemData> held = EquipmentDataManager::getInstance()->getGemData(gemId);
    // A choice made during a pending inlay ends here with nothing sent, and the chooser isn't
    // closed by this path.
    if (held == nullptr || inlayPending) return;
    // The value lives on this stack frame and is passed by address, so an observer must read the
    // position during the post and not keep the pointer.
    engine::Value slot(position);
    engine::NotificationCenter::getInstance().postNotification(GemCommandWidget::kBeginInlay, &slot);
    inlayPending = true;
    // The answer's data update ends the wait; a refusal or the time-out too.
    const int equipment = equipmentId;
    // The ids are copied into locals so that the request's lambda holds plain numbers and depends
    // neither on this layer nor on the gem record.
    const int gem = held->getId();
    RequestingSprite::addRequestingSprite(
        this, notice::kUiEquipmentDataUpdated, "", LOGIC_ERROR_MESSAGE, kInlayEnded, kInlayEnded, nullptr,
        [equipment, position, gem] { EquipmentManager::getInstance()->doInlayGem(equipment, position, gem); });
    IronSimithPopupLayer::close();
}

// The removal screen is given the piece, position and gem before it is shown.
void EquipmentLayer::onRemoveClicked(int position, int gemId) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    if (RemoveGemLayer* removal = scene->getRemoveGemLayer()) removal->updateItems(equipmentId, position, gemId);
    scene->showRemoveGemLayer();
}

// Scrolling stays off while the gem's information is open and is switched on again by the
// callback.
void EquipmentLayer::onGemClicked(int gemId) {
    if (infoLayer != nullptr) infoLayer->setScrollEnabled(false);
    NewEquipmentInfoLayer* panel = infoLayer;
    const std::weak_ptr<const void> alive = life.weak();
    IronSimithPopupLayer::showGem(
        gemId,
        [panel, alive] {
            // The token is tested before the panel pointer: the panel is this layer's child, so
            // its raw pointer means something only while the layer lives.
            if (!alive.expired() && panel != nullptr) panel->setScrollEnabled(true);
        },
        0);
}
