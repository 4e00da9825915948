#pragma once
// The window that adds or edits the bookmark of a tile; its name input,
// kind rows and request come with the bookmark screens. GL thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Data/World/TileMapBookmark.h"
#include "View/Window/AbstractWindowWidget.h"

namespace engine {
class TextField;
}  // namespace engine

class WorldBookmarkWindow : public AbstractWindowWidget {
public:
    static constexpr const char* kLayout = "new/world_map_01_1";

    // Null, with nothing left behind, when init fails (its layout is missing).
    static WorldBookmarkWindow* create();
    // Loads the layout as the window's root.
    bool init() override;

    engine::Widget* getRootWidget() const { return rootWidget_; }

    // One kind a bookmark may take: its two texts and the kind.
    struct BookmarkKindRow {
        std::string title;
        std::string description;
        TileMapBookmark::Type type = TileMapBookmark::None;
    };
    // 1 edits an existing bookmark, 0 adds a new one.
    static constexpr int kModeEdit = 1;
    static constexpr int kModeAdd = 0;

    engine::TextField* getNameField() const { return nameField_; }
    const std::vector<BookmarkKindRow>& getKindRows() const { return kindRows_; }
    int64_t getTileId() const { return tileId_; }
    int getX() const { return x_; }
    int getY() const { return y_; }
    int getServerId() const { return serverId_; }
    int getMode() const { return mode_; }

protected:
    WorldBookmarkWindow() = default;

private:
    engine::Widget* rootWidget_ = nullptr;
    engine::TextField* nameField_ = nullptr;
    std::vector<BookmarkKindRow> kindRows_;
    int64_t tileId_ = 0;
    int x_ = 0;
    int y_ = 0;
    int serverId_ = 0;
    int mode_ = kModeEdit;
};
