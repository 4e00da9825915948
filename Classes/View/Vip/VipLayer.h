#pragma once
// The VIP overview: a top panel with the VIP level, the points bar towards
// the next level and the two buttons (gain points or promote; activate), a
// status block with the VIP time left, level, points, next-login points and
// login streak, and between them the grid of all levels, whose tiles open the
// privilege pages. init asks for the VIP state ("gvi") behind a spinner that
// ends on the answer or after 30 s; every "ui_vip_info_updated" redraws the
// screen and the status rows follow the clock every second.
//
// Made by create() (null when init fails); the main scene owns it under its
// tag once it is added. GL thread only.

#include <vector>

#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "core/Notice.h"

namespace engine {
class Widget;
}

// The grid of the VIP levels, six tiles a row, and the footer.
class VipScrollLayer : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "vip_new_02_1";
    static constexpr const char* kFooterLayout = "vip_new_05_1";
    static constexpr int kColumns = 6;

    static VipScrollLayer* create();
    ~VipScrollLayer() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void refreshView(float top, float bottom);
    void initWidgets();
    // The tile of a level ("Panel_vip%d" of its row), or null.
    engine::Widget* getTile(int level) const;
    const std::vector<engine::Widget*>& getRows() const { return rows; }

protected:
    VipScrollLayer() = default;

private:
    void sizeToBorders();

    std::vector<engine::Widget*> rows;
    engine::Widget* footer = nullptr;
};

class VipLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1380;
    static constexpr int kStatusRows = 5;

    struct Names {
        static constexpr const char* kLevelPanel = "Panel_2";
        static constexpr const char* kTips = "Label_tips";
        static constexpr const char* kCaption = "Label_14";
        static constexpr const char* kPointsButton = "Button_24";
        static constexpr const char* kActivateButton = "Button_25";
        static constexpr const char* kLeftLevel = "Label_15";
        static constexpr const char* kLeftPoints = "Label_17";
        static constexpr const char* kRightLevel = "Label_16";
        static constexpr const char* kRightPoints = "Label_18";
        static constexpr const char* kBar = "ProgressBar_21";
        static constexpr const char* kPoints = "Label_19";
        static constexpr const char* kStatusCaption = "Label_10";
        static constexpr const char* kStatusIcon = "Image_8";
        static constexpr const char* kRowTitle = "Label_5";
        static constexpr const char* kRowValue = "Label_6";
    };

    static VipLayer* create();
    ~VipLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void refreshUI();
    void initTop();
    void doUpdateTop();
    void initStatusWidgets();
    void doUpdateStatusWidgets();
    void initScrollLayer();
    void doUpdateScrollLayer();
    void onVipInfoUpdated(const engine::Notice& sender);
    void updatePerSecond(float dt);

    engine::Widget* getTop() const { return top; }
    engine::Widget* getStatusHeader() const { return statusHeader; }
    const std::vector<engine::Widget*>& getStatusRows() const { return statusRows; }
    VipScrollLayer* getListLayer() const { return listLayer; }

protected:
    VipLayer() = default;

private:
    engine::Widget* background = nullptr;
    VipScrollLayer* listLayer = nullptr;
    engine::Widget* top = nullptr;
    engine::Widget* statusHeader = nullptr;
    std::vector<engine::Widget*> statusRows;
};
