/*
 * Builds the compose form, fills it for the chosen write type and turns its text into one of three
 * mail requests. setOriginalMail() and setReceiveLordInfo() both go through doInit(), which builds
 * the widgets on demand, so they work before the screen is shown. The three edit boxes hold the
 * text and are read when send() runs, while receivers, bookmarks and sourceMailId hold what the
 * boxes cannot. Two separate waits guard the requests: sendWait for the mail and nameWait for the
 * recipient check. A notice that arrives while its wait is not running is dropped.
 */
#include "View/Mail/Inbox/MailWriteLayer.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <memory>
#include <new>

#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/Mail/MailData.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/World/TileMapBookmark.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Mail/Handler/MailHandlers.h"
#include "Logic/Mail/MailManager.h"
#include "Logic/Notices.h"
#include "Logic/User/UserManager.h"
#include "Plugin/InputHelper.h"
#include "View/Mail/Inbox/MailAddLordLayer.h"
#include "View/Mail/Inbox/MailWriteAttachmentLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/Menu/UIMenuTopLayer.h"
#include "View/UIManager.h"
#include "2d/Call.h"
#include "2d/Sprite.h"
#include "base/RefCounted.h"
#include "ui/Widget.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/TextField.h"

namespace {

using N = MailWriteLayer::Names;

// Does nothing without a window controller, so callers need not test for one.
void alert(const char* title, const char* message) {
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow(title, message, nullptr, "B100033");
    }
}

// A box that could not be built reads as empty text, so send() stops at its own empty checks.
std::string boxText(engine::EditBox* box) { return box != nullptr ? box->getText() : std::string(); }

}  // namespace

MailWriteLayer* MailWriteLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailWriteLayer());
}

// The callbacks registered in init() hold a bare this, so they are removed before the object goes.
MailWriteLayer::~MailWriteLayer() { engine::NotificationCenter::removeAllObserversIfAlive(this); }

bool MailWriteLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    // One blank entry makes receivers[0] valid from the start. Its empty nickname is what send()
    // recognises as "no lord chosen" in a reply.
    receivers.assign(1, SMWLReceiveLordInfo());
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // The three kinds of mail end the same way on success, so they share one handler.
    for (const char* name : {mail_notice::kWrite, mail_notice::kReply, mail_notice::kAlliance}) {
        centre.addObserver(
            this, [this](const engine::Notice& object) { onMailSendUpdate(object); }, name);
    }
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMailSendFailed(object); }, mail_notice::kFail);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onNameChecked(object); }, notice::kUiUsernameChecked);
    // The name check has no failure observer of its own above, so its wait is told to end on these
    // two error notices.
    nameWait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    scheduleUpdate();
    return true;
}

// Can be called repeatedly: each part is built only while its pointer is null. If the form fails
// to load, the next call tries again, and until then the boxes stay null, which is why their users
// test them.
void MailWriteLayer::doInit() {
    if (header == nullptr) {
        mail_screens::addHeader(this, header, visibleSize.height, "131600", {N::kSend});
        UIMenuTopLayer::addUIMenu("", false, false);
        addScreenBackground(this, background, kBackgroundLayout, getContentSize());
    }
    if (form == nullptr) {
        // The offset is taken down from the top. With a content height of 1280 and a resource menu
        // of 100, y is 1280 - 100 - 450 = 730.
        addWidget(this, form, kFormLayout,
                  engine::Vec2(0, getContentSize().height - getUIResourceMenuHeight() - kFormOffset));
        if (form == nullptr) return;
        // Decided once, while the form is built, from the write type stored by then. An alliance
        // mail has a fixed recipient and needs no picker.
        game::ui::setVisible(form, N::kPick, writeType != ALLIANCE_MAIL);
        // No name was checked yet.
        game::ui::hide(form, N::kNameTaken);
        game::ui::hide(form, N::kNameFree);
        form->setEnabled(true);
        for (const char* panel : {"Panel_2", "Panel_11", "Panel_12", "Panel_15"}) {
            if (engine::Widget* widget = ui_get_child_widget(form, panel)) {
                widget->setEnabled(true);
            } else {
                ENGINE_ASSERT_LOG();
            }
        }
        recipientBox = addEditBox(N::kRecipientField, engine::EditBox::InputMode::SingleLine);
        subjectBox = addEditBox(N::kSubjectField, engine::EditBox::InputMode::SingleLine);
        // Any lets the body hold line breaks, which SingleLine keeps out of the other two.
        bodyBox = addEditBox(N::kBodyField, engine::EditBox::InputMode::Any);
    }
}

