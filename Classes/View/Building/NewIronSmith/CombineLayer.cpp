/*
 * Runs the combine screen: the panel on top, a grid of owned materials and one of gems below it,
 * and two windows that ask before a combine. updateCombine fetches the data, and its arrival
 * builds the grids and fills the one for the panel's mode. A tap on an ingredient hands its id to
 * the panel; the combine button then leads through the windows to doCombine, which sends the
 * request. The flags loading and combining guard the waits, and the notices registered in init end
 * them. A combine keeps the screen frozen until endCombining, which runs after the effects or when
 * the wait ends.
 */
#include "View/Building/NewIronSmith/CombineLayer.h"

#include <cmath>
#include <memory>
#include <new>
#include <string>

#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "2d/Delay.h"
#include "2d/Sequence.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/BuildingController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/Equipment/EquipmentManager.h"
#include "Logic/Notices.h"
#include "Plugin/MTNotificationQueue.h"
#include "View/Building/NewIronSmith/IronSimithPopupLayer.h"
#include "View/Building/NewIronSmith/SmithyRequests.h"
#include "View/Item/ItemPurchaseLayer.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

constexpr const char* kMaterialComposeOk = "ui_material_compose_ok";
constexpr const char* kGemComposeOk = "ui_gem_compose_ok";
constexpr const char* kTitle = "141901";
constexpr int kMaterialGridZ = 400;
constexpr int kGemGridZ = 401;
constexpr int kPurchaseMaterials = 2;
constexpr int kPurchaseGems = 3;

void showOnly(engine::Widget* window, const std::vector<const char*>& shown, const std::vector<const char*>& hidden) {
    for (const char* name : shown) {
        engine::Widget* widget = ui_get_child_widget(window, name);
        // A name missing from the layout is skipped, and the remaining ones are still set.
        if (UI_REQUIRE(widget)) widget->setVisible(true);
    }
    for (const char* name : hidden) {
        engine::Widget* widget = ui_get_child_widget(window, name);
        if (UI_REQUIRE(widget)) widget->setVisible(false);
    }
}

// The window's own area, or its close button: a tap there closes it.
bool closesWindow(engine::Widget* window, engine::Touch* touch) {
    // True for a tap anywhere outside the window as well as for one on Button_close; other taps
    // inside the window are left to its buttons.
    return !ui_is_clicked(window, touch) || ui_is_clicked(ui_get_child_widget(window, "Button_close"), touch);
}

}  // namespace

CombineLayer* CombineLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) CombineLayer());
}

// The observers registered in init capture this, so they have to go before the object does.
CombineLayer::~CombineLayer() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool CombineLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& o) { onEquipmentDataUpdated(o); }, notice::kUiEquipmentDataUpdated);
    center.addObserver(
        this, [this](const engine::Notice& o) { onMaterialComposed(o); }, kMaterialComposeOk);
    center.addObserver(
        this, [this](const engine::Notice& o) { onGemComposed(o); }, kGemComposeOk);
    // One notice serves both the data fetch and the combine; onCombineWaitEnded tells them apart
    // by the flags.
    center.addObserver(
        this, [this](const engine::Notice& o) { onCombineWaitEnded(o); }, kCombineWaitEnded);
    addUIMenu(kTitle);
    addScreenBackground(this, backgroundWidget, kBackgroundLayout, visibleSize);

    commandWidget = CombineCommandWidget::create();
    if (commandWidget != nullptr) {
        commandWidget->setLocalZOrder(500);
        // The panel hangs directly below the resource menu. With a screen height of 1136, a menu
        // of 60 and a panel of 500, its lower edge is at 576.
        commandWidget->setPosition(engine::Vec2(
            0, visibleSize.height - getUIResourceMenuHeight() - commandWidget->getContentSize().height));
        commandWidget->onGetClicked = [this] { onGetClicked(); };
        commandWidget->onCombineClicked = [this] { onCombineClicked(); };
        commandWidget->onHelpClicked = [this] { onHelpClicked(); };
        commandWidget->onTabClicked = [this] { onTabClicked(); };
        addChild(commandWidget);
    }
    // The mask is shared by the data fetch and both windows, so hiding it for one hides it for
    // all.
    mask = screen_parts::addMask(this, engine::Size(visibleSize.width, visibleSize.height), kMaskZOrder, kMaskOpacity);
    return true;
}

