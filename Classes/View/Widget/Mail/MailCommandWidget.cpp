/*
 * Runs the command bar of an opened mail: it picks a panel by the mail's sub-type, keeps the star
 * and blocked marks in step with the stored data, and turns taps into save, delete, reply and
 * blacklist actions. updateShowStatus has to come first for a mail, since it stores the id that
 * taps and notices work with; the mail itself is looked up again by that id each time. Notices
 * registered in init refresh the marks, or close the mail's screen when its id is among the
 * deleted ones. The gather report bar stands apart: it has no mail and offers only deleting all
 * reports.
 */
#include "View/Widget/Mail/MailCommandWidget.h"

#include <new>
#include <string>
#include <vector>

#include "Constants/ResponseConstants.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/GameUser.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Data/Mail/View/MarchReports.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "Logic/User/UserManager.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/Main/PopupLayer.h"
#include "View/MainScene.h"
#include "View/Widget/RequestingSprite.h"
#include "View/Window/CommonConfirmWindowWidget.h"
#include "2d/Call.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Widget.h"

namespace {

using N = MailCommandWidget::Names;

// The panels are named Panel_1 to Panel_7, and the value of EMDBlBarType is the number in the
// name.
constexpr int kPanelCount = 7;

struct Star {
    const char* button;
    const char* mark;
};

// The star button and the saved mark of a panel; none for the others.
Star starOf(MailCommandWidget::EMDBlBarType type) {
    switch (type) {
        case MailCommandWidget::kBarLetter: return {"Image_47", "Image_48"};
        case MailCommandWidget::kBarReport: return {"Image_51", "Image_52"};
        case MailCommandWidget::kBarNotice: return {"Image_53", "Image_54"};
        default: return {nullptr, nullptr};
    }
}

// Sub-types left out of these tests, such as 4, 8 or 17, give kBarNone, and updateShowStatus then
// does not switch panels. A new sub-type needs an entry here and one in backToUpUi, which keeps
// its own lists.
MailCommandWidget::EMDBlBarType barFor(const std::shared_ptr<MailData>& mail) {
    const int subType = mail->getSubType();
    if (subType == 1 || subType == 23) return MailCommandWidget::kBarLetter;
    if (subType == 12 || subType == 24) return MailCommandWidget::kBarReport;
    if (subType == 7) {
        // Sub-type 7 alone does not settle the bar: the parsed report must say isUnscount to get
        // the notice panel. A report that cannot be made falls back to the report panel.
        const std::shared_ptr<ScoutReport> scout = ScoutReport::newInstance(mail);
        return scout != nullptr && scout->isUnscount() ? MailCommandWidget::kBarNotice : MailCommandWidget::kBarReport;
    }
    if (mail_screens::isIn({2, 3, 5, 6, 9, 10, 11, 13, 14, 16, 19, 20, 21, 22, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34},
                           subType)) {
        return MailCommandWidget::kBarNotice;
    }
    return MailCommandWidget::kBarNone;
}

std::string displayName(const std::shared_ptr<MailData>& mail) {
    const std::string shortName = mail->getOwnerAllianceShortName();
    return withShortName(shortName, mail->getOwnerName());
}

void showConfirm(const std::function<void()>& action) {
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showConfirmWindow("A200154", "A200155", engine::Call::create(action), nullptr, "B100033", "B100034",
                                   nullptr);
    }
}

// The blacklist request waits with a spinner on the popup layer until its
// answer, its error or the spinner's time-out.
void sendBlacklistRequest(const std::function<void()>& send) {
    MainScene* scene = mainScene();
    PopupLayer* host = scene != nullptr ? scene->getPopupLayer() : nullptr;
    RequestingSprite::addRequestingSprite(host, UserManager::kBlacklistUpdated, "", LOGIC_ERROR_MESSAGE, "", "",
                                          nullptr, send);
}

}  // namespace

MailCommandWidget* MailCommandWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailCommandWidget());
}

