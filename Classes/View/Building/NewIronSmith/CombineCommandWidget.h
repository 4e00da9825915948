#pragma once
// The upper panel of the combine screen: from the bottom a tab bar
// (materials, gems), a command bar (get more, combine, help) and a view of
// the chosen stack as four inputs of one colour turning into one of the next
// colour. It keeps the mode and the chosen id, tells whether the choice can
// be combined (four of a colour below the top one) and plays the particle
// effects; its buttons and tab change call back into the screen.
//
// Made by create() (null when init fails). GL thread only.

#include <functional>
#include <limits>
#include <string>

#include "View/Widget/UIWidget.h"

namespace engine {
class Button;
}

class CombineCommandWidget : public UIWidget {
public:
    enum Mode : int { MATERIAL = 0, GEM = 1 };
    static constexpr int kNoneComposed = std::numeric_limits<int>::max();
    static constexpr int kTopColor = 5;
    static constexpr int kPerCombine = 4;
    static constexpr int kFinaleTag = 3000;
    static constexpr int kReadyTag = 4000;
    static constexpr int kCombineTag = 5000;

    // What the chosen stack shows.
    struct Info {
        bool valid = false;
        std::string icon;
        std::string nextIcon;
        std::string name;
        int count = 0;
        int color = 0;
    };

    // Colours 0 to 4 combine into the next; any other colour is none to combine.
    static bool isCombinableColor(int color) { return color >= 0 && color < kTopColor; }

    static CombineCommandWidget* create();
    ~CombineCommandWidget() override;

    bool init() override;
    bool onClick(engine::Touch* touch);
    // False (nothing changed) for the current mode without force.
    bool changeMode(Mode mode, int composedId, bool force);
    void updateCommand(int composedId);
    void clear();
    Mode getMode() const { return mode; }
    int getComposedId() const { return composedId; }
    Info getInfo() const;
    bool canCombine() const;
    void updateCombineWidget();
    void updateCommandWidget();
    void updateTabWidget();
    void initParticles();
    void playCombineReadyEffect(bool on);
    void playCombineEffect();
    void disableAll(bool disable);

    engine::Widget* getCombineView() const { return combineWidget; }
    engine::Widget* getCommandBar() const { return commandWidget; }
    engine::Widget* getTabBar() const { return tabWidget; }
    engine::Button* getGetButton() const { return getButton; }
    engine::Button* getCombineButton() const { return combineButton; }
    engine::Button* getHelpButton() const { return helpButton; }
    engine::Widget* getMaterialTab() const { return materialTab; }
    engine::Widget* getGemTab() const { return gemTab; }

    std::function<void()> onGetClicked = [] {};
    std::function<void()> onCombineClicked = [] {};
    std::function<void()> onHelpClicked = [] {};
    std::function<void()> onTabClicked = [] {};

protected:
    CombineCommandWidget() = default;

    void fillSlot(const std::string& slotName, int color, const std::string& icon);

    Mode mode = MATERIAL;
    engine::Widget* combineWidget = nullptr;
    engine::Widget* commandWidget = nullptr;
    engine::Widget* tabWidget = nullptr;
    engine::Button* getButton = nullptr;
    engine::Button* combineButton = nullptr;
    engine::Button* helpButton = nullptr;
    engine::Widget* materialTab = nullptr;
    engine::Widget* gemTab = nullptr;
    int composedId = kNoneComposed;
    bool particlesMade = false;
};
