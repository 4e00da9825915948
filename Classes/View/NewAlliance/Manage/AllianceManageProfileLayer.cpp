/*
 * Shows the profile of one alliance and lets the player open its comments, members and summary,
 * write to its leader, and join or apply. updateAllianceProfile() stores the id and asks for the
 * record; the answer that names this id leads to doUpdateProfile(), which fills the panel from
 * AllianceDataManager and hands the announcement to the scrolling description. Until then the
 * panel is hidden, and onClick() refuses taps. Join and apply requests run under a requesting
 * sprite on the join button, and their results come back as notices that redraw the button or lead
 * on to the alliance's home screen.
 */
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"

#include <algorithm>
#include <new>

#include "2d/Sprite.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/feature_display.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/AllianceController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "Logic/Notices.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Join/NewAllianceListItemWidget.h"
#include "View/NewAlliance/Manage/AllianceManageMemberLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/Notices.h"
#include "View/UIManager.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/Widget/RequestingSprite.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ScrollView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kFrameLayout = "new/general_4_1";
constexpr const char* kPanelLayout = "new/league_main_09_administrate07_1";
constexpr const char* kDescriptionLayout = "new/league_main_09_administrate09_1";
// Used twice: it places the panel below the menu and it is part of the description's top border.
// Both have to use the same value, or the text would run under the panel or leave a hole.
constexpr float kPanelOffset = 275;
constexpr float kDescriptionBottom = 85;
// The space above the description text, counted once in its position and once in the scroll
// height.
constexpr float kDescriptionGap = 100;

// The panel's widgets.
namespace N {
constexpr const char* kComments = "Button_25";
constexpr const char* kMembers = "Button_26";
constexpr const char* kSummary = "Button_27";
constexpr const char* kMail = "Button_28";
constexpr const char* kJoin = "Button_join";
constexpr const char* kPowerCaption = "Label_3";
constexpr const char* kPower = "Label_6";
constexpr const char* kLeaderCaption = "Label_4";
constexpr const char* kLeader = "Label_7";
constexpr const char* kMembersCaption = "Label_5";
constexpr const char* kMemberCount = "Label_8";
constexpr const char* kFlagShape = "Image_14";
constexpr const char* kFlagColour = "Image_15";
constexpr const char* kFlagIcon = "Image_16";
constexpr const char* kName = "Label_17";
constexpr const char* kHeadline = "Label_18";
constexpr const char* kGiftLevel = "Label_19";
constexpr const char* kLanguage = "Label_20";
// In the description widget.
constexpr const char* kDescription = "Label_6";
}  // namespace N

engine::Size visibleSizeNow() {
    const engine::ViewSize size = engine::Director::getInstance().getVisibleSize();
    return engine::Size(size.width, size.height);
}

// A named child the panel must have; logged when it has not.
template <typename Kind = engine::Widget>
Kind* required(engine::Widget* root, const char* name) {
    // A child of the wrong kind counts as missing: the cast gives null and it is logged in the
    // same way.
    auto* widget = dynamic_cast<Kind*>(ui_get_child_widget(root, name));
    if (widget == nullptr) ENGINE_ASSERT_LOG();
    return widget;
}

// For text that is data, such as names and numbers. A missing label is logged and skipped.
void setShownRaw(engine::Widget* root, const char* name, const std::string& text) {
    if (auto* label = required<engine::Text>(root, name)) {
        label->setVisible(true);
        game::ui::setRawText(root, name, text);
    }
}

void setShownText(engine::Widget* root, const char* name, const std::string& key) {
    setShownRaw(root, name, game::ui::getText(key));
}

void captionButton(engine::Widget* root, const char* name, const std::string& key) {
    auto* button = required<engine::Button>(root, name);
    if (button == nullptr) return;
    button->setVisible(true);
    // A caption that already reads as wanted is left alone.
    if (button->getTitleText() != game::ui::getText(key)) game::ui::setButtonText(button, key);
}

