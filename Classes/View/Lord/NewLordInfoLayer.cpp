/*
 * Shows one player's profile by asking for the record and then drawing it from the store.
 * updateLordInfo keeps the id and starts the request; the stored-update notice ends that wait and,
 * the first time, starts the image loader, whose callback builds the widgets. From then on
 * doUpdateLordInfo redraws on later notices, looking the record up again by playerId instead of
 * keeping a copy. Two separate waits, one for the record and one for the headline, share a single
 * mask. Each redraw also rebuilds the button map, which onClick searches and runAction turns into
 * screens.
 */
#include "View/Lord/NewLordInfoLayer.h"

#include <iterator>
#include <new>

#include "2d/ColorLayer.h"
#include "2d/Sprite.h"
#include "Config/Item/ItemConfig.h"
#include "Config/World/KingdomWarTitleDesc.h"
#include "Config/World/WorldConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/image.h"
#include "Constants/ui/new_widget.h"
#include "Constants/ui/shown_name.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Constants/ui/widget_util.h"
#include "Controller/HeroController.h"
#include "Controller/ItemController.h"
#include "Controller/ResourceController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceMember.h"
#include "Data/GameUser.h"
#include "Data/Lord/LordInfo.h"
#include "Data/User/Item.h"
#include "Data/User/UserDataManager.h"
#include "Logic/Notices.h"
#include "Logic/User/Handler/GetLordInfoHandler.h"
#include "Logic/User/UserManager.h"
#include "Plugin/Kivo/AsyncImageLoader.h"
#include "View/Building/Grave/GraveLayer.h"
#include "View/Lord/LordBoostsLayer.h"
#include "View/Lord/LordHeadsLayer.h"
#include "View/Lord/LordInfoTableViewLayer.h"
#include "View/Lord/UserComment/UserCommentLayer.h"
#include "View/Mail/Inbox/MailWriteLayer.h"
#include "View/MainScene.h"
#include "View/NewAlliance/Manage/AllianceManageProfileLayer.h"
#include "View/NewAlliance/NewAllianceLayer.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/ScreenParts.h"
#include "View/UIManager.h"
#include "View/Widget/Alliance/AllianceHeadlineWidget.h"
#include "View/Widget/EditBoxInputRows.h"
#include "View/Window/LordManageWindowWidget.h"
#include "base/Log.h"
#include "base/RefCounted.h"
#include "core/Director.h"
#include "core/NotificationCenter.h"
#include "ui/Button.h"
#include "ui/ImageView.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kErrorNames[] = {LOGIC_ERROR_MESSAGE, USER_DATA_ERROR};
constexpr const char* kGiftWatchKey = "lord_info_gift_mode";
// Drawing order from back to front: the table at 400, the headline input at 500, the mask at 9998,
// so the mask covers both while a request runs. The table's value also serves as its touch-chain
// priority.
constexpr int kMaskOrder = 9998;
constexpr int kInputOrder = 500;
constexpr int kTableOrder = 400;

// Null for an empty id, a missing user or an unknown player. A result that is not null therefore
// also proves that GameUser exists, which is why the drawing methods use the user without testing
// it again.
std::shared_ptr<LordInfo> storedLord(const std::string& id) {
    GameUser* user = GameUser::getInstance();
    return user != nullptr && !id.empty() ? user->getLordInfo(id) : nullptr;
}

// Empty when there is no member record. The drawing code compares it only with an alliance id that
// is not empty, so two players without an alliance do not count as allies there.
std::string ownAllianceId() {
    AllianceDataManager* store = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceMemberInfo> member = store != nullptr ? store->getMemberInfo() : nullptr;
    return member != nullptr ? member->getAllianceId() : std::string();
}

// A text key's language text, written only when it differs.
void setKey(engine::Widget* root, const char* name, const std::string& key) { game::ui::setText(root, name, key); }

}  // namespace

NewLordInfoLayer* NewLordInfoLayer::create() {
    return engine::initAutoreleased(new (std::nothrow) NewLordInfoLayer());
}

NewLordInfoLayer::~NewLordInfoLayer() {
    // When the layer outlives the notification centre there is nothing left to unregister from,
    // and getInstance() is not called.
    if (engine::NotificationCenter::isInstanceGone()) return;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    // These are the three names registered in init(). Their handlers hold a bare this, so an
    // observer left behind would call into a destroyed layer; a name added in init() belongs here
    // too.
    for (const char* name : {notice::kUiLordInfoUpdated, GetLordInfoHandler::kError, notice::kUiModifyUserHeadlinesOk})
        centre.removeObserver(this, name);
}

