/*
 * Shows the effects of one piece of equipment at a given quality as rows in a vertical scroll
 * view. init loads the frame and sets up scrolling; updateEffects then replaces the texts and
 * rebuilds the rows from scratch. effectRows tracks the rows now in the scroll view, so that
 * recycleEffectItems can take them out before a refill or on exit.
 */
#include "View/Building/NewIronSmith/ForgeEffectWidget.h"

#include <memory>
#include <new>
#include <string>

#include "Config/Equipment/EquipmentConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/HeroController.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

constexpr const char* kLayout = "new/forge_new_27_1";
constexpr const char* kRowLayout = "new/forge_new_28_1";

// Takes a language key, not finished text; the string is looked up here, so effect names and
// values must be passed as keys.
void showText(engine::Widget* root, const char* name, const std::string& key) {
    engine::Text* text = ui_get_child_text(root, name);
    if (!UI_REQUIRE(text)) return;
    text->setVisible(true);
    game::ui::setTextIfDiffers(text, LanguageConfig::getInstance()->getString(key));
}

}  // namespace

ForgeEffectWidget* ForgeEffectWidget::create() { return engine::initAutoreleased(new (std::nothrow) ForgeEffectWidget()); }

// Only the list is emptied here; taking rows out of their parent is left to onExit and refills.
ForgeEffectWidget::~ForgeEffectWidget() { effectRows.clear(); }

bool ForgeEffectWidget::init() {
    if (!UIWidget::init()) return false;
    addPoolWidget(this, &widgetPool, rootWidget, kLayout, engine::Vec2(0, 0));
    // Taps come through the panel: a touch-enabled root would swallow them.
    if (rootWidget != nullptr) rootWidget->setEnabled(true);
    scrollView = ui_get_child_scrollview(rootWidget, "ScrollView_1");
    if (scrollView != nullptr) {
        scrollView->setInertiaScrollEnabled(true);
        scrollView->setBounceEnabled(true);
        scrollView->setDirection(engine::ScrollView::Direction::Vertical);
        scrollView->setClippingEnabled(true);
    }
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget != nullptr) setContentSize(rootWidget->getContentSize());
    return true;
}

void ForgeEffectWidget::onExit() {
    recycleEffectItems();
    UIWidget::onExit();
}

bool ForgeEffectWidget::isCloseClicked(engine::Touch* touch) {
    engine::Widget* close = ui_get_child_widget(rootWidget, "Button_close");
    return close != nullptr && close->isEnabled() && ui_is_clicked(close, touch);
}

// Each row leaves its parent before the list is cleared, because these pointers are the only
// record of which children are effect rows. A second call finds an empty list and does nothing.
void ForgeEffectWidget::recycleEffectItems() {
    for (engine::Widget* row : effectRows) row->removeFromParent();
    effectRows.clear();
}

void ForgeEffectWidget::updateEffects(int equipmentId, int color, float rate) {
    const std::shared_ptr<EquipmentConfig> config = EquipmentConfig::getEquipmentConfig(equipmentId);
    // An unknown id returns before the rows are recycled, so the previous piece stays on show
    // complete.
    if (config == nullptr) return;
    recycleEffectItems();
    showText(rootWidget, "Label_1", "142201");
    LanguageDownloaderNode::setText(rootWidget, "Label_2", config->getName(), config->getName(), false);
    LanguageConfig* language = LanguageConfig::getInstance();
    // The rate is printed as given with a percent sign added, so it must already be in percent: 25
    // for a quarter, not 0.25.
    game::ui::setText(rootWidget, "Label_3", "142202",
                      {language->getString(HeroController::getEquipmentQualityName(color)),
                       num_to_text<float>(rate) + "%", toThousandSeparatorString(config->getLevel())});
    if (scrollView == nullptr) return;
    // Rows are laid from the top down, and the step is subtracted before placing: an inner height
    // of 320 puts the first row at 288 and the second at 256. The inner height itself isn't
    // changed here.
    float y = scrollView->getInnerContainerSize().height;
    for (const EquipmentEffectDesc& effect : getEquipmentEffectDescs(equipmentId, color)) {
        y -= kRowStep;
        engine::Widget* row = nullptr;
        addWidget(scrollView, row, kRowLayout, engine::Vec2(0, y));
        // The step has already been taken, so a row that fails to load leaves a gap of one row and
        // the later ones keep their places.
        if (row == nullptr) continue;
        effectRows.push_back(row);
        showText(row, "Label_left", effect.name);
        showText(row, "Label_right", effect.value);
    }
}
