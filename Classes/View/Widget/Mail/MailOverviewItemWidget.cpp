/*
 * Shows one row of a mail list, either a mail or the "load more" button, with both layouts loaded
 * and one visible at a time. updateItem stores the type, id and reply id; the mail itself is
 * fetched from MailDataManager at each fill, cleared of old content and passed to the fill for its
 * type, which picks texts and picture by subtype. Rows are reused, so positions are computed from
 * origins saved in init. A fill hides the check box, so showCheckBox has to come after updateItem.
 * Taps leave through callbacks, and a translation notice refills the row.
 */
#include <new>

#include "View/Widget/Mail/MailOverviewItemWidget.h"

#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/MailListData.h"
#include "Data/Mail/View/BattleReport.h"
#include "Data/Mail/View/MarchReports.h"
#include "Data/Mail/View/SystemMails.h"
#include "Config/World/MonsterDesc.h"
#include "Constants/ui/shown_name.h"
#include "Controller/MailController.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Widget/Mail/SystemMailTexts.h"
#include "2d/Call.h"
#include "2d/MoveTo.h"
#include "2d/Sequence.h"
#include "ui/Widget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"

namespace {

using N = MailOverviewItemWidget::Names;

constexpr int kPlayerMailSubType = 1;
constexpr float kThirdLineWidth = 375;
// The label's height and the height bound used when cutting the text are both 24, so a change to
// one needs a look at the other.
constexpr float kThirdLineHeight = 24;
constexpr float kThirdLineFontSize = 18;
constexpr float kLineHeightBound = 24.0f;
constexpr float kLastLineBound = 17.0f;

}  // namespace

MailOverviewItemWidget* MailOverviewItemWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) MailOverviewItemWidget());
}

// The observer added in init captures this, so it must be gone before the row is.
MailOverviewItemWidget::~MailOverviewItemWidget() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool MailOverviewItemWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, letterView, kLetterLayout, engine::Vec2(0, 0));
    if (letterView != nullptr) {
        clearContent();
        setAnchorPoint(engine::Vec2(0, 0));
        setContentSize(letterView->getContentSize());
        if (engine::Widget* panel = ui_get_child_widget(letterView, N::kContent)) panel->setVisible(true);
        // Both origins are read once, before anything moves. showCheckBox and doUpdateItem set
        // positions from them, so repeated slides and shifts never add up.
        if (engine::Widget* panel = ui_get_child_widget(letterView, N::kContent)) panelOrigin = panel->getPosition();
        if (engine::Widget* sender = ui_get_child_widget(letterView, N::kSender)) senderOrigin = sender->getPosition();
        if (engine::Text* title = ui_get_child_text(letterView, N::kTitle)) title->setFontName(kFont);
    } else {
        ENGINE_ASSERT_LOG();
    }
    addWidget(this, moreView, kMoreLayout, engine::Vec2(0, 0));
    // The mail view is the default; updateItem swaps the two by visibility alone.
    if (moreView != nullptr) moreView->setVisible(false);
    engine::NotificationCenter::getInstance().addObserver(
        this, [this](const engine::Notice& object) { onMailTranslateStatusChanged(object); }, kTranslateChanged);
    return true;
}

// Brings the row to a neutral, unsaved state with no check box, tick, count or attachment mark.
// The fills rely on it and only turn on what their mail needs.
void MailOverviewItemWidget::clearContent() {
    if (letterView == nullptr) return;
    game::ui::show(letterView, N::kContent);
    game::ui::hide(letterView, N::kUnread);
    game::ui::show(letterView, N::kMailPanel);
    for (const char* hidden : {N::kCheckBox, N::kTick, N::kCountMark, N::kSavedStar, N::kCount, N::kAttachment}) {
        game::ui::hide(letterView, hidden);
    }
    game::ui::show(letterView, N::kStar);
}

// The three keys are stored because the row holds no mail: later refills, such as after a
// translation, look it up again with the same values.
void MailOverviewItemWidget::updateItem(MailType type, int id, int reply, bool lastLevel) {
    mailType = type;
    mailId = id;
    replyId = reply;
    isLastLevel = lastLevel;
    updateItem();
}

