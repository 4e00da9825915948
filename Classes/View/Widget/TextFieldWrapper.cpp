/*
 * Connects a text field to on-screen typing in two ways. In the first, the field's own events
 * drive the keyboard state and the relayout: a keyboard notice lifts the container, each insert or
 * delete measures the text again, and the line count picks a row of fixed panel sizes. In the
 * second, a native box is opened with the field's text and limit, and its notices copy the text
 * back into the field and on to the callbacks. Both register with the notification center in init
 * and unregister in the destructor, since the handlers capture the node.
 */
#include "View/Widget/TextFieldWrapper.h"

#include <new>
#include <cmath>

#include "Constants/CommonUtils.h"
#include "Constants/DeviceConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/InputHelper.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "core/Touch.h"
#include "ui/CodePoints.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Serves both as the field's length limit and as the total shown in the counter, so the two change
// together.
constexpr int kMaxCharacters = 500;
constexpr float kScrollWidth = 402;
constexpr float kFieldWidth = 378;
constexpr float kContainerWidth = 640;
const char* const kPlaceholderKey = "202203";
const char* const kFont = "Thonburi";

// The result points into the map, so it is valid only while the notice's payload lives; null means
// the key is absent.
const engine::Value* find(const engine::ValueMap& map, const char* key) {
    auto it = map.find(key);
    return it == map.end() ? nullptr : &it->second;
}

// Shows the widget as well as resizing it, so a hidden panel part reappears on the next layout.
// The width is kept.
void setHeight(engine::Widget* widget, float height) {
    if (widget == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    widget->setVisible(true);
    widget->setContentSize(engine::Size(widget->getContentSize().width, height));
}

void setY(engine::Widget* widget, float y) {
    if (widget == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    if (widget->getPosition().y != y) widget->setPosition(engine::Vec2(widget->getPosition().x, y));
}

// With active false the field is display only, for typing that happens in the native box. Touches
// are not swallowed, so widgets beneath, such as the scroll view, can still receive them.
void setUpField(engine::TextField* field, bool active) {
    field->setEnabled(active);
    field->setTouchEnabled(active);
    field->setSwallowTouches(false);
    field->setTextHorizontalAlignment(engine::HAlign::Left);
    field->setTextVerticalAlignment(engine::VAlign::Top);
    field->setLineBreakWithoutSpaces(true);
    field->setFontName(kFont);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(kMaxCharacters);
    field->setPlaceHolder(game::ui::getText(kPlaceholderKey));
    field->setPasswordEnabled(false);
}

// The size of 51 matches the scroll height of the one-line row in layoutForLines. Inner and outer
// size are equal, so there is nothing to scroll yet.
void setUpScrollView(engine::ScrollView* view, bool active) {
    view->setEnabled(active);
    view->setTouchEnabled(active);
    view->setSwallowTouches(false);
    view->setInertiaScrollEnabled(active);
    view->setBounceEnabled(active);
    view->setAnchorPoint(engine::Vec2(0, 0));
    view->setPosition(engine::Vec2(0, 0));
    view->setContentSize(engine::Size(kScrollWidth, 51));
    view->setInnerContainerSize(engine::Size(kScrollWidth, 51));
}

}  // namespace

// Leaves top untouched when it returns false, so callers must check the result before using it.
bool keyboard_top_in_design_units(const engine::Notice& payload, float* top) {
    if (payload.map() == nullptr || top == nullptr) return false;
    const auto& map = *payload.map();
    const engine::Value* height = find(map, KEYBOARD_HEIGHT_KEY);
    const engine::Value* screenHeight = find(map, KEYBOARD_SCREEN_HEIGHT_KEY);
    if (height == nullptr || screenHeight == nullptr) return false;
    const engine::Value* screenWidth = find(map, KEYBOARD_SCREEN_WIDTH_KEY);
    const double sh = screenHeight->asDouble();
    // Written as a negated comparison so that NaN is rejected along with zero and negative sizes;
    // both values are divisors below.
    const double sw = screenWidth != nullptr ? screenWidth->asDouble() : 0.0;
    // Without a screen size there is no top to follow: the payload is ignored.
    if (!(sh > 0.0) || !(sw > 0.0)) return false;
    *top = static_cast<float>(sh / sw * 640.0 * height->asDouble() / sh);
    // The screen height cancels out, leaving 640 * height / width. A keyboard 375 high on a 750 x
    // 1334 screen gives 640 * 375 / 750 = 320.
    return true;
}

// ---- TextFieldWrapper

const TextFieldWrapper::PanelLayout& TextFieldWrapper::layoutForLines(int lines) {
    // The values follow the member order of PanelLayout: container, input, frame, button, counter,
    // scroll. Row index is the line count minus one.
    static const PanelLayout kRows[] = {
        {88, 51, 88, 45, 16, 51},       {107, 73, 107, 65, 32, 73},     {136, 101, 136, 93, 60, 101},
        {202, 128, 161, 120, 87, 128}, {242, 154, 190, 146, 113, 154},
    };
    // An empty text can count as 0 lines, so anything below one shares the first row; five lines
    // and more share the last, and layoutPanel scrolls the rest.
    if (lines <= 1) return kRows[0];
    if (lines >= 5) return kRows[4];
    return kRows[lines - 1];
}

// Rounds up, so a partly filled line takes a whole one: height 70 at line height 30 gives 2.33 and
// so 3 lines, which selects the 136 high container.
int TextFieldWrapper::linesFor(float textHeight, float lineHeight) {
    if (lineHeight <= 0) return 1;
    const double lines = std::ceil(static_cast<double>(textHeight) / lineHeight);
    return lines < 0 ? 0 : static_cast<int>(lines);
}

TextFieldWrapper* TextFieldWrapper::create(engine::TextField* field, engine::ScrollView* scrollView,
                                           engine::Widget* container) {
    return engine::initAutoreleased(new (std::nothrow) TextFieldWrapper(), field, scrollView, container);
}

TextFieldWrapper::~TextFieldWrapper() {
    // At shutdown the center may be destroyed before this node; asking for the instance then is
    // avoided.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeObserver(this, UI_KEYBOARD_DID_SHOW);
}

bool TextFieldWrapper::init(engine::TextField* field, engine::ScrollView* scrollView, engine::Widget* container) {
    if (!engine::Node::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& payload) { onKeyboardDidShow(payload); }, UI_KEYBOARD_DID_SHOW);
    textFieldFixed_ = false;
    textField_ = field;
    scrollView_ = scrollView;
    container_ = container;
    // Missing parts are logged but do not fail init, which is why later methods test these
    // pointers again.
    if (field == nullptr || scrollView == nullptr || container == nullptr) ENGINE_ASSERT_LOG();
    if (field != nullptr) {
        setUpField(field, true);
        field->addEventListener(
            [this](engine::Widget* sender, engine::TextField::EventType type) { onTextFieldEvent(sender, type); });
        field->setContainer(container);
    }
    if (scrollView != nullptr) setUpScrollView(scrollView, true);
    if (container != nullptr) {
        container->setEnabled(true);
        container->setTouchEnabled(true);
        container->setSwallowTouches(false);
        // Remembered before any keyboard moves the container; closing the keyboard puts it back
        // here.
        containerHome_ = container->getPosition();
    }
    // Measures a single line by rendering a sample word, because linesFor needs the height of one
    // line in the field's current font. The field ends up empty, so text set before init is lost,
    // and the first layout must come after the measurement.
    if (!textFieldFixed_ && field != nullptr) {
        field->setString("test");
        lineHeight_ = field->getRenderedSize().height;
        field->setString("");
        updateTextFieldUI();
    }
    return true;
}

