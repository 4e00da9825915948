/*
 * Chooses the screen for a mail by its sub type and steps to the mail before or after it.
 * updateCommands() records the type, place and ids of the mail on display, and must run before the
 * stepping calls, which find the neighbour through those values. openMail() then closes the
 * current screen if the next mail needs a different presentation, reports the target as read and
 * shows it. The open and close tables are filled together, so a sub type that can be opened can
 * also be closed. A sub type outside the tables is not opened at all.
 */
#include "View/Mail/MailCommands.h"

#include <initializer_list>

#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Logic/Mail/MailManager.h"
#include "View/Mail/Alliance/MailAllianceInvitationLayer.h"
#include "View/Mail/Inbox/MailDetailLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/Mail/Report/NewMailReportLayer.h"
#include "View/Mail/System/MailSystemRewardLayer.h"
#include "View/Mail/Tutorial/MailTutorialLayer.h"
#include "View/MainScene.h"

namespace {

constexpr std::initializer_list<int> kDetailSubTypes = {1, 23};
constexpr std::initializer_list<int> kReportSubTypes = {5, 6, 7, 9, 10, 11, 12, 16, 24};
constexpr std::initializer_list<int> kGuideSubTypes = {2, 27, 28, 29, 30};
constexpr std::initializer_list<int> kRewardScreenSubTypes = {13, 14, 19, 20, 21, 22, 25, 26, 31, 32, 33, 34};
// The reward screen's list without 13 and 14: those two open in the same screen, but
// isRewardMail() is false for them.
constexpr std::initializer_list<int> kRewardSubTypes = {19, 20, 21, 22, 25, 26, 31, 32, 33, 34};
constexpr int kInvitationSubType = 3;

// Gets the screen from the main scene, fills it, then shows it.
// The fill may be the screen's own or its base's.
template <typename Screen, typename Filled>
MailCommands::OpenCommand opener(Screen* (MainScene::*get)(), void (MainScene::*show)(),
                                 void (Filled::*fill)(const std::shared_ptr<MailData>&, MailType, MailDataPlace)) {
    // Only member pointers are captured. Scene and screen are looked up on each call, so the
    // command can be made before either exists and holds no pointer to a closed screen.
    return [get, show, fill](const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace place) {
        MainScene* scene = mainScene();
        if (scene == nullptr) return;
        if (Screen* screen = (scene->*get)()) (screen->*fill)(mail, type, place);
        (scene->*show)();
    };
}

// The mail is ignored: closing needs only the scene.
MailCommands::CloseCommand closer(void (MainScene::*close)()) {
    return [close](const std::shared_ptr<MailData>&) {
        if (MainScene* scene = mainScene()) (scene->*close)();
    };
}

struct Tables {
    std::map<int, MailCommands::OpenCommand> open;
    std::map<int, MailCommands::CloseCommand> close;

    void add(std::initializer_list<int> subTypes, const MailCommands::OpenCommand& show,
             const MailCommands::CloseCommand& hide) {
        for (int subType : subTypes) {
            // Assignment replaces an earlier entry, so a sub type put in two lists would get the
            // screen added last. The lists passed by tables() do not overlap.
            open[subType] = show;
            close[subType] = hide;
        }
    }
};

// The local static is built on the first call, so code that asks during static initialisation also
// finds the tables filled.
const Tables& tables() {
    static const Tables built = [] {
        Tables t;
        t.add(kDetailSubTypes,
              opener(&MainScene::getMailDetailLayer, &MainScene::showMailDetailLayer, &MailDetailLayer::updateUi),
              closer(&MainScene::closeMailDetailLayer));
        t.add(kReportSubTypes,
              opener(&MainScene::getNewMailReportLayer, &MainScene::showNewMailReportLayer,
                     &NewMailReportLayer::updateMail),
              closer(&MainScene::closeNewMailReportLayer));
        t.add(kGuideSubTypes,
              opener(&MainScene::getMailTutorialLayer, &MainScene::showMailTutorialLayer, &MailTutorialLayer::updateUi),
              closer(&MainScene::closeMailTutorialLayer));
        t.add(kRewardScreenSubTypes,
              opener(&MainScene::getMailSystemRewardLayer, &MainScene::showMailSystemRewardLayer,
                     &MailSystemRewardLayer::updateUi),
              closer(&MainScene::closeMailSystemRewardLayer));
        t.add({kInvitationSubType},
              opener(&MainScene::getMailAllianceInvitationLayer, &MainScene::showMailAllianceInvitationLayer,
                     &MailAllianceInvitationLayer::updateUi),
              closer(&MainScene::closeMailAllianceInvitationLayer));
        return t;
    }();
    return built;
}

// Built during static initialisation, before any screen exists.
[[maybe_unused]] const bool kTablesBuilt = (tables(), true);

}  // namespace

const std::map<int, MailCommands::OpenCommand>& MailCommands::openMailCommands() { return tables().open; }
const std::map<int, MailCommands::CloseCommand>& MailCommands::closeMailCommands() { return tables().close; }

