#pragma once
// The title bar of the main scene's open screens (tag, local z-order and
// touch-chain priority 9001), layout "new/interface_new_06_1": the title of
// the screen on top, a back button that asks the scene to close it, and the
// player's gems with a recharge button. It keeps a stack of title entries,
// one per open screen: closing a screen pops its entry and brings back the
// title and the look of the one below; the bar hides when no entry is left.
//
// The main scene makes one bar and keeps it; screens reach it only through
// the static operations, which do nothing without a running main scene or
// bar. The gem count refreshes on "ui_resource_updated" and on every
// fifteenth frame. GL thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "View/TouchChainNodeLayer.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

class MainScene;

struct MenuInfo {
    // Language key of the title; may be empty.
    std::string titleKey;
    // The bar shows while this entry is on top.
    bool showBar = false;
    // Only the back button shows while this entry is on top.
    bool backButtonOnly = false;
};

class UIMenuTopLayer : public TouchChainNodeLayer {
public:
    static constexpr int kTag = 9001;
    static constexpr const char* kLayout = "new/interface_new_06_1";
    // The layout's children the bar uses.
    static constexpr const char* kTitle = "Label_8";
    static constexpr const char* kCaption = "Label_5";
    static constexpr const char* kGemCount = "Label_6";
    static constexpr const char* kBackButton = "Button_3";
    static constexpr const char* kRechargeButton = "Button_4";
    static constexpr const char* kGemImage = "Image_2";
    // The gem count refreshes on every this many frames.
    static constexpr int kRefreshFrames = 15;

    static UIMenuTopLayer* create();
    ~UIMenuTopLayer() override;

    // On the running main scene's bar; nothing without one. Pushes the entry
    // with the key's text as title and applies it.
    static void addUIMenu(const std::string& titleKey, bool showBar, bool backButtonOnly);
    // Pushes a copy of the top entry; the title and the bar's look stay.
    // Nothing with an empty stack.
    static void addUIMenuTopCopy();
    // Shows the bar with the key's text as title and the key in the top
    // entry, whose flags stay as they were and are not applied; nothing with
    // an empty stack.
    static void setUIMenu(const std::string& titleKey);

    bool init() override;
    void update(float dt) override;
    // The back and recharge buttons; false while hidden or off the bar.
    bool onClick(engine::Touch* touch) override;

    // Applies the top entry: shown as a chain node with the parts the entry
    // asks for, or hidden as one. The title and the back button stay.
    void showOrHide();
    // Pops the top entry and applies the next with its title, or hides the bar.
    void goBack();
    bool hasMenu() const { return !menuStack.empty(); }
    const std::vector<MenuInfo>& getMenuStack() const { return menuStack; }
    // The gem count from the player's city; nothing without one.
    void updateResource();
    MainScene* getMainScene() const;

    // The title shown now ("" before the first).
    std::string getTitleText() const;
    double getShownGems() const { return shownGems; }
    engine::Widget* getRootWidget() const { return rootWidget; }

protected:
    UIMenuTopLayer() = default;

private:
    void hideBar();
    void showBar();
    void setTitle(const std::string& key);

    engine::Widget* rootWidget = nullptr;
    engine::Text* titleText = nullptr;
    engine::Text* captionText = nullptr;
    engine::Text* gemCountText = nullptr;
    engine::Button* backButton = nullptr;
    engine::Button* rechargeButton = nullptr;
    double shownGems = 0;
    std::vector<MenuInfo> menuStack;
    int32_t frameCounter = 0;
    // The title before the layout's text child exists.
    std::string shownTitle;
};
