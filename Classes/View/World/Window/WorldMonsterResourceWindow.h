#pragma once
// The popup of a resource tile held by monsters, shown by the popup host,
// which closes it on "Button_close". It refreshes once a second, the first
// time on the first frame after it shows. Its action buttons, levels and
// texts come with the world tile popups. GL thread only.

#include "View/World/Window/WorldTileWindow.h"

namespace engine {
class ImageView;
class Touch;
}  // namespace engine

class WorldMonsterResourceWindow : public WorldTileWindow {
public:
    static constexpr const char* kLayout = "new/world_map_07_1";

    static WorldMonsterResourceWindow* create();
    bool init() override;

    static constexpr float kRefreshSeconds = 1.0f;

    void showWindow(TileData& tile) override;
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;
    void update(float dt) override;
    // How far the host moves the window up; the buttons' rows come with the
    // world tile popups.
    float getDeltaHeight() const { return 0; }
    float getRefreshTimer() const { return refreshTimer_; }
    int getRefreshCount() const { return refreshCount_; }

private:
    engine::Widget* firstActionPanel_ = nullptr;
    engine::Widget* firstActionPanelAlt_ = nullptr;
    engine::Widget* secondActionPanel_ = nullptr;
    engine::Widget* secondActionPanelAlt_ = nullptr;
    engine::Widget* thirdActionPanel_ = nullptr;
    engine::Widget* thirdActionPanelAlt_ = nullptr;
    engine::ImageView* levelImage1_ = nullptr;
    engine::ImageView* levelImage2_ = nullptr;
    int ownTile_ = 0;
    float refreshTimer_ = kRefreshSeconds;
    int refreshCount_ = 0;

    void refresh();
};
