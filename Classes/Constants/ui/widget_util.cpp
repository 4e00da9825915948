/*
 * Reads layouts into pointers held by the caller, called slots, gives them common starting
 * settings and hangs them under a parent. A slot is filled only while it is null, so the add
 * functions can be called repeatedly, and a failed read leaves it null for the next try. The tip
 * functions build on these and then set their text on each call, also when the slot was already
 * filled. Layout heights are read once, remembered, and used to work out the room for the building
 * layers.
 */
#include "Constants/ui/widget_util.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "Config/Building/BuildingConfigManager.h"
#include "Config/Building/BuildingDesc.h"
#include "Constants/ui/text.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "base/Log.h"
#include "core/Director.h"
#include "core/ProcessInstance.h"
#include "ui/Button.h"
#include "ui/EditBox.h"
#include "ui/LayoutParameter.h"
#include "ui/LayoutReader.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

// Starting order for widgets set up by initWidget. Screen backgrounds (1) and the empty tip (399)
// are lowered afterwards, so they lie beneath siblings that keep this value.
constexpr int kWidgetZOrder = 500;
constexpr const char* kTipLayout = "new/build_new_03_1";
constexpr const char* kTipText = "Label_3";
constexpr const char* kTipBackground = "Image_2";
// Margin above and below the tip's text inside its background, and below that.
constexpr float kTipMargin = 5;
constexpr const char* kEmptyTipLayout = "new/league_main_07_league_war05_1";
constexpr const char* kEmptyTipText = "Label_4";
constexpr const char* kEmptyTipButton = "Button_2";
constexpr int kEmptyTipZOrder = 399;
constexpr float kEmptyTipTextWidth = 600;
constexpr float kResourceMenuFallbackHeight = 70;
constexpr float kBuildingContentGap = 160;

engine::Widget* readLayout(const std::string& name) { return engine::LayoutReader::load(name); }

engine::Size visibleSize() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

// The remembered heights by layout: each the layout's root height on the
// first read that works. Read afresh after the engine starts afresh.
struct LayoutHeights {
    std::unordered_map<std::string, float> byLayout;
};

float layoutHeight(const char* layout, float fallback) {
    LayoutHeights* heights = engine::process_instance::once<LayoutHeights>([] { return new LayoutHeights(); });
    // A new entry starts at 0, which stands for not yet known. The reference stays valid while the
    // layout is read, as unordered_map does not move its elements.
    float& height = heights->byLayout[layout];
    if (height > 0) return height;
    if (engine::Widget* widget = readLayout(layout)) {
        height = widget->getContentSize().height;
    } else {
        // A fallback of 0 still counts as unknown, so the layout is read again on the next call. A
        // positive one, such as the resource menu's 70, is kept like a measured height.
        height = fallback;
    }
    return height;
}

// The layout as read; the failure is reported with the caller's function and line.
engine::Widget* readReported(const std::string& name, const char* function, int line) {
    engine::Widget* widget = readLayout(name);
    if (widget == nullptr) engine::Log::assertion(__FILE__, function, line);
    return widget;
}

// Reads into an empty slot, with the initial settings.
bool fillSlot(engine::Widget*& slot, const std::string& name, const engine::Vec2& position, const char* function,
              int line) {
    slot = readReported(name, function, line);
    if (slot == nullptr) return false;
    // The settings go in before the caller adds the widget, so its order among the siblings is
    // already set when the parent receives it.
    initWidget(slot, position);
    return true;
}

}  // namespace

void initWidget(engine::Widget* widget, const engine::Vec2& position) {
    if (widget == nullptr) return;
    // Anchoring at the lower left corner makes the given position that corner, whatever the layout
    // file says.
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setPosition(position);
    widget->setLocalZOrder(kWidgetZOrder);
    widget->setVisible(true);
    widget->setEnabled(false);
    widget->setTouchEnabled(false);
}

void addWidget(engine::Node* parent, engine::Widget*& slot, const std::string& name, const engine::Vec2& position) {
    if (parent == nullptr || slot != nullptr) return;
    if (fillSlot(slot, name, position, __func__, __LINE__)) parent->addChild(slot);
}

void addScreenBackground(engine::Node* parent, engine::Widget*& slot, const std::string& name,
                         const engine::Size& size) {
    // Does nothing when the slot is already filled, yet the lines below still run, so a repeated
    // call resizes the existing background.
    addWidget(parent, slot, name, engine::Vec2(0, 0));
    if (slot == nullptr) return;
    slot->setAnchorPoint(engine::Vec2(0, 0));
    slot->setContentSize(size);
    // Replaces the order of 500 that addWidget has just given.
    slot->setLocalZOrder(1);
    slot->setVisible(true);
    slot->setEnabled(false);
    slot->setTouchEnabled(false);
}

void addCacheWidget(engine::Node* parent, engine::Widget*& slot, const std::string& name,
                    const engine::Vec2& position) {
    if (parent == nullptr || slot != nullptr) return;
    // The steps of addWidget are repeated here so that a failed read is logged under this
    // function's name and line.
    if (fillSlot(slot, name, position, __func__, __LINE__)) parent->addChild(slot);
}

