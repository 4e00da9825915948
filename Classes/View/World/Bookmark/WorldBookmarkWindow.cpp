/*
 * Runs one window for both adding and editing a bookmark. showWindow prepares it for a map tile
 * and showBookmark for a stored bookmark; each sets the coordinates, tileId_, mode_, chosen kind
 * and name that save later relies on, so one of them has to run before a tap can save. Taps enter
 * through onClick, onClickAndClose or onClickAndStay, which differ in what they handle and in what
 * their result means. When adding runs into the player's limit, save offers the item that raises
 * it instead of storing anything.
 */
#include "View/World/Bookmark/WorldBookmarkWindow.h"

#include <new>

#include "Config/ConfigManager.h"
#include "Config/Item/ItemConfig.h"
#include "Config/World/TMXConfig.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "base/RefCounted.h"
#include "ui/TextField.h"

WorldBookmarkWindow* WorldBookmarkWindow::create() { return engine::initAutoreleased(new (std::nothrow) WorldBookmarkWindow()); }

// Drops the observer from init, whose callback captures this; that also covers an init that fails
// after registering it.
WorldBookmarkWindow::~WorldBookmarkWindow() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool WorldBookmarkWindow::init() {
    if (!AbstractWindowWidget::init()) return false;
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& sender) { onFavoriteMaxUpdated(sender); }, notice::kUiFavoriteMaxUpdate);
    rootWidget_ = addWindowLayout(kLayout, true);
    if (rootWidget_ == nullptr) return false;
    // Neither the window nor its layout swallows touches, so they travel on; hits are worked out
    // by the click methods with ui_is_clicked.
    for (engine::Widget* widget : {static_cast<engine::Widget*>(this), rootWidget_}) {
        widget->setVisible(true);
        widget->setEnabled(true);
        widget->setTouchEnabled(true);
        widget->setSwallowTouches(false);
    }
    nameField_ = dynamic_cast<engine::TextField*>(game::ui::getWidget(rootWidget_, "TextField_d2"));
    if (nameField_ != nullptr) {
        nameField_->setEnabled(true);
        nameField_->setTouchEnabled(true);
        nameField_->setSwallowTouches(false);
        nameField_->setPropagateTouchEvents(true);
        nameField_->setMaxLengthEnabled(true);
        nameField_->setMaxLength(kNameMaxLength);
        nameField_->setPlaceHolder("");
        nameField_->setPasswordEnabled(false);
        nameField_->setString("");
    } else {
        ENGINE_ASSERT_LOG();
    }
    game::ui::setText(rootWidget_, "Label_top", "300100");
    game::ui::setRawText(rootWidget_, "Label_d1", "");
    game::ui::setText(rootWidget_, "Label_sma", "300102");
    game::ui::setText(rootWidget_, "Label_big", "300103");
    // The one place that ties a panel to its text and its kind. Marking, choosing and tap testing
    // all loop over this table.
    kindRows_ = {{"Panel_icon1", "300104", TileMapBookmark::Star},
                 {"Panel_icon2", "300105", TileMapBookmark::Friend},
                 {"Panel_icon3", "300106", TileMapBookmark::Kill}};
    for (const BookmarkKindRow& row : kindRows_) {
        game::ui::setText(game::ui::getWidget(rootWidget_, row.panel), "Label_name", row.textKey);
    }
    game::ui::setButtonText(rootWidget_, "Button_ok", "B100033");
    return true;
}

void WorldBookmarkWindow::setTitleAndPosition(const char* titleKey) {
    game::ui::setText(rootWidget_, "Label_top", titleKey);
    game::ui::setText(rootWidget_, "Label_d1", "300305",
                      {std::to_string(serverId_), std::to_string(x_), std::to_string(y_)});
}

void WorldBookmarkWindow::markChosenKind() {
    for (const BookmarkKindRow& row : kindRows_) {
        // Sets every row's mark, so choosing one kind clears the mark of the previous one. With a
        // kind that has no row, such as None, no mark shows.
        game::ui::setVisible(game::ui::getWidget(rootWidget_, row.panel), "Image_select", row.type == chosenKind_);
    }
}