// The answer's alliance id, or empty when it names none.
std::string answeredAllianceId(const engine::Notice& object) {
    const auto* answer = object.map();
    if (answer == nullptr) return std::string();
    const auto alliance = answer->find("alliance");
    // The type is tested before the value is read as a map. An answer with "alliance": {"id":
    // "42"} gives "42"; one where "alliance" is a plain number gives an empty id.
    if (alliance == answer->end() || alliance->second.getType() != engine::Value::Type::MAP) return std::string();
    const engine::ValueMap& record = alliance->second.asValueMap();
    const auto id = record.find("id");
    return id != record.end() ? id->second.asString() : std::string();
}

}  // namespace

// ---- description ----

AllianceProfileDescriptionScrollLayer* AllianceProfileDescriptionScrollLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceProfileDescriptionScrollLayer());
}

AllianceProfileDescriptionScrollLayer::~AllianceProfileDescriptionScrollLayer() = default;

bool AllianceProfileDescriptionScrollLayer::init() {
    if (!ScrollLayer::init()) return false;
    setLocalZOrder(500);
    setAnchorPoint(engine::Vec2(0, 0));
    return true;
}

bool AllianceProfileDescriptionScrollLayer::onClick(engine::Touch* /*touch*/) { return false; }

// Fits the scroll area between the two borders, puts the text in and works out how far it has to
// scroll. With a view height of 1280, a top of 375 and a bottom of 85, the visible band is 1280 -
// 375 - 85 = 820 high and the description starts at y = 1280 - 375 - 100 = 805.
void AllianceProfileDescriptionScrollLayer::updateLayer(const std::string& text, int32_t top, int32_t bottom) {
    topBorder = static_cast<float>(top);
    bottomBorder = static_cast<float>(bottom);
    const engine::Size band(viewWidth, viewHeight - topBorder - bottomBorder);
    if (scrollView != nullptr) {
        scrollView->setContentSize(band);
        scrollView->setAnchorPoint(engine::Vec2(0, 0));
        scrollView->setPosition(engine::Vec2(0, bottomBorder));
        scrollView->setVisible(true);
        scrollView->setInnerContainerSize(band);
    }
    if (container != nullptr) {
        container->setContentSize(band);
        container->setAnchorPoint(engine::Vec2(0, 0));
        container->setPosition(engine::Vec2(0, 0));
        container->setVisible(true);
    }
    // Built on the first call only; later calls reuse the widget and change its text.
    if (descriptionWidget == nullptr && container != nullptr) {
        WidgetPoolList pool;
        addPoolWidget(container, &pool, descriptionWidget, kDescriptionLayout,
                      engine::Vec2(0, viewHeight - topBorder - kDescriptionGap));
        if (descriptionWidget != nullptr) {
            // Anchored by its top edge, so the widget hangs down from the position given above.
            descriptionWidget->setAnchorPoint(engine::Vec2(0, 1));
            // Narrower than the list: in its middle.
            descriptionWidget->setPositionX((viewWidth - descriptionWidget->getContentSize().width) / 2);
        }
    }
    float growth = 0;
    if (auto* label = required<engine::Text>(descriptionWidget, N::kDescription)) {
        label->setAnchorPoint(engine::Vec2(0, 0));
        // Read before the text is set, since the growth is the difference between the two heights.
        const float before = label->getContentSize().height;
        // The label stops sizing itself to its text, so its width holds and long lines wrap.
        label->ignoreContentAdaptWithSize(false);
        // A text without a width of its own wraps at the description's width.
        if (label->getContentSize().width <= 0 && descriptionWidget != nullptr) {
            label->setContentSize(engine::Size(descriptionWidget->getContentSize().width, before));
        }
        game::ui::setMultiLineText(label, text, false, true);
        // A text that needs less room than before counts as no growth, not as a negative one.
        growth = std::max(0.0f, label->getContentSize().height - before);
    }
    const float widgetHeight = descriptionWidget != nullptr ? descriptionWidget->getContentSize().height : 0;
    // Never less than the view. With borders 375 and 85, a widget 100 high and a growth of 600,
    // the sum is 375 + 85 + 100 + 600 + 100 = 1260, so 1280 is used; a growth of 900 gives 1560,
    // and the text scrolls.
    actualHeight = std::max(viewHeight, topBorder + bottomBorder + widgetHeight + growth + kDescriptionGap);
    resize();
}

