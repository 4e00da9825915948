#pragma once
// Alliance rules the march setup needs. Only the march capacity now; the
// alliance features' controller joins here. GL thread only.

#include <memory>

class AllianceWarData;

class AllianceController {
public:
    // The lord's march capacity (Building::getMarchingMax); for a rally
    // lowered to the attackers' room left, for a team defence to the
    // defenders' room left, when that is smaller. Never below 0.
    static int getMarchingMax(const std::shared_ptr<AllianceWarData>& war);
};
