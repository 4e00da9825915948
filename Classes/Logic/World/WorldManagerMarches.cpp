// The march requests of the world manager that put troops on the map, the
// monster attacks, the recall by tile and the city move.
#include <cctype>
#include <cmath>
#include <limits>
#include <string>

#include "Constants/CommonUtils.h"
#include "Constants/WorldConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui.h"
#include "Controller/WorldController.h"
#include "Data/Alliance/AllianceWarData.h"
#include "Data/Battle/BarrackData.h"
#include "Data/GameUser.h"
#include "Data/World/MarchQueue.h"
#include "Data/World/TileData.h"
#include "Data/World/WorldDataManager.h"
#include "Logic/Alliance/Validator/ReinforceTeamDefenseValidator.h"
#include "Logic/Alliance/Validator/JoinTeamAttackValidator.h"
#include "Logic/Building/BuildingConstants.h"
#include "Logic/World/WorldManager.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"
#include "ui/TextField.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kNoIdleQueue = "W101001";
// The kingdom city's tile in every kingdom.
constexpr int kKingdomCityX = 256;
constexpr int kKingdomCityY = 512;

void send(const std::string& command, const engine::ValueMap& params) {
    if (SFSClient* client = SFSClient::getInstance()) client->send(SFSExtensionRequest(command, params, false));
}

// The notice lives only while it is posted; observers copy what they keep.
void postRefusal(const std::string& text) {
    engine::ValueMap notice{{"icon", "icon_tip0"}, {"text", text}};
    engine::NotificationCenter::getInstance().postNotification(UI_ERROR_MESSAGE, &notice);
}

// The text is read only after validate has failed, and the refusal is posted here, so callers just
// return.
bool passes(RequestValidator& validator) {
    if (validator.validate()) return true;
    postRefusal(validator.getText());
    return false;
}

// The player's idle march queue, or null after the refusal's notice.
std::shared_ptr<MarchQueue> idleQueue() {
    const GameUser* user = GameUser::getInstance();
    std::shared_ptr<MarchQueue> queue = user != nullptr ? user->getIdleMarchQueue() : nullptr;
    if (!queue) postRefusal(kNoIdleQueue);
    return queue;
}

// A count typed in: digits with "," between groups and blanks around; no
// sign, no other character. Zero when unreadable.
int typedCount(const std::string& text) {
    // " 1,200 " is trimmed to "1,200" and converted. "12 3" and "-5" give 0 because of the inner
    // blank and the sign, and "," alone gives 0 because it holds no digit.
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    bool digit = false;
    for (std::size_t i = begin; i < end; ++i) {
        const char c = text[i];
        // The cast matters: isdigit is undefined for a negative char, which a byte of non-ASCII
        // text can be.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digit = true;
        } else if (c != ',') {
            return 0;
        }
    }
    return digit ? fromThousandSeparatorString(text.substr(begin, end - begin)) : 0;
}

// The troops typed into the widgets: soldier id text -> count, each count
// at least 1 and at most the soldiers of that kind at home; the first widget
// of a kind counts. Returns the total.
long long readTroops(const WorldManager::TroopWidgets& troops, engine::ValueMap& content) {
    const GameUser* user = GameUser::getInstance();
    if (user == nullptr) return 0;
    // Wider than the int counts, so adding up several large ones does not overflow.
    long long total = 0;
    for (engine::Widget* widget : troops) {
        if (widget == nullptr) continue;
        const std::shared_ptr<BarrackData> barrack = user->getBarrackData(static_cast<int>(widget->getDataIndex()));
        if (!barrack) continue;
        engine::TextField* field = ui_get_child_textfield(widget, "TextField_21");
        if (field == nullptr) continue;
        int count = typedCount(field->getString());
        // Capped before the test for at least 1: 500 typed with 320 at home gives 320, while any
        // number typed for a kind with none at home becomes 0 and is left out.
        if (count > barrack->getSoldierNums()) count = barrack->getSoldierNums();
        if (count < 1) continue;
        // emplace refuses a soldier id that is already present, so a second widget of the same
        // kind changes neither the content nor the total.
        if (content.emplace(num_to_int_string(barrack->getSoldierId()), count).second) total += count;
    }
    return total;
}