void CombineLayer::updateCombine() {
    if (loading) return;
    // The flag takes the fetch's own result, so the screen counts as loading only if that call
    // reports true. Calls made during a fetch are dropped above.
    loading = smithy_requests::fetchEquipmentData(this, mask, kCombineWaitEnded);
}

void CombineLayer::onCombineWaitEnded(const engine::Notice& /*object*/) {
    // An ended fetch only clears its flag, and the grids stay as they were. An ended combine goes
    // through the full clean-up, because the panel and the grids were frozen for it.
    if (loading) {
        loading = false;
    } else if (combining) {
        endCombining();
    }
}

void CombineLayer::onEquipmentDataUpdated(const engine::Notice& /*object*/) {
    // The notice can also come when this screen asked for nothing; the grids are refreshed all the
    // same, but there is no wait to end.
    if (loading) {
        loading = false;
        // During a combine the spinner is left alone, since it then belongs to the request that is
        // still out.
        if (!combining) RequestingSprite::removeRequestingSprite(this, mask);
    }
    const float panelHeight = commandWidget != nullptr ? commandWidget->getContentSize().height : 0;
    const float menuHeight = getUIResourceMenuHeight();
    // Walks the member pointers themselves, so each grid is made once, on the first data to
    // arrive, and one that could not be created is tried again on the next update.
    for (Grid** slot : {&materialGrid, &gemGrid}) {
        if (*slot != nullptr) continue;
        Grid* grid = Grid::create();
        if (grid == nullptr) continue;
        const int z = slot == &materialGrid ? kMaterialGridZ : kGemGridZ;
        grid->setAnchorPoint(engine::Vec2(0, 0));
        grid->setPosition(engine::Vec2(0, 0));
        // The grid gets what the menu and the panel leave, less a fixed 150. With a screen of
        // 1136, a menu of 60 and a panel of 500 that is 426.
        grid->setContentSize(engine::Size(visibleSize.width, visibleSize.height - menuHeight - panelHeight - 150));
        grid->setLocalZOrder(z);
        grid->setTouchChainPriority(z);
        grid->setVisible(true);
        grid->setTouchChainEnabled(true);
        grid->onItemClicked = [this](IngredientWidget* widget) { onIngredientClicked(widget); };
        addChild(grid);
        addTouchChainNode(grid);
        *slot = grid;
    }
    for (Grid* grid : {materialGrid, gemGrid}) {
        if (grid == nullptr) continue;
        // Set on every update, for old and new grids alike, and before updateItems lays out the
        // rows.
        grid->setItemHeight(getForgeNew10Height());
        grid->setTopBorder(static_cast<int32_t>(menuHeight + panelHeight));
    }
    // Holding the position keeps the player's place in the list when the data changes underneath.
    updateItems(true);
}

