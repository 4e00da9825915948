/*
 * Runs an alliance member screen: a full-size list, a window of actions for one member, and a
 * second window that serves either as rank picker or as expulsion prompt. showMemberWindow stores
 * the alliance and member ids, and the later steps, including the server answers, read them from
 * there. onClick routes taps by windowMode, so that field must match the window in front.
 * Confirming hides both windows and starts one request; its answer arrives as a notice, updates
 * the stored data and reloads the list. The dim layer is shared by the windows and the running
 * request, so whoever hides one of them must check the others first.
 */
#include "View/NewAlliance/Member/NewAllianceMemberLayer.h"

#include <memory>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/ItemController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/NewAlliance/Member/AllianceMemberScreenParts.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"

namespace {

// Widgets of the member window and the rank window.
constexpr const char* kClose = "Button_4";
constexpr const char* kMemberPanel = "Panel_t1";
constexpr const char* kGift = "Button_5";
constexpr const char* kMail = "Button_6";
constexpr const char* kChangeRank = "Button_7";
constexpr const char* kExpel = "Button_8";
constexpr const char* kRankPanel = "Panel_lv";
constexpr const char* kKickPanel = "Panel_quit1";
// Same widget names as kGift and kMail. The root passed to the lookup decides which button is
// meant: these two are searched from the rank window, the other two from the member panel.
constexpr const char* kConfirm = "Button_5";
constexpr const char* kCancel = "Button_6";
constexpr int kPickableRanks = 4;

using member_screen::memberOf;

// The windows are built on first use, so a null pointer simply counts as not shown.
bool isShown(engine::Widget* widget) { return widget != nullptr && widget->isVisible(); }

// A bright, shown button of the root hit by the touch.
bool brightHit(engine::Widget* root, const char* name, engine::Touch* touch) {
    // A button that is missing, hidden or not bright never counts as hit. That makes setBright the
    // on/off switch for the actions that are tested through here.
    engine::Button* button = ui_get_child_button(root, name);
    return button != nullptr && button->isVisible() && button->isBright() && ui_button_is_clicked(button, touch);
}

void titled(engine::Widget* root, const char* name, const char* key) {
    engine::Button* button = ui_get_child_button(root, name);
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // Besides setting the text, this makes the button visible again, whatever state the layout
    // left it in.
    button->setVisible(true);
    game::ui::setButtonText(button, key);
}

engine::Widget* rankRow(engine::Widget* panel, int rank) {
    // The rows are named after their panel plus the rank, so rank 3 is "Panel_lv3" inside
    // "Panel_lv".
    return ui_get_child_widget(panel, "Panel_lv" + std::to_string(rank));
}

}  // namespace

NewAllianceMemberLayer* NewAllianceMemberLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceMemberLayer());
}

// The observers added in init capture a raw this, so they must be gone before the object is.
NewAllianceMemberLayer::~NewAllianceMemberLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool NewAllianceMemberLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onRankChanged(object); },
        notice::kUiModifyAllianceMemberPrivilegeOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMemberKicked(object); }, notice::kUiAllianceKickMemberOk);
    // Refusals end the wait too, so the confirmations work again.
    request.setTurning(false);
    // The first list is empty because the two success notices have their own observers above,
    // which end the wait themselves through answered().
    request.endOn({}, {notice::kUiModifyAllianceMemberPrivilegeError, notice::kUiAllianceKickMemberError});
    request.setOnEnd([this](RequestWait::End) {
        // A window may have been opened while the request ran, so the dim layer goes only if
        // neither window is showing.
        if (dimLayer != nullptr) dimLayer->setVisible(isShown(memberWindow) || isShown(rankWindow));
    });
    addUIMenu("TODO");
    addScreenBackground(this, root, member_screen::kBackgroundLayout, visibleSize);
    dimLayer = member_screen::addDimLayer(this, visibleSize);
    table = NewAllianceMemberTableViewLayer::create();
    screen_parts::addList(this, table, engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()),
                          kTableZOrder);
    screen_parts::showList(table, true);
    return true;
}

void NewAllianceMemberLayer::open(NewAllianceMemberTableViewLayer::Mode mode, const std::string& id) {
    // Title and list content both follow from the mode, so the public update methods differ only
    // in the mode they pass.
    setUIMenu(NewAllianceMemberTableViewLayer::titleKey(mode));
    if (table != nullptr) table->updateMembers(mode, id, getUIResourceMenuHeight());
}

void NewAllianceMemberLayer::updateMembers(const std::string& id) { open(NewAllianceMemberTableViewLayer::kMembers, id); }

void NewAllianceMemberLayer::updateReinforceMembers(const std::string& id) {
    open(NewAllianceMemberTableViewLayer::kReinforce, id);
}