void TextFieldWrapper::setTouchEnabled(bool enabled) {
    // Also stops onKeyboardDidShow from moving the container, so a disabled wrapper does not react
    // to a keyboard opened for another field.
    touchEnabled_ = enabled;
    for (engine::Widget* widget : {static_cast<engine::Widget*>(textField_), static_cast<engine::Widget*>(scrollView_)}) {
        if (widget == nullptr) continue;
        widget->setEnabled(enabled);
        widget->setTouchEnabled(enabled);
    }
}

void TextFieldWrapper::setTextNumVisible(bool visible) {
    // The flag has to be stored as well, because updateTextFieldUI shows the counter again on each
    // edit while it is set.
    counterVisible_ = visible;
    engine::Widget* counter = ui_get_child_widget(container_, "text_fontnum");
    if (counter != nullptr) counter->setVisible(visible);
}

void TextFieldWrapper::openEditText() {
    AppseeSDK::getInstance()->resume();
    if (textField_ != nullptr) textField_->attachWithIME();
}

void TextFieldWrapper::closeEditText() {
    AppseeSDK::getInstance()->pause();
    if (textField_ != nullptr) textField_->detachWithIME();
}

void TextFieldWrapper::onTextFieldEvent(engine::Widget* sender, engine::TextField::EventType type) {
    // Runs before the keyboard state changes, so during an attach event the callback still sees
    // isIMEOpening() as it was.
    if (textFieldEventCallback) textFieldEventCallback(sender, type);
    switch (type) {
        case engine::TextField::EventType::AttachWithIme:
            keyboard_.attach();
            break;
        case engine::TextField::EventType::DetachWithIme:
            // A refused detach, with the keyboard already closed or toggled under 500 ms ago,
            // leaves the container where it is.
            if (!keyboard_.detach()) break;
            if (!textFieldFixed_ && container_ != nullptr) container_->setPosition(containerHome_);
            break;
        case engine::TextField::EventType::InsertText:
        case engine::TextField::EventType::DeleteBackward:
            updateTextFieldUI();
            break;
    }
}

