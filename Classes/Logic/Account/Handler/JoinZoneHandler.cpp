/*
 * Spreads one large answer over the client's data managers. onSuccess first checks the required
 * maps, then fills the player, the city, the queues and the optional parts, and only at the end
 * marks the account loaded and posts the ok notice. Refusals from either entry point go through
 * refuse, which posts the error notice. Optional parts are looked up with listAt and mapAt, and a
 * null result skips just that part.
 */
#include "Logic/Account/Handler/JoinZoneHandler.h"

#include "Constants/LoadingConstants.h"
#include "Constants/ValueMapUtils.h"
#include "Data/Alliance/AllianceDataManager.h"
#include "Data/Building/BuildingDataManager.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/Equipment/EquipmentDataManager.h"
#include "Data/GameUser.h"
#include "Data/User/UserDataManager.h"
#include "Data/Village.h"
#include "Logic/Account/AccountManager.h"
#include "Logic/Account/Handler/BoundAccounts.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"

namespace {

// The list under the key; null when the key is absent or holds another kind.
const engine::ValueVector* listAt(const engine::ValueMap& map, const char* key) {
    return isValueVector(map, key) ? &map.at(key).asValueVector() : nullptr;
}

// The map counterpart of listAt. Both return pointers into the map passed in, so they are valid
// only while that answer lives.
const engine::ValueMap* mapAt(const engine::ValueMap& map, const char* key) {
    return isValueMap(map, key) ? &map.at(key).asValueMap() : nullptr;
}

// The parts without which the answer is no player state at all.
bool hasRequiredParts(const engine::ValueMap& params) {
    // Checked before the first fill, because onSuccess takes these four with at() and no further
    // test. The first one missing is logged and ends the check.
    for (const char* key : {"user", "general", "village", "queue"}) {
        if (!isValueMap(params, key)) {
            engine::Log::error("JoinZoneHandler answer without the map \"%s\", refused", key);
            return false;
        }
    }
    return true;
}

// Relies on onSuccess having returned already when there is no GameUser, so user is not tested
// here. The building and equipment managers are tested, and a missing one skips only its own
// queues.
void fillQueues(const engine::ValueMap& queues) {
    GameUser* user = GameUser::getInstance();
    BuildingDataManager* city = BuildingDataManager::getInstance();
    if (const engine::ValueVector* building = listAt(queues, "building_queue")) {
        if (city) city->addBuildingQueues(*building);
    }
    forEachValueMapVector(queues, "march_queue", [user](const engine::ValueMap& march) { user->addMarchQueue(march); });
    if (const engine::ValueVector* training = listAt(queues, "training_queue")) user->addTrainingQueues(*training);
    if (const engine::ValueVector* research = listAt(queues, "research_queue")) {
        if (city) city->addResearchQueues(*research);
    }
    if (EquipmentDataManager* equipment = EquipmentDataManager::getInstance()) {
        forEachValueMapVector(queues, "equipment_forge_queue",
                              [equipment](const engine::ValueMap& queue) { equipment->addEquipmentForgeQueue(queue); });
    }
    forEachValueMapVector(queues, "hospital_queue",
                          [user](const engine::ValueMap& queue) { user->addHospitalQueue(queue); });
    if (const engine::ValueVector* traps = listAt(queues, "trap_queue")) user->addTrapQueues(*traps);
}

// Takes the "user" map rather than the whole answer, since "game_switch" is nested in it.
void fillSwitches(const engine::ValueMap& user) {
    const engine::ValueMap* gameSwitch = mapAt(user, "game_switch");
    if (!gameSwitch) return;
    if (UserDataManager* users = UserDataManager::getInstance()) users->addNotificationSettings(*gameSwitch);
    if (const engine::ValueMap* translate = mapAt(*gameSwitch, "translate")) {
        GameUser::getInstance()->setTranslateLanguageStatusMap(*translate);
    }
    const auto blockWord = gameSwitch->find("block_word");
    if (blockWord != gameSwitch->end() && !blockWord->second.isContainer()) {
        // 1 turns the setting on, 0 and -1 turn it off; an absent key or a container leaves it as
        // it was.
        GameUser::getInstance()->setBlockWord(blockWord->second.asInt() > 0);
    }
}

// The account manager answers this status with a reload, whose answer comes here again.
constexpr int kUserDataErrorStatus = 300;

void refuse() { engine::NotificationCenter::getInstance().postNotification(LOADING_USER_LOGIN_ERROR); }

}  // namespace

void JoinZoneHandler::onError(int status, const engine::ValueMap&) {
    // No error notice for 300, so a waiting login is not failed while the reload is still to be
    // answered. A 301 would be logged and refused.
    if (status == kUserDataErrorStatus) return;
    engine::Log::error("JoinZoneHandler answer with the status %d, refused", status);
    refuse();
}

void JoinZoneHandler::onSuccess(const engine::ValueMap& params) {
    GameUser* gameUser = GameUser::getInstance();
    if (!gameUser) return;
    if (!hasRequiredParts(params)) {
        refuse();
        return;
    }

    // The same map feeds the player root, the lord info, the user data and, further down, the
    // switches.
    const engine::ValueMap& user = params.at("user").asValueMap();
    gameUser->fromValueMap(user);
    gameUser->addOwnLordInfo(user);
    if (UserDataManager* users = UserDataManager::getInstance()) users->addUserData(user);

    gameUser->addGeneral(params.at("general").asValueMap());

    // Without a village object its map is skipped and the rest of the fill goes on.
    if (std::shared_ptr<Village> village = gameUser->getVillage()) {
        village->fromValueMap(params.at("village").asValueMap());
    }

    // Keep the buildings ahead of fillQueues: both feed the same building manager, and the order
    // of the fill is relied on.
    if (const engine::ValueVector* buildings = listAt(params, "buildings")) {
        if (BuildingDataManager* city = BuildingDataManager::getInstance()) city->addBuildings(*buildings);
    }

    fillQueues(params.at("queue").asValueMap());

    if (const engine::ValueVector* barracks = listAt(params, "barracks")) gameUser->addBarrackDatas(*barracks);
    if (const engine::ValueVector* traps = listAt(params, "traps")) gameUser->addTrapDatas(*traps);
    // The technologies sit one level down, under "tree" inside "research"; if either map is
    // missing, none are added.
    if (const engine::ValueMap* research = mapAt(params, "research")) {
        if (const engine::ValueMap* tree = mapAt(*research, "tree")) gameUser->addTechDatas(*tree);
    }

    if (EffectDataManager* effects = EffectDataManager::getInstance()) {
        if (const engine::ValueVector* buffs = listAt(params, "buff")) effects->addCityBuffDatas(*buffs);
        if (const engine::ValueVector* effectList = listAt(params, "effect")) effects->addEffectDatas(*effectList);
    }

    if (const engine::ValueMap* membership = mapAt(params, "alliance_member_info")) {
        if (AllianceDataManager* alliance = AllianceDataManager::getInstance()) alliance->addMemberInfo(*membership);
    }

    fillSwitches(user);
    // Given the whole answer, because the bound accounts are listed at its top level and not
    // inside "user".
    BoundAccounts::store(params);

    // Set after the last fill and before the notice, so that observers of the ok notice run with
    // the state filled and the flag already set.
    if (AccountManager* account = AccountManager::getInstance()) account->setAccountLoaded(true);

    engine::NotificationCenter::getInstance().postNotification(LOADING_USER_LOGIN_OK);
}
