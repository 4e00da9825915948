/*
 * Asks the player to confirm a scout and shows its price and travel time. showWindow works out the
 * cost and keeps it in scoutCost_; a tap on "Button_2" later sends that stored cost with the tile
 * id, so the request carries the price that was on show.
 */
#include "View/World/Window/WorldScoutWindow.h"

#include <new>
#include <string>

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/GameUser.h"
#include "Data/Village.h"
#include "Data/World/TileData.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

WorldScoutWindow* WorldScoutWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldScoutWindow()); }

bool WorldScoutWindow::init() { return initWithLayout(kLayout); }

bool WorldScoutWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch) ||
           ui_child_button_is_clicked(rootWidget_, "Button_1", touch);
}

bool WorldScoutWindow::onClick(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, "Button_2", touch)) return false;
    // Both values are copied before queuing, so the lambda does not depend on the window when it
    // runs.
    const int64_t tileId = getTileId();
    const double cost = scoutCost_;
    runLater([tileId, cost] { WorldController::getInstance()->scout(tileId, cost); });
    return true;
}

void WorldScoutWindow::showWindow(TileData& tile) {
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    engine::Widget* root = rootWidget_;
    game::ui::setText(root, "Label_top", "300500");
    game::ui::setText(root, "Label_1", "300505");
    game::ui::setText(root, "Label_5", "300503");
    const std::string server = std::to_string(tile.getServerId());
    // The text takes four values with the server id given twice: tile 120, 340 on server 7 passes
    // 7, 7, 120, 340.
    game::ui::setText(root, "Label_2", "300501",
                      {server, server, std::to_string(tile.getX()), std::to_string(tile.getY())});
    game::ui::setMultiLineText(root, "Label_4", "300502", false, false);
    game::ui::setMultiLineText(root, "Label_6", "300504", false, false);
    game::ui::setImage(root, "Image_15", "scout_icon");

    GameUser* user = GameUser::getInstance();
    const std::shared_ptr<Village> village = user->getVillage();
    // The village supplies the starting point and the gold, so without one the price and time
    // cannot be worked out and the filling ends here.
    if (!village) return;
    const WorldPoint from{static_cast<float>(village->getX()), static_cast<float>(village->getY()),
                          static_cast<float>(user->getWorldServerId())};
    const WorldPoint to = tile.getVec3();
    WorldController* world = WorldController::getInstance();
    scoutCost_ = static_cast<double>(world->getScoutCost(to, tile.getTowerLevel()));
    // The cast drops any fraction for display, while scoutCost_ itself stays a double.
    game::ui::setText(root, "Label_7", static_cast<long>(scoutCost_));
    if (engine::Text* cost = ui_get_child_text(root, "Label_7")) {
        // Red when the gold is below the cost, blue otherwise; gold of exactly the cost, such as
        // 500 against 500, is blue.
        cost->setTextColor(village->getGold() < scoutCost_ ? engine::Color4B(255, 0, 0, 255)
                                                           : engine::Color4B(0, 0, 255, 255));
    }
    game::ui::setButtonText(root, "Button_1", "B100034");
    game::ui::setText(root, "Label_9", "300500");
    // The travel time depends on both ends, with the player's world server as the third coordinate
    // of the start.
    game::ui::setText(root, "Label_8", getTimeDiffDeviationString(world->getScoutMarchTime(from, to)));
}
