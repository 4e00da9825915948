/*
 * Runs a text field through a temporary native input bridge. An accepted attach event records this
 * input on the keyboard and opens the bridge, whose callbacks write text to the field and then
 * call the owner's hooks. A finished text or an accepted detach removes the bridge.
 */
#include "View/Widget/TypedFieldInput.h"

#include <utility>

#include "Constants/CommonUtils.h"
#include "Constants/ui/ui.h"
#include "View/Widget/TextFieldWrapper.h"
#include "base/Log.h"
#include "core/Clock.h"

// The listener captures this, so the input must stay at the same address while the field can send
// events.
void TypedFieldInput::bind(engine::Node* owner, engine::TextField* field, const Setup& setup, Hooks hooks,
                           Keyboard* shared) {
    owner_ = owner;
    shared_ = shared;
    field_ = field;
    inputMaxLength_ = setup.inputMaxLength;
    hooks_ = std::move(hooks);
    if (field == nullptr) return;
    field->setEnabled(true);
    field->setTouchEnabled(true);
    field->setSwallowTouches(false);
    field->setTextHorizontalAlignment(engine::HAlign::Center);
    field->setTextVerticalAlignment(engine::VAlign::Center);
    field->setLineBreakWithoutSpaces(true);
    field->setFontName("Thonburi");
    field->setFontSize(setup.fontSize);
    field->setMaxLengthEnabled(true);
    field->setMaxLength(setup.fieldMaxLength);
    field->setPasswordEnabled(false);
    field->setPlaceHolder("");
    field->setString("");
    field->addEventListener([this](engine::Widget*, engine::TextField::EventType type) { onEvent(type); });
}

bool TypedFieldInput::Keyboard::attach() {
    // With the last toggle at 10000 ms, a call at 10300 is refused and one at 10500 passes.
    if (open || engine::Clock::steadyMillis() - toggledAt < kToggleMs) return false;
    ui_open_ime(&open, &toggledAt);
    return true;
}

bool TypedFieldInput::Keyboard::detach() {
    if (!open || engine::Clock::steadyMillis() - toggledAt < kToggleMs) return false;
    ui_close_ime(&open, &toggledAt);
    return true;
}

void TypedFieldInput::onEvent(engine::TextField::EventType type) {
    using Type = engine::TextField::EventType;
    Keyboard& board = keyboard();
    switch (type) {
        case Type::AttachWithIme:
            if (!board.attach()) return;
            board.editing = this;
            open();
            return;
        case Type::DetachWithIme: {
            if (!board.detach()) return;
            // On a shared keyboard the detach may reach another field than the one being edited.
            // If A holds the bridge and B gets the event, A's bridge closes, but B's detached hook
            // runs.
            TypedFieldInput* editing = board.editing != nullptr ? board.editing : this;
            board.editing = nullptr;
            editing->close();
            if (hooks_.detached) hooks_.detached();
            return;
        }
        case Type::InsertText:
            engine::Log::info("insert text");
            if (hooks_.updated && field_ != nullptr) hooks_.updated(field_->getString());
            return;
        case Type::DeleteBackward:
            engine::Log::info("delete backward");
            if (hooks_.updated && field_ != nullptr) hooks_.updated(field_->getString());
            return;
    }
}

void TypedFieldInput::onUpdated(const std::string& text) {
    if (field_ != nullptr) field_->setString(text);
    if (hooks_.updated) hooks_.updated(text);
}

void TypedFieldInput::onCompleted(const std::string& text) {
    // Writes the text again because the wrapper cleared the field just before this call.
    if (field_ != nullptr) field_->setString(text);
    close();
    if (hooks_.completed) hooks_.completed(text);
}

void TypedFieldInput::open() {
    if (field_ == nullptr || owner_ == nullptr) return;
    // A bridge that is still open is reused. A new one is kept alive by the owner's child list, as
    // wrapper_ is a plain pointer.
    if (wrapper_ == nullptr) {
        wrapper_ = InputWidgetWrapper::create(field_, inputMaxLength_);
        if (wrapper_ == nullptr) return;
        owner_->addChild(wrapper_);
    }
    wrapper_->openEditText();
    wrapper_->onTextUpdated = [this](const std::string& text) { onUpdated(text); };
    wrapper_->onTextDone = [this](const std::string& text) { onCompleted(text); };
}

void TypedFieldInput::close() {
    if (wrapper_ == nullptr) return;
    InputWidgetWrapper* wrapper = wrapper_;
    // Cleared before the removal, so a nested close finds nothing to do. Once the wrapper is
    // destroyed, its destructor closes the native box.
    wrapper_ = nullptr;
    wrapper->removeFromParent();
}
