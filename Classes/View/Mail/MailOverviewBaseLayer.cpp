/*
 * Drives a mail list screen from notices and taps, while the subclass supplies the list, the table
 * and the requests. updateMails either draws the stored list at once or starts listWait, whose end
 * leads back to doUpdateMails; that makes the table on first use and then settles the empty
 * notice. Taps enter at onClick and try the header first, then the visible command bar, whose
 * callbacks run the batch handlers. The checked ids live in the command bar, and the delete, read
 * and collect handlers read them before changeMode takes the screen out of edit mode.
 */
#include "View/Mail/MailOverviewBaseLayer.h"

#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailOverviewTableViewBaseLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/ScreenParts.h"
#include "View/Widget/Mail/MailOverviewCommandWidget.h"
#include "2d/Call.h"
#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

using N = MailOverviewBaseLayer::Names;

// The screen is stacked by these values: rows at 400, the command bar at 500 over them, the header
// at 2000 and the dimming mask at 9998 over all three. The table uses its value as touch priority
// too, so changing it moves both.
constexpr int kTableZOrder = 400;
constexpr int kBarZOrder = 500;
constexpr int kDimZOrder = 9998;
constexpr uint8_t kDimAlpha = 175;

}  // namespace

// The observers added in init capture this, so they have to be removed before the object goes; a
// later notice would otherwise call into a destroyed screen. This also covers observers a subclass
// adds with the same this.
MailOverviewBaseLayer::~MailOverviewBaseLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool MailOverviewBaseLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice&) { onMailListUpdated(); }, mail_notice::kListUpdated);
    // A deletion rebuilds the rows without restoring the scroll offset, while the update notice
    // below goes through keepStable, so changed mails do not move the list under the player.
    center.addObserver(
        this, [this](const engine::Notice&) { doUpdateMails(false); }, mail_notice::kDelete);
    center.addObserver(
        this, [this](const engine::Notice&) { doUpdateMails(true); }, mail_notice::kUpdate);
    // A collect marks its mails only on the answer to its own request (the
    // one that names its mails, or its box); a refusal, the time-out or
    // another screen's collect leave them as they are.
    center.addObserver(
        this,
        [this](const engine::Notice& object) {
            if (collectWait.isWaiting() && collectWait.isOwn(object)) collectWait.answered();
        },
        mail_notice::kAttachmentRewardAll);
    collectWait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    // Runs however the wait ends, but only an answer marks mails. collecting is cleared last
    // because onRewardsCollected reads it, and on a refusal or time-out too, so no old ids are
    // left for the next collect.
    collectWait.setOnEnd([this](RequestWait::End end) {
        if (end == RequestWait::End::Answered) onRewardsCollected();
        collecting.clear();
    });
    // Only the refusal of the screen's own list request ends its wait; any
    // end shows what the store holds.
    listWait.endOn({}, {USER_DATA_ERROR, LOGIC_ERROR_MESSAGE});
    // updateMails turns the dimming on and this handler turns it off again, so it does not look at
    // how the wait ended; otherwise a refused request would leave the screen dark.
    listWait.setOnEnd([this](RequestWait::End) {
        if (dimLayer != nullptr) dimLayer->setVisible(false);
        doUpdateMails(false);
    });

    const engine::Size size = getContentSize();
    addWidget(this, mainLayout, kMainLayout, engine::Vec2(0, visibleSize.height - getUIResourceMenuHeight()));
    if (mainLayout != nullptr) {
        mainLayout->setLocalZOrder(2000);
        game::ui::setText(mainLayout, N::kTitle, "");
    } else {
        ENGINE_ASSERT_LOG();
    }
    UIMenuTopLayer::addUIMenu("", false, false);
    addScreenBackground(this, background, kBackgroundLayout, size);
    updateMenu();

    commandBar = MailOverviewCommandWidget::create();
    if (commandBar != nullptr) {
        commandBar->setLocalZOrder(kBarZOrder);
        // Hidden to match the initial BROWSE mode; changeMode shows it from then on.
        commandBar->setVisible(false);
        commandBar->onCheckAll = [this](bool checked) { onCheckAllClicked(checked); };
        commandBar->onDelete = [this](const std::vector<int>& ids) { onDeleteClicked(ids); };
        commandBar->onRead = [this](const std::vector<int>& ids) { onMarkAsReadClicked(ids); };
        commandBar->onCollect = [this](const std::vector<int>& ids) { onGetRewardsClicked(ids); };
        commandBar->onWrite = [this] { onWriteClicked(); };
        addChild(commandBar);
    }
    dimLayer = screen_parts::addMask(this, engine::Size(size.width, size.height), kDimZOrder, kDimAlpha);
    scheduleUpdate();
    return true;
}

