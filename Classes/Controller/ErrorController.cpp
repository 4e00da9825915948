/*
 * Turns a server code, or a world or troop notification, into an alert window. init fills a code
 * table and then registers the observers; onError looks up the code of a notice in that table and
 * calls the handler it finds, or shows a general alert containing the number. Notifications with a
 * fixed meaning skip the table and go straight to a handler, so some handlers are reached by both
 * routes. Every alert goes out through doAlert.
 */
#include "Controller/ErrorController.h"

#include <cstdio>
#include <new>
#include <utility>

#include "core/ProcessInstance.h"
#include "Config/Arm/ArmDesc.h"
#include "Config/ConfigManager.h"
#include "Constants/CommonUtils.h"
#include "Constants/ControllerConstants.h"
#include "Constants/SessionConstants.h"
#include "Constants/ResponseConstants.h"
#include "Constants/ui/text.h"
#include "Constants/ValueMapUtils.h"
#include "Constants/WorldConstants.h"
#include "Controller/WindowController.h"
#include "base/Log.h"
#include "base/Value.h"
#include "core/NotificationCenter.h"

namespace {

constexpr const char* kResponseCode = "response_c";
constexpr const char* kErrorData = "error_data";
constexpr const char* kEndTime = "endtime";
constexpr const char* kSoldierNums = "soldier_nums";
constexpr const char* kSoldierId = "soldier_id";
constexpr const char* kTrapNums = "trap_nums";
constexpr const char* kTrapId = "trap_id";
constexpr const char* kSoldierTotal = "soldier_total";

// The general alert of a code outside the table.
constexpr const char* kUnknownTitle = "W10011";
constexpr const char* kUnknownText = "W60020";
constexpr const char* kNoticeTitle = "W10000";

constexpr std::size_t kTableBucketHint = 10;

const engine::ValueMap* mapOf(const engine::Notice& object) { return object.map(); }

}  // namespace

ErrorController* ErrorController::getInstance() {
    return engine::process_instance::once<ErrorController>([] { return new (std::nothrow) ErrorController(); });
}

ErrorController::ErrorController() : handlers_(kTableBucketHint) {}

// The observers capture the raw this pointer, so they have to go before the object does; a
// notification posted afterwards would otherwise call into freed memory.
ErrorController::~ErrorController() { engine::NotificationCenter::getInstance().removeAllObservers(this); }

bool ErrorController::init() {
    // The table comes first: a server error that arrives once the observers exist must find its
    // handler, or it would fall through to the general alert.
    fillHandlers();
    registerObservers();
    return true;
}

void ErrorController::registerObservers() {
    engine::NotificationCenter& center = engine::NotificationCenter::getInstance();
    // The first two names share onError because their notices carry a response_c to look up. The
    // others already say what happened, so they name their handler directly and need no code in
    // the notice.
    const std::pair<const char*, Handler> observers[] = {
        {USER_DATA_ERROR, [this](const engine::Notice& o) { onError(o); }},
        {LOGIC_ERROR_MESSAGE, [this](const engine::Notice& o) { onError(o); }},
        {UI_WORLD_MONSTER_NOT_EXISTS, [this](const engine::Notice& o) { onMarchError(o); }},
        {UI_MAGIC_SHIELD_ERROR_BY_ATTACK, [this](const engine::Notice& o) { onMagicShieldErrorByAttack(o); }},
        {UI_MAGIC_SHIELD_ERROR_BY_REINFORCE, [this](const engine::Notice& o) { onMagicShieldErrorByReinforce(o); }},
        {UI_MAGIC_SHIELD_ERROR_BY_WAR_ZONE, [this](const engine::Notice& o) { onMagicShieldErrorByWarZone(o); }},
        {UI_MAGIC_SHIELD_ERROR_BY_KING, [this](const engine::Notice& o) { onMagicShieldErrorByKing(o); }},
        {UI_MAGIC_SHIELD_ERROR_BY_HAS_CAPTURED_OUTSIDE,
         [this](const engine::Notice& o) { onMagicShieldErrorByHasCapturedOutside(o); }},
        {UI_TRAINING_SOLDIER_INCONSISTENT, [this](const engine::Notice& o) { onTrainingSoldierInconsistent(o); }},
        {UI_TRAINING_TRAPS_INCONSISTENT, [this](const engine::Notice& o) { onTrainingTrapsInconsistent(o); }},
        {UI_HEALING_INCONSISTENT, [this](const engine::Notice& o) { onHealingInconsistent(o); }},
    };
    for (const auto& observer : observers) center.addObserver(this, observer.second, observer.first);
}