// Creates an edit box from a text field of the layout, with this screen as its delegate, so
// editBoxReturn() hears from it. The box joins the field's own parent and so shares its
// coordinates. Returns null when the field or the box is missing; doInit() stores that null as it
// is.
engine::EditBox* MailWriteLayer::addEditBox(const char* fieldName, engine::EditBox::InputMode mode) {
    engine::TextField* field = ui_get_child_textfield(form, fieldName);
    if (field == nullptr) {
        ENGINE_ASSERT_LOG();
        return nullptr;
    }
    engine::EditBox* box = createEditBox(field, this, "ui_9patch_empty.png");
    if (box == nullptr) return nullptr;
    box->setMaxLength(kMaxLength);
    box->setInputMode(mode);
    box->setInputFlag(engine::EditBox::InputFlag::InitialCapsSentence);
    box->setReturnType(engine::EditBox::ReturnType::Done);
    if (field->getParent() != nullptr) field->getParent()->addChild(box);
    return box;
}

// Accepts the null that addEditBox() may have returned.
void MailWriteLayer::enableBox(engine::EditBox* box, bool enabled) {
    if (box == nullptr) return;
    box->setEnabled(enabled);
    box->setTouchEnabled(enabled);
}

// Both values are stored first: doInit() reads writeType when it builds the form, and the reply
// case finds its mail by sourceMailId. The id matters only for REPLY_MAIL.
void MailWriteLayer::setOriginalMail(EMWLWriteMailType type, int mailId) {
    writeType = type;
    sourceMailId = mailId;
    doSetOriginalMail();
}

// The keyboard opens on the first line the player still has to fill: the recipient for a new mail,
// the body for a reply, the subject for an alliance mail.
void MailWriteLayer::doSetOriginalMail() {
    doInit();
    switch (writeType) {
        case NEW_MAIL:
            enableBox(subjectBox, true);
            enableBox(recipientBox, true);
            if (recipientBox != nullptr) recipientBox->openKeyboard();
            return;
        case REPLY_MAIL: {
            const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(sourceMailId);
            // The mail may no longer be in the store. Nothing is filled in then, and send() looks
            // it up again and refuses too.
            if (mail == nullptr) return;
            // The subject follows what the reader had on display, the translation or the original;
            // showOldMailInfo() chooses the message the same way.
            const std::string topic =
                game::ui::removeEscapeChars(mail->isTranslateShowing() ? mail->getTranslatedTopic() : mail->getTopic());
            enableBox(subjectBox, true);
            enableBox(recipientBox, true);
            if (subjectBox != nullptr) subjectBox->setText(topic);
            if (recipientBox != nullptr) recipientBox->setText(mail->getOwnerName());
            // setReceiveLordInfo() may have stored an empty list, so the entry must exist before
            // index 0 is written.
            if (receivers.empty()) receivers.emplace_back();
            receivers[0] = {mail->getOwnerId(), mail->getOwnerName()};
            if (bodyBox != nullptr) bodyBox->openKeyboard();
            showOldMailInfo();
            return;
        }
        // The locked recipient line only displays the alliance, as doAllianceMail() takes no
        // recipient. It still has to hold text, because send() refuses an empty recipient line for
        // every write type.
        case ALLIANCE_MAIL: {
            enableBox(subjectBox, true);
            if (subjectBox != nullptr) subjectBox->openKeyboard();
            enableBox(recipientBox, false);
            AllianceDataManager* alliances = AllianceDataManager::getInstance();
            if (!alliances->hasAlliance() || alliances->getMemberInfo() == nullptr) return;
            const std::shared_ptr<AllianceData> alliance =
                alliances->getAllianceData(alliances->getMemberInfo()->getAllianceId());
            if (alliance == nullptr || recipientBox == nullptr) return;
            const std::string shortName = alliance->getShortName();
            recipientBox->setText(withShortName(shortName, alliance->getName()));
            return;
        }
    }
}

