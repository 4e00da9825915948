#pragma once
// Alliance rules the march setup needs. Only the march capacity now; the
// alliance features' controller joins here. GL thread only.

#include <memory>

class AllianceData;
class AllianceWarData;

namespace engine {
class Button;
}

class AllianceController {
public:
    // The lord's march capacity (Building::getMarchingMax); for a rally
    // lowered to the attackers' room left, for a team defence to the
    // defenders' room left, when that is smaller. Never below 0.
    static int getMarchingMax(const std::shared_ptr<AllianceWarData>& war);
    // The join button of an alliance row: hidden for a player in an alliance;
    // else shown, dimmed with "B100188" while the player's application to it
    // is pending, bright with "B100061" for an open alliance or "B100062".
    // Nothing for a null button or record.
    static void updateAllianceApplyButton(engine::Button* button, const std::shared_ptr<AllianceData>& alliance);
};
