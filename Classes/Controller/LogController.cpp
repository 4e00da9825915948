/*
 * Recharge and operation reports are built as value maps and all pass through logGameEvent() to
 * the SDK, while the attribution data takes its own path through SFSClient to the game server. A
 * list-based recharge report needs two calls in order: first the source alone, which is kept in
 * rechargeSource, then the gift ids, which use it up. The attribution path is driven by a
 * repeating tick that start() sets up and doLogConversion() removes after its send.
 */
#include "Controller/LogController.h"

#include <new>

#include "core/ProcessInstance.h"
#include "Constants/ControllerConstants.h"
#include "Plugin/DeviceUtil.h"
#include "Plugin/Kivo/VUVIVO.h"
#include "Plugin/RapidJSONUtil.h"
#include "Plugin/SFSClient.h"
#include "Plugin/SFSExtensionRequest.h"
#include "core/Director.h"

namespace {

constexpr const char* kGiftIdKey = "gift_id";
constexpr const char* kSourceKey = "source";
constexpr const char* kUuidKey = "uuid";
constexpr const char* kConversionKey = "conversion";
constexpr const char* kAppOpenKey = "app_open";

engine::Scheduler& scheduler() { return engine::Director::getInstance().getScheduler(); }

}  // namespace

LogController* LogController::getInstance() {
    return engine::process_instance::once<LogController>([] { return new (std::nothrow) LogController(); });
}

// The scheduled lambda holds a raw this, so the tick must go before the object does. Key and
// target have to match those given in start().
LogController::~LogController() { scheduler().unschedule(kUpdateLogKey, this); }

bool LogController::init() { return true; }

void LogController::start() {
    scheduler().schedule([this](float dt) { updateLog(dt); }, this, kConversionInterval, false, kUpdateLogKey);
}

void LogController::updateLog(float) { doLogConversion(); }

void LogController::doLogConversion() {
    SFSClient* client = SFSClient::getInstance();
    // Each early return in this method leaves the tick scheduled, so a missing client, user, SDK
    // or report just means another attempt at the next interval.
    if (client == nullptr || !client->hasUser()) return;
    VUVIVO* sdk = VUVIVO::getInstance();
    if (sdk == nullptr) return;
    const engine::ValueMap conversion = parseObject(sdk->getAppsFlyerConversionJSON());
    const engine::ValueMap appOpen = parseObject(sdk->getAppsFlyerAppOpenJSON());
    // One non-empty map is enough to send; the other then travels as an empty map.
    if (conversion.empty() && appOpen.empty()) return;
    const engine::ValueMap params{{kConversionKey, engine::Value(conversion)}, {kAppOpenKey, engine::Value(appOpen)}};
    client->send(SFSExtensionRequest(CMD_SAI, params, false));
    scheduler().unschedule(kUpdateLogKey, this);
}

engine::ValueMap LogController::parseObject(const std::string& json) {
    if (json.empty()) return engine::ValueMap();
    const engine::Value value = RapidJSONUtil::getValueFromJsonString(json);
    // The type is checked before asValueMap(), so a text such as [1,2] gives the same empty map as
    // no text at all.
    if (value.isNull() || value.getType() != engine::Value::Type::MAP) return engine::ValueMap();
    return value.asValueMap();
}

void LogController::logRecharge(RechargeSource source) { rechargeSource = source; }

void LogController::logRecharge(const std::vector<int>& giftIds) {
    if (rechargeSource == kNoSource) return;
    engine::ValueVector values;
    values.reserve(giftIds.size());
    for (int id : giftIds) values.emplace_back(id);
    const RechargeSource source = rechargeSource;
    // The source is cleared before reporting, hence the copy above. With source 3 and ids 7 and 9,
    // the report carries 3, the field returns to -1, and a second list without a new source stops
    // at the first check. An empty list uses up the source too.
    rechargeSource = kNoSource;
    logRecharge(source, values);
}

void LogController::logRecharge(RechargeSource source, int giftId) {
    logRecharge(source, engine::ValueVector{engine::Value(giftId)});
}

void LogController::logRecharge(RechargeSource source, const engine::ValueVector& giftIds) {
    engine::ValueVector ids;
    ids.reserve(giftIds.size());
    for (const engine::Value& id : giftIds) ids.emplace_back(id.asInt());
    // The ids travel as one JSON text under "gift_id", not as a nested vector.
    const engine::ValueMap values{{kGiftIdKey, engine::Value(RapidJSONUtil::getJsonString(ids))},
                                  {kSourceKey, engine::Value(static_cast<int>(source))}};
    logGameEvent(kRechargeEvent, values, std::string(), std::string(), std::string());
}

void LogController::logOperation(const std::string& kind, const std::string& label2, const std::string& label3) {
    if (!operationLogEnabled) return;
    forceLogOperation(kind, label2, label3);
}

void LogController::forceLogOperation(const std::string& kind, const std::string& label2,
                                      const std::string& label3) {
    const auto& device = DeviceUtil::getInstance();
    // Without a device object the uuid is empty, but the event is still reported.
    const engine::ValueMap values{{kUuidKey, engine::Value(device ? device->getDeviceUID() : std::string())}};
    logGameEvent(kOperationEvent, values, kind, label2, label3);
}

void LogController::logGameEvent(const std::string& name, const engine::ValueMap& values, const std::string& label1,
                                 const std::string& label2, const std::string& label3) {
    if (VUVIVO* sdk = VUVIVO::getInstance()) sdk->logGameEvent(name, values, label1, label2, label3);
}
