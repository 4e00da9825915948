/*
 * Builds the combine panel from three stacked layouts and redraws it from two values, the mode and
 * the chosen id. Taps enter through onClick, which either calls one of the screen's callbacks or
 * switches the tab; the other choices come in through updateCommand and clear. These paths all end
 * in changeMode, which stores both values and then refreshes the view, the command bar and the
 * tabs. The refreshes read the stack afresh from the equipment store, so the panel keeps no count
 * or colour of its own. Particle systems are made once as children of the result slot and are
 * found again by tag.
 */
#include "View/Building/NewIronSmith/CombineCommandWidget.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "2d/Call.h"
#include "2d/Delay.h"
#include "2d/ParticleSystem.h"
#include "2d/Sequence.h"
#include "Config/Equipment/GemConfig.h"
#include "Config/Equipment/MaterialDesc.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

constexpr const char* kCombineLayout = "new/forge_new_11_1";
constexpr const char* kCommandLayout = "new/forge_new_12_1";
constexpr const char* kTabLayout = "new/forge_new_13_1";
constexpr const char* kFinaleFile = "ui/new/forge_b2.plist";
const std::vector<std::string> kReadyFiles = {"ui/new/forge_5_1.plist", "ui/new/forge_6_1.plist",
                                              "ui/new/forge_7_1.plist", "ui/new/forge_8_1.plist"};
const std::vector<std::string> kCombineFiles = {"ui/new/forge_9_1.plist", "ui/new/forge_10_1.plist",
                                                "ui/new/forge_11_1.plist", "ui/new/forge_12_1.plist"};
constexpr float kFinaleDelay = 1.5f;

// The colour and count of the chosen stack; false when its record or row is gone.
bool chosenStack(CombineCommandWidget::Mode mode, int id, int* color, int* count) {
    EquipmentDataManager* store = EquipmentDataManager::getInstance();
    if (mode == CombineCommandWidget::MATERIAL) {
        const std::shared_ptr<MaterialDesc> desc = MaterialDesc::getMaterialDesc(id);
        const std::shared_ptr<GameMaterialData> owned = store->getMaterialData(id);
        if (desc == nullptr || owned == nullptr) return false;
        *color = desc->getColor();
        *count = owned->getMaterialNums();
        return true;
    }
    const std::shared_ptr<GemConfig> config = GemConfig::getGemConfig(id);
    const std::shared_ptr<GemData> owned = store->getGemData(id);
    if (config == nullptr || owned == nullptr) return false;
    *color = config->getColor();
    *count = owned->getGemNums();
    return true;
}

// The name key goes in twice, once as the text's own key and once as a parameter next to the
// formatted level.
void setLevelText(engine::Widget* root, const char* name, int level, const std::string& nameKey) {
    LanguageDownloaderNode::setText(
        root, name, LanguageDownloaderTextInfo("140403", nameKey, {toThousandSeparatorString(level), nameKey}), false);
}

void restart(engine::Node* system, bool on) {
    // The cast also turns a null child into null, so callers can pass the result of getChildByTag
    // unchecked and a missing effect is skipped.
    auto* particles = dynamic_cast<engine::ParticleSystem*>(system);
    if (particles == nullptr) return;
    particles->setVisible(on);
    if (on) {
        // Resetting starts the effect from its beginning even if it is already running, so each
        // refresh with a ready stack replays it.
        particles->resetSystem();
    } else {
        particles->stopSystem();
    }
}

}  // namespace

CombineCommandWidget* CombineCommandWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) CombineCommandWidget());
}

CombineCommandWidget::~CombineCommandWidget() = default;

