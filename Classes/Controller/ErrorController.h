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
#include <mutex>
#include <string>
#include <unordered_map>

#include "base/RefCounted.h"

class ErrorController : public engine::RefCounted {
public:
    // Handler of one error code or notification; the object is the
    // notification's value map, or null.
    using Handler = std::function<void(void* object)>;
    // The window host's alert: title key, text (a key or a built text),
    // button key. The button only closes the window.
    using AlertWindow =
        std::function<void(const std::string& titleKey, const std::string& text, const std::string& buttonKey)>;

    // The process instance, created once (allocate, construct, init).
    static ErrorController* getInstance();

    // The process uses getInstance(); a test builds its own and calls init.
    ErrorController();
    ~ErrorController() override;
    ErrorController(const ErrorController&) = delete;
    ErrorController& operator=(const ErrorController&) = delete;

    // Registers the eleven observers and fills the code table.
    bool init();

    // Dispatcher of the server errors.
    void onError(void* object);
    // One alert with the title key, the text and the closing button.
    void doAlert(const std::string& titleKey, const std::string& text);

    bool hasHandler(int code) const { return handlers_.count(code) != 0; }

    // Handlers of the code table.
    void onPlayerApplicantMax(void* object);
    void onAllianceNotExists(void* object);
    void onAllianceWarTeamFull(void* object);
    void onMagicShieldErrorByAttack(void* object);
    void onOnlinePrizeRewardError(void* object);
    void onMoveCityError(void* object);
    void onMarchError(void* object);
    void onMagicShieldErrorByReinforce(void* object);
    void onMagicShieldErrorByHasCapturedOutside(void* object);
    void onMagicShieldErrorByWarZone(void* object);
    void onMagicShieldErrorByKing(void* object);
    void onReinforceKingdomCityWithHeroError(void* object);
    void onReinforceKingdomCityWithHeroAsLeaderError(void* object);
    void onEquipmentBagLimitError(void* object);
    void onAllianceMemeberFullError(void* object);
    void onBoostTypeError(void* object);
    void onAllianceApplicantInvalid(void* object);
    void onPlayerCoordinateInvalid(void* object);
    void onAllianceMemberExists(void* object);
    void onAllianceApplicantMax(void* object);
    void onAllianceInviteInvalid(void* object);
    void onKingdomTransferLeadershipForProtectBuff(void* object);
    void onBanned(void* object);
    void onEquipmentLevelError(void* object);
    void onUseEquipmentItemBagLimitError(void* object);

    // Troop logic: fewer granted than asked for.
    void onTrainingSoldierInconsistent(void* object);
    void onTrainingTrapsInconsistent(void* object);
    void onHealingInconsistent(void* object);

    // Seam for the window host: an empty function restores the default, which
    // logs the alert and shows it through the window controller.
    void setAlertWindow(AlertWindow window);

    // The time left until endTime (milliseconds, on the server's time base, a
    // part of a second counted as a whole one):
    // "mm:ss", "hh:mm:ss", or the day count and the day word before
    // " hh:mm:ss"; "00:00:00" once the time has come.
    static std::string timeLeftText(int64_t endTime);

private:
    static void initInstance();

    void registerObservers();
    void fillHandlers();
    // The name text of a troop or trap kind; empty without a description.
    static std::string armName(int id);
    void onInconsistent(void* object, const char* countKey, const char* idKey, const char* textKey);

    std::unordered_map<int, Handler> handlers_;
    AlertWindow alertWindow_;

    static std::once_flag _once;
    static ErrorController* _instance;
};
