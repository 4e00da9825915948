#pragma once
// The world map's controller, as far as the march list needs it: speed a
// march up, recall a march on its way with the recall item, show a march on
// the map, open the alliance war of a waiting rally, cancel the player's own
// rally, and the small resource icon of a gathering march.
//
// The map's own march popup, the march's point on its road and the alliance
// popups' use-item window come with the world map and alliance screens; until
// then goToMap centres on the march's target tile and the recall item is
// offered through the common confirmation window (setUseItemConfirm replaces
// that, for those screens and for tests).
//
// Use: WorldController::getInstance()->showBoost(march). GL thread only.

#include <functional>
#include <memory>
#include <string>

class MarchQueue;

class WorldController {
public:
    // The march recall item.
    static constexpr int kRecallItemId = 1000000;
    // Posted with {"war_id"} to open a rally's alliance war.
    static constexpr const char* kAllianceWarDetailShow = "ui_alliance_war_detail_show";

    // Asks to use the item; runs the action when the player agrees.
    using UseItemConfirm = std::function<void(int itemId, std::function<void()> action)>;

    // The process-wide controller; null only when it could not be allocated.
    static WorldController* getInstance();

    WorldController(const WorldController&) = delete;
    WorldController& operator=(const WorldController&) = delete;

    // The main scene's speed-up chooser for the march: queue kind 5, title
    // "201802", closing when the march's time is up. Nothing without a main
    // scene or a march.
    void showBoost(std::shared_ptr<MarchQueue> march);
    // The recall item's confirmation; on yes the march (by the id kept now) is
    // recalled with the item when the player holds one, else after a second
    // confirmation of the item's gem price when the gems cover it (else the
    // out-of-gems window). Nothing without the item's table record.
    void showTroopFallback(const MarchQueue& march);
    // Switches to the world map and centres it on the march's target tile.
    // Nothing for a march waiting in a rally or without a main scene.
    void goToMap(const MarchQueue& march);
    // Posts kAllianceWarDetailShow with the march's war id for a march waiting
    // in a rally (leader or member); nothing for any other march.
    void goToAllianceWar(const MarchQueue& march);
    // For a busy rally march that the player leads: the rally's dismissal.
    void cancelTeamRally(const MarchQueue& march);

    // The resource kind of the march's target map type (4 -> 1, 5 -> 2,
    // 6 -> 3, 7 -> 4, 9 -> 5, 8 -> 6), 1 outside the table.
    static int getResourceType(const MarchQueue& march);
    // For a march going to or gathering on a resource tile: "gold_icon" on a
    // gem mine (map type 8), else the small icon of its resource kind; empty
    // for any other march.
    static std::string getSmallIcon(const MarchQueue& march);

    void setUseItemConfirm(UseItemConfirm confirm);

    // Leaving the world map: closes the common popup windows (their host's
    // closeWindows, on the next tick). The world map's own window layer has
    // no windows to hide yet.
    void hideWindows();

private:
    WorldController() = default;
    // The recall by id after the use-item answer, decided on the state then.
    static void recallWithItem(int queueId);

    UseItemConfirm useItemConfirm_;
};
