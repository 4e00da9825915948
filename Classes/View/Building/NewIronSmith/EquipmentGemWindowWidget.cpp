/*
 * Shows a piece of equipment with its three gem slots and the effects of the gem in the chosen
 * slot. init measures the layout once; updateGems fills in the piece and rebuilds the slots;
 * selectSlot, called directly or through a touch on a slot, marks the slot and lists its gem's
 * effects. The window grows by one step for each effect after the first, always reckoned from the
 * sizes measured in init, so choosing slots again and again does not add up.
 */
#include "View/Building/NewIronSmith/EquipmentGemWindowWidget.h"

#include <memory>
#include <new>
#include <string>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/ResourceController.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"

namespace {

// Each name serves twice: in place of an empty icon name, and as the fallback handed over with the
// image request.
constexpr const char* kMissingEquipmentIcon = "icon_equipment_0000";
constexpr const char* kMissingGemIcon = "icon_material_0000";

// A missing widget is logged and given back as null; the callers then leave out that part and
// carry on.
engine::Widget* child(engine::Widget* root, const std::string& name) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (widget == nullptr) {
        engine::Log::assertion("Classes/View/Building/NewIronSmith/EquipmentGemWindowWidget", __func__, __LINE__);
    }
    return widget;
}

void setShown(engine::Widget* root, const char* name, bool shown) {
    if (engine::Widget* widget = child(root, name)) widget->setVisible(shown);
}

void fillEffectRow(engine::Widget* row, const EquipmentEffectDesc& effect) {
    // The pairs hold references to the effect's own strings, so nothing is copied and the effect
    // has to outlive the loop, which it does as a parameter.
    for (const auto& [name, key] : {std::pair<const char*, const std::string&>{"Label_21", effect.name},
                                    std::pair<const char*, const std::string&>{"Label_22", effect.value}}) {
        if (child(row, name) == nullptr) continue;
        game::ui::setText(row, name, key);
        game::ui::show(row, name);
    }
}

}  // namespace

EquipmentGemWindowWidget* EquipmentGemWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) EquipmentGemWindowWidget());
}

EquipmentGemWindowWidget::~EquipmentGemWindowWidget() = default;

bool EquipmentGemWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addPoolWidget(this, &widgetPool, rootWidget, kLayout, engine::Vec2(0, 0));
    if (rootWidget == nullptr) return true;
    // The height comes from kBaseHeight and not from the layout. This size and the panel sizes and
    // positions read below are the base for a single effect row; selectSlot adds to them and never
    // writes them back.
    windowSize = engine::Size(rootWidget->getContentSize().width, kBaseHeight);
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(windowSize);
    rootWidget->setContentSize(windowSize);
    engine::Widget* frame = child(rootWidget, "Panel_1");
    if (frame != nullptr) {
        frame->setContentSize(windowSize);
        // Read after the resize, so the frame's base already has the window's height.
        framePanelSize = frame->getContentSize();
    }
    if (engine::Widget* items = child(rootWidget, "Panel_2")) itemPanelSize = items->getContentSize();
    if (engine::Widget* row = child(rootWidget, "Panel_29")) rowOrigin = row->getPosition();
    if (engine::Widget* footer = child(rootWidget, "Panel_31")) footerOrigin = footer->getPosition();
    for (const char* name : {"Panel_1", "Panel_2", "Panel_3", "Panel_4", "Panel_5", "Panel_6", "Panel_29", "Panel_31"}) {
        setShown(rootWidget, name, true);
    }
    return true;
}

// Here the id names the rule record directly, not an owned piece. Without a record everything
// stays as it was, the slots included. Afterwards no slot is marked, and the effect rows change
// only with the next selectSlot.
void EquipmentGemWindowWidget::updateGems(const EquipmentGemInfo& info) {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(info.equipmentId);
    if (config == nullptr) return;
    LanguageDownloaderNode::setText(rootWidget, "Label_4", config->getName(), config->getName(), false);
    ImageDownloaderNode::setImage(rootWidget, "Image_icon",
                                  config->getIcon().empty() ? kMissingEquipmentIcon : config->getIcon(),
                                  kMissingEquipmentIcon, false);
    if (child(rootWidget, "Image_27") != nullptr) {
        game::ui::setImage(rootWidget, "Image_27", ResourceController::getQualityBackground(info.quality));
    }
    LanguageDownloaderNode::setText(rootWidget, "Label_2", config->getDescription(), config->getDescription(), false);
    // The window's own "Label_21", not the effect row's.
    for (engine::Node* node : rootWidget->getChildren()) {
        // Only direct children are looked at, so the label of the same name inside Panel_29 is
        // left alone.
        auto* widget = dynamic_cast<engine::Widget*>(node);
        if (widget != nullptr && widget->getName() == "Label_21") widget->setVisible(false);
    }
    // Must come before addSlot, which derives the panel's name from the number of slots so far.
    slots.clear();
    addSlot(info.gem1);
    addSlot(info.gem2);
    addSlot(info.gem3);
}