void MailOverviewItemWidget::updateItem() {
    // LOAD_MORE is a reserved id that turns the row into the button, so no mail is looked up for
    // it.
    const bool more = mailId == LOAD_MORE;
    if (letterView != nullptr) letterView->setVisible(!more);
    if (moreView != nullptr) moreView->setVisible(more);
    if (!more) {
        doUpdateItem();
        return;
    }
    if (moreView != nullptr) game::ui::setButtonText(moreView, N::kMore, "B100176");
}

void MailOverviewItemWidget::doUpdateItem() {
    if (mailId == LOAD_MORE || letterView == nullptr) return;
    MailDataManager* store = MailDataManager::getInstance();
    const std::shared_ptr<MailData> mail = store->getMailData(mailType, mailId, replyId);
    // A mail the store does not have leaves the row as it was, which is why the clearing comes
    // after this check.
    if (mail == nullptr) return;
    clearContent();
    // A reused row keeps nothing of the mail it showed before: a fill that
    // does not know the subtype leaves the lines empty.
    for (const char* line : {N::kSender, N::kTitle, N::kThirdLine}) game::ui::setRawText(letterView, line, "");
    // Hidden until a fill sets a picture, so a mail that no fill recognises does not show the
    // previous mail's head.
    game::ui::hide(letterView, N::kHead);
    game::ui::setVisible(letterView, N::kStar, mail->getArchived() == 0);
    game::ui::setVisible(letterView, N::kSavedStar, mail->getArchived() != 0);
    game::ui::setVisible(letterView, N::kAttachment, haveAttachment(mail));

    int read = mail->getViewed();
    // A folder row stands for a whole thread, so it counts as read only when no message found in
    // it is unviewed. Viewed flags 1, 0, 1 give read 0 and the loop stops at the second. A message
    // the store lacks is skipped, and a thread with no ids keeps the mail's own flag.
    if (mail->isFolderShowing()) {
        const std::shared_ptr<MailReplyListData> thread = store->getMailReplyListData(mailType, mail->getReplyId());
        const std::vector<int> ids = thread != nullptr ? thread->getMailIds() : std::vector<int>();
        if (!ids.empty()) {
            read = 1;
            for (int id : ids) {
                const std::shared_ptr<MailData> message = store->getMailData(mailType, id, mail->getReplyId());
                if (message != nullptr && message->getViewed() == 0) {
                    read = 0;
                    break;
                }
            }
        }
    }
    game::ui::setVisible(letterView, N::kUnread, read == 0);
    if (engine::Widget* sender = ui_get_child_widget(letterView, N::kSender)) {
        // An unread row moves the sender right by kUnreadShift to make room for the unread mark; a
        // read one puts it back at the origin, which matters when the row showed an unread mail
        // before.
        sender->setPosition(read >= 1 ? senderOrigin : engine::Vec2(senderOrigin.x + kUnreadShift, senderOrigin.y));
    }
    // The mail's own type picks the fill here, not the row's mailType, which only served the
    // lookup.
    switch (mail->getType()) {
        case kMailTypeInbox: updateInboxItem(mail); break;
        case kMailTypeBattleReport: updateBattleReportItem(mail); break;
        case kMailTypeAlliance: updateAllianceItem(mail); break;
        case kMailTypeSystem: updateSystemItem(mail); break;
        case kMailTypeOfficial: updateOfficalItem(mail); break;
        case kMailTypeSaved: updateSavedItem(mail); break;
        default: break;
    }
    game::ui::setRawText(letterView, N::kTime, ui_get_time_interval_string(mail->getDateTime()));
}

bool MailOverviewItemWidget::haveAttachment(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return false;
    // The mark means something is still to be collected: a non-empty attachment with attached 0
    // gives true, the same attachment with attached 1 gives false.
    const bool result = !mail->getAttachment().empty() && mail->getAttached() == 0;
    engine::Log::info("haveAttachment %d %d %d %d %d", mail->getId(), 1, mail->getAttachment().empty() ? 0 : 1,
                      mail->getAttached(), result ? 1 : 0);
    return result;
}

