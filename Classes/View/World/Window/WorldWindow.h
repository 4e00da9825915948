#pragma once
// The base of the world map's popups: the layout root and the tile the popup
// shows (its all-server id, x, y and kingdom server), all 0 until the popup
// is filled. The host asks three touch questions in turn: the bookmark button
// (the base has none), the close button, the action buttons. An action never
// runs inside the touch: it is queued with runLater, holding copies of the
// ids it needs and never the popup, so that the host has removed the popup
// before the action's screen opens. GL thread only.

#include <cstdint>
#include <functional>

#include "Data/World/WorldPoint.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class Touch;
class Widget;
}  // namespace engine

class WorldWindow : public UIWidget {
public:
    // True when the touch hit the popup's bookmark button.
    virtual bool onBookmarkClick(engine::Touch* touch);
    // True when the touch hit the popup's close button.
    virtual bool onCloseClick(engine::Touch* touch) = 0;
    // True when an action button took the touch (the host then hides the
    // popup); false keeps the popup open.
    virtual bool onClick(engine::Touch* touch) = 0;

    int64_t getTileId() const { return tileId_; }
    int getX() const { return x_; }
    int getY() const { return y_; }
    int getServerId() const { return serverId_; }
    engine::Widget* getRootWidget() const { return rootWidget_; }

    // Stores the tile the popup is about; the tile factory and the position
    // popups' showWindow call it.
    void setTile(int64_t tileId, int x, int y, int serverId);
    // The same for a position: its tile id and each coordinate as its floor
    // (0 for one that is not a tile coordinate).
    void setTile(const WorldPoint& tile);

    // Queues the action on the engine's GL-thread list: it runs on a later
    // scheduler pass. The function must not hold the popup.
    static void runLater(std::function<void()> action);

protected:
    WorldWindow() = default;

    // The widget base's init, then the layout "ui/<name>.csb" as the root at
    // the origin; the popup takes the root's size. A missing layout leaves
    // the popup without a root (it then takes no tap).
    bool initWithLayout(const char* layout);

    engine::Widget* rootWidget_ = nullptr;

private:
    int64_t tileId_ = 0;
    int x_ = 0;
    int y_ = 0;
    int serverId_ = 0;
};
