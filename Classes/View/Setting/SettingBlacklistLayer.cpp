/*
 * Shows either the blacklist or an empty hint, with refreshView as the one place that chooses.
 * updateBlackList starts a wait together with its request, and the end of that wait, whether by
 * answer or error, leads back to refreshView. While the wait runs, refreshView leaves the screen
 * alone.
 */
#include <new>

#include "View/Setting/SettingBlacklistLayer.h"

#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Data/GameUser.h"
#include "Constants/ResponseConstants.h"
#include "Logic/User/UserManager.h"
#include "View/ScreenParts.h"
#include "View/Setting/SettingBlacklistTableViewLayer.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

SettingBlacklistLayer* SettingBlacklistLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) SettingBlacklistLayer());
}

SettingBlacklistLayer::SettingBlacklistLayer() : tableView(nullptr), hintWidget(nullptr) {}

SettingBlacklistLayer::~SettingBlacklistLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool SettingBlacklistLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onBlacklistUpdate(object); }, UserManager::kBlacklistUpdated);
    // A refused or lost list request ends the wait on the list held.
    wait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    wait.setOnEnd([this](RequestWait::End) { refreshView(); });
    addUIMenu("202415");
    addWidget(this, hintWidget, kHintLayout, engine::Vec2(0, visibleSize.height * 0.7f));
    if (hintWidget != nullptr) {
        // Hint and list both start hidden, so the screen does not call the list empty before it
        // has been refreshed.
        hintWidget->setVisible(false);
        game::ui::setText(hintWidget, "Label_2", "203300");
    }
    initTableView();
    if (tableView != nullptr) tableView->setVisible(false);
    return true;
}

void SettingBlacklistLayer::initTableView() {
    // Called by init and again by each refresh, so a list that could not be made gets another try,
    // while an existing one is kept.
    if (tableView != nullptr) return;
    tableView = SettingBlacklistTableViewLayer::create();
    if (tableView == nullptr) return;
    screen_parts::addList(this, tableView,
                          engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight()));
    tableView->onShow();
}

// The release buttons are handled by the list's own onClick.
bool SettingBlacklistLayer::onClick(engine::Touch* /*touch*/) { return false; }

void SettingBlacklistLayer::updateBlackList() {
    wait.start(this, [] {
        if (UserManager* users = UserManager::getInstance()) users->doGetBlacklistInfo();
    });
}

void SettingBlacklistLayer::onBlacklistUpdate(const engine::Notice& /*object*/) {
    // During a wait the redraw comes from the wait's end callback. A change outside one, such as a
    // release from a row, has no such callback and redraws directly.
    if (wait.isWaiting()) {
        wait.answered();
    } else {
        refreshView();
    }
}

void SettingBlacklistLayer::refreshView() {
    if (wait.isWaiting()) return;
    initTableView();
    const GameUser::BlacklistDataMap entries = GameUser::getInstance()->getBlacklistDatas();
    const bool empty = entries.empty();
    if (hintWidget != nullptr) hintWidget->setVisible(empty);
    if (tableView == nullptr) return;
    tableView->setVisible(!empty);
    // An emptied blacklist only hides the list. The old items stay in it until the next refresh
    // with entries, and a running release ends through the list's own notice.
    if (!empty) tableView->updateTableView();
}

