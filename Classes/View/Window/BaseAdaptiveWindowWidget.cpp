/*
 * Loads the shared popup layout, picks one of its button arrangements and gives concrete windows
 * the helpers to fill and query it. init() has to succeed first, since it finds the panels and
 * records the layout sizes that the other methods work from. Content then goes through
 * doUpdateContent(), which measures the text and lengthens the root by the excess. Buttons made by
 * buildButton() are kept by the concrete window and passed back to answerOf() when a tap arrives.
 */
#include "View/Window/BaseAdaptiveWindowWidget.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

constexpr const char* kUpperPanel = "Panel_up";
constexpr const char* kContentLabel = "Label_text";
constexpr const char* kTitleLabel = "Label_Title";
constexpr const char* kCloseButton = "Button_close";
constexpr const char* kBookmarkIcon = "Image_left";
constexpr const char* kButtonsPanel = "Panel_down";
constexpr const char* kButtonsPanelPlain = "Panel_down_0";
constexpr const char* kOneButtonRow = "Panel_one";
constexpr const char* kTwoButtonRow = "Panel_two";
constexpr const char* kRightSlot = "Panel_right";
constexpr const char* kLeftSlot = "Panel_left";

constexpr const char* kSlotBlue = "Button_b";
constexpr const char* kSlotRed = "Button_r";
constexpr const char* kSlotGreen = "Button_g";
constexpr const char* kSlotLabel = "Label";
constexpr const char* kSlotIcon1 = "icon_1";
constexpr const char* kSlotIcon2 = "icon_2";

// The named child, logged as a layout fault when missing.
engine::Widget* required(engine::Widget* root, const char* name, const char* function, int line) {
    engine::Widget* child = ui_get_child_widget(root, name);
    if (child == nullptr) {
        engine::Log::error("window layout without \"%s\"", name);
        // Function and line come from the caller, so the log points at the lookup that failed and
        // not at this helper.
        engine::Log::assertion(__FILE__, function, line);
    }
    return child;
}

}  // namespace

bool BaseAdaptiveWindowWidget::init() {
    if (!AbstractWindowWidget::init()) return false;
    addWidget(this, rootWidget, kLayoutName, engine::Vec2(0, 0));
    if (rootWidget == nullptr) return false;
    // Hung from its top-left corner: a taller root lengthens downwards.
    rootWidget->setAnchorPoint(engine::Vec2(0, 1));
    // Taken before any content is written. This size and contentLabelSize are the fixed base for
    // every later growth, so neither may be refreshed from a window that has already grown.
    rootSize = rootWidget->getContentSize();

    upperPanel = ui_get_child_widget(rootWidget, kUpperPanel);
    if (upperPanel == nullptr) return false;
    engine::Text* content = ui_get_child_text(upperPanel, kContentLabel);
    if (content == nullptr) return false;
    contentLabelSize = content->getContentSize();

    const int arrangement = getButtonsLayout();
    // Rejected before either buttons panel is touched; past this point a non-zero arrangement can
    // only be 1 or 2.
    if (arrangement < 0 || arrangement > 2) return false;
    // Both panels must exist whichever arrangement is used, because the one not chosen has to be
    // hidden.
    engine::Widget* lower = required(rootWidget, kButtonsPanel, __func__, __LINE__);
    engine::Widget* lowerPlain = required(rootWidget, kButtonsPanelPlain, __func__, __LINE__);
    if (lower == nullptr || lowerPlain == nullptr) return false;
    if (arrangement == 0) {
        lower->setVisible(false);
        lowerPlain->setVisible(true);
        buttonsPanel = lowerPlain;
    } else {
        lower->setVisible(true);
        lowerPlain->setVisible(false);
        buttonsPanel = lower;
        // Both rows are required for the same reason: arrangement 1 shows the first and hides the
        // second, arrangement 2 the reverse.
        engine::Widget* one = required(buttonsPanel, kOneButtonRow, __func__, __LINE__);
        engine::Widget* two = required(buttonsPanel, kTwoButtonRow, __func__, __LINE__);
        if (one == nullptr || two == nullptr) return false;
        one->setVisible(arrangement == 1);
        two->setVisible(arrangement == 2);
    }
    if (buttonsPanel == nullptr) return false;

    bookmarkIcon = required(rootWidget, kBookmarkIcon, __func__, __LINE__);
    if (bookmarkIcon == nullptr) return false;
    bookmarkIcon->setVisible(canShowBookmarkIcon());
    return true;
}

bool BaseAdaptiveWindowWidget::applyTitle(const std::string& titleKey) {
    // Looked up here only to detect and log a missing title; the text itself is set by name below.
    engine::Text* title = ui_get_child_text(rootWidget, kTitleLabel);
    if (title == nullptr) {
        engine::Log::error("window layout without \"%s\"", kTitleLabel);
        ENGINE_ASSERT_LOG();
        return false;
    }
    game::ui::setText(rootWidget, kTitleLabel, titleKey);
    return true;
}

