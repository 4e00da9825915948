/*
 * Runs the alliance home: a leader card, a name card and a button row stacked below the top bar,
 * with the menu list beneath them. A refresh goes through doRefresh(): doInit() builds what is
 * missing and hides the menu, then a request is sent; its answer, or giveUpInfoWait() when none
 * comes, fills the cards and shows the menu again. Changing the slogan has a wait of its own. Both
 * waits share the dimmer, which stays up while either is pending. Taps are tested from the
 * innermost control outwards, with privileges checked at the moment of the tap.
 */
#include <new>

#include "Logic/Notices.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/Join/NewAllianceLanguageLayer.h"
#include "View/Notices.h"

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "2d/SpriteFrameCache.h"
#include "2d/TextureCache.h"
#include "Config/LanguageConfig.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/ConfigUtils.h"
#include "Constants/GameLookupUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/WindowController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Plugin/AppseeSDK.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "Tutorial/TutorialUIManager.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/MainScene.h"
#include "View/Menu/MenuBottomLayer.h"
#include "View/NewAlliance/Home/NewAllianceListLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/Recharge/RechargeBannerWidget.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/Widget/EditBoxInputRows.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/GlView.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

// Used for both registering and removing the observers, so a name added here is covered in init()
// and in the destructor. Each of these notices leads to a new request through doRefresh().
constexpr const char* kRefreshNames[] = {notice::kUiAllianceInfoRefresh, notice::kUiAllianceKickMemberOk,
                                         notice::kUiAllianceTransferLeadershipOk,
                                         notice::kUiModifyAllianceMemberPrivilegeOk, notice::kUiAllianceFlagChanged};
// Above the slogan input at 500 and the menu at 400, so the dimmer covers both.
constexpr int kDimmerOrder = 9998;
constexpr int kInputOrder = 500;
constexpr int kMenuOrder = 400;
constexpr float kTutorialBottom = 150;

std::shared_ptr<AllianceMemberInfo> membership() { return NewAllianceListLayer::ownMembership(); }

// The membership is read anew on each call, so a change of rank counts from the next tap or
// refresh. Without a membership the answer is false for any function.
bool hasPrivilege(int functionId) {
    std::shared_ptr<AllianceMemberInfo> member = membership();
    return member != nullptr && member->hasPrivilege(functionId);
}

std::shared_ptr<AllianceData> ownAlliance() {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    return store != nullptr ? store->getAllianceData() : nullptr;
}

void showRankAlert(const std::string& title, const std::string& message) {
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow(title, message, nullptr, "B100033");
    }
}

// A named widget the card's layout must have; logged when it has not.
template <typename Kind = engine::Widget>
Kind* required(engine::Widget* root, const char* name) {
    // The cast gives null both for a missing widget and for one of another kind; either is logged,
    // and the caller has to cope with null.
    auto* widget = dynamic_cast<Kind*>(ui_get_child_widget(root, name));
    if (widget == nullptr) ENGINE_ASSERT_LOG();
    return widget;
}

// Written only when it differs from the text on show; shown raw.
void setRaw(engine::Widget* root, const char* name, const std::string& text) {
    if (required<engine::Text>(root, name) != nullptr) game::ui::setRawText(root, name, text);
}

engine::Size screenSizeNow() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

// A card that could not be made counts as 0 high, so the ones below it close up.
float heightOf(engine::Widget* widget) { return widget != nullptr ? widget->getContentSize().height : 0; }

}  // namespace

NewAllianceLayer* NewAllianceLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewAllianceLayer());
}

NewAllianceLayer::~NewAllianceLayer() {
    // At shutdown the notification centre may be destroyed first, and then there is nothing left
    // to unregister from.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name : {notice::kUiGetAllianceInfoOk, notice::kUiGetAllianceInfoError, notice::kUiMainUiUpdated,
                             notice::kUiChangeAllianceSettingOk, notice::kUiChangeAllianceSettingError}) {
        centre.removeObserver(this, name);
    }
    for (const char* name : kRefreshNames) centre.removeObserver(this, name);
}

