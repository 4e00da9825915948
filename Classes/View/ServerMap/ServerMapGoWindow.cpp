#include "View/ServerMap/ServerMapGoWindow.h"

#include <cstdlib>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Plugin/InputHelper.h"
#include "View/Widget/TextFieldWrapper.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {
constexpr int64_t kKeyboardSettleMs = 499;
constexpr int kPlatformInputLimit = 500;
}  // namespace

ServerMapGoWindow* ServerMapGoWindow::create() { return engine::initAutoreleased(new (std::nothrow) ServerMapGoWindow()); }

ServerMapGoWindow::~ServerMapGoWindow() {
    // An input left open ends with the window.
    InputHelper::closeEditText();
    InputHelper::closeKeyboard();
}

bool ServerMapGoWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    rootWidget = addWindowLayout(kLayout, true);
    if (rootWidget == nullptr) return false;
    game::ui::setText(rootWidget, "Label_top", "300800");
    game::ui::setText(rootWidget, "Label_1", "300801");
    game::ui::setButtonText(rootWidget, "Button_1", "B100034");
    game::ui::setButtonText(rootWidget, "Button_2", "B100071");
    game::ui::setText(rootWidget, "Label_3", "300802");
    for (const char* name : {"Label_2", "Label_4", "Image_1", "Image_3", "TextField_15", "TextField_17"}) {
        game::ui::hide(rootWidget, name);
    }
    numberField = dynamic_cast<engine::TextField*>(ui_get_child_widget(rootWidget, "TextField_16"));
    if (numberField != nullptr) {
        numberField->setEnabled(true);
        numberField->setTouchEnabled(true);
        numberField->setSwallowTouches(false);
        numberField->setTextHorizontalAlignment(engine::HAlign::Center);
        numberField->setTextVerticalAlignment(engine::VAlign::Center);
        numberField->setLineBreakWithoutSpaces(true);
        numberField->setFontName("Thonburi");
        numberField->setFontSize(18);
        numberField->setMaxLengthEnabled(true);
        numberField->setMaxLength(kMaxDigits);
        numberField->setPasswordEnabled(false);
        numberField->addEventListener(
            [this](engine::Widget* sender, engine::TextField::EventType type) { onServerTextFieldEvent(sender, type); });
        GameUser* user = GameUser::getInstance();
        numberField->setString(std::to_string(user != nullptr ? user->getWorldServerId() : 0));
        numberField->setPlaceHolder("");
    }
    return true;
}

void ServerMapGoWindow::onServerTextFieldEvent(engine::Widget* /*sender*/, engine::TextField::EventType type) {
    const bool settled = client_timestamp() - keyboardTime > kKeyboardSettleMs;
    if (type == engine::TextField::EventType::AttachWithIme) {
        if (keyboardOpen || !settled) return;
        ui_open_ime(&keyboardOpen, &keyboardTime);
        initInputWidget(numberField);
        inputActive = true;
    } else if (type == engine::TextField::EventType::DetachWithIme) {
        if (!keyboardOpen || !settled) return;
        ui_close_ime(&keyboardOpen, &keyboardTime);
        removeInputWidget();
        inputActive = false;
    }
}

void ServerMapGoWindow::initInputWidget(engine::TextField* field) {
    if (inputWrapper == nullptr) {
        inputWrapper = InputWidgetWrapper::create(field, kPlatformInputLimit);
        if (inputWrapper == nullptr) return;
        addChild(inputWrapper);
    }
    inputWrapper->openEditText();
    inputWrapper->onTextUpdated = [this](const std::string& text) { onContextTextUpdated(text); };
    inputWrapper->onTextDone = [this](const std::string& text) { onContextTextCompleted(text); };
}

void ServerMapGoWindow::removeInputWidget() {
    if (inputWrapper == nullptr) return;
    inputWrapper->removeFromParent();
    inputWrapper = nullptr;
}

void ServerMapGoWindow::onContextTextUpdated(const std::string& text) {
    if (!inputActive || numberField == nullptr) return;
    numberField->setString(text);
}

void ServerMapGoWindow::onContextTextCompleted(const std::string& text) {
    if (!inputActive || numberField == nullptr) return;
    numberField->setString(text);
    removeInputWidget();
}

int ServerMapGoWindow::kingdomOf(const std::string& text) { return std::atoi(text.c_str()); }

bool ServerMapGoWindow::canGoTo(int kingdom) {
    WorldCrossServerController* cross = WorldCrossServerController::getInstance();
    return cross != nullptr && cross->canGoTo(WorldPoint{256, 512, static_cast<float>(kingdom)});
}

int ServerMapGoWindow::typedKingdom() const { return numberField != nullptr ? kingdomOf(numberField->getString()) : 0; }

bool ServerMapGoWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget, "Button_close", touch)) return true;
    if (ui_child_button_is_clicked(rootWidget, "Button_1", touch)) return true;
    if (!ui_child_button_is_clicked(rootWidget, "Button_2", touch)) return false;
    const int kingdom = typedKingdom();
    if (!canGoTo(kingdom)) return false;
    engine::ValueMap target{{"id", engine::Value(kingdom)}};
    engine::NotificationCenter::getInstance().postNotification(kGoTo, &target);
    return true;
}

bool ServerMapGoWindow::onClickAndStay(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget, "Button_2", touch) || canGoTo(typedKingdom())) return false;
    game::ui::setText(rootWidget, "Label_red", "300805");
    return true;
}