// Entry point once the subclass knows which mails it shows, since the title, the list and the
// request all depend on that. Stored mails are drawn at once; otherwise one request goes out and
// the drawing waits for its end.
void MailOverviewBaseLayer::updateMails() {
    if (mainLayout != nullptr) game::ui::setText(mainLayout, N::kTitle, getOverviewTitle());
    if (!needToRequestMailList()) {
        doUpdateMails(false);
        return;
    }
    // A second call during the wait sends nothing more; the pending end will draw the rows.
    if (listWait.isWaiting()) return;
    // Dimmed before the start, because a send that ends the wait at once runs the end handler
    // inside start. Dimming afterwards would then never be undone.
    if (dimLayer != nullptr) dimLayer->setVisible(true);
    listWait.start(this, [this] { requestMailList(); });
}

// Asking has a side effect: the first call on a list flagged for its first request clears the flag
// and returns true, so a second call in a row may return false. Call it once per decision, and use
// isMailListEmpty for a plain check. A list that stays empty is requested again at each
// updateMails.
bool MailOverviewBaseLayer::needToRequestMailList() {
    const std::shared_ptr<MailListData> list = getMailListData();
    if (list == nullptr) return true;
    if (list->isFirstRequestData()) {
        list->setFirstRequestData(false);
        return true;
    }
    return list->empty();
}

bool MailOverviewBaseLayer::isMailListEmpty() {
    const std::shared_ptr<MailListData> list = getMailListData();
    return list == nullptr || list->empty();
}

// The table is made here and not in init, because the subclass builds it from values its callers
// set after create(). If it cannot be made, the method stops and the next call tries again.
// keepPosition chooses between holding the scroll offset and a plain rebuild.
void MailOverviewBaseLayer::doUpdateMails(bool keepPosition) {
    if (table == nullptr) {
        table = createTableViewLayer();
        if (table == nullptr) return;
        table->setAnchorPoint(engine::Vec2(0, 0));
        table->setPosition(engine::Vec2(0, 0));
        table->setContentSize(
            engine::Size(getContentSize().width, getContentSize().height - getUIResourceMenuHeight()));
        table->setLocalZOrder(kTableZOrder);
        table->setTouchChainPriority(kTableZOrder);
        table->setVisible(true);
        table->setTouchChainEnabled(true);
        addChild(table);
        // Being a child draws the table; being a node of the touch chain lets touches reach it. It
        // needs both.
        addTouchChainNode(table);
    }
    if (keepPosition) {
        table->keepStable();
    } else {
        table->updateMails();
    }
    doUpdateEmpty();
}

// Shows either the notice or the table. The choice rests on the stored list and not on the rows on
// screen, so it has to run after each change of the list; doUpdateMails does that.
void MailOverviewBaseLayer::doUpdateEmpty() {
    if (emptyNotice == nullptr) {
        addWidget(this, emptyNotice, kEmptyLayout, engine::Vec2(0, getContentSize().height / 2));
        if (emptyNotice != nullptr) game::ui::setText(emptyNotice, N::kEmptyText, "130009");
    }
    const bool empty = isMailListEmpty();
    if (emptyNotice != nullptr) emptyNotice->setVisible(empty);
    if (table != nullptr) table->setVisible(!empty);
}

// The list wait turns and ends its spinner itself.
void MailOverviewBaseLayer::update(float /*seconds*/) {}

// Takes a list notice without checking whose list it is. The end handler set in init does the
// drawing.
void MailOverviewBaseLayer::onMailListUpdated() { listWait.answered(); }

// The mode flips first because the menu, the bar and the rows are then all set from its new value.
// Rows on screen always start the new mode unchecked, as the last argument of showCheckBoxes is
// false.
void MailOverviewBaseLayer::changeMode() {
    mode = mode == BROWSE ? EDIT : BROWSE;
    updateMenu();
    if (commandBar != nullptr) {
        commandBar->setVisible(mode == EDIT);
        commandBar->updateCommand(getMailType());
    }
    if (table != nullptr) table->showCheckBoxes(mode == EDIT, true, false);
}

// Hides the whole set of optional header parts, edit and done among them, and then shows the one
// button for the mode. The order matters: showing first would be undone by the loop.
void MailOverviewBaseLayer::updateMenu() {
    if (mainLayout == nullptr) return;
    for (const char* hidden : {"Panel_7", "Button_4", "Button_12", "Button_13", "Button_14", "Button_15"}) {
        game::ui::hide(mainLayout, hidden);
    }
    game::ui::show(mainLayout, mode == BROWSE ? N::kEdit : N::kDone);
}

bool MailOverviewBaseLayer::onClick(engine::Touch* touch) {
    if (mainLayout != nullptr) {
        if (ui_child_is_clicked(mainLayout, N::kBack, touch)) {
            onMenuBackClicked();
            return true;
        }
        // Edit and done are both tested, so the visibility check keeps the hidden one from
        // answering. The return after changeMode matters too: the loop would otherwise go on to
        // done, just made visible, and the same touch could switch the mode back.
        for (const char* toggle : {N::kEdit, N::kDone}) {
            engine::Widget* button = ui_get_child_widget(mainLayout, toggle);
            if (button != nullptr && button->isVisible() && ui_is_clicked(button, touch)) {
                changeMode();
                return true;
            }
        }
    }
    if (commandBar != nullptr && commandBar->isVisible()) return commandBar->onClick(touch);
    return false;
}

