#include "Logic/Building/Handler/GetStrongholdInfoHandler.h"

#include <mutex>

#include "Constants/ValueMapUtils.h"
#include "Data/GameUser.h"
#include "Logic/Building/Handler/BuildingAnswer.h"

namespace {
std::mutex g_receiverMutex;
GetStrongholdInfoHandler::EmbassyReceiver g_embassyReceiver;
}  // namespace

void GetStrongholdInfoHandler::setEmbassyReceiver(EmbassyReceiver receiver) {
    std::lock_guard<std::mutex> lock(g_receiverMutex);
    g_embassyReceiver = std::move(receiver);
}

std::shared_ptr<GetStrongholdInfoHandler> GetStrongholdInfoHandler::getInstance() {
    static const std::shared_ptr<GetStrongholdInfoHandler> instance(new GetStrongholdInfoHandler());
    return instance;
}

GetStrongholdInfoHandler::~GetStrongholdInfoHandler() = default;

void GetStrongholdInfoHandler::handle(const engine::ValueMap& params) { ResponseHandler::handle(params); }

void GetStrongholdInfoHandler::onError(int, const engine::ValueMap&) {}

void GetStrongholdInfoHandler::onSuccess(const engine::ValueMap& params) {
    GameUser* user = GameUser::getInstance();
    const engine::ValueVector noList;
    const engine::ValueMap noMap;
    // A key of another kind than expected is skipped: it must not empty a stock.
    if (user && isValueVector(params, "barracks")) {
        user->addBarrackDatas(try_get_value_vector(params, "barracks", noList));
    }
    if (user && isValueVector(params, "traps")) user->addTrapDatas(try_get_value_vector(params, "traps", noList));
    if (user && isValueMap(params, "hospital")) user->addHospitalData(try_get_value_map(params, "hospital", noMap));
    if (isValueMap(params, "embassy")) {
        EmbassyReceiver receiver;
        {
            std::lock_guard<std::mutex> lock(g_receiverMutex);
            receiver = g_embassyReceiver;
        }
        if (receiver) receiver(try_get_value_map(params, "embassy", noMap));
    }
    building_answer::post("ui_get_stronghold_info_ok");
}