// The observers capture this, so they have to be gone before the object is.
MailCommandWidget::~MailCommandWidget() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool MailCommandWidget::init() {
    if (!UIWidget::init()) return false;
    // Observers are added before the layout is loaded, so a bar without a layout still hears a
    // delete notice and can close its screen.
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    center.addObserver(
        this, [this](const engine::Notice&) { onMailUpdated(); }, mail_notice::kUpdate);
    center.addObserver(
        this, [this](const engine::Notice& object) { onMailDelete(object); }, mail_notice::kDelete);
    center.addObserver(
        this, [this](const engine::Notice&) { onMailUpdated(); }, UserManager::kBlacklistAdded);
    center.addObserver(
        this, [this](const engine::Notice&) { onMailUpdated(); }, UserManager::kBlacklistDeleted);
    addWidget(this, layout, kLayout, engine::Vec2(0, 0));
    if (layout == nullptr) {
        ENGINE_ASSERT_LOG();
        // Still a success: the bar exists without panels, and the methods that touch the layout
        // return early when it is null.
        return true;
    }
    layout->setLocalZOrder(500);
    setAnchorPoint(engine::Vec2(0, 0));
    setContentSize(layout->getContentSize());
    return true;
}

void MailCommandWidget::updateShowStatus(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) {
    if (mail == nullptr) return;
    // The browsing position is kept in commands, the identity in mailId and mailSubType. All are
    // set before the panel is chosen, so they hold even for a mail that gets no bar.
    commands.updateCommands(mail, type, place);
    mailId = mail->getId();
    mailSubType = mail->getSubType();
    const EMDBlBarType bar = barFor(mail);
    if (bar != kBarNone) setShowType(bar, mail);
}

// With no mail to pass, the mark refresh at the end of setShowType does nothing.
void MailCommandWidget::updateResourceReportShowStatus() { setShowType(kBarGather, nullptr); }

void MailCommandWidget::setShowType(EMDBlBarType type, const std::shared_ptr<MailData>& mail) {
    if (layout == nullptr) return;
    // Set before updateSaveStatus runs, which reads it to choose the marks.
    barType = type;
    for (int number = 1; number <= kPanelCount; ++number) {
        const std::string name = "Panel_" + std::to_string(number);
        if (ui_get_child_widget(layout, name) == nullptr) ENGINE_ASSERT_LOG();
        game::ui::setVisible(layout, name, number == type);
    }
    updateSaveStatus(mail);
}

engine::Widget* MailCommandWidget::currentPanel() const {
    if (layout == nullptr || barType == kBarNone) return nullptr;
    return ui_get_child_widget(layout, "Panel_" + std::to_string(barType));
}

// Reads the state from the mail and the player's blacklist and changes only visibility, so it can
// be repeated on any notice. The blocked mark is refreshed on the letter panel alone.
void MailCommandWidget::updateSaveStatus(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr || layout == nullptr) return;
    const Star star = starOf(barType);
    if (star.mark != nullptr) game::ui::setVisible(layout, star.mark, mail->getArchived() == 1);
    if (barType == kBarLetter) {
        game::ui::setVisible(layout, N::kBlockedMark, GameUser::getInstance()->isInBlacklist(mail->getOwnerId()));
    }
}

// True means the tap was used up. The gather bar is handled first because it has no star, and a
// bar without a star button stops right after that. Delete is then common to the letter, report
// and notice bars, while reply and block belong to letters.
bool MailCommandWidget::onClick(engine::Touch* touch) {
    engine::Widget* panel = currentPanel();
    if (panel == nullptr || !panel->isVisible()) return false;
    if (barType == kBarGather) {
        if (!ui_child_is_clicked(panel, N::kDeleteAll, touch)) return false;
        doDeleteAllGatherReports();
        return true;
    }
    const Star star = starOf(barType);
    if (star.button == nullptr) return false;
    if (onStarClicked(star.button, star.mark, touch)) return true;
    if (ui_child_is_clicked(panel, N::kDelete, touch)) {
        doMailDelete();
        return true;
    }
    if (barType != kBarLetter) return false;
    if (ui_child_is_clicked(panel, N::kReply, touch)) {
        MainScene* scene = mainScene();
        MailWriteLayer* compose = scene != nullptr ? scene->getMailWriteLayer() : nullptr;
        if (compose != nullptr) {
            // The original mail is set before the layer is shown. The tap counts as used even when
            // there is no compose layer.
            compose->setOriginalMail(MailWriteLayer::REPLY_MAIL, mailId);
            scene->showMailWriteLayer();
        }
        return true;
    }
    if (ui_child_is_clicked(panel, N::kBlock, touch)) return doBlock();
    return false;
}

