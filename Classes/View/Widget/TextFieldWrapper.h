#pragma once
// Two controller nodes that connect a layout's text field to the keyboard.
//
// TextFieldWrapper drives the engine's text field with the input method: it
// opens and closes the keyboard (a change within 500 ms of the last one is
// ignored), moves the input panel onto the keyboard, grows the field line by
// line inside its scroll view and writes the "n/500" counter.
//
// InputWidgetWrapper leaves the typing to the host's native edit box: the
// field only mirrors the text the host reports, and the wrapper hands the
// text on while it changes and when typing is done.
//
// Both are engine nodes that their screen adds to its tree. GL thread only.

#include <cstdint>
#include <functional>
#include <string>

#include "2d/Node.h"
#include "View/Widget/TypedFieldInput.h"
#include "core/Notice.h"
#include "ui/TextField.h"

namespace engine {
class ScrollView;
class Touch;
class Widget;
}  // namespace engine

// The keyboard's top edge in design units (640 wide) from a keyboard payload;
// false when it lacks "height" or "screen_height", or the screen size is not
// positive (or it is null).
bool keyboard_top_in_design_units(const engine::Notice& payload, float* top);

class TextInputWrapper : public engine::Node {
public:
    virtual bool isTextFieldFixed() const { return textFieldFixed_; }
    virtual void setTextFieldFixed(bool fixed) { textFieldFixed_ = fixed; }

protected:
    bool textFieldFixed_ = false;
};

class TextFieldWrapper : public TextInputWrapper {
public:
    using EventCallback = std::function<void(engine::Widget* sender, engine::TextField::EventType type)>;

    // One row of the panel's layout by the number of text lines.
    struct PanelLayout {
        float containerHeight = 0;
        float inputHeight = 0;
        float frameHeight = 0;
        float buttonY = 0;
        float counterY = 0;
        float scrollHeight = 0;
    };
    static const PanelLayout& layoutForLines(int lines);
    // Lines a text of the height takes (at least 0; a line height of 0 or
    // below counts every text as one line).
    static int linesFor(float textHeight, float lineHeight);

    static TextFieldWrapper* create(engine::TextField* field, engine::ScrollView* scrollView,
                                    engine::Widget* container);
    ~TextFieldWrapper() override;

    using TextInputWrapper::init;
    bool init(engine::TextField* field, engine::ScrollView* scrollView, engine::Widget* container);

    void setTouchEnabled(bool enabled);
    void setTextNumVisible(bool visible);
    bool isIMEOpening() const { return keyboard_.open; }
    void openEditText();
    void closeEditText();
    void updateTextFieldUI();
    void onTextFieldEvent(engine::Widget* sender, engine::TextField::EventType type);
    void onKeyboardDidShow(const engine::Notice& payload);

    float getLineHeight() const { return lineHeight_; }
    const engine::Vec2& getContainerHome() const { return containerHome_; }

    EventCallback textFieldEventCallback;

private:
    // Lays the panel out for a text of the height.
    void layoutPanel(float textHeight);

    engine::TextField* textField_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Widget* container_ = nullptr;
    TypedFieldInput::Keyboard keyboard_;
    bool touchEnabled_ = true;
    bool counterVisible_ = true;
    engine::Vec2 containerHome_;
    float lineHeight_ = 0;
};

class InputWidgetWrapper : public TextInputWrapper {
public:
    static InputWidgetWrapper* create(engine::TextField* field, engine::ScrollView* scrollView,
                                      engine::Widget* container);
    static InputWidgetWrapper* create(engine::TextField* field, int maxLength);
    ~InputWidgetWrapper() override;

    using TextInputWrapper::init;
    bool init(engine::TextField* field, engine::ScrollView* scrollView, engine::Widget* container);
    bool init(engine::TextField* field, int maxLength);

    bool isIMEOpening() const { return imeOpening_; }
    float getKeyboardTop() const { return keyboardTop_; }
    int getMaxLength() const { return maxLength_; }
    void openEditText();
    void closeEditText();
    void showEditText();
    void hideEditText();
    void setTextField(engine::TextField* field);
    void setMaxLength(int maxLength);
    // The native box needs no relayout.
    void updateTextFieldUI() {}
    // A tap above the keyboard's top edge closes it (true).
    bool onClick(engine::Touch* touch);

    std::function<void(const std::string&)> onTextUpdated;
    std::function<void(const std::string&)> onTextDone;

private:
    // Every open gives the host's box this field's text and limit: a box
    // still open for another field would keep that field's limit.
    void openBox();
    void observe(bool withHide);
    void onKeyboardDidShow(const engine::Notice& payload);
    void onTextUpdatedNotification(const engine::Notice& payload);
    void onTextDoneNotification(const engine::Notice& payload);

    engine::TextField* textField_ = nullptr;
    engine::ScrollView* scrollView_ = nullptr;
    engine::Widget* container_ = nullptr;
    bool imeOpening_ = false;
    float keyboardTop_ = 0;
    int maxLength_ = 500;
    int boxLimit_ = 500;
    bool initialised_ = false;
};