bool NewLordInfoLayer::init() {
    if (!TouchChainMiddleLayer::init()) return false;
    engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
    centre.addObserver(
        this, [this](const engine::Notice& object) { onLordInfoUpdated(object); }, notice::kUiLordInfoUpdated);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onLordInfoFailed(object); }, GetLordInfoHandler::kError);
    centre.addObserver(
        this, [this](const engine::Notice& object) { onChangeHeadlineSuccess(object); },
        notice::kUiModifyUserHeadlinesOk);
    // A refusal of either request ends its own wait: the screen stays as it is.
    for (RequestWait* wait : {&lordInfoWait, &headlineWait}) {
        // The list of success names is empty because the notice handlers report success themselves
        // through answered(); only the error names end a wait from here.
        wait->endOn({}, {std::begin(kErrorNames), std::end(kErrorNames)});
        // The reason for the end does not matter: the mask is worked out again from both waits. If
        // the headline wait ends while the record is still on its way, the mask stays up.
        wait->setOnEnd([this](RequestWait::End) { showMask(); });
    }
    addUIMenu("160000");
    const engine::Size screen = screen_parts::screenSize();
    addScreenBackground(this, rootWidget, kBaseLayout, screen);
    maskLayer = screen_parts::addMask(this, engine::Size(screen.width, screen.height), kMaskOrder);
    scheduleUpdate();
    return true;
}

void NewLordInfoLayer::showMask() {
    if (maskLayer != nullptr) maskLayer->setVisible(lordInfoWait.isWaiting() || headlineWait.isWaiting());
}

void NewLordInfoLayer::updateLordInfo(std::string userId) {
    // A repeated call for the player already being fetched sends nothing. While "A" is awaited, a
    // call with "A" returns here and a call with "B" goes on; once "A" has been answered, another
    // call with "A" asks again.
    if (lordInfoWait.isWaiting() && userId == playerId) return;
    // Another player while a request waits: his profile is asked for and shown.
    playerId = std::move(userId);
    // The former player's wait has to be dropped first, so that the new one starts fresh with its
    // own request.
    lordInfoWait.cancel();
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    // The request reads playerId, not the parameter, whose content has been moved away above. The
    // id must therefore be stored before the wait starts.
    lordInfoWait.start(this, [this] {
        if (UserManager* users = UserManager::getInstance()) users->doGetLordInfo(playerId);
    });
}

// The notice's content is not read. It only says that the store has changed; the drawing then
// fetches the record for playerId.
void NewLordInfoLayer::onLordInfoUpdated(const engine::Notice& /*object*/) {
    lordInfoWait.answered();
    // The loader is made once, on the first answer, and kept in a member. Later answers reuse the
    // loaded images.
    if (!imageLoader) {
        imageLoader = std::make_shared<AsyncImageLoader>(
            kAtlasTexture, kAtlasList, [this](engine::Texture* texture) { loadingResourceFinished(texture); });
    }
    // Until the loader's callback has built the widgets this does nothing, and that callback does
    // the first drawing itself.
    if (profileReady) doUpdateLordInfo();
}

void NewLordInfoLayer::onLordInfoFailed(const engine::Notice& /*object*/) {
    // The profile on show, if any, stays; a new opening asks again.
    lordInfoWait.refused();
}

void NewLordInfoLayer::loadingResourceFinished(engine::Texture* /*texture*/) {
    initProfile();
    // Without the widget the flag stays false, so notices do not try to draw.
    if (profileWidget == nullptr) return;
    profileReady = true;
    doUpdateLordInfo();
}

