#pragma once
// The items that serve VIP: the VIP point items with a bar of the player's
// progress from the current to the next level, or the VIP activation items.
// changeViewFor picks the kind and asks for the player's items ("gil") behind
// a spinner over a dimmed screen; the wait ends on the item list, on the
// refusal of that request or after 30 s. The items shown are chosen by
// shownItem: held items with the use button, others up to the stronghold's
// level with buy and use; the item screens' list draws them and buys and
// uses. A points view closes itself once a promotion is open.
//
// Made by create() (null when init fails); the main scene owns it under its
// tag once it is added. GL thread only.

#include <memory>
#include <utility>
#include <vector>

#include "Constants/ui/widget_util.h"
#include "View/RequestWait.h"
#include "View/TouchChainMiddleLayer.h"
#include "View/Widget/ItemWidget.h"
#include "core/Notice.h"

class AsyncImageLoader;
class ItemDesc;
class ItemTableViewLayer;
namespace engine {
class ColorLayer;
class Texture;
class Widget;
}  // namespace engine

class VipItemLayer : public TouchChainMiddleLayer {
public:
    static constexpr int kTag = 1400;
    static constexpr float kPanelHeight = 145;
    static constexpr float kNoticeHeight = 76;

    enum VipItemType : int {
        POINTS = 0,      // VIP point items (view type 4)
        ACTIVATION = 1,  // VIP activation items (view type 6)
    };

    struct Names {
        static constexpr const char* kNotice = "Label_4";      // notice widget: the kind's notice
        static constexpr const char* kLeftLevel = "Label_15";   // points panel: "VIP%d"
        static constexpr const char* kRightLevel = "Label_16";
        static constexpr const char* kLeftPoints = "Label_17";  // points panel: "(%s)"
        static constexpr const char* kRightPoints = "Label_18";
        static constexpr const char* kPoints = "Label_19";      // points panel: the player's points
        static constexpr const char* kBar = "ProgressBar_21";
    };

    // Whether the item is listed for the kind, and with which button; S is
    // the stronghold's level.
    static std::pair<bool, ItemWidget::ButtonMode> shownItem(const std::shared_ptr<ItemDesc>& desc, VipItemType kind,
                                                             int strongholdLevel);

    static VipItemLayer* create();
    ~VipItemLayer() override;

    bool init() override;
    bool onClick(engine::Touch* touch) override;

    void changeViewFor(VipItemType kind);
    void onItemListUpdated(const engine::Notice& sender);
    void loadingResourceFinished(engine::Texture* texture);
    void doUpdateItemsView();

    VipItemType getKind() const { return kind; }
    bool isWaiting() const { return wait.isWaiting(); }
    engine::Sprite* getSpinner() const { return wait.getSpinner(); }
    engine::ColorLayer* getDim() const { return dim; }
    engine::Widget* getPointsPanel() const { return pointsPanel; }
    engine::Widget* getNotice() const { return notice; }
    // The item list, made on the first update that reaches it.
    ItemTableViewLayer* getItemList() const { return itemList; }
    // The space above the list the last update left.
    float getListTop() const { return listTop; }

protected:
    VipItemLayer() = default;

private:
    void endWait();

    WidgetPoolList pool;
    engine::Widget* background = nullptr;
    engine::Widget* notice = nullptr;
    engine::Widget* pointsPanel = nullptr;
    engine::ColorLayer* dim = nullptr;
    VipItemType kind = POINTS;
    RequestWait wait{RequestWait::Spinner::Centred};
    std::shared_ptr<AsyncImageLoader> sheetLoader;
    bool sheetLoaded = false;
    ItemTableViewLayer* itemList = nullptr;
    float listTop = 0;
};
