/*
 * Gathers the result lines first and builds the window later. readLines fills lines_ and starts
 * the loader; its callback calls the subclass's doUpdate, which is expected to call buildLines
 * before it touches the layout. Until then the root widget is null, and taps are refused.
 */
#include "View/Recharge/RechargeResultWindowWidget.h"

#include <algorithm>

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Config/Reward/RewardContent.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Recharge/RechargeRichBagWidget.h"
#include "core/Director.h"
#include "ui/Widget.h"

// Drops the loader, whose callback holds a bare this.
RechargeResultWindowWidget::~RechargeResultWindowWidget() { imageLoader_.reset(); }

void RechargeResultWindowWidget::readLines(const engine::ValueMap& map) {
    std::shared_ptr<RewardContent> reward;
    const auto content = map.find("reward_content");
    // The type is checked before the value is read as a map. Absent, empty or of another type, it
    // leaves reward null, and the list is made from that.
    if (content != map.end() && content->second.getType() == engine::Value::Type::MAP &&
        !content->second.asValueMap().empty()) {
        reward = RewardContent::getRewardContent(content->second.asValueMap());
    }
    lines_ = RechargeBagItemsWidget::getItemInfosByReward(reward);
    const auto gifts = map.find("alliance_gift");
    if (gifts != map.end() && gifts->second.getType() == engine::Value::Type::VECTOR) {
        for (const engine::Value& element : gifts->second.asValueVector()) {
            if (element.getType() != engine::Value::Type::MAP) continue;
            const engine::ValueMap& gift = element.asValueMap();
            const int id = try_get_int_value(gift, "gift_id", 0);
            const int count = try_get_int_value(gift, "gift_nums", 0);
            // Entries without a positive id and count are skipped, as are ids without a
            // description, so one bad entry does not lose the others.
            if (id <= 0 || count <= 0) continue;
            if (const std::shared_ptr<AllianceGiftDesc> desc = AllianceGiftDesc::getAllianceGiftDesc(id)) {
                lines_.push_back({5, desc->getIcon(), desc->getName(), count, 0});
            }
        }
    }
    // Comes last, because the callback builds the window from lines_.
    loadResource();
}

void RechargeResultWindowWidget::loadResource() {
    // One loader serves the window; a further readLines while it loads just replaces the lines
    // that the callback will use.
    if (imageLoader_ != nullptr) return;
    imageLoader_ = std::make_shared<AsyncImageLoader>(
        RechargeRichBagWidget::kSheetImage, RechargeRichBagWidget::kSheet,
        [this](engine::Texture* texture) { loadingResourceFinished(texture); });
}

void RechargeResultWindowWidget::loadingResourceFinished(engine::Texture* /*texture*/) { doUpdate(); }

engine::Widget* RechargeResultWindowWidget::createWindow() {
    addWidget(this, rootWidget_, kLayout, engine::Vec2(0, 0));
    if (rootWidget_ == nullptr) return nullptr;
    // Seven lines give a list five rows high, and no lines give a height of 0 and a window of 370.
    const int shown = std::min(static_cast<int>(lines_.size()), kShownLines);
    // The list holds its shown lines whole, and the window grows by the list.
    const float listHeight = RechargeBagItemsWidget::kRowHeight * static_cast<float>(shown);
    const engine::Size size(rootWidget_->getContentSize().width, 370.0f + listHeight);
    // The headings and the close cross above the list rise with the
    // window's growth, so the lines never cover them.
    const float growth = size.height - rootWidget_->getContentSize().height;
    for (engine::Node* child : rootWidget_->getChildren()) {
        if (child->getPositionY() > kListY) child->setPositionY(child->getPositionY() + growth);
    }
    rootWidget_->setContentSize(size);
    setContentSize(size);
    packItems_ =
        RechargeBagItemsWidget::create(engine::Size(engine::Director::getInstance().getVisibleSize().width, listHeight));
    if (packItems_ != nullptr) {
        packItems_->setPosition(engine::Vec2(0, kListY));
        packItems_->setScrollEnabled(true);
        rootWidget_->addChild(packItems_);
    }
    return rootWidget_;
}

void RechargeResultWindowWidget::buildLines() {
    if (rootWidget_ == nullptr) createWindow();
    // With no lines the window still opens, with its list unfilled.
    if (!lines_.empty() && packItems_ != nullptr) packItems_->updateBagItems(lines_);
}

bool RechargeResultWindowWidget::onClickAndClose(engine::Touch* touch) {
    // Reports the hit only; closing is left to the caller.
    if (rootWidget_ == nullptr) return false;
    return ui_child_button_is_clicked(rootWidget_, "Button_close", touch) ||
           ui_child_button_is_clicked(rootWidget_, "Button_k", touch);
}