void MailWriteLayer::setReceiveLordInfo(const Recipients& recipients) {
    receivers = recipients;
    doSetReceiveLordInfo();
}

// An empty list leaves the text of the line as it was. The keyboard opens on the recipient line,
// whose return key starts the name check.
void MailWriteLayer::doSetReceiveLordInfo() {
    doInit();
    if (!receivers.empty() && recipientBox != nullptr) recipientBox->setText(receivers[0].second);
    if (recipientBox != nullptr) recipientBox->openKeyboard();
}

// Returns true when a button took the touch. The send button passes on the result of send(), so a
// refused send reports false.
bool MailWriteLayer::onClick(engine::Touch* touch) {
    if (header != nullptr && ui_button_is_clicked(ui_get_child_button(header, N::kBack), touch)) {
        if (WindowController* windows = WindowController::getInstance()) {
            // Closing discards the text, so the player is asked first. The callback captures
            // nothing and looks the scene up when it runs, so it does not depend on this screen
            // still existing.
            windows->showConfirmWindow("A200128", "A200129", engine::Call::create([]() {
                                           if (MainScene* scene = mainScene()) scene->closeMailWriteLayer();
                                       }),
                                       nullptr, "B100033", "B100034", nullptr);
        }
        return true;
    }
    if (header != nullptr && ui_button_is_clicked(ui_get_child_button(header, N::kSend), touch)) return send();
    if (form == nullptr) return false;
    if (ui_button_is_clicked(ui_get_child_button(form, N::kPick), touch)) {
        // The button is hidden when the form is built for an alliance mail; this stops a click
        // that gets here all the same.
        if (writeType == ALLIANCE_MAIL) return true;
        if (MainScene* scene = mainScene()) {
            if (MailAddLordLayer* picker = scene->getMailAddLordLayer()) picker->updateLords(1);
            scene->showMailAddLordLayer();
        }
        return true;
    }
    if (ui_button_is_clicked(ui_get_child_button(form, N::kAttach), touch)) {
        if (MainScene* scene = mainScene()) {
            // Hands over the current attachments before showing, so the bookmark screen starts
            // from what is attached now.
            if (MailWriteAttachmentLayer* attach = scene->getMailWriteAttachmentLayer()) {
                attach->updateBookmark(bookmarks);
            }
            scene->showMailWriteAttachmentLayer();
        }
        return true;
    }
    return false;
}

