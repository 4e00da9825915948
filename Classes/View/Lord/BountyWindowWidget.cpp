/*
 * Lets the player choose a bounty between the configured minimum and the gold in the village, by
 * slider or by typed number. Both ways end in bounty_, the one amount that the labels show and
 * confirm hands on. Gold and minimum are read afresh for each calculation rather than stored. Taps
 * come in through onClick, while the slider, the number input and the keyboard report through
 * callbacks set up in init.
 */
#include "View/Lord/BountyWindowWidget.h"

#include <cstdint>
#include <new>

#include "Config/ConfigManager.h"
#include "Config/DataConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Logic/User/UserManager.h"
#include "View/CommonPopupLayer.h"
#include "View/Widget/EditBoxInputRows.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "ui/Button.h"
#include "ui/Slider.h"

// Accepts the bounds in either order: clampd(5, 10, 0) swaps them and returns 5, and clampd(12,
// 10, 0) returns 10. A NaN value fails both comparisons and comes back as the upper bound.
double clampd(double value, double low, double high) {
    if (low > high) {
        const double swap = low;
        low = high;
        high = swap;
    }
    if (value < low) return low;
    if (value < high) return value;
    return high;
}

BountyWindowWidget* BountyWindowWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) BountyWindowWidget());
}

bool BountyWindowWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (rootWidget_ != nullptr) {
        rootWidget_->setEnabled(true);
        rootWidget_->setTouchEnabled(true);
        setContentSize(rootWidget_->getContentSize());
    }
    const std::pair<const char*, const char*> texts[] = {{"Label_top", "161300"}, {"Label_1", "161301"},
                                                         {"Label_3", "161302"},   {"Label_4", "161303"},
                                                         {"Label_5", "161304"},   {"Label_6", "B100213"}};
    for (const auto& [name, key] : texts) game::ui::setText(rootWidget_, name, key);
    game::ui::setButtonText(rootWidget_, "Button_1", "B100212");
    inputButton_ = ui_get_child_button(rootWidget_, "Button_1");
    confirmButton_ = ui_get_child_button(rootWidget_, "Button_2");
    // Decided once, when the window is made: with less gold than the minimum, both buttons are dim
    // and the slider is locked.
    const bool enough = hasEnoughGold();
    // A dim button takes no taps (ui_button_is_clicked).
    if (inputButton_ != nullptr) inputButton_->setBright(enough);
    if (confirmButton_ != nullptr) confirmButton_->setBright(enough);
    slider_ = ui_get_child_slider(rootWidget_, "Slider_30");
    if (slider_ != nullptr) {
        slider_->setPercent(0);
        slider_->setEnabled(enough);
        slider_->setTouchEnabled(enough);
        slider_->addEventListener([this](engine::Slider*, engine::Slider::EventType) { onSliderPercentChanged(); });
    }
    // Runs after the slider is set to 0 because it reads the slider's percent; the window
    // therefore opens on the minimum bounty with its labels filled.
    updateBountyGold();
    numberInput_ = NumTextInputWidget::create();
    if (numberInput_ != nullptr) {
        // Stays hidden until the keyboard is about to show. onClick uses this visibility to tell
        // whether typing is under way.
        numberInput_->setVisible(false);
        numberInput_->setLocalZOrder(500);
        numberInput_->setOnKeyboardWillShow([this](const engine::KeyboardInfo& info) { onKeyboardWillShow(info); });
        numberInput_->setOnKeyboardWillHide([this](const engine::KeyboardInfo& info) { onKeyboardWillHide(info); });
        numberInput_->onCompleteEdit = [this](int value) { onCompleteEdit(static_cast<double>(value)); };
        addChild(numberInput_);
    }
    return true;
}

double BountyWindowWidget::gold() {
    const auto village = GameUser::getInstance()->getVillage();
    return village != nullptr ? village->getGold() : 0.0;
}

// Falls back to 0 when the configuration or its record is missing, so the range then starts at 0.
double BountyWindowWidget::getMinimumBounty() {
    ConfigManager* configs = ConfigManager::getInstance();
    const std::shared_ptr<DataConfig> record = configs != nullptr ? configs->getDataConfig("max_num_1") : nullptr;
    return record ? record->getValue(9) : 0.0;
}

