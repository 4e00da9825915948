// The HUD's offers and prompts: the pushed pack's offer icon and window, the
// rating and join-alliance prompts, the alliance recommendation and the
// join-alliance reward's flight of gems. Each decides when its widget shows;
// the widgets themselves are the side widgets' own.

#include <memory>
#include <string>

#include "2d/Call.h"
#include "2d/Delay.h"
#include "2d/Sequence.h"
#include "Config/Reward/RewardContent.h"
#include "Config/Tutorial/NewTutorialConfig.h"
#include "Constants/GameLookupUtils.h"
#include "Controller/ArmatureDownloadController.h"
#include "Controller/DownloadTaskGroup.h"
#include "Controller/LogController.h"
#include "Controller/PopupEffectController.h"
#include "Controller/ResourceDownloadController.h"
#include "Data/Alliance/AllianceData.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Recharge/RechargeDataManager.h"
#include "Logic/Alliance/AllianceManager.h"
#include "View/CommonPopupLayer.h"
#include "View/MainScene.h"
#include "View/Menu/NewMenuLayer.h"
#include "View/Menu/Side/MenuGiftBagWidget.h"
#include "View/Menu/Side/SideSources.h"
#include "View/NewAlliance/Recommend/NewAllianceRecommendWindow.h"
#include "View/Notices.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/Random.h"
#include "ui/Widget.h"

namespace {

// The stand-by animation ships with the application.
constexpr const char* kPackagedPackAnimation = MenuGiftBagWidget::kStandBy;
// The recharge source of the pack window's opening.
constexpr int32_t kRechargeSourceRichWindow = 0;
// Where the join-alliance reward's gems fly from, and where to, from the
// profile block.
const engine::Vec2 kRewardFlightStart(305, 290);
// Added to the profile block's position, not a screen point itself: a block at (10, 900) gives a
// flight end of (610, 965).
const engine::Vec2 kRewardFlightOffset(600, 65);
constexpr float kRewardFlightFactor = 1.0f;

// The pack id the tips offer: their "new_purchase_giftbag" value map with an
// "id"; 0 without one.
bool tipsPackId(int& id) {
    // On false the id is left as the caller set it, so callers must go by the result and not by
    // the number.
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return false;
    const engine::ValueMap& tips = user->getTips();
    auto it = tips.find("new_purchase_giftbag");
    // The type is tested before the value is read as a map, so a tip of another kind counts as no
    // offer.
    if (it == tips.end() || it->second.getType() != engine::Value::Type::MAP) return false;
    const engine::ValueMap& pack = it->second.asValueMap();
    auto key = pack.find("id");
    if (key == pack.end()) return false;
    id = key->second.asInt();
    return true;
}

// Null without a store, and callers treat a null pack as nothing to offer.
std::shared_ptr<GiftBagData> packOf(int id) {
    RechargeDataManager* store = RechargeDataManager::getInstance();
    return store != nullptr ? store->getGiftBagData(id) : nullptr;
}

// The "id" text of a notification's value map; false without one.
bool idOf(const engine::Notice& object, std::string& id) {
    // The id is compared as text with the id of the download group that was started, which is how
    // a notice is matched to its request.
    const auto* values = object.map();
    if (values == nullptr) return false;
    auto it = values->find("id");
    if (it == values->end()) return false;
    id = it->second.asString();
    return true;
}

// The random part is added on top of the fixed seconds: with 60 fixed and a draw of 7, the delay
// is 67.
int drawRecommendDelay() {
    return NewMenuLayer::kRecommendDelaySeconds + engine::Random::uniformInt(0, NewMenuLayer::kRecommendDelaySpread);
}

}  // namespace

// ---- The gift pack offer.

void NewMenuLayer::tryShowRichBag() {
    // These tests guard only the offer from the tips. A pushed pack goes straight to
    // doShowRichBag, which therefore repeats the tutorial and shown tests itself.
    if (NewTutorialConfig::isInNewUserTutorial() || richBagShown || richBagDownloading) return;
    int id = 0;
    if (tipsPackId(id)) doShowRichBag(id);
}

