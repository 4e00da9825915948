#pragma once
// Turns refused requests into alert windows. The response handlers report a
// refused request with "user_data_error" or "logic_error_message"; the
// server's "response_c" picks one of the handlers of the table (or the general
// alert that names the code). Nine further notifications of the world and
// troop logic each have a fixed alert. Every reaction is one alert with a
// title, a text and one closing button: nothing is sent, reloaded or reset.
//
// GL thread only (every notification arrives there); no lock. The table and
// the observers are made by init and stay until the destructor.
//
// Use: ErrorController::getInstance()

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "base/RefCounted.h"
#include "core/Notice.h"

class ErrorController : public engine::RefCounted {
public:
    // Handler of one error code or notification; the object is the
    // notification's value map, or null.
    using Handler = std::function<void(const engine::Notice& object)>;

    // The process instance (core/ProcessInstance.h): allocate, construct, init.
    static ErrorController* getInstance();

    ~ErrorController() override;
    ErrorController(const ErrorController&) = delete;
    ErrorController& operator=(const ErrorController&) = delete;

    // Registers the eleven observers and fills the code table.
    bool init();

    // Dispatcher of the server errors.
    void onError(const engine::Notice& object);
    // One alert window with the title key, the text (a key or a built text)
    // and a button that only closes it; logged, and shown through the window
    // controller.
    void doAlert(const std::string& titleKey, const std::string& text);

    bool hasHandler(int code) const { return handlers_.count(code) != 0; }

    // Handlers of the code table.
    void onPlayerApplicantMax(const engine::Notice& object);
    void onAllianceNotExists(const engine::Notice& object);
    void onAllianceWarTeamFull(const engine::Notice& object);
    void onMagicShieldErrorByAttack(const engine::Notice& object);
    void onOnlinePrizeRewardError(const engine::Notice& object);
    void onMoveCityError(const engine::Notice& object);
    void onMarchError(const engine::Notice& object);
    void onMagicShieldErrorByReinforce(const engine::Notice& object);
    void onMagicShieldErrorByHasCapturedOutside(const engine::Notice& object);
    void onMagicShieldErrorByWarZone(const engine::Notice& object);
    void onMagicShieldErrorByKing(const engine::Notice& object);
    void onReinforceKingdomCityWithHeroError(const engine::Notice& object);
    void onReinforceKingdomCityWithHeroAsLeaderError(const engine::Notice& object);
    void onEquipmentBagLimitError(const engine::Notice& object);
    void onAllianceMemeberFullError(const engine::Notice& object);
    void onBoostTypeError(const engine::Notice& object);
    void onAllianceApplicantInvalid(const engine::Notice& object);
    void onPlayerCoordinateInvalid(const engine::Notice& object);
    void onAllianceMemberExists(const engine::Notice& object);
    void onAllianceApplicantMax(const engine::Notice& object);
    void onAllianceInviteInvalid(const engine::Notice& object);
    void onKingdomTransferLeadershipForProtectBuff(const engine::Notice& object);
    void onBanned(const engine::Notice& object);
    void onEquipmentLevelError(const engine::Notice& object);
    void onUseEquipmentItemBagLimitError(const engine::Notice& object);

    // Troop logic: fewer granted than asked for.
    void onTrainingSoldierInconsistent(const engine::Notice& object);
    void onTrainingTrapsInconsistent(const engine::Notice& object);
    void onHealingInconsistent(const engine::Notice& object);

    // The time left until endTime (milliseconds, on the server's time base, a
    // part of a second counted as a whole one):
    // "mm:ss", "hh:mm:ss", or the day count and the day word before
    // " hh:mm:ss"; "00:00:00" once the time has come.
    static std::string timeLeftText(int64_t endTime);

private:
    // Made by getInstance() alone: one per engine life.
    ErrorController();

    void registerObservers();
    void fillHandlers();
    // The name text of a troop or trap kind; empty without a description.
    static std::string armName(int id);
    void onInconsistent(const engine::Notice& object, const char* countKey, const char* idKey, const char* textKey);

    std::unordered_map<int, Handler> handlers_;
};
