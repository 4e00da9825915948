#pragma once
// The base of the world popups shown as stacked windows on the popup layer:
// the tile they are about (its id and its per-server tile), the root of their
// layout. A tap that the window's onClickAndClose did not take opens the
// bookmark window over this one for its bookmark button, goes to
// doOnClickAndStay for the buttons that open something over it, and else
// keeps the window open when it lies on the layout. GL thread only.

#include <cstdint>

#include "Data/World/WorldPoint.h"
#include "View/Window/AbstractWindowWidget.h"

class NewWorldWindow : public AbstractWindowWidget {
public:
    bool onClickAndStay(engine::Touch* touch) override;

    // True when the touch hit the window's bookmark button; the base has none.
    virtual bool onBookmarkClick(engine::Touch* touch);
    virtual int64_t getTileId() const { return tileId_; }
    virtual void setTileId(int64_t tileId) { tileId_ = tileId; }
    virtual const WorldPoint& getVec3() const { return tile_; }
    virtual void setVec3(const WorldPoint& tile) { tile_ = tile; }
    // Buttons that open another window over this one while it stays open;
    // the base takes none.
    virtual bool doOnClickAndStay(engine::Touch* touch);

    engine::Widget* getRootWidget() const { return rootWidget_; }
    engine::Widget* getClickPanel() const { return clickPanel_; }

protected:
    NewWorldWindow() = default;

    // Loads the layout "ui/<name>.csb" as the root at the origin; false, with
    // the window left without a root, when it cannot be read.
    bool initWithLayout(const char* layout);

    engine::Widget* rootWidget_ = nullptr;

private:
    int64_t tileId_ = 0;
    WorldPoint tile_;
    engine::Widget* clickPanel_ = nullptr;
};
