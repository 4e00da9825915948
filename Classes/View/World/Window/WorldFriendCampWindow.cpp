/*
 * Shows another player's city or camp with a single working action, opening the owner's profile.
 * init finds the two icon panels, showWindow stores the tile and fills the card through
 * world_city_card, and onClick queues the profile call with the stored tile id.
 */
#include <new>

#include "View/World/Window/WorldFriendCampWindow.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Data/World/TileData.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/World/Window/WorldCityCard.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"

WorldFriendCampWindow* WorldFriendCampWindow::create() {
    return engine::initAutoreleased(new (std::nothrow) WorldFriendCampWindow());
}

bool WorldFriendCampWindow::init() {
    if (!initWithLayout(kLayout)) return false;
    iconPanel1_ = ui_get_child_widget(rootWidget_, "Panel_icon1");
    iconPanel2_ = ui_get_child_widget(rootWidget_, "Panel_icon2");
    // A missing panel is reported, but the window still opens; onClick tests the second panel for
    // null before using it.
    if (iconPanel1_ == nullptr || iconPanel2_ == nullptr) engine::Log::assertion(__FILE__, __func__, __LINE__);
    return true;
}

bool WorldFriendCampWindow::onBookmarkClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_5", touch);
}

bool WorldFriendCampWindow::onCloseClick(engine::Touch* touch) {
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch);
}

bool WorldFriendCampWindow::onClick(engine::Touch* touch) {
    const int64_t tileId = getTileId();
    // The first panel's button is dimmed and never an action.
    if (iconPanel2_ == nullptr || !ui_child_button_is_clicked(iconPanel2_, "Button_24", touch)) return false;
    // Captures the id and not the window, because the call runs on a later frame.
    runLater([tileId] { world_city_card::showProfile(tileId); });
    return true;
}

void WorldFriendCampWindow::showWindow(TileData& tile) {
    // The player's own tiles, and tiles that are neither city nor camp, leave the window and its
    // stored tile id unchanged.
    if (tile.isSelf() || (!tile.isCity() && !tile.isCamp())) return;
    setTile(tile.getId(), tile.getX(), tile.getY(), tile.getServerId());
    engine::Widget* root = rootWidget_;
    LanguageDownloaderNode::setText(root, "Label_top", tile.getTypeName(), "", false);
    // Passing false keeps the type name just set in "Label_top"; true would replace it with the
    // owner's name.
    world_city_card::fillHeader(root, tile, false);
    if (ui_get_child_widget(root, "Image_30") == nullptr || ui_get_child_widget(root, "Image_31") == nullptr) {
        engine::Log::assertion(__FILE__, __func__, __LINE__);
    }
    // Follows fillHeader, which sets the text of "Label_41", the label placed here after the
    // badges.
    world_city_card::arrangeBadges(root, tile.getPrivilege(), tile.getVipStatus(), tile.getVipLevel());
    game::ui::setText(iconPanel1_, "Label_46", "B100037");
    game::ui::setText(iconPanel2_, "Label_46", "B100039");
    if (engine::Widget* idle = ui_get_child_widget(iconPanel1_, "Button_24")) {
        // Affects the look alone; the button does nothing because onClick does not test it.
        idle->setBright(false);
    } else {
        engine::Log::assertion(__FILE__, __func__, __LINE__);
    }
}