// Returns true only when a request was handed to sendWait. The checks come before that, so a
// refusal leaves the form and its text as they were.
bool MailWriteLayer::send() {
    // One mail per wait: a second tap would send it twice.
    if (sendWait.isWaiting()) return false;
    const std::string recipient = boxText(recipientBox);
    const std::string subject = boxText(subjectBox);
    const std::string body = boxText(bodyBox);
    if (recipient.empty()) {
        alert("W300024", "W300025");
        return false;
    }
    if (subject.empty() || body.empty()) {
        alert("A200036", "W203021");
        return false;
    }
    engine::ValueVector favorites;
    WorldDataManager* world = WorldDataManager::getInstance();
    for (int64_t tileId : bookmarks) {
        // An id whose bookmark no longer exists is left out: three attached ids with one removed
        // give two entries.
        if (const std::shared_ptr<TileMapBookmark> bookmark = world->getTileMapBookmark(tileId)) {
            favorites.emplace_back(bookmark->toValueMap());
        }
    }
    // The key is present even without attachments; its value is then an empty list.
    const engine::ValueMap params{{"favorite", engine::Value(favorites)}};
    MailManager* manager = MailManager::getInstance();
    // Each case only prepares the request, and sendWait fires it. The lambdas copy their strings
    // and ids, so they do not depend on the locals of this function.
    std::function<void()> write;
    switch (writeType) {
        case NEW_MAIL:
            // The name comes from the box, where the player may have typed it; receivers plays no
            // part in a new mail.
            write = [=] { manager->doWritePersonalMail(recipient, subject, body, params); };
            break;
        case REPLY_MAIL: {
            const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(sourceMailId);
            // Without a stored mail there is nothing to answer; without a chosen
            // lord nobody to, whatever the box still shows.
            if (mail == nullptr) return false;
            if (receivers.empty() || receivers[0].second.empty()) {
                alert("W300024", "W300025");
                return false;
            }
            // The answer stays in the thread only while the recipient is still the sender and both
            // ids are positive. Say the sender is "7", the reply id 12 and the mail id 40:
            // recipient "7" leads to doReplyMail() with 12 and 40, while recipient "9", or a reply
            // id of 0, leads to a personal mail.
            if (mail->getOwnerId() == receivers[0].first && mail->getReplyId() > 0 && mail->getId() > 0) {
                const int replyId = mail->getReplyId();
                const int mailId = mail->getId();
                write = [=] { manager->doReplyMail(subject, body, replyId, mailId, params); };
            } else {
                // Taken from receivers, not from the box: text typed over the recipient line of a
                // reply does not change who gets it.
                const std::string name = receivers[0].second;
                write = [=] { manager->doWritePersonalMail(name, subject, body, params); };
            }
            break;
        }
        case ALLIANCE_MAIL:
            write = [=] { manager->doAllianceMail(subject, body, params); };
            break;
        default:
            return false;
    }
    sendWait.start(this, write);
    return true;
}

// The waits end and turn their spinner themselves; an answer that never
// comes leaves the screen with its text.
void MailWriteLayer::update(float /*seconds*/) {}

// Asks the scene to close the screen at once. The scene owns the screen and removes it, so callers
// do this last and touch no member afterwards.
void MailWriteLayer::closeLater() {
    if (MainScene* scene = mainScene()) scene->closeMailWriteLayer();
}

// The wait is ended before the close, because sendWait goes away together with the screen.
void MailWriteLayer::onMailSendUpdate(const engine::Notice& /*object*/) {
    if (!sendWait.isWaiting()) return;
    sendWait.answered();
    closeLater();
}

void MailWriteLayer::onMailSendFailed(const engine::Notice& object) {
    if (!sendWait.isWaiting()) return;
    // The screen stays open with its text, so the player can send again.
    sendWait.refused();
    const auto* answer = object.map();
    if (answer == nullptr) return;
    const auto code = answer->find("response_c");
    // The code is optional. A missing, null or container value counts as no code, so asInt() is
    // asked only of a plain value.
    if (code == answer->end() || code->second.isNull() || code->second.isContainer()) return;
    if (code->second.asInt() == kSenderBlockedCode) alert("W600010", "W600011");
}

// The delegate serves all three boxes, but only the recipient line starts a check. Without the
// null test, a null box would match a recipientBox that was never built.
void MailWriteLayer::editBoxReturn(engine::EditBox* box) {
    if (box != nullptr && box == recipientBox) checkName();
}

void MailWriteLayer::editBoxTextChanged(engine::EditBox* /*box*/, const std::string& /*text*/) {}

// An empty line is checked too; onNameChecked() then clears both marks. The lambda refers to the
// local name, so the request must be made before this function returns.
void MailWriteLayer::checkName() {
    const std::string name = boxText(recipientBox);
    nameWait.start(nullptr, [&name] {
        if (UserManager* users = UserManager::getInstance()) users->doCheckUserName(name);
    });
}

