/*
 * Fills one list of the picker with row records and keeps at most one lord ticked. The first
 * updateUiType for members or contacts normally sends a request; the answer, a refusal or a
 * timeout leads back into updateUiType, which then builds the rows from the stored data. The table
 * draws from those records, so they, not the row widgets, hold the order, the frames and the tick.
 * Row widgets find their record through the data index set when they are filled.
 */
#include "View/Mail/Inbox/MailAddLordTableViewLayer.h"

#include <algorithm>
#include <memory>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/Mail/ContactData.h"
#include "Data/Mail/MailDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "Logic/Notices.h"
#include "ui/Widget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"

namespace {

using Cell = MailAddLordTableCellWidget;

// Single, first, middle and last frames of a group's lord rows.
void frameGroup(std::vector<MailAddLordTableViewLayer::Row>& rows, std::size_t first) {
    // The group runs from first to the end of rows, so this has to be called before anything else
    // is appended, with first no greater than the size. For a title followed by A, B and C, first
    // is 1 and the kinds become first, middle, last; two lords get first and last, and an empty
    // group changes nothing.
    const std::size_t count = rows.size() - first;
    if (count == 1) {
        rows[first].kind = Cell::KIND_SINGLE;
        return;
    }
    for (std::size_t i = first; i < rows.size(); ++i) rows[i].kind = Cell::KIND_MIDDLE;
    if (count >= 2) {
        rows[first].kind = Cell::KIND_FIRST;
        rows.back().kind = Cell::KIND_LAST;
    }
}

}  // namespace

MailAddLordTableViewLayer* MailAddLordTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailAddLordTableViewLayer());
}

