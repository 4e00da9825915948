#pragma once
// The bottom button bar of the main scene (tag, local z-order and
// touch-chain priority 9011): for now the frame the scene places and
// drives; its buttons come with the bar's own widget.
//
// GL thread only.

#include "View/TouchChainNodeLayer.h"

class MenuBottomLayer : public TouchChainNodeLayer {
public:
    static constexpr int kTag = 9011;

    static MenuBottomLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Visible, or invisible; nothing else.
    void showWorldMapAllMenu();
    void hideWorldMapAllMenu();
    // Hands the mode change to the bar's widget (none yet); the mode is kept.
    void switchSceneMode();
    // The mode of the last switch; -1 before the first.
    int getLaidOutMode() const { return laidOutMode; }

protected:
    MenuBottomLayer() = default;

private:
    int laidOutMode = -1;
};
