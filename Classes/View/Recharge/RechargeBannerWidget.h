#pragma once
// The shop's strip of rich packs (type 2) that the settings, mail and
// alliance screens put under the resource bar: one "recharge_ad_1" page per
// pack (by group), sliding to the next every 5.5 s; a tap on a page's
// "Button_a" opens that pack's full-screen window, whose buy button buys it.
//
// Every banner shows the same page: the page index is shared, and one step
// notification "ui_recharge_banner_update" steps every banner on stage once
// and advances the index once, whichever banner's timer posted it (only the
// oldest banner on stage posts). Leaving the stage empties a banner's pages:
// it then neither steps nor answers taps. GL thread only.

#include <vector>

#include "View/Widget/UIWidget.h"
#include "core/Notice.h"

namespace engine {
class Node;
class Touch;
}  // namespace engine

class RechargeBannerWidget : public UIWidget {
public:
    static constexpr const char* kPageLayout = "recharge_ad_1";
    static constexpr const char* kStepEvent = "ui_recharge_banner_update";
    static constexpr float kHeight = 110;
    static constexpr float kStepDelay = 5.0f;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr int kRechargeSource = 7;

    // A rich pack is held and the screen is at least 1.5 times as high as wide.
    static bool canShowBanner();
    // A screen of that size is tall enough for a banner.
    static bool fitsScreen(float width, float height);
    // 110 when a banner can be shown, else 0.
    static float getBannerHeight();
    // A filled banner under the resource bar of the host, at z-order 500.
    static RechargeBannerWidget* addBanner(engine::Node* host);
    static RechargeBannerWidget* create();

    ~RechargeBannerWidget() override;
    bool init() override;
    void onExit() override;

    // The pages and the step timer; nothing while pages exist.
    void updateBanner();
    void updateBannerPosition();
    // One slide of this banner's pages (the shared index is advanced by the
    // step notification's handler, once for every banner).
    void onRechargeBannerUpdate(const engine::Notice& object);
    bool onClick(engine::Touch* touch);

    const std::vector<engine::Widget*>& getPages() const { return pages; }
    // The page current in every banner of n pages.
    static int currentPage(int pageCount);
    static int getSharedIndex();

protected:
    RechargeBannerWidget() = default;

private:
    void stopObserving();
    static void stepAll();

    std::vector<engine::Widget*> pages;
};
