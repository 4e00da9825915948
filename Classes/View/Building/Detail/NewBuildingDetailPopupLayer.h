#pragma once
// The detail popup of a building type or a technology: a dark mask, a window
// with the name and a close button, and the detail list inside it.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include "View/TouchChainNodeLayer.h"

class NewBuildingDetailScrollLayer;
namespace engine {
class Button;
class ColorLayer;
class Widget;
}  // namespace engine

class NewBuildingDetailPopupLayer : public TouchChainNodeLayer {
public:
    static NewBuildingDetailPopupLayer* create();

    ~NewBuildingDetailPopupLayer() override;

    bool init() override;
    bool isWindowShowing() override;
    // Every tap lands on the full-screen window; only the close button acts.
    bool onClick(engine::Touch* touch) override;

    // The scene's popup, shown; null without a main scene.
    static NewBuildingDetailPopupLayer* getPopupLayer();
    // Nothing for an id of 0 or below.
    static void showScienceDetailInfo(int technologyId);
    // Nothing when both are 0 or below. The id only finds the level; the
    // type decides what is shown.
    static void showBuildingDetailInfo(int buildingId, int buildingType);

    void closeLayer();
    void showScienceDetailInfoWindow(int technologyId);
    void showBuildingDetailInfoWindow(int buildingId, int buildingType);

    int getDetailBuildingId() const { return detailBuildingId; }
    int getDetailBuildingType() const { return detailBuildingType; }
    int getDetailScienceId() const { return detailScienceId; }
    engine::Widget* getWindowWidget() const { return windowWidget; }
    engine::ColorLayer* getMask() const { return mask; }
    NewBuildingDetailScrollLayer* getDetailList() const { return detailList; }

protected:
    NewBuildingDetailPopupLayer() = default;

    // The window, its mask and close button; false when it could not be read.
    bool showWindow();
    void showDetailList(int id, int type, bool technology);

    engine::ColorLayer* mask = nullptr;
    engine::Widget* windowWidget = nullptr;
    engine::Button* closeButton = nullptr;
    NewBuildingDetailScrollLayer* detailList = nullptr;
    int detailBuildingId = 0;
    int detailBuildingType = 0;
    int detailScienceId = 0;
};