std::vector<IngredientWidget::Info> CombineLayer::getInfos(CombineCommandWidget::Mode mode) const {
    std::vector<IngredientWidget::Info> infos;
    BuildingController* controller = BuildingController::getInstance();
    if (mode == CombineCommandWidget::MATERIAL) {
        for (const std::shared_ptr<GameMaterialData>& owned : controller->getSortedMaterialData()) {
            const std::shared_ptr<MaterialDesc> desc = owned != nullptr ? MaterialDesc::getMaterialDesc(owned->getMaterialId()) : nullptr;
            // Stacks without a record or with nothing left are dropped, so a used-up material
            // vanishes from the grid on the next refresh. Each entry starts unselected; the mark
            // is set only by a tap.
            if (desc == nullptr || owned->getMaterialNums() <= 0) continue;
            infos.push_back({IngredientWidget::kMaterial, desc->getName(), desc->getIcon(), desc->getColor(),
                             owned->getMaterialNums(), owned->getMaterialId(), false});
        }
        return infos;
    }
    for (const std::shared_ptr<GemData>& owned : controller->getSortedGemData()) {
        const std::shared_ptr<GemConfig> config = owned != nullptr ? GemConfig::getGemConfig(owned->getGemId()) : nullptr;
        if (config == nullptr || owned->getGemNums() <= 0) continue;
        infos.push_back({IngredientWidget::kGem, config->getName(), config->getIcon(), config->getColor(),
                         owned->getGemNums(), owned->getGemId(), false});
    }
    return infos;
}

CombineLayer::Grid* CombineLayer::currentGrid() const {
    // Without a panel there is no mode to ask, and the material grid is the answer. The result is
    // null until the first equipment data has arrived.
    const bool gems = commandWidget != nullptr && commandWidget->getMode() == CombineCommandWidget::GEM;
    return gems ? gemGrid : materialGrid;
}

void CombineLayer::updateItems(bool holdPosition) {
    if (commandWidget == nullptr) return;
    const CombineCommandWidget::Mode mode = commandWidget->getMode();
    Grid* shown = currentGrid();
    Grid* other = shown == gemGrid ? materialGrid : gemGrid;
    // The other grid is hidden before the null check, so it does not stay on screen when the
    // current one is absent.
    if (other != nullptr) other->setVisible(false);
    if (shown == nullptr) return;
    shown->setVisible(true);
    const std::vector<IngredientWidget::Info> infos = getInfos(mode);
    shown->updateItems(infos, holdPosition);
    // The tip has to be cleared as well as set, because the grid lives on and may fill up after
    // having been empty.
    if (infos.empty()) {
        shown->setTip(mode == CombineCommandWidget::MATERIAL ? "141908" : "141907", 100);
    } else {
        shown->clearTip();
    }
}

bool CombineLayer::canCombineMaterial(int materialId) {
    const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(materialId);
    // Looks at the colour alone. Whether enough pieces are owned is the panel's question, answered
    // by its canCombine.
    return desc != nullptr && CombineCommandWidget::isCombinableColor(desc->getColor());
}

bool CombineLayer::canCombineGem(int gemId) {
    const std::shared_ptr<GemConfig> config = GemConfig::getGemConfig(gemId);
    return config != nullptr && CombineCommandWidget::isCombinableColor(config->getColor());
}

bool CombineLayer::isMaterialTopColor(int materialId) {
    const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(materialId);
    return desc != nullptr && desc->getColor() == CombineCommandWidget::kTopColor;
}

bool CombineLayer::isGemTopColor(int gemId) {
    const std::shared_ptr<GemConfig> config = GemConfig::getGemConfig(gemId);
    return config != nullptr && config->getColor() == CombineCommandWidget::kTopColor;
}

// Decides whether the player is asked to combine once or all. The count must be strictly above
// kCombineMoreThan; a stack of exactly that many skips the question.
bool CombineLayer::canCombineMore() const {
    if (commandWidget == nullptr) return false;
    EquipmentDataManager* store = EquipmentDataManager::getInstance();
    const int id = commandWidget->getComposedId();
    if (commandWidget->getMode() == CombineCommandWidget::MATERIAL) {
        const std::shared_ptr<GameMaterialData> owned = store->getMaterialData(id);
        return owned != nullptr && owned->getMaterialNums() > kCombineMoreThan;
    }
    const std::shared_ptr<GemData> owned = store->getGemData(id);
    return owned != nullptr && owned->getGemNums() > kCombineMoreThan;
}