// A toggle steered by what the player sees: a visible mark means the tap takes the mail out of the
// saved ones, a hidden one means it saves it. In both cases the request goes out first and the
// local data and mark follow at once, without waiting for an answer.
bool MailCommandWidget::onStarClicked(const char* starName, const char* markName, engine::Touch* touch) {
    if (!ui_child_is_clicked(layout, starName, touch)) return false;
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
    if (mail == nullptr) return true;
    MailManager* manager = MailManager::getInstance();
    engine::Widget* mark = ui_get_child_widget(layout, markName);
    if (mark != nullptr && mark->isVisible()) {
        // The neighbours are fetched while the mail is still in its list; after cancelSaveMail the
        // saved list no longer gives its place.
        const std::shared_ptr<MailData> prev = commands.getPrevMail();
        const std::shared_ptr<MailData> next = commands.getNextMail();
        manager->doCancelSaveMail(std::vector<int>{mailId});
        MailDataManager::getInstance()->cancelSaveMail(mail);
        onMailUpdated();
        // In other lists the mail stays where it is, so only the mark changes. In the saved list
        // the next mail opens, failing that the previous one, and with neither the layer closes.
        if (commands.getMailType() == kMailTypeSaved) {
            // The mail has left the list being browsed. A copy: opening or
            // closing may destroy this bar.
            const MailCommands navigation = commands;
            if (next != nullptr) {
                navigation.openNextMail(mail, next);
            } else if (prev != nullptr) {
                navigation.openPrevMail(mail, prev);
            } else {
                navigation.closeCurrentLayer();
            }
        }
        return true;
    }
    manager->doSaveMail(std::vector<int>{mailId});
    MailDataManager::getInstance()->saveMail(mail);
    onMailUpdated();
    return true;
}

// For the resources the key alone counts, whatever its amount: an attachment of gold 0 gives true.
// The item entry must be a map with something in it, so an empty item map alone gives false.
bool MailCommandWidget::isHaveReward(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr || mail->getAttachment().empty()) return false;
    const engine::ValueMap& attachment = mail->getAttachment();
    for (const char* resource : {"wood", "iron", "food", "gold", "diamond"}) {
        if (attachment.count(resource) != 0) return true;
    }
    const auto item = attachment.find("item");
    return item != attachment.end() && item->second.getType() == engine::Value::Type::MAP &&
           !item->second.asValueMap().empty();
}

// Only asks and sends. The screen is closed later by onMailDelete, when a delete notice lists this
// id.
void MailCommandWidget::doMailDelete() {
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
    if (mail == nullptr) return;
    // Refused exactly when the delete request would leave the mail out:
    // a confirmed delete that sends nothing would look like a success.
    if (!MailManager::isDeletable(mail)) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showAlertWindow("A200036", "W60013", nullptr, "B100033");
        }
        return;
    }
    // The confirmation is modal: the bar's mail cannot change before it is answered.
    const int id = mailId;
    // The call holds the id and not this, so it does not depend on the bar still existing when the
    // player answers.
    showConfirm([id] {
        if (MailManager* manager = MailManager::getInstance()) manager->doDeleteMail({id});
    });
}

