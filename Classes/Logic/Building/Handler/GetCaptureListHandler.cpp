#include "Logic/Building/Handler/GetCaptureListHandler.h"

#include <deque>
#include <mutex>
#include <utility>

#include "Data/Building/PrisonDataManager.h"
#include "Data/GameUser.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

std::shared_ptr<GetCaptureListHandler> GetCaptureListHandler::getInstance() {
    static const std::shared_ptr<GetCaptureListHandler> instance(new GetCaptureListHandler());
    return instance;
}

GetCaptureListHandler::~GetCaptureListHandler() = default;

void GetCaptureListHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

namespace {

struct Target {
    int serverId = 0;
    std::string uid;
    bool known = false;
};

std::mutex targetsMutex;
std::deque<Target> targets;

Target takeTarget() {
    std::lock_guard<std::mutex> lock(targetsMutex);
    if (targets.empty()) return Target{};
    Target target = std::move(targets.front());
    targets.pop_front();
    return target;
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
    std::lock_guard<std::mutex> lock(targetsMutex);
    targets.push_back(Target{serverId, uid, true});
}

void GetCaptureListHandler::onError(int, const engine::ValueMap& params) {
    building_answer::post("building_ui_prison_data_failed", withTarget(params, takeTarget()));
}

void GetCaptureListHandler::onSuccess(const engine::ValueMap& params) {
    const Target target = takeTarget();
    const GameUser* user = GameUser::getInstance();
    const bool own = !target.known || (user != nullptr && target.uid == user->getId());
    if (own) {
        if (PrisonDataManager* prison = PrisonDataManager::getInstance()) prison->addPrisonDatas(params);
    }
    building_answer::post("building_ui_prison_data_updated", withTarget(params, target));
}
