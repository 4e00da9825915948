/*
 * Fills one gem row and sends its taps on. init prepares the layout and the number label,
 * updateItem looks the pack up by id and writes its values, and onClick gives the stored id to
 * onBuyClicked. There is no clock here, so the row changes only when updateItem is called.
 */
#include "View/Recharge/RechargeNormalItemWidget.h"

#include <map>
#include <new>

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Recharge/GiftBagData.h"
#include "View/Recharge/RechargeShared.h"
#include "base/RefCounted.h"

namespace {

// Keyed by pack id, not by the number of gems: 33002 gives "chongzhi_gold03". Ids outside 33000 to
// 33004 have no entry.
const std::map<int, const char*>& gemIcons() {
    static const std::map<int, const char*> icons{{33000, "chongzhi_gold01"},
                                                  {33001, "chongzhi_gold02"},
                                                  {33002, "chongzhi_gold03"},
                                                  {33003, "chongzhi_gold04"},
                                                  {33004, "chongzhi_gold05"}};
    return icons;
}

}  // namespace

RechargeNormalItemWidget* RechargeNormalItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) RechargeNormalItemWidget());
}

bool RechargeNormalItemWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, layoutWidget, kLayout, engine::Vec2(0, 0));
    diamondLabel = recharge_shared::addNumberLabel(ui_get_child_widget(layoutWidget, "Panel_1"), engine::Vec2(133, 153));
    if (layoutWidget != nullptr) setContentSize(layoutWidget->getContentSize());
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void RechargeNormalItemWidget::updateItem(const RechargeContainerItemWidget::ItemInfo& info) {
    const std::shared_ptr<GiftBagData> pack = recharge_shared::pack(info.giftBagId);
    if (pack == nullptr) return;
    // Kept only for a pack that was found, so a tap buys the one on show.
    itemInfo = info;
    const auto icon = gemIcons().find(pack->getId());
    if (icon != gemIcons().end()) game::ui::setImage(layoutWidget, "Image_icon1", icon->second);
    game::ui::setText(layoutWidget, "Label_buy", "B100019");
    recharge_shared::setNumber(diamondLabel, pack->getDiamond());
    game::ui::setRawText(layoutWidget, "Label_number", recharge_shared::localPrice(*pack));
}

bool RechargeNormalItemWidget::onClick(engine::Touch* touch) {
    if (!ui_child_button_is_clicked(layoutWidget, "Button_bt", touch)) return false;
    // A copy keeps the callable alive should the handler replace onBuyClicked while it runs.
    auto buy = onBuyClicked;
    buy(itemInfo.giftBagId);
    return true;
}