void MailOverviewItemWidget::updateInboxItem(const std::shared_ptr<MailData>& mail) {
    // The subtype check also lets updateSavedItem call this for any saved mail: all but player
    // mails return untouched.
    if (mail == nullptr || mail->getSubType() != kPlayerMailSubType) return;
    game::ui::show(letterView, N::kHead);
    game::ui::setImage(letterView, N::kHead, WorldController::getPlayerIcon(mail));
    const std::string shortName = mail->getOwnerAllianceShortName();
    // Names and topics are the players' own texts: never looked up as keys.
    game::ui::setRawText(letterView, N::kSender,
                         withShortName(shortName, mail->getOwnerName()));
    game::ui::setRawText(
        letterView, N::kTitle,
        game::ui::removeEscapeChars(mail->isTranslateShowing() ? mail->getTranslatedTopic() : mail->getTopic()));
    setFirstLineWithEllipsis(letterView, mail);
    // The count belongs to rows that stand for a conversation. On the last level each row is a
    // single message, and clearContent has already hidden the mark and the number.
    if (isLastLevel) return;
    const int count = mail->getMessageSize();
    // A lone message shows no count: size 1 hides both the mark and the number, size 3 shows both.
    game::ui::setVisible(letterView, N::kCountMark, count > 1);
    if (count > 1) game::ui::setRawText(letterView, N::kCount, num_to_text(count));
    game::ui::setVisible(letterView, N::kCount, count > 1);
}

void MailOverviewItemWidget::updateSavedItem(const std::shared_ptr<MailData>& mail) {
    // A saved mail looks as in its own box: each fill knows only its own subtypes.
    updateInboxItem(mail);
    // The order of these calls does not matter because the fills handle disjoint subtypes, for
    // example 1 in the inbox, 12 in the battle reports and 13 in the official mails. A subtype
    // handled by two of them would be written twice on a saved row.
    updateBattleReportItem(mail);
    updateAllianceItem(mail);
    updateSystemItem(mail);
    updateOfficalItem(mail);
}

namespace {

std::string sep(int value) { return toThousandSeparatorString(value); }

// The name of the mail's owner joined with the alliance short name by withShortName, for lines
// that name a member.
std::string ownerText(const MailData& mail) {
    return withShortName(mail.getOwnerAllianceShortName(), mail.getOwnerName());
}

// Follows the translate switch, so the refill after a translation notice picks up the other text.
// Escape characters are removed in both cases.
std::string shownTitle(const MailData& mail) {
    return game::ui::removeEscapeChars(mail.isTranslateShowing() ? mail.getTranslatedTopic() : mail.getTopic());
}

std::string shownMessage(const MailData& mail) {
    return game::ui::removeEscapeChars(mail.isTranslateShowing() ? mail.getTranslatedMessage() : mail.getMessage());
}

// A line shown with a text built from the game's template and the players' names.
void setBuilt(engine::Widget* root, const char* name, const std::string& text) {
    game::ui::setRawText(root, name, text);
}

}  // namespace

