// The item controller's use flows: the checks and confirmations before an
// item is used, the use-all and choose-one windows, gifts and the casino's
// chest modes.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "2d/Call.h"
#include "Config/Casino/CasinoDesc.h"
#include "Config/Effect/CityBuffDesc.h"
#include "Config/Effect/StatusConfig.h"
#include "Config/Item/ItemConfig.h"
#include "Config/Item/ItemDesc.h"
#include "Config/MapUtils.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Controller/ItemController.h"
#include "Controller/WindowController.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Alliance/AllianceEmbassyData.h"
#include "Data/Effect/EffectData.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/Item.h"
#include "Data/User/UserDataManager.h"
#include "Data/Village.h"
#include "Data/World/MarchQueue.h"
#include "Logic/Building/BuildingManager.h"
#include "Logic/User/UserManager.h"
#include "View/Item/Gift/GoToGoldStoreWindow.h"
#include "View/Item/ItemMultipleChoiceWindow.h"
#include "View/Item/ItemUseAllSuccessWindow.h"
#include "View/MainScene.h"
#include "View/NewAlliance/NewAlliancePopupLayer.h"
#include "View/UIManager.h"
#include "core/NotificationCenter.h"

namespace {

constexpr int kCityBuffItemType = 3;
constexpr int kChooseOneItemType = 7;

void post(const char* name) { engine::NotificationCenter::getInstance().postNotification(name); }

// Accepts null, which lets callers leave out the cancel callback.
void run(engine::Call* callback) {
    if (callback != nullptr) callback->execute();
}

int heldCount(int itemId) {
    const std::shared_ptr<Item> item = GameUser::getInstance()->getItem(itemId);
    return item != nullptr ? item->getCount() : 0;
}

void showGoToGoldStore(bool casino) {
    GoToGoldStoreWindow* window = GoToGoldStoreWindow::create();
    if (window == nullptr) return;
    // The casino variant must be chosen before the window is shown.
    if (casino) window->updateCasinoIntermediateMode();
    if (WindowController* windows = WindowController::getInstance()) windows->showWindow(window);
}

}  // namespace

void ItemController::useItem(const std::shared_ptr<ItemConfig>& config, engine::Call* ok, engine::Call* cancel) {
    if (config == nullptr || ok == nullptr) return;
    useCityBuff(config, ok, cancel);
}

// Ends in one of three ways: ok runs at once, a confirmation receives both callbacks, or the
// shield check takes over. For a type 3 item, the first parameter is the id of the status it
// gives.
void ItemController::useCityBuff(const std::shared_ptr<ItemConfig>& config, engine::Call* ok, engine::Call* cancel) {
    if (config == nullptr || ok == nullptr) return;
    if (config->getType() != kCityBuffItemType) return run(ok);
    const std::shared_ptr<StatusConfig> status = StatusConfig::getStatusConfig(config->getPara1());
    if (status == nullptr) return run(ok);
    // Tested before the shield, so a shield item whose status reports a replacement gets this
    // confirmation and does not reach checkMagicShieldItem.
    if (status->canReplaceCityBuffStatus()) {
        if (WindowController* windows = WindowController::getInstance()) {
            windows->showConfirmWindow("A200026", "A200027", ok, cancel, "B100033", "B100034", nullptr);
        }
        return;
    }
    if (isMagicShieldItem(config->getId())) return checkMagicShieldItem(ok, cancel);
    run(ok);
}

// Membership in the item list of the shield's buff decides; without that buff's description no
// item counts as a shield.
bool ItemController::isMagicShieldItem(int itemId) const {
    const std::shared_ptr<CityBuffDesc> shield = CityBuffDesc::getCityBuffDesc(kMagicShieldBuffId);
    if (shield == nullptr) return false;
    for (int id : shield->getItemIds()) {
        if (id == itemId) return true;
    }
    return false;
}