// ---- screen ----

AllianceManageProfileLayer* AllianceManageProfileLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) AllianceManageProfileLayer());
}

AllianceManageProfileLayer::~AllianceManageProfileLayer() {
    // At shutdown the notification centre may already be gone, and then there is nothing to remove
    // or to post to.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    for (const char* name :
         {notice::kUiGetAllianceInfoOk, AllianceController::kMainReopen, notice::kUiApplyJoinAllianceOk})
        centre.removeObserver(this, name);
    // When fromJoinAlliance is set, leaving the profile asks for the join window to be shown
    // again.
    if (fromJoinAlliance) centre.postNotification(notice::kUiJoinAllianceWindowShow);
}

bool AllianceManageProfileLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onAllianceInfoUpdated(object); }, notice::kUiGetAllianceInfoOk);
    // Only the refusal that names this screen's own request ends its wait:
    // "ui_get_alliance_info_error" names none.
    infoWait.endOn({}, {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR});
    centre.addObserver(
        this, [this](const engine::Notice&) { onJoinUpdated(); }, AllianceController::kMainReopen);
    centre.addObserver(
        this, [this](const engine::Notice&) { onJoinStatusUpdated(); }, notice::kUiApplyJoinAllianceOk);
    addUIMenu("135200");
    const engine::Size screen = visibleSizeNow();
    createWidget(frameWidget, kFrameLayout, engine::Vec2(0, 0));
    if (frameWidget != nullptr) {
        frameWidget->setAnchorPoint(engine::Vec2(0, 0));
        frameWidget->setPosition(engine::Vec2(0, 0));
        frameWidget->setContentSize(screen);
        frameWidget->setVisible(true);
        // The frame is only a background, so it must not take touches meant for the panel above
        // it.
        frameWidget->setEnabled(false);
        frameWidget->setTouchEnabled(false);
        addChild(frameWidget, 1);
    }
    WidgetPoolList pool;
    addPoolWidget(this, &pool, profilePanel, kPanelLayout,
                  engine::Vec2(0, screen.height - getUIResourceMenuHeight() - kPanelOffset));
    captionButton(profilePanel, N::kComments, "B100132");
    captionButton(profilePanel, N::kMembers, "B100066");
    captionButton(profilePanel, N::kSummary, "B100069");
    captionButton(profilePanel, N::kMail, "B100065");
    captionButton(profilePanel, N::kJoin, "B100061");
    joinButton = ui_get_child_button(profilePanel, N::kJoin);
    headlineAnchor = required<engine::Text>(profilePanel, N::kHeadline);
    // Without its label the headline is not made, and doUpdateProfile() then skips the slogan.
    if (headlineAnchor != nullptr) headline = AllianceHeadlineWidget::create(headlineAnchor, engine::Vec2(), engine::Vec2(), false);
    if (headline != nullptr) addChild(headline);
    descriptionLayer = AllianceProfileDescriptionScrollLayer::create();
    if (descriptionLayer != nullptr) {
        addChild(descriptionLayer);
        // Visible while onShow() and the touch chain are set up, then hidden again until
        // doUpdateProfile() has a text for it.
        descriptionLayer->setVisible(true);
        descriptionLayer->setTouchChainEnabled(true);
        // Ranked by its z-order among the screen's own chain nodes.
        descriptionLayer->setTouchChainPriority(500);
        descriptionLayer->onShow();
        addTouchChainNode(descriptionLayer);
        descriptionLayer->setVisible(false);
    }
    // Hidden until a record arrives; onClick() relies on this to ignore taps on an unfilled
    // profile.
    if (profilePanel != nullptr) profilePanel->setVisible(false);
    return true;
}

