#pragma once
// The bottom bar of the main scene (tag, local z-order and touch-chain
// priority 9011): the layer the scene makes once and keeps for the game. It
// holds one MenuBottomWidget, which does all the work, hands it every tap of
// the touch chain and shows or hides with the world map's menus and the chat
// screen ("ui_bottom_menu_to_hide" / "ui_bottom_menu_to_show"). Its guide
// widget "bottom" is where the tutorial finds the bar's buttons.
//
// GL thread only.

#include <cstdint>

#include "View/TouchChainNodeLayer.h"
#include "core/Notice.h"

class MainScene;
class MenuBottomWidget;

class MenuBottomLayer : public TouchChainNodeLayer {
public:
    static constexpr int kTag = 9011;
    static constexpr int32_t kClickEffect = 35075;
    static constexpr int kWidgetZOrder = 500;
    static constexpr const char* kGuideName = "bottom";

    static MenuBottomLayer* create();
    ~MenuBottomLayer() override;

    bool init() override;
    // Makes the widget once.
    void initBottom();
    bool onClick(engine::Touch* touch) override;
    bool onBottomClicked(engine::Touch* touch);
    int32_t getOnClickEffect() override { return kClickEffect; }

    // Visible, or invisible; nothing else.
    void showWorldMapAllMenu();
    void hideWorldMapAllMenu();
    // The widget's mode buttons follow the scene's mode.
    void switchSceneMode();
    // The mode of the last switch; -1 before the first.
    int getLaidOutMode() const { return laidOutMode; }
    // The running main scene's bar drops its tab highlights; nothing without
    // a scene, a bar or its widget. The screens the tabs lead to call it when
    // they close.
    static void unhighlightBottomTabs();
    void onBottomMenuToShow(const engine::Notice& object);
    void onBottomMenuToHide(const engine::Notice& object);
    MainScene* getMainScene() const;

    MenuBottomWidget* getBottomWidget() const { return bottomWidget; }

protected:
    MenuBottomLayer() = default;

private:
    MenuBottomWidget* bottomWidget = nullptr;
    int laidOutMode = -1;
};