// Truncation toward zero of a coordinate; false when it has no int value.
bool truncated(float value, int& out) {
    if (!std::isfinite(value)) return false;
    const double whole = std::trunc(static_cast<double>(value));
    // Casting a double outside the int range is undefined, so the range is tested first. The test
    // is made in double, which holds both int limits exactly, as float could not. -3.7 passes and
    // becomes -3.
    if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(whole);
    return true;
}

bool inKingdomCitySpriteZone(int x, int y) {
    const WorldController* controller = WorldController::getInstance();
    // Without a controller the answer is false, so the reinforcements take the march type used
    // outside the zone.
    return controller != nullptr && controller->isInKingdomCitySpriteZone(x, y);
}

}  // namespace

// The common path of the troop marches: find an idle queue, read the widgets, send "m". It returns
// the id of the queue named in the request, or 0 when nothing was sent. The queue is looked for
// first, so a player without one gets that notice even when no troops were typed.
int WorldManager::sendTroopMarch(int marchType, const char* extraKey, int extraValue, int x, int y, int serverId,
                                 const TroopWidgets& troops, bool withHero) {
    const std::shared_ptr<MarchQueue> queue = idleQueue();
    if (!queue) return 0;
    engine::ValueMap params{{"queueid", queue->getId()}, {"march_type", marchType}};
    // Marches without an extra value pass a null key, and the request then carries no such field
    // at all.
    if (extraKey != nullptr) params[extraKey] = extraValue;
    params["endX"] = x;
    params["endY"] = y;
    params["to_server"] = serverId;
    engine::ValueMap content;
    // With no usable count the march ends here without a notice, unlike the missing queue, which
    // posts one.
    if (readTroops(troops, content) <= 0) return 0;
    params["general"] = withHero;
    params["march_content"] = std::move(content);
    send("m", params);
    // send reports nothing back, so the id tells which queue was asked for, not that the march was
    // accepted.
    return queue->getId();
}

int WorldManager::doMarch(const std::shared_ptr<TileData>& tile, const TroopWidgets& troops, bool withHero) {
    if (!tile) return 0;
    return sendTroopMarch(MarchQueue::getMarchType(*tile), nullptr, 0, tile->getX(), tile->getY(),
                          tile->getServerId(), troops, withHero);
}

int WorldManager::doMarch(const WorldPoint& tile, const TroopWidgets& troops, bool withHero) {
    int x = 0;
    int y = 0;
    int serverId = 0;
    // z carries the server id. All three values must convert before anything is sent, so a NaN or
    // an out-of-range coordinate returns 0 and no march goes to a wrong tile.
    if (!truncated(tile.x, x) || !truncated(tile.y, y) || !truncated(tile.z, serverId)) return 0;
    return doMarch(x, y, serverId, troops, withHero);
}

int WorldManager::doMarch(int x, int y, int serverId, const TroopWidgets& troops, bool withHero) {
    // Bare coordinates bring no tile data to derive a march type from, so the type is fixed at 1;
    // the overload that takes a TileData asks MarchQueue::getMarchType instead.
    return sendTroopMarch(1, nullptr, 0, x, y, serverId, troops, withHero);
}

int WorldManager::doTeamAttack(const std::shared_ptr<TileData>& tile, int rallyTimeIndex, const TroopWidgets& troops,
                               bool withHero) {
    // Only cities and the kingdom city can be the target of a rally; another tile returns 0 before
    // a queue is looked for, so no notice appears.
    if (!tile || !(tile->isCity() || tile->isKingdomCity())) return 0;
    return sendTroopMarch(tile->isKingdomCity() ? 33 : 16, "rally_time_index", rallyTimeIndex, tile->getX(),
                          tile->getY(), tile->getServerId(), troops, withHero);
}