void TextFieldWrapper::onKeyboardDidShow(const engine::Notice& payload) {
    if (!touchEnabled_ || textFieldFixed_ || container_ == nullptr) return;
    float top = 0;
    if (!keyboard_top_in_design_units(payload, &top)) return;
    // The top edge is measured from the bottom of the screen, so it serves directly as the
    // container's y; x goes to 0 and not to the home position's x.
    container_->setPosition(engine::Vec2(0, top));
}

void TextFieldWrapper::updateTextFieldUI() {
    if (textField_ == nullptr || container_ == nullptr) return;
    // The counter comes before the early return below, so it stays current even for a fixed field,
    // whose layout is left alone.
    if (counterVisible_) {
        engine::Text* counter = ui_get_child_text(container_, "text_fontnum");
        if (counter != nullptr) {
            counter->setVisible(true);
            // Counts code points rather than bytes: "é" stored as one code point takes two UTF-8
            // bytes but counts as one character.
            const std::size_t characters = engine::codepoints::count(textField_->getString());
            const std::string text =
                game::ui::getText(std::to_string(characters) + "/" + std::to_string(kMaxCharacters));
            if (counter->getString() != text) counter->setString(text);
        }
    }
    // A container holding a search button keeps its own layout and does not grow with the text.
    if (textFieldFixed_ || ui_get_child_widget(container_, "Button_search") != nullptr) return;
    const float textHeight = textField_->getRenderedSize().height;
    textField_->setContentSize(engine::Size(kFieldWidth, textHeight));
    layoutPanel(textHeight);
}

// Takes the sizes from the row for the line count, then decides whether the text scrolls.
void TextFieldWrapper::layoutPanel(float textHeight) {
    const int lines = linesFor(textHeight, lineHeight_);
    const PanelLayout& row = layoutForLines(lines);
    container_->setContentSize(engine::Size(kContainerWidth, row.containerHeight));
    setHeight(ui_get_child_widget(container_, "Panel_input"), row.inputHeight);
    setHeight(ui_get_child_widget(container_, "Panel_67"), row.frameHeight);
    setY(ui_get_child_widget(container_, "Button_3"), row.buttonY);
    setY(ui_get_child_widget(container_, "text_fontnum"), row.counterY);
    if (scrollView_ == nullptr) return;
    scrollView_->setContentSize(engine::Size(kScrollWidth, row.scrollHeight));
    // Up to five lines the inner size equals the visible one, so nothing scrolls. From six on the
    // row stays at the five-line size, the inner area takes the text's height, and the jump keeps
    // the newest line in view.
    if (lines <= 5) {
        scrollView_->setInnerContainerSize(engine::Size(kScrollWidth, row.scrollHeight));
    } else {
        scrollView_->setInnerContainerSize(engine::Size(kScrollWidth, textHeight));
        scrollView_->jumpToBottom();
    }
}

// ---- InputWidgetWrapper

InputWidgetWrapper* InputWidgetWrapper::create(engine::TextField* field, engine::ScrollView* scrollView,
                                               engine::Widget* container) {
    return engine::initAutoreleased(new (std::nothrow) InputWidgetWrapper(), field, scrollView, container);
}

InputWidgetWrapper* InputWidgetWrapper::create(engine::TextField* field, int maxLength) {
    return engine::initAutoreleased(new (std::nothrow) InputWidgetWrapper(), field, maxLength);
}

InputWidgetWrapper::~InputWidgetWrapper() {
    // An init that failed at the base node opened no box, so there is none of this wrapper's to
    // close.
    if (initialised_) InputHelper::closeEditText();
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

// Only the panel version passes withHide. Without it, a tap handled by onClick is what sets
// imeOpening_ back to false.
void InputWidgetWrapper::observe(bool withHide) {
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& payload) { onKeyboardDidShow(payload); }, UI_KEYBOARD_DID_SHOW);
    if (withHide)
        center.addObserver(
            this, [this](const engine::Notice&) { imeOpening_ = false; }, UI_KEYBOARD_DID_HIDE);
    center.addObserver(
        this, [this](const engine::Notice& payload) { onTextUpdatedNotification(payload); }, UI_INPUT_TEXT_UPDATED);
    center.addObserver(
        this, [this](const engine::Notice& payload) { onTextDoneNotification(payload); }, UI_INPUT_TEXT_DONE);
    center.addObserver(
        this, [](const engine::Notice&) {}, UI_INPUT_GOT_FOCUS);
    center.addObserver(
        this, [](const engine::Notice&) {}, UI_INPUT_LOST_FOCUS);
}