void NewAllianceMemberLayer::updateResourceHelpMembers(const std::string& id) {
    open(NewAllianceMemberTableViewLayer::kResourceHelp, id);
}

bool NewAllianceMemberLayer::isWindowShowing() {
    return isShown(memberWindow) || isShown(rankWindow) || TouchChainMiddleLayer::isWindowShowing();
}

// ---- member window ----

void NewAllianceMemberLayer::addWindow(engine::Widget*& slot, const char* layout) {
    // A filled slot means the window was built earlier. Leaving here keeps its state and
    // visibility, so callers may call this before every use.
    if (slot != nullptr) return;
    addPoolWidget(this, &pool, slot, layout, engine::Vec2(0, 0));
    if (slot == nullptr) return;
    slot->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    slot->setPosition(engine::Vec2(visibleSize.width / 2, visibleSize.height / 2));
    slot->setLocalZOrder(kWindowZOrder);
    // Starts hidden so that the caller can fill in the texts first and then show it.
    slot->setVisible(false);
}

void NewAllianceMemberLayer::initMemberWindow() {
    if (memberWindow != nullptr) return;
    addWindow(memberWindow, kMemberWindowLayout);
    if (memberWindow == nullptr) return;
    engine::Widget* panel = ui_get_child_widget(memberWindow, kMemberPanel);
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // These titles are the same for every member, so they are set only when the window is first
    // built.
    titled(panel, kGift, "B100193");
    titled(panel, kMail, "B100194");
    titled(panel, kChangeRank, "B100195");
    titled(panel, kExpel, "B100196");
}

void NewAllianceMemberLayer::showMemberWindow(const std::string& alliance, const std::string& member) {
    initMemberWindow();
    // Without a record nothing is changed: the stored ids, the mode and a window already open stay
    // as they were.
    const std::shared_ptr<AllianceMember> record = memberOf(alliance, member);
    if (record == nullptr || memberWindow == nullptr) return;
    AllianceDataManager* store = AllianceDataManager::getInstance();
    engine::Widget* panel = ui_get_child_widget(memberWindow, kMemberPanel);
    // The right to raise or to lower the member is enough on its own, since the picker serves both
    // directions.
    game::ui::setBright(panel, kChangeRank,
                        store->isCanGreaterPrivilege(member) || store->isCanFewerPrivilege(member));
    game::ui::setBright(panel, kExpel, store->isCanKickOutMember(member));
    // Kept after the windows are hidden, because the request and its answer still need them.
    allianceId = alliance;
    memberId = member;
    memberWindow->setVisible(true);
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    windowMode = kMemberWindow;
    game::ui::show(memberWindow, kMemberPanel);
    // The layout holds several alternative panels; only kMemberPanel is used here, so the rest are
    // switched off.
    for (const char* other : {"Panel_t2", "Panel_t3", "Panel_t4", "Panel_t5", "Panel_t6"}) {
        game::ui::hide(memberWindow, other);
    }
    game::ui::setText(ui_get_child_widget(memberWindow, "Panel_bg"), "Label_3", "135155");
    game::ui::setRawText(panel, "Label_1", record->getNickname());
    game::ui::setAlliancePrivilegeImage(panel, "Image_18", record->getPrivilege());
}

bool NewAllianceMemberLayer::onMemberWindowClick(engine::Touch* touch) {
    if (!ui_is_clicked(memberWindow, touch)) return false;
    engine::Widget* panel = ui_get_child_widget(memberWindow, kMemberPanel);
    if (panel == nullptr) return false;
    engine::Button* gift = ui_get_child_button(panel, kGift);
    // Tested without brightHit, so no bright state set by this screen holds the gift button back.
    if (gift != nullptr && ui_button_is_clicked(gift, touch)) {
        hideWindows();
        if (const std::shared_ptr<AllianceMember> record = memberOf(allianceId, memberId)) {
            if (ItemController* items = ItemController::getInstance()) {
                items->showGiftMode(record->getId(), record->getWorldServerId(), record->getNickname());
            }
        }
        return true;
    }
    if (brightHit(panel, kMail, touch)) {
        const std::shared_ptr<AllianceMember> record = memberOf(allianceId, memberId);
        // The tap is taken but the window stays open, as no mail can be started. It is hidden only
        // once the mail has been handed on.
        if (record == nullptr || mainScene() == nullptr) return true;
        member_screen::writeMailTo(record->getId(), record->getNickname());
        hideWindows();
        return true;
    }
    AllianceDataManager* store = AllianceDataManager::getInstance();
    // Each button acts by the same test that made it bright.
    if (brightHit(panel, kChangeRank, touch)) {
        if (store->isCanGreaterPrivilege(memberId) || store->isCanFewerPrivilege(memberId)) showChangeRankWindow();
        return true;
    }
    if (brightHit(panel, kExpel, touch)) {
        if (store->isCanKickOutMember(memberId)) showKickWindow();
        return true;
    }
    // A tap on the window's empty parts, or on a dull button, is taken without effect.
    return true;
}

