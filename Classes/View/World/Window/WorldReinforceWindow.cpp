/*
 * Confirms a reinforcement for either a world tile or an alliance war entry. The showWindow
 * overload that is called sets source_, and onClick uses it to choose which id to send. The window
 * itself starts no march; a confirmed tap just posts a notification carrying that id.
 */
#include "View/World/Window/WorldReinforceWindow.h"

#include <new>
#include <string>

#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/World/TileData.h"
#include "core/NotificationCenter.h"
#include "base/RefCounted.h"
#include "base/Value.h"

namespace {

// "3/5", "12,000/50,000".
std::string countAgainstLimit(int count, int limit) {
    return toThousandSeparatorString(count) + "/" + toThousandSeparatorString(limit);
}

void postReinforce(const char* key, const engine::Value& id) {
    engine::ValueMap map;
    // The map holds a single entry, so its key, "tile_id" or "war_id", is what tells the receiver
    // which kind of id it got. It is a local passed by address and is valid only until
    // postNotification returns.
    map[key] = id;
    engine::NotificationCenter::getInstance().postNotification(UI_WORLD_REINFORCE_EVENT, &map);
}

}  // namespace

WorldReinforceWindow* WorldReinforceWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldReinforceWindow());
}

bool WorldReinforceWindow::init() { return initWithLayout(kLayout); }

bool WorldReinforceWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_28", touch) ||
           ui_child_button_is_clicked(rootWidget_, "Button_right", touch);
}

bool WorldReinforceWindow::onClick(engine::Touch* touch) {
    switch (source_) {
        case Source::Tile: return onWorldClick(touch);
        case Source::AllianceWarEntry: return onAllianceClick(touch);
    }
    // Reached only if source_ holds a value outside the two enumerators; the tap then counts as
    // not handled.
    return false;
}

void WorldReinforceWindow::showWindow(TileData& tile) {
    // Set on every show, so a window last used for a war sends the tile id again. warId_ keeps its
    // old value here, and onWorldClick does not read it.
    source_ = Source::Tile;
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    game::ui::setText(rootWidget_, "Label_31", countAgainstLimit(tile.getReinforceCount(), tile.getReinforceMax()));
    doShowWindow();
}

void WorldReinforceWindow::showWindow(AllianceWarData& war) {
    source_ = Source::AllianceWarEntry;
    warId_ = war.getId();
    // setTile takes the id and the position together, so the current id is read back and passed in
    // to change the position alone.
    setTile(getTileId(), war.getEndX(), war.getEndY(), war.getEndServerId());
    game::ui::setText(rootWidget_, "Label_31",
                      countAgainstLimit(war.getDefenderTroopsTotal(), war.getDefenderTroopsMax()));
    doShowWindow();
}

// Fills the captions that both sources share. Label_31 is left to the callers because its two
// numbers come from different objects.
void WorldReinforceWindow::doShowWindow() {
    game::ui::setText(rootWidget_, "Label_top", "135160");
    game::ui::setText(rootWidget_, "Label_20", "135161");
    game::ui::setText(rootWidget_, "Label_30", "135162");
    game::ui::setButtonText(rootWidget_, "Button_left", "143005");
    game::ui::setButtonText(rootWidget_, "Button_right", "B100034");
}

bool WorldReinforceWindow::onWorldClick(engine::Touch* touch) {
    // Both handlers listen to the same button and differ only in the id they post; a tap elsewhere
    // returns false and posts nothing.
    if (!ui_child_button_is_clicked(rootWidget_, "Button_left", touch)) return false;
    postReinforce("tile_id", engine::Value(static_cast<long long>(getTileId())));
    return true;
}

bool WorldReinforceWindow::onAllianceClick(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(rootWidget_, "Button_left", touch)) return false;
    postReinforce("war_id", engine::Value(warId_));
    return true;
}
