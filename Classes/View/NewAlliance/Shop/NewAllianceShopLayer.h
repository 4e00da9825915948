#pragma once
// The alliance shop: the player's contribution (the currency of purchases)
// with a button to the contribution window, and the list of the shop's
// entries. The header and list are built on the first refresh once the
// shop's atlases are in; each opening and each change of the membership
// rewrites the contribution. A player without an alliance sees the bare page.
// Every member starts from its default, or 0, false or null.
//
// Made by create() (null when init fails); the main scene owns it once it is
// added. GL thread only.

#include <memory>

#include "Constants/ui/widget_util.h"
#include "core/Notice.h"
#include "ui/Widget.h"
#include "View/TouchChainMiddleLayer.h"

class AsyncImagesLoader;
class NewAllianceShopListLayer;

class NewAllianceShopLayer : public TouchChainMiddleLayer {
public:
    static constexpr const char* kHeaderLayout = "new/league_main_01_shop01_1";

    static NewAllianceShopLayer* create();
    ~NewAllianceShopLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    // The opener's refresh, run on every opening.
    void updateShop();
    void loadingResourceFinished();
    void onMemberInfoUpdated(const engine::Notice& object);
    void updateContribution();

    engine::Widget* getHeaderWidget() const { return headerWidget; }
    NewAllianceShopListLayer* getListLayer() const { return listLayer; }
    bool hasImagesLoader() const { return static_cast<bool>(imagesLoader); }

protected:
    NewAllianceShopLayer() = default;

private:
    engine::Widget* frameWidget = nullptr;
    engine::Widget* headerWidget = nullptr;
    engine::Widget* contributionButton = nullptr;
    NewAllianceShopListLayer* listLayer = nullptr;
    std::shared_ptr<AsyncImagesLoader> imagesLoader;
    WidgetPoolList pool;
};
