/*
 * Builds the views that list what a piece of equipment gives, from groups of effects or from an
 * owned piece's id. A group widget adds a title and one row per effect, then stacks them and takes
 * their total size. The popup window makes one group widget per group and lays them down a scroll
 * view with a running y, between a heading and the piece's description; a group is filled before
 * it is placed, because placing reads its height. The equipment screen's list stands apart: it
 * builds its own rows of fixed height and drops the old ones first, so it can be refilled.
 */
#include "View/Building/NewIronSmith/EquipmentEffectWidget.h"

#include <memory>
#include <new>

#include "Config/Effect/EffectDesc.h"
#include "Config/Equipment/EquipmentConfig.h"
#include "Config/LanguageConfig.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Constants/ui/widget_util.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"

namespace {

// Layouts by use: the worn pair belongs to updateEffects, kTitle and kRow to both forms of
// showEffects. kTitle also heads the description in the window, and kTextRow carries the window's
// title, its column heading and the description text.
constexpr const char* kWornTitle = "new/lords_new_10_1";
constexpr const char* kWornRow = "new/lords_new_14_1";
constexpr const char* kTitle = "new/details_new_02_1";
constexpr const char* kRow = "new/forge_new_32_1";
constexpr const char* kWindow = "new/details_new_01_1";
constexpr const char* kTextRow = "new/details_new_13_1";
constexpr const char* kInfoRow = "new/forge_new_24_1";
// Taken off twice in the window's init: once from the visible height to get the window's height,
// and once more as the strip left free above the title.
constexpr float kWindowMargin = 60;

// The label shows the language text of the key (a text that is no key comes back as it is).
engine::Text* showText(engine::Widget* root, const char* name, const std::string& key) {
    // The label is returned so that a caller can colour it; a missing label gives null, which is
    // why the callers test the result first. Formatted effect values pass through the same
    // language lookup as the name keys.
    engine::Text* text = ui_get_child_text(root, name);
    if (!UI_REQUIRE_IN(text, "showText")) return nullptr;
    text->setVisible(true);
    game::ui::setTextIfDiffers(text, LanguageConfig::getInstance()->getString(key));
    return text;
}

void showOrHide(engine::Widget* root, const char* name, bool shown) {
    engine::Widget* widget = ui_get_child_widget(root, name);
    if (UI_REQUIRE_IN(widget, "showOrHide")) widget->setVisible(shown);
}

}  // namespace

// One group.

const EquipmentEffectWidget::EquipmentEffect EquipmentEffectWidget::EMPTY_EQUIPMENT_EFFECT{};

EquipmentEffectWidget* EquipmentEffectWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) EquipmentEffectWidget());
}

EquipmentEffectWidget::~EquipmentEffectWidget() = default;