void WorldBookmarkWindow::showWindow(const WorldPoint& tile) {
    // The tile's z is the server id, and the casts cut off any fraction: (120, 340, 7) gives x
    // 120, y 340, server 7.
    x_ = static_cast<int>(tile.x);
    y_ = static_cast<int>(tile.y);
    serverId_ = static_cast<int>(tile.z);
    tileId_ = TileData::generateId(tile);
    mode_ = kModeAdd;
    setTitleAndPosition("300100");
    WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> data = store != nullptr ? store->getTileData(tile) : nullptr;
    // Star is the choice for an unknown or unoccupied tile and for the player's own. An occupied
    // tile gives Friend when it is a friend's and Kill otherwise.
    chosenKind_ = TileMapBookmark::Star;
    if (data && !data->getOccupied().empty()) {
        chosenKind_ = data->isSelf() ? TileMapBookmark::Star
                                     : (data->isFriend() ? TileMapBookmark::Friend : TileMapBookmark::Kill);
    }
    markChosenKind();
    if (nameField_ == nullptr) return;
    // Player and alliance names are shown as they are, never as keys.
    if (!data) {
        // Without tile data the name comes from the map configuration, and this key stays only
        // when that configuration cannot be reached. Either way it goes through getText.
        std::string key = "Unknown";
        if (ConfigManager* configs = ConfigManager::getInstance()) {
            if (TMXConfig* tmx = configs->getTMXConfig()) key = tmx->getTMXName(serverId_, x_, y_);
        }
        nameField_->setString(game::ui::getText(key));
    } else if (data->isCity()) {
        // A city is named after its holder together with the alliance name; other tiles get the
        // translated name of their type.
        const std::string alliance = data->getOccupiedAllianceName();
        nameField_->setString(withShortName(alliance, data->getOccupiedName()));
    } else {
        nameField_->setString(game::ui::getText(data->getTypeName()));
    }
}

void WorldBookmarkWindow::showBookmark(const TileMapBookmark& bookmark) {
    x_ = bookmark.getX();
    y_ = bookmark.getY();
    serverId_ = bookmark.getServerId();
    // The id is computed from the coordinates, not taken from the bookmark. save looks the
    // bookmark up by it, so the store's key has to be the id generateId gives for the same tile.
    tileId_ = TileData::generateId(
        WorldPoint{static_cast<float>(x_), static_cast<float>(y_), static_cast<float>(serverId_)});
    mode_ = kModeEdit;
    setTitleAndPosition("300108");
    chosenKind_ = bookmark.getType();
    markChosenKind();
    if (nameField_ != nullptr) nameField_->setString(bookmark.getName());
}

void WorldBookmarkWindow::chooseKind(engine::Touch* touch) {
    for (const BookmarkKindRow& row : kindRows_) {
        // The first panel hit wins. A tap on none of them leaves the choice alone.
        if (!ui_is_clicked(game::ui::getWidget(rootWidget_, row.panel), touch)) continue;
        chosenKind_ = row.type;
        markChosenKind();
        return;
    }
}

// True means that OK was tapped and the window is done; WorldBookmarkLayer then hides it. A tap on
// a kind or elsewhere in the window gives false and keeps it open.
bool WorldBookmarkWindow::onClick(engine::Touch* touch) {
    if (!ui_is_clicked(rootWidget_, touch)) return false;
    for (const BookmarkKindRow& row : kindRows_) {
        if (ui_is_clicked(game::ui::getWidget(rootWidget_, row.panel), touch)) {
            chooseKind(touch);
            return false;
        }
    }
    if (!ui_child_button_is_clicked(rootWidget_, "Button_ok", touch)) return false;
    WorldDataManager* store = WorldDataManager::getInstance();
    save(store != nullptr ? store->getTileData(tileId_) : nullptr);
    return true;
}

// Here the close button counts as done too, but only OK saves. Kind panels are not handled;
// onClickAndStay does that.
bool WorldBookmarkWindow::onClickAndClose(engine::Touch* touch) {
    if (ui_child_button_is_clicked(rootWidget_, "Button_close", touch)) return true;
    if (!ui_child_button_is_clicked(rootWidget_, "Button_ok", touch)) return false;
    WorldDataManager* store = WorldDataManager::getInstance();
    save(store != nullptr ? store->getTileData(WorldPoint{static_cast<float>(x_), static_cast<float>(y_),
                                                          static_cast<float>(serverId_)})
                          : nullptr);
    return true;
}

