#pragma once
// One row of the bookmark list: the kind's icon, the name (shown as it is),
// the kingdom and coordinates, and the delete, edit and go-to buttons. The
// row and its layout carry the bookmark's tile id as their data index, so
// that a tap finds the bookmark again. GL thread only.

#include "View/Widget/UIWidget.h"

class TileMapBookmark;

class WorldBookmarkItemWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/world_map_03_1";

    static WorldBookmarkItemWidget* create();
    // For create() only.
    WorldBookmarkItemWidget() = default;
    ~WorldBookmarkItemWidget() override;
    bool init() override;

    // Loads the layout the first time; later calls do nothing.
    void initItem();
    void updateBookmark(const TileMapBookmark& bookmark);
    engine::Widget* getRootWidget() const { return rootWidget_; }

private:
    engine::Widget* rootWidget_ = nullptr;
};
