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

#include <functional>

#include "View/Lord/HeadsPickerLayer.h"

// The scrolling grid of portraits, four to a row.
class LordHeadsItemsLayer : public HeadsItemsLayer {
public:
    static constexpr const char* kRowLayout = "new/lords_new_15_1";
    static constexpr float kRowHeight = 130;

    static LordHeadsItemsLayer* create();
    LordHeadsItemsLayer() = default;
    // Selects the portrait tapped; never takes the touch.
    bool onClick(engine::Touch* touch) override;

    // Fills the grid and selects the own portrait; nothing without an own profile.
    void updateHeads();
    void selectHead(int head);
};

class LordHeadsLayer : public HeadsPickerLayer {
public:
    static constexpr int kPortraitItem = 1000043;

    static LordHeadsLayer* create();

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Builds the grid on the first call; later calls keep it and its selection.
    void updateHeads();
    void closeSelf();

    LordHeadsItemsLayer* getItemsLayer() const { return itemsLayer; }

    // Run before the portrait change request; does nothing until an opener sets it.
    std::function<void()> onChangeLordHead = [] {};

protected:
    LordHeadsLayer() = default;

private:
    void sendChange(bool useItem);

    LordHeadsItemsLayer* itemsLayer = nullptr;
};