// The refusals are tested in a fixed order and the first hit returns, so one reason is posted even
// when several apply. Moving a test changes which reason the player sees.
void ItemController::checkMagicShieldItem(engine::Call* ok, engine::Call* cancel) {
    if (ok == nullptr) return;
    // The reason is posted before cancel runs, so listeners hear why before the waiting caller is
    // released.
    const auto refuse = [cancel](const char* why) {
        post(why);
        run(cancel);
    };
    GameUser* user = GameUser::getInstance();
    // Held as a local copy of the container, so both loops below walk the same set of marches.
    const auto marches = user->getMarchQueues();
    for (const auto& entry : marches) {
        const std::shared_ptr<MarchQueue>& march = entry.second;
        if (march == nullptr) continue;
        // The scan goes march by march: if the first one is reinforcing and the second attacking,
        // the reinforce reason is posted, because the first march already returns.
        if (march->isOffensiveMarching() || march->isLeader()) return refuse(UI_MAGIC_SHIELD_ERROR_BY_ATTACK);
        if (march->isHelping() || march->isHelped() || march->isMember())
            return refuse(UI_MAGIC_SHIELD_ERROR_BY_REINFORCE);
    }
    const std::shared_ptr<Village> village = user->getVillage();
    // Without a village there is no position to test, and the zone check is passed over.
    if (village != nullptr && WorldController::isInWarZone(village->getX(), village->getY())) {
        return refuse(UI_MAGIC_SHIELD_ERROR_BY_WAR_ZONE);
    }
    if (WorldController::isKing()) return refuse(UI_MAGIC_SHIELD_ERROR_BY_KING);
    // A second pass, so that a prisoner is reported only after every march has passed the first
    // loop and the zone and king tests have passed too.
    for (const auto& entry : marches) {
        const std::shared_ptr<MarchQueue>& march = entry.second;
        // Marches that are not busy or have identity 2 are left out of the prisoner search.
        if (march == nullptr || !march->isBusy() || march->getIdentity() == 2) continue;
        // Only the presence of the key counts; its value is not read.
        if (game::map::containsKey(march->getAttachment(), "prison"))
            return refuse(UI_MAGIC_SHIELD_ERROR_BY_HAS_CAPTURED_OUTSIDE);
    }
    const bool captured = user->hasCapturedGenerals();
    AllianceDataManager* alliance = AllianceDataManager::getInstance();
    const std::shared_ptr<AllianceEmbassyData> embassy = alliance != nullptr ? alliance->getEmbassyData() : nullptr;
    // Missing alliance or embassy data counts as no reinforcement.
    const bool reinforced = embassy != nullptr && embassy->getReinforcement() > 0;
    if (!captured && !reinforced) return run(ok);
    // Title and message repeat the same conditions and must change together. Prisoners alone give
    // "A500002" with "A500003", reinforcements alone "A500000" with "A500001", and both "A500004"
    // with "A500005".
    const char* title = captured && reinforced ? "A500004" : reinforced ? "A500000" : "A500002";
    const char* message = captured && reinforced ? "A500005" : reinforced ? "A500001" : "A500003";
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showConfirmWindow(title, message, ok, cancel, "B100033", "B100034", nullptr);
    }
}

int ItemController::getUseAllCount(int itemId) const {
    const std::shared_ptr<ItemDesc> desc = ItemDesc::getItemDesc(itemId);
    if (desc == nullptr || desc->getUseAll() <= 0) return 0;
    const std::shared_ptr<Item> stack = GameUser::getInstance()->getItem(itemId);
    if (stack == nullptr) return 0;
    // Any other positive use-all value asks for effect 0, and the count is 0 if no such effect
    // exists.
    const int effectId = desc->getUseAll() == 1 ? 13 : desc->getUseAll() == 2 ? 14 : 0;
    EffectDataManager* effects = EffectDataManager::getInstance();
    const std::shared_ptr<EffectData> limit = effects != nullptr ? effects->getEffectData(effectId) : nullptr;
    if (limit == nullptr) return 0;
    // The smaller of the two wins: a stack of 40 with a limit of 25 gives 25, a stack of 10 gives
    // 10.
    return std::min(stack->getCount(), limit->getEffectValue());
}

// The call keeps the name as a pointer, so the text must outlive it, as the constants of the class
// do. The owner is copied, but its weak pointer does not keep the screen alive.
engine::Call* ItemController::postCall(const char* name, const FlowOwner& owner) {
    return engine::Call::create([name, owner] {
        engine::NotificationCenter& centre = engine::NotificationCenter::getInstance();
        if (owner.screen == nullptr) return centre.postNotification(name);
        // Tested when the call runs, not when it is made. The screen pointer is raw and may dangle
        // by then, so it is used only while the life token still exists.
        if (!owner.life.expired()) centre.postNotification(name, owner.screen);
    });
}

