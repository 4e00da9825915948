/*
 * Shows one RankInfo in a row layout and keeps a copy of it, from which a later tap is reported
 * through onItemClicked.
 */
#include <new>

#include "View/Rank/RankWidget.h"

#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "base/RefCounted.h"

RankWidget* RankWidget::create() { return engine::initAutoreleased(new (std::nothrow) RankWidget()); }

bool RankWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, layoutWidget, kLayout, engine::Vec2(0, 0));
    setAnchorPoint(engine::Vec2(0, 0));
    if (layoutWidget != nullptr) setContentSize(layoutWidget->getContentSize());
    return true;
}

void RankWidget::updateRank(const RankInfo& info) {
    rankInfo = info;
    const bool medal = info.rank <= 3;
    // Both widgets are set each time because a row may have shown another entry before. Rank 2
    // shows the image "rank2_icon" and hides the label; rank 4 hides the image and writes "4".
    game::ui::setVisible(layoutWidget, "Image_rank", medal);
    game::ui::setVisible(layoutWidget, "Label_0", !medal);
    if (medal) game::ui::setImage(layoutWidget, "Image_rank", "rank" + std::to_string(info.rank) + "_icon");
    else game::ui::setRawText(layoutWidget, "Label_0", std::to_string(info.rank));
    // A player's or alliance's name is shown as written, never looked up.
    game::ui::setRawText(layoutWidget, "Label_1", info.name);
    game::ui::setRawText(layoutWidget, "Label_2", info.value);
}

bool RankWidget::onClick(engine::Touch* touch) {
    if (layoutWidget == nullptr || !ui_is_clicked(layoutWidget, touch)) return false;
    // Called through a copy, so a handler that assigns a new onItemClicked does not destroy the
    // function while it runs.
    auto clicked = onItemClicked;
    clicked(rankInfo.tab, rankInfo.uid, rankInfo.allianceId);
    return true;
}
