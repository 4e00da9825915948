/*
 * Shows an alliance's invitation mail and lets the player join, refuse or reply. The outer screen
 * holds the frame and puts off the first drawing until its image atlas has loaded; the scrolling
 * content then fills the page from the mail. An answer passes from the tap to the alliance
 * manager, and a notice or a time-out ends the wait, which marks the mail as dealt with only on
 * success. The content keeps the id of the mail shown apart from that of the mail being answered,
 * because the page can change while a reply is awaited.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/Mail/Alliance/MailAllianceInvitationLayer.h"

#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/View/SystemMails.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/ScreenParts.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/MailMenuWidget.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "2d/Sprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Widget.h"

namespace {

using N = MailAllianceInvitationScrollLayer::Names;

constexpr float kHeaderHeight = mail_screens::kTitleHeight;
// Bottom border of the scrolling content, counted into its height from the start.
constexpr float kBodyBottom = 80;

}  // namespace

MailAllianceInvitationLayer* MailAllianceInvitationLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailAllianceInvitationLayer());
}

MailAllianceInvitationLayer::MailAllianceInvitationLayer()
    : background(nullptr), menu(nullptr), header(nullptr), content(nullptr) {}

MailAllianceInvitationLayer::~MailAllianceInvitationLayer() = default;

bool MailAllianceInvitationLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // The frame's parts are handed over as members; menu and header are tested for null wherever
    // they are used later.
    mail_screens::addFrame(this, visibleSize, background, menu, header, [this] { onBackButtonClicked(); });
    return true;
}

// The first call starts loading the atlas and puts the drawing off; once the loader exists, a call
// draws directly.
void MailAllianceInvitationLayer::updateUi(const std::shared_ptr<MailData>& mail, MailType type,
                                           MailDataPlace place) {
    if (loader != nullptr) {
        doUpdateUi(mail, type, place);
        return;
    }
    // Stored before the loader is made, so a callback from within its construction would find it.
    // The lambda holds the mail by shared pointer, which keeps it alive until the atlas comes.
    pendingUpdate = [this, mail, type, place] { doUpdateUi(mail, type, place); };
    loader = std::make_shared<AsyncImageLoader>(kAtlasTexture, kAtlasList,
                                                [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

void MailAllianceInvitationLayer::onResourceLoaded(engine::Texture* /*texture*/) {
    if (!pendingUpdate) return;
    // Taken out before it runs, so it runs once, and an update stored during the call would not be
    // wiped afterwards. A moved-from std::function has no guaranteed state, hence the explicit
    // null.
    const std::function<void()> update = std::move(pendingUpdate);
    pendingUpdate = nullptr;
    update();
}

void MailAllianceInvitationLayer::doUpdateUi(const std::shared_ptr<MailData>& mail, MailType type,
                                             MailDataPlace place) {
    if (mail == nullptr) return;
    if (menu != nullptr) menu->updateMenu(mail, type, place);
    if (header != nullptr) header->updateTitle(mail->getId());
    // The content is made at the first mail and reused for later ones; if it cannot be made, the
    // menu and the title are already up to date.
    if (content == nullptr) {
        content = MailAllianceInvitationScrollLayer::create();
        if (content == nullptr) return;
        screen_parts::addList(
            this, content,
            engine::Size(visibleSize.width, visibleSize.height - getUIResourceMenuHeight() - kHeaderHeight));
    }
    content->updateUi(mail, type, place);
}

bool MailAllianceInvitationLayer::onClick(engine::Touch* touch) { return menu != nullptr && menu->onClick(touch); }

// The main scene closes the screen; it does not remove itself.
void MailAllianceInvitationLayer::onBackButtonClicked() {
    if (MainScene* scene = mainScene()) scene->closeMailAllianceInvitationLayer();
}

MailAllianceInvitationScrollLayer* MailAllianceInvitationScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailAllianceInvitationScrollLayer());
}

// The four observers capture this layer and must go with it.
MailAllianceInvitationScrollLayer::~MailAllianceInvitationScrollLayer() {
    engine::NotificationCenter::removeAllObserversIfAlive(this);
}

