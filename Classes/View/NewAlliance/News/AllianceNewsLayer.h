#pragma once
// The alliance's news: at the top the alliance's news announcement in a small
// scrolling box (or "137101" when there is none), below it the news list
// (AllianceNewsTableViewLayer), asked for once when the screen is built. No
// buttons of its own: the player leaves through the top bar ("137100").
//
// Made by create() (null when init fails); the main scene shows it under tag
// 1750 and owns it once it is added. GL thread only.

#include "View/TouchChainMiddleLayer.h"

class AllianceNewsAnnouncementScrollLayer;
class AllianceNewsTableViewLayer;
namespace engine {
class Touch;
class Widget;
}  // namespace engine

class AllianceNewsLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1750;
    static constexpr const char* kBackgroundLayout = "new/general_4_1";
    static constexpr const char* kTopLayout = "league_news_01_1";
    static constexpr int kListZOrder = 400;
    static constexpr float kBoxGap = 17.5f;
    static constexpr float kBoxWidth = 550;
    static constexpr float kBoxHeight = 110;

    static AllianceNewsLayer* create();
    ~AllianceNewsLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    engine::Widget* getBackground() const { return background; }
    engine::Widget* getTopWidget() const { return topWidget; }
    AllianceNewsAnnouncementScrollLayer* getAnnouncementView() const { return announcementView; }
    AllianceNewsTableViewLayer* getListLayer() const { return listLayer; }

protected:
    AllianceNewsLayer() = default;

private:
    engine::Widget* background = nullptr;
    engine::Widget* topWidget = nullptr;
    AllianceNewsAnnouncementScrollLayer* announcementView = nullptr;
    AllianceNewsTableViewLayer* listLayer = nullptr;
};
