/*
 * Draws one row of the member table and can switch between a rank header and a member, since the
 * table reuses it for other rows. updateMember() takes one of two paths, each loading its own
 * layout and recycling the other's. A member row also gets a striped background and, when it
 * closes its group, a bottom border that lifts the rest of the row. onClick() tells the two kinds
 * apart by which layout is present, so the slots must reflect the row on show.
 */
#include <new>
#include <string>

#include "Constants/ui/feature_display.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "View/NewAlliance/Member/AllianceMemberScreenParts.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "2d/NineSliceSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Button.h"

namespace {

using N = NewAllianceMemberWidget::Names;

const engine::Rect kCapInsets(15, 1, 1, 1);
// Half of kWidth, 640 / 2. The 610 wide background centred there leaves 15 free on either side.
constexpr float kCentreX = 320;
constexpr float kBackgroundWidth = 610;

// A nine-slice of the frame in the slot, made once and re-skinned after.
engine::NineSliceSprite* frameInSlot(engine::Node* parent, engine::NineSliceSprite*& slot, const std::string& frame,
                                     int zOrder) {
    // The slot is the caller's own field, filled here on first use. If the sprite cannot be made
    // the slot stays null, and the callers return on the null result.
    if (slot == nullptr) {
        slot = engine::NineSliceSprite::createWithSpriteFrameName(frame, kCapInsets);
        if (slot == nullptr) return nullptr;
        parent->addChild(slot, zOrder);
    } else {
        slot->setSpriteFrame(frame);
    }
    // Anchored at the middle of the bottom edge, so callers place it with kCentreX and the height
    // of its lower edge.
    slot->setAnchorPoint(engine::Vec2(0.5f, 0));
    slot->setLocalZOrder(zOrder);
    slot->setVisible(true);
    return slot;
}

void removeSprite(engine::NineSliceSprite*& slot) {
    if (slot == nullptr) return;
    slot->removeFromParent();
    // Cleared because the parent may have held the last reference; a null slot also makes
    // frameInSlot() build a new sprite next time.
    slot = nullptr;
}

}  // namespace

NewAllianceMemberWidget* NewAllianceMemberWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceMemberWidget());
}

NewAllianceMemberWidget::~NewAllianceMemberWidget() = default;

bool NewAllianceMemberWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void NewAllianceMemberWidget::onExit() {
    // The layouts go back for reuse while this widget is still intact, before the base class
    // handles the exit.
    recycleWidget(&headerWidget);
    recycleWidget(&memberWidget);
    UIWidget::onExit();
}

void NewAllianceMemberWidget::updateMember(const AllianceMemberTableInfo& info) {
    if (info.isMember) {
        updateItem(info);
    } else {
        updateTop(info);
    }
}

void NewAllianceMemberWidget::initTop() {
    setContentSize(engine::Size(kWidth, kHeaderHeight));
    if (headerWidget == nullptr) {
        addWidget(this, headerWidget, kHeaderLayout, engine::Vec2(0, 0));
        if (headerWidget != nullptr) poolWidgets.push_back(headerWidget);
    }
    if (headerWidget != nullptr) headerWidget->setVisible(true);
    // With the member layout gone, onClick() recognises the row as a header.
    recycleWidget(&memberWidget);
}

void NewAllianceMemberWidget::updateTop(const AllianceMemberTableInfo& info) {
    setVisible(true);
    allianceId = info.allianceId;
    rank = info.rank;
    // The widget may have shown a member before; its id must not stay behind on a header.
    memberId.clear();
    initTop();
    // The background is kept hidden for the next member row, where frameInSlot() shows it again;
    // the border is needed by fewer rows and is removed.
    if (background != nullptr) background->setVisible(false);
    removeSprite(bottomBorder);
    if (headerWidget == nullptr) return;
    if (ui_get_child_widget(headerWidget, N::kRankIcon) == nullptr) ENGINE_ASSERT_LOG();
    game::ui::setImage(headerWidget, N::kRankIcon, ResourceController::getAlliancePrivilegeIcon(info.rank));
    game::ui::setText(headerWidget, N::kRankName, getAllianceRankLanguageId(info.rank));
    headerWidget->setDataIndex(info.rank);
}

void NewAllianceMemberWidget::initItem() {
    // Undoes the taller size of 59 that initBottom() leaves on a widget that was a group's last
    // row.
    setContentSize(engine::Size(kWidth, kMemberHeight));
    if (memberWidget == nullptr) {
        addWidget(this, memberWidget, kMemberLayout, engine::Vec2(0, 0));
        if (memberWidget != nullptr) poolWidgets.push_back(memberWidget);
    }
    recycleWidget(&headerWidget);
    if (memberWidget == nullptr) return;
    memberWidget->setVisible(true);
    // Back to the bottom, because initBottom() may have raised this layout by 8 for an earlier
    // row.
    memberWidget->setPosition(engine::Vec2(0, 0));
}