// T is the mail class whose getSystemMailSender and getSystemMailTitle texts fill the row, under
// the common advisor picture. Unless both labels exist neither is written, though the head is
// already set by then.
template <typename T>
void MailOverviewItemWidget::setHeadSenderTitle(const std::shared_ptr<MailData>& mail) {
    game::ui::show(letterView, N::kHead);
    game::ui::setImage(letterView, N::kHead, kAdvisorHead);
    if (ui_get_child_text(letterView, N::kSender) == nullptr || ui_get_child_text(letterView, N::kTitle) == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    game::ui::setText(letterView, N::kSender, getSystemMailSender<T>(mail));
    game::ui::setText(letterView, N::kTitle, getSystemMailTitle<T>(mail));
}

// Puts the player's rank into the one argument of T's content text, then cuts the result to the
// third line. A mail that T cannot be made from leaves that line as doUpdateItem emptied it.
template <typename T>
void MailOverviewItemWidget::setRankContent(const std::shared_ptr<MailData>& mail) {
    const std::shared_ptr<T> view = T::newInstance(mail);
    if (view == nullptr) return;
    const std::string text = ui_get_string_with_arg_1(getSystemMailContent<T>(mail), sep(view->getRank()));
    doSetFirstLineWithEllipsis(letterView, mail, text);
}

// Each report is parsed into its view before anything is drawn. When that fails the case returns
// early, leaving the head hidden and the lines empty rather than half filled. An unlisted subtype
// ends the same way.
void MailOverviewItemWidget::updateBattleReportItem(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr || letterView == nullptr) return;
    engine::Widget* root = letterView;
    const auto head = [root](const char* image) {
        game::ui::show(root, N::kHead);
        game::ui::setImage(root, N::kHead, image);
    };
    switch (mail->getSubType()) {
        case 7: {
            const auto scout = ScoutReport::newInstance(mail);
            if (scout == nullptr) return;
            head("mail_battle_1");
            // Scout and battle reports pass the mail's target server here, while march errors and
            // monster reports pass its owner's server. Keep the pairs apart when copying a case,
            // since the coordinates are shown next to this number.
            const int server = scout->getBattleLocaleServerId(mail->getTargetServerId());
            setBuilt(root, N::kSender, ui_get_string_with_arg_3("130900", sep(server), sep(mail->getX()), sep(mail->getY())));
            setBuilt(root, N::kTitle,
                     ui_get_string_with_arg_1("130901", withShortName(scout->getTargetAllianceShortName(),
                                                                      scout->getTargetNickname())));
            // The same report serves both outcomes, and only this line tells them apart.
            game::ui::setText(root, N::kThirdLine, scout->isUnscount() ? "130903" : "130902");
            break;
        }
        case 9:
            head("mail_battle_2");
            game::ui::setText(root, N::kSender, "130802");
            game::ui::hide(root, N::kTitle);
            game::ui::setText(root, N::kThirdLine, "130800");
            break;
        case 10:
            head("mail_battle_3");
            game::ui::setText(root, N::kSender, "130700");
            game::ui::hide(root, N::kTitle);
            game::ui::setText(root, N::kThirdLine, "130701");
            break;
        case 11: {
            const auto error = MarchErrorReport::newInstance(mail);
            if (error == nullptr) return;
            head("mail_battle_4");
            const int server = error->getBattleLocaleServerId(mail->getOwnerServerId());
            game::ui::setText(root, N::kSender, "131200");
            game::ui::hide(root, N::kTitle);
            setBuilt(root, N::kThirdLine,
                     ui_get_string_with_arg_3("131201", sep(server), sep(mail->getX()), sep(mail->getY())));
            break;
        }
        case 12: {
            const auto battle = BattleReport::newInstance(mail);
            if (battle == nullptr) return;
            head("mail_battle_6");
            const int server = battle->getBattleLocaleServerId(mail->getTargetServerId());
            setBuilt(root, N::kSender, ui_get_string_with_arg_3("131000", sep(server), sep(mail->getX()), sep(mail->getY())));
            // The title names the attacker first and the defender second, matching the argument
            // order of the template.
            const auto attacker = battle->getAttackerInfo();
            const auto defender = battle->getDefenderInfo();
            setBuilt(root, N::kTitle,
                     ui_get_string_with_arg_2("131001", withShortName(attacker.allianceShortName, attacker.name),
                                              withShortName(defender.allianceShortName, defender.name)));
            game::ui::setText(root, N::kThirdLine, MailController::getBattleReportTitle(battle));
            break;
        }
        case 16:
            head("mail_battle_5");
            game::ui::setText(root, N::kSender, "131100");
            game::ui::setText(root, N::kTitle, "131101");
            game::ui::setText(root, N::kThirdLine, "131102");
            break;
        case 24: {
            const auto monster = AttackMonsterReport::newInstance(mail);
            // One null check covers both a report that could not be made and a monster without a
            // description; the code below needs both.
            const std::shared_ptr<MonsterDesc> desc = monster != nullptr ? monster->getMonsterDesc() : nullptr;
            if (desc == nullptr) return;
            head("mail_battle_7");
            const int server = monster->getBattleLocaleServerId(mail->getOwnerServerId());
            ui_set_text_with_arg_3(root, N::kSender, "131300", sep(server), sep(mail->getX()), sep(mail->getY()));
            // The monster's name is used twice: as a key given to the downloader on its own, and
            // as resolved text in the arguments after the level. The third line reuses title.args,
            // so both templates take level first and name second.
            const LanguageDownloaderTextInfo title("131301", desc->getName(),
                                                   {sep(desc->getLevel()), game::ui::getText(desc->getName())});
            // Other subtypes hide the title or the third line, and the row may have shown one of
            // them before, so both are shown explicitly.
            game::ui::show(root, N::kTitle);
            LanguageDownloaderNode::setText(root, N::kTitle, title, false);
            game::ui::show(root, N::kThirdLine);
            // A positive value picks a fixed text without arguments; zero or less uses the
            // template with the monster's level and name.
            if (monster->getCirt() > 0) {
                game::ui::setText(root, N::kThirdLine, "131317");
            } else {
                LanguageDownloaderNode::setText(root, N::kThirdLine,
                                                LanguageDownloaderTextInfo("131302", desc->getName(), title.args), false);
            }
            break;
        }
        default: break;
    }
}

