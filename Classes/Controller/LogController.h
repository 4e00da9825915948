#pragma once
// The one place through which the screens report player behaviour to the
// analytics service: openings of the recharge screen (where from, which gift
// packs), player operations (which feature was entered), and, once per
// start(), the install-attribution and app-open data, which go to the game
// server as "sai" once a user is logged in.
//
// GL thread (screens, scheduler and the log-switch push); no lock.
//
// Use: LogController::getInstance()->logOperation(LogController::kOperationWorld, "", "")

#include <cstdint>
#include <string>
#include <vector>

#include "base/RefCounted.h"
#include "base/Value.h"

class LogController : public engine::RefCounted {
public:
    // Where the recharge screen was opened from: small non-negative codes of
    // the calling screens; kNoSource when none is pending.
    enum RechargeSource : int32_t {
        kNoSource = -1,
    };

    // Operation kinds: the first label of an operation event.
    static constexpr const char* kOperationFirstPurchase = "first_purchase";
    static constexpr const char* kOperationPurchaseAnimation = "purchase_animation";
    static constexpr const char* kOperationHero = "hero";
    static constexpr const char* kOperationPurchase = "purchase";
    static constexpr const char* kOperationOnlinePrize = "online_prize";
    static constexpr const char* kOperationJoinAlliance = "join_alliance";
    static constexpr const char* kOperationApplyAlliance = "apply_alliance";
    static constexpr const char* kOperationWorld = "world";
    static constexpr const char* kOperationTask = "task";
    static constexpr const char* kOperationItem = "item";
    static constexpr const char* kOperationBuilding = "building";
    static constexpr const char* kOperationBuildingPosition = "building_position";
    static constexpr const char* kOperationTraining = "training";
    static constexpr const char* kOperationSkill = "skill";
    static constexpr const char* kOperationWorldResource = "world_resource";
    static constexpr const char* kOperationPlayerCity = "player_city";
    static constexpr const char* kOperationExitGame = "exit_game";
    static constexpr const char* kOperationNewJoinAlliance = "new_join_alliance";
    static constexpr const char* kOperationNewApplyAlliance = "new_apply_alliance";
    static constexpr const char* kOperationClickAllianceFilter = "click_alliance_filter";
    static constexpr const char* kOperationChangeAllianceFilter1 = "change_alliance_filter_1";
    static constexpr const char* kOperationChangeAllianceFilter2 = "change_alliance_filter_2";
    static constexpr const char* kOperationApplyAllianceFilter = "apply_alliance_filter";

    // Event names and the attribution poll.
    static constexpr const char* kRechargeEvent = "open_recharge";
    static constexpr const char* kOperationEvent = "operation";
    static constexpr float kConversionInterval = 10.0f;
    static constexpr const char* kUpdateLogKey = "LogController::updateLog";

    // The process instance (core/ProcessInstance.h): allocate, construct, init.
    static LogController* getInstance();

    ~LogController() override;
    LogController(const LogController&) = delete;
    LogController& operator=(const LogController&) = delete;

    bool init();
    // Polls for the attribution report every 10 s until it has been sent.
    void start();
    void updateLog(float dt);
    void doLogConversion();

    // Remembers the source for the next list-based report.
    void logRecharge(RechargeSource source);
    // Reports with the remembered source and forgets it; nothing without one.
    void logRecharge(const std::vector<int>& giftIds);
    void logRecharge(RechargeSource source, int giftId);
    void logRecharge(RechargeSource source, const engine::ValueVector& giftIds);

    // Reported only while the operation log is switched on.
    void logOperation(const std::string& kind, const std::string& label2, const std::string& label3);
    void forceLogOperation(const std::string& kind, const std::string& label2, const std::string& label3);
    void setOperationLogEnabled(bool enabled) { operationLogEnabled = enabled; }
    bool isOperationLogEnabled() const { return operationLogEnabled; }

    void logGameEvent(const std::string& name, const engine::ValueMap& values, const std::string& label1,
                      const std::string& label2, const std::string& label3);

    RechargeSource getRechargeSource() const { return rechargeSource; }

private:
    // Made by getInstance() alone: one per engine life.
    LogController() = default;

    // The map under the JSON text when it is an object; empty otherwise.
    static engine::ValueMap parseObject(const std::string& json);

    RechargeSource rechargeSource = kNoSource;
    bool operationLogEnabled = false;
};