// The observers registered in init capture this, so they must not outlive the list.
MailAddLordTableViewLayer::~MailAddLordTableViewLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool MailAddLordTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceMemberListUpdated(object); },
        AllianceManager::kMemberListOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onContactListUpdated(object); }, mail_notice::kContactList);
    // A refused or unanswered list shows what the store holds.
    membersWait.endOn({}, {notice::kUiGetAllianceMemberListError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    contactsWait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    // An answered wait is left out because the two notice handlers rebuild the list themselves.
    // For any other end showType already names the requested list, so updateUiType reads the store
    // instead of asking again.
    const auto showStored = [this](RequestWait::End end) {
        if (end != RequestWait::End::Answered) updateUiType(static_cast<EMALTVLShowType>(showType));
    };
    membersWait.setOnEnd(showStored);
    contactsWait.setOnEnd(showStored);
    topBorder = getUIResourceMenuHeight() + kTabBarHeight;
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kDefaultCellHeight;
    initTableView();
    scheduleUpdate();
    return true;
}

// While showType is SHOW_NONE, a call for members (with an alliance) or contacts sends a request
// and returns with the rows still empty. Once showType is set, calls go to the middle branch,
// which rebuilds from the store and asks for nothing. Members without an alliance take that branch
// at once. The rebuilt records are new, so an earlier tick is gone.
void MailAddLordTableViewLayer::updateUiType(EMALTVLShowType type) {
    AllianceDataManager* alliances = AllianceDataManager::getInstance();
    if (showType == SHOW_NONE && type == SHOW_MEMBERS && alliances->hasAlliance() &&
        alliances->getMemberInfo() != nullptr) {
        if (membersWait.isWaiting()) return;
        rows.clear();
        // Set before the request starts: when the wait ends, updateUiType is called with this
        // value and has to find it different from SHOW_NONE, or it would send the request again.
        showType = SHOW_MEMBERS;
        const std::string allianceId = alliances->getMemberInfo()->getAllianceId();
        // The lambda holds the local allianceId by reference, so it has to run before this method
        // returns.
        membersWait.start(this, [&allianceId] {
            if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceMemberList(allianceId);
        });
        return;
    }
    if (showType != SHOW_NONE || type != SHOW_CONTACTS) {
        rows.clear();
        showType = type;
        rebuild();
        // Comes after rebuild, since the table takes its count, sizes and contents from rows.
        resetTableView();
        return;
    }
    if (contactsWait.isWaiting()) return;
    rows.clear();
    showType = SHOW_CONTACTS;
    contactsWait.start(this, [] { MailManager::getInstance()->doGetContactList(0, 0); });
}

void MailAddLordTableViewLayer::rebuild() {
    if (showType == SHOW_MEMBERS) rows = memberRows();
    if (showType == SHOW_CONTACTS) rows = contactRows();
}

std::vector<MailAddLordTableViewLayer::Row> MailAddLordTableViewLayer::memberRows() {
    std::vector<Row> out;
    AllianceDataManager* alliances = AllianceDataManager::getInstance();
    if (alliances->getMemberInfo() == nullptr) return out;
    const auto members = alliances->getMembers(alliances->getMemberInfo()->getAllianceId());
    if (members == nullptr) return out;
    const std::string player = GameUser::getInstance()->getId();
    std::vector<std::shared_ptr<AllianceMember>> groups[kRanks];
    for (const auto& entry : *members) {
        const std::shared_ptr<AllianceMember>& member = entry.second;
        // The player's own entry is left out, so a rank held by the player alone gets no title
        // either.
        if (member == nullptr || member->getId() == player) continue;
        const int rank = member->getPrivilege();
        // The rank indexes the groups array, so a member whose rank is outside 0 to kRanks - 1 is
        // not listed.
        if (rank >= 0 && rank < kRanks) groups[rank].push_back(member);
    }
    // The highest rank comes first. One member of rank 4 and two of rank 1 give title, single,
    // title, first, last.
    for (int rank = kRanks - 1; rank >= 0; --rank) {
        std::vector<std::shared_ptr<AllianceMember>>& group = groups[rank];
        if (group.empty()) continue;
        // The store keeps no order; names give a stable one.
        std::sort(group.begin(), group.end(), [](const auto& a, const auto& b) {
            return game::ui::compareNames(a->getNickname(), b->getNickname());
        });
        Row title;
        title.kind = Cell::KIND_TITLE;
        title.text = ui_get_string_with_arg_1("135186", std::to_string(rank));
        out.push_back(title);
        // Taken after the title is appended, so that frameGroup leaves the title's kind alone.
        const std::size_t first = out.size();
        for (const auto& member : group) {
            Row lord;
            lord.lordId = member->getId();
            lord.icon = LordInfo::getLordIcon(member->getHead());
            lord.text = member->getNickname();
            out.push_back(lord);
        }
        frameGroup(out, first);
    }
    return out;
}

std::vector<MailAddLordTableViewLayer::Row> MailAddLordTableViewLayer::contactRows() {
    std::vector<Row> out;
    const MailDataManager::ContactPages& sets = MailDataManager::getInstance()->getContactPages();
    // The sets in ascending contact type, so the list does not shuffle between openings.
    std::vector<int> types;
    for (const auto& entry : sets) types.push_back(entry.first);
    std::sort(types.begin(), types.end());
    // The sets are joined without titles and framed as a single group at the end. Nothing merges
    // duplicates: a contact held in two sets gets two rows.
    for (int type : types) {
        const std::shared_ptr<ContactPageData>& set = sets.at(type);
        if (set == nullptr) continue;
        for (const auto& page : set->getPages()) {
            for (const auto& contact : page.second) {
                if (contact == nullptr) continue;
                Row lord;
                lord.kind = Cell::KIND_MIDDLE;
                lord.lordId = contact->getOwnerId();
                lord.icon = LordInfo::getLordIcon(contact->getOwnerHead());
                lord.text = contact->getOwnerName();
                out.push_back(lord);
            }
        }
    }
    if (!out.empty()) frameGroup(out, 0);
    return out;
}

// Yields one pair at most, because onClick clears the other records before it ticks one. Title
// rows are never ticked.
MailAddLordTableViewLayer::Selection MailAddLordTableViewLayer::getSelectLordIdVector() const {
    Selection out;
    for (const Row& row : rows) {
        if (row.selected) out.emplace_back(row.lordId, row.text);
    }
    return out;
}

bool MailAddLordTableViewLayer::isRequesting() { return membersWait.isWaiting() || contactsWait.isWaiting(); }

void MailAddLordTableViewLayer::onAllianceMemberListUpdated(const engine::Notice& /*object*/) {
    // Each of the picker's two lists observes this notice, and it may come when neither has asked.
    // Only a list that is waiting reacts; otherwise the notice would rebuild the rows and drop the
    // tick.
    if (!membersWait.isWaiting()) return;
    membersWait.answered();
    updateUiType(static_cast<EMALTVLShowType>(showType));
}

void MailAddLordTableViewLayer::onContactListUpdated(const engine::Notice& /*object*/) {
    if (!contactsWait.isWaiting()) return;
    contactsWait.answered();
    updateUiType(static_cast<EMALTVLShowType>(showType));
}

// An index outside the rows counts as KIND_NONE and gets the plain lord height of 113.
engine::Size MailAddLordTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    const int kind = idx >= 0 && static_cast<std::size_t>(idx) < rows.size() ? rows[static_cast<std::size_t>(idx)].kind
                                                                              : Cell::KIND_NONE;
    return engine::Size(Cell::kWidth, Cell::heightOf(kind));
}