bool CombineCommandWidget::init() {
    if (!UIWidget::init()) return false;
    // The three parts are placed from the bottom up, each at the summed height of those below it.
    // With a tab bar of 100 and a command bar of 80, the combine view sits at y = 180. A layout
    // that fails to load counts as height 0, and the rest closes up.
    addWidget(this, tabWidget, kTabLayout, engine::Vec2(0, 0));
    const float tabHeight = tabWidget != nullptr ? tabWidget->getContentSize().height : 0;
    addWidget(this, commandWidget, kCommandLayout, engine::Vec2(0, tabHeight));
    const float commandHeight = commandWidget != nullptr ? commandWidget->getContentSize().height : 0;
    addWidget(this, combineWidget, kCombineLayout, engine::Vec2(0, tabHeight + commandHeight));
    const float combineHeight = combineWidget != nullptr ? combineWidget->getContentSize().height : 0;
    getButton = ui_get_child_button(commandWidget, "Button_left");
    combineButton = ui_get_child_button(commandWidget, "Button_right");
    helpButton = ui_get_child_button(commandWidget, "Button_5");
    materialTab = ui_get_child_widget(tabWidget, "Panel_2");
    gemTab = ui_get_child_widget(tabWidget, "Panel_3");
    UI_REQUIRE(getButton);
    UI_REQUIRE(combineButton);
    UI_REQUIRE(helpButton);
    UI_REQUIRE(materialTab);
    UI_REQUIRE(gemTab);
    if (combineWidget != nullptr) game::ui::setImage(combineWidget, "Image_bg", "combine_table_bg");
    setAnchorPoint(engine::Vec2(0, 0));
    // The screen reads this height to place the panel under its menu and to size the grids, so it
    // must cover all three parts.
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width,
                                tabHeight + commandHeight + combineHeight));
    initParticles();
    // Forced because mode already starts as MATERIAL: without force changeMode would return early
    // and the texts, slots and tabs would never get their first state.
    changeMode(MATERIAL, kNoneComposed, true);
    return true;
}

bool CombineCommandWidget::onClick(engine::Touch* touch) {
    if (ui_button_is_clicked(getButton, touch)) {
        onGetClicked();
        return true;
    }
    if (ui_button_is_clicked(combineButton, touch)) {
        onCombineClicked();
        return true;
    }
    if (ui_button_is_clicked(helpButton, touch)) {
        onHelpClicked();
        return true;
    }
    for (const auto& tab : {std::make_pair(materialTab, MATERIAL), std::make_pair(gemTab, GEM)}) {
        if (tab.first != nullptr && ui_is_clicked(tab.first, touch)) {
            // Tapping the tab already open changes nothing, so the choice stays and the screen is
            // not called. The tap still counts as handled. A real switch drops the choice, since
            // an id of one mode means nothing in the other.
            if (changeMode(tab.second, kNoneComposed, false)) onTabClicked();
            return true;
        }
    }
    return false;
}

bool CombineCommandWidget::changeMode(Mode newMode, int newComposedId, bool force) {
    if (!force && newMode == mode) return false;
    // Mode and id must both be stored before the refreshes, which read them through getInfo and
    // canCombine.
    mode = newMode;
    composedId = newComposedId;
    updateCombineWidget();
    updateCommandWidget();
    updateTabWidget();
    return true;
}

// The mode stays the same here, so only force lets the new id through; it also redraws when the
// same id is chosen again.
void CombineCommandWidget::updateCommand(int id) { changeMode(mode, id, true); }

void CombineCommandWidget::clear() { changeMode(mode, kNoneComposed, true); }

bool CombineCommandWidget::canCombine() const {
    int color = 0;
    int count = 0;
    // The order matters: colour and count are only meaningful once chosenStack has returned true.
    // Four pieces of colour 4 pass, three pieces fail on the count, and any number of colour 5
    // fails on the colour.
    return chosenStack(mode, composedId, &color, &count) && isCombinableColor(color) && count >= kPerCombine;
}

CombineCommandWidget::Info CombineCommandWidget::getInfo() const {
    Info info;
    EquipmentDataManager* store = EquipmentDataManager::getInstance();
    if (mode == MATERIAL) {
        const std::shared_ptr<GameMaterialData> owned = store->getMaterialData(composedId);
        // The owned stack is looked up first and its own id leads to the record; without the
        // stack, the null record below ends in an Info that is not valid.
        const std::shared_ptr<MaterialDesc> desc = owned != nullptr ? MaterialDesc::getMaterialDesc(owned->getMaterialId()) : nullptr;
        if (desc == nullptr) return Info();
        // Materials of every colour share one icon and differ by their frame.
        info = Info{true, desc->getIcon(), desc->getIcon(), desc->getName(), owned->getMaterialNums(), desc->getColor()};
        return info;
    }
    const std::shared_ptr<GemData> owned = store->getGemData(composedId);
    const std::shared_ptr<GemConfig> config = owned != nullptr ? GemConfig::getGemConfig(owned->getGemId()) : nullptr;
    if (config == nullptr) return Info();
    // The gem's own icon stands in as the next icon until a better one is found, so a top colour
    // gem or one without a successor record still has a picture for the result slot.
    info = Info{true, config->getIcon(), config->getIcon(), config->getName(), owned->getGemNums(), config->getColor()};
    if (info.color < kTopColor) {
        // The next colour of a gem is taken to be the record with the following id, so gem 1203
        // would show the icon of 1204. The gem table has to keep its ids in that order.
        if (const std::shared_ptr<GemConfig> next = GemConfig::getGemConfig(owned->getGemId() + 1)) {
            info.nextIcon = next->getIcon();
        }
    }
    return info;
}

