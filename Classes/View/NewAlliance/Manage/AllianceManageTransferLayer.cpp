/*
 * Lets the leader pick a member to hand the alliance to. The screen requests the member list and,
 * once that wait ends, has the table rebuild its rows from the data store. Rows hold just an
 * alliance id and a member id, and look the member up again when they are drawn or tapped. A tap
 * passes from row to list, opens the confirmation popup and from there leads to transferTo; the
 * success notice then closes this screen and the management screen. The screen and the list have a
 * wait each, so loading members and handing over do not block one another.
 */
#include "View/NewAlliance/Manage/AllianceManageTransferLayer.h"

#include <memory>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Manage/AllianceManageMemberLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/Member/AllianceMemberScreenParts.h"
#include "2d/Call.h"
#include "2d/Sprite.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

using N = AllianceManageTransferMemberWidget::Names;
using Info = AllianceManageTransferMemberWidget::Info;

std::shared_ptr<AllianceMember> memberOf(const Info& info) {
    return member_screen::memberOf(info.allianceId, info.memberId);
}

float visibleWidth() { return engine::Director::getInstance().getVisibleSize().width; }

}  // namespace

// ---- row ----

AllianceManageTransferMemberWidget* AllianceManageTransferMemberWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageTransferMemberWidget());
}

AllianceManageTransferMemberWidget::~AllianceManageTransferMemberWidget() = default;

bool AllianceManageTransferMemberWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

void AllianceManageTransferMemberWidget::onExit() {
    recycleMemberWidget();
    UIWidget::onExit();
}

void AllianceManageTransferMemberWidget::recycleMemberWidget() { recycleWidget(&rowLayout); }

void AllianceManageTransferMemberWidget::updateMember(const Info& value) {
    info = value;
    updateMemberWidget();
}

void AllianceManageTransferMemberWidget::updateMemberWidget() {
    const std::shared_ptr<AllianceMember> member = memberOf(info);
    if (member == nullptr) return;
    // The layout is loaded once and kept, so a reused row only has its contents replaced.
    if (rowLayout == nullptr) {
        addWidget(this, rowLayout, kLayout, engine::Vec2(0, 0));
        if (rowLayout != nullptr) poolWidgets.push_back(rowLayout);
    }
    if (rowLayout != nullptr) {
        for (const char* name : {"Button_4", "Panel_9", "Panel_10", N::kPanel}) {
            if (ui_get_child_widget(rowLayout, name) == nullptr) ENGINE_ASSERT_LOG();
        }
        game::ui::hide(rowLayout, "Button_4");
        game::ui::hide(rowLayout, "Panel_9");
        game::ui::hide(rowLayout, "Panel_10");
        game::ui::show(rowLayout, N::kPanel);
        engine::Widget* panel = ui_get_child_widget(rowLayout, N::kPanel);
        if (ui_get_child_widget(panel, N::kPortrait) == nullptr) ENGINE_ASSERT_LOG();
        game::ui::setImage(panel, N::kPortrait, LordInfo::getLordIcon(member->getHead()));
        // A player's name is shown as typed, never looked up as a text key.
        game::ui::setRawText(panel, N::kNickname, member->getNickname());
        game::ui::setRawText(panel, N::kPower, toThousandSeparatorString(member->getPower()));
    }
    // Set even when the layout failed to load, so the row keeps its full width and its height of
    // 100 in the table.
    setContentSize(engine::Size(visibleWidth(), getHeight()));
}

bool AllianceManageTransferMemberWidget::onClick(engine::Touch* touch) {
    if (rowLayout == nullptr || !rowLayout->isVisible()) return false;
    // The member may have left the store since the row was drawn; then the tap is not taken and no
    // popup opens.
    const std::shared_ptr<AllianceMember> member = memberOf(info);
    if (member == nullptr || !ui_is_clicked(rowLayout, touch)) return false;
    onMemberClicked(member->getId(), member->getHead(), member->getNickname());
    return true;
}

// ---- list ----

AllianceManageTransferMemberList* AllianceManageTransferMemberList::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageTransferMemberList());
}

AllianceManageTransferMemberList::~AllianceManageTransferMemberList() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool AllianceManageTransferMemberList::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onLeaderTransfered(object); },
        notice::kUiAllianceTransferLeadershipOk);
    // A refusal ends the wait too, so another member can be chosen.
    transferWait.setTurning(false);
    transferWait.endOn({}, {notice::kUiAllianceTransferLeadershipError});
    // With a menu bar of 100 the top border is 100 + 200 = 300. Borders and cell sizes are set
    // before initTableView sets up the table.
    topBorder = getUIResourceMenuHeight() + kHeaderHeight;
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    // The same getHeight answers tableCellSizeForIndex and sizes the row itself, so a new row
    // height belongs there alone.
    cellHeight = AllianceManageTransferMemberWidget::getHeight();
    initTableView();
    scheduleUpdate();
    return true;
}

void AllianceManageTransferMemberList::updateMembers(const std::string& allianceId) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    // Without a store the old rows stay, and the table is not reloaded.
    if (store == nullptr) return;
    const std::shared_ptr<AllianceMemberInfo>& own = store->getMemberInfo();
    // If the player's own record is missing, self is empty and leaves out no member with a
    // non-empty id.
    const std::string self = own != nullptr ? own->getId() : std::string();
    rows.clear();
    // Held for the loop: the map of an alliance the store does not hold is a new one.
    const std::shared_ptr<AllianceDataManager::MemberMap> members = store->getMembers(allianceId);
    for (const auto& entry : *members) {
        // With the player as A and a map of A, B and a null entry, only B gets a row.
        if (entry.second == nullptr || entry.second->getId() == self) continue;
        rows.emplace_back(allianceId, entry.second->getId());
    }
    // The table callbacks read rows by index, so the reset waits until rows is complete.
    resetTableView();
}