// True means that both slots were found, not that both buttons exist: a slot lacking one of its
// parts leaves its button null. When only the left slot is missing, the right button has already
// been configured and stored.
bool BaseAdaptiveWindowWidget::buildButtonRow(std::string rightKey, std::string leftKey, engine::Button*& right,
                                              engine::Button*& left) {
    engine::Widget* rightSlot = ui_get_child_widget(buttonsPanel, kRightSlot);
    if (rightSlot == nullptr) return false;
    right = buildButton(rightSlot, ButtonInfo(std::move(rightKey)));
    engine::Widget* leftSlot = ui_get_child_widget(buttonsPanel, kLeftSlot);
    if (leftSlot == nullptr) return false;
    left = buildButton(leftSlot, ButtonInfo(std::move(leftKey)));
    return true;
}

BaseAdaptiveWindowWidget::Answer BaseAdaptiveWindowWidget::answerOf(engine::Touch* touch, engine::Button* first,
                                                                    engine::Button* second) const {
    // Tested first, so a tap that hits both the close button and another one counts as closing.
    if (ui_child_button_is_clicked(rootWidget, kCloseButton, touch)) return Answer::kClose;
    if (first != nullptr && ui_button_is_clicked(first, touch)) return Answer::kFirst;
    if (second != nullptr && ui_button_is_clicked(second, touch)) return Answer::kSecond;
    return Answer::kNone;
}

bool BaseAdaptiveWindowWidget::onClickAndClose(engine::Touch* touch) {
    return rootWidget != nullptr && ui_child_button_is_clicked(rootWidget, kCloseButton, touch);
}

bool BaseAdaptiveWindowWidget::onClickAndStay(engine::Touch* touch) { return ui_is_clicked(rootWidget, touch); }

void BaseAdaptiveWindowWidget::doUpdateContent(const std::string& text, bool raw) {
    if (upperPanel == nullptr) return;
    engine::Text* label = ui_get_child_text(upperPanel, kContentLabel);
    if (label == nullptr) return;
    // Fixed size first, so that the text wraps at the label's own width.
    label->ignoreContentAdaptWithSize(false);
    game::ui::setMultiLineText(label, text, false, raw);
    // Measured against the layout's height, so repeated updates never add up.
    float growth = label->getContentSize().height - contentLabelSize.height;
    // With a layout height of 100, a text measuring 160 gives a growth of 60; a later one
    // measuring 190 gives 90, not 150. A text shorter than the layout height counts as no growth.
    if (growth < 0) growth = 0;
    if (growth > 0) onContentHeightChanged(growth);
}

void BaseAdaptiveWindowWidget::onContentHeightChanged(const float& growth) {
    if (rootWidget == nullptr) return;
    // The width stays that of the layout, and the height is built from rootSize, not from the
    // current height, so calling this twice with 60 still adds only 60.
    rootWidget->setContentSize(engine::Size(rootSize.width, rootSize.height + growth));
}

engine::Button* BaseAdaptiveWindowWidget::buildButton(engine::Widget* slot, const ButtonInfo& info) {
    if (slot == nullptr) return nullptr;
    engine::Widget* blue = ui_get_child_widget(slot, kSlotBlue);
    engine::Widget* red = ui_get_child_widget(slot, kSlotRed);
    engine::Widget* green = ui_get_child_widget(slot, kSlotGreen);
    engine::Widget* label = ui_get_child_widget(slot, kSlotLabel);
    engine::Widget* icon1 = ui_get_child_widget(slot, kSlotIcon1);
    engine::Widget* icon2 = ui_get_child_widget(slot, kSlotIcon2);
    // All six parts are checked before anything is changed, so an incomplete slot keeps its layout
    // look.
    if (blue == nullptr || red == nullptr || green == nullptr || label == nullptr || icon1 == nullptr ||
        icon2 == nullptr) {
        return nullptr;
    }

    // Kinds 0, 1 and 2: that variant shown, the other two hidden.
    engine::Widget* const variants[] = {blue, red, green};
    engine::Widget* shown = nullptr;
    // For any other kind shown stays null: the icons and the text below are still applied, but the
    // result is null.
    if (info.buttonKind >= 0 && info.buttonKind < 3) {
        shown = variants[info.buttonKind];
        for (engine::Widget* variant : variants) variant->setVisible(variant == shown);
    }

    // Kind 0 hides both icons; kinds 1 and 2 show that icon with the image.
    const char* const iconNames[] = {kSlotIcon1, kSlotIcon2};
    engine::Widget* const icons[] = {icon1, icon2};
    if (info.iconKind >= 0 && info.iconKind <= 2) {
        // The icon at index i belongs to kind i + 1: kind 2 shows icon_2 and hides icon_1, while
        // kind 0 matches neither and hides both.
        for (int i = 0; i < 2; ++i) icons[i]->setVisible(info.iconKind == i + 1);
        if (info.iconKind > 0) game::ui::setImage(slot, iconNames[info.iconKind - 1], info.iconImage);
    }

    game::ui::setText(slot, kSlotLabel, info.textKey);
    // Also null when the shown variant is not in fact a Button.
    return dynamic_cast<engine::Button*>(shown);
}
