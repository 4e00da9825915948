#pragma once
// The player's own march: owner, target and remaining time, with recall and
// speed-up while it is on its way out (speed-up alone when it may not be
// recalled, or once it returns or stays) and the city buffs. While open it
// keeps the map on the march's soldier, writes the time every fifth frame
// and closes the world popups once the march is over or may no longer be
// followed. "Button_close" closes it. GL thread only.

#include <string>

#include "View/World/Window/WorldWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class MarchQueue;

class WorldSelfMarchWindow : public WorldWindow {
public:
    static constexpr const char* kLayout = "new/world_map_16_1";
    // marchStage: not filled, on its way out, returning or staying.
    static constexpr int kStageNone = 0;
    static constexpr int kStageDeparting = 1;
    static constexpr int kStageOther = 2;

    static WorldSelfMarchWindow* create();
    void update(float dt) override;
    bool init() override;
    bool onCloseClick(engine::Touch* touch) override;
    // The first button hit queues its action (with the queue id only).
    bool onClick(engine::Touch* touch) override;
    // Only for the player's own busy march.
    void showWindow(const MarchQueue& march);

    int getMarchId() const { return queueId_; }
    const std::string& getGlobalId() const { return globalMarchId_; }
    int getMarchStage() const { return marchStage_; }

private:
    int frameCounter_ = 0;
    int queueId_ = 0;
    std::string globalMarchId_;
    int marchStage_ = kStageNone;
};
