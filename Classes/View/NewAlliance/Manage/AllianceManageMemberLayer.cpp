/*
 * Lists the members of an alliance as table rows grouped by rank. The layer takes an alliance id,
 * loads a sprite sheet, requests the list and, once the wait ends, has the table rebuild its rows
 * from AllianceDataManager. A row holds ids, not the member itself, so the row widget looks the
 * member up again when it is drawn or tapped. Taps go from the table down to the row widgets and
 * come back through two callbacks that updateItem() sets. In the layer, allianceId is the alliance
 * wanted and requestedId the one last asked for; when they differ after an answer, a further
 * request follows.
 */
#include "View/NewAlliance/Manage/AllianceManageMemberLayer.h"

#include <algorithm>
#include <array>
#include <map>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ResourceController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Lord/NewLordInfoLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Member/AllianceMemberScreenParts.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/TableCell.h"
#include "ui/TableView.h"
#include "ui/Text.h"

namespace {

using N = AllianceManageMemberWidget::Names;
using Info = AllianceManageMemberWidget::Info;

constexpr float kTitleHeight = 65;
constexpr float kMemberHeight = 135;
constexpr int kLowestRank = 1;
// Also sizes the array of rank groups in the table's updateMembers(), so a higher rank needs a
// change here as well as a title key below.
constexpr int kHighestRank = 5;

const std::map<int32_t, std::string>& rankTitles() {
    static const std::map<int32_t, std::string> titles{
        {1, "135501"}, {2, "135502"}, {3, "135503"}, {4, "135504"}, {5, "135505"}};
    return titles;
}

// The result can be null, and callers have to test it.
std::shared_ptr<AllianceMember> memberOf(const Info& info) {
    return member_screen::memberOf(info.allianceId, info.memberId);
}

// Byte order, case counted; a prefix comes first.
bool byNickname(const std::shared_ptr<AllianceMember>& a, const std::shared_ptr<AllianceMember>& b) {
    return member_screen::nicknameBefore(a->getNickname(), b->getNickname(), false);
}

// Only logs a missing child; the caller carries on with the rest of the row.
void checked(engine::Widget* root, const char* name) {
    if (ui_get_child_widget(root, name) == nullptr) ENGINE_ASSERT_LOG();
}

}  // namespace

// ---- row ----

float AllianceManageMemberWidget::getHeight(int32_t type) {
    switch (type) {
        case Title: return kTitleHeight;
        case Member: return kMemberHeight;
        default: return 0;
    }
}

std::string AllianceManageMemberWidget::rankTitleKey(int32_t rank) {
    const auto found = rankTitles().find(rank);
    return found != rankTitles().end() ? found->second : std::string();
}

AllianceManageMemberWidget* AllianceManageMemberWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageMemberWidget());
}

AllianceManageMemberWidget::~AllianceManageMemberWidget() = default;

bool AllianceManageMemberWidget::init() {
    if (!UIWidget::init()) return false;
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

// One widget can be a title at one time and a member at another, as the table hands it different
// rows. Each branch therefore clears away the other kind's layout before it builds its own.
void AllianceManageMemberWidget::updateMember(const Info& value) {
    info = value;
    if (info.type == Title) {
        updateTitleWidget();
    } else if (info.type == Member) {
        updateMemberWidget();
    }
}

// The headline is a child of this widget and not of the member layout, so recycling that layout
// does not remove it. Clearing the pointer makes a second call harmless.
void AllianceManageMemberWidget::removeHeadline() {
    if (headline == nullptr) return;
    headline->removeFromParent();
    headline = nullptr;
}

void AllianceManageMemberWidget::updateTitleWidget() {
    recycleWidget(&memberLayout);
    removeHeadline();
    // A title redrawn as another title keeps its layout and only gets a new icon and name.
    if (titleLayout == nullptr) {
        addWidget(this, titleLayout, kTitleLayout, engine::Vec2(0, 0));
        if (titleLayout != nullptr) poolWidgets.push_back(titleLayout);
    }
    if (titleLayout != nullptr) {
        checked(titleLayout, N::kRankIcon);
        game::ui::setImage(titleLayout, N::kRankIcon, ResourceController::getAlliancePrivilegeIcon(info.rank));
        const std::string key = rankTitleKey(info.rank);
        // Rank 3 gives the key "135503"; rank 7 gives an empty key and the label keeps its text.
        if (!key.empty()) game::ui::setText(titleLayout, N::kRankName, key);
    }
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, kTitleHeight));
}