bool EquipmentEffectWidget::init() {
    if (!UIWidget::init()) return false;
    // With the anchor in the lower left corner a position means the lower edge, which the stacking
    // arithmetic in arrangeWidgets and arrangeWidget counts on.
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

std::string EquipmentEffectWidget::getEffectValueText(const Effect& effect) {
    return getEffectValueText(effect.effectId, effect.value);
}

std::string EquipmentEffectWidget::getEffectValueText(int effectId, float value) {
    const std::shared_ptr<EffectDesc> desc = EffectDesc::getEffectDesc(effectId);
    return desc != nullptr ? desc->getEffectText(value) : "";
}

// Adds a row at the origin; arrangeWidgets gives it its real height later. Only rows whose layout
// loaded enter the list, so arrangeWidgets can use each entry without a null check. On null the
// caller skips that effect and goes on with the next.
engine::Widget* EquipmentEffectWidget::addRow(const char* layout) {
    engine::Widget* row = nullptr;
    addWidget(this, row, layout, engine::Vec2(0, 0));
    if (row != nullptr) rows.push_back(row);
    return row;
}

// The worn form: one value per row in the effect's own colour, with 5 points left free under the
// last row.
void EquipmentEffectWidget::updateEffects(const EquipmentEffect& group) {
    addWidget(this, titleWidget, kWornTitle, engine::Vec2(0, 0));
    showText(titleWidget, "Label_3", group.name);
    for (const Effect& effect : group.effects) {
        engine::Widget* row = addRow(kWornRow);
        if (row == nullptr) continue;
        showText(row, "Label_4", effect.name);
        if (engine::Text* value = showText(row, "Label_5", getEffectValueText(effect))) value->setTextColor(effect.color);
    }
    arrangeWidgets(5);
}

void EquipmentEffectWidget::showEffects(const EquipmentEffect& group) {
    addWidget(this, titleWidget, kTitle, engine::Vec2(0, 0));
    showText(titleWidget, "Label_name", group.name);
    for (const Effect& effect : group.effects) {
        engine::Widget* row = addRow(kRow);
        if (row == nullptr) continue;
        showText(row, "Label_left", effect.name);
        showText(row, "Label_01", getEffectValueText(effect));
        // kRow has two value labels. Without a group to compare with, the second one has nothing
        // to show and is hidden.
        showOrHide(row, "Label_02", false);
    }
    arrangeWidgets(0);
}

// Only the current group decides which rows appear: an effect found in the previous group alone
// gets no row. Label_01 takes the previous value, Label_02 the new one in the effect's colour.
void EquipmentEffectWidget::showEffects(const EquipmentEffect& previous, const EquipmentEffect& current) {
    addWidget(this, titleWidget, kTitle, engine::Vec2(0, 0));
    showText(titleWidget, "Label_name", current.name);
    for (const Effect& effect : current.effects) {
        engine::Widget* row = addRow(kRow);
        if (row == nullptr) continue;
        showText(row, "Label_left", effect.name);
        // An effect the previous group lacks counts as 0 there, so its old value is the effect's
        // text for 0 and not a blank. If an id occurs twice in the previous group, the first one
        // counts.
        float before = 0;
        for (const Effect& old : previous.effects) {
            if (old.effectId == effect.effectId) {
                before = old.value;
                break;
            }
        }
        showText(row, "Label_01", getEffectValueText(effect.effectId, before));
        if (engine::Text* now = showText(row, "Label_02", getEffectValueText(effect))) now->setTextColor(effect.color);
    }
    arrangeWidgets(0);
}

// Lays the rows directly under the title and leaves the gap below the last row. Three rows of 30
// with a gap of 5 put the title at 95 and the rows at 65, 35 and 5; the widget's height is the
// title's height plus 95. All rows are taken to be as high as the first.
void EquipmentEffectWidget::arrangeWidgets(float gap) {
    // Without a title or rows neither positions nor size are touched; the check also keeps front()
    // from being called on an empty list.
    if (titleWidget == nullptr || rows.empty()) return;
    const float h = rows.front()->getContentSize().height;
    float y = static_cast<float>(rows.size()) * h + gap;
    titleWidget->setPositionY(y);
    for (engine::Widget* row : rows) {
        y -= h;
        row->setPositionY(y);
    }
    const engine::Size title = titleWidget->getContentSize();
    setContentSize(engine::Size(title.width, title.height + static_cast<float>(rows.size()) * h + gap));
}

// The window.

EquipmentEffectWindowWidget* EquipmentEffectWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) EquipmentEffectWindowWidget());
}

EquipmentEffectWindowWidget::~EquipmentEffectWindowWidget() = default;

bool EquipmentEffectWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, backgroundWidget, kWindow, engine::Vec2(0, 0));
    // A window whose background did not load still counts as made. It has no scroll view then, and
    // both forms of showEffects stop after setting the name.
    if (backgroundWidget == nullptr) return true;
    const engine::Size size(backgroundWidget->getContentSize().width,
                            engine::Director::getInstance().getVisibleSize().height - kWindowMargin);
    backgroundWidget->setEnabled(true);
    backgroundWidget->setTouchEnabled(true);
    backgroundWidget->setContentSize(size);
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(size);
    addWidget(backgroundWidget, titleWidget, kTextRow, engine::Vec2(0, 0));
    const float titleHeight = titleWidget != nullptr ? titleWidget->getContentSize().height : 0;
    if (titleWidget != nullptr) {
        showText(titleWidget, "Label_name", "160900");
        // With a visible height of 960 and a title 40 high, the window is 900 high and the title
        // sits at 800, which leaves 60 above it. The scroll view below gets the same 800 as its
        // height.
        titleWidget->setPosition(engine::Vec2(0, size.height - titleHeight - kWindowMargin));
    }
    scrollView = engine::ScrollView::create();
    if (scrollView != nullptr) {
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setInertiaScrollEnabled(true);
        scrollView->setBounceEnabled(true);
        scrollView->setDirection(engine::ScrollView::Direction::Vertical);
        scrollView->setClippingEnabled(true);
        scrollView->setContentSize(engine::Size(size.width, size.height - titleHeight - kWindowMargin));
        scrollView->setPosition(engine::Vec2(0, 10));
        backgroundWidget->addChild(scrollView);
    }
    return true;
}

