#pragma once
// A self-contained chat input bar on the engine's edit box: a text box that
// grows upward as its text wraps, a send button, and a counter of the text's
// bytes against the maximum length. While the keyboard is open the bar rests
// on top of it; when it closes the bar goes back to its start position. A
// keyboard notice that gives no usable screen size leaves the bar where it is.
//
// The owner sets the send callback, the maximum length, the placeholder and
// the start position, adds the bar to its screen and forwards taps to onClick.
//
// GL thread only.

#include <functional>
#include <string>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class Text;
class TextField;
class Touch;
}  // namespace engine

class ChatInputWidget : public UIWidget, public engine::EditBoxDelegate {
public:
    static constexpr const char* kLayout = "new/mail_letter_detail_05_1";
    static constexpr int kDefaultMaxLength = 500;

    static ChatInputWidget* create();
    ChatInputWidget() = default;
    ~ChatInputWidget() override;

    bool init() override;
    void onExit() override;
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;

    // True when the tap hit the send button (the callback has then run).
    bool onClick(engine::Touch* touch);
    void setText(const std::string& text);
    void setPlaceholder(const std::string& text);
    void setMaxLength(int length);
    void setBeginPosition(const engine::Vec2& position);
    void openKeyboard();
    void closeKeyboard();
    bool isIMEOpening() const { return keyboardOpen; }
    void updateSize();
    void updateTextNum();
    void onKeyboardDidShow(const engine::Notice& object);
    void onKeyboardDidHide(const engine::Notice& object);

    std::function<void(engine::Widget* sender, const std::string& text)> sendCallback;

    engine::Widget* getRoot() const { return root; }
    engine::Widget* getSendButton() const { return sendButton; }
    engine::Text* getCounter() const { return counter; }
    engine::EditBox* getEditBox() const { return editBox; }
    int getMaxLength() const { return maxLength; }

private:
    engine::Widget* root = nullptr;
    engine::Widget* sendButton = nullptr;
    engine::Text* counter = nullptr;
    engine::TextField* layoutField = nullptr;
    engine::EditBox* editBox = nullptr;
    engine::Vec2 beginPosition;
    engine::Vec2 editBoxBasePosition;
    engine::Size rootBaseSize;
    engine::Size editBoxBaseSize;
    int maxLength = kDefaultMaxLength;
    bool keyboardOpen = false;
};
