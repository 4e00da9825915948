/*
 * Holds the player at a choice of reload, support or quit. init fills the texts and buttons by
 * name and logs each absent child without failing, so beyond the base widget only an unreadable
 * layout stops the window. Each tap looks the buttons up again by name and acts on the first one
 * hit. Quitting happens once: it logs, closes the text input, fades the window and then asks the
 * device to end the app.
 */
#include "View/Window/NetworkReconnectWindow.h"

#include <new>
#include <string>
#include <vector>

#include "2d/Call.h"
#include "2d/FadeOut.h"
#include "2d/Sequence.h"
#include "Constants/AppConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/LogController.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/HelpshiftSDK.h"
#include "Plugin/InputHelper.h"
#include "View/Widget/General/LayoutChildren.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

constexpr const char* kTitleText = "Label_1";
constexpr const char* kMessageText = "Label_6";
constexpr const char* kReloadButton = "Button_8";
constexpr const char* kSupportButton = "Button_7";
constexpr const char* kUnusedButton = "Button_9";
constexpr const char* kQuitButton = "Button_4";

constexpr const char* kExitOperation = "exit_game";
const std::vector<std::string> kSupportTags = {"login", "reconnect"};

// The line is passed in by the caller, so the log points at the entry in init that asked for the
// child; taken in here, it would be the same for every fault.
void reportMissing(const char* name, int line) {
    engine::Log::error("reconnect window layout without \"%s\"", name);
    engine::Log::assertion(__FILE__, "init", line);
}

void fillText(engine::Widget* root, const char* name, const char* key, int line) {
    if (ui_get_child_text(root, name) == nullptr) {
        reportMissing(name, line);
        return;
    }
    game::ui::setText(root, name, key);
}

void fillButton(engine::Widget* root, const char* name, const char* key, int line) {
    engine::Button* button = ui_get_child_button(root, name);
    // Unlike fillText, this does not return early: the null button is passed on to
    // showButtonTitle.
    if (button == nullptr) reportMissing(name, line);
    layout_children::showButtonTitle(button, key);
}

}  // namespace

NetworkReconnectWindow* NetworkReconnectWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) NetworkReconnectWindow());
}

bool NetworkReconnectWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    rootWidget = addWindowLayout(kLayoutName, false);
    if (rootWidget == nullptr) {
        ENGINE_ASSERT_LOG();
        return false;
    }

    fillText(rootWidget, kTitleText, "A200124", __LINE__);
    fillText(rootWidget, kMessageText, "A200125", __LINE__);
    fillButton(rootWidget, kReloadButton, "B100137", __LINE__);
    fillButton(rootWidget, kSupportButton, "B100138", __LINE__);
    if (engine::Widget* unused = ui_get_child_widget(rootWidget, kUnusedButton)) {
        unused->setVisible(false);
    } else {
        reportMissing(kUnusedButton, __LINE__);
    }
    // No text is set on this button, so only its presence is checked.
    if (ui_get_child_button(rootWidget, kQuitButton) == nullptr) reportMissing(kQuitButton, __LINE__);
    return true;
}

bool NetworkReconnectWindow::onClickAndClose(engine::Touch*) { return false; }

bool NetworkReconnectWindow::onClickAndStay(engine::Touch* touch) {
    const auto hit = [this, touch](const char* name) {
        // A button the layout lacks counts as not hit, because the null test short-circuits before
        // the click test.
        return ui_get_child_widget(rootWidget, name) != nullptr &&
               ui_child_button_is_clicked(rootWidget, name, touch);
    };
    if (hit(kQuitButton)) {
        quit();
    } else if (hit(kSupportButton)) {
        if (const auto& support = HelpshiftSDK::getInstance()) support->showConversation(kSupportTags);
    } else if (hit(kReloadButton)) {
        engine::NotificationCenter::getInstance().postNotification(UI_RELOAD_GAME_EVENT);
    }
    return true;
}

void NetworkReconnectWindow::quit() {
    // Later quit taps during the fade end here; without the flag each would log again and start
    // another fade and exit.
    if (quitting_) return;
    quitting_ = true;
    if (LogController* log = LogController::getInstance()) log->logOperation(kExitOperation, "", "");
    InputHelper::closeInput();
    engine::Call* exit = engine::Call::create([](engine::Node*) {
        if (const auto& device = DeviceUtil::getInstance()) device->exitGame();
    });
    // The exit call comes second in the sequence, so the app is asked to end only after the fade
    // has run.
    runAction(engine::Sequence::create(engine::FadeOut::create(kQuitFadeSeconds), exit));
}
