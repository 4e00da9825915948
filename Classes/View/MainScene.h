#pragma once
// The main scene as the owner of the top-level touch chain: it forwards the
// engine's touch phases to its chain while touch forwarding is on, and opens
// and closes the screens that have no fixed tag. A screen opened here takes
// the next number of the scene's counter (2000, 2002, ... 7998, then 2000
// again) as its priority, tag and drawing order, and every other node of the
// chain is hidden.
//
// GL thread only.

#include <string>
#include <vector>

#include "2d/Scene.h"
#include "Constants/ResourceType.h"
#include "base/Value.h"
#include "View/TouchChainOwner.h"

namespace engine {
class EventListenerTouchAllAtOnce;
}

class PopupLayer;

class MainScene : public engine::Scene, public TouchChainOwner {
public:
    static constexpr int kFirstLayerPriority = 2000;
    static constexpr int kLastLayerPriority = 7998;
    // Priorities of the screens of the screen stack.
    static constexpr int kFirstUILayerPriority = 11;
    static constexpr int kLastUILayerPriority = 8999;

    static MainScene* create();

    ~MainScene() override;
    bool init() override;
    bool isInited() const { return inited_; }

    // Touch forwarding off and on.
    virtual void pauseGame();
    virtual void resumeGame();
    // Touch forwarding on, whatever the argument.
    virtual void setTouchChainEnabled(bool enabled);
    bool isTouchForwarding() const { return touchForwarding_; }

    virtual void onTouchesBegan(const Touches& touches, engine::Event* event);
    virtual void onTouchesMoved(const Touches& touches, engine::Event* event);
    virtual void onTouchesEnded(const Touches& touches, engine::Event* event);
    virtual void onTouchesCancelled(const Touches& touches, engine::Event* event);

    // Opens the screen on top of the others; nothing for null.
    void openLayer(TouchChainNode* node);
    // Closes the screen of that tag (nothing for a tag of 0 or below or
    // without such a child) and shows the screen opened last before it.
    void doCloseLayer(int tag);
    // The same on the next frame.
    void doCloseLayerLater(int tag);

    // The window host and the fixed screens the UI facade opens; they come
    // with the scene's screens and do nothing until then.
    void setPopupLayer(PopupLayer* host) { popupLayer_ = host; }
    virtual PopupLayer* getPopupLayer() { return popupLayer_; }
    virtual void showRechargeLayer() {}
    virtual void showTaskDetailLayer(int questId) {}
    virtual void showUpgradeBuildingShopLayer(int itemId, int count) {}
    virtual void showResourceShopLayer(const std::vector<ResourceType>& types) {}
    // The result window of using several items at once.
    virtual void showUseAllSuccessWindow(const engine::ValueMap& data) {}
    // The icon of a task list's type, as the task screens draw it.
    virtual std::string getTaskTypeIcon(int type) { return std::string(); }

protected:
    MainScene() = default;

private:
    int nextLayerPriority();

    bool inited_ = false;
    bool touchForwarding_ = true;
    int layerCounter_ = 0;
    engine::EventListenerTouchAllAtOnce* touchListener_ = nullptr;
    PopupLayer* popupLayer_ = nullptr;
};
