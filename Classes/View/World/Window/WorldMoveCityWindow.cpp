/*
 * Offers to move the city to a chosen position, by an owned item or at the item's price.
 * showWindow stores the target and the item id and then makes exactly one of the two offers
 * visible, depending on the owned count. onClick reads the stored values back and queues the same
 * controller call for either offer.
 */
#include <new>

#include "View/World/Window/WorldMoveCityWindow.h"

#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/World/TileData.h"
#include "base/RefCounted.h"

WorldMoveCityWindow* WorldMoveCityWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldMoveCityWindow());
}

bool WorldMoveCityWindow::init() { return initWithLayout(kLayout); }

WorldPoint WorldMoveCityWindow::getTile() const {
    return WorldPoint{static_cast<float>(getX()), static_cast<float>(getY()), static_cast<float>(getServerId())};
}

void WorldMoveCityWindow::showWindow(const WorldPoint& tile, int itemId) {
    setTile(tile);
    // Judged from the point as it was passed in, not from the stored coordinates.
    isOtherServer_ = TileData::TileInOtherServer(tile);
    itemId_ = itemId;
    // Stays 0 without a user or without a record of the item, which leads to the price offer
    // further down.
    int owned = 0;
    if (GameUser* user = GameUser::getInstance()) {
        if (const std::shared_ptr<Item> item = user->getItem(itemId)) owned = item->getCount();
    }
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(itemId);
    if (!desc || !config) return;
    game::ui::setText(rootWidget_, "Label_top", "B100035");
    game::ui::setMultiLineText(rootWidget_, "Label_21",
                               game::ui::getText("301501", std::vector<std::string>{game::ui::getText(desc->getName())}),
                               false, true);
    game::ui::setText(rootWidget_, "Label_22", "300305",
                      {std::to_string(getServerId()), std::to_string(getX()), std::to_string(getY())});
    game::ui::setText(rootWidget_, "Label_23", "301502", {toThousandSeparatorString(owned)});
    game::ui::setMultiLineText(rootWidget_, "Label_24", desc->getDescription(), false, false);
    game::ui::setImage(rootWidget_, "Image_23", desc->getIcon());
    engine::Widget* button = game::ui::getWidget(rootWidget_, "Button_22");
    engine::Widget* panel = game::ui::getWidget(rootWidget_, "Panel_3");
    // Both widgets are needed before either is changed, because each path below shows one and
    // hides the other.
    if (!UI_REQUIRE(button) || !UI_REQUIRE(panel)) return;
    if (owned > 0) {
        button->setVisible(true);
        game::ui::setButtonText(rootWidget_, "Button_22", "B100035");
        panel->setVisible(false);
        return;
    }
    button->setVisible(false);
    panel->setVisible(true);
    game::ui::setText(panel, "Label_31", "B100181");
    // The price comes from the rule record, which is why a missing config ends the filling above.
    game::ui::setRawText(panel, "Label_32", toThousandSeparatorString(config->getPrice()));
}

bool WorldMoveCityWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_1", touch);
}

bool WorldMoveCityWindow::onClick(engine::Touch* touch) {
    // The tap passes when either offer was hit; false leaves the touch to others. Which of the two
    // it was is not handed on.
    if (!ui_child_button_is_clicked(rootWidget_, "Button_22", touch) &&
        !ui_is_clicked(game::ui::getWidget(rootWidget_, "Panel_3"), touch))
        return false;
    // Copied into locals so the queued call does not read members of a window that may be closed
    // or refilled by then.
    const int itemId = itemId_;
    const WorldPoint tile = getTile();
    runLater([itemId, tile] {
        if (WorldController* world = WorldController::getInstance()) world->confirmMoveCity(itemId, tile);
    });
    return true;
}
