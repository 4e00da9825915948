#pragma once
// The base of the world map's popups: the layout root and the tile the popup
// shows (its id, x, y and kingdom server), all 0 until the first showWindow.
// A popup answers its close button and its other taps; the base offers no
// bookmark. GL thread only.

#include <cstdint>

#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class WorldWindow : public UIWidget {
public:
    virtual bool onBookmarkClick(engine::Touch* touch);
    virtual bool onCloseClick(engine::Touch* touch) = 0;
    virtual bool onClick(engine::Touch* touch) = 0;

    int64_t getTileId() const { return tileId_; }
    int getX() const { return x_; }
    int getY() const { return y_; }
    int getServerId() const { return serverId_; }
    engine::Widget* getRootWidget() const { return rootWidget_; }

protected:
    WorldWindow() = default;
    // The tile a popup shows, kept by the popups' showWindow.
    void setTile(int64_t tileId, int x, int y, int serverId);

    engine::Widget* rootWidget_ = nullptr;

private:
    int64_t tileId_ = 0;
    int x_ = 0;
    int y_ = 0;
    int serverId_ = 0;
};
