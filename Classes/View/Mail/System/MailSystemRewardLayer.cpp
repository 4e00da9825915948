/*
 * Fills the body of system reward mails: a header with sender and text, a reward list, one button
 * and the command row, chosen by the mail's subtype. updateUi picks the header text, the rewards
 * and the button for the subtype, then stacks the visible pieces from the top down. The
 * show...Button methods leave their choice in buttonMode, and onClick reads it to open the event,
 * start a support conversation, offer an app update or claim the attachment. The layer at the end
 * only supplies this body to the shared page and closes it.
 */
#include "View/Mail/System/MailSystemRewardLayer.h"

#include <algorithm>
#include <new>

#include "Config/Alliance/AllianceGiftDesc.h"
#include "Constants/ui/image.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Event/EventDataManager.h"
#include "Data/Mail/MailDataManager.h"
#include "Data/Mail/View/SystemMails.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/HelpshiftSDK.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "View/Event/NewEventLayer.h"
#include "View/Mail/MailOverviewLayer.h"
#include "View/Mail/MailScreens.h"
#include "View/MainScene.h"
#include "View/MainSceneRegistry.h"
#include "View/Widget/Mail/MailCommandWidget.h"
#include "View/Widget/Mail/MailMenuWidget.h"
#include "View/Widget/Mail/MailRewardItemListWidget.h"
#include "View/Widget/Mail/NewMailReportTitleWidget.h"
#include "View/Widget/Mail/SystemMailTexts.h"
#include "2d/Call.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Equals the title strip height the page uses, so that the body starts right under the strip;
// change both together.
constexpr float kTitleHeight = 80;
constexpr float kBottomBorder = 150;

// An event counts as running while the event manager holds info for its type; a missing manager
// reads as not running.
bool eventRunning(int type) {
    EventDataManager* events = EventDataManager::getInstance();
    return events != nullptr && events->getEventInfoDataByType(type) != nullptr;
}

// These four subtypes lead to an event only for alliance members. updateUi applies the same
// membership test to their button, so a new alliance subtype has to be added in both places.
bool isAllianceReward(int subtype) { return subtype == 21 || subtype == 22 || subtype == 33 || subtype == 34; }

std::string messageOf(const MailData& mail) {
    return game::ui::removeEscapeChars(mail.isTranslateShowing() ? mail.getTranslatedMessage() : mail.getMessage());
}

// T is the view class of the mail's subtype; the fallback is returned when no view can be made
// from the mail.
template <typename T>
int giftIdOf(const std::shared_ptr<MailData>& mail, int fallback) {
    const auto view = T::newInstance(mail);
    return view != nullptr ? view->getAllianceGiftId() : fallback;
}

}  // namespace