// Builds the profile part once and returns at once when it exists. The panels found here are kept
// for the hit tests in onClick.
void NewLordInfoLayer::initProfile() {
    if (profileWidget != nullptr) return;
    // The profile sits directly below the resource menu. On a screen 1136 high with a menu of 100,
    // its position is 1136 - 100 - 280 = 756; doUpdateKingdomTitle starts from the same value, so
    // the two formulas must change together.
    const float top = screen_parts::screenSize().height - getUIResourceMenuHeight() - kProfileHeight;
    addWidget(this, profileWidget, kProfileLayout, engine::Vec2(0, top));
    if (profileWidget == nullptr) return;
    headlinePanel = ui_get_child_widget(profileWidget, "Panel_36");
    portraitImage = ui_get_child_imageview(profileWidget, "Image_6");
    // A missing panel is only logged. The pointers stay null, and onClick tests them before use.
    if (headlinePanel == nullptr || portraitImage == nullptr) ENGINE_ASSERT_LOG();
    headlineInput = HeadLineTextInputWidget::create();
    if (headlineInput != nullptr) {
        // Hidden until it is needed, because onClick hands every tap to this input while it is
        // visible.
        headlineInput->setVisible(false);
        headlineInput->onCompleteEdit = [this](const std::string& text) { onCompleteEdit(text); };
        addChild(headlineInput, kInputOrder);
    }
}

// Shows a layout button, gives it its title and enters it under its action. A button missing from
// the layout is logged and gets no entry, so no tap can reach its action.
void NewLordInfoLayer::bindButton(engine::Widget* panel, const char* name, ButtonType type, const char* key) {
    auto* button = dynamic_cast<engine::Button*>(ui_get_child_widget(panel, name));
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    button->setVisible(true);
    const std::string title = game::ui::getText(key);
    if (button->getTitleText() != title) button->setTitleText(title);
    // One widget per action: binding the same type again before the map is cleared would replace
    // the earlier button.
    buttons[type] = button;
}

// Redraws the whole profile from the stored record and can be called any number of times.
// Everything that depends on the player, such as panels, buttons and alliance parts, is set in
// both directions, because the same widgets serve one player after another.
void NewLordInfoLayer::doUpdateLordInfo() {
    const std::shared_ptr<LordInfo> lord = storedLord(playerId);
    if (lord == nullptr || profileWidget == nullptr) return;
    GameUser* user = GameUser::getInstance();
    const bool own = playerId == user->getId();
    const bool inAlliance = !lord->getAllianceId().empty();
    const bool vip = lord->getVipStatus() != 0;
    engine::Widget* root = profileWidget;

    game::ui::setImage(root, "Image_6", WorldController::getPlayerIcon(lord));
    // What the player named himself shows as written.
    const std::string shortName = lord->getAllianceShortName();
    const std::string name = withShortName(shortName, lord->getNickname());
    // The layout has two name labels: Label_36 goes with the alliance rank icon, Label_66 stands
    // alone. Each branch fills one and hides the other, so a name from an earlier drawing does not
    // remain beside the new one.
    if (inAlliance) {
        game::ui::setImage(root, "Image_7", ResourceController::getAlliancePrivilegeIcon(lord->getAlliancePrivilege()));
        game::ui::setRawText(root, "Label_36", name);
        game::ui::hide(root, "Label_66");
    } else {
        game::ui::setRawText(root, "Label_66", name);
        game::ui::hide(root, "Image_7");
        game::ui::hide(root, "Label_36");
    }
    setKey(root, "Label_37", "160002");
    game::ui::setRawText(root, "Label_41", num_to_english_text(lord->getPower()));
    setKey(root, "Label_38", "160003");
    game::ui::setRawText(root, "Label_42", num_to_english_text(lord->getBattleData().kills));
    setKey(root, "Label_39", "160004");
    if (vip) {
        game::ui::setImage(root, "Image_53", ResourceController::getVipRankIcon(lord->getVIP()));
    } else {
        setKey(root, "Label_44", "160005");
    }
    // The icon and the text exclude each other. Only the one to be shown was filled above, and
    // both visibilities are set here on each drawing.
    game::ui::setVisible(root, "Image_53", vip);
    game::ui::setVisible(root, "Label_44", !vip);
    setKey(root, "Label_40", "160006");
    game::ui::setRawText(root, "Label_43", num_to_english_text(lord->getLoyalty()));
    // The loyalty number appears only for a player in an alliance; its caption is set either way.
    game::ui::setVisible(root, "Label_43", inAlliance);
    game::ui::setVisible(root, "Panel_13", !own);
    game::ui::setVisible(root, "Panel_15", own);

    // Entries from the last drawing must go first. Otherwise buttons of the other panel, or an
    // alliance button that no longer applies, would still be tested for taps.
    buttons.clear();
    if (own) {
        engine::Widget* panel = ui_get_child_widget(root, "Panel_15");
        bindButton(panel, "Button_20", ButtonType::Grave, "B100129");
        bindButton(panel, "Button_21", ButtonType::Hero, "B100130");
        bindButton(panel, "Button_22", ButtonType::Boosts, "B100131");
        bindButton(panel, "Button_23", ButtonType::Comments, "B100132");
    } else {
        engine::Widget* panel = ui_get_child_widget(root, "Panel_13");
        bindButton(panel, "Button_15", ButtonType::Grave, "B100129");
        bindButton(panel, "Button_16", ButtonType::Hero, "B100130");
        bindButton(panel, "Button_17", ButtonType::Mail, "B100128");
        bindButton(panel, "Button_18", ButtonType::Comments, "B100132");
        bindButton(panel, "Button_19", ButtonType::Manage, "B100192");
    }
    // Both start hidden and bindButton shows the one that applies. The own profile in an alliance
    // gets Button_9 for the alliance home, a fellow member gets Button_91 for gifts, a member of
    // another alliance gets Button_9 for that alliance's profile, and a player without an alliance
    // gets neither.
    game::ui::hide(root, "Button_9");
    game::ui::hide(root, "Button_91");
    if (own && inAlliance) {
        bindButton(root, "Button_9", ButtonType::Alliance, "B100108");
    } else if (!own && inAlliance) {
        if (lord->getAllianceId() == ownAllianceId()) {
            bindButton(root, "Button_91", ButtonType::Gift, "B100193");
        } else {
            bindButton(root, "Button_9", ButtonType::AllianceProfile, "B100108");
        }
    }

    doUpdateHeadline();
    // Has to run before the table's border is set below, which counts the title rows made here.
    doUpdateKingdomTitle();

    // Created on the first drawing and kept; later drawings only change its border and its rows.
    if (tableLayer == nullptr) {
        tableLayer = LordInfoTableViewLayer::create();
        if (tableLayer != nullptr) {
            tableLayer->setAnchorPoint(engine::Vec2(0, 0));
            tableLayer->setPosition(engine::Vec2(0, 0));
            tableLayer->setContentSize(screen_parts::screenSize());
            tableLayer->setTouchChainPriority(kTableOrder);
            tableLayer->setVisible(true);
            tableLayer->setTouchChainEnabled(true);
            addChild(tableLayer, kTableOrder);
            addTouchChainNode(tableLayer);
        }
    }
    if (tableLayer != nullptr) {
        // Keeps the list below the menu, the profile and the title rows. With a menu of 100 and
        // two titles the border is 100 + 280 + 2 * 130 = 640.
        tableLayer->setTopBorder(static_cast<int32_t>(getUIResourceMenuHeight() + kProfileHeight +
                                                      kKingdomTitleHeight * kingdomTitleWidgets.size()));
        tableLayer->updateLordInfo(playerId);
    }
}

