#pragma once
// The world map screen of the main scene (tag, local z-order and touch-chain
// priority 4). It loads the world map's sprite sheets asynchronously, creates
// the background layer once the map sheet is in, replays a go-to or a city
// move that came before the map could show it, registers the map's frame
// animations, turns a tap into a march popup or a tile click, opens the tile
// popup the map asks for and runs the idle-guide timer. Everything else is
// forwarded to the background layer.
//
// GL thread only; the sheets load on the texture loader and report back on
// the GL thread.

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Data/World/WorldPoint.h"
#include "View/TouchChainMiddleLayer.h"
#include "base/Geometry.h"
#include "core/Notice.h"

class AsyncImageLoader;
class MainScene;
class WorldMapBackgroundLayer;
class WorldWindowLayer;

namespace engine {
class Texture;
}

class WorldMapLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 4;
    // The tile tap's sound.
    static constexpr int kTileClickSound = 35052;
    // At most this many animation sheets are looked for.
    static constexpr int kMaxAnimationSheets = 10;

    static constexpr const char* kIdleGuideIdle = "ui_idle_guide_idle";

    // One frame animation the map registers by name.
    struct AnimationInfo {
        AnimationInfo(int first, int last, float delay, bool restore, std::string format, std::string name)
            : firstFrame(first),
              lastFrame(last),
              delayPerUnit(delay),
              restoreFrame(restore),
              frameNameFormat(std::move(format)),
              animationName(std::move(name)) {}
        int firstFrame = 0;
        int lastFrame = 0;
        float delayPerUnit = 0;
        bool restoreFrame = false;
        std::string frameNameFormat;
        std::string animationName;
    };
    // The fixed table, in registration order.
    static const std::vector<AnimationInfo>& animationInfos();

    static WorldMapLayer* create();
    // Stops observing and releases the loaders (which cancels loads still
    // running).
    ~WorldMapLayer() override;

    bool onClick(engine::Touch* touch) override;
    void onShow() override;
    void onHide() override;
    bool init() override;
    // Runs the idle guide.
    void update(float dt) override;

    // The parent as the main scene; null (logged) without a parent.
    MainScene* getMainScene();
    WorldMapBackgroundLayer* getBackgroundLayer() const { return backgroundLayer; }
    // Puts a background layer of the caller's in place of the map's own;
    // the caller adds it as a child.
    void setBackgroundLayer(WorldMapBackgroundLayer* layer) { backgroundLayer = layer; }
    WorldWindowLayer* getWindowLayer() const { return windowLayer; }
    // Replaces any earlier window layer; no check.
    void setWindowLayer(WorldWindowLayer* layer) { windowLayer = layer; }

    // Called on every switch into world mode; nothing to do.
    void updateWorldMap();
    // With a background layer: goes there and asks the server for the ring
    // around the tile; without one the tile waits for the map (a later
    // go-to replaces it). The flag has no effect on the move.
    void goTo(const WorldPoint& tile, bool animated);
    // The tile of the last go-to, waiting or done; hasTarget() is false
    // before the first.
    const WorldPoint& getTarget() const { return target; }
    bool hasTarget() const { return targetSet; }
    void goToHome(bool animated);
    void showAllScreen();
    void showNormalScreen();
    bool isHomeShowing();
    // (0, 0, 0) and (0, 0) without a background layer.
    WorldPoint getScreenCenterCoordinate();
    engine::Vec2 getScreenCenterPos();
    // Forwarded, or kept for the ready step.
    void showMoveCity(const WorldPoint& from, const WorldPoint& to);
    // The world map tutorial popup, once, a second after the switch.
    void showTutorialWindow();

    // --- Sheets and the ready step ---
    void initResource();
    // Animation sheets present, counted once per process (a count of 0 is
    // counted again).
    static int getAnimationCount();
    void loadingMapResourceFinished(engine::Texture* texture);
    void loadingDataResourceFinished(engine::Texture* texture);
    void loadingAnimationResourceFinished(engine::Texture* texture);
    // Replays the waiting go-to, else the waiting city move, once every
    // sheet is in.
    void afterResourceInited();
    void initAnimation();

    void onShowTileWindow(const engine::Notice& object);
    void onIdleGuideUserTouchEvent(const engine::Notice& object);
    void updateIdleGuide(float dt);

    // State, for the screens and tests that read it.
    bool isAnimationInited() const { return animationInited; }
    bool hasPendingGoTo() const;
    const WorldPoint& getPendingGoToTile() const { return pendingGoToTile; }
    const WorldPoint& getPendingMoveCityFrom() const { return pendingMoveCityFrom; }
    const WorldPoint& getPendingMoveCityTo() const { return pendingMoveCityTo; }
    const std::vector<std::shared_ptr<AsyncImageLoader>>& getResourceLoaders() const { return resourceLoaders; }
    int64_t getLastUserTouchTime() const { return lastUserTouchTime; }
    int getIdleGuideSeconds() const { return idleGuideSeconds; }

protected:
    WorldMapLayer();

private:
    static constexpr float kNoTile = std::numeric_limits<float>::max();

    // The march sprite under the touch took the tap by opening its popup.
    bool openMarchUnder(engine::Touch* touch);

    int mapResourceCount = 0;
    int dataResourceCount = 0;
    int animationResourceCount = 0;
    bool animationInited = false;
    WorldMapBackgroundLayer* backgroundLayer = nullptr;
    WorldWindowLayer* windowLayer = nullptr;
    WorldPoint pendingGoToTile{kNoTile, kNoTile, kNoTile};
    WorldPoint pendingMoveCityFrom;
    WorldPoint pendingMoveCityTo;
    std::vector<std::shared_ptr<AsyncImageLoader>> resourceLoaders;
    // The last moment the player was seen active, on the steady clock.
    int64_t lastUserTouchTime = 0;
    int idleGuideSeconds = 0;
    WorldPoint target;
    bool targetSet = false;
};