bool isOpenableUpdateUrl(const std::string& url) {
    if (url.rfind("https://", 0) != 0 || url.size() <= 8) return false;
    return std::none_of(url.begin(), url.end(), [](char c) {
        // The cast keeps bytes above 0x7f from turning negative where char is signed; they would
        // then compare below 0x20 and be refused. What is refused are spaces, control characters
        // and DEL.
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

// The body.
MailSystemRewardScrollLayer* MailSystemRewardScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailSystemRewardScrollLayer());
}

bool MailSystemRewardScrollLayer::init() {
    if (!MailClaimScrollLayer::init()) return false;
    // Sets actualHeight to the two borders, which the header position below builds on; it has to
    // come before the pieces are placed.
    resetFrame(getUIResourceMenuHeight() + kTitleHeight, kBottomBorder);
    addPlainWidget(container, header, kHeaderLayout);
    if (header != nullptr) {
        header->setPosition(engine::Vec2(0, viewHeight - actualHeight - kHeaderHeight));
        header->setLocalZOrder(500);
        // The label's size is taken before any text is set. setContent measures each text against
        // it, so a later reading would include the growth of a former text.
        if (engine::Widget* text = ui_get_child_widget(header, "Label_6")) textReferenceSize = text->getContentSize();
    }
    actualHeight += kHeaderHeight;
    rewardList = MailRewardItemListWidget::create();
    if (rewardList != nullptr && container != nullptr) {
        rewardList->setLocalZOrder(500);
        container->addChild(rewardList);
    }
    addPlainWidget(container, buttonPanel, kButtonLayout);
    if (buttonPanel != nullptr) {
        buttonPanel->setPosition(engine::Vec2(0, 0));
        buttonPanel->setLocalZOrder(500);
        // Stays hidden until updateUi finds a subtype with a button. Only x is final here;
        // updateUi sets y when it stacks the pieces.
        buttonPanel->setVisible(false);
        buttonPanel->setPositionX((viewWidth - buttonPanel->getContentSize().width) / 2);
    }
    commandWidget = MailCommandWidget::create();
    if (commandWidget != nullptr && container != nullptr) {
        commandWidget->setLocalZOrder(500);
        container->addChild(commandWidget);
    }
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
    scheduleUpdate();
    return true;
}

void MailSystemRewardScrollLayer::updateUi(const std::shared_ptr<MailData>& mail, MailType type,
                                           MailDataPlace place) {
    // actualHeight grows as pieces are stacked, so each fill starts again from the borders;
    // otherwise the heights of the former mail would be added to the new one's.
    resetFrame(getUIResourceMenuHeight() + kTitleHeight, kBottomBorder);
    // Subtype 15 shows no button, so the panel of the mail shown before must be hidden first.
    if (buttonPanel != nullptr) buttonPanel->setVisible(false);
    // The top of the scroll area. From here on y equals viewHeight - actualHeight, which lets
    // placeCommands go on from actualHeight alone. With viewHeight 1000 and borders of 170 and
    // 150, y starts at 680; a header of 300 moves it to 380 while actualHeight goes from 320 to
    // 620.
    float y = viewHeight - topBorder - bottomBorder;
    if (mail != nullptr) {
        // The default mode; the show...Button calls below replace it, so it has to be set before
        // the switch.
        buttonMode = Collect;
        mailId = mail->getId();
        const bool running = eventRunning(getGoToPlace(mail).first);
        const engine::ValueMap& attachment = mail->getAttachment();
        switch (mail->getSubType()) {
            case 13:
                updateUiUpgrade(mail);
                updateAttachment(attachment);
                // getAttached() of 1 means collected. A mail without an attachment gets no button,
                // since there is nothing to claim.
                if (!attachment.empty()) showCollectButton(mail->getAttached() == 1);
                break;
            case 14:
                updateUiCopensate(mail);
                updateAttachment(attachment);
                if (!attachment.empty()) {
                    showCollectButton(mail->getAttached() == 1);
                } else {
                    // With nothing to collect, the same panel offers a way to contact support
                    // instead.
                    showFeedbackButton();
                }
                break;
            case 15: updateUiGm(mail); break;
            case 19:
                updateUiEventReward(mail);
                // Event rewards are read from the mail's typed view and not from its attachment,
                // so the button leads to the event and claims nothing.
                updateReward(getRewardContent(mail));
                showGoToButton("B100248", running);
                break;
            case 20:
                updateUiEventRankReward(mail);
                updateReward(getRewardContent(mail));
                showGoToButton("B100251", running);
                break;
            case 21:
                updateUiAllianceEventReward(mail);
                updateAllianceReward(getAllianceEventRewardInfo(mail));
                // The button is lit only if the event runs and the player is in an alliance;
                // onClick tests both again.
                showGoToButton("B100249", running && AllianceDataManager::isMember());
                break;
            case 22:
                updateUiAllianceEventRankReward(mail);
                updateAllianceReward(getAllianceEventRewardInfo(mail));
                showGoToButton("B100251", running && AllianceDataManager::isMember());
                break;
            case 25:
                updateUiChallengeEventReward(mail);
                updateReward(getRewardContent(mail));
                showGoToButton("B100250", running);
                break;
            case 26:
                updateUiChallengeEventRankReward(mail);
                updateReward(getRewardContent(mail));
                showGoToButton("B100251", running);
                break;
            case 31:
                updateUiKingdomEventUserReward(mail);
                updateReward(getRewardContent(mail));
                showGoToButton("B100268", running);
                break;
            case 32:
                updateUiKingdomEventUserRankReward(mail);
                updateReward(getRewardContent(mail));
                showGoToButton("B100251", running);
                break;
            case 33:
                updateUiKingdomEventAllianceReward(mail);
                updateAllianceReward(getAllianceEventRewardInfo(mail));
                showGoToButton("B100268", running && AllianceDataManager::isMember());
                break;
            case 34:
                updateUiKingdomEventAllianceRankReward(mail);
                updateAllianceReward(getAllianceEventRewardInfo(mail));
                showGoToButton("B100251", running && AllianceDataManager::isMember());
                break;
            default: break;
        }
        // Runs after the switch because the header's height depends on its text and the list's on
        // its rewards. Hidden pieces are skipped and leave no gap. The cast gives the braced list
        // a single element type, which the loop needs.
        for (engine::Widget* piece : {header, static_cast<engine::Widget*>(rewardList), buttonPanel}) {
            if (piece == nullptr || !piece->isVisible()) continue;
            const float h = piece->getContentSize().height;
            y -= h;
            actualHeight += h;
            piece->setPositionY(y);
        }
        // Also raises actualHeight to the view's height and resizes the scroll, so the lines after
        // this block serve a null mail only.
        placeCommands(mail, type, place);
        return;
    }
    // For a null mail the scroll is sized to the empty frame; mailId stays as it was.
    actualHeight = std::max(actualHeight, viewHeight);
    resize();
}

// T is the view class of the subtype and gives both the sender and the rank. A text without a rank
// needs only its key; with withRank set, the rank goes into the text as its argument, written with
// thousands separators, and the text is set only if the view can be made.
template <typename T>
void MailSystemRewardScrollLayer::rewardHeader(const std::shared_ptr<MailData>& mail, const char* textKey,
                                               bool withRank) {
    game::ui::setImage(header, "Image_3", "lord_corvane_head");
    game::ui::setText(header, "Label_4", getSystemMailSender<T>(mail));
    if (!withRank) {
        setContent(game::ui::getText(textKey));
        return;
    }
    if (const auto view = T::newInstance(mail)) {
        setContent(ui_get_string_with_arg_1(textKey, toThousandSeparatorString(view->getRank())));
    }
}

// For mails that bring their own message in place of a fixed text; the sender is a fixed key.
void MailSystemRewardScrollLayer::ownHeader(const std::shared_ptr<MailData>& mail, const char* senderKey) {
    game::ui::setImage(header, "Image_3", "lord_corvane_head");
    game::ui::setText(header, "Label_4", senderKey);
    if (mail != nullptr) setContent(messageOf(*mail));
}

// The ten methods from here on differ in view class and text key. A player's reward uses 130090
// and the ranked one 130092, whether from a system, challenge or kingdom event; an alliance's
// reward uses 130094 and the ranked one 130095.
void MailSystemRewardScrollLayer::updateUiEventReward(const std::shared_ptr<MailData>& mail) {
    rewardHeader<SystemEventRewardMail>(mail, "130090", false);
}
void MailSystemRewardScrollLayer::updateUiEventRankReward(const std::shared_ptr<MailData>& mail) {
    rewardHeader<SystemEventRankRewardMail>(mail, "130092", true);
}
void MailSystemRewardScrollLayer::updateUiAllianceEventReward(const std::shared_ptr<MailData>& mail) {
    rewardHeader<SystemAllianceEventRewardMail>(mail, "130094", false);
}
void MailSystemRewardScrollLayer::updateUiAllianceEventRankReward(const std::shared_ptr<MailData>& mail) {
    rewardHeader<SystemAllianceEventRankRewardMail>(mail, "130095", true);
}
void MailSystemRewardScrollLayer::updateUiChallengeEventReward(const std::shared_ptr<MailData>& mail) {
    rewardHeader<ChallengeEventReward>(mail, "130090", false);
}
void MailSystemRewardScrollLayer::updateUiChallengeEventRankReward(const std::shared_ptr<MailData>& mail) {
    rewardHeader<ChallengeEventRankReward>(mail, "130092", true);
}
void MailSystemRewardScrollLayer::updateUiKingdomEventUserReward(const std::shared_ptr<MailData>& mail) {
    rewardHeader<KingdomEventUserReward>(mail, "130090", false);
}
void MailSystemRewardScrollLayer::updateUiKingdomEventUserRankReward(const std::shared_ptr<MailData>& mail) {
    rewardHeader<KingdomEventUserRankReward>(mail, "130092", true);
}
void MailSystemRewardScrollLayer::updateUiKingdomEventAllianceReward(const std::shared_ptr<MailData>& mail) {
    rewardHeader<KingdomEventAllianceReward>(mail, "130094", false);
}
void MailSystemRewardScrollLayer::updateUiKingdomEventAllianceRankReward(const std::shared_ptr<MailData>& mail) {
    rewardHeader<KingdomEventAllianceRankReward>(mail, "130095", true);
}
void MailSystemRewardScrollLayer::updateUiUpgrade(const std::shared_ptr<MailData>& mail) { ownHeader(mail, "901100"); }
void MailSystemRewardScrollLayer::updateUiCopensate(const std::shared_ptr<MailData>& mail) {
    ownHeader(mail, "901100");
}
void MailSystemRewardScrollLayer::updateUiGm(const std::shared_ptr<MailData>& mail) { ownHeader(mail, "110092"); }

void MailSystemRewardScrollLayer::setContent(const std::string& text) {
    if (header == nullptr) return;
    engine::Text* label = ui_get_child_text(header, "Label_6");
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // Puts the label back to its first size, so that the height measured below belongs to this
    // text and not to the one before.
    label->setContentSize(textReferenceSize);
    game::ui::setMultiLineText(label, textReferenceSize, text, false, false);
    // Only growth counts: a text that fits the first size gives 0 and the header keeps
    // kHeaderHeight.
    const float extra = std::max(0.0f, label->getContentSize().height - textReferenceSize.height);
    header->setContentSize(engine::Size(viewWidth, kHeaderHeight + extra));
    // The header's pieces keep their place from its top as it grows.
    const float shift = extra - headerShift;
    for (engine::Node* child : header->getChildren()) child->setPositionY(child->getPositionY() + shift);
    headerShift = extra;
}

// Covers the six rewards that go to a player. Other subtypes and a null mail give an empty map, on
// which updateReward hides the list.
engine::ValueMap MailSystemRewardScrollLayer::getRewardContent(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return {};
    switch (mail->getSubType()) {
        case 19: return getMailRewardContent<SystemEventRewardMail>(mail);
        case 20: return getMailRewardContent<SystemEventRankRewardMail>(mail);
        case 25: return getMailRewardContent<ChallengeEventReward>(mail);
        case 26: return getMailRewardContent<ChallengeEventRankReward>(mail);
        case 31: return getMailRewardContent<KingdomEventUserReward>(mail);
        case 32: return getMailRewardContent<KingdomEventUserRankReward>(mail);
        default: return {};
    }
}

// Returns icon, name and count of the alliance gift, with a flag that is false when there is none
// to show. The count is fixed at 1, as the mail names one gift id.
std::pair<std::tuple<std::string, std::string, int>, bool> MailSystemRewardScrollLayer::getAllianceEventRewardInfo(
    const std::shared_ptr<MailData>& mail) {
    const std::pair<std::tuple<std::string, std::string, int>, bool> none{{"", "", 0}, false};
    if (mail == nullptr) return none;
    // Stays the id when the subtype is not one of the four or its view cannot be made; the result
    // of the lookup below then decides.
    int giftId = 2147483647;
    switch (mail->getSubType()) {
        case 21: giftId = giftIdOf<SystemAllianceEventRewardMail>(mail, giftId); break;
        case 22: giftId = giftIdOf<SystemAllianceEventRankRewardMail>(mail, giftId); break;
        case 33: giftId = giftIdOf<KingdomEventAllianceReward>(mail, giftId); break;
        case 34: giftId = giftIdOf<KingdomEventAllianceRankReward>(mail, giftId); break;
        default: break;
    }
    const std::shared_ptr<AllianceGiftDesc> gift = AllianceGiftDesc::getAllianceGiftDesc(giftId);
    if (gift == nullptr) return none;
    return {{gift->getIcon(), gift->getName(), 1}, true};
}

// Gives the event type and whether its history view is wanted, which holds for the rank subtypes
// 20, 22, 26, 32 and 34. Subtype 22 gives {1, true}, the history of type 1. Subtype 19 has no case
// and relies on the default {0, false}.
std::pair<int, bool> MailSystemRewardScrollLayer::getGoToPlace(const std::shared_ptr<MailData>& mail) {
    if (mail == nullptr) return {0, false};
    switch (mail->getSubType()) {
        case 20: return {0, true};
        case 21: return {1, false};
        case 22: return {1, true};
        case 25: return {2, false};
        case 26: return {2, true};
        case 31:
        case 33: return {3, false};
        case 32:
        case 34: return {3, true};
        default: return {0, false};
    }
}

void MailSystemRewardScrollLayer::updateReward(const engine::ValueMap& rewards) {
    if (rewardList == nullptr) return;
    if (rewards.empty()) {
        rewardList->setVisible(false);
        return;
    }
    // Needed because the list is reused: a former mail without rewards may have hidden it.
    rewardList->setVisible(true);
    rewardList->refreshShowInfo(game::ui::getText("130203"), "130204", rewards, false);
}

void MailSystemRewardScrollLayer::updateAllianceReward(
    const std::pair<std::tuple<std::string, std::string, int>, bool>& info) {
    if (rewardList == nullptr) return;
    if (!info.second) {
        rewardList->setVisible(false);
        return;
    }
    rewardList->setVisible(true);
    // The single gift is passed as a list of one line, the form this overload of refreshShowInfo
    // takes.
    rewardList->refreshShowInfo(game::ui::getText("130203"), "130204",
                                std::vector<MailRewardItemListWidget::Line>{info.first}, false);
}

void MailSystemRewardScrollLayer::updateAttachment(const engine::ValueMap& attachment) {
    if (rewardList == nullptr) return;
    if (attachment.empty()) rewardList->setVisible(false);
    updateReward(attachment);
}

void MailSystemRewardScrollLayer::showGoToButton(const std::string& captionKey, bool enabled) {
    if (buttonPanel == nullptr) return;
    buttonMode = GoTo;
    buttonPanel->setVisible(true);
    game::ui::show(buttonPanel, kButton);
    game::ui::setButtonText(buttonPanel, kButton, captionKey);
    // Only the look depends on enabled; the conditions themselves are tested again in onClick.
    game::ui::setBright(buttonPanel, kButton, enabled);
}

// A collected mail keeps its button, dimmed and with another caption. After a claim updateUi comes
// through here again and so switches it over.
void MailSystemRewardScrollLayer::showCollectButton(bool collected) {
    if (buttonPanel == nullptr) return;
    buttonMode = Collect;
    buttonPanel->setVisible(true);
    game::ui::setBright(buttonPanel, kButton, !collected);
    game::ui::show(buttonPanel, kButton);
    game::ui::setButtonText(buttonPanel, kButton, collected ? "B100247" : "B100058");
}

void MailSystemRewardScrollLayer::showFeedbackButton() {
    if (buttonPanel == nullptr) return;
    buttonMode = Feedback;
    buttonPanel->setVisible(true);
    game::ui::setBright(buttonPanel, kButton, true);
    game::ui::show(buttonPanel, kButton);
    game::ui::setButtonText(buttonPanel, kButton, "B100252");
}

bool MailSystemRewardScrollLayer::onClick(engine::Touch* touch) {
    if (buttonPanel != nullptr && buttonPanel->isVisible() && ui_child_button_is_clicked(buttonPanel, kButton, touch)) {
        // Looked up by id at each press, as the body keeps no mail. If the manager no longer has
        // it, the touch is used up and nothing happens.
        const std::shared_ptr<MailData> mail = MailDataManager::getInstance()->getMailData_(mailId);
        if (mail == nullptr) return true;
        switch (buttonMode) {
            case GoTo: {
                // Membership and the running event are tested at the press, because either may
                // have changed since updateUi lit the button.
                if (isAllianceReward(mail->getSubType()) && !AllianceDataManager::isMember()) return true;
                const auto [type, history] = getGoToPlace(mail);
                if (!eventRunning(type)) return true;
                MainScene* scene = mainScene();
                NewEventLayer* events = scene != nullptr ? scene->getNewEventLayer() : nullptr;
                if (events == nullptr) return true;
                // The event layer is filled first and shown after, with the history for a rank
                // mail and the event's own view otherwise.
                if (history) {
                    events->updateHistoryView4Type(type);
                } else {
                    events->updateView4Type(type, true);
                }
                scene->showNewEventLayer();
                return true;
            }
            case Feedback:
                if (const auto& support = HelpshiftSDK::getInstance()) support->showConversation({"mail"});
                return true;
            case Collect: {
                const auto update = mail->getSubType() == 13 ? SystemUpdateMail::newInstance(mail) : nullptr;
                const auto& device = DeviceUtil::getInstance();
                // Only subtype 13 has an update to compare. A mail for build 120 on a device at
                // build 118 opens the confirm window and claims nothing; at build 120 or above the
                // press goes on to claim().
                if (update != nullptr && device != nullptr && update->getAppBuild() > device->getAppBuild()) {
                    // Copied into the callback, which runs when the window is answered and so does
                    // not depend on the mail still being there.
                    const std::string url = update->getURLAndroid();
                    WindowController::getInstance()->showConfirmWindow(
                        "A600000", "A600001", engine::Call::create([url] {
                            // Only a plain https address leaves the game.
                            if (!isOpenableUpdateUrl(url)) {
                                engine::Log::error("update mail address refused");
                                return;
                            }
                            if (VUVIVO* browser = VUVIVO::getInstance()) browser->openUrl(url);
                        }),
                        nullptr, "B100033", "B100034", nullptr);
                    return true;
                }
                claim();
                return true;
            }
            default: return true;
        }
    }
    // Touches that miss the button go to the command row, whose answer tells whether the touch was
    // used.
    return commandWidget != nullptr && commandWidget->onClick(touch);
}

// The screen.
MailSystemRewardLayer* MailSystemRewardLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) MailSystemRewardLayer());
}

MailSystemRewardLayer::MailSystemRewardLayer() = default;

// Called once, by the page's init, which adds the body as its child and to the touch chain; a null
// from create() leaves the page without a body.
MailClaimScrollLayer* MailSystemRewardLayer::makeBody() { return MailSystemRewardScrollLayer::create(); }

// The page's back handler has already ruled out a null scene, so it is used here without a test.
void MailSystemRewardLayer::closePage(MainScene* scene) { scene->closeMailSystemRewardLayer(); }
