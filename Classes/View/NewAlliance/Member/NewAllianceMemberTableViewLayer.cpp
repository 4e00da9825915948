/*
 * Flattens the alliance's member map into rows and serves them to a table of reusable cells.
 * updateMembers() starts the request; however the wait ends, endLoading() calls doUpdateMembers(),
 * which rebuilds rows from the stored data, and the table callbacks read those rows. A tap travels
 * from onClick() to the row's widget, comes back through its callback to onItemClicked(), and
 * there mode decides between the member window, the reinforcement popup and the caravan window.
 * The rows and the widgets must agree on heights, since the table asks for a size separately from
 * the cell.
 */
#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/NewAlliance/Member/AllianceMemberScreenParts.h"
#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "ui/Button.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

// These heights have to match what NewAllianceMemberWidget gives itself: 65 for a header, 51 for a
// member.
constexpr float kHeaderRowHeight = 65;
constexpr float kMemberRowHeight = 51;
// A group's last member carries the bottom border: 51 + 8 = 59.
constexpr float kLastMemberRowHeight = 59;
// Five headers of 65, one for each rank from 5 down to 1: 5 * 65 = 325.
constexpr float kBaseActualHeight = 325;
constexpr int kLowestRank = 1;
constexpr int kHighestRank = 5;

// Ascending by nickname, ASCII case ignored.
bool byNickname(const std::shared_ptr<AllianceMember>& a, const std::shared_ptr<AllianceMember>& b) {
    return member_screen::nicknameBefore(a->getNickname(), b->getNickname(), true);
}

}  // namespace

NewAllianceMemberTableViewLayer* NewAllianceMemberTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceMemberTableViewLayer());
}

NewAllianceMemberTableViewLayer::~NewAllianceMemberTableViewLayer() {
    // The observers capture this, so they must not outlive the layer.
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

const char* NewAllianceMemberTableViewLayer::titleKey(Mode mode) {
    switch (mode) {
        case kReinforce: return "135010";
        case kResourceHelp: return "135009";
        default: return "135012";
    }
}

const char* NewAllianceMemberTableViewLayer::actionTextKey(Mode mode) {
    switch (mode) {
        case kReinforce: return "135010";
        case kResourceHelp: return "B100224";
        default: return "B100192";
    }
}

// The borders and sizes are base class fields, assigned before initTableView() is called;
// updateMembers() keeps the same order when it changes the top border.
bool NewAllianceMemberTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomInset;
    cellWidth = viewWidth;
    cellHeight = kDefaultCellHeight;
    actualHeight = viewHeight;
    initTableView();
    dimLayer = member_screen::addDimLayer(this, engine::Size(viewWidth, viewHeight));
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMemberListUpdated(object); }, AllianceManager::kMemberListOk);
    // A refusal ends the wait too, so the screen never stays dimmed.
    listWait.endOn({}, {notice::kUiGetAllianceMemberListError});
    // The reason for the end is ignored: an answer and a refusal both lift the dim layer and
    // rebuild the rows. The success notice is not given to endOn(); it arrives through
    // onMemberListUpdated(), which calls answered().
    listWait.setOnEnd([this](RequestWait::End) { endLoading(); });
    centre.addObserver(
        this, [this](const engine::Notice& object) { onTransferLeadershipUpdated(object); },
        notice::kUiAllianceTransferLeadershipOk);
    return true;
}

void NewAllianceMemberTableViewLayer::updateMembers(Mode newMode, const std::string& id, float topInset) {
    // A call during a wait is dropped whole, so mode and allianceId keep describing the request
    // that is under way.
    if (listWait.isWaiting()) return;
    mode = newMode;
    allianceId = id;
    topBorder = topInset;
    initTableView();
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    // The lambda holds id by reference, so it may run only before this method returns. Without a
    // manager nothing is sent, and the wait has to end by itself.
    listWait.start(this, [&id] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceMemberList(id);
    });
}

// Reads allianceId rather than anything from the answer, so after a refusal the rows come from
// whatever the data manager already holds.
void NewAllianceMemberTableViewLayer::endLoading() {
    if (dimLayer != nullptr) dimLayer->setVisible(false);
    doUpdateMembers(allianceId);
}

void NewAllianceMemberTableViewLayer::onMemberListUpdated(const engine::Notice& /*object*/) { listWait.answered(); }