void AllianceManageMemberWidget::updateMemberWidget() {
    const std::shared_ptr<AllianceMember> member = memberOf(info);
    if (member == nullptr) return;
    recycleWidget(&titleLayout);
    // Every update of a member row makes a new headline below, so the previous one has to go first
    // or two would lie on top of each other.
    removeHeadline();
    if (memberLayout == nullptr) {
        addWidget(this, memberLayout, kMemberLayout, engine::Vec2(0, 0));
        if (memberLayout != nullptr) poolWidgets.push_back(memberLayout);
    }
    if (memberLayout != nullptr) {
        engine::Text* label = ui_get_child_text(memberLayout, N::kHeadline);
        if (label == nullptr) ENGINE_ASSERT_LOG();
        headline = AllianceHeadlineWidget::create(label, engine::Vec2(), engine::Vec2(), false);
        if (headline != nullptr) {
            addChild(headline);
            headline->setText(member->getHeadlines());
        }
        for (const char* name : {"Label_9", "Panel_15", "Panel_17", "Panel_22"}) checked(memberLayout, name);
        // Both the hidden and the shown panels are set explicitly, so the row does not depend on
        // the visibility its layout arrives with.
        game::ui::hide(memberLayout, "Label_9");
        game::ui::hide(memberLayout, "Panel_15");
        game::ui::show(memberLayout, "Panel_17");
        game::ui::show(memberLayout, "Panel_22");
        checked(memberLayout, N::kPortrait);
        game::ui::setImage(memberLayout, N::kPortrait, LordInfo::getLordIcon(member->getHead()));
        // A player's name is shown as typed, never looked up as a text key.
        game::ui::setRawText(memberLayout, N::kNickname, member->getNickname());
        game::ui::setRawText(memberLayout, N::kPower, toThousandSeparatorString(member->getPower()));
        game::ui::setRawText(memberLayout, N::kKills,
                             toThousandSeparatorString(static_cast<long long>(member->getKills())));
    }
    setContentSize(engine::Size(engine::Director::getInstance().getVisibleSize().width, kMemberHeight));
}

bool AllianceManageMemberWidget::onClick(engine::Touch* touch) {
    if (info.type != Member || memberLayout == nullptr || !memberLayout->isVisible()) return false;
    // Looked up at the tap instead of being kept from the last draw, so the callbacks get the
    // nickname the record has now.
    const std::shared_ptr<AllianceMember> member = memberOf(info);
    if (member == nullptr) return false;
    if (ui_child_is_clicked(memberLayout, N::kPortrait, touch)) {
        onUserHeadClicked(member->getId());
        return true;
    }
    if (ui_child_is_clicked(memberLayout, N::kMail, touch)) {
        onMailClicked(member->getId(), member->getNickname());
        return true;
    }
    return false;
}

// ---- table ----

AllianceManageMemberTableViewLayer* AllianceManageMemberTableViewLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageMemberTableViewLayer());
}

AllianceManageMemberTableViewLayer::~AllianceManageMemberTableViewLayer() = default;

bool AllianceManageMemberTableViewLayer::init() {
    if (!TableViewLayer::init()) return false;
    // The borders and cell size are set before initTableView(), so the table is built with them.
    topBorder = getUIResourceMenuHeight();
    bottomBorder = kBottomBorder;
    cellWidth = viewWidth;
    cellHeight = kDefaultCellHeight;
    initTableView();
    return true;
}

