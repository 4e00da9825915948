#pragma once
// The full-screen list of the player's world-map bookmarks: a filter bar of
// four buttons (all, star, friend, kill; a bright button is on), the table of
// the chosen kinds and one bookmark window for every edit of the screen's
// life, shown over a dark layer. Opening the screen asks the server for the
// list ("gumf"); its answer refreshes the table. While the edit window shows,
// every tap goes to it and the table does not scroll.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added (tag 160). GL thread only.

#include <cstdint>
#include <vector>

#include "Data/World/TileMapBookmark.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class ColorLayer;
class Widget;
}  // namespace engine

class MainScene;
class WorldBookmarkTableViewLayer;
class WorldBookmarkWindow;

class WorldBookmarkLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kFilterLayout = "new/world_map_02_1";
    static constexpr const char* kFrameLayout = "new/general_4_1";

    static WorldBookmarkLayer* create();
    ~WorldBookmarkLayer() override;

    bool init() override;
    // The filter buttons; while the edit window shows, the window's tap.
    bool onClick(engine::Touch* touch) override;
    bool isWindowShowing() override;

    // Asks the server for the player's bookmarks.
    static void showBookmarks();
    // The filter as the buttons show it, handed to the table.
    void updateBookmark();
    // The edit window for that stored bookmark; nothing for one not stored.
    void showBookmarkWindow(int64_t tileId);
    void initBookmarkWindow();
    void onBookmarkWindowClicked(engine::Touch* touch);
    // "ui_get_world_map_favorite_ok".
    void onBookmarkUpdated(const engine::Notice& sender);
    MainScene* getMainScene();

    WorldBookmarkTableViewLayer* getTableLayer() const { return tableLayer; }
    WorldBookmarkWindow* getBookmarkWindow() const { return bookmarkWindow; }
    engine::ColorLayer* getDimLayer() const { return dimLayer; }
    engine::Widget* getFilterBar() const { return filterBar; }
    const std::vector<TileMapBookmark::Type>& getFilterKinds() const { return filterKinds; }

protected:
    WorldBookmarkLayer() = default;

private:
    void hideBookmarkWindow();

    WorldBookmarkTableViewLayer* tableLayer = nullptr;
    engine::Widget* filterBar = nullptr;
    engine::Widget* frameWidget = nullptr;
    engine::Button* allButton = nullptr;
    engine::Button* starButton = nullptr;
    engine::Button* friendButton = nullptr;
    engine::Button* killButton = nullptr;
    std::vector<TileMapBookmark::Type> filterKinds;
    engine::ColorLayer* dimLayer = nullptr;
    WorldBookmarkWindow* bookmarkWindow = nullptr;
};
