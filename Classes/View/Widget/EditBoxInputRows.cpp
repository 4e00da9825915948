/*
 * Runs text entry through an engine edit box that takes over the place and look of a layout's text
 * field. init calls buildRow, which loads the layout and makes the row the box's delegate;
 * openInput then sets the content and opens the keyboard. Edits come back through
 * editBoxTextChanged, and the end of input through editBoxReturn, which passes the result to
 * onCompleteEdit. The headline row also listens for keyboard notices to show, move and hide
 * itself. The input methods use the box unchecked, so init must have succeeded before they are
 * called.
 */
#include "View/Widget/EditBoxInputRows.h"

#include <algorithm>
#include <new>

#include "Constants/DeviceConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Plugin/InputHelper.h"
#include "View/Widget/TextFieldWrapper.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

const char* const kEditBoxBackground = "build_new_9patch_03.png";

engine::GlView* glView() { return engine::Director::getInstance().getGlView(); }

}  // namespace

// ---- shared row

EditBoxInputRow::~EditBoxInputRow() {
    // The box is null when init failed before making it. Otherwise the delegate is cleared before
    // the release, because another holder could keep the box alive and it would then call a
    // destroyed row. The release pairs with the retain in replaceTextField.
    if (editBox_ == nullptr) return;
    editBox_->setDelegate(nullptr);
    editBox_->release();
}

// A true result promises that the root, the button, the clear image and the edit box are all set,
// and the click handlers rely on that. After false, some of them may be set and others null.
bool EditBoxInputRow::buildRow(const std::string& layout, const char* buttonName, const std::string& buttonTitleKey) {
    addCacheWidget(this, rootWidget_, layout, engine::Vec2(0, 0));
    if (rootWidget_ == nullptr) return false;
    rootWidget_->setEnabled(true);
    rootWidget_->setTouchEnabled(true);
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(rootWidget_->getContentSize());
    button_ = ui_get_child_button(rootWidget_, buttonName);
    clearImage_ = ui_get_child_widget(rootWidget_, "Image_9");
    if (button_ == nullptr || clearImage_ == nullptr) {
        ENGINE_ASSERT_LOG();
        return false;
    }
    button_->setVisible(true);
    button_->setTitleText(game::ui::getText(buttonTitleKey));
    editBox_ = replaceTextField();
    return editBox_ != nullptr;
}

engine::EditBox* EditBoxInputRow::replaceTextField() {
    engine::TextField* field = ui_get_child_textfield(rootWidget_, "TextField_10");
    if (field == nullptr || field->getParent() == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    // The field stays in the layout but is hidden and takes no touches, so input goes to the box
    // laid over it. NumTextInputWidget::init still reads its font and colour afterwards.
    field->setVisible(false);
    field->setEnabled(false);
    field->setTouchEnabled(false);
    engine::EditBox* box = engine::EditBox::create(field->getContentSize(), kEditBoxBackground);
    if (box == nullptr) return nullptr;
    box->setAnchorPoint(field->getAnchorPoint());
    box->setPosition(field->getPosition());
    box->setColor(field->getColor());
    box->setOpacity(field->getOpacity());
    box->setFontColor(field->getTextColor());
    box->setFont(field->getFontName(), field->getFontSize());
    box->setDelegate(this);
    box->retain();  // kept past onExit, which detaches it
    // The box joins the field's own parent, so the copied position and anchor mean the same place.
    field->getParent()->addChild(box);
    return box;
}

// ---- headline

HeadLineTextInputWidget* HeadLineTextInputWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) HeadLineTextInputWidget());
}

HeadLineTextInputWidget::~HeadLineTextInputWidget() {
    // The observers capture this, so they must not outlive the row. The centre may already be gone
    // at that point, hence the test before it is used.
    if (!engine::NotificationCenter::isInstanceGone())
        engine::NotificationCenter::getInstance().removeAllObservers(this);
}

bool HeadLineTextInputWidget::init() {
    if (!UIWidget::init()) return false;
    // Registered before the layout is built. If buildRow then fails, the destructor still removes
    // both observers.
    auto& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice& payload) { onKeyboardDidShow(payload); }, UI_KEYBOARD_DID_SHOW);
    center.addObserver(
        this, [this](const engine::Notice& payload) { onKeyboardDidHide(payload); }, UI_KEYBOARD_DID_HIDE);
    if (!buildRow(kLayout, "Button_8", "B100034")) return false;
    counterLabel_ = ui_get_child_text(rootWidget_, "Label_4");
    // A missing counter is logged but does not fail init; updateTextNum simply returns without it.
    if (counterLabel_ == nullptr) ENGINE_ASSERT_LOG();
    editBox_->setInputMode(engine::EditBox::InputMode::SingleLine);
    editBox_->setReturnType(engine::EditBox::ReturnType::Done);
    return true;
}

void HeadLineTextInputWidget::openInput(const std::string& text, int maxLength) {
    maxLength_ = maxLength;
    // Cleared for each new input, or an earlier press of the end button would keep editBoxReturn
    // silent.
    endPressed_ = false;
    editBox_->setText(text);
    editBox_->openKeyboard();
    editBox_->setMaxLength(maxLength);
    updateTextNum();
}

std::string HeadLineTextInputWidget::getText() const { return editBox_->getText(); }

