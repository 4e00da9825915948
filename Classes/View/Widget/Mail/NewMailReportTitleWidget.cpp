/*
 * Fills a mail's header lines: date, time, sender and title. updateTitle looks the mail up by id,
 * writes its time stamp, hides sender and title, and then lets one switch branch on the subtype
 * fill what that kind of mail shows. Report branches parse the mail into its report type first and
 * write nothing if that fails, while most system mails get both texts from setSenderAndTitle.
 * Branches that show a battle position in the sender line go through positionLine, which also
 * turns that line into a link to the tile.
 */
#include "View/Widget/Mail/NewMailReportTitleWidget.h"

#include <cstdio>
#include <ctime>
#include <new>

#include "Config/World/MonsterDesc.h"
#include "Config/World/TileDesc.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WorldController.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/View/BattleReport.h"
#include "Data/Mail/View/MarchReports.h"
#include "Data/Mail/View/SystemMails.h"
#include "Data/World/WorldPoint.h"
#include "Plugin/Kivo/LanguageDownloaderNode.h"
#include "View/Widget/Mail/SystemMailTexts.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

using N = NewMailReportTitleWidget::Names;
constexpr const char* kFont = "Thonburi";

std::string sep(int value) { return toThousandSeparatorString(value); }

// Follows the mail's translation switch, and strips escape characters from either version of the
// topic.
std::string shownTopic(const MailData& mail) {
    return game::ui::removeEscapeChars(mail.isTranslateShowing() ? mail.getTranslatedTopic() : mail.getTopic());
}

std::tm localOf(int64_t seconds) {
    const std::time_t stamp = static_cast<std::time_t>(seconds);
    // Zeroed first, so the fields are defined even if the conversion fails. localtime_r fills this
    // local copy instead of a buffer shared between callers, and uses the device's time zone.
    std::tm local{};
    localtime_r(&stamp, &local);
    return local;
}

// The sender line links to the report's tile.
void link(engine::Widget* root, int x, int y, int server) {
    engine::Text* sender = ui_get_child_text(root, N::kSender);
    WorldController* world = WorldController::getInstance();
    if (sender == nullptr || world == nullptr) return;
    WorldPoint tile;
    tile.x = static_cast<float>(x);
    tile.y = static_cast<float>(y);
    // The server travels in z beside the tile's x and y. Floats hold whole numbers exactly up to
    // 16777216.
    tile.z = static_cast<float>(server);
    world->addJumpHyperLink(sender, tile);
}

// The text takes server, x, y in that order, with thousands separators, while the link gets the
// plain numbers as x, y, server. All are ints, so a swapped argument would still compile.
void positionLine(engine::Widget* root, const char* key, int server, int x, int y) {
    game::ui::setText(root, N::kSender, ui_get_string_with_arg_3(key, sep(server), sep(x), sep(y)));
    link(root, x, y, server);
}

}  // namespace

// T alone selects the texts, so each call must name the type that belongs to the mail's subtype; a
// wrong one compiles just as well.
template <typename T>
void setSenderAndTitle(engine::Widget* root, const std::shared_ptr<MailData>& mail) {
    game::ui::setText(root, N::kSender, getSystemMailSender<T>(mail));
    game::ui::setText(root, N::kTitle, getSystemMailTitle<T>(mail));
}

// The template's body lives in this source file, so code elsewhere can link only to versions
// emitted here. Using another type from outside needs its own line like this one.
template void setSenderAndTitle<GuideMailData>(engine::Widget*, const std::shared_ptr<MailData>&);

NewMailReportTitleWidget* NewMailReportTitleWidget::create() {
    return engine::initAutoreleased(new (std::nothrow) NewMailReportTitleWidget());
}

bool NewMailReportTitleWidget::init() {
    if (!UIWidget::init()) return false;
    addWidget(this, layout, kLayout, engine::Vec2(0, 0));
    // A missing layout is logged but does not fail init; updateTitle checks for it again before it
    // writes.
    if (layout == nullptr) {
        ENGINE_ASSERT_LOG();
        return true;
    }
    layout->setLocalZOrder(500);
    setAnchorPoint(engine::Vec2(0, 0));
    // Takes the layout's size as its own, so a parent can place other content by it.
    setContentSize(layout->getContentSize());
    if (engine::Text* title = ui_get_child_text(layout, N::kTitle)) title->setFontName(kFont);
    return true;
}