// Several codes may share a handler: 70, 71 and 73 give one alert, 72 and 78 another. A new code
// needs one row here; a code left out still gets the general alert.
void ErrorController::fillHandlers() {
    using Member = void (ErrorController::*)(const engine::Notice&);
    const std::pair<int, Member> table[] = {
        {43, &ErrorController::onPlayerApplicantMax},
        {46, &ErrorController::onAllianceNotExists},
        {50, &ErrorController::onAllianceWarTeamFull},
        {58, &ErrorController::onMagicShieldErrorByAttack},
        {65, &ErrorController::onOnlinePrizeRewardError},
        {70, &ErrorController::onMoveCityError},
        {71, &ErrorController::onMoveCityError},
        {72, &ErrorController::onMarchError},
        {73, &ErrorController::onMoveCityError},
        {74, &ErrorController::onMagicShieldErrorByReinforce},
        {75, &ErrorController::onMagicShieldErrorByHasCapturedOutside},
        {76, &ErrorController::onMagicShieldErrorByWarZone},
        {77, &ErrorController::onMagicShieldErrorByKing},
        {78, &ErrorController::onMarchError},
        {80, &ErrorController::onReinforceKingdomCityWithHeroError},
        {81, &ErrorController::onReinforceKingdomCityWithHeroAsLeaderError},
        {84, &ErrorController::onEquipmentBagLimitError},
        {86, &ErrorController::onAllianceMemeberFullError},
        {87, &ErrorController::onBoostTypeError},
        {88, &ErrorController::onAllianceApplicantInvalid},
        {89, &ErrorController::onPlayerCoordinateInvalid},
        {90, &ErrorController::onAllianceMemberExists},
        {91, &ErrorController::onAllianceApplicantMax},
        {92, &ErrorController::onAllianceInviteInvalid},
        {93, &ErrorController::onKingdomTransferLeadershipForProtectBuff},
        {94, &ErrorController::onBanned},
        {95, &ErrorController::onEquipmentLevelError},
        {96, &ErrorController::onUseEquipmentItemBagLimitError},
    };
    for (const auto& entry : table) {
        // The member pointer is copied into the lambda because table is a local array that is gone
        // when the handler runs. Assigning through the index means that a code listed twice would
        // keep its last row.
        const Member member = entry.second;
        handlers_[entry.first] = [this, member](const engine::Notice& object) { (this->*member)(object); };
    }
}

void ErrorController::onError(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    // A notice without a map or without response_c is dropped silently, since there is no code to
    // choose an alert by.
    if (map == nullptr || !valuemap_contains_key(*map, kResponseCode)) return;
    const int code = try_get_int_value(*map, kResponseCode, 0);
    const auto found = handlers_.find(code);
    // Code 43 is in the table and shows W10002 with W30007; code 44 is not, so it shows W10011
    // with W60020 built around "44". The whole notice is passed on, as onBanned reads more from it
    // than the code.
    if (found != handlers_.end()) {
        found->second(object);
        return;
    }
    // Sixteen bytes hold any 32-bit int: at most eleven characters, as in -2147483648, plus the
    // terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%d", code);
    doAlert(kUnknownTitle, game::ui::getText(kUnknownText, engine::ValueVector{engine::Value(digits)}));
}

void ErrorController::doAlert(const std::string& titleKey, const std::string& text) {
    // Logged before the window controller is looked up, so the alert leaves a trace even when
    // there is no controller to show it.
    engine::Log::info("ErrorController alert %s: %s", titleKey.c_str(), text.c_str());
    if (WindowController* windows = WindowController::getInstance()) {
        windows->showAlertWindow(titleKey, text, nullptr, BUTTON_KEY_OK);
    }
}

