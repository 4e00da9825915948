/*
 * Lets the player type a kingdom number and sends the server map there. Filling the layout in init
 * comes first, since the click handlers read the number back from the field found there. A press
 * of Button_2 goes through both handlers' tests: onClickAndClose takes it when canGoTo accepts the
 * number and onClickAndStay when it does not, so one press can never both post the target and show
 * the refusal.
 */
#include "View/ServerMap/ServerMapGoWindow.h"

#include <cstdlib>
#include <new>

#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldCrossServerController.h"
#include "Data/GameUser.h"
#include "Plugin/InputHelper.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

ServerMapGoWindow* ServerMapGoWindow::create() { return engine::initAutoreleased(new (std::nothrow) ServerMapGoWindow()); }

// The input is closed here and not in a click handler, so it ends however the window goes away.
ServerMapGoWindow::~ServerMapGoWindow() {
    // An input left open ends with the window.
    InputHelper::closeInput();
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
    // The refusal's line stays out until a kingdom is refused.
    for (const char* name : {"Label_2", "Label_4", "Image_1", "Image_3", "TextField_15", "TextField_17", "Label_red"}) {
        game::ui::hide(rootWidget, name);
    }
    numberField = dynamic_cast<engine::TextField*>(ui_get_child_widget(rootWidget, "TextField_16"));
    TypedFieldInput::Setup setup;
    setup.fontSize = 18;
    setup.fieldMaxLength = kMaxDigits;
    numberInput.bind(this, numberField, setup, {});
    if (numberField != nullptr) {
        GameUser* user = GameUser::getInstance();
        // Without a user the field starts at 0.
        numberField->setString(std::to_string(user != nullptr ? user->getWorldServerId() : 0));
    }
    return true;
}

// Reading stops at the first character that is no digit: "12ab" gives 12, and an empty text gives
// 0.
int ServerMapGoWindow::kingdomOf(const std::string& text) { return std::atoi(text.c_str()); }

bool ServerMapGoWindow::canGoTo(int kingdom) {
    WorldCrossServerController* cross = WorldCrossServerController::getInstance();
    // The number travels as a float, which holds every value of up to five digits exactly.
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
    engine::NotificationCenter::getInstance().postNotification(UI_SERVER_MAP_GO_TO, &target);
    return true;
}

bool ServerMapGoWindow::onClickAndStay(engine::Touch* touch) {
    // This is the exact opposite of the test in onClickAndClose; change both together, or a press
    // may be taken by both or by neither.
    if (!ui_child_button_is_clicked(rootWidget, "Button_2", touch) || canGoTo(typedKingdom())) return false;
    game::ui::setText(rootWidget, "Label_red", "300805");
    return true;
}