// Holding exactly the minimum is enough; the slider's range is then 0 and every percent gives the
// minimum.
bool BountyWindowWidget::hasEnoughGold() const { return gold() >= getMinimumBounty(); }

void BountyWindowWidget::onSliderPercentChanged() { updateBountyGold(); }

void BountyWindowWidget::updateBountyGold() {
    const double minimum = getMinimumBounty();
    const double have = gold();
    const double range = clampd(have - minimum, 0, have);
    if (have < minimum) {
        bounty_ = minimum;
        if (slider_ != nullptr) slider_->setPercent(0);
    } else {
        const int percent = slider_ != nullptr ? slider_->getPercent() : 0;
        // Spreads the percent over the gold above the minimum. With a minimum of 1000 and 5000
        // gold the range is 4000, so 0 percent gives 1000, 25 percent gives 2000 and 100 percent
        // gives 5000.
        bounty_ = clampd(percent / 100.0 * range + minimum, minimum, have);
    }
    updateGoldLabels();
}

void BountyWindowWidget::updateGoldLabels() {
    const double have = gold();
    game::ui::setRawText(rootWidget_, "Label_7", num_to_english_text(static_cast<int64_t>(bounty_)));
    // Shows the gold left after the bounty, never below zero: 5000 gold and a bounty of 2000 leave
    // 3000, while 300 gold against a minimum of 1000 shows 0. The casts drop any fraction.
    game::ui::setRawText(rootWidget_, "Label_2", num_to_english_text(static_cast<int64_t>(clampd(have - bounty_, 0, have))));
}

// A typed amount is pulled into the allowed range: with a minimum of 1000 and 5000 gold, 200
// becomes 1000 and 9000 becomes 5000. The slider keeps its position, and its next event computes
// the bounty anew from the percent.
void BountyWindowWidget::onCompleteEdit(double value) {
    bounty_ = clampd(value, getMinimumBounty(), gold());
    updateGoldLabels();
}

// Only tells whether the tap hit the close button; closing is left to the caller.
bool BountyWindowWidget::canBeClosed(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool BountyWindowWidget::onClick(engine::Touch* touch) {
    // While the number input is up it takes every tap, so the buttons of this window cannot react
    // at the same time.
    if (numberInput_ != nullptr && numberInput_->isVisible()) {
        numberInput_->onClick(touch);
        return true;
    }
    if (inputButton_ != nullptr && ui_button_is_clicked(inputButton_, touch)) {
        if (numberInput_ != nullptr) numberInput_->openInput(static_cast<int>(gold() - getMinimumBounty()), 0);
        return true;
    }
    if (confirmButton_ != nullptr && ui_button_is_clicked(confirmButton_, touch)) {
        confirm();
        return true;
    }
    return false;
}

void BountyWindowWidget::confirm() {
    CommonPopupLayer::hideBounty();
    const double bounty = bounty_;
    // Nothing is sent yet: the request goes out when the confirmation popup runs this callback.
    // The callback holds a copy of the amount instead of this widget, so it does not depend on the
    // widget still existing by then.
    CommonPopupLayer::showHeroConfirmBounty(bounty, [bounty] {
        if (UserManager* users = UserManager::getInstance()) users->doBountyForCapture(bounty);
    });
}

void BountyWindowWidget::onKeyboardWillShow(const engine::KeyboardInfo& info) {
    if (numberInput_ == nullptr) return;
    numberInput_->setVisible(true);
    // The keyboard's height is a point in world space, so it is converted to this widget's own
    // coordinates to put the input at the keyboard's upper edge. For an unscaled widget standing
    // at y 200, a 500 high keyboard gives a local y of 300.
    numberInput_->setPosition(convertToNodeSpace(engine::Vec2(0, info.end.size.height)));
    if (engine::GlView* view = engine::Director::getInstance().getGlView()) view->setKeepKeyboardOpen(true);
}

void BountyWindowWidget::onKeyboardWillHide(const engine::KeyboardInfo& /*info*/) {
    if (numberInput_ == nullptr) return;
    numberInput_->setVisible(false);
    numberInput_->setPosition(engine::Vec2(0, 0));
    // Undoes the setting made when the keyboard came up; the two handlers must stay a pair, or the
    // view would go on holding the keyboard open.
    if (engine::GlView* view = engine::Director::getInstance().getGlView()) view->setKeepKeyboardOpen(false);
}