void NewMenuLayer::onGiftBagPushed(const engine::Notice& object) {
    const auto* values = object.map();
    if (values == nullptr) return;
    auto id = values->find("id");
    if (id != values->end()) doShowRichBag(id->second.asInt());
}

// Either starts fetching the pack's animation and returns, or fills the icon and shows it. After a
// fetch, onGiftBagResourceDownloaded comes back here through tryShowRichBag, with the pack the
// tips name by then.
void NewMenuLayer::doShowRichBag(int giftBagId) {
    std::shared_ptr<GiftBagData> pack = packOf(giftBagId);
    if (!pack) return;
    const std::string animation = pack->getButtonAnimation();
    // An animation is fetched only if it is named, not packaged, not yet on the device and not
    // asked for before. The last test ends the loop: when the notice arrives and the animation is
    // still absent, its name is already in the set, so the icon is shown instead of a second fetch
    // starting.
    if (!animation.empty() && animation != kPackagedPackAnimation &&
        !ArmatureDownloadController::isArmatureDownloaded(animation) &&
        richBagFetchedAnimations.count(animation) == 0) {
        std::shared_ptr<DownloadTaskGroup> group =
            ArmatureDownloadController::downloadArmature(animation, notice::kUiGiftBagResourceDownloaded);
        if (group) {
            // The flag, the group id and the remembered name are set only when a download really
            // started. Without a group nothing is recorded, and a later call can try again.
            richBagDownloading = true;
            richBagDownloadId = group->getId();
            richBagFetchedAnimations.insert(animation);
        }
        return;
    }
    // Comes before the shown test, so a pack pushed after the first showing still reaches the
    // widget.
    updateGiftBagWidget(giftBagId);
    if (NewTutorialConfig::isInNewUserTutorial() || richBagShown) return;
    if (giftBagWidget != nullptr) giftBagWidget->setVisible(true);
    // While another animation is still loading, the offer does not count as shown. If pack A is
    // loading and a pushed pack B is shown meanwhile, the flag stays false, and A's notice can
    // still pass the test in tryShowRichBag.
    if (!richBagDownloading) richBagShown = true;
}

void NewMenuLayer::onGiftBagResourceDownloaded(const engine::Notice& object) {
    std::string id;
    // Notices of other downloads are ignored. The flag must be cleared before the retry, because
    // tryShowRichBag returns at once while it is set.
    if (!idOf(object, id) || id != richBagDownloadId) return;
    richBagDownloading = false;
    tryShowRichBag();
}

// ---- The gift pack window.

void NewMenuLayer::tryShowRichWindow() {
    // Unlike the icon, the window is held back by the isNewUser member and not by the tutorial's
    // state.
    if (isNewUser || richWindowShown || richWindowDownloading) return;
    int id = 0;
    if (!tipsPackId(id)) return;
    std::shared_ptr<GiftBagData> pack = packOf(id);
    // A pack without an image gets no window, and richWindowShown stays false, so a later pack can
    // still open one.
    if (!pack || !pack->hasImage()) return;
    if (!ResourceDownloadController::isResourcesDownloaded(pack.get())) {
        // One fetch per pack: what it could not bring would not come on a
        // second one, and the window is not shown without its images.
        if (!richWindowFetchedPacks.insert(id).second) return;
        std::shared_ptr<DownloadTaskGroup> group =
            ResourceDownloadController::downloadResources(pack.get(), notice::kUiGiftWindowResourceDownloaded);
        if (group) {
            richWindowDownloadId = group->getId();
            richWindowDownloading = true;
        } else {
            // No group means no fetch took place, so the id is taken out again; left in, it would
            // block every later attempt for this pack.
            richWindowFetchedPacks.erase(id);
        }
        return;
    }
    CommonPopupLayer::showRechargeRichBag(id);
    if (LogController* log = LogController::getInstance()) {
        log->logRecharge(static_cast<LogController::RechargeSource>(kRechargeSourceRichWindow), id);
    }
    // Reached only once the window has been asked for. A call that ended in a download leaves the
    // flag false, so the retry after the notice can open the window.
    richWindowShown = true;
}

