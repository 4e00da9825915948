#pragma once
// The alliance flows of no single screen: a war's detail shown on request
// once the war list has been shown, the message that greets a join, the
// apply button of the alliance rows and the march capacity of a rally or a
// team defence. The notifications are observed from the instance's making.
// GL thread only.

#include <cstdint>
#include <memory>

#include "core/Notice.h"

class AllianceData;
class AllianceWarData;

namespace engine {
class Button;
}

class AllianceController {
public:
    // {"war_id": n}: show that war's detail, through the war list.
    static constexpr const char* kWarDetailShow = "ui_alliance_war_detail_show";
    // The war list has been refreshed.
    static constexpr const char* kWarShowed = "ui_alliance_war_showed";
    // Posted by the joined message's button while screens are open.
    static constexpr const char* kMainReopen = "ui_alliance_main_ui_reopen";

    // The process-wide instance (core/ProcessInstance.h); null only when it could not be allocated.
    static AllianceController* getInstance();
    AllianceController(const AllianceController&) = delete;
    AllianceController& operator=(const AllianceController&) = delete;
    ~AllianceController();

    // Observes the join's answer and the war requests.
    void init();
    // Keeps the value map's "war_id" as the pending war and, for one above 0,
    // opens the war list (with a main scene). A map without it is ignored.
    void onAllianceWarDetailShow(const engine::Notice& object);
    // Opens the pending war's detail once and forgets it (with a main scene).
    void onAllianceWarShowed(const engine::Notice& object);
    int getPendingWarId() const { return pendingWarId_; }
    // The joined message with the new alliance's display name; its button
    // posts kMainReopen on the next pass while screens are open, else opens
    // the alliance home. Skipped (logged) without the alliance's record.
    void onAllianceJoined(const engine::Notice& object);

    // The lord's march capacity (Building::getMarchingMax); for a rally
    // lowered to the attackers' room left, for a team defence to the
    // defenders' room left, when that is smaller. Never below 0.
    static int getMarchingMax(const std::shared_ptr<AllianceWarData>& war);
    // The join button of an alliance row: hidden for a player in an alliance;
    // else shown, dimmed with "B100188" while the player's application to it
    // is pending, bright with "B100061" for an open alliance or "B100062".
    // Nothing for a null button or record.
    static void updateAllianceApplyButton(engine::Button* button, const std::shared_ptr<AllianceData>& alliance);
    // Whether one more application may go out: false without the "max_num"
    // record, and false with the warning "W100014" when the player's pending
    // applications already exceed its limit ("k3"); a count equal to it passes.
    static bool mayApplyForMore();

private:
    AllianceController() = default;
    // The joined message's button.
    static void reopenOrOpenHome();

    int32_t pendingWarId_ = 0;
};
