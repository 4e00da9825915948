/*
 * Fills a row of three labels from either a purchase or a contribution, which lets the table reuse
 * one kind of row for both lists. init() loads the layout and checks its labels, and the two
 * update methods then write Label_5 to Label_7. Without a layout or a record they return early and
 * leave the row as it was.
 */
#include <new>

#include "View/NewAlliance/Shop/NewAllianceShopHistoryWidget.h"

#include "Config/Item/ItemDesc.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Alliance/AllianceShopPurchaseHistory.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"

NewAllianceShopHistoryWidget* NewAllianceShopHistoryWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceShopHistoryWidget());
}

NewAllianceShopHistoryWidget::~NewAllianceShopHistoryWidget() = default;

bool NewAllianceShopHistoryWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, rootWidget, kLayout, engine::Vec2(0, 0));
    // A missing layout does not fail init(): the row exists but stays blank, as both update
    // methods test rootWidget.
    if (rootWidget == nullptr) return true;
    poolWidgets.push_back(rootWidget);
    setContentSize(rootWidget->getContentSize());
    for (const char* name : {"Label_5", "Label_6", "Label_7"}) {
        // A missing label is logged once per row, here, and the row is still used.
        if (ui_get_child_text(rootWidget, name) == nullptr) ENGINE_ASSERT_LOG();
    }
    return true;
}

void NewAllianceShopHistoryWidget::updatePurchaseHistory(const std::shared_ptr<AllianceShopPurchaseHistory>& purchase) {
    if (rootWidget == nullptr || !purchase) return;
    game::ui::setRawText(rootWidget, "Label_5", purchase->getNickname());
    if (const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(purchase->getItemId())) {
        game::ui::show(rootWidget, "Label_6");
        LanguageDownloaderNode::setText(
            rootWidget, "Label_6",
            LanguageDownloaderTextInfo("900305", desc->getName(), {desc->getName(), toThousandSeparatorString(purchase->getItemNums())}),
            false);
    }
    game::ui::show(rootWidget, "Label_7");
    // The time is scaled by 1000 for the call, so 1700000000 goes in as 1700000000000.
    ui_set_text_with_arg_1(rootWidget, "Label_7", "135408",
                           getTimestampDeviationString(purchase->getUpdateTime() * 1000, false));
}

// Earned goes to Label_6 and spent to Label_7, in step with the captions the history layer writes
// over these columns.
void NewAllianceShopHistoryWidget::updateMemberContribution(
    const std::shared_ptr<AllianceMemberContribution>& contribution) {
    if (rootWidget == nullptr || !contribution) return;
    game::ui::setRawText(rootWidget, "Label_5", contribution->getNickname());
    game::ui::setRawText(rootWidget, "Label_6", toThousandSeparatorString(contribution->getContribution()));
    game::ui::setRawText(rootWidget, "Label_7", toThousandSeparatorString(contribution->getConsumedContribution()));
}