void addPoolWidget(engine::Node* parent, WidgetPoolList* pool, engine::Widget*& slot, const std::string& name,
                   const engine::Vec2& position) {
    // A null pool stops the call just as a null parent does, leaving the slot empty.
    if (parent == nullptr || pool == nullptr || slot != nullptr) return;
    if (fillSlot(slot, name, position, __func__, __LINE__)) parent->addChild(slot);
}

void createWidget(engine::Widget*& slot, const std::string& name, const engine::Vec2& position) {
    if (slot != nullptr) return;
    // Nothing is attached to a parent here, which is left to the caller. A failed read goes
    // unlogged and leaves the slot null, which initWidget accepts.
    slot = readLayout(name);
    initWidget(slot, position);
}

// Skips initWidget, so anchor, position, order and touch settings stay as the layout defines them.
void addPlainWidget(engine::Node* parent, engine::Widget*& slot, const std::string& name) {
    if (parent == nullptr || slot != nullptr) return;
    slot = readReported(name, __func__, __LINE__);
    if (slot != nullptr) parent->addChild(slot);
}

engine::Widget* readWidget(const std::string& name) { return readReported(name, __func__, __LINE__); }

void addTipWidget(engine::Node* parent, WidgetPoolList* pool, engine::Widget*& slot, const engine::Vec2& position,
                  const std::string& textKey) {
    addPoolWidget(parent, pool, slot, kTipLayout, position);
    auto* text = engine::seekWidgetByName<engine::Text>(slot, kTipText);
    if (slot == nullptr || text == nullptr) {
        game::ui::setMultiLineText(slot, kTipText, textKey, true, false);
        return;
    }
    // The text hangs from the layout's top margin; a wrapped one would run
    // out below the tip over what the caller places under it, so the tip
    // grows to hold it with the same margin below and its background follows.
    const float before = slot->getContentSize().height;
    // Worked out anew at each call, since both the text's height and its position change below. At
    // y 40 with anchor 0.5 and height 20 the top is 50.
    const auto topOf = [text] {
        return text->getPositionY() + (1 - text->getAnchorPoint().y) * text->getContentSize().height;
    };
    // Has to be measured before the new text goes in. A tip 60 high with the text's top at 50 has
    // a gap of 10; a text reaching above the tip counts as gap 0.
    const float gap = std::max(0.0f, before - topOf());
    game::ui::setMultiLineText(text, textKey, true, false);
    // A text wrapped to 70 needs 70 + 2 * 10 = 90. The tip does not shrink below its present
    // height, so on a filled slot a shorter text keeps the size grown earlier.
    const float height = std::max(before, text->getContentSize().height + 2 * gap);
    slot->setContentSize(engine::Size(slot->getContentSize().width, height));
    // Moves the text so that its top lies one gap below the new top edge. At y 40 the 70 high text
    // has its top at 75, so it moves to 40 + 90 - 10 - 75 = 45 and spans 10 to 80.
    text->setPositionY(text->getPositionY() + height - gap - topOf());
    if (engine::Widget* background = game::ui::getWidget(slot, kTipBackground)) {
        background->setContentSize(engine::Size(background->getContentSize().width, height));
        // Puts the background's lower edge at 0 for any anchor: with height 90 and anchor 0.5 it
        // stands at 45.
        background->setPositionY(height * background->getAnchorPoint().y);
    }
}

void addTipWidget(engine::Node* parent, engine::Widget*& slot, float* heightOut, const engine::Vec2& position,
                  const std::string& textKey) {
    addWidget(parent, slot, kTipLayout, position);
    // On this path heightOut is not written, so the caller's value stays as it was.
    if (slot == nullptr) return;
    // Hung by its top left corner, unlike the pooled tip, so the position given is the upper edge.
    slot->setAnchorPoint(engine::Vec2(0, 1));
    auto* text = engine::seekWidgetByName<engine::Text>(slot, kTipText);
    game::ui::setMultiLineText(text, textKey, true, false);
    const float textHeight = text != nullptr ? text->getContentSize().height : 0;
    if (engine::Widget* background = game::ui::getWidget(slot, kTipBackground)) {
        background->setContentSize(engine::Size(background->getContentSize().width, textHeight + 2 * kTipMargin));
    }
    // A text 40 high gets a background of 50 and reports 55, the third margin being the space
    // below. Without a text child the figures are 10 and 15.
    if (heightOut != nullptr) *heightOut = textHeight + 3 * kTipMargin;
}

void addBuildingFunctionDescWidget(engine::Node* parent, WidgetPoolList* pool, engine::Widget*& slot,
                                   const engine::Vec2& position, int buildingType) {
    std::shared_ptr<BuildingDesc> desc = BuildingConfigManager::getInstance()->getBuildingDesc(buildingType);
    // A building type without a description adds nothing and leaves the slot alone.
    if (desc) addTipWidget(parent, pool, slot, position, desc->getDescFunction());
}

