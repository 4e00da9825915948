#pragma once
// An on/off switch of a settings row: a name label and two buttons. The
// button of the current state is bright in the active colours, the other
// dimmed grey; a tap on either sets the state. The owner reads isOn() after
// its own handling of the tap. GL thread only.

#include <string>

#include "2d/Node.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class SettingSwitch : public engine::Node {
public:
    // The layout file the switch loads.
    static constexpr const char* kLayoutFile = "ui/setting_1_1.csb";

    static SettingSwitch* create();

    bool init() override;

    void setOn(bool on);
    bool isOn() const { return isOn_; }
    // True for any tap on the layout; the buttons set the state.
    bool onClick(engine::Touch* touch);
    void setSwitchName(const std::string& key);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::Widget* getOnButton() const { return onButton_; }
    engine::Widget* getOffButton() const { return offButton_; }

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::Widget* onButton_ = nullptr;
    engine::Widget* offButton_ = nullptr;
    bool isOn_ = false;
};