bool MailAllianceInvitationScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    layOutBetweenBorders(getUIResourceMenuHeight() + kHeaderHeight, kBodyBottom);
    // The height starts with both borders, and each part is placed below what is already counted.
    // With a view of 900, borders of 200 and 80 and a body of 600, the body sits at 900 - 280 -
    // 600 = 20 and the height becomes 880.
    actualHeight = topBorder + bottomBorder;
    addWidget(container, body, kBodyLayout, engine::Vec2(0, viewHeight - actualHeight - kBodyHeight));
    if (body != nullptr) {
        body->setLocalZOrder(500);
        actualHeight += kBodyHeight;
        game::ui::setButtonText(body, N::kRefuse, "B100085");
        game::ui::setButtonText(body, N::kReply, "B100171");
        game::ui::setButtonText(body, N::kJoin, "B100061");
        // A blank stands in for the alliance's name until updateUi knows the mail.
        ui_set_text_with_arg_1(body, N::kAllianceLine, "131404", " ");
    } else {
        ENGINE_ASSERT_LOG();
    }
    // Added without a position: its height depends on the mail, so updateUi places it.
    commandBar = MailCommandWidget::create();
    if (commandBar != nullptr && container != nullptr) {
        commandBar->setLocalZOrder(500);
        container->addChild(commandBar);
    }
    resize();
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // The four notices carry no check of their own, so each handler compares the kind of answer
    // being awaited. A join notice that arrives while a refusal is pending, or while nothing is,
    // ends no wait.
    center.addObserver(
        this,
        [this](const engine::Notice&) {
            if (waiting == kWaitingJoin) wait.answered();
        },
        notice::kUiJoinAllianceOk);
    center.addObserver(
        this,
        [this](const engine::Notice&) {
            if (waiting == kWaitingJoin) wait.refused();
        },
        notice::kUiJoinAllianceError);
    center.addObserver(
        this,
        [this](const engine::Notice&) {
            if (waiting == kWaitingRefuse) wait.answered();
        },
        notice::kUiRefuseAllianceInvite);
    center.addObserver(
        this,
        [this](const engine::Notice&) {
            if (waiting == kWaitingRefuse) wait.refused();
        },
        notice::kUiRefuseAllianceInviteError);
    // Answers, refusals and time-outs all end in endWait, the one place that clears the waiting
    // state.
    wait.setOnEnd([this](RequestWait::End end) { endWait(end); });
    scheduleUpdate();
    return true;
}

void MailAllianceInvitationScrollLayer::updateUi(const std::shared_ptr<MailData>& mail, MailType type,
                                                 MailDataPlace place) {
    if (mail == nullptr) return;
    // Both ids are stored before the body is tested, since answer and refreshAnswerButtons work
    // from them and not from the mail passed here.
    mailId = mail->getId();
    allianceId = mail->getOwnerAllianceId();
    if (body == nullptr) return;
    // Null when the mail cannot be read as an invitation; the alliance's details are then skipped,
    // while the names and the portrait, which come from the mail itself, are still drawn.
    const std::shared_ptr<InviteAllianceMail> view = InviteAllianceMail::newInstance(mail);
    // The alliance's and the players' names are their own texts: shown as written.
    game::ui::setRawText(body, N::kAllianceLine, ui_get_string_with_arg_1("131404", mail->getOwnerAllianceName()));
    if (view != nullptr) {
        game::ui::setRawText(body, N::kPower, num_to_text(static_cast<long long>(view->getAlliancePower())));
        game::ui::setRawText(body, N::kMembers, toThousandSeparatorString(view->getAllianceCurMember()) + "/" +
                                                    toThousandSeparatorString(view->getAlliacneMaxMember()));
        // A language key shows its text; the language code alliance records carry shows its name.
        const std::string language = view->getAllianceLanguage();
        const std::string text = LanguageConfig::getInstance()->getString(language);
        // getString gives an unknown key back unchanged, which tells the two cases apart. A key
        // with a text shows that text; a code such as "en" comes back as "en" and is turned into
        // its language's name.
        game::ui::setRawText(body, N::kLanguage,
                             text != language || language.empty()
                                 ? text
                                 : game::ui::getText(LanguageConfig::getLanguageName(language)));
        game::ui::setRawText(body, N::kLeader, view->getAllianceLeaderName());
        const std::string shape = std::to_string(view->getFlagShape());
        // Shape 3 uses flag_bg3_0 for the base and flag_bg3_1 for the coloured layer. The coloured
        // layer and the icon are looked up inside the flag widget, so they need it to exist.
        game::ui::setImage(body, N::kFlag, "flag_bg" + shape + "_0");
        if (engine::Widget* flag = ui_get_child_widget(body, N::kFlag)) {
            game::ui::setImage(flag, N::kFlagColour, "flag_bg" + shape + "_1");
            if (engine::Widget* colour = ui_get_child_widget(flag, N::kFlagColour)) {
                colour->setVisible(true);
                // Flag colours count from 1 in the mail and from 0 in the lookup: colour 1 asks
                // for entry 0.
                colour->setColor(ui_get_flag_color(view->getFlagColor() - 1));
            }
            game::ui::setImage(flag, N::kFlagIcon, "flag_icon" + std::to_string(view->getFlagIcon()));
        }
    }
    game::ui::setRawText(body, N::kAllianceName, mail->getOwnerAllianceName());
    game::ui::setRawText(body, N::kSender, mail->getOwnerName());
    game::ui::setImage(body, N::kHead, WorldController::getPlayerIcon(mail));
    refreshAnswerButtons();

    if (commandBar != nullptr) {
        // Comes before the height is read, because what the bar shows for this mail can change its
        // size.
        commandBar->updateShowStatus(mail, type, place);
        // Counted afresh from borders and body, so a second mail does not add the bar's height
        // again. With 880 so far, a view of 900 and a bar of 100, the bar sits at 900 - 880 - 100
        // = -80 and the height becomes 980.
        actualHeight = topBorder + bottomBorder + kBodyHeight;
        const float b = commandBar->getContentSize().height;
        commandBar->setPosition(engine::Vec2(0, viewHeight - actualHeight - b));
        actualHeight += b;
    }
    resize();
}