// ---- rank picker ----

void NewAllianceMemberLayer::initChangeRankWindow() { addWindow(rankWindow, kRankWindowLayout); }

std::shared_ptr<AllianceMember> NewAllianceMemberLayer::openRankWindow(WindowMode mode, const char* cancelKey,
                                                                       const char* confirmKey) {
    // Shared first half of both uses of the rank window: picks the panel by mode and retitles the
    // two common buttons. It does not show the window; the caller does so after filling its own
    // panel, and must stop when null comes back.
    initChangeRankWindow();
    windowMode = mode;
    std::shared_ptr<AllianceMember> record = memberOf(allianceId, memberId);
    if (record == nullptr || rankWindow == nullptr) return nullptr;
    game::ui::setVisible(rankWindow, kRankPanel, mode == kRankPicker);
    game::ui::setVisible(rankWindow, kKickPanel, mode == kKickConfirm);
    game::ui::hide(rankWindow, "Panel_quit2");
    titled(rankWindow, kCancel, cancelKey);
    titled(rankWindow, kConfirm, confirmKey);
    return record;
}

void NewAllianceMemberLayer::showChangeRankWindow() {
    const std::shared_ptr<AllianceMember> record = openRankWindow(kRankPicker, "B100034", "B100205");
    if (record == nullptr) return;
    const int current = record->getPrivilege();
    // Preselects the present rank, so confirming without a choice sends that same rank.
    selectedRank = current;
    engine::Widget* panel = ui_get_child_widget(rankWindow, kRankPanel);
    game::ui::setText(panel, "Label_3", "A200054");
    game::ui::setText(panel, "Label_1", "A200055", {record->getNickname(), toThousandSeparatorString(current)});
    AllianceDataManager* store = AllianceDataManager::getInstance();
    // Highest rank on offer. With the right to raise, it is one below the player's own: own rank 4
    // gives 3. With only the right to lower, it is the member's current rank: a member at 3 gets
    // rows 1 to 3.
    int highest = 0;
    if (store->isCanGreaterPrivilege(memberId)) highest = store->getMyAlliancePrivilege() - 1;
    if (store->isCanFewerPrivilege(memberId)) highest = std::max(highest, current);
    rankRows.clear();
    for (int i = 1; i <= kPickableRanks; ++i) {
        engine::Widget* row = rankRow(panel, i);
        if (row == nullptr) {
            ENGINE_ASSERT_LOG();
            continue;
        }
        game::ui::setVisible(row, "Image_46", i <= highest);
        game::ui::setVisible(row, "Image_47", i > highest);
        // Only rows on offer are kept for taps; the others show Image_47 and do not react. Ranks
        // are added in rising order from 1, which the tap handler relies on.
        if (i <= highest) rankRows.push_back(row);
    }
    rankWindow->setVisible(true);
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    focusRankView(current);
}

void NewAllianceMemberLayer::focusRankView(int rank) {
    engine::Widget* panel = ui_get_child_widget(rankWindow, kRankPanel);
    for (int i = 1; i <= kPickableRanks; ++i) {
        engine::Widget* row = rankRow(panel, i);
        if (row == nullptr) continue;
        // Marks one row at most; a rank above kPickableRanks marks none.
        game::ui::setVisible(row, "Image_60", i == rank);
        ui_set_text_with_arg_1(row, "Label_46", "135186", std::to_string(i));
    }
}

bool NewAllianceMemberLayer::onChangeRankWindowClick(engine::Touch* touch) {
    if (!ui_is_clicked(rankWindow, touch)) return false;
    for (std::size_t p = 0; p < rankRows.size(); ++p) {
        if (!ui_is_clicked(rankRows[p], touch)) continue;
        // The position in rankRows gives the rank: the row at index 2 is rank 3. Anything that
        // changes how rankRows is filled must keep this match.
        selectedRank = static_cast<int>(p) + 1;
        focusRankView(selectedRank);
        return true;
    }
    if (brightHit(rankWindow, kCancel, touch)) {
        hideWindows();
        return true;
    }
    if (brightHit(rankWindow, kConfirm, touch)) {
        hideWindows();
        // The lambda captures this, so the member id and the rank are read when it runs, not when
        // it is made.
        startRequest([this] {
            if (AllianceManager* manager = AllianceManager::getInstance()) {
                manager->doModifyMemberPrivilege(memberId, selectedRank);
            }
        });
        return true;
    }
    return true;
}

// ---- expulsion ----