// Subtypes 3 and 23 show the player's icon, 5 and 6 a fixed picture. As in the battle reports, an
// unlisted subtype draws nothing.
void MailOverviewItemWidget::updateAllianceItem(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr || letterView == nullptr) return;
    engine::Widget* root = letterView;
    switch (mail->getSubType()) {
        case 3:
            game::ui::show(root, N::kHead);
            game::ui::setImage(root, N::kHead, WorldController::getPlayerIcon(mail));
            game::ui::setText(root, N::kSender, "131400");
            game::ui::hide(root, N::kTitle);
            game::ui::setText(root, N::kThirdLine, "131401");
            break;
        case 5:
        case 6: {
            // The two reports differ only in view class, picture and keys. Subtype 6, for
            // instance, checks AssistReport and shows "mail_league_2", "130600" and "130601"
            // filled with the owner's name.
            const bool help = mail->getSubType() == 5;
            // The view is made only to see that the mail can be read as this report; its contents
            // are not used in the row.
            if (help ? ResourceHelpReport::newInstance(mail) == nullptr : AssistReport::newInstance(mail) == nullptr) {
                return;
            }
            game::ui::show(root, N::kHead);
            game::ui::setImage(root, N::kHead, help ? "mail_league_1" : "mail_league_2");
            game::ui::setText(root, N::kSender, "901101");
            game::ui::setText(root, N::kTitle, help ? "130500" : "130600");
            setBuilt(root, N::kThirdLine, ui_get_string_with_arg_1(help ? "130501" : "130601", ownerText(*mail)));
            break;
        }
        case 23:
            // Written by a member: names, topic and text show as written.
            game::ui::show(root, N::kHead);
            game::ui::setImage(root, N::kHead, WorldController::getPlayerIcon(mail));
            game::ui::setRawText(root, N::kSender, ownerText(*mail));
            game::ui::setRawText(root, N::kTitle, shownTitle(*mail));
            game::ui::setRawText(root, N::kThirdLine, shownMessage(*mail));
            break;
        default: break;
    }
}

// The third line follows one of three patterns. Plain event rewards such as 19 or 31 hide it, rank
// rewards such as 20 or 32 fill it with the rank, and the remaining kinds repeat the sender text
// there. A new subtype needs its mail class in each template call of its case.
void MailOverviewItemWidget::updateSystemItem(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr || letterView == nullptr) return;
    engine::Widget* root = letterView;
    const auto hideThird = [root] { game::ui::hide(root, N::kThirdLine); };
    switch (mail->getSubType()) {
        case 2:
            setHeadSenderTitle<GuideMailData>(mail);
            setFirstLineWithEllipsis(root, mail, getSystemMailSender<GuideMailData>(mail));
            break;
        case 19: setHeadSenderTitle<SystemEventRewardMail>(mail); hideThird(); break;
        case 20:
            setHeadSenderTitle<SystemEventRankRewardMail>(mail);
            setRankContent<SystemEventRankRewardMail>(mail);
            break;
        case 21: setHeadSenderTitle<SystemAllianceEventRewardMail>(mail); hideThird(); break;
        case 22:
            setHeadSenderTitle<SystemAllianceEventRankRewardMail>(mail);
            setRankContent<SystemAllianceEventRankRewardMail>(mail);
            break;
        case 25: setHeadSenderTitle<ChallengeEventReward>(mail); hideThird(); break;
        case 26:
            setHeadSenderTitle<ChallengeEventRankReward>(mail);
            setRankContent<ChallengeEventRankReward>(mail);
            break;
        case 27:
            setHeadSenderTitle<KingdomTaxesMail>(mail);
            setFirstLineWithEllipsis(root, mail, getSystemMailSender<KingdomTaxesMail>(mail));
            break;
        case 28:
            setHeadSenderTitle<KingdomBeTaxesMail>(mail);
            setFirstLineWithEllipsis(root, mail, getSystemMailSender<KingdomBeTaxesMail>(mail));
            break;
        case 29:
            setHeadSenderTitle<AllianceTransferLeadershipMail>(mail);
            setFirstLineWithEllipsis(root, mail, getSystemMailSender<AllianceTransferLeadershipMail>(mail));
            break;
        case 30: {
            // Done by hand instead of through setHeadSenderTitle because this title takes the
            // giver's name as an argument.
            game::ui::show(root, N::kHead);
            game::ui::setImage(root, N::kHead, kAdvisorHead);
            const MailDesc* desc = getMailDesc<GiftModeMail>(mail);
            const std::shared_ptr<GiftModeMail> gift = GiftModeMail::newInstance(mail);
            // Without the description or the gift the sender and title stay empty, but the head is
            // shown and the third line is still set below.
            if (desc != nullptr && gift != nullptr) {
                game::ui::setText(root, N::kSender, desc->getSender());
                // The giver's name fills the template as one argument.
                setBuilt(root, N::kTitle, ui_get_string_with_arg_1(desc->getTitle(), gift->getNickname()));
            }
            setFirstLineWithEllipsis(root, mail, getSystemMailSender<GiftModeMail>(mail));
            break;
        }
        case 31: setHeadSenderTitle<KingdomEventUserReward>(mail); hideThird(); break;
        case 32:
            setHeadSenderTitle<KingdomEventUserRankReward>(mail);
            setRankContent<KingdomEventUserRankReward>(mail);
            break;
        case 33: setHeadSenderTitle<KingdomEventAllianceReward>(mail); hideThird(); break;
        case 34:
            setHeadSenderTitle<KingdomEventAllianceRankReward>(mail);
            setRankContent<KingdomEventAllianceRankReward>(mail);
            break;
        default: break;
    }
}