int WorldManager::doJoinTeamAttack(const std::shared_ptr<AllianceWarData>& war, const TroopWidgets& troops,
                                   bool withHero) {
    if (!war) return 0;
    JoinTeamAttackValidator validator;
    validator.setAllianceWarData(war);
    if (!passes(validator)) return 0;
    // Both coordinates must match, and the war's end point is compared even for a rally. This
    // chooses only the march type; the destination is chosen separately below.
    const bool toKingdomCity = war->getEndX() == kKingdomCityX && war->getEndY() == kKingdomCityY;
    // A team rally sets out from its leader's city.
    const bool rally = war->isTeamRally();
    // For a team rally from (10, 20) against (256, 512) the type is 32 but the troops go to (10,
    // 20). A war that is no team rally sends them to its end point.
    return sendTroopMarch(toKingdomCity ? 32 : 15, "warid", war->getId(), rally ? war->getStartX() : war->getEndX(),
                          rally ? war->getStartY() : war->getEndY(),
                          rally ? war->getStartServerId() : war->getEndServerId(), troops, withHero);
}

int WorldManager::doReinforceTeamDefense(const std::shared_ptr<AllianceWarData>& war, const TroopWidgets& troops,
                                         bool withHero) {
    if (!war) return 0;
    // Validated before a queue is looked for, so a player who may not reinforce sees the
    // validator's text and not the missing-queue notice.
    ReinforceTeamDefenseValidator validator;
    validator.setAllianceWarData(war);
    if (!passes(validator)) return 0;
    const int marchType = inKingdomCitySpriteZone(war->getEndX(), war->getEndY()) ? 39 : 11;
    return sendTroopMarch(marchType, "warid", war->getId(), war->getEndX(), war->getEndY(), war->getEndServerId(),
                          troops, withHero);
}

int WorldManager::doReinforce(const std::string& /*userId*/, int x, int y, int serverId, const TroopWidgets& troops,
                              bool withHero) {
    // The same choice of type as doReinforceTeamDefense, 39 inside the zone and 11 outside, but
    // with no validator and no "warid" in the request.
    return sendTroopMarch(inKingdomCitySpriteZone(x, y) ? 39 : 11, nullptr, 0, x, y, serverId, troops, withHero);
}

void WorldManager::sendMonsterAttack(int64_t tileId, int round) {
    const WorldDataManager* store = WorldDataManager::getInstance();
    const std::shared_ptr<TileData> tile = store != nullptr ? store->getTileData(tileId) : nullptr;
    // The stored tile may be gone or hold something else by the time of the tap, so it is looked
    // up again by id; the notice tells the observers that the monster is not there.
    if (!tile || !tile->isMonster()) {
        engine::NotificationCenter::getInstance().postNotification(UI_WORLD_MONSTER_NOT_EXISTS);
        return;
    }
    const std::shared_ptr<MarchQueue> queue = idleQueue();
    if (!queue) return;
    // Built here and not through sendTroopMarch, which would stop at a troop total of 0: a monster
    // attack has an empty "march_content" and always sets "general".
    send("m", {{"queueid", queue->getId()},
               {"march_type", MarchQueue::getMarchType(*tile)},
               {"endX", tile->getX()},
               {"endY", tile->getY()},
               {"to_server", tile->getServerId()},
               {"general", true},
               {"march_content", engine::ValueMap()},
               {"attack_monster_round", round}});
}

// Differs from doFullAttackMonster only in the "attack_monster_round" sent: 1 here, -1 there.
void WorldManager::doAttackMonster(int64_t tileId) { sendMonsterAttack(tileId, 1); }

void WorldManager::doFullAttackMonster(int64_t tileId) { sendMonsterAttack(tileId, -1); }

void WorldManager::doMarchRecall(const WorldPoint& tile) {
    const GameUser* user = GameUser::getInstance();
    const std::shared_ptr<MarchQueue> march =
        user != nullptr ? user->getMarchQueueByEndpoint(tile.x, tile.y, tile.z) : nullptr;
    // The tile only serves to find the player's own march that ends there; the recall itself goes
    // by queue id. Without such a march nothing is sent.
    if (march) doMarchRecall(march->getId());
}

void WorldManager::doMoveCity(int x, int y, int serverId, int itemId, bool purchase) {
    // No march queue is involved and nothing is checked here: the coordinates, item and purchase
    // flag go out as given.
    send("mm", {{"x", x}, {"y", y}, {"server_id", serverId}, {"itemid", itemId}, {"purchase", purchase}});
}