void NewAllianceMemberLayer::showKickWindow() {
    const std::shared_ptr<AllianceMember> record = openRankWindow(kKickConfirm, "B100199", "B100198");
    if (record == nullptr) return;
    engine::Widget* panel = ui_get_child_widget(rankWindow, kKickPanel);
    game::ui::setText(panel, "Label_3", "A200056");
    game::ui::setText(panel, "Label_1", "A200057", {record->getNickname()});
    rankWindow->setVisible(true);
    if (dimLayer != nullptr) dimLayer->setVisible(true);
}

bool NewAllianceMemberLayer::onKickWindowClick(engine::Touch* touch) {
    if (!ui_is_clicked(rankWindow, touch)) return false;
    // Cancel and confirm belong to the window itself, but the close button is looked up inside the
    // expulsion panel.
    if (brightHit(rankWindow, kCancel, touch) || brightHit(ui_get_child_widget(rankWindow, kKickPanel), kClose, touch)) {
        hideWindows();
        return true;
    }
    if (brightHit(rankWindow, kConfirm, touch)) {
        hideWindows();
        startRequest([this] {
            if (AllianceManager* manager = AllianceManager::getInstance()) manager->doKickMember(memberId);
        });
        return true;
    }
    return true;
}

// ---- taps and answers ----

bool NewAllianceMemberLayer::onClick(engine::Touch* touch) {
    const bool rankShown = isShown(rankWindow);
    const bool memberShown = isShown(memberWindow);
    if (!rankShown && !memberShown) return false;
    if (rankShown) {
        engine::Widget* panel = ui_get_child_widget(rankWindow, kRankPanel);
        if (panel == nullptr) return true;
        // Closing the picker this way returns to the member window beneath it, whereas Cancel
        // hides both windows.
        if (isShown(panel) && brightHit(panel, kClose, touch)) {
            rankWindow->setVisible(false);
            if (dimLayer != nullptr) dimLayer->setVisible(isShown(memberWindow));
            // Without this, the next taps would still be sent to the picker's handler.
            windowMode = kMemberWindow;
            return true;
        }
    }
    if (memberShown && brightHit(ui_get_child_widget(memberWindow, "Panel_bg"), kClose, touch)) {
        memberWindow->setVisible(false);
        if (dimLayer != nullptr) dimLayer->setVisible(isShown(rankWindow) || request.isWaiting());
        return true;
    }
    // The handlers' results are ignored: while a window is shown, taps outside it are taken too
    // and do not reach what lies behind.
    switch (windowMode) {
        case kRankPicker: onChangeRankWindowClick(touch); break;
        case kKickConfirm: onKickWindowClick(touch); break;
        default: onMemberWindowClick(touch); break;
    }
    return true;
}

void NewAllianceMemberLayer::hideWindows() {
    if (memberWindow != nullptr) memberWindow->setVisible(false);
    if (rankWindow != nullptr) rankWindow->setVisible(false);
    // The dim layer stays on while an answer is still awaited.
    if (dimLayer != nullptr) dimLayer->setVisible(request.isWaiting());
}

void NewAllianceMemberLayer::startRequest(const std::function<void()>& send) {
    // One request at a time: a second one is dropped, not queued.
    if (request.isWaiting()) return;
    // Shown before the start, so that a wait ending during start could still hide it afterwards.
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    request.start(this, send);
}

void NewAllianceMemberLayer::onRankChanged(const engine::Notice& object) {
    // The notice may come when this screen has asked for nothing; it is then ignored.
    if (!request.isWaiting()) return;
    // Ends the wait before the answer is examined, so an answer without usable data cannot leave
    // the screen waiting.
    request.answered();
    const auto* answer = object.map();
    if (answer == nullptr) return;
    const auto privilege = answer->find("privilege");
    // A missing, non-numeric or zero privilege leaves the member's record and the list untouched.
    if (privilege == answer->end() || !privilege->second.isNumber() || privilege->second.asInt() == 0) return;
    if (const std::shared_ptr<AllianceMember> record = memberOf(allianceId, memberId)) {
        record->setPrivilege(privilege->second.asInt());
    }
    // Reloads in member mode, whichever mode the list was opened in.
    updateMembers(allianceId);
}

void NewAllianceMemberLayer::onMemberKicked(const engine::Notice& object) {
    if (!request.isWaiting()) return;
    request.answered();
    const auto* answer = object.map();
    if (answer == nullptr) return;
    const auto flag = answer->find("flag");
    // Only a true flag confirms the expulsion; otherwise the member stays in the store.
    if (flag == answer->end() || !flag->second.asBool()) return;
    // Removed before the reload, so that the list is rebuilt from data that no longer holds the
    // member.
    if (AllianceDataManager* store = AllianceDataManager::getInstance()) store->deleteMember(allianceId, memberId);
    updateMembers(allianceId);
}