// A change of leader moves members between ranks, so the rows are regrouped from the stored data
// without a new request.
void NewAllianceMemberTableViewLayer::onTransferLeadershipUpdated(const engine::Notice& /*object*/) {
    doUpdateMembers(allianceId);
}

// Sorts the members into one bucket per rank, then writes the buckets out from the highest rank to
// the lowest. When the alliance's data is not there, it returns before touching rows, and the
// table keeps what it showed.
void NewAllianceMemberTableViewLayer::doUpdateMembers(const std::string& id) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    if (store == nullptr || store->getAllianceData(id) == nullptr) return;
    const std::shared_ptr<AllianceDataManager::MemberMap> members = store->getMembers(id);
    // With 10 members this gives 325 + 51 * 10 = 835.
    actualHeight = kBaseActualHeight + kMemberRowHeight * static_cast<float>(members->size());
    // Indexed by the rank itself, so there are six slots and slot 0 stays empty.
    std::array<std::vector<std::shared_ptr<AllianceMember>>, kHighestRank + 1> groups;
    for (const auto& entry : *members) {
        const std::shared_ptr<AllianceMember>& member = entry.second;
        if (member == nullptr) continue;
        const int rank = member->getPrivilege();
        // The rank is used as an array index below, so a value outside 1 to 5 has to be skipped
        // here.
        if (rank < kLowestRank || rank > kHighestRank) continue;
        groups[static_cast<std::size_t>(rank)].push_back(member);
    }
    rows.clear();
    for (int rank = kHighestRank; rank >= kLowestRank; --rank) {
        std::vector<std::shared_ptr<AllianceMember>>& group = groups[static_cast<std::size_t>(rank)];
        std::sort(group.begin(), group.end(), byNickname);
        const int count = static_cast<int>(group.size());
        // A header is written even for a rank without members, so there are always five. One
        // member of rank 5 and two of rank 3 give: header 5, member, header 4, header 3, member,
        // member, header 2, header 1, eight rows in all.
        rows.push_back({false, id, rank, std::string(), -1, count});
        for (int i = 0; i < count; ++i) {
            rows.push_back({true, id, rank, group[static_cast<std::size_t>(i)]->getId(), i, count});
        }
    }
    // The first fill resets the table outright; later ones go through the variant that holds the
    // position, so a refresh does not throw the player back while scrolling.
    if (!filledOnce) {
        filledOnce = true;
        resetTableView();
    } else {
        resetTableViewAndHoldPosition();
    }
}

engine::Size NewAllianceMemberTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    const float width = getContentSize().width;
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) return engine::Size(width, 0);
    const AllianceMemberTableInfo& row = rows[static_cast<std::size_t>(idx)];
    // Headers must be sorted out before the test for the last member: the header of an empty rank
    // has index -1 and count 0, so -1 == 0 - 1 would hold and give it 59 instead of 65.
    if (!row.isMember) return engine::Size(width, kHeaderRowHeight);
    return engine::Size(width, row.index == row.count - 1 ? kLastMemberRowHeight : kMemberRowHeight);
}

ssize_t NewAllianceMemberTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

// Reuses a dequeued cell together with the widget inside it, and builds whichever of the two is
// missing. An index outside the rows is logged and still gets an empty cell, so the table is never
// handed the result of a bad lookup.
engine::TableCell* NewAllianceMemberTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) {
        ENGINE_ASSERT_LOG();
        return engine::TableCell::create();
    }
    engine::TableCell* cell = table != nullptr ? table->dequeueCell() : nullptr;
    NewAllianceMemberWidget* widget = nullptr;
    if (cell != nullptr) {
        widget = dynamic_cast<NewAllianceMemberWidget*>(cell->getChildByTag(kItemTag));
    } else {
        cell = engine::TableCell::create();
    }
    if (widget == nullptr) {
        widget = NewAllianceMemberWidget::create();
        if (widget == nullptr) return cell;
        cell->addChild(widget, 500, kItemTag);
    }
    const AllianceMemberTableInfo& row = rows[static_cast<std::size_t>(idx)];
    widget->setCallback([this](engine::Widget* layout) { onItemClicked(layout); });
    widget->setAnchorPoint(engine::Vec2(0, 0));
    widget->setPosition(engine::Vec2(0, 0));
    widget->setLocalZOrder(500);
    widget->setVisible(true);
    widget->setTag(kItemTag);
    widget->setTextDataId(row.memberId);
    visibleItems[static_cast<int32_t>(idx)] = widget;
    // Has to come before the button is titled: the member layout is put in place by this call, and
    // a reused widget may have shown a header until now.
    widget->updateMember(row);
    // The player's own row is left out because updateItem() hides its button.
    if (row.isMember && row.memberId != GameUser::getInstance()->getId() && widget->getMemberWidget() != nullptr) {
        if (engine::Button* action =
                ui_get_child_button(widget->getMemberWidget(), NewAllianceMemberWidget::Names::kAction)) {
            game::ui::setButtonText(action, actionTextKey(mode));
        }
    }
    return cell;
}

