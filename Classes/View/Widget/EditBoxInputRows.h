#pragma once
// Two layout rows that type into the engine's edit box in place of a layout
// text field: the field "TextField_10" only marks where the box goes.
//
// HeadLineTextInputWidget: one line of text with a byte counter, a clear
// image and an end button; it sits on the keyboard while that shows.
// NumTextInputWidget: a number kept between 0 and a maximum, shown with
// thousands separators, with a clear image and a done button.
//
// GL thread only.

#include <functional>
#include <string>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"
#include "ui/EditBox.h"

namespace engine {
class Button;
class Text;
class Touch;
}  // namespace engine

class EditBoxInputRow : public UIWidget, public engine::EditBoxDelegate {
public:
    ~EditBoxInputRow() override;
    engine::EditBox* getEditBox() const { return editBox_; }
    engine::Widget* getRootWidget() const { return rootWidget_; }

protected:
    // Loads the layout, finds its two buttons and puts the edit box in place
    // of "TextField_10"; false when the layout or one of them is missing.
    bool buildRow(const std::string& layout, const char* buttonName, const std::string& buttonTitleKey);
    // The edit box in place of the field, or null (logged).
    engine::EditBox* replaceTextField();

    engine::Widget* rootWidget_ = nullptr;
    engine::Button* button_ = nullptr;
    engine::Widget* clearImage_ = nullptr;
    engine::EditBox* editBox_ = nullptr;
};

class HeadLineTextInputWidget : public EditBoxInputRow {
public:
    static constexpr const char* kLayout = "new/league_main_09_administrate16_1";

    static HeadLineTextInputWidget* create();
    ~HeadLineTextInputWidget() override;
    bool init() override;

    void openInput(const std::string& text, int maxLength);
    std::string getText() const;
    bool onClick(engine::Touch* touch);
    void editBoxReturn(engine::EditBox* box) override;
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void updateTextNum();
    void onKeyboardDidShow(const engine::Notice& payload);
    void onKeyboardDidHide(const engine::Notice& payload);
    void onExit() override;

    std::function<void(const std::string&)> onCompleteEdit;

private:
    engine::Text* counterLabel_ = nullptr;
    int maxLength_ = 0;
    bool endPressed_ = false;
};

class NumTextInputWidget : public EditBoxInputRow {
public:
    static constexpr const char* kLayout = "new/lords_new_23_1";

    // The typed number: commas skipped, 0 for a text without digits.
    static int readNumber(const std::string& text);

    static NumTextInputWidget* create();
    bool init() override;

    void openInput(int maxValue, int currentValue);
    bool onClick(engine::Touch* touch);
    void editBoxTextChanged(engine::EditBox* box, const std::string& text) override;
    void editBoxReturn(engine::EditBox* box) override;
    void setOnKeyboardWillShow(std::function<void(const engine::KeyboardInfo&)> callback);
    void setOnKeyboardWillHide(std::function<void(const engine::KeyboardInfo&)> callback);
    int getMaxValue() const { return maxValue_; }

    std::function<void(int)> onCompleteEdit;

private:
    int maxValue_ = 0;
};
