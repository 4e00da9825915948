#include "Logic/Account/Handler/JoinZoneHandler.h"

#include <string>

#include "Constants/ValueMapUtils.h"
#include "Data/Effect/EffectDataManager.h"
#include "Data/GameUser.h"
#include "Data/LocalDataManager.h"
#include "Data/Village.h"
#include "Logic/Account/AccountManager.h"
#include "base/Log.h"
#include "core/NotificationCenter.h"
#include "platform/UserStore.h"

namespace {

constexpr const char* kLoginOk = "loading_user_login_ok";

// Login types of the bound accounts.
constexpr int kEmailLogin = 2;
constexpr int kFacebookLogin = 4;

// The list under the key; null when the key is absent or holds another kind.
const engine::ValueVector* listAt(const engine::ValueMap& map, const char* key) {
    return isValueVector(map, key) ? &map.at(key).asValueVector() : nullptr;
}

const engine::ValueMap* mapAt(const engine::ValueMap& map, const char* key) {
    return isValueMap(map, key) ? &map.at(key).asValueMap() : nullptr;
}

void forEachMap(const engine::ValueVector& list, void (*add)(const engine::ValueMap&)) {
    for (const engine::Value& entry : list) {
        if (entry.getType() == engine::Value::Type::MAP) add(entry.asValueMap());
    }
}

// The parts without which the answer is no player state at all.
bool hasRequiredParts(const engine::ValueMap& params) {
    for (const char* key : {"user", "general", "village", "queue"}) {
        if (!isValueMap(params, key)) {
            engine::Log::error("JoinZoneHandler answer without the map \"%s\", refused", key);
            return false;
        }
    }
    return true;
}

void fillQueues(const engine::ValueMap& queues) {
    GameUser* user = GameUser::getInstance();
    // BuildingDataManager (not yet in the client): addBuildingQueues with "building_queue".
    if (const engine::ValueVector* marches = listAt(queues, "march_queue")) {
        forEachMap(*marches, [](const engine::ValueMap& march) { GameUser::getInstance()->addMarchQueue(march); });
    }
    if (const engine::ValueVector* training = listAt(queues, "training_queue")) user->addTrainingQueues(*training);
    // BuildingDataManager (not yet in the client): addResearchQueues with "research_queue".
    // EquipmentDataManager::addEquipmentForgeQueue (not yet in the store): each map of
    // "equipment_forge_queue".
    if (const engine::ValueVector* hospital = listAt(queues, "hospital_queue")) {
        forEachMap(*hospital, [](const engine::ValueMap& queue) { GameUser::getInstance()->addHospitalQueue(queue); });
    }
    if (const engine::ValueVector* traps = listAt(queues, "trap_queue")) user->addTrapQueues(*traps);
}

void fillSwitches(const engine::ValueMap& user) {
    const engine::ValueMap* gameSwitch = mapAt(user, "game_switch");
    if (!gameSwitch) return;
    // UserDataManager::addNotificationSettings (not yet in the store): the whole "game_switch" map.
    if (const engine::ValueMap* translate = mapAt(*gameSwitch, "translate")) {
        GameUser::getInstance()->setTranslateLanguageStatusMap(*translate);
    }
    const auto blockWord = gameSwitch->find("block_word");
    if (blockWord != gameSwitch->end() && !blockWord->second.isContainer()) {
        GameUser::getInstance()->setBlockWord(blockWord->second.asInt() > 0);
    }
}

void fillBoundAccounts(const engine::ValueMap& params) {
    const engine::ValueVector* platforms = listAt(params, "user_platform");
    if (!platforms) return;
    LocalDataManager* local = LocalDataManager::getInstance();
    if (!local) return;
    for (const engine::Value& entry : *platforms) {
        if (entry.getType() != engine::Value::Type::MAP) continue;
        const engine::ValueMap& account = entry.asValueMap();
        const int type = try_get_int_value(account, "type", 0);
        const std::string id = try_get_string_value(account, "platform_id", "");
        if (type == kEmailLogin) {
            local->setUserBindedEmail(id);
        } else if (type == kFacebookLogin) {
            local->setUserBindedFacebook(id);
        }
    }
    engine::UserStore::getInstance().flush();
}

}  // namespace

std::shared_ptr<JoinZoneHandler> JoinZoneHandler::getInstance() {
    static const std::shared_ptr<JoinZoneHandler> instance(new JoinZoneHandler());
    return instance;
}

JoinZoneHandler::~JoinZoneHandler() = default;

void JoinZoneHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void JoinZoneHandler::onError(int, const engine::ValueMap&) {}

void JoinZoneHandler::onSuccess(const engine::ValueMap& params) {
    GameUser* gameUser = GameUser::getInstance();
    if (!gameUser || !hasRequiredParts(params)) return;

    const engine::ValueMap& user = params.at("user").asValueMap();
    gameUser->fromValueMap(user);
    // UserDataManager::addUserData (not yet in the store): the "user" map.

    gameUser->addGeneral(params.at("general").asValueMap());

    if (std::shared_ptr<Village> village = gameUser->getVillage()) {
        village->fromValueMap(params.at("village").asValueMap());
    }

    // BuildingDataManager (not yet in the client): addBuildings with "buildings".

    fillQueues(params.at("queue").asValueMap());

    if (const engine::ValueVector* barracks = listAt(params, "barracks")) gameUser->addBarrackDatas(*barracks);
    if (const engine::ValueVector* traps = listAt(params, "traps")) gameUser->addTrapDatas(*traps);
    if (const engine::ValueMap* research = mapAt(params, "research")) {
        if (const engine::ValueMap* tree = mapAt(*research, "tree")) gameUser->addTechDatas(*tree);
    }

    if (EffectDataManager* effects = EffectDataManager::getInstance()) {
        if (const engine::ValueVector* buffs = listAt(params, "buff")) effects->addCityBuffDatas(*buffs);
        if (const engine::ValueVector* effectList = listAt(params, "effect")) effects->addEffectDatas(*effectList);
    }

    // AllianceDataManager (not yet in the client): addMemberInfo with "alliance_member_info".

    fillSwitches(user);
    fillBoundAccounts(params);

    if (AccountManager* account = AccountManager::getInstance()) account->setAccountLoaded(true);

    engine::NotificationCenter::getInstance().postNotification(kLoginOk);
}
