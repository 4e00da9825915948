#pragma once
// The picker of the lord's portrait: a grid of the shipped portraits with
// the own one selected, and a confirm button that sends the change ("muh")
// with a portrait-change item, or after a diamond confirm without one. An
// unchanged portrait is refused with an alert. The picker closes itself once
// the change is sent.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. Every member starts from its default, or 0, false or null. GL thread
// only.

#include <climits>
#include <functional>
#include <map>

#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"

namespace engine {
class Button;
class Widget;
}  // namespace engine

// The scrolling grid of portraits, four to a row.
class LordHeadsItemsLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/lords_new_15_1";
    static constexpr float kRowHeight = 130;
    static constexpr float kBottomBorder = 245;
    static constexpr int kNoHead = INT_MAX;

    static LordHeadsItemsLayer* create();
    LordHeadsItemsLayer() = default;
    bool init() override;
    // Selects the portrait tapped; never takes the touch.
    bool onClick(engine::Touch* touch) override;

    // Fills the grid and selects the own portrait; nothing without an own profile.
    void updateHeads();
    void selectHead(int head);
    int getSelectedHead() const { return selectedHead; }
    const std::map<int, engine::Widget*>& getHeadWidgets() const { return headWidgets; }

private:
    std::map<int, engine::Widget*> headWidgets;
    int selectedHead = kNoHead;
};

class LordHeadsLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kBaseLayout = "new/general_4_1";
    static constexpr const char* kBottomLayout = "new/mission_new_06_1";
    static constexpr int kPortraitItem = 1000043;

    static LordHeadsLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Builds the grid on the first call; later calls keep it and its selection.
    void updateHeads();
    void closeSelf();

    LordHeadsItemsLayer* getItemsLayer() const { return itemsLayer; }
    engine::Button* getCommandButton() const { return commandButton; }

    // Run before the portrait change request; does nothing until an opener sets it.
    std::function<void()> onChangeLordHead = [] {};

protected:
    LordHeadsLayer() = default;

private:
    void sendChange(bool useItem);

    LordHeadsItemsLayer* itemsLayer = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* bottomWidget = nullptr;
    engine::Button* commandButton = nullptr;
};