void NewAllianceMemberWidget::initBackground(const AllianceMemberTableInfo& info) {
    // Stripes by place within the rank: members 0, 2, 4 take the first frame and 1, 3, 5 the
    // second, so each group starts with the same one.
    const char* frame = info.index % 2 == 0 ? "league_9patch_21.png" : "league_9patch_23.png";
    if (frameInSlot(this, background, frame, 1) == nullptr) return;
    background->setPosition(engine::Vec2(kCentreX, 0));
    const float height = memberWidget != nullptr ? memberWidget->getContentSize().height : kMemberHeight;
    background->setPreferredSize(engine::Size(kBackgroundWidth, height));
}

void NewAllianceMemberWidget::initBottom(const AllianceMemberTableInfo& info) {
    // Of three members, the one with index 2 gets the border. For the others an old border is
    // removed, as the widget may have closed a group before.
    if (info.index != info.count - 1) {
        removeSprite(bottomBorder);
        return;
    }
    if (frameInSlot(this, bottomBorder, "league_9patch_22.png", 2) == nullptr) return;
    bottomBorder->setPosition(engine::Vec2(kCentreX, 0));
    bottomBorder->setPreferredSize(engine::Size(kBackgroundWidth, kBorderHeight));
    const engine::Size layout = memberWidget != nullptr ? memberWidget->getContentSize()
                                                        : engine::Size(kWidth, kMemberHeight);
    // The layout and the background move up by 8 to make room for the border beneath them.
    if (memberWidget != nullptr) memberWidget->setPosition(engine::Vec2(0, kBorderHeight));
    if (background != nullptr) {
        background->setPosition(engine::Vec2(kCentreX, kBorderHeight));
        background->setPreferredSize(engine::Size(kBackgroundWidth, layout.height));
    }
    // A layout 51 high gives 51 + 8 = 59, the height the table reserves for a last member.
    setContentSize(engine::Size(layout.width, layout.height + kBorderHeight));
}

void NewAllianceMemberWidget::updateItem(const AllianceMemberTableInfo& info) {
    setVisible(true);
    allianceId = info.allianceId;
    memberId = info.memberId;
    rank = info.rank;
    // The order matters: initItem() resets size and position, initBackground() places the stripe,
    // and initBottom() then shifts both for a last row.
    initItem();
    initBackground(info);
    initBottom(info);
    if (memberWidget == nullptr) return;
    const std::shared_ptr<AllianceMember> member = member_screen::memberOf(info.allianceId, info.memberId);
    if (member == nullptr) return;
    // onItemClicked() reads this id back from the layout when the action button is tapped.
    memberWidget->setTextDataId(member->getId());
    // A player's name is shown as typed, never looked up as a text key.
    game::ui::setRawText(memberWidget, N::kNickname, member->getNickname());
    game::ui::setRawText(memberWidget, N::kPower, toThousandSeparatorString(member->getPower()));
    const bool online = member->getOnline() != 0;
    if (ui_get_child_widget(memberWidget, N::kOnline) == nullptr ||
        ui_get_child_widget(memberWidget, N::kOffline) == nullptr) {
        ENGINE_ASSERT_LOG();
    }
    game::ui::setVisible(memberWidget, N::kOnline, online);
    game::ui::setVisible(memberWidget, N::kOffline, !online);
    if (online) {
        game::ui::setText(memberWidget, N::kLastSeen, "136700");
    } else {
        // The interval is already finished text, so it is set raw, unlike the text key for a
        // member who is online.
        game::ui::setRawText(memberWidget, N::kLastSeen, ui_get_time_interval_string(member->getOfflineTime()));
    }
    engine::Button* action = ui_get_child_button(memberWidget, N::kAction);
    if (action == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // Nobody can act on their own row. The visibility is set both ways, since the button may have
    // been hidden for an earlier row.
    action->setVisible(member->getId() != GameUser::getInstance()->getId());
}

bool NewAllianceMemberWidget::onClick(engine::Touch* touch) {
    // A widget that was never filled has no alliance id and claims nothing.
    if (!ui_is_clicked(this, touch) || allianceId.empty()) return false;
    if (headerWidget != nullptr && memberWidget == nullptr) return true;
    if (memberId.empty()) return false;
    if (memberWidget == nullptr) return true;
    engine::Button* action = ui_get_child_button(memberWidget, N::kAction);
    // A tap beside the button, or on a row whose button is hidden, is claimed without any effect.
    if (action == nullptr || !action->isVisible() || !ui_button_is_clicked(action, touch)) return true;
    if (callback) callback(memberWidget);
    return false;
}
