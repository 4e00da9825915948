#include "Logic/Building/Handler/GetCaptureListHandler.h"

#include <mutex>
#include <utility>

#include "Data/Building/PrisonDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Building/Handler/BuildingAnswer.h"
#include "Logic/Notices.h"

namespace {

struct Target {
    int serverId = 0;
    std::string uid;
    bool known = false;
};

std::mutex targetMutex;
// Only one captive list waits at a time: a new opening replaces the last.
Target latest;

// Whom the answer is about: the player it names itself, else the one asked
// for last.
Target takeTarget(const engine::ValueMap& answer) {
    std::lock_guard<std::mutex> lock(targetMutex);
    const auto uid = answer.find("target_uid");
    if (uid == answer.end() || uid->second.getType() != engine::Value::Type::STRING) {
        Target target = std::move(latest);
        latest = Target{};
        return target;
    }
    const auto server = answer.find("target_server_id");
    Target named{server != answer.end() ? server->second.asInt() : 0, uid->second.asString(), true};
    if (latest.known && latest.uid == named.uid && latest.serverId == named.serverId) latest = Target{};
    return named;
}

// The answer with the player it is about, for the lists that wait on one.
engine::ValueMap withTarget(const engine::ValueMap& params, const Target& target) {
    engine::ValueMap answer = params;
    if (target.known) {
        answer["target_server_id"] = engine::Value(target.serverId);
        answer["target_uid"] = engine::Value(target.uid);
    }
    return answer;
}

}  // namespace

void GetCaptureListHandler::noteRequest(int serverId, const std::string& uid) {
    // The note belongs to the account that asked.
    static const bool forgottenWithTheAccount = [] {
        GameUser::addAccountReset([] {
            std::lock_guard<std::mutex> lock(targetMutex);
            latest = Target{};
        });
        return true;
    }();
    (void)forgottenWithTheAccount;
    std::lock_guard<std::mutex> lock(targetMutex);
    latest = Target{serverId, uid, true};
}

void GetCaptureListHandler::forgetRequest(int serverId, const std::string& uid) {
    std::lock_guard<std::mutex> lock(targetMutex);
    if (latest.known && latest.uid == uid && latest.serverId == serverId) latest = Target{};
}

void GetCaptureListHandler::onError(int, const engine::ValueMap& params) {
    building_answer::post(notice::kBuildingUiPrisonDataFailed, withTarget(params, takeTarget(params)));
}

void GetCaptureListHandler::onSuccess(const engine::ValueMap& params) {
    const Target target = takeTarget(params);
    const GameUser* user = GameUser::getInstance();
    const bool own = !target.known || (user != nullptr && target.uid == user->getId());
    if (own) {
        if (PrisonDataManager* prison = PrisonDataManager::getInstance()) prison->addPrisonDatas(params);
    }
    building_answer::post(notice::kBuildingUiPrisonDataUpdated, withTarget(params, target));
}