std::string NewMailReportTitleWidget::getDate(const MailData& mail) {
    const std::tm local = localOf(mail.getDateTime());
    char text[32];
    // tm_mon counts from 0 and tm_year from 1900: 5 March 2024 is stored as 2, 5 and 124 and shows
    // as 03/05/24.
    std::snprintf(text, sizeof(text), "%02d/%02d/%02d", local.tm_mon + 1, local.tm_mday, local.tm_year % 100);
    return text;
}

std::string NewMailReportTitleWidget::getTime(const MailData& mail) {
    const std::tm local = localOf(mail.getDateTime());
    char text[32];
    // Hours run from 00 to 23, so five past nine in the evening shows as 21:05:00.
    std::snprintf(text, sizeof(text), "%02d:%02d:%02d", local.tm_hour, local.tm_min, local.tm_sec);
    return text;
}

void NewMailReportTitleWidget::updateTitle(int mailId) {
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
    // An unknown id or a missing title node returns before anything is touched, so the texts of an
    // earlier call stay.
    if (mail == nullptr || layout == nullptr || ui_get_child_text(layout, N::kTitle) == nullptr) return;
    game::ui::setRawText(layout, N::kDate, getDate(*mail));
    game::ui::setRawText(layout, N::kTime, getTime(*mail));
    // Both lines start hidden, so a branch that fills just one, or gives up early, leaves no text
    // from the previous mail in view.
    game::ui::hide(layout, N::kSender);
    game::ui::hide(layout, N::kTitle);
    engine::Widget* root = layout;
    switch (mail->getSubType()) {
        case 1:
        case 14:
        case 23:
            // These three subtypes share the topic as title, but 14 alone has a sender line. Fixed
            // keys go to setText, while topics and player names go to setRawText.
            if (mail->getSubType() == 14) game::ui::setText(root, N::kSender, "901100");
            game::ui::setRawText(root, N::kTitle, shownTopic(*mail));
            break;
        case 2: setSenderAndTitle<GuideMailData>(root, mail); break;
        case 3: game::ui::setText(root, N::kTitle, "131403"); break;
        case 4: {
            const auto report = ResGaterReport::newInstance(mail);
            // A failed parse gives a null tile as well, so the single check below covers both
            // cases and leaves both lines hidden.
            const std::shared_ptr<TileDesc> tile = report != nullptr ? TileDesc::getTileDesc(report->getResTileId())
                                                                     : nullptr;
            if (tile == nullptr) break;
            game::ui::setText(root, N::kSender, "130007");
            // The title was hidden above and is filled here through the downloader node, so it is
            // shown explicitly first.
            game::ui::show(root, N::kTitle);
            LanguageDownloaderNode::setText(root, N::kTitle, tile->getName(), "", false);
            break;
        }
        case 5:
            // The names come straight from the mail, so no report is parsed and this branch has no
            // failure path.
            game::ui::setRawText(root, N::kTitle, ui_get_string_with_arg_1("130501", withShortName(
                                                                                    mail->getOwnerAllianceShortName(),
                                                                                    mail->getOwnerName())));
            break;
        case 6:
            if (const auto assist = AssistReport::newInstance(mail)) {
                const std::string helper =
                    withShortName(assist->getHelperAllianceShortName(), assist->getHelperNickname());
                game::ui::setRawText(root, N::kTitle, ui_get_string_with_arg_1("130601", helper));
            }
            break;
        case 7:
            if (const auto scout = ScoutReport::newInstance(mail)) {
                // The position comes from the mail and the server from the report, which is handed
                // the mail's target server id. Subtypes 11 and 24 hand over the owner's server id
                // instead, so the two calls are not interchangeable.
                positionLine(root, "130900", scout->getBattleLocaleServerId(mail->getTargetServerId()), mail->getX(),
                             mail->getY());
                const std::string target =
                    withShortName(scout->getTargetAllianceShortName(), scout->getTargetNickname());
                game::ui::setRawText(root, N::kTitle, ui_get_string_with_arg_1("130901", target));
            }
            break;
        case 9:
            game::ui::setText(root, N::kSender, "130802");
            game::ui::setText(root, N::kTitle, "130800");
            break;
        case 10:
            game::ui::setText(root, N::kSender, "130700");
            game::ui::setText(root, N::kTitle, "130701");
            break;
        case 11:
            if (const auto error = MarchErrorReport::newInstance(mail)) {
                const int server = error->getBattleLocaleServerId(mail->getOwnerServerId());
                // Here the position is part of the title, so it gets no link and the sender line
                // stays hidden.
                game::ui::setText(root, N::kTitle,
                                  ui_get_string_with_arg_3("131201", sep(server), sep(mail->getX()), sep(mail->getY())));
            }
            break;
        case 12:
            if (const auto battle = BattleReport::newInstance(mail)) {
                positionLine(root, "131000", battle->getBattleLocaleServerId(mail->getTargetServerId()), mail->getX(),
                             mail->getY());
                const auto attacker = battle->getAttackerInfo();
                const auto defender = battle->getDefenderInfo();
                const std::string attackerName = withShortName(attacker.allianceShortName, attacker.name);
                const std::string defenderName = withShortName(defender.allianceShortName, defender.name);
                // The attacker is the first argument and the defender the second; the language
                // text relies on that order.
                game::ui::setRawText(root, N::kTitle, ui_get_string_with_arg_2("131001", attackerName, defenderName));
            }
            break;
        case 13:
            game::ui::setText(root, N::kSender, "901101");
            game::ui::setRawText(root, N::kTitle, mail->getTitle());
            break;
        case 15:
        case 18:
            // Sender and title are both taken from the mail as they are, without a language key.
            game::ui::setRawText(root, N::kSender, mail->getOwnerName());
            game::ui::setRawText(root, N::kTitle, mail->getTitle());
            break;
        case 16: game::ui::setText(root, N::kTitle, "131101"); break;
        case 19: setSenderAndTitle<SystemEventRewardMail>(root, mail); break;
        case 20: setSenderAndTitle<SystemEventRankRewardMail>(root, mail); break;
        case 21: setSenderAndTitle<SystemAllianceEventRewardMail>(root, mail); break;
        case 22: setSenderAndTitle<SystemAllianceEventRankRewardMail>(root, mail); break;
        case 24:
            if (const auto monster = AttackMonsterReport::newInstance(mail)) {
                const std::shared_ptr<MonsterDesc> desc = monster->getMonsterDesc();
                // Checked before the position line is written, so an unknown monster leaves the
                // sender hidden too and not a position without a title.
                if (desc == nullptr) break;
                positionLine(root, "131300", monster->getBattleLocaleServerId(mail->getOwnerServerId()), mail->getX(),
                             mail->getY());
                game::ui::show(root, N::kTitle);
                LanguageDownloaderNode::setText(
                    root, N::kTitle,
                    LanguageDownloaderTextInfo("131301", desc->getName(),
                                               {sep(desc->getLevel()), game::ui::getText(desc->getName())}),
                    false);
            }
            break;
        case 25: setSenderAndTitle<ChallengeEventReward>(root, mail); break;
        case 26: setSenderAndTitle<ChallengeEventRankReward>(root, mail); break;
        case 27: setSenderAndTitle<KingdomTaxesMail>(root, mail); break;
        case 28: setSenderAndTitle<KingdomBeTaxesMail>(root, mail); break;
        case 29: setSenderAndTitle<AllianceTransferLeadershipMail>(root, mail); break;
        case 30: {
            const auto gift = GiftModeMail::newInstance(mail);
            const MailDesc* desc = getMailDesc<GiftModeMail>(mail);
            // The title needs the nickname from the parsed gift, so this branch does by hand what
            // setSenderAndTitle does for the others. Both the gift and its description must exist
            // before either line is written.
            if (gift == nullptr || desc == nullptr) break;
            game::ui::setText(root, N::kSender, desc->getSender());
            // The giver's name is one argument, never split.
            game::ui::setRawText(root, N::kTitle, ui_get_string_with_arg_1(desc->getTitle(), gift->getNickname()));
            break;
        }
        case 31: setSenderAndTitle<KingdomEventUserReward>(root, mail); break;
        case 32: setSenderAndTitle<KingdomEventUserRankReward>(root, mail); break;
        case 33: setSenderAndTitle<KingdomEventAllianceReward>(root, mail); break;
        case 34: setSenderAndTitle<KingdomEventAllianceRankReward>(root, mail); break;
        // A subtype without a case, such as 8 or 17, shows just the date and time.
        default: break;
    }
}