void CombineLayer::onIngredientClicked(IngredientWidget* widget) {
    if (combining || widget == nullptr || widget->getInfo() == nullptr || commandWidget == nullptr) return;
    const int id = widget->getInfo()->id;
    // Colours 0 to 5 are accepted: the top colour cannot be combined, but choosing it shows its
    // stack and the tip in the panel. The count is not tested either, so a stack of 2 can be
    // chosen too.
    const bool accepted = commandWidget->getMode() == CombineCommandWidget::MATERIAL
                              ? canCombineMaterial(id) || isMaterialTopColor(id)
                              : canCombineGem(id) || isGemTopColor(id);
    if (!accepted) return;
    Grid* grid = currentGrid();
    if (grid != nullptr) {
        // Only one ingredient may be marked, so all marks are cleared before the tapped one is
        // set. Done the other way round, the new mark would be wiped as well.
        for (IngredientWidget::Info* info : grid->getInfos()) info->selected = false;
        grid->setNeedResetTableView();
    }
    widget->setSelected(true);
    commandWidget->updateCommand(id);
}

bool CombineLayer::onClick(engine::Touch* touch) {
    // A visible window swallows every tap, even one that hits none of its buttons, so nothing
    // behind it reacts. Each tap goes to one window at most.
    if (combineWindow != nullptr && combineWindow->isVisible()) {
        if (closesWindow(combineWindow, touch)) {
            hideCombineWindow();
        } else {
            onCombineWindowClicked(touch);
        }
        return true;
    }
    if (confirmWindow != nullptr && confirmWindow->isVisible()) {
        if (closesWindow(confirmWindow, touch)) {
            hideCombineConfirmWindow();
        } else {
            onCombineConfirmWindowClicked(touch);
        }
        return true;
    }
    if (commandWidget == nullptr) return false;
    // A combine freezes the panel, its tabs too: its answer belongs to the mode it was sent in.
    if (combining) return ui_is_clicked(commandWidget, touch);
    return commandWidget->onClick(touch);
}

void CombineLayer::onGetClicked() {
    if (combining || commandWidget == nullptr) return;
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The purchase screen is switched to the page for the current mode before it is shown.
    if (ItemPurchaseLayer* purchase = scene->getItemPurchaseLayer()) {
        purchase->updatePurchaseItems(commandWidget->getMode() == CombineCommandWidget::MATERIAL ? kPurchaseMaterials
                                                                                                 : kPurchaseGems);
    }
    scene->showItemPurchaseLayer();
}

void CombineLayer::onCombineClicked() {
    if (combining) return;
    // A larger stack first asks how much to combine; a smaller one goes straight to the
    // confirmation.
    if (canCombineMore()) {
        showCombineWindow();
    } else {
        showCombineConfirmWindow();
    }
}

void CombineLayer::onHelpClicked() {
    if (combining) return;
    LanguageConfig* language = LanguageConfig::getInstance();
    IronSimithPopupLayer::showInfo(kTitle, language->getString("142304") + "\n\n" + language->getString("142305"));
}

void CombineLayer::onTabClicked() {
    // Skipping the refresh during a fetch loses nothing when the data arrives, because that update
    // picks the grid from the panel's mode at that time.
    if (combining || loading) return;
    updateItems(false);
}