void ItemController::useAllItem(const std::shared_ptr<ItemConfig>& config, int count, const FlowOwner& owner) {
    if (config == nullptr) return;
    WindowController* windows = WindowController::getInstance();
    if (windows == nullptr) return;
    const std::vector<std::string> n = {std::to_string(count)};
    // The second callback means use one here, not cancel; the cancel notice goes into the last
    // argument, which the other confirmations in these flows leave null. The count fills both the
    // message and the first button.
    windows->showConfirmWindow("A10002", game::ui::getText("A60001", n), postCall(kUseAllConfirm, owner),
                               postCall(kUseAllUseOne, owner), game::ui::getText("B100271", n), "B100020",
                               postCall(kUseAllCancel, owner));
}

void ItemController::showUseAllSuccessWindow(const engine::ValueMap& reply) {
    // Both keys are required before a window is created, so an answer lacking either shows
    // nothing.
    if (!game::map::containsKey(reply, "item_id") || !game::map::containsKey(reply, "reward_content")) return;
    ItemUseAllSuccessWindow* window = ItemUseAllSuccessWindow::create();
    if (window == nullptr) return;
    window->showWindow(reply);
    if (WindowController* windows = WindowController::getInstance()) windows->showWindowInMiddle(window);
}

bool ItemController::canShowMultipleChoiceWindow(const std::shared_ptr<ItemConfig>& config) const {
    return config != nullptr && config->getType() == kChooseOneItemType;
}

void ItemController::showMultipleChoiceWindow(const std::shared_ptr<ItemDesc>& desc,
                                              const std::shared_ptr<ItemConfig>& config,
                                              const std::shared_ptr<RewardContent>& rewards) {
    // Repeats the public test, so a caller that did not ask first still gets no window for a null
    // config or another item type.
    if (!canShowMultipleChoiceWindow(config)) return;
    ItemMultipleChoiceWindow* window = ItemMultipleChoiceWindow::create();
    if (window == nullptr) return;
    window->showWindow(desc, config, rewards);
    if (WindowController* windows = WindowController::getInstance()) windows->showWindowInMiddle(window);
}

void ItemController::showGiftMode(const std::string& playerId, int32_t worldServerId, const std::string& nickname) {
    UserDataManager* userData = UserDataManager::getInstance();
    // Missing user data counts as a closed gift mode. This comes before the server comparison, so
    // a player of another server leads to the alert only once the mode is open.
    if (userData == nullptr || !userData->isGiftModeOpen()) {
        if (heldCount(kGiftItemId) < 1) return showGoToGoldStore(false);
        // Confirming only uses one gift item; the gift screen is not opened from here and needs
        // another call once the mode is open.
        NewAlliancePopupLayer::showUseItemConfirm(kGiftItemId, [] {
            if (UserManager* users = UserManager::getInstance()) users->doUseItem(kGiftItemId, 1, false);
        });
        return;
    }
    if (worldServerId == GameUser::getInstance()->getWorldServerId()) {
        if (MainScene* scene = mainScene()) scene->showGiftModeLayer(playerId, nickname);
        return;
    }
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow("W10000", "W60000", nullptr, "B100033");
    }
}

void ItemController::openCasinoMode(const std::shared_ptr<CasinoDesc>& desc) {
    if (desc == nullptr) return;
    BuildingManager* buildings = BuildingManager::getInstance();
    // Copied out so that the confirmation below captures a plain number and does not depend on the
    // description still existing when the player answers.
    const int casinoId = desc->getId();
    switch (desc->getModel()) {
        case 1:
            if (buildings != nullptr) buildings->doChangeCasinoMode(casinoId, 0);
            return;
        case 0: {
            UserDataManager* userData = UserDataManager::getInstance();
            // Missing user data counts as a closed intermediate mode and leads on to the key item.
            if (userData != nullptr && userData->isLotteryIntermediateOpen()) {
                if (buildings != nullptr) buildings->doChangeCasinoMode(casinoId, 1);
                return;
            }
            // With no key the casino variant of the shop window is shown; with one or more, the
            // player is asked before a key is spent.
            if (heldCount(kCasinoKeyItemId) < 1) return showGoToGoldStore(true);
            NewAlliancePopupLayer::showUseItemConfirm(kCasinoKeyItemId, [casinoId] {
                // Fetched again when the player confirms, instead of reusing the pointer read at
                // the start of the call.
                if (BuildingManager* manager = BuildingManager::getInstance()) {
                    manager->doUseCasinoModeItem(kCasinoKeyItemId, casinoId);
                }
            });
            return;
        }
        // Models other than 0 and 1 have no mode to change to, so nothing happens.
        default:
            return;
    }
}
