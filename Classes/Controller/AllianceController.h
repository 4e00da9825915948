#pragma once
// Alliance rules the screens share: the march capacity, the join button of
// an alliance row, and the message after a join. The instance observes
// "ui_join_alliance_ok" from its first use (the controller loader's start)
// and again after every reset of the engine. GL thread only.

#include <memory>

class AllianceData;
class AllianceWarData;

namespace engine {
class Button;
}

class AllianceController {
public:
    static constexpr const char* kJoinOk = "ui_join_alliance_ok";
    static constexpr const char* kMainReopen = "ui_alliance_main_ui_reopen";

    // The process-wide instance, made once on first call; null only when it
    // could not be allocated.
    static AllianceController* getInstance();

    AllianceController(const AllianceController&) = delete;
    AllianceController& operator=(const AllianceController&) = delete;
    ~AllianceController();

    // A join answered: the alert "135017" names the new alliance; its button
    // posts "ui_alliance_main_ui_reopen" (on a later frame) while screens are
    // open, else fills and opens the alliance home itself. Nothing before the
    // player's alliance is known.
    void onAllianceJoined(void* object);

    // The lord's march capacity (Building::getMarchingMax); for a rally
    // lowered to the attackers' room left, for a team defence to the
    // defenders' room left, when that is smaller. Never below 0.
    static int getMarchingMax(const std::shared_ptr<AllianceWarData>& war);
    // The join button of an alliance row: hidden for a player in an alliance;
    // else shown, dimmed with "B100188" while the player's application to it
    // is pending, bright with "B100061" for an open alliance or "B100062".
    // Nothing for a null button or record.
    static void updateAllianceApplyButton(engine::Button* button, const std::shared_ptr<AllianceData>& alliance);

private:
    AllianceController() = default;
    static void initInstance();
    void init();
};