void NewLordInfoLayer::doUpdateHeadline() {
    // The old headline goes before any early return, so a blocked player or a missing record does
    // not keep the previous player's text.
    if (headlineWidget != nullptr) headlineWidget->removeFromParent();
    headlineWidget = nullptr;
    const std::shared_ptr<LordInfo> lord = storedLord(playerId);
    if (lord == nullptr || profileWidget == nullptr) return;
    GameUser* user = GameUser::getInstance();
    auto* label = ui_get_child_text(profileWidget, "Label_35");
    if (label == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    // For a player on the user's blacklist the label is hidden and no headline is made.
    const bool blocked = user->isInBlacklist(playerId);
    label->setVisible(!blocked);
    if (blocked) return;
    headlineWidget = AllianceHeadlineWidget::create(label, engine::Vec2(), engine::Vec2(), false);
    if (headlineWidget != nullptr) {
        addChild(headlineWidget);
        headlineWidget->setText(lord->getHeadLines());
    }
    // With no headline the label itself is shown: on the own profile with a hint text, on
    // another's with an empty string, which also clears a hint left from the own profile.
    if (lord->getHeadLines().empty()) {
        label->setVisible(true);
        const std::string hint = playerId == user->getId() ? game::ui::getText("160001") : std::string();
        if (label->getString() != hint) label->setString(hint);
    }
}

void NewLordInfoLayer::doUpdateKingdomTitle() {
    const std::shared_ptr<LordInfo> lord = storedLord(playerId);
    if (lord == nullptr) return;
    // The rows are children of this layer, not of the profile widget, so each must be removed by
    // itself before the list is dropped.
    for (engine::Widget* row : kingdomTitleWidgets) row->removeFromParent();
    // Swapping with an empty vector also gives back the storage, which clear() would keep.
    std::vector<engine::Widget*>().swap(kingdomTitleWidgets);
    WorldConfigManager* world = WorldConfigManager::getInstance();
    const float top = screen_parts::screenSize().height - getUIResourceMenuHeight() - kProfileHeight;
    for (const LordInfoKingdomTitle& title : lord->getKingdomTitles()) {
        const std::shared_ptr<KingdomWarTitleDesc> desc =
            world != nullptr ? world->getKingdomWarTitleDesc(title.title) : nullptr;
        // A title without a description ends the list; the rows made so far stay. If the second of
        // three is unknown, only the first is shown.
        if (desc == nullptr) break;
        // The rows stack downwards from the profile. With top at 756 the first lies at 756 - 130 =
        // 626 and the second at 756 - 260 = 496. The count grows only when a finished row is
        // stored, so the rows leave no gap.
        const float y = top - kKingdomTitleHeight * static_cast<float>(kingdomTitleWidgets.size() + 1);
        engine::Widget* row = nullptr;
        addWidget(this, row, kKingdomTitleLayout, engine::Vec2(0, y));
        if (row == nullptr) break;
        game::ui::setImage(row, "Image_l", desc->getIcon());
        game::ui::setImage(row, "Image_r", desc->getIcon());
        // Each piece fills its own placeholder: a name with "|" stays whole.
        game::ui::setText(row, "Label_name", "160017",
                          {std::to_string(title.worldServerId), game::ui::getText(desc->getName())});
        game::ui::setMultiLineText(row, "Label_text", desc->getDescription(), false, false);
        row->setVisible(true);
        kingdomTitleWidgets.push_back(row);
    }
}

void NewLordInfoLayer::onCompleteEdit(const std::string& text) {
    if (headlineWait.isWaiting()) return;
    if (maskLayer != nullptr) maskLayer->setVisible(true);
    headlineWait.start(this, [&text] {
        if (UserManager* users = UserManager::getInstance()) users->doModifyUserHeadlines(text);
    });
}

void NewLordInfoLayer::onChangeHeadlineSuccess(const engine::Notice& /*object*/) {
    // A headline notice that arrives when this screen is not waiting for one shows no alert and
    // redraws nothing.
    if (!headlineWait.isWaiting()) return;
    headlineWait.answered();
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow("A200032", "A200033", nullptr, "B100033");
    }
    // Only the headline changes, so the rest of the profile is left alone.
    doUpdateHeadline();
}

