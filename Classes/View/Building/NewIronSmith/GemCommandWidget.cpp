/*
 * Fills the gem panel for one owned piece and runs the wait while a gem is being set in.
 * updateCommand rebuilds the slot list through addSlot, onClick turns a touch on those slots into
 * one of the three callbacks, and the kBeginInlay notice dims a slot's button and puts a spinner
 * on it, which update turns. The inlaying flag and the spinner pointer tie these together: the
 * notice sets them and the next updateCommand clears them.
 */
#include "View/Building/NewIronSmith/GemCommandWidget.h"

#include <memory>
#include <new>
#include <string>

#include "2d/Sprite.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/Equipment/GemConfig.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/ResourceController.h"
#include "Controller/WindowController.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Plugin/Kivo/ImageDownloaderNode.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/RequestWait.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

constexpr const char* kLayout = "new/forge_new_23_1";
constexpr const char* kMissingEquipmentIcon = "icon_equipment_0000";
constexpr const char* kMissingGemIcon = "icon_material_0000";

}  // namespace

GemCommandWidget* GemCommandWidget::create() { return engine::initAutoreleased(new (std::nothrow) GemCommandWidget()); }

// The observer added in init captures this, so it must go before the object does.
GemCommandWidget::~GemCommandWidget() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool GemCommandWidget::init() {
    if (!UIWidget::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& o) { onBeginInlayGem(o); }, kBeginInlay);
    addPoolWidget(this, &widgetPool, rootWidget, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
    scheduleUpdate();
    return true;
}

void GemCommandWidget::updateCommand(int id) {
    // Ends the wait before the piece is looked up, so it ends even when the piece turns out to be
    // gone and the rest of the panel is left as it was.
    if (inlaying) {
        inlaying = false;
        if (spinner != nullptr) spinner->removeFromParent();
        spinner = nullptr;
    }
    // Two ids are in play: the argument finds the player's own piece, and that piece's
    // getEquipmentId finds its config record.
    const std::shared_ptr<EquipmentData> owned = EquipmentDataManager::getInstance()->getEquipmentData(id);
    const std::shared_ptr<EquipmentConfig> config =
        owned != nullptr ? EquipmentConfig::getEquipmentConfig(owned->getEquipmentId()) : nullptr;
    if (config == nullptr) return;
    game::ui::setText(rootWidget, "Label_4", "161000");
    ImageDownloaderNode::setImage(rootWidget, "Image_icon", config->getIcon().empty() ? kMissingEquipmentIcon : config->getIcon(),
                                  kMissingEquipmentIcon, false);
    game::ui::setImage(rootWidget, "Image_lv", ResourceController::getQualityBackground(owned->getEquipmentQuality()));
    LanguageDownloaderNode::setText(rootWidget, "Label_ms", config->getDescription(), config->getDescription(), false);
    game::ui::setText(rootWidget, "Label_xq", "161001", {std::to_string(config->getLevel())});
    // Must be empty before addSlot, which derives its panel from the number of slots so far.
    slots.clear();
    addSlot(owned->getGem1());
    addSlot(owned->getGem2());
    addSlot(owned->getGem3());
    engine::Widget* fourth = ui_get_child_widget(rootWidget, "Panel_eq4");
    if (UI_REQUIRE(fourth)) {
        ui_set_visible(fourth, "Image_lv", false);
        game::ui::setButtonText(fourth, "Button_13", "B100216");
    }
}