// The handlers from here down to onUseEquipmentItemBagLimitError ignore their notice. That lets
// one handler serve both a server code and a notification whose map has other contents, or that
// has no map at all.
void ErrorController::onPlayerApplicantMax(const engine::Notice&) { doAlert("W10002", "W30007"); }
void ErrorController::onAllianceNotExists(const engine::Notice&) { doAlert("W10001", "W30002"); }
void ErrorController::onAllianceWarTeamFull(const engine::Notice&) { doAlert("W10000", "W30011"); }
// Reached by code 58 and by its own notification; the reinforce, captured outside, war zone and
// king variants work the same way with codes 74 to 77.
void ErrorController::onMagicShieldErrorByAttack(const engine::Notice&) { doAlert("W500002", "W500003"); }
void ErrorController::onOnlinePrizeRewardError(const engine::Notice&) { doAlert("W10000", "W60015"); }
void ErrorController::onMoveCityError(const engine::Notice&) { doAlert("W500014", "W500015"); }
void ErrorController::onMarchError(const engine::Notice&) { doAlert("W500000", "W500001"); }
void ErrorController::onMagicShieldErrorByReinforce(const engine::Notice&) { doAlert("W500004", "W500005"); }
void ErrorController::onMagicShieldErrorByHasCapturedOutside(const engine::Notice&) { doAlert("W500020", "W500021"); }
void ErrorController::onMagicShieldErrorByWarZone(const engine::Notice&) { doAlert("W500006", "W500007"); }
void ErrorController::onMagicShieldErrorByKing(const engine::Notice&) { doAlert("W500008", "W500009"); }
void ErrorController::onReinforceKingdomCityWithHeroError(const engine::Notice&) { doAlert("W500032", "W500033"); }
void ErrorController::onReinforceKingdomCityWithHeroAsLeaderError(const engine::Notice&) {
    doAlert("W500034", "W500035");
}
void ErrorController::onEquipmentBagLimitError(const engine::Notice&) { doAlert("A200076", "A200077"); }
void ErrorController::onAllianceMemeberFullError(const engine::Notice&) { doAlert("W500000", "W30000"); }
void ErrorController::onBoostTypeError(const engine::Notice&) { doAlert("W500000", "W20003"); }
void ErrorController::onAllianceApplicantInvalid(const engine::Notice&) { doAlert("W10001", "W30004"); }
void ErrorController::onPlayerCoordinateInvalid(const engine::Notice&) { doAlert("W10001", "W30005"); }
void ErrorController::onAllianceMemberExists(const engine::Notice&) { doAlert("W10001", "W30006"); }
void ErrorController::onAllianceApplicantMax(const engine::Notice&) { doAlert("W10002", "W30008"); }
void ErrorController::onAllianceInviteInvalid(const engine::Notice&) { doAlert("W10001", "W30001"); }
void ErrorController::onKingdomTransferLeadershipForProtectBuff(const engine::Notice&) { doAlert("W10000", "W30010"); }
void ErrorController::onEquipmentLevelError(const engine::Notice&) { doAlert("W10000", "W50000"); }
void ErrorController::onUseEquipmentItemBagLimitError(const engine::Notice&) { doAlert("W10010", "W20009"); }

// The only handler of the code table that reads its notice: the end time is in the nested
// error_data map, and without that data no alert is shown.
void ErrorController::onBanned(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    if (map == nullptr) return;
    // Static, so that the fallback outlives the call and a reference to it cannot dangle.
    static const engine::ValueMap kNone;
    const engine::ValueMap& data = try_get_value_map(*map, kErrorData, kNone);
    if (data.empty()) return;
    const int64_t endTime = try_get_longlong_value(data, kEndTime, 0);
    doAlert(kNoticeTitle, game::ui::getText("W60012", engine::ValueVector{engine::Value(timeLeftText(endTime))}));
}

void ErrorController::onTrainingSoldierInconsistent(const engine::Notice& object) {
    onInconsistent(object, kSoldierNums, kSoldierId, "W20004");
}

void ErrorController::onTrainingTrapsInconsistent(const engine::Notice& object) {
    onInconsistent(object, kTrapNums, kTrapId, "W20005");
}

void ErrorController::onHealingInconsistent(const engine::Notice& object) {
    const engine::ValueMap* map = mapOf(object);
    if (map == nullptr) return;
    // Healing reports a single total with no id, so its text takes one value. A missing total is
    // shown as 0; the alert still appears.
    const int total = try_get_int_value(*map, kSoldierTotal, 0);
    doAlert(kNoticeTitle,
            game::ui::getText("W20006", engine::ValueVector{engine::Value(toThousandSeparatorString(total))}));
}

void ErrorController::onInconsistent(const engine::Notice& object, const char* countKey, const char* idKey,
                                     const char* textKey) {
    const engine::ValueMap* map = mapOf(object);
    if (map == nullptr) return;
    const int count = try_get_int_value(*map, countKey, 0);
    const int id = try_get_int_value(*map, idKey, 0);
    // The text receives the count first and the name second, so each text passed as textKey has to
    // expect that order. With soldier_nums 120 and soldier_id 7 it gets the formatted 120 and the
    // name found for id 7.
    doAlert(kNoticeTitle, game::ui::getText(textKey, engine::ValueVector{engine::Value(toThousandSeparatorString(count)),
                                                                         engine::Value(armName(id))}));
}

std::string ErrorController::armName(int id) {
    ConfigManager* config = ConfigManager::getInstance();
    // Without a config manager or a description for the id the name is an empty string, and the
    // alert still appears with the count.
    ArmDesc* desc = config != nullptr ? config->getArmDesc(id) : nullptr;
    return desc != nullptr ? game::ui::getText(desc->getName()) : std::string();
}

std::string ErrorController::timeLeftText(int64_t endTime) { return getTimestampDeviationString(endTime, true); }