// The pointer is cleared together with the node, so a later showEffects sets the name and returns
// instead of using a removed view. Only init makes a scroll view, so a window that has left the
// scene cannot be filled with groups again.
void EquipmentEffectWindowWidget::onExit() {
    if (scrollView != nullptr) {
        scrollView->removeFromParent();
        scrollView = nullptr;
    }
    UIWidget::onExit();
}

// Only answers whether the touch hit an enabled close button; removing the window is left to the
// caller.
bool EquipmentEffectWindowWidget::canBeClosed(engine::Touch* touch) {
    engine::Widget* close = ui_get_child_widget(backgroundWidget, "Button_close");
    return close != nullptr && close->isEnabled() && ui_is_clicked(close, touch);
}

std::string EquipmentEffectWindowWidget::getName(int equipmentId) {
    // Two ids are at work: the parameter names the owned piece, and the piece's own
    // getEquipmentId() names its rule record. addBottom takes the same two steps.
    const std::shared_ptr<EquipmentData> piece = EquipmentDataManager::getInstance()->getEquipmentData(equipmentId);
    const std::shared_ptr<EquipmentConfig> config =
        piece != nullptr ? EquipmentConfig::getEquipmentConfig(piece->getEquipmentId()) : nullptr;
    return config != nullptr ? config->getName() : "";
}

engine::Widget* EquipmentEffectWindowWidget::addColumnRow(const char* layout) {
    engine::Widget* row = nullptr;
    if (scrollView != nullptr) addWidget(scrollView, row, layout, engine::Vec2(0, 0));
    return row;
}

// y is the upper edge of the free space. It is lowered by the widget's height and then used as the
// widget's lower edge, so it is at once the upper edge for the next one: from 800, a widget 50
// high goes to 750 and the next starts there. The widget must have its final size by now.
void EquipmentEffectWindowWidget::arrangeWidget(engine::Widget* widget, float* y) {
    if (widget == nullptr || y == nullptr) return;
    *y -= widget->getContentSize().height;
    widget->setPosition(engine::Vec2(0, *y));
}

void EquipmentEffectWindowWidget::addTop(float* y) {
    if (y == nullptr) return;
    engine::Widget* row = addColumnRow(kTextRow);
    if (row == nullptr) return;
    showText(row, "Label_name", "160904");
    arrangeWidget(row, y);
}

void EquipmentEffectWindowWidget::addBottom(int equipmentId, float* y) {
    // An id of 0 stands for no piece, and the column then ends after the last group.
    if (equipmentId == 0 || y == nullptr) return;
    const std::shared_ptr<EquipmentData> piece = EquipmentDataManager::getInstance()->getEquipmentData(equipmentId);
    const std::shared_ptr<EquipmentConfig> config =
        piece != nullptr ? EquipmentConfig::getEquipmentConfig(piece->getEquipmentId()) : nullptr;
    if (config == nullptr) return;
    if (engine::Widget* heading = addColumnRow(kTitle)) {
        showText(heading, "Label_name", "160901");
        arrangeWidget(heading, y);
    }
    if (engine::Widget* text = addColumnRow(kTextRow)) {
        LanguageDownloaderNode::setText(text, "Label_name", config->getDescription(), config->getDescription(), false);
        arrangeWidget(text, y);
    }
}