bool NewAllianceLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    if (const auto& appsee = AppseeSDK::getInstance()) appsee->startScreen("alliance");
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceInfoUpdated(object); }, notice::kUiGetAllianceInfoOk);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onMainUIUpdated(object); }, notice::kUiMainUiUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onSloganChanged(object); }, notice::kUiChangeAllianceSettingOk);
    for (const char* name : kRefreshNames) {
        centre.addObserver(
            this, [this](const engine::Notice& object) { onAllianceInfoRefresh(object); }, name);
    }
    addUIMenu("135000");
    const engine::Size screen = screenSizeNow();
    addScreenBackground(this, baseLayout, kBaseLayout, screen);
    // Shorter than the screen by the height of the resource bar, so the bar is not dimmed.
    dimmer = screen_parts::addMask(this, engine::Size(screen.width, screen.height - getUIResourceMenuHeight()),
                                   kDimmerOrder);
    if (AllianceDataManager::isMember()) {
        // The map is a local passed by pointer, so an observer may use it only during the post.
        engine::ValueMap trigger{{"id", engine::Value("first_open_allianceUI")}};
        centre.postNotification(notice::kUiGuideTrigger, &trigger);
    }
    // The success notices are missing from these lists because onAllianceInfoUpdated() and
    // onSloganChanged() call answered() themselves. The two general error notices end both waits,
    // whichever request they belong to.
    infoWait_.endOn({}, {notice::kUiGetAllianceInfoError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    sloganWait_.endOn({}, {notice::kUiChangeAllianceSettingError, LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    infoWait_.setOnEnd([this](RequestWait::End end) {
        // Asks about the other wait: if a slogan change is still pending when the info arrives,
        // the dimmer stays until that one ends too.
        if (dimmer != nullptr) dimmer->setVisible(isSloganPending());
        // An answered wait is continued by onAllianceInfoUpdated(); any other end needs the
        // fallback, or the menu hidden by doInit() would not come back.
        if (end != RequestWait::End::Answered) giveUpInfoWait();
    });
    // Needs no fallback, since a failed change leaves the old slogan on show.
    sloganWait_.setOnEnd([this](RequestWait::End) {
        if (dimmer != nullptr) dimmer->setVisible(isInfoPending());
    });
    return true;
}

void NewAllianceLayer::updateAllianceInfo() {
    // The loader doubles as the mark that loading has begun, so this overload works once per
    // layer; later updates come through the notices or the other overload.
    if (atlasLoader) return;
    atlasLoader = std::make_shared<AsyncImageLoader>(
        kAtlasTexture, kAtlasList, [this](engine::Texture* texture) { onResourceLoaded(texture); });
}

// Fills the page at once from a record already at hand, without a request. It loads the atlas
// itself because it can run before the asynchronous loader has finished. doInit() must come first:
// the cards have to exist before they are filled, and the menu takes its height from the button
// row.
void NewAllianceLayer::updateAllianceInfo(const std::shared_ptr<AllianceData>& alliance) {
    if (engine::Texture* texture = engine::TextureCache::getInstance().addImage(kAtlasTexture)) {
        engine::SpriteFrameCache::getInstance().addSpriteFramesWithFile(kAtlasList, texture);
    }
    doInit();
    doUpdateAllianceInfo(alliance);
    doUpdateAllianceList();
}

void NewAllianceLayer::onResourceLoaded(engine::Texture* /*texture*/) { doRefresh(); }

// If an info request is already pending no second one is sent; the menu hidden by doInit() then
// returns when the running one ends.
void NewAllianceLayer::doRefresh() {
    doInit();
    doUpdateAllianceInfo();
}

// Can be called again at any time: each part is built only while its slot is empty. Parts are
// placed from the top down by the heights of those above. With top at 100 and heights of 200, 150
// and 80, the name card starts at 300, the button row at 450 and the list at 530. The offsets are
// applied on creation, so existing cards do not move later.
void NewAllianceLayer::doInit() {
    if (banner == nullptr && RechargeBannerWidget::canShowBanner()) banner = RechargeBannerWidget::addBanner(this);
    const float top = getUIResourceMenuHeight() + RechargeBannerWidget::getBannerHeight();
    if (leaderCard == nullptr) {
        leaderCard = game::ui::createWidget(this, kLeaderCardLayout, top);
        if (leaderCard != nullptr) {
            // Hidden until doUpdateAllianceInfo() has filled it, so the layout's placeholder texts
            // are not seen.
            leaderCard->setVisible(false);
            game::ui::setText(leaderCard, "Label_6", "135001");
            game::ui::setText(leaderCard, "Label_8", "135002");
            game::ui::setText(leaderCard, "Label_9", "135003");
        }
    }
    if (nameCard == nullptr) {
        nameCard = game::ui::createWidget(this, kNameCardLayout, top + heightOf(leaderCard));
        if (nameCard != nullptr) {
            nameCard->setVisible(false);
            const bool card = isNewAllianceCard();
            // The news panel and the plain image exclude each other: one is shown exactly when the
            // other is hidden.
            game::ui::setVisible(nameCard, "Panel_news", card);
            game::ui::setVisible(nameCard, "Image_3", !card);
            sloganArea = required(nameCard, "Panel_13");
            giftButton = required<engine::Button>(nameCard, "Button_5");
            // Starts empty, so that doUpdateAllianceInfo() has a headline to write the slogan
            // into.
            addHeadline(std::string());
        }
    }
    if (buttonRow == nullptr) {
        buttonRow = game::ui::createWidget(this, kButtonRowLayout, top + heightOf(leaderCard) + heightOf(nameCard));
        if (buttonRow != nullptr) {
            buttonRow->setVisible(false);
            mailButton = required<engine::Button>(buttonRow, "Button_2");
            applicantsButton = required<engine::Button>(buttonRow, "Button_3");
            game::ui::setText(mailButton, "Label_9", "135005");
            game::ui::setText(applicantsButton, "Label_9", "135006");
        }
    }
    // Static in the list class, and set here so that it is known before doUpdateAllianceList()
    // creates the menu. The cast drops any fraction.
    NewAllianceListLayer::listTopBorder =
        static_cast<int>(top + heightOf(leaderCard) + heightOf(nameCard) + heightOf(buttonRow));
    if (sloganInput == nullptr) {
        sloganInput = HeadLineTextInputWidget::create();
        if (sloganInput != nullptr) {
            sloganInput->setVisible(false);
            sloganInput->onCompleteEdit = [this](const std::string& text) { onCompleteEdit(text); };
            addChild(sloganInput, kInputOrder);
        }
    }
    // Hidden during a refresh; doUpdateAllianceList() shows it again.
    if (menu != nullptr) {
        screen_parts::showList(menu, false);
    }
}

// Overwrites sloganHeadline, so a previous headline has to be removed by the caller first, and
// nameCard must exist. The headline is added beside its label, under the same parent.
void NewAllianceLayer::addHeadline(const std::string& slogan) {
    auto* label = required<engine::Text>(nameCard, "Label_14");
    sloganHeadline = AllianceHeadlineWidget::create(label, engine::Vec2(), engine::Vec2(), false);
    if (sloganHeadline == nullptr) return;
    if (label->getParent() != nullptr) label->getParent()->addChild(sloganHeadline);
    sloganHeadline->setText(slogan);
}

void NewAllianceLayer::placeSpinner(engine::Sprite* spinner) {
    if (spinner == nullptr) return;
    engine::GlView* view = engine::Director::getInstance().getGlView();
    // Takes the view's own scale so the spinner fits the screen, or 1 when there is no view.
    spinner->setScaleX(view != nullptr ? view->getScaleX() : 1.0f);
    spinner->setScaleY(view != nullptr ? view->getScaleY() : 1.0f);
    const engine::Size screen = screenSizeNow();
    spinner->setPosition(engine::Vec2(screen.width / 2, screen.height / 2));
}

void NewAllianceLayer::doUpdateAllianceInfo() {
    if (isInfoPending()) return;
    if (dimmer != nullptr) dimmer->setVisible(true);
    // Without a membership or a manager nothing is sent; the wait still runs, and its end leads to
    // giveUpInfoWait().
    infoWait_.start(this, [] {
        std::shared_ptr<AllianceMemberInfo> member = membership();
        AllianceManager* manager = AllianceManager::getInstance();
        if (member != nullptr && manager != nullptr) manager->doGetAllianceInfo(member->getAllianceId());
    });
    placeSpinner(infoWait_.getSpinner());
}

void NewAllianceLayer::onAllianceInfoUpdated(const engine::Notice& /*object*/) {
    // An answer that arrives when this layer is not waiting, such as one after the wait was given
    // up, is ignored.
    if (!isInfoPending()) return;
    infoWait_.answered();
    updateAllianceInfo(ownAlliance());
    doUpdateAllianceList();
    // Put off through the scheduler so that the effect's observers run outside this handler, with
    // the cards already filled. The lambda captures nothing and so does not depend on the layer
    // still existing.
    engine::Director::getInstance().getScheduler().runOnGlThread(
        [] { engine::NotificationCenter::getInstance().postNotification(notice::kUiShowJoinAllianceRewardEffect); });
}

void NewAllianceLayer::giveUpInfoWait() {
    // The home stays usable: the cards show what is known of the alliance
    // and the menu opens its screens.
    std::shared_ptr<AllianceData> alliance = ownAlliance();
    // A record without an id is not worth showing and the cards are left alone, but the menu is
    // brought back either way.
    if (alliance != nullptr && !alliance->getId().empty()) doUpdateAllianceInfo(alliance);
    doUpdateAllianceList();
}

// Fills each card that exists and then makes it visible; a null record changes nothing. The gift
// and applicant counts come from the player's data, not from the alliance, and count as 0 without
// a user.
void NewAllianceLayer::doUpdateAllianceInfo(const std::shared_ptr<AllianceData>& alliance) {
    if (alliance == nullptr) return;
    if (leaderCard != nullptr) {
        setRaw(leaderCard, "Label_10", alliance->getLeaderName());
        setRaw(leaderCard, "Label_11", toThousandSeparatorString(alliance->getPower()));
        setRaw(leaderCard, "Label_12", std::to_string(alliance->getMember()));
        updateAllianceFlag(leaderCard, "Image_14", alliance->getFlagShape(), "Image_15", alliance->getFlagColor(),
                           "Image_16", alliance->getFlagIcon());
        leaderCard->setVisible(true);
    }
    GameUser* user = GameUser::getInstance();
    if (nameCard != nullptr) {
        const std::string shortName = alliance->getShortName();
        setRaw(nameCard, "Label_10", withShortName(shortName, alliance->getName()));
        if (sloganHeadline != nullptr) sloganHeadline->setText(alliance->getSlogan());
        // The language's name from the picker's table; a code it lacks shows as sent.
        const std::string language = alliance->getLanguage();
        std::string languageText = language;
        for (const alliance_language::Entry& entry : alliance_language::entries()) {
            if (language == entry.code) {
                languageText = game::ui::getText(entry.textKey);
                break;
            }
        }
        setRaw(nameCard, "Label_11", languageText);
        const int gifts = user != nullptr ? user->getAllianceGiftCount() : 0;
        setRaw(nameCard, "Label_8", toThousandSeparatorString(gifts));
        // The badge and its number appear together, from one gift upwards.
        game::ui::setVisible(nameCard, "Image_7", gifts > 0);
        game::ui::setVisible(nameCard, "Label_8", gifts > 0);
        game::ui::setText(nameCard, "Label_9", "135004", {std::to_string(alliance->getGiftLevel())});
        nameCard->setVisible(true);
    }
    if (buttonRow != nullptr) {
        // This alters the look only: onClick() still takes the tap and answers a missing privilege
        // with an alert.
        if (mailButton != nullptr) mailButton->setBright(hasPrivilege(kMailFunction));
        const int applicants = user != nullptr ? user->getAllianceApplicantCount() : 0;
        // Needs both the privilege and at least one applicant. With 3 applicants but no privilege
        // there is no badge; with the privilege and none waiting the button is dim, yet a tap
        // still opens the list.
        const bool waiting = hasPrivilege(kApplicantsFunction) && applicants > 0;
        game::ui::setVisible(buttonRow, "Image_9", waiting);
        game::ui::setVisible(buttonRow, "Label_10", waiting);
        if (applicantsButton != nullptr) applicantsButton->setBright(waiting);
        if (waiting) setRaw(buttonRow, "Label_10", toThousandSeparatorString(applicants));
        buttonRow->setVisible(true);
    }
}

void NewAllianceLayer::doUpdateAllianceList() {
    // The menu is made on first need and then kept; later calls just update and show it.
    if (menu == nullptr) {
        menu = NewAllianceListLayer::create();
        if (menu == nullptr) return;
        const engine::Size screen = screenSizeNow();
        menu->setAnchorPoint(engine::Vec2(0, 0));
        menu->setPosition(engine::Vec2(0, 0));
        // The menu takes the space from the bottom of the screen up to the button row's position,
        // or no height when there is no row.
        menu->setContentSize(engine::Size(screen.width, buttonRow != nullptr ? buttonRow->getPositionY() : 0));
        menu->setTouchChainPriority(kMenuOrder);
        menu->setVisible(true);
        menu->setTouchChainEnabled(true);
        addChild(menu, kMenuOrder);
        // Needed besides addChild(): the one draws the menu, the other lets it take part in the
        // touch chain, as onClick() below does not pass taps to it.
        addTouchChainNode(menu);
    }
    menu->updateList();
    screen_parts::showList(menu, true);
}

void NewAllianceLayer::onCompleteEdit(const std::string& text) {
    // One change at a time: text entered while another change is pending is dropped.
    if (isSloganPending()) return;
    if (dimmer != nullptr) dimmer->setVisible(true);
    // Holds text by reference, so the lambda may run only before this method returns.
    sloganWait_.start(this, [&text] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doChangeSlogan(text);
    });
    placeSpinner(sloganWait_.getSpinner());
}

void NewAllianceLayer::onSloganChanged(const engine::Notice& object) {
    // The same notice can report other alliance settings; it concerns the slogan only while a
    // slogan change is pending.
    if (!isSloganPending()) return;
    sloganWait_.answered();
    // A refused change ("flag" false) keeps the slogan on show.
    const auto* answer = object.map();
    // Only a flag that is present and not true refuses the change: {"flag": false} returns here,
    // while an answer with no map or no flag counts as accepted.
    if (answer != nullptr && valuemap_contains_key(*answer, "flag") && !try_get_bool_value(*answer, "flag", false)) {
        return;
    }
    // The new text is taken from the input widget, not from the answer.
    const std::string slogan = sloganInput != nullptr ? sloganInput->getText() : std::string();
    if (sloganHeadline != nullptr) sloganHeadline->removeFromParent();
    sloganHeadline = nullptr;
    // Stored in the alliance's record too, or the next fill from that record would bring the old
    // slogan back.
    if (std::shared_ptr<AllianceData> alliance = ownAlliance()) alliance->setSlogan(slogan);
    if (nameCard != nullptr) addHeadline(slogan);
}

void NewAllianceLayer::onMainUIUpdated(const engine::Notice& /*object*/) {
    // Uses the stored data without a request, and does nothing for a player who is in no alliance.
    if (AllianceDataManager::isMember()) updateAllianceInfo(ownAlliance());
}

void NewAllianceLayer::onAllianceInfoRefresh(const engine::Notice& /*object*/) { doRefresh(); }

// Tests the controls before the cards that hold them, because a card claims any tap on its area. A
// control claims its tap even when the privilege is missing and an alert is shown instead.
bool NewAllianceLayer::onClick(engine::Touch* touch) {
    // While the slogan input is open it takes every tap, so nothing behind it reacts.
    if (sloganInput != nullptr && sloganInput->isVisible()) {
        sloganInput->onClick(touch);
        return true;
    }
    if (sloganArea != nullptr && ui_button_is_clicked(sloganArea, touch)) {
        if (!hasPrivilege(kSloganFunction)) {
            showRankAlert("W300018", "W300019");
        } else if (sloganInput != nullptr) {
            std::shared_ptr<AllianceData> alliance = ownAlliance();
            // Editing starts from the current slogan, or from an empty text when there is no
            // alliance record.
            sloganInput->openInput(alliance != nullptr ? alliance->getSlogan() : std::string(), kSloganMaxLength);
        }
        return true;
    }
    MainScene* scene = mainScene();
    if (mailButton != nullptr && ui_button_is_clicked(mailButton, touch)) {
        if (!hasPrivilege(kMailFunction)) {
            showRankAlert("A200036", "W30012");
        } else if (scene != nullptr) {
            // The kind of mail is set before the layer is shown, so it opens as a mail to the
            // alliance.
            if (MailWriteLayer* mail = scene->getMailWriteLayer()) mail->setOriginalMail(MailWriteLayer::ALLIANCE_MAIL, 0);
            scene->showMailWriteLayer();
        }
        return true;
    }
    if (applicantsButton != nullptr && ui_button_is_clicked(applicantsButton, touch)) {
        if (!hasPrivilege(kApplicantsFunction)) {
            showRankAlert("A200036", "W30012");
        } else if (scene != nullptr) {
            scene->getNewAllianceInvitationlayer();
            scene->showNewAllianceInvitationLayer();
        }
        return true;
    }
    if (giftButton != nullptr && ui_button_is_clicked(giftButton, touch)) {
        if (!hasPrivilege(kGiftFunction)) {
            showRankAlert("A200036", "W30012");
        } else if (scene != nullptr) {
            scene->showNewAllianceGiftLayer();
        }
        return true;
    }
    if (isNewAllianceCard() && nameCard != nullptr && ui_child_is_clicked(nameCard, "Panel_news", touch)) {
        NewAlliancePopupLayer::showUseItemConfirm(kCardItem, [] {});
        return true;
    }
    // The rest of each card swallows the tap, so that it does not reach what lies below.
    for (engine::Widget* card : {leaderCard, nameCard, buttonRow}) {
        if (card != nullptr && ui_is_clicked(card, touch)) return true;
    }
    // The banner may act on the tap first; if it does not claim it, its area still does.
    if (banner != nullptr) return banner->onClick(touch) || ui_is_clicked(banner, touch);
    return false;
}

// Gives the tutorial the area to point at. The step's area text is split into parts, and the
// second part names a region of this page; an unknown name, a missing card or a null argument is
// left to the base class.
bool NewAllianceLayer::getUIButtonInfo(engine::Vec2* position, engine::Size* size, int32_t* align) {
    TutorialUIManager* tutorials = TutorialUIManager::getInstance();
    std::shared_ptr<NewTutorialConfig> step = tutorials != nullptr ? tutorials->getNewTutorialConfig() : nullptr;
    if (step == nullptr || !step->isViewAreaLimit() || position == nullptr || size == nullptr || align == nullptr) {
        return TouchChainMiddleLayer::getUIButtonInfo(position, size, align);
    }
    const std::vector<std::string> parts = getStringVectorFromRegex(step->getArea());
    // The second part is read below, so a text with fewer than two parts must leave here.
    if (parts.size() < 2) return TouchChainMiddleLayer::getUIButtonInfo(position, size, align);
    // Covers two cards as one area: it starts at the name card and adds the height of the leader
    // card above it, so heights of 150 and 200 make 350.
    if (parts[1] == "alliance_up" && nameCard != nullptr && leaderCard != nullptr) {
        *position = nameCard->getPosition();
        *size = engine::Size(nameCard->getContentSize().width,
                             nameCard->getContentSize().height + leaderCard->getContentSize().height);
        *align = 0;
        return true;
    }
    // The menu's area, from 150 above the bottom up to the button row: a row at 600 gives a height
    // of 450.
    if (parts[1] == "alliance_down" && buttonRow != nullptr) {
        *position = engine::Vec2(0, kTutorialBottom);
        *size = engine::Size(buttonRow->getContentSize().width, buttonRow->getPositionY() - kTutorialBottom);
        *align = 0;
        return true;
    }
    return TouchChainMiddleLayer::getUIButtonInfo(position, size, align);
}

void NewAllianceLayer::onExit() {
    // Both are removed and their pointers cleared before the base class handles the exit; the
    // other methods test them for null, and doInit() can then make a new input.
    if (sloganHeadline != nullptr) sloganHeadline->removeFromParent();
    sloganHeadline = nullptr;
    if (sloganInput != nullptr) sloganInput->removeFromParent();
    sloganInput = nullptr;
    MenuBottomLayer::unhighlightBottomTabs();
    TouchChainMiddleLayer::onExit();
}