void CombineCommandWidget::fillSlot(const std::string& slotName, int color, const std::string& icon) {
    engine::Widget* slot = ui_get_child_widget(combineWidget, slotName);
    if (!UI_REQUIRE(slot)) return;
    slot->setVisible(true);
    ImageDownloaderNode::setImage(slot, "Image_icon", icon, "icon_material_0000", false);
    // Gems have a separate icon for each colour, so the colour frame is hidden for them. Materials
    // need it, as the frame alone tells their colours apart. Both branches set the visibility,
    // because the same slots serve both modes.
    if (mode == GEM) {
        game::ui::hide(slot, "Image_lv1");
        game::ui::hide(slot, "Image_bg5");
    } else {
        game::ui::setImage(slot, "Image_lv1", ResourceController::getQualityBackground(color));
        game::ui::show(slot, "Image_lv1");
        game::ui::show(slot, "Image_bg5");
    }
    game::ui::hide(slot, "Image_select");
}

void CombineCommandWidget::updateCombineWidget() {
    if (combineWidget == nullptr) return;
    const char* tipKey = mode == MATERIAL ? "142302" : "142303";
    game::ui::setText(combineWidget, "Label_tip", tipKey);
    // Everything is hidden first and then shown as needed, so slots filled for an earlier, larger
    // stack cannot linger. With no valid choice the view stays this way.
    for (const char* name : {"Panel_eq2", "Panel_eq3", "Panel_eq4", "Panel_eq5", "Image_78", "Label_tip", "Panel_eq1",
                             "Panel_eq6", "Panel_eq7", "Label_left", "Label_right"}) {
        engine::Widget* widget = ui_get_child_widget(combineWidget, name);
        if (UI_REQUIRE(widget)) widget->setVisible(false);
    }
    const Info info = getInfo();
    if (!info.valid) return;
    game::ui::show(combineWidget, "Image_78");
    // The tip appears only for a chosen stack that cannot be combined, whether it is too small or
    // of the top colour.
    game::ui::setVisible(combineWidget, "Label_tip", !canCombine());
    // Input slots start at Panel_eq2. A stack of 2 fills Panel_eq2 and Panel_eq3 and leaves the
    // other two hidden; a stack of 9 is capped at 4 and fills them up to Panel_eq5.
    const int inputs = std::min(info.count, kPerCombine);
    for (int i = 0; i < inputs; ++i) fillSlot(game::ui::indexedName("Panel_eq", i + 2), info.color, info.icon);
    fillSlot("Panel_eq1", info.color + 1, info.nextIcon);
    fillSlot("Panel_eq6", info.color, info.icon);
    fillSlot("Panel_eq7", info.color + 1, info.nextIcon);
    // Levels shown to the player count from 1 while colours count from 0: colour 2 reads as level
    // 3 on the left and its result as level 4 on the right. The top colour has no next level and
    // gets a fixed text instead.
    setLevelText(combineWidget, "Label_left", info.color + 1, info.name);
    if (info.color >= kTopColor) {
        game::ui::setText(combineWidget, "Label_right", "142306");
    } else {
        setLevelText(combineWidget, "Label_right", info.color + 2, info.name);
    }
}

