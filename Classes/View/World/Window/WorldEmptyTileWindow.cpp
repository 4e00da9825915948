/*
 * Shows a free position and offers to move the city there or occupy it. showWindow stores the
 * position through setTile, then fills the texts from the stored values and sets each button's
 * look from its check. onClick builds the position again from the stored values, repeats the check
 * and queues the world call.
 */
#include <new>

#include "View/World/Window/WorldEmptyTileWindow.h"

#include "Config/ConfigManager.h"
#include "Config/World/TMXConfig.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/ui_detail.h"
#include "Controller/WorldController.h"
#include "Controller/WorldCrossServerController.h"
#include "base/RefCounted.h"

namespace {

// Runs one of the controller's position checks, passed as a member pointer, so the looks and the
// taps share one rule: without a controller nothing is allowed.
bool allows(bool (WorldCrossServerController::*check)(const WorldPoint&) const, const WorldPoint& tile) {
    const WorldCrossServerController* servers = WorldCrossServerController::getInstance();
    return servers != nullptr && (servers->*check)(tile);
}

}  // namespace

WorldEmptyTileWindow* WorldEmptyTileWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldEmptyTileWindow());
}

bool WorldEmptyTileWindow::init() { return initWithLayout(kLayout); }

void WorldEmptyTileWindow::showWindow(const WorldPoint& tile) {
    // Must come first, as the terrain, server and coordinate texts below read the position back
    // through the getters.
    setTile(tile);
    for (const char* panel : {"Panel_1", "Panel_2", "Panel_3"}) {
        engine::Widget* widget = game::ui::getWidget(rootWidget_, panel);
        if (!UI_REQUIRE(widget)) continue;
        // Index 6 is the digit after "Panel_", so "Panel_1" and "Panel_2" are shown and "Panel_3"
        // is hidden.
        widget->setVisible(panel[6] != '3');
    }
    // This name stays when the configuration or its map data is not available.
    std::string terrain = "Unknown";
    if (ConfigManager* configs = ConfigManager::getInstance()) {
        if (TMXConfig* tmx = configs->getTMXConfig()) terrain = tmx->getTMXName(getServerId(), getX(), getY());
    }
    game::ui::setText(rootWidget_, "Label_top", terrain);
    game::ui::setText(rootWidget_, "Label_21", "300304", {std::to_string(getServerId())});
    game::ui::setText(rootWidget_, "Label_22", "300305",
                      {std::to_string(getServerId()), std::to_string(getX()), std::to_string(getY())});
    struct Action {
        const char* button;
        const char* title;
        bool allowed;
    };
    const Action actions[] = {{"Button_21", "B100035", allows(&WorldCrossServerController::canMoveCity, tile)},
                              {"Button_22", "B100036", allows(&WorldCrossServerController::canOccupySpace, tile)}};
    for (const Action& action : actions) {
        // A button missing from the layout is passed over, and the other one is still filled.
        if (!UI_REQUIRE(game::ui::getWidget(rootWidget_, action.button))) continue;
        game::ui::setButtonText(rootWidget_, action.button, action.title);
        game::ui::setBright(rootWidget_, action.button, action.allowed);
    }
}

bool WorldEmptyTileWindow::onBookmarkClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_2", touch);
}

bool WorldEmptyTileWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_1", touch);
}

bool WorldEmptyTileWindow::onClick(engine::Touch* touch) {
    // Built from the stored whole coordinates: a window shown for x 12.7 checks and sends x 12.
    const WorldPoint tile{static_cast<float>(getX()), static_cast<float>(getY()), static_cast<float>(getServerId())};
    if (ui_child_button_is_clicked(rootWidget_, "Button_21", touch)) {
        if (allows(&WorldCrossServerController::canMoveCity, tile)) {
            // The lambda holds a copy of the position and not the window, which may be closed by
            // the time it runs. The controller is looked up again then for the same reason.
            runLater([tile] {
                if (WorldController* world = WorldController::getInstance()) world->showMoveCity(tile);
            });
        }
        // Returned even when the check fails, so a tap on a dimmed button still counts as handled.
        return true;
    }
    if (ui_child_button_is_clicked(rootWidget_, "Button_22", touch)) {
        if (allows(&WorldCrossServerController::canOccupySpace, tile)) {
            runLater([tile] {
                if (WorldController* world = WorldController::getInstance()) world->showOccupy(tile);
            });
        }
        return true;
    }
    return false;
}