void MailOverviewItemWidget::updateOfficalItem(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr || letterView == nullptr) return;
    const int subType = mail->getSubType();
    // Checked before the head is shown, so a saved mail of another kind keeps the picture its own
    // fill gave it.
    if (subType != 13 && subType != 14) return;
    game::ui::show(letterView, N::kHead);
    game::ui::setImage(letterView, N::kHead, kAdvisorHead);
    game::ui::setText(letterView, N::kSender, subType == 13 ? "130201" : "130202");
    // The topic goes through setText here, whereas topics written by players go through
    // setRawText.
    game::ui::setText(letterView, N::kTitle, shownTitle(*mail));
    setFirstLineWithEllipsis(letterView, mail);
}

// Prepares the label for cutting: break rule, font, size and area are set before the text is
// measured against it. It is also made visible, since another subtype may have hidden it on this
// row. Null when the layout has no such label.
engine::Text* MailOverviewItemWidget::getThirdLine(engine::Widget* root) {
    engine::Text* line = ui_get_child_text(root, N::kThirdLine);
    if (line == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    line->setLineBreakWithoutSpaces(true);
    line->setFontName(kFont);
    line->setFontSize(kThirdLineFontSize);
    line->setVisible(true);
    line->setContentSize(engine::Size(kThirdLineWidth, kThirdLineHeight));
    line->setTextAreaSize(engine::Size(kThirdLineWidth, kThirdLineHeight));
    return line;
}

void MailOverviewItemWidget::doSetFirstLineWithEllipsis(engine::Widget* root, const std::shared_ptr<MailData>& mail,
                                                        const std::string& text) {
    if (root == nullptr || mail == nullptr) return;
    engine::Text* line = getThirdLine(root);
    if (line == nullptr) return;
    // The label itself is passed in along with the bounds, so getThirdLine has to have set it up
    // already. The text must be final by now: resolved, filled with its arguments and free of
    // escapes.
    line->setString(mail->getFirstLineWithEllipsis(line, text, kLineHeightBound, "...", kLastLineBound));
}

// For text written in the mail. The overload with a text argument resolves that argument through
// getText first, so player text must come this way.
void MailOverviewItemWidget::setFirstLineWithEllipsis(engine::Widget* root, const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return;
    // The body is the player's own text: shown as written, never as a key.
    const std::string body = mail->isTranslateShowing() ? mail->getTranslatedMessage() : mail->getMessage();
    doSetFirstLineWithEllipsis(root, mail, game::ui::removeEscapeChars(body));
}

void MailOverviewItemWidget::setFirstLineWithEllipsis(engine::Widget* root, const std::shared_ptr<MailData>& mail,
                                                      const std::string& text) {
    // Resolved before the cut, so that the shown words are shortened and not the key.
    doSetFirstLineWithEllipsis(root, mail, game::ui::getText(text));
}

// Tests the targets from most to least specific and stops at the first hit, since the check box,
// the stars and the row overlap. False leaves the tap to the caller.
bool MailOverviewItemWidget::onClick(engine::Touch* touch) {
    if (letterView != nullptr) {
        engine::Widget* box = ui_get_child_widget(letterView, N::kCheckBox);
        // While the check box is visible the whole row acts as the box, so in edit mode a tap
        // neither stars nor opens a mail.
        if (box != nullptr && box->isVisible() && ui_is_clicked(letterView, touch)) {
            checked = !checked;
            game::ui::setVisible(letterView, N::kTick, checked);
            onMailCheckBoxClicked(mailId, checked);
            return true;
        }
        engine::Widget* star = ui_get_child_widget(letterView, N::kStar);
        if (star != nullptr && star->isVisible() && ui_is_clicked(star, touch)) {
            // The stars swap at once for feedback. The row does not change the mail; the callback
            // does the rest, with false when the mail was unsaved before the tap and true when it
            // was saved.
            game::ui::hide(letterView, N::kStar);
            game::ui::show(letterView, N::kSavedStar);
            onMailStarClicked(mailId, false);
            return true;
        }
        engine::Widget* saved = ui_get_child_widget(letterView, N::kSavedStar);
        if (saved != nullptr && saved->isVisible() && ui_is_clicked(saved, touch)) {
            game::ui::show(letterView, N::kStar);
            game::ui::hide(letterView, N::kSavedStar);
            onMailStarClicked(mailId, true);
            return true;
        }
    }
    // Only on a "load more" row, where updateItem has made this view visible.
    if (moreView != nullptr && moreView->isVisible()) {
        engine::Widget* more = ui_get_child_button(moreView, N::kMore);
        if (ui_button_is_clicked(more, touch)) {
            onMoreButtonClicked(more);
            return true;
        }
    }
    // Comes last because the row's area contains the stars; tested earlier, it would open the mail
    // on a star tap.
    if (letterView != nullptr && letterView->isVisible() && ui_is_clicked(letterView, touch)) {
        onMailClicked(this, mailId);
        return true;
    }
    return false;
}

// Moves the content panel aside by kSlide to make room for the check box, or back again. The
// checked state is taken over even when the layout is missing, and onClick toggles from it.
void MailOverviewItemWidget::showCheckBox(bool show, bool animated, bool isChecked) {
    checked = isChecked;
    if (letterView == nullptr) return;
    engine::Widget* panel = ui_get_child_widget(letterView, N::kContent);
    if (panel == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // Ends a slide still running, along with the call queued behind it. Without this, a quick show
    // then hide could bring the box back after it was hidden.
    panel->stopAllActions();
    const engine::Vec2 slid(panelOrigin.x + kSlide, panelOrigin.y);
    if (animated && show) {
        // The box appears only once the panel has cleared its place. The tick reads checked at
        // that moment, not the value at the start of the slide.
        panel->runAction(engine::Sequence::create(engine::MoveTo::create(kSlideSeconds, slid), engine::Call::create([this]() {
            game::ui::show(letterView, N::kCheckBox);
            game::ui::setVisible(letterView, N::kTick, checked);
        })));
        return;
    }
    if (animated) {
        // When closing, the order is reversed: box and tick go first, so the returning panel does
        // not slide over them.
        game::ui::hide(letterView, N::kCheckBox);
        game::ui::hide(letterView, N::kTick);
        panel->runAction(engine::MoveTo::create(kSlideSeconds, panelOrigin));
        return;
    }
    game::ui::setVisible(letterView, N::kCheckBox, show);
    // The tick needs the box: hiding with isChecked true keeps checked set but shows no tick.
    game::ui::setVisible(letterView, N::kTick, show && checked);
    panel->setPosition(show ? slid : panelOrigin);
}

// The notice reaches every living row, so each compares the id with its own. A notice without a
// map, or whose id is absent, null or a container, is ignored before asInt is called.
void MailOverviewItemWidget::onMailTranslateStatusChanged(const engine::Notice& object) {
    const auto* values = object.map();
    if (values == nullptr) return;
    const auto id = values->find("id");
    if (id == values->end() || id->second.isNull() || id->second.isContainer()) return;
    // The refill reads the translate switch again and so swaps original and translated text. On a
    // "load more" row doUpdateItem returns at once.
    if (id->second.asInt() == mailId) doUpdateItem();
}