bool NewLordInfoLayer::isSelfRequesting() { return lordInfoWait.isWaiting() || headlineWait.isWaiting(); }

// The waits turn their spinners and end at their time-outs on the client's
// clock themselves, also across a pause of the frames.
void NewLordInfoLayer::update(float /*elapsed*/) {}

// Watches the gift mode after a gift was started and redraws only when it opens or closes, not on
// each call.
void NewLordInfoLayer::updateGiftMode(float /*elapsed*/) {
    UserDataManager* data = UserDataManager::getInstance();
    const bool open = data != nullptr && data->isGiftModeOpen();
    if (open == giftModeOpen) return;
    giftModeOpen = open;
    doUpdateLordInfo();
}

// The portrait picker opens only after the user confirms. With at least one item in stock the
// price is not looked at; with none, the item's config must exist and hasEnoughCoins must accept
// its price. Nothing is used up in this method.
void NewLordInfoLayer::offerPortraitChange() {
    NewAlliancePopupLayer::showUseItemConfirm(kPortraitItem, [] {
        GameUser* user = GameUser::getInstance();
        const std::shared_ptr<Item> stack = user != nullptr ? user->getItem(kPortraitItem) : nullptr;
        if ((stack != nullptr ? stack->getCount() : 0) < 1) {
            const std::shared_ptr<ItemConfig> config = ItemConfig::getItemConfig(kPortraitItem);
            if (config == nullptr || !hasEnoughCoins(static_cast<int>(config->getPrice()))) return;
        }
        // Opening the picker is handed to the scheduler. The scene is looked up when that task
        // runs, not before, because it may have changed by then.
        engine::Director::getInstance().getScheduler().runOnGlThread([] {
            MainScene* scene = mainScene();
            if (scene == nullptr) return;
            if (LordHeadsLayer* picker = scene->getLordHeadsLayer()) picker->updateHeads();
            scene->showLordHeadsLayer();
        });
    });
}

