#pragma once
// The alliance gift screen: the gift level with its experience bar, the
// clear-all button (shown only while any gift exists) and the gift list.
// Opening asks for the gifts ("gagiftl" page 0) under a turning sprite and a
// dim mask; the list is built once the league and city-buff sheets are
// loaded. Clear-all sends "cag" mode 1 with a sprite turning on its button.
// Each wait ends on its answer, an error answer or a 30 s time-out, and its
// control works again.
//
// Made by create() (null when init fails); the main scene owns it (tag 1134)
// and opens it with updateGift. GL thread only.

#include <cstdint>
#include <memory>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Button;
class ColorLayer;
class Sprite;
class Touch;
class Widget;
}  // namespace engine

class AsyncImagesLoader;
class NewAllianceGiftTableViewLayer;

class NewAllianceGiftLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1134;
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kLevelLayout = "new/league_main_11_gift_01_1";
    static constexpr const char* kCleanUpLayout = "new/league_main_11_gift_02_1";

    static NewAllianceGiftLayer* create();
    ~NewAllianceGiftLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh, run on every opening.
    void updateGift();
    void updateGiftInfo();
    void initTableViewLayer();
    void onGiftListUpdated(const engine::Notice& object);
    void onCleanUpGift(const engine::Notice& object);
    void loadingResourceFinished();

    NewAllianceGiftTableViewLayer* getGiftList() const { return giftList; }
    engine::Widget* getLevelPanel() const { return levelPanel; }
    engine::Widget* getCleanUpBar() const { return cleanUpBar; }
    engine::Button* getCleanUpButton() const { return cleanUpButton; }
    engine::Sprite* getListWaitingSprite() const { return listWait.getSpinner(); }
    engine::Sprite* getCleanUpWaitingSprite() const { return cleanUpWait.getSpinner(); }
    engine::ColorLayer* getDimMask() const { return dimMask; }
    bool isListRequested() const { return listWait.isWaiting(); }
    bool isCleanUpRequested() const { return cleanUpWait.isWaiting(); }
    const std::shared_ptr<AsyncImagesLoader>& getSheetLoader() const { return sheetLoader; }

protected:
    NewAllianceGiftLayer() = default;

private:
    NewAllianceGiftTableViewLayer* giftList = nullptr;
    engine::Widget* frameLayout = nullptr;
    engine::Widget* levelPanel = nullptr;
    engine::Widget* cleanUpBar = nullptr;
    engine::Button* cleanUpButton = nullptr;
    engine::ColorLayer* dimMask = nullptr;
    std::shared_ptr<AsyncImagesLoader> sheetLoader;
    // The gift list under the turning frame in the screen's middle, and the
    // clean-up under a turning frame on its button.
    RequestWait listWait{RequestWait::Spinner::Centred};
    RequestWait cleanUpWait{RequestWait::Spinner::Centred};
    WidgetPoolList pool;
};
