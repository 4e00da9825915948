/*
 * Asks the player to confirm one gift and sends it. init() lays out the popup with a cancel side
 * and a send side, and showGiftMode() then stores receiver and item and fills the question. Taps
 * are split in two: onClickAndClose() reports those that dismiss the window, while
 * onClickAndStay() starts the request and leaves the window open. The spinner on the send panel
 * doubles as the mark that a request is running.
 */
#include "View/Item/Gift/GiftModeWindow.h"

#include <new>
#include <vector>

#include "Config/Item/ItemDesc.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/Notices.h"
#include "View/Widget/RequestingSprite.h"
#include "base/RefCounted.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

// Leaves one of the panel's three coloured buttons visible and titles it: with "Button_b" shown,
// "Button_r" and "Button_g" are hidden.
void sidePanel(engine::Widget* panel, const char* shown, const char* titleKey) {
    // Compared as std::string because two char pointers with equal text need not be equal.
    for (const char* button : {"Button_r", "Button_b", "Button_g"}) game::ui::setVisible(panel, button, button == std::string(shown));
    if (auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(panel, shown)))
        button->setTitleText(game::ui::getText(titleKey));
    game::ui::setVisible(panel, "icon_1", false);
    game::ui::setVisible(panel, "icon_2", false);
    // The words are the button's title: the slot's own text would lie over them.
    game::ui::setVisible(panel, "Label", false);
}

}  // namespace

GiftModeWindow* GiftModeWindow::create() { return engine::initAutoreleased(new (std::nothrow) GiftModeWindow()); }

GiftModeWindow::~GiftModeWindow() = default;

bool GiftModeWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    windowWidget = game::ui::createWidget(this, kLayout, engine::Vec2(0, 0));
    // The window still counts as made without its layout; showGiftMode() then stores its values
    // and stops before the text.
    if (windowWidget == nullptr) return true;
    setContentSize(windowWidget->getContentSize());
    game::ui::setText(windowWidget, "Label_Title", "A10001");
    // The question stands without names until showGiftMode() fills them in.
    game::ui::setMultiLineText(windowWidget, "Label_text", "A60000", false, false);
    game::ui::setVisible(windowWidget, "Image_left", false);
    game::ui::setVisible(windowWidget, "Panel_down", true);
    game::ui::setVisible(windowWidget, "Panel_down_0", false);
    game::ui::setVisible(windowWidget, "Panel_two", true);
    game::ui::setVisible(windowWidget, "Panel_one", false);
    sidePanel(ui_get_child_widget(windowWidget, "Panel_left"), "Button_r", "B100034");
    sidePanel(ui_get_child_widget(windowWidget, "Panel_right"), "Button_b", "B100193");
    return true;
}

// Call it before the window is shown: the send tap uses the receiver and item stored here.
void GiftModeWindow::showGiftMode(const std::string& receiver, const std::string& name, int item) {
    receiverId = receiver;
    receiverName = name;
    itemId = item;
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
    if (desc == nullptr || windowWidget == nullptr) return;
    // The name fills its own placeholder, as written.
    game::ui::setMultiLineText(
        windowWidget, "Label_text",
        game::ui::getText("A60000", std::vector<std::string>{receiverName, game::ui::getText(desc->getName())}), false,
        true);
}

// True means close. The whole left panel counts as cancel, not just its button.
bool GiftModeWindow::onClickAndClose(engine::Touch* touch) {
    return ui_child_button_is_clicked(windowWidget, "Button_close", touch) ||
           ui_child_is_clicked(windowWidget, "Panel_left", touch);
}

bool GiftModeWindow::onClickAndStay(engine::Touch* touch) {
    if (!ui_child_is_clicked(windowWidget, "Panel_right", touch)) return false;
    engine::Widget* panel = ui_get_child_widget(windowWidget, "Panel_right");
    // A request is already running, so the tap is used up without sending a second gift.
    if (RequestingSprite::hasRequestingSprite(panel)) return true;
    // A refusal of the gift ends the wait as well as its confirmation.
    const std::string receiver = receiverId;
    // Receiver and item are copied into the request's callback, which therefore needs nothing from
    // the window when it runs.
    const int item = itemId;
    RequestingSprite::addRequestingSprite(panel, notice::kUiSendGiftUpdated, notice::kUiCloseAllWindow,
                                          LOGIC_ERROR_MESSAGE, "", "", nullptr,
                                          [receiver, item] { UserManager::getInstance()->doSendGift(receiver, item); });
    return true;
}
