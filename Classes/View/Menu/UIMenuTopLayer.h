#pragma once
// The title bar of the main scene's open screens (tag, local z-order and
// touch-chain priority 9001). It keeps a stack of title entries, one per
// open screen: closing a screen pops its entry and brings back the look of
// the one below; the bar hides when no entry is left. The bar's layout,
// back and recharge buttons and gem count come with the HUD's own work;
// until then it takes no tap.
//
// GL thread only.

#include <string>
#include <vector>

#include "View/TouchChainNodeLayer.h"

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

    static UIMenuTopLayer* create();

    // On the running main scene's bar; nothing without one. Pushes the entry
    // with the key's text as title and applies it.
    static void addUIMenu(const std::string& titleKey, bool showBar, bool backButtonOnly);
    // Pushes a copy of the top entry; nothing with an empty stack.
    static void addUIMenuTopCopy();
    // Shows the bar with the key's text as title and the key in the top
    // entry, whose flags stay as they were; nothing with an empty stack.
    static void setUIMenu(const std::string& titleKey);

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Applies the top entry: shown as a chain node when it asks for the bar,
    // else hidden as one.
    void showOrHide();
    // Pops the top entry and applies the next, or hides the bar.
    void goBack();
    bool hasMenu() const { return !menuStack.empty(); }
    const std::vector<MenuInfo>& getMenuStack() const { return menuStack; }
    // The title shown now.
    const std::string& getTitleText() const { return titleText; }

protected:
    UIMenuTopLayer() = default;

private:
    void push(const MenuInfo& entry);
    void hideBar();

    std::vector<MenuInfo> menuStack;
    std::string titleText;
};