bool NewAllianceMemberTableViewLayer::onClick(engine::Touch* touch) {
    if (tableView == nullptr || tableView->getContainer() == nullptr) return false;
    // The container's children are the cells, and the row widget sits in each under kItemTag. A
    // tap on an action button runs its callback but is reported as not claimed, so the loop then
    // goes on and normally ends in false.
    for (engine::Node* child : tableView->getContainer()->getChildren()) {
        auto* widget = dynamic_cast<NewAllianceMemberWidget*>(child->getChildByTag(kItemTag));
        if (widget != nullptr && widget->onClick(touch)) return true;
    }
    return false;
}

void NewAllianceMemberTableViewLayer::onItemClicked(engine::Widget* memberLayout) {
    if (memberLayout == nullptr) return;
    // The id was put on the layout by updateItem(); a layout without one opens nothing.
    const std::string id = memberLayout->getTextDataId();
    if (id.empty()) return;
    switch (mode) {
        case kReinforce: showReinforceWindow(id); break;
        case kResourceHelp: showResourceHelpWindow(id); break;
        default: showMemberWindow(id); break;
    }
}

NewAllianceMemberLayer* NewAllianceMemberTableViewLayer::getMemberLayer() {
    // This layer must be a direct child of NewAllianceMemberLayer. Any other parent is logged and
    // gives null, which showMemberWindow() checks.
    auto* screen = dynamic_cast<NewAllianceMemberLayer*>(getParent());
    if (screen == nullptr) ENGINE_ASSERT_LOG();
    return screen;
}

void NewAllianceMemberTableViewLayer::showMemberWindow(const std::string& memberId) {
    if (NewAllianceMemberLayer* screen = getMemberLayer()) screen->showMemberWindow(allianceId, memberId);
}

void NewAllianceMemberTableViewLayer::showReinforceWindow(const std::string& memberId) {
    const std::shared_ptr<AllianceMember> member = member_screen::memberOf(allianceId, memberId);
    if (member == nullptr) return;
    // A member who can take no reinforcement gets an alert instead of a progress popup with a
    // maximum of 0.
    if (member->getReinforceMax() <= 0) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200036", "W203020", nullptr, "B100033");
        }
        return;
    }
    AlliancePopupProgressInfo info;
    info.title = "135160";
    info.info = "135161";
    info.progressLabel = "135162";
    info.current = static_cast<float>(member->getReinforce());
    info.maximum = static_cast<float>(member->getReinforceMax());
    info.firstButton = "B100200";
    // The button works while there is room: 300 of 500 enables it, 500 of 500 disables it and
    // leaves the callback unset.
    info.firstEnabled = info.current < info.maximum;
    if (info.firstEnabled) {
        // Copied because the callback runs after this method has returned, when the reference to
        // memberId may no longer be valid.
        const std::string alliance = allianceId;
        const std::string target = memberId;
        // The march setup opens after the popup has finished with the tap.
        info.firstCallback = engine::Call::create(std::function<void()>([alliance, target] {
            engine::Director::getInstance().getScheduler().runOnGlThread([alliance, target] {
                if (WorldController* world = WorldController::getInstance()) world->reinforce(alliance, target);
            });
        }));
    }
    NewAlliancePopupLayer::showProgress(info);
}

// Hands over the member's record, looked up afresh, where the reinforcement path passes just the
// ids.
void NewAllianceMemberTableViewLayer::showResourceHelpWindow(const std::string& memberId) {
    const std::shared_ptr<AllianceMember> member = member_screen::memberOf(allianceId, memberId);
    if (WorldController* world = WorldController::getInstance()) world->showResourceHelp(member);
}