void AllianceManageProfileLayer::updateAllianceProfile(const std::string& id) {
    // A call during a wait is dropped, not queued. allianceId has to stay as it is until the wait
    // ends, because the answer is matched against it.
    if (infoWait.isWaiting()) return;
    allianceId = id;
    // The lambda holds id by reference, so it may only run while this call lasts.
    infoWait.start(this, [&id] {
        if (AllianceManager* manager = AllianceManager::getInstance()) manager->doGetAllianceInfo(id);
    });
}

void AllianceManageProfileLayer::onAllianceInfoUpdated(const engine::Notice& object) {
    // Only the record of the alliance shown ends the wait; the home's own fetch does not.
    if (!infoWait.isWaiting() || answeredAllianceId(object) != allianceId) return;
    infoWait.answered();
    // The notice serves only to match the id. The values shown come from the store, which has to
    // hold the new record by the time the notice is posted.
    doUpdateProfile();
}

// Null when there is no store, when no id has been set yet, or when the store has no record for
// it. Callers look the record up each time and keep no copy.
std::shared_ptr<AllianceData> AllianceManageProfileLayer::shownAlliance() const {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    return store != nullptr && !allianceId.empty() ? store->getAllianceData(allianceId) : nullptr;
}

void AllianceManageProfileLayer::doUpdateProfile() {
    const std::shared_ptr<AllianceData> alliance = shownAlliance();
    // Without a record the screen stays as it was, which on first opening means hidden.
    if (alliance == nullptr || profilePanel == nullptr) return;
    profilePanel->setVisible(true);
    if (descriptionLayer != nullptr) descriptionLayer->setVisible(true);
    setShownText(profilePanel, N::kPowerCaption, "135201");
    setShownText(profilePanel, N::kLeaderCaption, "135202");
    setShownText(profilePanel, N::kMembersCaption, "135203");
    setShownRaw(profilePanel, N::kPower, num_to_english_text(alliance->getPower()));
    setShownRaw(profilePanel, N::kLeader, alliance->getLeaderName());
    setShownRaw(profilePanel, N::kMemberCount, num_to_text(alliance->getMember()));
    updateAllianceFlag(profilePanel, N::kFlagShape, alliance->getFlagShape(), N::kFlagColour, alliance->getFlagColor(),
                       N::kFlagIcon, alliance->getFlagIcon());
    setShownRaw(profilePanel, N::kName, NewAllianceListItemWidget::displayName(*alliance));
    if (headline != nullptr) headline->setText(alliance->getSlogan());
    ui_set_text_with_arg_1(profilePanel, N::kGiftLevel, "135204", std::to_string(alliance->getGiftLevel()));
    if (required<engine::Text>(profilePanel, N::kLanguage) != nullptr) {
        ui_get_child_widget(profilePanel, N::kLanguage)->setVisible(true);
        game::ui::setLanguageText(profilePanel, N::kLanguage, alliance->getLanguage());
    }
    const std::string description = alliance->getAnnouncement();
    if (descriptionLayer != nullptr) {
        // An alliance without an announcement gets the standard text "135206". The top border is
        // the menu height plus 275, so a menu of 100 gives 375, just where the panel was placed;
        // the casts drop any fraction.
        descriptionLayer->updateLayer(description.empty() ? game::ui::getText("135206") : description,
                                      static_cast<int32_t>(getUIResourceMenuHeight() + kPanelOffset),
                                      static_cast<int32_t>(kDescriptionBottom));
    }
    // The button's look follows the record, so it is set again each time the record is shown.
    AllianceController::updateAllianceApplyButton(joinButton, alliance);
}