// Shows each current group beside the previous group of the same name. Earlier contents are not
// removed and y starts at the top again, so a window is meant for one fill.
void EquipmentEffectWindowWidget::showEffects(int equipmentId,
                                              const std::vector<EquipmentEffectWidget::EquipmentEffect>& previous,
                                              const std::vector<EquipmentEffectWidget::EquipmentEffect>& current) {
    const std::string name = getName(equipmentId);
    LanguageDownloaderNode::setText(backgroundWidget, "Label_text", name, name, false);
    if (scrollView == nullptr) return;
    float y = scrollView->getContentSize().height;
    addTop(&y);
    for (const EquipmentEffectWidget::EquipmentEffect& group : current) {
        EquipmentEffectWidget* widget = EquipmentEffectWidget::create();
        if (widget == nullptr) continue;
        // A group without a namesake is compared with the shared empty group, which makes all its
        // previous values 0 and spares showEffects a null case. The first namesake wins.
        const EquipmentEffectWidget::EquipmentEffect* before = &EquipmentEffectWidget::EMPTY_EQUIPMENT_EFFECT;
        for (const EquipmentEffectWidget::EquipmentEffect& old : previous) {
            if (old.name == group.name) {
                before = &old;
                break;
            }
        }
        widget->showEffects(*before, group);
        scrollView->addChild(widget);
        arrangeWidget(widget, &y);
    }
    addBottom(equipmentId, &y);
}

void EquipmentEffectWindowWidget::showEffects(int equipmentId,
                                              const std::vector<EquipmentEffectWidget::EquipmentEffect>& groups) {
    const std::string name = getName(equipmentId);
    LanguageDownloaderNode::setText(backgroundWidget, "Label_text", name, name, false);
    if (scrollView == nullptr) return;
    float y = scrollView->getContentSize().height;
    addTop(&y);
    for (const EquipmentEffectWidget::EquipmentEffect& group : groups) {
        EquipmentEffectWidget* widget = EquipmentEffectWidget::create();
        if (widget == nullptr) continue;
        widget->showEffects(group);
        scrollView->addChild(widget);
        arrangeWidget(widget, &y);
    }
    addBottom(equipmentId, &y);
}

// The equipment screen's list.

EquipmentInfoEffectWidget* EquipmentInfoEffectWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) EquipmentInfoEffectWidget());
}

EquipmentInfoEffectWidget::~EquipmentInfoEffectWidget() = default;

bool EquipmentInfoEffectWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, headerWidget, kInfoRow, engine::Vec2(0, 0));
    showOrHide(headerWidget, "Image_bg100", true);
    showOrHide(headerWidget, "Image_bg50", false);
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// Without the piece the method returns before the old rows are dropped, so the previous list stays
// up.
void EquipmentInfoEffectWidget::updateEffects(int equipmentId) {
    const std::shared_ptr<EquipmentData> piece = EquipmentDataManager::getInstance()->getEquipmentData(equipmentId);
    if (piece == nullptr) return;
    for (engine::Widget* row : rows) row->removeFromParent();
    rows.clear();
    showText(headerWidget, "Label_left", "161003");
    // The quality is shown one higher than it is stored: 0 reads as 1.
    showText(headerWidget, "Label_right", toThousandSeparatorString(piece->getEquipmentQuality() + 1));
    const std::vector<EquipmentEffectDesc> effects = getEquipmentEffectDescs(equipmentId);
    const float n = static_cast<float>(effects.size());
    // Rows are placed from the top down, with the header above them. Three effects give rows at
    // 80, 40 and 0, the header at 120 and a total height of 160. y drops before the row is made,
    // so a row that fails to load leaves its slot empty and the others keep their places.
    float y = kRowHeight * n;
    for (std::size_t i = 0; i < effects.size(); ++i) {
        y -= kRowHeight;
        engine::Widget* row = nullptr;
        addWidget(this, row, kInfoRow, engine::Vec2(0, y));
        if (row == nullptr) continue;
        // The header has the Image_bg100 background, so the first row starts with Image_bg50 and
        // the stripes alternate from there.
        showOrHide(row, "Image_bg100", i % 2 == 1);
        showOrHide(row, "Image_bg50", i % 2 == 0);
        showText(row, "Label_left", effects[i].name);
        // The value is finished text and is set as it is; only the name goes through the language
        // lookup.
        engine::Text* value = ui_get_child_text(row, "Label_right");
        if (UI_REQUIRE(value)) {
            value->setVisible(true);
            game::ui::setTextIfDiffers(value, effects[i].value);
        }
        rows.push_back(row);
    }
    if (headerWidget != nullptr) headerWidget->setPositionY(kRowHeight * n);
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, kRowHeight * n + kRowHeight));
}