// Sorts the members into one group per rank, then flattens the groups into rows. With one member
// of rank 5 and two of rank 4, the rows are title 5, member, title 4, member, member, then titles
// 3, 2 and 1. That makes eight rows with a total height of 5 * 65 + 3 * 135 = 730.
void AllianceManageMemberTableViewLayer::updateMembers(const std::string& allianceId) {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceDataManager::MemberMap> members =
        store != nullptr ? store->getMembers(allianceId) : std::make_shared<AllianceDataManager::MemberMap>();
    // Six slots, so that a rank from 1 to 5 is its own index; slot 0 stays empty.
    std::array<std::vector<std::shared_ptr<AllianceMember>>, kHighestRank + 1> groups;
    for (const auto& entry : *members) {
        if (entry.second == nullptr) continue;
        const int rank = entry.second->getPrivilege();
        // Keeps the index below inside the array; a member with another rank gets no row.
        if (rank < kLowestRank || rank > kHighestRank) continue;
        groups[static_cast<std::size_t>(rank)].push_back(entry.second);
    }
    rows.clear();
    for (int rank = kHighestRank; rank >= kLowestRank; --rank) {
        auto& group = groups[static_cast<std::size_t>(rank)];
        std::sort(group.begin(), group.end(), byNickname);
        // The title goes in even when the group is empty, so all five ranks have a heading.
        rows.emplace_back(rank);
        for (const auto& member : group) rows.emplace_back(allianceId, member->getId());
    }
    // heights runs parallel to rows, and both have to be complete before resetTableView(), because
    // the table's size and cell callbacks read them by the same index.
    heights.clear();
    for (const Info& row : rows) heights.push_back(AllianceManageMemberWidget::getHeight(row.type));
    resetTableView();
}

ssize_t AllianceManageMemberTableViewLayer::numberOfCellsInTableView(engine::TableView* /*table*/) {
    return static_cast<ssize_t>(rows.size());
}

engine::Size AllianceManageMemberTableViewLayer::tableCellSizeForIndex(engine::TableView* /*table*/, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= heights.size()) {
        ENGINE_ASSERT_LOG();
        return engine::Size(viewWidth, 0);
    }
    return engine::Size(viewWidth, heights[static_cast<std::size_t>(idx)]);
}

engine::Widget* AllianceManageMemberTableViewLayer::createItem(int32_t /*index*/) {
    return AllianceManageMemberWidget::create();
}

engine::TableCell* AllianceManageMemberTableViewLayer::tableCellAtIndex(engine::TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= rows.size()) {
        ENGINE_ASSERT_LOG();
        return engine::TableCell::create();
    }
    engine::Widget* item = nullptr;
    engine::TableCell* cell = cellWithItem(table, idx, &item);
    if (auto* row = dynamic_cast<AllianceManageMemberWidget*>(item)) {
        // Taps reach a row through the table's onClick(), so the widget's own touch handling is
        // switched off.
        row->setEnabled(false);
        updateItem(row, rows[static_cast<std::size_t>(idx)]);
    }
    // The table gets an empty cell in place of null.
    return cell != nullptr ? cell : engine::TableCell::create();
}

void AllianceManageMemberTableViewLayer::updateItem(AllianceManageMemberWidget* widget, const Info& info) {
    if (widget == nullptr) return;
    widget->updateMember(info);
    // Set again on every update, after updateMember(). Both callbacks hold the table by a bare
    // pointer, so a row widget must not be tapped once its table is gone.
    widget->onMailClicked = [this](const std::string& id, const std::string& nickname) { onMailClicked(id, nickname); };
    widget->onUserHeadClicked = [this](const std::string& id) { onUserHeadClicked(id); };
}

void AllianceManageMemberTableViewLayer::onMailClicked(const std::string& memberId, const std::string& nickname) {
    member_screen::writeMailTo(memberId, nickname);
}

void AllianceManageMemberTableViewLayer::onUserHeadClicked(const std::string& memberId) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    // The profile is told whose data to show before it comes up.
    if (NewLordInfoLayer* profile = scene->getNewLordInfoLayer()) profile->updateLordInfo(memberId);
    scene->showNewLordInfoLayer();
}

