#pragma once
// A one-field text entry on the platform's keyboard: a sized box on a
// nine-slice background (kept by frame name), with its font, colour,
// placeholder, length limit and keyboard kind. Opening the keyboard attaches
// the box to the GL view's keyboard; what is typed there, the return key and
// the keyboard showing or hiding reach the box and its delegate.
//
// Headless: the text lives in memory; the dump shows the text (masked in
// password input) or the placeholder. GL thread only.
//
// A widget, so that it takes a text field's place in a layout: position
// type and percent, layout parameter.

#include <functional>
#include <string>

#include "core/Color.h"
#include "core/GlView.h"
#include "ui/Widget.h"

namespace engine {

class EditBox;
class Event;
class EventListenerTouchOneByOne;
class Touch;

// Not retained: it must outlive the box or be cleared first.
class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* /*box*/) {}
    virtual void editBoxEditingDidEnd(EditBox* /*box*/) {}
    // After typed text or a backspace changed the text (never after setText).
    virtual void editBoxTextChanged(EditBox* /*box*/, const std::string& /*text*/) {}
    virtual void editBoxReturn(EditBox* /*box*/) {}
};

class EditBox : public Widget, private KeyboardClient {
public:
    // The keyboard kind asked of the host; a value not listed is passed on as
    // it is.
    enum class InputMode : int {
        Any = 0,  // any text, line breaks too
        EmailAddress = 1,
        Numeric = 2,
        PhoneNumber = 3,
        Url = 4,
        Decimal = 5,
        SingleLine = 6,
    };
    enum class InputFlag : int {
        Password = 0,  // the text is shown masked
        Sensitive = 1,
        InitialCapsWord = 2,
        InitialCapsSentence = 3,
        InitialCapsAllCharacters = 4,
        LowercaseAllCharacters = 5,
    };
    enum class ReturnType : int { Default = 0, Done = 1, Send = 2, Search = 3, Go = 4, Next = 5 };

    static constexpr float kDefaultFontSize = 20.0f;
    static constexpr char kMaskCharacter = '*';

    // Null (soft assertion) when the size is not finite and non-negative.
    static EditBox* create(const Size& size, const std::string& backgroundFrameName);
    bool initWithSize(const Size& size, const std::string& backgroundFrameName);
    EditBox();
    ~EditBox() override;

    const std::string& getBackgroundFrameName() const { return backgroundFrame_; }

    // Kept within the length limit (cut at a character boundary). Tells the
    // delegate nothing.
    void setText(const std::string& text);
    const std::string& getText() const { return text_; }
    void setPlaceholder(const std::string& text) { placeholder_ = text; }
    const std::string& getPlaceholder() const { return placeholder_; }

    void setFont(const std::string& name, float size);
    void setFontName(const std::string& name) { fontName_ = name; }
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    void setFontColor(const Color3B& color) { fontColor_ = Color4B(color, 255); }
    void setFontColor(const Color4B& color) { fontColor_ = color; }
    const Color4B& getFontColor() const { return fontColor_; }
    void setPlaceholderFont(const std::string& name, float size);
    void setPlaceholderFontName(const std::string& name) { placeholderFontName_ = name; }
    const std::string& getPlaceholderFontName() const { return placeholderFontName_; }
    void setPlaceholderFontSize(float size);
    float getPlaceholderFontSize() const { return placeholderFontSize_; }
    void setPlaceholderFontColor(const Color3B& color) { placeholderColor_ = Color4B(color, 255); }
    void setPlaceholderFontColor(const Color4B& color) { placeholderColor_ = color; }
    const Color4B& getPlaceholderFontColor() const { return placeholderColor_; }

    // Characters (UTF-8 code points), not bytes; 0 or less: no limit. A new
    // limit cuts a longer text.
    void setMaxLength(int length);
    int getMaxLength() const { return maxLength_; }
    void setInputMode(InputMode mode) { inputMode_ = mode; }
    InputMode getInputMode() const { return inputMode_; }
    void setInputFlag(InputFlag flag) { inputFlag_ = flag; }
    InputFlag getInputFlag() const { return inputFlag_; }
    void setReturnType(ReturnType type) { returnType_ = type; }
    ReturnType getReturnType() const { return returnType_; }

    void setDelegate(EditBoxDelegate* delegate) { delegate_ = delegate; }
    EditBoxDelegate* getDelegate() const { return delegate_; }

    // Opening needs a GL view and an enabled box; it starts editing (the
    // delegate hears it began). Closing ends it (the delegate hears it ended).
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return attachedView_ != nullptr; }

    // Called when the host's keyboard is about to show or hide while the box
    // holds it.
    std::function<void(const KeyboardInfo&)> onKeyboardWillShow;
    std::function<void(const KeyboardInfo&)> onKeyboardWillHide;

    // A hidden or disabled box stops editing. A tap on a shown, enabled,
    // touch-enabled box opens the keyboard.
    void setVisible(bool visible) override;
    void setEnabled(bool enabled) override;
    // The box's own tap listener serves it (on by default); the widget's
    // touch listener stays off.
    void setTouchEnabled(bool enabled) override;
    bool isTouchEnabled() const { return touchEnabled_; }

    // What the box shows: the text (masked for passwords) or, when empty, the
    // placeholder.
    std::string getShownText() const;

    void onExit() override;
    void describe(NodeDescription& out) const override;

private:
    void keyboardInsertText(const std::string& text) override;
    void keyboardDeleteBackward() override;
    void keyboardReturn() override;
    void keyboardWillShow(const KeyboardInfo& info) override;
    void keyboardWillHide(const KeyboardInfo& info) override;
    void keyboardDetached() override;
    // Lets go of the view without telling it (it gave the keyboard away).
    void endEditing(bool detach);
    bool isShownWithAncestors() const;
    bool containsTouch(const Touch* touch) const;

    std::string backgroundFrame_;
    std::string text_;
    std::string placeholder_;
    std::string fontName_;
    float fontSize_ = kDefaultFontSize;
    Color4B fontColor_;
    std::string placeholderFontName_;
    float placeholderFontSize_ = kDefaultFontSize;
    Color4B placeholderColor_{128, 128, 128, 255};
    int maxLength_ = 0;
    InputMode inputMode_ = InputMode::Any;
    InputFlag inputFlag_ = InputFlag::InitialCapsSentence;
    ReturnType returnType_ = ReturnType::Default;
    EditBoxDelegate* delegate_ = nullptr;
    GlView* attachedView_ = nullptr;  // retained while editing
    EventListenerTouchOneByOne* listener_ = nullptr;
    bool touchEnabled_ = true;
};

}  // namespace engine
