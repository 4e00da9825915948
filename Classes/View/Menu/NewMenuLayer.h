#pragma once
// The HUD of the main scene (tag, local z-order and touch-chain priority
// 9010): for now the frame the scene places and drives. Its profile,
// resource, status and map panels come with the HUD's own work; until then
// it takes no tap.
//
// GL thread only.

#include "View/TouchChainNodeLayer.h"

class NewMenuLayer : public TouchChainNodeLayer {
public:
    static constexpr int kTag = 9010;

    static NewMenuLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Starts the entrance animations; nothing after the first time.
    void showAnimation();
    bool hasShownAnimation() const { return animationShown; }
    // Re-lays the HUD for the main scene's current mode.
    void switchSceneMode();
    // The mode the HUD was last laid out for; -1 before the first time.
    int getLaidOutMode() const { return laidOutMode; }
    // Show or hide the world-map menus; nothing while the HUD has no world
    // menu widget.
    void showWorldMapAllMenu();
    void hideWorldMapAllMenu();
    bool isAllMenuShown() const { return allMenuShown; }

protected:
    NewMenuLayer();

private:
    bool animationShown = false;
    bool allMenuShown = true;
    int laidOutMode = -1;
};