// Reads the mail again from the manager by id, so it sees a dealt-with mark set since the page was
// drawn. A mail that has gone leaves both buttons dimmed.
void MailAllianceInvitationScrollLayer::refreshAnswerButtons() {
    if (body == nullptr) return;
    const std::shared_ptr<InviteAllianceMail> view =
        InviteAllianceMail::newInstance(MailDataManager::getInstance()->getMailData_(mailId));
    // Dimmed once answered, and while the answer is awaited.
    const bool open = view != nullptr && !view->isDealWith() && waiting == kWaitingNone;
    game::ui::setBright(body, N::kRefuse, open);
    game::ui::setBright(body, N::kJoin, open);
}

// True means the tap is used up, not that a request went out. It is false only when the mail has
// gone or is no invitation.
bool MailAllianceInvitationScrollLayer::answer(bool join) {
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
    if (mail == nullptr || InviteAllianceMail::newInstance(mail) == nullptr) return false;
    if (join) {
        // A member of an alliance cannot join another: an alert shows and no request is made.
        // Refusing stays possible.
        if (AllianceDataManager::isMember()) {
            if (WindowController* windows = WindowController::getInstance()) {
                windows->showAlertWindow("A200036", "W103008", nullptr, "B100033");
            }
            return true;
        }
    }
    AllianceManager* manager = AllianceManager::getInstance();
    // A second tap while an answer is awaited is swallowed, so one answer is under way at a time.
    if (manager == nullptr || wait.isWaiting()) return true;
    // Set before the request starts, because the notice handlers ignore a reply whose kind does
    // not match.
    waiting = join ? kWaitingJoin : kWaitingRefuse;
    // Kept apart from mailId, which updateUi overwrites when another mail is shown during the
    // wait.
    waitingMailId = mailId;
    wait.start(body, [this, manager, join] {
        if (join) {
            manager->doJoinAlliance(allianceId, mailId);
        } else {
            manager->doRefuseAllianceInvite(allianceId, mailId);
        }
    });
    // With waiting set, this dims both buttons until endWait.
    refreshAnswerButtons();
    return true;
}

// Copies the id before clearing it, and clears waiting before the refresh, which would otherwise
// keep the buttons dimmed. If mail 12 was answered and mail 15 is shown by now, 12 gets the mark
// and the buttons are drawn for 15. After a refusal or a time-out the mail stays unmarked and can
// be answered again.
void MailAllianceInvitationScrollLayer::endWait(RequestWait::End end) {
    const int answeredId = waitingMailId;
    waiting = kWaitingNone;
    waitingMailId = 0;
    if (end == RequestWait::End::Answered) {
        if (const std::shared_ptr<InviteAllianceMail> view =
                InviteAllianceMail::newInstance(MailDataManager::getInstance()->getMailData_(answeredId))) {
            view->setDealWith(true);
        }
    }
    refreshAnswerButtons();
}

// The answer's wait turns and ends its spinner itself.
void MailAllianceInvitationScrollLayer::update(float /*seconds*/) {}

// The body's three buttons come first, then the command bar; without a body only the bar is asked.
bool MailAllianceInvitationScrollLayer::onClick(engine::Touch* touch) {
    if (body != nullptr) {
        if (ui_child_button_is_clicked(body, N::kRefuse, touch)) return answer(false);
        if (ui_child_button_is_clicked(body, N::kReply, touch)) {
            MainScene* scene = mainScene();
            MailWriteLayer* compose = scene != nullptr ? scene->getMailWriteLayer() : nullptr;
            if (compose != nullptr) {
                // The mail replied to is set before the compose screen is shown. Without that
                // screen the tap is still used up.
                compose->setOriginalMail(MailWriteLayer::REPLY_MAIL, mailId);
                scene->showMailWriteLayer();
            }
            return true;
        }
        if (ui_child_button_is_clicked(body, N::kJoin, touch)) return answer(true);
    }
    return commandBar != nullptr && commandBar->onClick(touch);
}