// Carries out a tapped button. Most cases first fill the target layer for this player and then
// show it, so that it does not appear with the content of an earlier visit. The record is fetched
// at the time of the tap and may be null; only the cases that read it test for that, while the
// others need just the id or nothing.
void NewLordInfoLayer::runAction(ButtonType type) {
    MainScene* scene = mainScene();
    if (scene == nullptr) return;
    const std::shared_ptr<LordInfo> lord = storedLord(playerId);
    switch (type) {
        case ButtonType::Grave:
            if (GraveLayer* grave = scene->getGraveLayer()) grave->updateGrave(playerId);
            scene->showGraveLayer();
            return;
        case ButtonType::Hero:
            if (HeroController* heroes = HeroController::getInstance()) heroes->openHeroInfoLayer(playerId);
            return;
        case ButtonType::Mail:
            if (lord == nullptr) return;
            if (MailWriteLayer* mail = scene->getMailWriteLayer()) {
                mail->setReceiveLordInfo({{playerId, lord->getNickname()}});
            }
            scene->showMailWriteLayer();
            return;
        case ButtonType::Comments:
            if (UserCommentLayer* wall = scene->getUserCommentLayer()) wall->updateComments(playerId);
            scene->showUserCommentLayer();
            return;
        case ButtonType::Manage:
            if (WindowController* windows = WindowController::getInstance()) {
                windows->showWindow(LordManageWindowWidget::create(playerId));
            }
            return;
        case ButtonType::Boosts:
            if (LordBoostsLayer* boosts = scene->getLordBoostsLayer()) boosts->updateBoosts();
            scene->showLordBoostsLayer();
            return;
        case ButtonType::Alliance:
            if (NewAllianceLayer* home = scene->getNewAllianceLayer()) home->updateAllianceInfo();
            scene->showNewAllianceLayer();
            return;
        case ButtonType::AllianceProfile:
            if (lord == nullptr) return;
            if (AllianceManageProfileLayer* profile = scene->getAllianceManageProfileLayer()) {
                profile->updateAllianceProfile(lord->getAllianceId());
            }
            scene->showAllianceManageProfileLayer();
            return;
        case ButtonType::Gift: {
            // The alliance is compared again at the tap, since either player may have changed
            // alliance after the button was drawn.
            if (lord == nullptr || lord->getAllianceId() != ownAllianceId()) return;
            if (ItemController* items = ItemController::getInstance()) {
                items->showGiftMode(lord->getTargetId(), lord->getWorldServerId(), lord->getNickname());
            }
            UserDataManager* data = UserDataManager::getInstance();
            // Takes the state right after the gift mode was asked for as the starting point, so
            // the watch reports only later changes.
            giftModeOpen = data != nullptr && data->isGiftModeOpen();
            // Scheduled on the first gift only. The watch is not stopped in this class, so the
            // flag keeps later gifts from scheduling it twice.
            if (!giftWatchScheduled) {
                giftWatchScheduled = true;
                schedule([this](float elapsed) { updateGiftMode(elapsed); }, 0, kGiftWatchKey);
            }
            return;
        }
    }
}

bool NewLordInfoLayer::onClick(engine::Touch* touch) {
    // An open input takes every tap, so nothing beneath it reacts during editing.
    if (headlineInput != nullptr && headlineInput->isVisible()) {
        headlineInput->onClick(touch);
        return true;
    }
    GameUser* user = GameUser::getInstance();
    const bool own = user != nullptr && playerId == user->getId();
    // Only the own portrait reacts; a tap on another player's goes on to the tests below.
    if (own && portraitImage != nullptr && ui_is_clicked(portraitImage, touch)) {
        offerPortraitChange();
        return true;
    }
    if (headlinePanel != nullptr && ui_is_clicked(headlinePanel, touch)) {
        // A tap on another player's headline is used up without any effect.
        if (!own) return true;
        // The user is not null here, because own is true only when it exists.
        const std::shared_ptr<LordInfo> lord = user->getLordInfo(user->getId());
        if (lord != nullptr && headlineInput != nullptr) {
            headlineInput->openInput(lord->getHeadLines(), kHeadlineMaxLength);
        }
        return true;
    }
    for (const auto& [type, widget] : buttons) {
        if (widget != nullptr && ui_is_clicked(widget, touch)) {
            runAction(type);
            // Leaves the loop at once, so it does not continue over a map that a redraw during the
            // action could have rebuilt.
            return true;
        }
    }
    return false;
}