bool InputWidgetWrapper::init(engine::TextField* field, engine::ScrollView* scrollView, engine::Widget* container) {
    if (!engine::Node::init()) return false;
    textFieldFixed_ = false;
    textField_ = field;
    scrollView_ = scrollView;
    container_ = container;
    if (field == nullptr || scrollView == nullptr || container == nullptr) ENGINE_ASSERT_LOG();
    if (field != nullptr) {
        setUpField(field, false);
        if (container != nullptr) field->setContainer(container);
    }
    if (scrollView != nullptr) setUpScrollView(scrollView, false);
    // The panel is hidden and disabled because the native box takes over the typing.
    if (container != nullptr) {
        container->setEnabled(false);
        container->setTouchEnabled(false);
        container->setSwallowTouches(false);
        container->setVisible(false);
    }
    openBox();
    initialised_ = true;
    imeOpening_ = false;
    observe(true);
    return true;
}

bool InputWidgetWrapper::init(engine::TextField* field, int maxLength) {
    if (!engine::Node::init()) return false;
    textFieldFixed_ = false;
    textField_ = field;
    if (field == nullptr) ENGINE_ASSERT_LOG();
    // Must be set before openBox, which sends this limit to the native box.
    boxLimit_ = maxLength;
    openBox();
    initialised_ = true;
    imeOpening_ = false;
    observe(false);
    return true;
}

void InputWidgetWrapper::openBox() {
    InputHelper::openEditText(textField_ != nullptr ? textField_->getString() : std::string(), boxLimit_);
}

void InputWidgetWrapper::openEditText() {
    AppseeSDK::getInstance()->resume();
    openBox();
}

void InputWidgetWrapper::closeEditText() {
    AppseeSDK::getInstance()->pause();
    InputHelper::closeEditText();
}

void InputWidgetWrapper::showEditText() { InputHelper::showEditText(); }
void InputWidgetWrapper::hideEditText() { InputHelper::hideEditText(); }

// Reopens the box so that it holds the new field's text; a null field is ignored and the old one
// stays.
void InputWidgetWrapper::setTextField(engine::TextField* field) {
    if (field == nullptr) return;
    textField_ = field;
    openBox();
}

// Stores the limit for the next openBox and also applies it to a box that is open now.
void InputWidgetWrapper::setMaxLength(int maxLength) {
    maxLength_ = maxLength;
    boxLimit_ = maxLength;
    InputHelper::setMaxLength(maxLength);
}

// With the keyboard top at 320, a tap at y 400 closes it and returns true, while one at 320 or
// lower returns false. The state is reset first, so a second tap is not taken as well.
bool InputWidgetWrapper::onClick(engine::Touch* touch) {
    if (touch == nullptr || !imeOpening_ || keyboardTop_ <= 0) return false;
    if (!(touch->getLocation().y > keyboardTop_)) return false;
    imeOpening_ = false;
    keyboardTop_ = 0;
    InputHelper::closeKeyboard();
    return true;
}

void InputWidgetWrapper::onKeyboardDidShow(const engine::Notice& payload) {
    float top = 0;
    if (!keyboard_top_in_design_units(payload, &top)) return;
    imeOpening_ = true;
    keyboardTop_ = top;
}

void InputWidgetWrapper::onTextUpdatedNotification(const engine::Notice& payload) {
    if (payload.map() == nullptr) return;
    const auto& map = *payload.map();
    const engine::Value* text = find(map, INPUT_TEXT_KEY);
    if (text == nullptr) return;
    const std::string value = text->asString();
    if (textField_ != nullptr) textField_->setString(value);
    if (onTextUpdated) onTextUpdated(value);
}

void InputWidgetWrapper::onTextDoneNotification(const engine::Notice& payload) {
    if (payload.map() == nullptr) return;
    const auto& map = *payload.map();
    const engine::Value* text = find(map, INPUT_TEXT_KEY);
    if (text == nullptr) return;
    const std::string value = text->asString();
    // The field is emptied before the callback, so a handler that wants the text to stay must
    // write it back, as TypedFieldInput::onCompleted does.
    if (textField_ != nullptr) textField_->setString("");
    // Keep this the last step: the handler may remove this wrapper from its parent, as
    // TypedFieldInput does, so no member should be used after it.
    if (onTextDone) onTextDone(value);
}