// Takes the member pointer by reference and fills it, so each window is built on first use and
// afterwards only shown and hidden.
void CombineLayer::addWindow(engine::Widget*& window) {
    addWidget(this, window, kWindowLayout, engine::Vec2(0, 0));
    if (window == nullptr) return;
    window->setLocalZOrder(kWindowZOrder);
    window->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    window->setPosition(engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
    // Undoes the screen's own scale, which the window would inherit: on a screen scaled to 0.8 it
    // gets 1.25 and appears at full size. A scale of 0 is left out to avoid dividing by it.
    if (getScale() != 0) window->setScale(1 / getScale());
    window->setVisible(true);
    showOnly(window, {"Panel_1"}, {"Panel_2", "Panel_3"});
}

void CombineLayer::showCombineWindow() {
    if (combineWindow == nullptr) addWindow(combineWindow);
    if (combineWindow == nullptr) return;
    // Both windows share one layout with four buttons, and each shows its own pair. Here
    // Button_left means all and Button_right1 means once; onCombineWindowClicked relies on that
    // pairing.
    showOnly(combineWindow, {"Button_left", "Button_right1"}, {"Button_right", "Button_left1"});
    game::ui::setText(combineWindow, "Label_tabl", "A200072");
    game::ui::setText(combineWindow, "Label_text", "A200073");
    game::ui::setButtonText(combineWindow, "Button_left", "B100207");
    game::ui::setButtonText(combineWindow, "Button_right1", "B100206");
    combineWindow->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
}

void CombineLayer::hideCombineWindow() {
    if (combineWindow != nullptr) combineWindow->setVisible(false);
    if (mask != nullptr) mask->setVisible(false);
}

void CombineLayer::showCombineConfirmWindow() {
    if (confirmWindow == nullptr) addWindow(confirmWindow);
    if (confirmWindow == nullptr) return;
    // In this window Button_left confirms and Button_right backs out.
    showOnly(confirmWindow, {"Button_left", "Button_right"}, {"Button_right1", "Button_left1"});
    game::ui::setText(confirmWindow, "Label_tabl", "A200074");
    game::ui::setText(confirmWindow, "Label_text", "A200075");
    game::ui::setButtonText(confirmWindow, "Button_left", "B100206");
    game::ui::setButtonText(confirmWindow, "Button_right", "B100199");
    confirmWindow->setVisible(true);
    if (mask != nullptr) mask->setVisible(true);
}

void CombineLayer::hideCombineConfirmWindow() {
    if (confirmWindow != nullptr) confirmWindow->setVisible(false);
    if (mask != nullptr) mask->setVisible(false);
}

bool CombineLayer::onCombineWindowClicked(engine::Touch* touch) {
    const bool all = ui_is_clicked(ui_get_child_widget(combineWindow, "Button_left"), touch);
    const bool once = !all && ui_is_clicked(ui_get_child_widget(combineWindow, "Button_right1"), touch);
    if (!all && !once) return false;
    // The answer is kept in a member because the combine only starts after a second tap, in the
    // confirmation window.
    combineAll = all;
    // Hiding must come first: it also turns the shared mask off, and the confirmation window then
    // turns it on again. Swapped, the confirmation would stand without its mask.
    hideCombineWindow();
    showCombineConfirmWindow();
    return true;
}

bool CombineLayer::onCombineConfirmWindowClicked(engine::Touch* touch) {
    if (ui_is_clicked(ui_get_child_widget(confirmWindow, "Button_left"), touch)) {
        hideCombineConfirmWindow();
        doCombine(combineAll);
        return true;
    }
    if (ui_is_clicked(ui_get_child_widget(confirmWindow, "Button_right"), touch)) {
        hideCombineConfirmWindow();
        return true;
    }
    return false;
}

void CombineLayer::doCombine(bool all) {
    // A fetch on its way holds the screen's one wait, and the stack may change with its answer.
    if (commandWidget == nullptr || combining || loading) return;
    EquipmentDataManager* store = EquipmentDataManager::getInstance();
    const int id = commandWidget->getComposedId();
    const bool materials = commandWidget->getMode() == CombineCommandWidget::MATERIAL;
    int recordId = 0;
    if (materials) {
        const std::shared_ptr<GameMaterialData> owned = store->getMaterialData(id);
        if (owned == nullptr) return;
        // The request names the owned record's id, not the material or gem id that the panel and
        // the grids work with.
        recordId = owned->getId();
    } else {
        const std::shared_ptr<GemData> owned = store->getGemData(id);
        if (owned == nullptr) return;
        recordId = owned->getId();
    }
    // Set before the request goes out, because onComposed ignores any answer that arrives while
    // the flag is down.
    combining = true;
    disableAll(true);
    // The compose notice passed here is the one that init observes for this kind, so the two must
    // stay in step. The sending function captures plain values only and does not depend on this
    // screen.
    RequestingSprite::addRequestingSprite(
        this, materials ? notice::kUiEquipmentMaterialComposedOk : notice::kUiEquipmentGemComposedOk,
        materials ? kMaterialComposeOk : kGemComposeOk, LOGIC_ERROR_MESSAGE, kCombineWaitEnded, kCombineWaitEnded,
        nullptr, [recordId, all, materials] {
            if (materials) {
                EquipmentManager::getInstance()->doMaterialCompose(recordId, all);
            } else {
                EquipmentManager::getInstance()->doGemCompose(recordId, all);
            }
        });
}

// Covers the panel's brightness and the grids' scrolling only. Taps are stopped separately, by the
// combining checks in the click handlers.
void CombineLayer::disableAll(bool disable) {
    if (commandWidget != nullptr) commandWidget->disableAll(disable);
    for (Grid* grid : {materialGrid, gemGrid}) {
        if (grid != nullptr) grid->setScrollEnabled(!disable);
    }
}

void CombineLayer::endCombining() {
    // The choice is cleared before disableAll(false), which lights the combine button only for a
    // stack that can be combined. The other way round, the button would be judged by the old
    // choice.
    if (commandWidget != nullptr) commandWidget->clear();
    updateItems(true);
    disableAll(false);
    combining = false;
}

void CombineLayer::onMaterialComposed(const engine::Notice& object) {
    onComposed(object, CombineCommandWidget::MATERIAL, "compose_material", "ui_material_compose_animation_ok",
               "material_id");
}

void CombineLayer::onGemComposed(const engine::Notice& object) {
    onComposed(object, CombineCommandWidget::GEM, "compose_gem", "ui_gem_compose_animation_ok", "gem_id");
}

void CombineLayer::onComposed(const engine::Notice& object, CombineCommandWidget::Mode mode, const char* idKey,
                              const char* eventName, const char* dataIdKey) {
    // An answer counts only while a combine is open and only for the mode it was sent in. Anything
    // else, such as one that comes after the wait has ended, leaves the screen untouched.
    if (commandWidget == nullptr || commandWidget->getMode() != mode || !combining) return;
    if (mask != nullptr) mask->setVisible(false);
    commandWidget->playCombineEffect();
    const auto* answer = object.map();
    // With no map in the notice the iterator is a mere placeholder; the null test in the condition
    // below comes first, so it is never compared or read.
    const auto composed = answer != nullptr ? answer->find(idKey) : engine::ValueMap::const_iterator();
    if (answer == nullptr || composed == answer->end()) {
        // Nothing to announce: the screen is free at once.
        endCombining();
        return;
    }
    const int id = composed->second.asInt();
    int count = 0;
    const auto nums = answer->find("compose_nums");
    // A missing, null or nested count is announced as 0 and does not hold up the rest.
    if (nums != answer->end() && !nums->second.isNull() && !nums->second.isContainer()) count = nums->second.asInt();
    const std::string name = eventName;
    const std::string idName = dataIdKey;
    // First the announcement after kAnnounceDelay, then the release after a further kFreeDelay.
    // The combining flag stays up for the sum of both, so taps remain blocked while the effects
    // play.
    runAction(engine::Sequence::create(
        engine::Delay::create(kAnnounceDelay), engine::Call::create([name, idName, id, count] {
            // The event carries a name and a nested data map. For 3 pieces of material 1204, data
            // would hold material_id 1204 and compose_nums 3; for gems the id goes under gem_id.
            auto* event = new engine::ValueMap{
                {"name", engine::Value(name)},
                {"data", engine::Value(engine::ValueMap{{idName, engine::Value(id)}, {"compose_nums", engine::Value(count)}})}};
            MTNotificationQueue::getInstance()->postUINotification(UI_INFO_EVENT, event);
        }),
        engine::Delay::create(kFreeDelay), engine::Call::create([this] { endCombining(); })));
}