bool AllianceManageProfileLayer::onClick(engine::Touch* touch) {
    if (profilePanel == nullptr || !profilePanel->isVisible()) return false;
    // May be null. A tap on one of the four buttons below is still taken then, but opens nothing.
    MainScene* scene = mainScene();
    if (ui_child_button_is_clicked(profilePanel, N::kComments, touch)) {
        if (scene != nullptr) scene->showNewAllianceCommentLayer(allianceId);
        return true;
    }
    if (ui_child_button_is_clicked(profilePanel, N::kMembers, touch)) {
        if (scene != nullptr) {
            if (AllianceManageMemberLayer* members = scene->getAllianceManageMemberLayer()) {
                // The list gets its alliance before it is shown, so its request can already be
                // under way.
                members->updateMembers(allianceId);
            }
            scene->showAllianceManageMemberLayer();
        }
        return true;
    }
    if (ui_child_button_is_clicked(profilePanel, N::kSummary, touch)) {
        if (scene != nullptr) scene->showNewAllianceSummaryLayer(allianceId);
        return true;
    }
    if (ui_child_button_is_clicked(profilePanel, N::kMail, touch)) {
        const std::shared_ptr<AllianceData> alliance = shownAlliance();
        if (alliance != nullptr && scene != nullptr) {
            if (MailWriteLayer* mail = scene->getMailWriteLayer()) {
                // The only recipient is the leader, given as a pair of id and name.
                mail->setReceiveLordInfo({{alliance->getLeader(), alliance->getLeaderName()}});
            }
            scene->showMailWriteLayer();
        }
        return true;
    }
    if (joinButton != nullptr && ui_button_is_clicked(joinButton, touch)) return joinOrApply();
    return false;
}

// Returns false only when the alliance or the manager is missing. Every other path takes the tap,
// also when a request is pending or no application may be sent.
bool AllianceManageProfileLayer::joinOrApply() {
    const std::shared_ptr<AllianceData> alliance = shownAlliance();
    AllianceManager* manager = AllianceManager::getInstance();
    if (alliance == nullptr || manager == nullptr) return false;
    // One request at a time: the dimmed button waits for its answer, a refusal or 30 s.
    if (RequestingSprite::hasRequestingSprite(joinButton)) return true;
    const std::string id = alliance->getId();
    // A value of 1 or more joins at once; 0 sends an application for the alliance to decide on.
    if (alliance->getIsOpen() >= 1) {
        // The sprite is given the success and error notices along with the function that sends the
        // request. That function holds its own copy of the id, so it does not depend on the record
        // staying alive.
        RequestingSprite::addRequestingSprite(joinButton, notice::kUiJoinAllianceOk, "", notice::kUiJoinAllianceError,
                                              "", "", nullptr, [manager, id] { manager->doJoinAlliance(id, 0); });
        return true;
    }
    // The limit concerns applications only, so it is tested after the open case has returned.
    if (!AllianceController::mayApplyForMore()) return true;
    RequestingSprite::addRequestingSprite(joinButton, notice::kUiApplyJoinAllianceOk, "",
                                          notice::kUiApplyJoinAllianceError, "", "", nullptr,
                                          [manager, id] { manager->doApplyJoinAlliance(id); });
    return true;
}

void AllianceManageProfileLayer::onJoinStatusUpdated() {
    // The button's spinner goes first, so its brightening does not undo the pending look.
    RequestingSprite::removeRequestingSprite(joinButton);
    // The record is fetched again here so the button shows its state after the application.
    if (const std::shared_ptr<AllianceData> alliance = shownAlliance()) {
        AllianceController::updateAllianceApplyButton(joinButton, alliance);
    }
}

// Runs on the main-reopen notice, which does not by itself prove that a join took place. The
// membership test decides: a player who is in no alliance stays on this screen.
void AllianceManageProfileLayer::onJoinUpdated() {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    MainScene* scene = mainScene();
    if (!AllianceDataManager::isMember() || scene == nullptr) return;
    // The home screen gets the player's own alliance record before it is shown, and the join
    // window closes last, once the home screen has been asked for.
    if (NewAllianceLayer* home = scene->getNewAllianceLayer()) home->updateAllianceInfo(store->getAllianceData());
    scene->showNewAllianceLayer();
    scene->closeNewJoinAllianceLayer();
}
