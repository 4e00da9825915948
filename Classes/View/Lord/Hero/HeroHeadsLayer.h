#pragma once
// The hero portrait picker: a grid of the shipped hero portraits, three to a
// row, with the hero's own selected. In the change mode the command sends
// the change ("mhh") with the portrait item, or after a diamond confirm
// without one, and closes the picker; in the recruit mode it asks to confirm
// and recruits a new hero with the portrait under a spinner and a mask, which
// ends on the recruitment (the picker closes, the dead hero screen too, and
// the hero screen opens), the refusal or a time-out.
//
// Made by create() (null when init fails); the UI manager owns it once
// opened. Every member starts from its default, or 0, false or null. GL
// thread only.

#include <functional>
#include <memory>

#include "View/LifeToken.h"
#include "View/Lord/HeadsPickerLayer.h"
#include "core/Notice.h"

class AsyncImageLoader;

namespace engine {
class ColorLayer;
class Texture;
}  // namespace engine

// The scrolling grid of hero portraits.
class HeroHeadsItemsLayer : public HeadsItemsLayer {
public:
    static constexpr const char* kRowLayout = "new/lords_new_16_1";
    static constexpr float kRowHeight = 280;
    static constexpr float kSelectSeconds = 0.3f;

    static HeroHeadsItemsLayer* create();
    HeroHeadsItemsLayer() = default;
    // The first portrait hit is selected (animated) and the tap taken.
    bool onClick(engine::Touch* touch) override;
    void updateHeads();
    void selectHead(int head, bool animated);
    void shrinkHead(int head, bool animated);
    void enlargeHead(int head, bool animated);

private:
    void scaleHead(int head, float scale, bool animated);
};

class HeroHeadsLayer : public HeadsPickerLayer {
public:
    static constexpr const char* kRecruitOk = "HeroHeadsLayerRecruitHeroOK";
    static constexpr int kPortraitItem = 1000041;
    enum Mode : int { CHANGE = 0, RECRUIT = 1 };

    static HeroHeadsLayer* create();
    ~HeroHeadsLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // Keeps the mode and loads the hero sheet; nothing once the grid exists.
    void updateHeads(Mode heads);
    void loadingResourceFinished(engine::Texture* texture);
    void doChangeHead();
    void doRecruit();
    void onRecruitHeroOK(const engine::Notice& object);
    static int getItemCount();
    static int getItemPrice();

    Mode getMode() const { return mode; }
    HeroHeadsItemsLayer* getItemsLayer() const { return itemsLayer; }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }

    // Runs right before the portrait change is sent.
    std::function<void()> onChangeHeroHead = [] {};

protected:
    HeroHeadsLayer() = default;

    HeroHeadsItemsLayer* itemsLayer = nullptr;
    Mode mode = CHANGE;
    engine::ColorLayer* maskLayer = nullptr;
    std::shared_ptr<AsyncImageLoader> imageLoader;
    LifeToken life;
};