void MailWriteLayer::onNameChecked(const engine::Notice& object) {
    if (!nameWait.isWaiting()) return;
    nameWait.answered();
    const auto* answer = object.map();
    if (answer == nullptr || answer->find("flag") == answer->end() || form == nullptr) return;
    const std::string recipient = boxText(recipientBox);
    // The box is read again because the player may have emptied it during the check, and then
    // neither mark applies.
    if (recipient.empty()) {
        game::ui::hide(form, N::kNameTaken);
        game::ui::hide(form, N::kNameFree);
        return;
    }
    // A true flag means that no lord bears the name. For a recipient that is the bad case, so it
    // brings the alert, while false just shows the kNameTaken mark.
    const bool free = answer->at("flag").asBool();
    game::ui::setVisible(form, N::kNameTaken, !free);
    game::ui::setVisible(form, N::kNameFree, free);
    if (!free) return;
    if (WindowController* windows = WindowController::getInstance()) {
        // The name is the player's own text, an argument of the message.
        windows->showRawAlertWindow("W300084", ui_get_string_with_arg_1("W300085", recipient), nullptr, "B100033");
    }
}

// dateTime is in seconds. tm_mon counts from 0 and tm_year from 1900, hence + 1 and - 100: 5 March
// 2024, 09:07:03 has tm_mon 2 and tm_year 124 and gives "5/3/24 9:7:3," before the name.
std::string MailWriteLayer::quotedHeader(int64_t dateTime, const std::string& ownerName) {
    const std::time_t stamp = static_cast<std::time_t>(dateTime);
    std::tm local{};
    localtime_r(&stamp, &local);
    return std::to_string(local.tm_mday) + "/" + std::to_string(local.tm_mon + 1) + "/" +
           std::to_string(local.tm_year - 100) + " " + std::to_string(local.tm_hour) + ":" +
           std::to_string(local.tm_min) + ":" + std::to_string(local.tm_sec) + "," + ownerName + ":\n";
}

// The panel is built on first use and kept; later calls only replace its text and adjust the
// heights.
void MailWriteLayer::showOldMailInfo() {
    const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(sourceMailId);
    if (mail == nullptr) return;
    if (quotedPanel == nullptr) {
        // With the same 1280 and 100 as for the form, y is 1280 - 100 - 655 = 525, which is 205
        // below the form's position.
        addWidget(this, quotedPanel, kQuotedLayout,
                  engine::Vec2(0, getContentSize().height - getUIResourceMenuHeight() - kQuotedOffset));
        if (quotedPanel == nullptr) return;
    }
    const std::string message = mail->isTranslateShowing() ? mail->getTranslatedMessage() : mail->getMessage();
    const std::string quoted =
        quotedHeader(mail->getDateTime(), mail->getOwnerName()) + game::ui::removeEscapeChars(message);
    engine::Text* label = ui_get_child_text(quotedPanel, N::kQuotedText);
    engine::ScrollView* scroll = ui_get_child_scrollview(quotedPanel, N::kQuotedScroll);
    if (label == nullptr || scroll == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // The answered mail is the player's text: shown as written, never looked up.
    game::ui::setRawText(quotedPanel, N::kQuotedText, quoted);
    // Measured after the text is set, since the rendered height depends on it.
    const float height = label->getRenderedSize().height;
    // Heights are never cut below the present ones. With label and view both 300 high, a text of
    // 220 leaves 300, while a text of 900 makes the label and the inner container 900, so the view
    // can scroll.
    label->setContentSize(engine::Size(label->getContentSize().width, std::max(label->getContentSize().height, height)));
    scroll->setInnerContainerSize(
        engine::Size(scroll->getContentSize().width, std::max(scroll->getContentSize().height, height)));
}

// Input is closed before the base class handles the exit. The boxes may be null here if the form
// was never built.
void MailWriteLayer::onExit() {
    InputHelper::closeInput({recipientBox, subjectBox, bodyBox});
    TouchChainMiddleLayer::onExit();
}
