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

#include <climits>
#include <functional>
#include <map>
#include <memory>

#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"

class AsyncImageLoader;

namespace engine {
class Button;
class ColorLayer;
class Texture;
class Widget;
}  // namespace engine

// The scrolling grid of hero portraits.
class HeroHeadsItemsLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/lords_new_16_1";
    static constexpr float kRowHeight = 280;
    static constexpr float kBottomBorder = 245;
    static constexpr int kNoHead = INT_MAX;
    static constexpr float kSelectSeconds = 0.3f;

    static HeroHeadsItemsLayer* create();
    HeroHeadsItemsLayer() = default;
    bool init() override;
    // The first portrait hit is selected (animated) and the tap taken.
    bool onClick(engine::Touch* touch) override;
    void updateHeads();
    engine::Widget* getHeadWidget(int head) const;
    void selectHead(int head, bool animated);
    void shrinkHead(int head, bool animated);
    void enlargeHead(int head, bool animated);
    int getSelectedHead() const { return selectedHead; }
    const std::map<int, engine::Widget*>& getHeadWidgets() const { return headWidgets; }

private:
    void scaleHead(int head, float scale, bool animated);

    std::map<int, engine::Widget*> headWidgets;
    int selectedHead = kNoHead;
};

class HeroHeadsLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kLayout = "new/general_4_1";
    static constexpr const char* kBottomLayout = "new/mission_new_06_1";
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
    void onRecruitHeroOK(void* object);
    static int getItemCount();
    static int getItemPrice();

    Mode getMode() const { return mode; }
    engine::Widget* getRootWidget() const { return rootWidget; }
    engine::Widget* getBottomWidget() const { return bottomWidget; }
    engine::Button* getCommandButton() const { return commandButton; }
    HeroHeadsItemsLayer* getItemsLayer() const { return itemsLayer; }
    engine::ColorLayer* getMaskLayer() const { return maskLayer; }

    // Runs when the portrait change goes ahead, before the request.
    std::function<void()> onChangeHeroHead = [] {};

protected:
    HeroHeadsLayer() = default;

    HeroHeadsItemsLayer* itemsLayer = nullptr;
    engine::Widget* rootWidget = nullptr;
    engine::Widget* bottomWidget = nullptr;
    engine::Button* commandButton = nullptr;
    Mode mode = CHANGE;
    engine::ColorLayer* maskLayer = nullptr;
    std::shared_ptr<AsyncImageLoader> imageLoader;
};