// Unblocking is sent straight away, blocking asks first. The local blacklist is not touched here;
// the mark changes when the added or deleted notice arrives. A mail that is gone returns false, so
// the tap stays unused, unlike with the star and delete buttons.
bool MailCommandWidget::doBlock() {
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
    if (mail == nullptr) return false;
    GameUser* user = GameUser::getInstance();
    const std::string ownerId = mail->getOwnerId();
    if (user->isInBlacklist(ownerId)) {
        // Removal goes by the id of the blacklist entry, adding by the owner's id.
        const int entry = user->getBlacklistId(ownerId);
        sendBlacklistRequest([entry] {
            if (UserManager* manager = UserManager::getInstance()) manager->doDeleteBlacklistInfo({entry});
        });
        return true;
    }
    engine::Call* confirm = engine::Call::create([ownerId] {
        // Checked on confirming, not on opening the window, so it judges the list as it stands
        // when the request would go out.
        if (GameUser::getInstance()->isBlacklistFull()) {
            if (WindowController* windows = WindowController::getInstance()) {
                windows->showAlertWindow("A600012", "A600013", nullptr, "B100033");
            }
            return;
        }
        sendBlacklistRequest([ownerId] {
            if (UserManager* manager = UserManager::getInstance()) manager->doAddBlacklist(ownerId);
        });
    });
    // Made empty, then given the text as it is: the name is the player's own.
    CommonConfirmWindowWidget* window =
        CommonConfirmWindowWidget::create("A600002", "", confirm, nullptr, "B100033", "B100034", nullptr);
    if (window == nullptr) return true;
    window->doUpdateContent(ui_get_string_with_arg_1("A600003", displayName(mail)), true);
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
    return true;
}

// An empty list asks nothing, though onClick still counts the tap as used.
void MailCommandWidget::doDeleteAllGatherReports() {
    const std::shared_ptr<MailListData> list = MailDataManager::getInstance()->getMailListData(kMailTypeGatherReport);
    if (list == nullptr || list->empty()) return;
    showConfirm([] {
        // The list is fetched again on confirming, since it may have been replaced while the
        // window was open. Local reports are cleared before the request is sent, then the gather
        // layer closes.
        if (const std::shared_ptr<MailListData> reports =
                MailDataManager::getInstance()->getMailListData(kMailTypeGatherReport)) {
            reports->removeAllDatas();
        }
        if (MailManager* manager = MailManager::getInstance()) manager->doDeleteAllMail(kMailTypeGatherReport);
        if (MainScene* scene = mainScene()) scene->closeMailReportResourceGatherLayer();
    });
}

// Finds the layer to close from the sub-type stored by updateShowStatus, because the mail's data
// may already be gone. Sub-type 9, for example, passes the first three tests and falls in the
// range 4 to 12, closing the report layer; 17 matches nothing and closes nothing.
void MailCommandWidget::backToUpUi() {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    const int s = mailSubType;
    if (s == 1 || s == 23) {
        scene->closeMailDetailLayer();
    } else if (mail_screens::isIn({2, 27, 28, 29, 30}, s)) {
        scene->closeMailTutorialLayer();
    } else if (s == 3) {
        scene->closeMailAllianceInvitationLayer();
    } else if ((s >= 4 && s <= 12) || s == 16 || s == 24) {
        scene->closeNewMailReportLayer();
    } else if (mail_screens::isIn({13, 14, 15, 18, 19, 20, 21, 22, 25, 26, 31, 32, 33, 34}, s)) {
        scene->closeMailSystemRewardLayer();
    }
}

// The notice does not say which mail changed, so the bar looks up its own one each time. If that
// is no longer stored, the marks stay as they are.
void MailCommandWidget::onMailUpdated() {
    if (const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId)) {
        updateSaveStatus(mail);
    }
}

void MailCommandWidget::onMailDelete(const engine::Notice& object) {
    const auto* values = object.map();
    if (values == nullptr) return;
    const auto ids = values->find("ids");
    if (ids == values->end() || ids->second.getType() != engine::Value::Type::VECTOR) return;
    for (const engine::Value& id : ids->second.asValueVector()) {
        // Nulls and containers are skipped before asInt. With ids 7 and 12 and mailId 12, the
        // second entry closes the screen.
        if (!id.isNull() && !id.isContainer() && id.asInt() == mailId) {
            backToUpUi();
            // Leaves at the first match: closing may destroy this bar, so no member may be read
            // afterwards, and a repeated id does not close twice.
            return;
        }
    }
}