bool MailOverviewBaseLayer::isAllChecked() const { return commandBar != nullptr && commandBar->isAllChecked(); }

void MailOverviewBaseLayer::addCheckedMailId(int id) {
    if (commandBar != nullptr) commandBar->addCheckedMailId(id);
}

void MailOverviewBaseLayer::removeCheckedMailId(int id) {
    if (commandBar != nullptr) commandBar->removeCheckedMailId(id);
}

// The table call only changes rows on screen. The ids come from getMailIds, which covers loaded
// rows scrolled out of view as well and leaves out the load-more marker.
void MailOverviewBaseLayer::onCheckAllClicked(bool checked) {
    if (table != nullptr) table->showCheckBoxes(mode == EDIT, false, checked);
    if (commandBar == nullptr) return;
    if (checked) {
        if (table != nullptr) commandBar->addCheckedMailIds(table->getMailIds());
    } else {
        commandBar->clearCheckedMailIds();
    }
}

// The ids passed in are ignored. The checks are read when the player confirms, so the request
// matches the command bar at that moment; life.guard covers a screen closed in the meantime.
void MailOverviewBaseLayer::onDeleteClicked(const std::vector<int>& /*ids*/) {
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    windows->showConfirmWindow("A200154", "A200155", engine::Call::create(life.guard([this] {
                                   if (commandBar == nullptr) return;
                                   const std::vector<int> checked = commandBar->getCheckedMailIds();
                                   const std::shared_ptr<MailListData> list = getMailListData();
                                   // With everything checked, one request covers the whole list
                                   // and the local list is emptied; no single ids are sent.
                                   if (commandBar->isAllChecked()) {
                                       doDeleteAllMail();
                                       if (list != nullptr) list->removeAllDatas();
                                   } else {
                                       // Only the mails the request asks to delete leave the list;
                                       // one with a reward still to collect stays.
                                       std::vector<int> sent;
                                       const MailDataManager* store = MailDataManager::getInstance();
                                       for (int id : checked) {
                                           if (MailManager::isDeletable(store->getMailData_(id))) sent.push_back(id);
                                       }
                                       MailManager::getInstance()->doDeleteMail(sent);
                                       if (list != nullptr) list->removeDatas(sent);
                                   }
                                   changeMode();
                               })),
                               nullptr, "B100033", "B100034", nullptr);
}

// The rows change at once, without waiting for an answer. A mail shown as a folder is left
// unmarked here, just as when it is tapped in the table.
void MailOverviewBaseLayer::onMarkAsReadClicked(const std::vector<int>& ids) {
    const std::shared_ptr<MailListData> list = getMailListData();
    if (isAllChecked()) {
        doReadAllMail();
        if (list != nullptr) list->markAllMailsAsRead(true);
    } else {
        MailManager::getInstance()->doReadMail(ids);
        const MailDataManager* store = MailDataManager::getInstance();
        for (int id : ids) {
            const std::shared_ptr<MailData> mail = store->getMailData_(id);
            if (mail != nullptr && !mail->isFolderShowing()) mail->setViewed(1);
        }
    }
    if (table != nullptr) table->updateAllItems();
    changeMode();
}

void MailOverviewBaseLayer::onGetRewardsClicked(const std::vector<int>& ids) {
    const bool all = isAllChecked();
    const std::vector<int> asked = all ? (table != nullptr ? table->getMailIds() : std::vector<int>()) : ids;
    // Captures copies of the choice and the ids, so the request does not depend on the checks,
    // which changeMode may alter below.
    const auto send = [this, all, ids] {
        if (all) {
            doGetAllRewards();
        } else {
            MailManager::getInstance()->doGetAttachmentRewards(ids);
        }
    };
    // One collect at a time: a second one while the first waits sends nothing,
    // so the answer that comes marks the mails of the one request it answers.
    if (!collectWait.isWaiting()) {
        // Set before the send: a send that sends nothing ends the wait at once.
        collecting = asked;
        collectWait.start(nullptr, send);
    }
    if (table != nullptr) table->updateAllItems();
    changeMode();
}

// Looks the mails up in the store and not in the list, so ids that have gone since the request are
// simply skipped.
void MailOverviewBaseLayer::onRewardsCollected() {
    // The attachments count as collected only once the server says so.
    const MailDataManager* store = MailDataManager::getInstance();
    for (int id : collecting) {
        if (const std::shared_ptr<MailData> mail = store->getMailData_(id)) mail->setAttached(1);
    }
    if (table != nullptr) table->updateAllItems();
}

void MailOverviewBaseLayer::onWriteClicked() {
    MainScene* scene = mainScene();
    MailWriteLayer* compose = scene != nullptr ? scene->getMailWriteLayer() : nullptr;
    if (compose == nullptr) return;
    // The receiver is set to an empty value before the screen shows, so writing from here starts
    // with nobody filled in.
    compose->setReceiveLordInfo({});
    scene->showMailWriteLayer();
}