void NewMenuLayer::onGiftWindowResourceDownloaded(const engine::Notice& object) {
    std::string id;
    // Matched by group id as for the icon, and here too the flag is cleared first, or the retry
    // would stop at its own test.
    if (!idOf(object, id) || id != richWindowDownloadId) return;
    richWindowDownloading = false;
    tryShowRichWindow();
}

// ---- The rating and join-alliance prompts.

void NewMenuLayer::tryShowRate() {
    GameUser* user = GameUser::getInstance();
    // The user's flag is the condition here and is cleared at the end, so a second call does
    // nothing until it is set again.
    if (user == nullptr || !user->isShowRatingButton()) return;
    initRateWidget();
    if (rateWidget != nullptr && !inBuildingEditMode) rateWidget->setVisible(true);
    // Offered once: the widget hides itself when tapped.
    user->setShowRatingButton(false);
}

void NewMenuLayer::tryShowJoinAlliance() {
    if (NewTutorialConfig::isInNewUserTutorial()) return;
    MainScene* scene = getMainScene();
    // Outside the city nothing changes: the widget is neither shown nor removed.
    if (scene == nullptr || scene->getSceneMode() != MainScene::City) return;
    GameUser* user = GameUser::getInstance();
    // True only when the tip is present, is a number and equals 0. A missing tip, a text or a 1
    // leaves it false, and the prompt is then taken down.
    bool neverJoined = false;
    if (user != nullptr) {
        const engine::ValueMap& tips = user->getTips();
        auto it = tips.find("joined_alliance");
        neverJoined = it != tips.end() && it->second.isNumber() && it->second.asInt() == 0;
    }
    if (neverJoined) {
        initJoinAllianceWidget();
        if (joinAllianceWidget != nullptr && !inBuildingEditMode) joinAllianceWidget->setVisible(true);
        return;
    }
    if (joinAllianceWidget == nullptr) return;
    joinAllianceWidget->removeFromParent();
    // Cleared together with the removal, since the other code tells by null that there is no
    // prompt.
    joinAllianceWidget = nullptr;
}

// ---- The alliance recommendation.

void NewMenuLayer::showAllianceRecommand() {
    const int delay = drawRecommendDelay();
    engine::Action* ask = engine::Sequence::create(engine::Delay::create(static_cast<float>(delay)),
                                                   engine::Call::create([] {
                                                       // The callback captures nothing and looks the
                                                       // manager up when the delay ends, so it holds no
                                                       // pointer that could have gone stale during the
                                                       // wait.
                                                       if (AllianceManager* alliances = AllianceManager::getInstance())
                                                           alliances->doGetRecommendAlliance();
                                                   }));
    if (ask == nullptr) return;
    // The tag lets the waiting action be found again, for instance to stop it.
    ask->setTag(kRecommendActionTag);
    runAction(ask);
}

void NewMenuLayer::onGetRecommendAllianceUpdated(const engine::Notice& object) {
    const auto* values = object.map();
    if (values == nullptr) return;
    auto it = values->find("alliance");
    if (it == values->end()) return;
    // A value that is not a map returns before the old window is touched, so a window already open
    // stays.
    if (it->second.getType() != engine::Value::Type::MAP) {
        engine::Log::info("recommended alliance without its record");
        return;
    }
    auto alliance = std::make_shared<AllianceData>();
    alliance->fromValueMap(it->second.asValueMap());
    // One recommendation at a time: the old window goes before the new one is made. If creation
    // then fails, none is left and the pointer is null.
    if (recommendWindow != nullptr) {
        recommendWindow->removeFromParent();
        recommendWindow = nullptr;
    }
    NewAllianceRecommendWindow* window = NewAllianceRecommendWindow::create(alliance);
    if (window == nullptr) return;
    window->setLocalZOrder(kRecommendWindowZOrder);
    addChild(window);
    window->setAnchorPoint(engine::Vec2(0, 0));
    window->setPositionY(kRecommendWindowY);
    // During building edit the window is still added and remembered, only hidden.
    if (inBuildingEditMode) window->setVisible(false);
    recommendWindow = window;
}

