/*
 * Keeps a line of text in memory and edits it through the GL view's keyboard. A tap that begins
 * and ends on the box, or a direct call, leads to openKeyboard, which retains the view and
 * attaches the box as its client. Typed text, deletions and return then arrive through the
 * keyboard callbacks, which change text_ and report to the delegate. attachedView_ doubles as the
 * editing state, and outside the destructor it is cleared only in endEditing. Length limits and
 * masking count code points, so a multi-byte character is never split.
 */
#include "ui/EditBox.h"

#include "ui/CodePoints.h"

#include <cmath>

#include "base/Log.h"
#include "core/Director.h"
#include "core/EventListenerTouchOneByOne.h"
#include "core/Touch.h"

namespace engine {
namespace {

bool usableFontSize(float size) { return std::isfinite(size) && size > 0; }

}  // namespace

EditBox* EditBox::create(const Size& size, const std::string& backgroundFrameName) {
    auto* box = new EditBox();
    if (!box->initWithSize(size, backgroundFrameName)) {
        delete box;
        return nullptr;
    }
    box->autorelease();
    return box;
}

EditBox::EditBox() = default;

// Detaches by hand instead of calling closeKeyboard, so the delegate is not handed a box that is
// half destroyed.
EditBox::~EditBox() {
    if (attachedView_) {
        attachedView_->detachKeyboardClient(this);
        attachedView_->release();
        attachedView_ = nullptr;
    }
    if (listener_) listener_->release();
}

bool EditBox::initWithSize(const Size& size, const std::string& backgroundFrameName) {
    const bool usable = std::isfinite(size.width) && std::isfinite(size.height) && size.width >= 0 && size.height >= 0;
    if (!ENGINE_CHECK(usable, "edit box size must be finite and not negative")) return false;
    if (!Widget::init()) return false;
    setContentSize(size);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    backgroundFrame_ = backgroundFrameName;
    listener_ = EventListenerTouchOneByOne::create();
    // Balanced by the release in the destructor; the lambdas capture this, so the listener serves
    // this one box.
    listener_->retain();
    listener_->onTouchBegan = [this](Touch* touch, Event*) {
        return isEnabled() && touchEnabled_ && isShownWithAncestors() && containsTouch(touch);
    };
    // Repeats the test made when the touch began, because the box may have been hidden or
    // disabled, or the finger may have moved off it, in between.
    listener_->onTouchEnded = [this](Touch* touch, Event*) {
        if (isEnabled() && touchEnabled_ && isShownWithAncestors() && containsTouch(touch)) openKeyboard();
    };
    Director::getInstance().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

// ---- text and looks

void EditBox::setText(const std::string& text) {
    text_ = maxLength_ > 0 ? codepoints::prefix(text, static_cast<std::size_t>(maxLength_)) : text;
}

// The two parts are independent: a rejected size leaves the old size in place, but the new name is
// kept.
void EditBox::setFont(const std::string& name, float size) {
    setFontName(name);
    setFontSize(size);
}

void EditBox::setFontSize(float size) {
    if (ENGINE_CHECK(usableFontSize(size), "edit box font size must be positive")) fontSize_ = size;
}

void EditBox::setPlaceholderFont(const std::string& name, float size) {
    setPlaceholderFontName(name);
    setPlaceholderFontSize(size);
}

void EditBox::setPlaceholderFontSize(float size) {
    if (ENGINE_CHECK(usableFontSize(size), "edit box font size must be positive")) placeholderFontSize_ = size;
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    if (maxLength_ > 0) text_ = codepoints::prefix(text_, static_cast<std::size_t>(maxLength_));
}

std::string EditBox::getShownText() const {
    if (text_.empty()) return placeholder_;
    if (inputFlag_ != InputFlag::Password) return text_;
    // One mask character per code point, not per byte: "né" takes three bytes in UTF-8 and shows
    // as "**".
    return std::string(codepoints::count(text_), kMaskCharacter);
}

// ---- editing

void EditBox::openKeyboard() {
    // A second call while editing stops here, so the view is retained once and the delegate hears
    // one beginning.
    if (attachedView_ || !isEnabled()) return;
    GlView* view = Director::getInstance().getGlView();
    if (!ENGINE_CHECK(view, "edit box keyboard needs a GL view")) return;
    view->retain();
    attachedView_ = view;
    view->attachKeyboardClient(this);
    if (delegate_) delegate_->editBoxEditingDidBegin(this);
}

void EditBox::closeKeyboard() { endEditing(true); }

void EditBox::endEditing(bool detach) {
    if (!attachedView_) return;
    GlView* view = attachedView_;
    // Cleared before the view is called: if the detach leads back into keyboardDetached, that call
    // returns at the check above, so the view is released once and the delegate hears one end.
    attachedView_ = nullptr;
    if (detach) view->detachKeyboardClient(this);
    view->release();
    if (delegate_) delegate_->editBoxEditingDidEnd(this);
}

void EditBox::keyboardInsertText(const std::string& text) {
    std::string piece = text;
    if (maxLength_ > 0) {
        const std::size_t have = codepoints::count(text_);
        // With a limit of 5 and "abc" held, room is 2 and typing "xyz" adds "xy". The comparison
        // comes first because the subtraction is unsigned and would wrap to a huge number if the
        // text were longer than the limit.
        const std::size_t room = have < static_cast<std::size_t>(maxLength_) ? maxLength_ - have : 0;
        piece = codepoints::prefix(piece, room);
    }
    // Reached when the box is full as well as on empty input; the delegate is not told, as the
    // text did not change.
    if (piece.empty()) return;
    text_ += piece;
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::keyboardDeleteBackward() {
    if (text_.empty()) return;
    text_ = codepoints::dropLast(text_);
    if (delegate_) delegate_->editBoxTextChanged(this, text_);
}

void EditBox::keyboardReturn() {
    retain();  // the delegate may close the screen that holds the box
    if (delegate_) delegate_->editBoxReturn(this);
    // Does nothing if the delegate already closed the keyboard while handling the return key.
    closeKeyboard();
    release();
}

void EditBox::keyboardWillShow(const KeyboardInfo& info) {
    if (onKeyboardWillShow) {
        // Runs a copy, so the hook may replace or clear the member while it is executing without
        // destroying the callable under itself.
        auto hook = onKeyboardWillShow;
        hook(info);
    }
}

void EditBox::keyboardWillHide(const KeyboardInfo& info) {
    if (onKeyboardWillHide) {
        auto hook = onKeyboardWillHide;
        hook(info);
    }
}

void EditBox::keyboardDetached() { endEditing(false); }

// ---- state

void EditBox::setVisible(bool visible) {
    Widget::setVisible(visible);
    if (!visible) closeKeyboard();
}

void EditBox::setEnabled(bool enabled) {
    Widget::setEnabled(enabled);
    if (!enabled) closeKeyboard();
}

void EditBox::setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }

bool EditBox::isShownWithAncestors() const {
    for (const Node* n = this; n; n = n->getParent()) {
        if (!n->isVisible()) return false;
    }
    return true;
}

bool EditBox::containsTouch(const Touch* touch) const {
    if (!touch) return false;
    const Vec2 p = convertTouchToNodeSpace(touch);
    const Size& size = getContentSize();
    // Edges count as inside, so even a box of size zero contains the point (0, 0).
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

void EditBox::onExit() {
    closeKeyboard();
    Widget::onExit();
}

void EditBox::describe(NodeDescription& out) const {
    Widget::describe(out);
    out.texts.push_back(getShownText());
    if (!backgroundFrame_.empty()) out.images.push_back(backgroundFrame_);
    out.fields.emplace_back("maxLength", std::to_string(maxLength_));
    if (isEditing()) out.fields.emplace_back("editing", "true");
}

}  // namespace engine