void addEmptyTipWidget(engine::Node* parent, WidgetPoolList* pool, engine::Widget*& slot, const std::string& textKey) {
    addPoolWidget(parent, pool, slot, kEmptyTipLayout, engine::Vec2(0, 0));
    if (slot == nullptr) return;
    slot->setLocalZOrder(kEmptyTipZOrder);
    slot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size visible = visibleSize();
    // Together with the centre anchor this puts the tip in the middle of the visible area.
    slot->setPosition(engine::Vec2(visible.width / 2, visible.height / 2));
    engine::Widget* button = game::ui::getWidget(slot, kEmptyTipButton);
    // The tip is already attached at this point, so leaving early keeps it in the slot with its
    // text not set.
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    button->setVisible(false);
    engine::Widget* label = game::ui::getWidget(slot, kEmptyTipText);
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    label->setVisible(true);
    setEmptyTipText(slot, textKey);
}

// Can also be called later to change the text of a tip already shown; without the label it does
// nothing.
void setEmptyTipText(engine::Widget* tip, const std::string& textKey) {
    auto* text = engine::seekWidgetByName<engine::Text>(tip, kEmptyTipText);
    if (text == nullptr) return;
    // Comes before the size: while the label adapts to its content, the fixed width of 600 would
    // not hold.
    text->ignoreContentAdaptWithSize(false);
    text->setContentSize(engine::Size(kEmptyTipTextWidth, 0));
    text->setTextHorizontalAlignment(engine::HAlign::Center);
    game::ui::setMultiLineText(text, textKey, true, false);
}

// The text field serves as a template: it is hidden and switched off, and its size, place and font
// go to the new box. The box is returned without a parent, so the caller has to add it.
engine::EditBox* createEditBox(engine::TextField* field, engine::EditBoxDelegate* delegate,
                               const std::string& backgroundFrameName) {
    if (field == nullptr) return nullptr;
    field->setVisible(false);
    field->setEnabled(false);
    field->setTouchEnabled(false);
    engine::EditBox* box = engine::EditBox::create(field->getContentSize(), backgroundFrameName);
    if (box == nullptr) return nullptr;
    box->setAnchorPoint(field->getAnchorPoint());
    box->setPositionType(field->getPositionType());
    box->setPositionPercent(field->getPositionPercent());
    box->setPosition(field->getPosition());
    // Cloned so that the field and the box do not share one parameter object.
    if (engine::LayoutParameter* parameter = field->getLayoutParameter()) box->setLayoutParameter(parameter->clone());
    box->setFontColor(field->getColor());
    box->setPlaceholderFontColor(field->getPlaceHolderColor());
    box->setFontSize(field->getFontSize());
    box->setPlaceholderFontSize(field->getFontSize());
    box->setFontName(field->getFontName());
    box->setPlaceholderFontName(field->getFontName());
    box->setDelegate(delegate);
    return box;
}

#define KC_LAYOUT_HEIGHT(function, layout, fallback) \
    float function() { return layoutHeight(layout, fallback); }

// The only getter here with a fallback above zero; the building layer figures below depend on it.
KC_LAYOUT_HEIGHT(getUIResourceMenuHeight, "new/interface_new_06_1", kResourceMenuFallbackHeight)
KC_LAYOUT_HEIGHT(getLeagueMain01Shop09Height, "new/league_main_01_shop09_1", 0)
KC_LAYOUT_HEIGHT(getForgeNew04Height, "new/forge_new_04_1", 0)
KC_LAYOUT_HEIGHT(getForgeNew05Height, "new/forge_new_05_1", 0)
KC_LAYOUT_HEIGHT(getForgeNew06Height, "new/forge_new_06_1", 0)
KC_LAYOUT_HEIGHT(getForgeNew10Height, "new/forge_new_10_1", 0)
KC_LAYOUT_HEIGHT(getForgeNew25Height, "new/forge_new_25_1", 0)
KC_LAYOUT_HEIGHT(getLordNew05Height, "new/lords_new_05_1", 0)
KC_LAYOUT_HEIGHT(getRankNew01Height, "new/ranking_new_01_1", 0)
KC_LAYOUT_HEIGHT(getRankNew03Height, "new/ranking_new_03_1", 0)
KC_LAYOUT_HEIGHT(getFacebookInvitation01Height, "new/fb_invitation_1_1", 0)

#undef KC_LAYOUT_HEIGHT

float getBuildingChildLayerHeight() {
    // With a visible height of 960 and a menu of 70 this gives 960 - 70 - 160 = 730. The top
    // border below is then 230, and the two add up to the visible height, so the gap has to change
    // in both together.
    return visibleSize().height - getUIResourceMenuHeight() - kBuildingContentGap;
}

float getBuildingChildLayerTopBorder() { return getUIResourceMenuHeight() + kBuildingContentGap; }

void addUIMenu(const std::string& titleKey) { UIMenuTopLayer::addUIMenu(titleKey, true, false); }

void setUIMenu(const std::string& titleKey) { UIMenuTopLayer::setUIMenu(titleKey); }