bool AllianceManageMemberTableViewLayer::onClick(engine::Touch* touch) {
    return clickVisibleRows<AllianceManageMemberWidget>(touch);
}

// ---- screen ----

AllianceManageMemberLayer* AllianceManageMemberLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageMemberLayer());
}

AllianceManageMemberLayer::~AllianceManageMemberLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
    // The loader's callback captures this layer, so the layer gives up its reference to the loader
    // here.
    imageLoader.reset();
}

bool AllianceManageMemberLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMembersListUpdated(object); }, AllianceManager::kMemberListOk);
    // A refusal ends the wait too, so the screen never stays dimmed.
    listWait.endOn({}, {notice::kUiGetAllianceMemberListError});
    // Runs however the wait ends. If alliance B is chosen while the request for A is out, the
    // answer for A finds requestedId A and allianceId B and asks again for B. A refusal or a
    // timeout does not ask again, which keeps a failing server from causing an endless round of
    // requests; the list then shows what the store holds for allianceId.
    listWait.setOnEnd([this](RequestWait::End end) {
        // Opened for another alliance while it waited: that one is asked for now.
        if (end == RequestWait::End::Answered && requestedId != allianceId) {
            doUpdateMembers();
            return;
        }
        showList();
    });
    addUIMenu("135500");
    addScreenBackground(this, root, member_screen::kBackgroundLayout, visibleSize);
    dimLayer = member_screen::addDimLayer(this, visibleSize);
    return true;
}

// The first call creates the loader, whose callback sends the first request. Once the loader
// exists, later calls go straight to doUpdateMembers().
void AllianceManageMemberLayer::updateMembers(const std::string& id) {
    allianceId = id;
    if (imageLoader != nullptr) {
        doUpdateMembers();
        return;
    }
    imageLoader = std::make_shared<AsyncImageLoader>(kSheetImage, kSheetList,
                                                     [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

void AllianceManageMemberLayer::onResourceLoaded(engine::Texture* /*texture*/) { doUpdateMembers(); }

void AllianceManageMemberLayer::doUpdateMembers() {
    // The new id is already in allianceId, so a call made during a wait is not lost: the callback
    // set in init() compares the ids when the answer comes.
    if (listWait.isWaiting()) return;
    // Copied before start(), because both the request and the test of its answer read requestedId,
    // which must not follow later changes of allianceId.
    requestedId = allianceId;
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    listWait.start(this, [this] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceMemberList(requestedId);
    });
}

void AllianceManageMemberLayer::showList() {
    if (dimLayer != nullptr) dimLayer->setVisible(false);
    // The table is made the first time a wait ends, then kept and refilled.
    if (table == nullptr) {
        table = AllianceManageMemberTableViewLayer::create();
        if (table == nullptr) return;
        table->setAnchorPoint(engine::Vec2(0, 0));
        table->setPosition(engine::Vec2(0, 0));
        table->setTouchChainPriority(kTableZOrder);
        table->setVisible(true);
        table->setTouchChainEnabled(true);
        addChild(table, kTableZOrder);
        addTouchChainNode(table);
    }
    table->updateMembers(allianceId);
}

// With id "15", an answer whose "alliance_id" is "12" is turned down, while one without that entry
// is accepted.
bool AllianceManageMemberLayer::isListOf(const engine::Notice& object, const std::string& id) {
    const auto* answer = object.map();
    if (answer == nullptr) return true;
    const auto found = answer->find("alliance_id");
    return found == answer->end() || found->second.asString() == id;
}

void AllianceManageMemberLayer::onMembersListUpdated(const engine::Notice& object) {
    // The answer to another screen's request for another alliance is not this list.
    if (!listWait.isWaiting() || !isListOf(object, requestedId)) return;
    // Filling the table is left to the callback set in init(), which handles every way the wait
    // can end.
    listWait.answered();
}

// Nothing on the layer itself can be tapped; the table is a node of its own in the touch chain.
bool AllianceManageMemberLayer::onClick(engine::Touch* /*touch*/) { return false; }
