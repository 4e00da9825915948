#pragma once
// The player's own march: it keeps the march's ids; its rows, timer and
// buttons come with the march windows' own work.
// "Button_close" closes it; no other tap is an action yet. GL thread only.

#include <string>
#include "View/World/Window/WorldWindow.h"

namespace engine {
class Touch;
}  // namespace engine
class MarchQueue;

class WorldSelfMarchWindow : public WorldWindow {
public:
    static constexpr const char* kLayout = "new/world_map_16_1";

    static WorldSelfMarchWindow* create();
    bool init() override;

    void showWindow(const MarchQueue& march);
    int getMarchId() const { return marchId_; }
    const std::string& getGlobalId() const { return globalId_; }
    bool onCloseClick(engine::Touch* touch) override;
    bool onClick(engine::Touch* touch) override;

private:
    int marchId_ = 0;
    std::string globalId_;
};
