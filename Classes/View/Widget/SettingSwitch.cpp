/*
 * Draws a two-button switch from a layout and keeps its state in isOn_. A tap goes through onClick
 * to setOn, which stores the state and paints both buttons in opposite looks; init ends with the
 * same call, so the first drawing follows the stored state.
 */
#include <new>

#include "View/Widget/SettingSwitch.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Color.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

struct Tint {
    const char* image;
    engine::Color3B active;
    engine::Color3B inactive;
};

// Each button is built of these four images; each entry gives an image's name, then its colour in
// the active and in the inactive button.
const Tint kTints[] = {
    {"button_color", engine::Color3B(255, 15, 14), engine::Color3B(102, 102, 202)},
    {"button_background", engine::Color3B(255, 15, 14), engine::Color3B(171, 171, 171)},
    {"button_gradient", engine::Color3B(38, 1, 4), engine::Color3B(43, 43, 43)},
    {"button_bright", engine::Color3B(255, 117, 119), engine::Color3B(163, 163, 163)},
};

void paint(engine::Widget* button, bool active) {
    button->setBright(active);
    for (const Tint& tint : kTints) {
        engine::Widget* image = ui_get_child_widget(button, tint.image);
        if (image == nullptr) {
            ENGINE_ASSERT_LOG();
            // A missing image is logged and skipped; the remaining ones are still tinted.
            continue;
        }
        image->setVisible(true);
        image->setColor(active ? tint.active : tint.inactive);
    }
}

}  // namespace

SettingSwitch* SettingSwitch::create() { return engine::initAutoreleased(new (std::nothrow) SettingSwitch()); }

// A layout without either button fails.
bool SettingSwitch::init() {
    if (!engine::Node::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    addPlainWidget(this, rootWidget_, kLayoutFile);
    if (rootWidget_ == nullptr) return false;
    rootWidget_->setAnchorPoint(engine::Vec2(0, 0));
    rootWidget_->setEnabled(true);
    rootWidget_->setTouchEnabled(true);
    onButton_ = ui_get_child_widget(rootWidget_, "button_on");
    offButton_ = ui_get_child_widget(rootWidget_, "button_off");
    if (onButton_ == nullptr || offButton_ == nullptr) return false;
    setContentSize(rootWidget_->getContentSize());
    setOn(isOn_);
    return true;
}

void SettingSwitch::setOn(bool on) {
    isOn_ = on;
    // Before init has found the buttons only the state is kept, and init paints it later.
    if (onButton_ == nullptr || offButton_ == nullptr) return;
    // With on false, the on button's "button_color" turns (102, 102, 202) and the off button's
    // (255, 15, 14).
    paint(onButton_, on);
    paint(offButton_, !on);
}

bool SettingSwitch::onClick(engine::Touch* touch) {
    // A tap outside the layout is left to others; one inside but beside both buttons is consumed
    // with the state unchanged.
    if (!ui_is_clicked(rootWidget_, touch)) return false;
    if (ui_is_clicked(onButton_, touch)) {
        setOn(true);
    } else if (ui_is_clicked(offButton_, touch)) {
        setOn(false);
    }
    return true;
}

void SettingSwitch::setSwitchName(const std::string& key) {
    engine::Text* label = ui_get_child_text(rootWidget_, "text_name");
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    label->setVisible(true);
    const std::string text = game::ui::getText(key);
    // A text already shown is not set again.
    if (label->getString() != text) label->setString(text);
}