void GemCommandWidget::addSlot(int gemId) {
    // With no slots yet this is Panel_eq1, with one Panel_eq2, so the order of the calls fixes
    // which gem shows where.
    engine::Widget* panel = ui_get_child_widget(rootWidget, "Panel_eq" + std::to_string(slots.size() + 1));
    if (!UI_REQUIRE(panel)) return;
    // The filled and the empty look share one panel, so the parts of both are hidden before one is
    // set up.
    for (const char* name : {"Image_icon", "Image_lv", "Label_lv", "Button_12", "Button_13", "Label_eq1"}) {
        ui_set_visible(panel, name, false);
    }
    const std::shared_ptr<GemData> held = EquipmentDataManager::getInstance()->getGemData(gemId);
    if (held != nullptr) {
        const std::shared_ptr<GemConfig> gem = GemConfig::getGemConfig(held->getGemId());
        const std::string icon = gem != nullptr ? gem->getIcon() : "";
        ImageDownloaderNode::setImage(panel, "Image_icon", icon.empty() ? kMissingGemIcon : icon, kMissingGemIcon, false);
        ui_set_visible(panel, "Image_lv", true);
        // The shown level is the colour plus one: colour 2 gives 3. A gem without a config record
        // shows 0.
        game::ui::setText(panel, "Label_lv", "143020", {std::to_string(gem != nullptr ? gem->getColor() + 1 : 0)});
        game::ui::setButtonText(panel, "Button_13", "B100104");
        engine::Widget* remove = ui_get_child_widget(panel, "Button_13");
        if (remove != nullptr) remove->setBright(true);
        slots.push_back({held->getGemId(), remove, panel});
        return;
    }
    game::ui::setText(panel, "Label_eq1", "161002");
    game::ui::setButtonText(panel, "Button_12", "B100105");
    engine::Widget* inlay = ui_get_child_widget(panel, "Button_12");
    // Undoes the dimming by onBeginInlayGem; onClick ignores a button that is not bright.
    if (inlay != nullptr) inlay->setBright(true);
    slots.push_back({0, inlay, panel});
}

bool GemCommandWidget::onClick(engine::Touch* touch) {
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Slot& slot = slots[i];
        const int position = static_cast<int>(i) + 1;
        // The button is tried before its panel, else a tap on remove would ask for the gem's
        // information. The slot is not read again after a callback, which may refill the panel and
        // so empty the vector.
        if (slot.button != nullptr && slot.button->isBright() && ui_button_is_clicked(slot.button, touch)) {
            if (slot.gemId != 0) {
                onRemoveClicked(position, slot.gemId);
            } else {
                onInlayClicked(position);
            }
            return true;
        }
        if (slot.gemId != 0 && ui_is_clicked(slot.panel, touch)) {
            onGemClicked(slot.gemId);
            return true;
        }
    }
    engine::Widget* fourth = ui_get_child_widget(rootWidget, "Panel_eq4");
    if (fourth != nullptr && (ui_is_clicked(ui_get_child_widget(fourth, "Button_12"), touch) ||
                              ui_is_clicked(ui_get_child_widget(fourth, "Button_13"), touch))) {
        WindowController::getInstance()->showAlertWindow("A200036", "W102000", nullptr, "B100033");
        return true;
    }
    return false;
}

// Expects an integer value holding the 1-based slot position; with three slots, 0 and 4 are
// dropped. A notice during a running wait is ignored too, which keeps it to one spinner at a time.
// The flag goes up after the button is known to exist, so a missing button starts no wait.
void GemCommandWidget::onBeginInlayGem(const engine::Notice& object) {
    const auto* value = object.value();
    if (value == nullptr || inlaying) return;
    if (value->getType() != engine::Value::Type::INTEGER) return;
    const int position = value->asInt();
    if (position < 1 || position > static_cast<int>(slots.size())) return;
    engine::Widget* button = slots[static_cast<std::size_t>(position - 1)].button;
    if (button == nullptr) return;
    inlaying = true;
    button->setBright(false);
    spinner = RequestWait::addSpinner(button, RequestWait::Spinner::Halved);
}

void GemCommandWidget::update(float /*elapsed*/) {
    if (inlaying && spinner != nullptr) {
        RequestWait::turnSpinner(spinner);
    } else if (!inlaying && spinner != nullptr) {
        spinner->removeFromParent();
        spinner = nullptr;
    }
}