void NewMenuLayer::onAllianceInvitationUpdated(const engine::Notice& object) {
    // An invitation carries its alliance under the same key, so the same handler builds the
    // window, but only while the new join process is on.
    if (isNewJoinAllianceProcess()) onGetRecommendAllianceUpdated(object);
}

bool NewMenuLayer::onRecommendWindowClicked(engine::Touch* touch) {
    // The cast gives null both without a window and for a window of another class; the touch is
    // then reported as not taken.
    auto* window = dynamic_cast<AbstractWindowWidget*>(recommendWindow);
    if (window == nullptr) return false;
    // The closing tap is tried first; only a touch it does not take is offered to onClickAndStay,
    // whose answer becomes the result.
    if (window->onClickAndClose(touch)) {
        window->setVisible(false);
        // The member is cleared before the removal, and the local pointer does the rest, so the
        // member never names a window already taken off.
        recommendWindow = nullptr;
        window->removeFromParent();
        return true;
    }
    return window->onClickAndStay(touch);
}

// ---- The join-alliance reward.

void NewMenuLayer::onJoinAllianceRewardUpdated() {
    GameUser* user = GameUser::getInstance();
    if (user == nullptr) return;
    const engine::ValueMap& tips = user->getTips();
    if (tips.empty()) return;
    auto it = tips.find("join_alliance_reward");
    // An empty map counts as no reward, the same as a missing one.
    if (it == tips.end() || it->second.getType() != engine::Value::Type::MAP || it->second.asValueMap().empty()) {
        return;
    }
    std::shared_ptr<RewardContent> reward = RewardContent::getRewardContent(it->second.asValueMap());
    if (!reward) return;
    // The reward is kept here and marked pending before the user's own record is reset; from then
    // on the effect draws on this member. Playing waits for onShowJoinAllianceRewardEffect.
    joinAllianceReward = reward;
    joinAllianceRewardPending = true;
    user->resetJoinAllianceReward();
}

void NewMenuLayer::onShowJoinAllianceRewardEffect(const engine::Notice&) {
    if (!joinAllianceRewardPending) return;
    // Cleared before playing, so a repeated notice does nothing until a new reward arrives.
    joinAllianceRewardPending = false;
    showJoinAllianceRewardEffect();
}

void NewMenuLayer::showJoinAllianceRewardEffect() {
    if (!joinAllianceReward) return;
    const double gems = joinAllianceReward->getDiamond();
    // Leaves before the device's mark is set, so a reward without gems does not use up the one
    // showing.
    if (gems <= 0) return;
    LocalDataManager* local = LocalDataManager::getInstance();
    // A stored value other than 0 means the flight has already been played here.
    if (local == nullptr || local->getJoinAllianceReward() != 0) return;
    // Without a profile block the origin stands in, and the gems fly to (600, 65).
    const engine::Vec2 block = profilePanel != nullptr ? profilePanel->getPosition() : engine::Vec2(0, 0);
    const engine::Vec2 end(block.x + kRewardFlightOffset.x, block.y + kRewardFlightOffset.y);
    if (PopupEffectController* effects = PopupEffectController::getInstance()) {
        effects->showGoldPrizeEffect(kRewardFlightStart, end, kRewardFlightFactor, gems);
    }
    // Once per player on this device.
    local->setJoinAllianceReward(1);
}
