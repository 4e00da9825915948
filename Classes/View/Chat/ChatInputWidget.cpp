/*
 * Puts an edit box in the place of the layout's text field and keeps the bar around it in step.
 * init measures the field and the root before anything grows, and updateSize works from those base
 * sizes. A text change arrives in editBoxTextChanged and goes on to the counter and the size,
 * while keyboard notices move the whole bar. Text is neither checked nor cleared on sending;
 * onClick only hands it to sendCallback. Without an edit box the text and keyboard calls do
 * nothing.
 */
#include "View/Chat/ChatInputWidget.h"

#include <cstdio>
#include <new>

#include "Constants/DeviceConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Plugin/InputHelper.h"
#include "View/Widget/TextFieldWrapper.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/TextField.h"

ChatInputWidget* ChatInputWidget::create() { return engine::initAutoreleased(new (std::nothrow) ChatInputWidget()); }

ChatInputWidget::~ChatInputWidget() {
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.removeObserver(this, UI_KEYBOARD_DID_SHOW);
    centre.removeObserver(this, UI_KEYBOARD_DID_HIDE);
}

bool ChatInputWidget::init() {
    if (!UIWidget::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onKeyboardDidShow(object); }, UI_KEYBOARD_DID_SHOW);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onKeyboardDidHide(object); }, UI_KEYBOARD_DID_HIDE);
    addWidget(this, root, kLayout, engine::Vec2(0, 0));
    if (root != nullptr) {
        root->setEnabled(true);
        root->setTouchEnabled(true);
        setContentSize(root->getContentSize());
        // The size without any extra height. It has to be kept apart because updateSize later
        // changes the root's own size.
        rootBaseSize = root->getContentSize();
    }
    setAnchorPoint(engine::Vec2(0, 0));
    engine::Button* button = ui_get_child_button(root, "Button_input");
    if (button == nullptr || button->getTitleRenderer() == nullptr) {
        ENGINE_ASSERT_LOG();
    } else {
        button->setVisible(true);
        const std::string title = game::ui::getText("B100056");
        if (button->getTitleText() != title) button->setTitleText(title);
    }
    sendButton = ui_get_child_widget(root, "Button_input");
    counter = ui_get_child_text(root, "text_fontnum");
    layoutField = ui_get_child_textfield(root, "input");
    if (layoutField != nullptr) {
        editBoxBaseSize = layoutField->getContentSize();
        editBoxBasePosition = layoutField->getPosition();
        editBox = createEditBox(layoutField, this, "league_9patch_14.png");
    }
    // An edit box is made only from a layout field, so layoutField cannot be null in this block.
    if (editBox != nullptr) {
        editBox->setInputMode(engine::EditBox::InputMode::Any);
        editBox->setInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
        editBox->setReturnType(engine::EditBox::ReturnType::Default);
        editBox->setMaxLength(maxLength);
        if (layoutField->getParent() != nullptr) layoutField->getParent()->addChild(editBox);
    }
    return true;
}

// True means that the tap hit the button, even when no callback is set. Empty text is passed on as
// well, so the callback has to deal with it.
bool ChatInputWidget::onClick(engine::Touch* touch) {
    if (sendButton == nullptr || !ui_button_is_clicked(sendButton, touch)) return false;
    if (sendCallback) sendCallback(sendButton, editBox != nullptr ? editBox->getText() : std::string());
    return true;
}

void ChatInputWidget::setText(const std::string& text) {
    if (editBox != nullptr) editBox->setText(text);
}

void ChatInputWidget::setPlaceholder(const std::string& text) {
    if (editBox != nullptr) editBox->setPlaceholder(text);
}

// The limit goes to the box and the counter together, so that the number shown matches the one in
// force.
void ChatInputWidget::setMaxLength(int length) {
    maxLength = length;
    if (editBox != nullptr) editBox->setMaxLength(length);
    updateTextNum();
}

// Moves the bar at once and keeps the place for onKeyboardDidHide to return to.
void ChatInputWidget::setBeginPosition(const engine::Vec2& position) {
    beginPosition = position;
    setPosition(position);
}

void ChatInputWidget::openKeyboard() {
    if (editBox != nullptr) editBox->openKeyboard();
}

void ChatInputWidget::closeKeyboard() {
    if (editBox != nullptr) editBox->closeKeyboard();
}

// Counts bytes, not characters: two characters of three bytes each show as 6/500 with the default
// limit. Two ints, the slash and the closing zero need at most 24 bytes, so the buffer is large
// enough.
void ChatInputWidget::updateTextNum() {
    if (counter == nullptr) return;
    const std::size_t bytes = editBox != nullptr ? editBox->getText().size() : 0;
    char text[32];
    std::snprintf(text, sizeof text, "%d/%d", static_cast<int>(bytes), maxLength);
    counter->setString(text);
}

// Label_t serves to measure the text. With a base height of 40 and text 100 high, extra is 60: the
// box becomes 100 high and moves up by 60, and the root grows by 60. Text that fits gives extra 0,
// which returns everything to its base size, so repeated calls do not add up.
void ChatInputWidget::updateSize() {
    engine::Text* measure = ui_get_child_text(root, "Label_t");
    if (measure == nullptr || editBox == nullptr || root == nullptr) return;
    measure->setString(editBox->getText());
    const float height = measure->getTextRenderInfo().height;
    const float extra = height - editBoxBaseSize.height > 0 ? height - editBoxBaseSize.height : 0;
    editBox->setContentSize(engine::Size(editBoxBaseSize.width, editBoxBaseSize.height + extra));
    editBox->setPosition(engine::Vec2(editBoxBasePosition.x, editBoxBasePosition.y + extra));
    root->setContentSize(engine::Size(rootBaseSize.width, rootBaseSize.height + extra));
    setContentSize(root->getContentSize());
}

void ChatInputWidget::editBoxTextChanged(engine::EditBox* /*box*/, const std::string& /*text*/) {
    updateTextNum();
    updateSize();
}

void ChatInputWidget::editBoxReturn(engine::EditBox* /*box*/) {}

void ChatInputWidget::onKeyboardDidShow(const engine::Notice& object) {
    keyboardOpen = true;
    float top = 0;
    // Without a usable screen size the bar stays where it is.
    if (keyboard_top_in_design_units(object, &top)) setPositionY(top);
}

void ChatInputWidget::onKeyboardDidHide(const engine::Notice& /*object*/) {
    keyboardOpen = false;
    setPosition(beginPosition);
}

void ChatInputWidget::onExit() {
    InputHelper::closeInput({editBox});
    UIWidget::onExit();
}