void CombineCommandWidget::updateCommandWidget() {
    if (commandWidget == nullptr) return;
    if (getButton != nullptr) {
        getButton->setVisible(true);
        game::ui::setButtonText(getButton, mode == MATERIAL ? "B100208" : "B100100");
    }
    // Worked out once, so the button's brightness and the ready effect cannot disagree within a
    // refresh.
    const bool ready = canCombine();
    if (combineButton != nullptr) {
        combineButton->setVisible(true);
        game::ui::setButtonText(combineButton, "B100206");
        combineButton->setBright(ready);
    }
    playCombineReadyEffect(ready);
}

void CombineCommandWidget::updateTabWidget() {
    if (tabWidget == nullptr) return;
    game::ui::setText(tabWidget, "Label_left", "142301");
    game::ui::setText(tabWidget, "Label_right", "142300");
    game::ui::setVisible(tabWidget, "Image_left", mode == MATERIAL);
    game::ui::setVisible(tabWidget, "Image_right", mode == GEM);
}

void CombineCommandWidget::initParticles() {
    // The flag keeps a second call from adding the systems again under the same tags. It is set
    // only at the end, so a call that found no slot can be repeated.
    if (particlesMade || combineWidget == nullptr) return;
    engine::Widget* result = ui_get_child_widget(combineWidget, "Panel_eq1");
    engine::Widget* icon = ui_get_child_widget(result, "Image_icon");
    if (!UI_REQUIRE(result) || !UI_REQUIRE(icon)) return;
    // The effects are children of the result slot, so raising the slot lifts them over the
    // neighbouring slots with a lower order.
    result->setLocalZOrder(500);
    const auto add = [&](const std::string& file, int tag) {
        engine::ParticleSystem* system = engine::ParticleSystem::create(file);
        if (!UI_REQUIRE(system)) return;
        system->setAnchorPoint(icon->getAnchorPoint());
        system->setPosition(icon->getPosition());
        // Each system waits hidden and stopped at the icon's place until restart turns it on.
        system->setVisible(false);
        system->stopSystem();
        result->addChild(system, 0, tag);
    };
    add(kFinaleFile, kFinaleTag);
    // The tag is the base plus the index in the file list, which gives 4000 to 4003 here and 5000
    // to 5003 for the combine effects. The play methods walk the same lists, so a list can change
    // without touching them, as long as the tag ranges stay apart.
    for (std::size_t i = 0; i < kReadyFiles.size(); ++i) add(kReadyFiles[i], kReadyTag + static_cast<int>(i));
    for (std::size_t i = 0; i < kCombineFiles.size(); ++i) add(kCombineFiles[i], kCombineTag + static_cast<int>(i));
    particlesMade = true;
}

void CombineCommandWidget::playCombineReadyEffect(bool on) {
    engine::Widget* result = ui_get_child_widget(combineWidget, "Panel_eq1");
    if (result == nullptr) return;
    for (std::size_t i = 0; i < kReadyFiles.size(); ++i) restart(result->getChildByTag(kReadyTag + static_cast<int>(i)), on);
}

void CombineCommandWidget::playCombineEffect() {
    if (combineWidget == nullptr) return;
    // The ready effect gives way first, so the two sets do not run over each other.
    playCombineReadyEffect(false);
    engine::Widget* result = ui_get_child_widget(combineWidget, "Panel_eq1");
    if (result == nullptr) return;
    for (std::size_t i = 0; i < kCombineFiles.size(); ++i) {
        restart(result->getChildByTag(kCombineTag + static_cast<int>(i)), true);
    }
    // The finale follows 1.5 s after the combine effects start. The slot and the system are looked
    // up again at that moment rather than held across the delay.
    runAction(engine::Sequence::create(engine::Delay::create(kFinaleDelay), engine::Call::create([this] {
                                           engine::Widget* slot = ui_get_child_widget(combineWidget, "Panel_eq1");
                                           if (slot != nullptr) restart(slot->getChildByTag(kFinaleTag), true);
                                       })));
}

void CombineCommandWidget::disableAll(bool disable) {
    if (getButton == nullptr) return;
    getButton->setBright(!disable);
    if (helpButton != nullptr) helpButton->setBright(!disable);
    // Enabling does not simply light the combine button: it stays dim unless the current choice
    // can be combined. After clear() it therefore remains dim while the other two light up.
    if (combineButton != nullptr) combineButton->setBright(!disable && canCombine());
}
