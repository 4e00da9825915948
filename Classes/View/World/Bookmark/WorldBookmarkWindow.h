#pragma once
// The window in which the player bookmarks a tile (add mode, showWindow) or
// edits a stored bookmark (edit mode, showBookmark): the tile's kingdom and
// coordinates, a name of at most 20 characters and one of three kinds. OK
// saves: an add below the bookmark cap and not of a tile already bookmarked
// stores the bookmark and sends it; at the cap the cap item is offered; an
// empty name saves nothing. The window never removes itself: its host closes
// it when a tap operation returns true. GL thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldPoint.h"
#include "View/Window/AbstractWindowWidget.h"
#include "core/Notice.h"

namespace engine {
class TextField;
class Touch;
}  // namespace engine

class TileData;

class WorldBookmarkWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/world_map_01_1";
    // The item that raises the bookmark cap.
    static constexpr int kCapItemId = 1000110;
    static constexpr int kNameMaxLength = 20;

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldBookmarkWindow* create();
    ~WorldBookmarkWindow() override;
    bool init() override;
    // "Button_close" closes; "Button_ok" saves and closes.
    bool onClickAndClose(engine::Touch* touch) override;
    // A tap on the window is consumed (a kind panel chooses that kind).
    bool onClickAndStay(engine::Touch* touch) override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

    // One row of the kind choice: its panel, its text and its kind.
    struct BookmarkKindRow {
        std::string panel;
        std::string textKey;
        TileMapBookmark::Type type = TileMapBookmark::None;
    };
    static constexpr int kModeEdit = 1;
    static constexpr int kModeAdd = 0;

    // Add mode for the tile (each coordinate truncated): the kind and name
    // follow from what stands there.
    void showWindow(const WorldPoint& tile);
    // Edit mode for a stored bookmark, from its own kind and name.
    void showBookmark(const TileMapBookmark& bookmark);
    // The tap of the list screen and of the tile window host: a kind panel
    // chooses (false); "Button_ok" saves (true).
    bool onClick(engine::Touch* touch);
    // The cap is read again at the next OK.
    void onFavoriteMaxUpdated(const engine::Notice& sender);

    engine::TextField* getNameField() const { return nameField_; }
    const std::vector<BookmarkKindRow>& getKindRows() const { return kindRows_; }
    TileMapBookmark::Type getChosenKind() const { return chosenKind_; }
    int64_t getTileId() const { return tileId_; }
    int getX() const { return x_; }
    int getY() const { return y_; }
    int getServerId() const { return serverId_; }
    int getMode() const { return mode_; }

protected:
    WorldBookmarkWindow() = default;

private:
    // The cap offer's action: uses an owned cap item, or asks to buy one and
    // use it.
    static void raiseFavoriteMax();
    void setTitleAndPosition(const char* titleKey);
    void markChosenKind();
    // Chooses the kind of the panel hit, if any.
    void chooseKind(engine::Touch* touch);
    // Saves; the tile (possibly null) is the one bookmarked in add mode.
    void save(const std::shared_ptr<TileData>& tile);

    engine::Widget* rootWidget_ = nullptr;
    engine::TextField* nameField_ = nullptr;
    std::vector<BookmarkKindRow> kindRows_;
    TileMapBookmark::Type chosenKind_ = TileMapBookmark::None;
    int64_t tileId_ = 0;
    int x_ = 0;
    int y_ = 0;
    int serverId_ = 0;
    int mode_ = kModeEdit;
};