// A null mail keeps the previous values. Ids are stored instead of the mail itself, so later calls
// look it up in the store again.
void MailCommands::updateCommands(const std::shared_ptr<MailData>& mail, MailType type, MailDataPlace where) {
    if (mail == nullptr) return;
    mailType = type;
    place = where;
    mailId = mail->getId();
    replyId = mail->getReplyId();
}

// In a thread the list is picked by reply id as well as by type. An unknown place gives null, so
// there is no neighbour and openMail() does nothing.
std::shared_ptr<MailListData> MailCommands::getMailListData() const {
    const MailDataManager* store = MailDataManager::getInstance();
    if (store == nullptr) return nullptr;
    switch (place) {
        case kMailDataPlaceList: return store->getMailListData(mailType);
        case kMailDataPlaceThread: return store->getMailReplyListData(mailType, replyId);
        default: return nullptr;
    }
}

std::shared_ptr<MailData> MailCommands::getPrevMail() const {
    const std::shared_ptr<MailListData> list = getMailListData();
    return list != nullptr ? list->getPrevMailData(mailId) : nullptr;
}

std::shared_ptr<MailData> MailCommands::getNextMail() const {
    const std::shared_ptr<MailListData> list = getMailListData();
    return list != nullptr ? list->getNextMailData(mailId) : nullptr;
}

// The current mail may be gone from the store; tryCloseCurrentMail() accepts null and then closes
// nothing.
void MailCommands::openPrevMail() const {
    openPrevMail(MailDataManager::getInstance()->getMailData_(mailId), getPrevMail());
}

void MailCommands::openNextMail() const {
    openNextMail(MailDataManager::getInstance()->getMailData_(mailId), getNextMail());
}

void MailCommands::openPrevMail(const std::shared_ptr<MailData>& current,
                                const std::shared_ptr<MailData>& target) const {
    openMail(current, target);
}

void MailCommands::openNextMail(const std::shared_ptr<MailData>& current,
                                const std::shared_ptr<MailData>& target) const {
    openMail(current, target);
}

// A null target, or one whose sub type has no screen, returns before the close, so the player
// keeps the current mail.
void MailCommands::openMail(const std::shared_ptr<MailData>& current, const std::shared_ptr<MailData>& target) const {
    if (target == nullptr) return;
    const auto open = openMailCommands().find(target->getSubType());
    if (open == openMailCommands().end()) return;
    // Copies: closing the current screen may destroy the bar holding this value.
    const MailType type = mailType;
    const MailDataPlace where = place;
    const OpenCommand show = open->second;
    // Only locals and arguments may be used from here on.
    tryCloseCurrentMail(current, target);
    if (MailManager* manager = MailManager::getInstance()) manager->doReadMail({target->getId()});
    // The read request goes out either way; the local mark is skipped while the target shows as a
    // folder.
    if (!target->isFolderShowing()) target->setViewed(1);
    show(target, type, where);
}

// The screen is found through the stored mail's sub type, so this has to run before the mail
// leaves the store; afterwards it does nothing.
void MailCommands::closeCurrentLayer() const {
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
    if (mail == nullptr) return;
    const auto close = closeMailCommands().find(mail->getSubType());
    if (close != closeMailCommands().end()) close->second(mail);
}

bool MailCommands::isReportMail(const std::shared_ptr<MailData>& mail) {
    return mail != nullptr && mail_screens::isIn(kReportSubTypes, mail->getSubType());
}

bool MailCommands::isRewardMail(const std::shared_ptr<MailData>& mail) {
    return mail != nullptr && mail_screens::isIn(kRewardSubTypes, mail->getSubType());
}

bool MailCommands::isGuideMail(const std::shared_ptr<MailData>& mail) {
    return mail != nullptr && mail_screens::isIn(kGuideSubTypes, mail->getSubType());
}

// Tells whether the open screen can simply be refilled. Reports 5 and 24 match, as do guides 2 and
// 27. Two reward mails never match, not even 19 and 19, because that test comes before the sub
// type comparison. Sub types 1 and 23 share a screen but differ in number, so the screen is closed
// and opened again.
bool MailCommands::hasSamePresentation(const std::shared_ptr<MailData>& a, const std::shared_ptr<MailData>& b) {
    if (a == nullptr || b == nullptr) return false;
    if (isReportMail(a) && isReportMail(b)) return true;
    if (isGuideMail(a) && isGuideMail(b)) return true;
    if (isRewardMail(a) && isRewardMail(b)) return false;
    return a->getSubType() == b->getSubType();
}

// A null next mail never counts as the same presentation, so the current screen is closed.
void MailCommands::tryCloseCurrentMail(const std::shared_ptr<MailData>& current,
                                       const std::shared_ptr<MailData>& next) {
    if (current == nullptr || hasSamePresentation(current, next)) return;
    const auto close = closeMailCommands().find(current->getSubType());
    if (close != closeMailCommands().end()) close->second(current);
}