ssize_t MailAddLordTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

engine::Widget* MailAddLordTableViewLayer::createItem(int32_t /*index*/) { return Cell::create(); }

engine::TableCell* MailAddLordTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    if (auto* row = dynamic_cast<Cell*>(item)) {
        row->setAnchorPoint(engine::Vec2(0, 0));
        row->setPosition(engine::Vec2(0, 0));
        row->setLocalZOrder(500);
        row->setVisible(true);
        row->setTag(kItemTag);
        updateShowCellInfo(row, static_cast<int32_t>(idx));
    }
    // An empty cell stands in when none could be had, so the table is not handed the null.
    return cell != nullptr ? cell : engine::TableCell::create();
}

void MailAddLordTableViewLayer::updateShowCellInfo(MailAddLordTableCellWidget* row, int32_t index) {
    if (row == nullptr || index < 0 || static_cast<std::size_t>(index) >= rows.size()) return;
    row->updateTableCellWidget(&rows[static_cast<std::size_t>(index)]);
    // A widget is reused for other records, so the index is renewed with each filling; onClick
    // uses it to find the tapped lord's record.
    row->setDataIndex(index);
}

bool MailAddLordTableViewLayer::onClick(engine::Touch* touch) {
    for (const auto& entry : visibleItems) {
        auto* row = dynamic_cast<Cell*>(entry.second);
        if (row == nullptr || !row->onClick(touch)) continue;
        const int64_t index = row->getDataIndex();
        if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) return true;
        // The widget has already flipped its tick, so an unticked row here means that the tap took
        // the tick away. Only its own record needs clearing, and no lord is selected then.
        if (!row->isSelect()) {
            rows[static_cast<std::size_t>(index)].selected = false;
            return true;
        }
        // Visible rows lose their tick at once through their widgets; rows scrolled out of view
        // have only their record. If lord 3 is ticked and out of view when lord 9 is ticked,
        // record 3 turns false and the row comes back unticked. The tapped record is set last,
        // because the loop over rows clears it as well.
        for (const auto& other : visibleItems) {
            auto* shown = dynamic_cast<Cell*>(other.second);
            if (shown != nullptr && shown != row) shown->cancelSelect();
        }
        for (Row& record : rows) record.selected = false;
        rows[static_cast<std::size_t>(index)].selected = true;
        return true;
    }
    return false;
}