void EquipmentGemWindowWidget::addSlot(int gemId) {
    // The first slot gets Panel_3, the second Panel_4 and the third Panel_5.
    engine::Widget* panel = child(rootWidget, "Panel_" + std::to_string(slots.size() + 3));
    const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(gemId);
    if (gem != nullptr) {
        slots.push_back({panel, gemId});
        if (child(panel, "Image_tb") != nullptr) {
            ImageDownloaderNode::setImage(panel, "Image_tb", gem->getIcon().empty() ? kMissingGemIcon : gem->getIcon(),
                                          kMissingGemIcon, false);
            game::ui::show(panel, "Image_tb");
        }
    } else {
        // An empty slot, or one with an unknown gem, is still stored, with gem 0, so that an index
        // keeps matching its panel. It can be selected like the others.
        slots.push_back({panel, 0});
        setShown(panel, "Image_tb", false);
    }
    setShown(panel, "Image_select", false);
}

void EquipmentGemWindowWidget::selectSlot(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size()) return;
    for (const Slot& slot : slots) setShown(slot.panel, "Image_select", false);
    const Slot& chosen = slots[static_cast<std::size_t>(index)];
    setShown(chosen.panel, "Image_select", true);
    const std::vector<EquipmentEffectDesc> effects = getGemEffectDescs(chosen.gemId);
    const std::size_t n = effects.size();
    // Without the test for 0, n - 1 would wrap round to a huge number, as n is unsigned. One
    // effect gives no growth, three give two steps.
    const float grow = n > 0 ? kRowStep * static_cast<float>(n - 1) : 0.0f;
    if (rootWidget != nullptr) rootWidget->setContentSize(engine::Size(windowSize.width, windowSize.height + grow));
    if (engine::Widget* frame = child(rootWidget, "Panel_1")) {
        frame->setContentSize(engine::Size(framePanelSize.width, framePanelSize.height + grow));
    }
    engine::Widget* items = child(rootWidget, "Panel_2");
    if (items != nullptr) items->setContentSize(engine::Size(itemPanelSize.width, itemPanelSize.height + grow));
    if (engine::Widget* footer = child(rootWidget, "Panel_31")) {
        footer->setPosition(engine::Vec2(footerOrigin.x, footerOrigin.y + grow));
    }
    if (items != nullptr) {
        while (engine::Node* copy = items->getChildByTag(kRowCopyTag)) copy->removeFromParent();
    }
    engine::Widget* row = child(rootWidget, "Panel_29");
    if (row == nullptr) return;
    row->setVisible(n > 0);
    if (n == 0) return;
    // The original is made visible, filled and moved before it is cloned; each copy then gets its
    // own texts and position.
    fillEffectRow(row, effects[0]);
    row->setPosition(engine::Vec2(rowOrigin.x, rowOrigin.y + grow));
    for (std::size_t k = 1; k < n; ++k) {
        engine::Widget* copy = widget_clone(row);
        if (copy == nullptr || items == nullptr) continue;
        copy->setTag(kRowCopyTag);
        // A name other than Panel_29 keeps the next search for the template row from finding a
        // copy.
        copy->setName("Panel_3416");
        items->addChild(copy);
        fillEffectRow(copy, effects[k]);
        // Rows run downwards one step apart. With three effects the original stands two steps
        // above its first position, the copy for k = 1 one step above it, and the copy for k = 2
        // exactly on it.
        copy->setPosition(engine::Vec2(rowOrigin.x, rowOrigin.y + kRowStep * static_cast<float>(n - k) - kRowStep));
    }
}

bool EquipmentGemWindowWidget::canBeClosed(engine::Touch* touch) {
    engine::Widget* close = ui_get_child_widget(rootWidget, "Button_close");
    return close != nullptr && close->isEnabled() && ui_button_is_clicked(close, touch);
}

// The first slot hit takes the touch and is selected; false tells the caller that no slot was hit.
bool EquipmentGemWindowWidget::onClicked(engine::Touch* touch) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        if (slots[i].panel != nullptr && ui_is_clicked(slots[i].panel, touch)) {
            selectSlot(static_cast<int>(i));
            return true;
        }
    }
    return false;
}