bool HeadLineTextInputWidget::onClick(engine::Touch* touch) {
    if (ui_button_is_clicked(button_, touch)) {
        // Set before the keyboard closes, so an editBoxReturn caused by closing is ignored and
        // onCompleteEdit is not called. After this button the text is still there to read with
        // getText.
        endPressed_ = true;
        editBox_->closeKeyboard();
        InputHelper::closeKeyboard();
        return true;
    }
    if (ui_is_clicked(clearImage_, touch)) {
        editBox_->setText("");
        // The counter is refreshed here directly and does not depend on a change callback from
        // setText.
        updateTextNum();
        return true;
    }
    return false;
}

void HeadLineTextInputWidget::editBoxReturn(engine::EditBox* box) {
    if (endPressed_) return;
    if (onCompleteEdit) onCompleteEdit(box->getText());
    InputHelper::closeKeyboard();
}

void HeadLineTextInputWidget::editBoxTextChanged(engine::EditBox*, const std::string&) { updateTextNum(); }

// Shows used and allowed length, so "abc" with a limit of 20 reads 3/20. size() counts bytes, so a
// character that takes three bytes in UTF-8 adds 3.
void HeadLineTextInputWidget::updateTextNum() {
    if (counterLabel_ == nullptr) return;
    counterLabel_->setString(std::to_string(editBox_->getText().size()) + "/" + std::to_string(maxLength_));
}

void HeadLineTextInputWidget::onKeyboardDidShow(const engine::Notice& payload) {
    float top = 0;
    // A payload without a usable keyboard top leaves the row where it is, still hidden or still
    // shown. Otherwise only y changes.
    if (!keyboard_top_in_design_units(payload, &top)) return;
    setVisible(true);
    setPosition(engine::Vec2(getPosition().x, top));
    if (glView() != nullptr) glView()->setKeepKeyboardOpen(true);
}

// Undoes what onKeyboardDidShow did: visibility, height and the view's keep-open flag.
void HeadLineTextInputWidget::onKeyboardDidHide(const engine::Notice&) {
    setVisible(false);
    setPosition(engine::Vec2(getPosition().x, 0));
    if (glView() != nullptr) glView()->setKeepKeyboardOpen(false);
}

void HeadLineTextInputWidget::onExit() {
    // The retained reference keeps the box alive after it leaves the tree, so the destructor can
    // still clear its delegate.
    if (editBox_ != nullptr) editBox_->removeFromParent();
    if (rootWidget_ != nullptr) rootWidget_->removeFromParent();
    UIWidget::onExit();
}

// ---- number

int NumTextInputWidget::readNumber(const std::string& text) {
    std::string digits = filterStringRemainNumbers(text);
    // A text with no digits left never reaches the number parser.
    if (digits.empty()) return 0;
    return fromThousandSeparatorString(digits);
}

NumTextInputWidget* NumTextInputWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NumTextInputWidget());
}

bool NumTextInputWidget::init() {
    if (!UIWidget::init()) return false;
    if (!buildRow(kLayout, "Button_8", "_Done_")) return false;
    // No null test is needed: buildRow succeeds only after finding this same field.
    engine::TextField* field = ui_get_child_textfield(rootWidget_, "TextField_10");
    editBox_->setPlaceholderFontColor(field->getTextColor());
    editBox_->setPlaceholderFont(field->getFontName(), field->getFontSize());
    editBox_->setInputMode(engine::EditBox::InputMode::Numeric);
    return true;
}

// The current value appears only as a placeholder and the text starts empty. Returning with an
// empty text therefore reports 0, not the placeholder's number.
void NumTextInputWidget::openInput(int maxValue, int currentValue) {
    maxValue_ = maxValue;
    editBox_->setText("");
    editBox_->openKeyboard();
    editBox_->setPlaceholder(toThousandSeparatorString(currentValue));
}

bool NumTextInputWidget::onClick(engine::Touch* touch) {
    if (ui_button_is_clicked(button_, touch)) {
        // No flag is set here, unlike in the headline row, so a return that follows the closing
        // still reports the number.
        editBox_->closeKeyboard();
        return true;
    }
    if (ui_is_clicked(clearImage_, touch)) {
        editBox_->setText("");
        editBox_->setPlaceholder("0");
        return true;
    }
    return false;
}

void NumTextInputWidget::editBoxTextChanged(engine::EditBox* box, const std::string& text) {
    const float value = static_cast<float>(readNumber(text));
    // Held below the maximum first, so a negative maximum still gives 0.
    const float held = std::max(std::min(value, static_cast<float>(maxValue_)), 0.0f);
    // The held value is written back with its separators: with a maximum of 5000, typing 7200
    // turns the text into 5,000.
    box->setText(toThousandSeparatorString(static_cast<int>(held)));
}

void NumTextInputWidget::editBoxReturn(engine::EditBox* box) {
    // The maximum is not applied again here; the text already carries the value held by
    // editBoxTextChanged.
    if (onCompleteEdit) onCompleteEdit(readNumber(box->getText()));
}

// The callback goes straight onto the edit box and replaces the previous one, so init must have
// made the box.
void NumTextInputWidget::setOnKeyboardWillShow(std::function<void(const engine::KeyboardInfo&)> callback) {
    editBox_->onKeyboardWillShow = std::move(callback);
}

void NumTextInputWidget::setOnKeyboardWillHide(std::function<void(const engine::KeyboardInfo&)> callback) {
    editBox_->onKeyboardWillHide = std::move(callback);
}
