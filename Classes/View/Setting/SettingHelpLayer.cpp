/*
 * Fills a panel with the details support staff ask for and keeps its clock running. The opening
 * step hangs the panel under the resource menu, writes the time, version and device id, and
 * schedules the time to be rewritten each second. A tap on the first button opens a support
 * conversation when the support library is there.
 */
#include "View/Setting/SettingHelpLayer.h"

#include <ctime>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/HelpshiftSDK.h"
#include "base/RefCounted.h"
#include "base/SaturatingMath.h"
#include "ui/Widget.h"

SettingHelpLayer* SettingHelpLayer::create() { return engine::initAutoreleased(new (std::nothrow) SettingHelpLayer()); }

SettingHelpLayer::SettingHelpLayer() : frameWidget(nullptr), panelWidget(nullptr) {}

SettingHelpLayer::~SettingHelpLayer() = default;

std::string SettingHelpLayer::serverTimeText(int64_t clientSeconds, int64_t diffMs) {
    // The difference is cut to whole seconds toward zero, so 1500 ms adds 1 and -1500 ms takes off
    // 1. The sum saturates instead of overflowing.
    const std::time_t seconds = static_cast<std::time_t>(engine::saturatingAdd(clientSeconds, diffMs / 1000));
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char buffer[80];
    // The hour is on the twelve-hour clock: 0 seconds with a difference of 1500 ms gives
    // "1970-01-01 12:00:01".
    std::strftime(buffer, sizeof buffer, "%Y-%m-%d %I:%M:%S", &utc);
    return buffer;
}

bool SettingHelpLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    addScreenBackground(this, frameWidget, "new/general_4_1", engine::Size(visibleSize.width, visibleSize.height));
    addUIMenu("102025");
    addWidget(this, panelWidget, kPanelLayout, engine::Vec2(0, 0));
    if (panelWidget != nullptr) {
        // With the anchor at its top left corner, the panel hangs down from the lower edge of the
        // resource menu whatever its own height.
        panelWidget->setAnchorPoint(engine::Vec2(0, 1));
        panelWidget->setPosition(engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight()));
    }
    // The first scheduled call comes a second later, so the label is filled once by hand.
    serverTimeUpdate(0);
    const auto& device = DeviceUtil::getInstance();
    game::ui::setRawText(panelWidget, "Label_19", ui_get_string_with_arg_1("102031", device ? device->getVersion() : ""));
    ui_set_text_with_arg_1(panelWidget, "Label_20", "102032", device ? device->getDeviceUID() : "");
    game::ui::setButtonText(panelWidget, "Button_23", "B100151");
    game::ui::setButtonText(panelWidget, "Button_24", "B100153");
    game::ui::hide(panelWidget, "Button_25");
    schedule([this](float seconds) { serverTimeUpdate(seconds); }, 1.0f, "server_time");
    return true;
}

void SettingHelpLayer::serverTimeUpdate(float /*seconds*/) {
    // The seconds come from GameUser already corrected, so no further difference is passed.
    const std::string time = serverTimeText(GameUser::correctedNowSeconds(), 0);
    game::ui::setRawText(panelWidget, "Label_18", ui_get_string_with_arg_1("102030", time));
}

bool SettingHelpLayer::onClick(engine::Touch* touch) {
    if (ui_child_button_is_clicked(panelWidget, "Button_23", touch)) {
        if (const auto& desk = HelpshiftSDK::getInstance()) desk->showConversation({"more"});
        return true;
    }
    return ui_child_button_is_clicked(panelWidget, "Button_24", touch) ||
           ui_child_button_is_clicked(panelWidget, "Button_25", touch);
}