ssize_t AllianceManageTransferMemberList::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

engine::Size AllianceManageTransferMemberList::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t /*idx*/) {
    return engine::Size(viewWidth, AllianceManageTransferMemberWidget::getHeight());
}

engine::Widget* AllianceManageTransferMemberList::createItem(int32_t /*index*/) {
    return AllianceManageTransferMemberWidget::create();
}

engine::TableCell* AllianceManageTransferMemberList::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    // With three rows, indexes 0 to 2 are valid; -1 or 3 gets a blank cell instead of a read
    // outside the vector.
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) {
        ENGINE_ASSERT_LOG();
        return engine::TableCell::create();
    }
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    if (auto* row = dynamic_cast<AllianceManageTransferMemberWidget*>(item)) {
        row->setEnabled(false);
        updateItem(row, rows[static_cast<std::size_t>(idx)]);
    }
    return cell != nullptr ? cell : engine::TableCell::create();
}

void AllianceManageTransferMemberList::updateItem(AllianceManageTransferMemberWidget* widget, const Info& info) {
    if (widget == nullptr) return;
    widget->updateMember(info);
    // Replaced on each update. The row passes the member's data as arguments at the tap, so a
    // reused row reports the member its info names now.
    widget->onMemberClicked = [this](const std::string& id, int32_t head, const std::string& nickname) {
        onMemberClicked(id, head, nickname);
    };
}

bool AllianceManageTransferMemberList::onClick(engine::Touch* touch) {
    return clickVisibleRows<AllianceManageTransferMemberWidget>(touch);
}

void AllianceManageTransferMemberList::onMemberClicked(const std::string& memberId, int32_t head,
                                                       const std::string& nickname) {
    // The popup can outlive this list, so the token is checked before this is touched. The id is
    // captured by value, as the caller's string may be gone when the player confirms.
    const std::weak_ptr<const void> token = life.weak();
    // The nickname as typed by its owner: the confirmation compares it raw.
    NewAlliancePopupLayer::showLeaderTransfer(nickname, head, engine::Call::create(std::function<void()>([this, token,
                                                                                                           memberId] {
                                                  if (token.expired()) return;
                                                  transferTo(memberId);
                                              })));
}

void AllianceManageTransferMemberList::transferTo(const std::string& memberId) {
    // The id is captured by reference, so start must run the lambda before it returns; a deferred
    // send would need a copy.
    transferWait.start(this, [&memberId] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doTransferLeadership(memberId);
    });
}

void AllianceManageTransferMemberList::onLeaderTransfered(const engine::Notice& /*object*/) {
    // A confirmation arriving after the wait has ended, say at 31 s, closes nothing.
    if (!transferWait.isWaiting()) return;
    // Ended before the screens close: the list is a child of the transfer screen, so none of its
    // fields may be used once that closes.
    transferWait.answered();
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    scene->closeAllianceManageTransferLayer();
    scene->closeNewAllianceManageLayer();
}

// ---- screen ----

AllianceManageTransferLayer* AllianceManageTransferLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageTransferLayer());
}

AllianceManageTransferLayer::~AllianceManageTransferLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool AllianceManageTransferLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMembersListUpdated(object); }, AllianceManager::kMemberListOk);
    // A refusal ends the wait too, and the list shows what is known.
    listWait.setTurning(false);
    listWait.endOn({}, {notice::kUiGetAllianceMemberListError});
    // An answer, a refusal and a timeout all lead here, so the rows are filled from the store in
    // each case. The list is null if its creation failed.
    listWait.setOnEnd([this](RequestWait::End) {
        if (list != nullptr) list->updateMembers(allianceId);
    });
    addUIMenu("135088");
    addScreenBackground(this, root, member_screen::kBackgroundLayout, visibleSize);
    // Serves as the header's y and the list's height: 1280 - 100 - 200 = 980 puts the header at
    // 980 and the list from 0 up to 980.
    const float belowBar = visibleSize.height - getUIResourceMenuHeight() - AllianceManageTransferMemberList::kHeaderHeight;
    addPoolWidget(this, &pool, header, kHeaderLayout, engine::Vec2(0, belowBar));
    if (header != nullptr) {
        game::ui::setText(header, "Label_5", "135109");
        game::ui::setText(header, "Label_7", "135110");
        game::ui::setText(header, "Label_6", "135111");
    }
    list = AllianceManageTransferMemberList::create();
    if (list != nullptr) {
        list->setAnchorPoint(engine::Vec2(0, 0));
        list->setPosition(engine::Vec2(0, 0));
        list->setContentSize(engine::Size(visibleSize.width, belowBar));
        list->setTouchChainPriority(kListZOrder);
        list->setVisible(true);
        list->setTouchChainEnabled(true);
        addChild(list, kListZOrder);
        addTouchChainNode(list);
        list->onShow();
    }
    return true;
}

void AllianceManageTransferLayer::updateMembers(const std::string& id) {
    // A call during a wait must not change allianceId: if B replaced A while A's list is on its
    // way, A's answer would no longer match and the wait would run to its timeout.
    if (listWait.isWaiting()) return;
    allianceId = id;
    listWait.start(this, [&id] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceMemberList(id);
    });
}

void AllianceManageTransferLayer::onMembersListUpdated(const engine::Notice& object) {
    // Another screen's list of another alliance is not this one.
    if (!listWait.isWaiting() || !AllianceManageMemberLayer::isListOf(object, allianceId)) return;
    // Ending the wait runs the callback set in init, which fills the list.
    listWait.answered();
}

// Takes no tap itself; the list is a node of its own in the touch chain and handles the rows.
bool AllianceManageTransferLayer::onClick(engine::Touch* /*touch*/) { return false; }
