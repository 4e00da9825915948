#pragma once
// The privileges of every VIP level as pages swiped sideways, one per level,
// with a strip of page lights. Each page tells what separates the player
// from its level: the current level with its active state and, when not
// active, the activation offer; for higher levels the lock and the points
// still needed with an offer to gain points. A page is built the first time
// it or a neighbour is shown. init fails without a VIP record.
//
// Made by create() (null when init fails); the main scene owns it under its
// tag once it is added. GL thread only.

#include "Constants/ui/widget_util.h"
#include "View/ScrollLayer.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/UIWidget.h"

namespace engine {
class PageView;
class Widget;
}  // namespace engine

// The privilege lines of one level.
class VipDescScrollView : public ScrollLayer {
public:
    static constexpr const char* kRowLayout = "new/vip_new_09_1";
    static constexpr float kRowHeight = 32;

    static VipDescScrollView* create(int level);
    ~VipDescScrollView() override;
    bool init() override;
    bool onClick(engine::Touch* touch) override;

    const std::vector<engine::Widget*>& getRows() const { return rows; }

protected:
    explicit VipDescScrollView(int level) : level(level) {}

private:
    int level = 0;
    std::vector<engine::Widget*> rows;
};

// One page: the level's badge, state, offer and privilege lines.
class VipInfoWidget : public UIWidget {
public:
    static constexpr const char* kLayout = "new/vip_new_07_1";
    static constexpr float kWidth = 470;
    static constexpr float kBottomMargin = 210;
    static constexpr float kInnerMargin = 50;

    struct Names {
        static constexpr const char* kBadge = "Image_3";
        static constexpr const char* kState = "Label_5";        // "200420" active, "200421" not
        static constexpr const char* kCurrent = "Image_14";
        static constexpr const char* kLock = "Image_lock";
        static constexpr const char* kActivation = "Panel_20";  // activation offer
        static constexpr const char* kPoints = "Panel_21";      // points offer
        static constexpr const char* kOfferButton = "Button_16";
        static constexpr const char* kNeedCaption = "Label_27";
        static constexpr const char* kNeed = "Label_26";
    };

    static VipInfoWidget* create(int level);
    ~VipInfoWidget() override;
    bool init() override;

    void refreshView();
    static int getNeedPoints(int points, int level);
    // A tap on the page's offer button opens the VIP items; true when used.
    bool onClick(engine::Touch* touch);

    int getLevel() const { return level; }
    bool isBuilt() const { return built; }
    engine::Widget* getPage() const { return page; }
    VipDescScrollView* getPrivileges() const { return privileges; }

protected:
    explicit VipInfoWidget(int level) : level(level) {}

private:
    int level = 0;
    bool built = false;
    engine::Widget* page = nullptr;
    VipDescScrollView* privileges = nullptr;
    float topMargin = 0;
    float height = 0;
};

class VipInfoPageLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1390;
    static constexpr int kPageTag = 6789;
    static constexpr int kLights = 10;

    static VipInfoPageLayer* create();
    ~VipInfoPageLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void scrollToPage(int page);
    void onPageViewEvent();
    void updatePageView(int page);
    void updateIndicators(int light);

    engine::PageView* getPageView() const { return pageView; }
    engine::Widget* getNotice() const { return notice; }
    engine::Widget* getStrip() const { return strip; }
    VipInfoWidget* getPageWidget(int page) const;
    int getLevelCount() const { return levelCount; }

protected:
    VipInfoPageLayer() = default;

private:
    engine::Widget* background = nullptr;
    engine::Widget* notice = nullptr;
    engine::Widget* strip = nullptr;
    engine::PageView* pageView = nullptr;
    int levelCount = 0;
};