// True for each tap inside the window, whether or not it changed the kind, so the result says only
// that the tap belonged here.
bool WorldBookmarkWindow::onClickAndStay(engine::Touch* touch) {
    if (!ui_is_clicked(rootWidget_, touch)) return false;
    chooseKind(touch);
    return true;
}

void WorldBookmarkWindow::onFavoriteMaxUpdated(const engine::Notice&) {}

void WorldBookmarkWindow::save(const std::shared_ptr<TileData>& tile) {
    WorldDataManager* store = WorldDataManager::getInstance();
    if (store == nullptr) return;
    const std::string name = nameField_ != nullptr ? nameField_->getString() : std::string();
    if (mode_ == kModeEdit) {
        const std::shared_ptr<TileMapBookmark> bookmark = store->getTileMapBookmark(tileId_);
        // An edit with an empty name is dropped whole: a newly chosen kind is not stored either.
        if (!bookmark || name.empty()) return;
        // None is no real choice, so the stored kind stays.
        if (chosenKind_ != TileMapBookmark::None) bookmark->setType(chosenKind_);
        bookmark->setName(name);
        // The new values are already in the bookmark, and the store is then told of the change.
        store->updateTileMapBookmark(bookmark);
        return;
    }
    if (name.empty()) return;
    const WorldDataManager::TileMapBookmarks bookmarks = store->getTileMapBookmarks();
    GameUser* user = GameUser::getInstance();
    // Without a user the limit is 0, which any count reaches, so nothing is added.
    const uint32_t cap = user != nullptr ? static_cast<uint32_t>(user->getFavoriteMax()) : 0;
    // With a limit of 50, the 50th bookmark is added at a count of 49, and the next attempt at 50
    // ends here. This comes before the duplicate check, so a full list offers the item even for a
    // tile already in it.
    if (static_cast<uint32_t>(bookmarks.size()) >= cap) {
        // The callback captures nothing and calls a static method, so it does not depend on this
        // window still existing.
        NewAlliancePopupLayer::showUseItemConfirm(kCapItemId, [] { raiseFavoriteMax(); });
        return;
    }
    for (const auto& [id, bookmark] : bookmarks) {
        // The server is part of the match: the same x and y on another server is a different tile.
        if (bookmark && bookmark->getX() == x_ && bookmark->getY() == y_ && bookmark->getServerId() == serverId_) {
            if (WindowController* windows = WindowController::getInstance())
                windows->showAlertWindow("W500016", "W500017", nullptr, "B100033");
            return;
        }
    }
    const TileMapBookmark::Type kind = chosenKind_;
    // A tile without loaded data can be bookmarked too; its type and head are then passed as 0.
    store->addTileMapBookmark(kind, name, serverId_, x_, y_, tile ? tile->getType() : 0, tile ? tile->getHead() : 0,
                              TileMapBookmark::SourceAdd);
    // The tip only when the store took the bookmark: a refused one is no success.
    // No stored bookmark had this tile, so one there now is the new one.
    if (store->getTileMapBookmark(tileId_) != nullptr) {
        if (UIManager* ui = UIManager::getInstance()) ui->showInfo("ui_add_bookmark_ok", engine::Value(static_cast<int>(kind)));
    }
}

void WorldBookmarkWindow::raiseFavoriteMax() {
    const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kCapItemId);
    if (!config) return;
    // Stays 0 when there is no user or no such item, which leads to the purchase below.
    int owned = 0;
    if (GameUser* user = GameUser::getInstance()) {
        if (const std::shared_ptr<Item> item = user->getItem(kCapItemId)) owned = item->getCount();
    }
    UserManager* users = UserManager::getInstance();
    // An owned item is used straight away; buying is offered only when there is none.
    if (owned >= 1) {
        if (users != nullptr) users->doUseItem(kCapItemId, 1, true);
        return;
    }
    const int price = static_cast<int>(config->getPrice());
    // The price is checked before asking, so the confirmation appears only to a player who can
    // pay.
    if (!hasEnoughCoins(price)) return;
    if (UIManager* ui = UIManager::getInstance()) {
        ui->showConfirm(getBuyItemConfirmString(kCapItemId), price, [] {
            // The manager is fetched anew when the player answers, not held from the time of
            // asking.
            if (UserManager* buyer = UserManager::getInstance()) buyer->doBuyItem(kCapItemId, 1, true);
        }, nullptr);
    }
}
