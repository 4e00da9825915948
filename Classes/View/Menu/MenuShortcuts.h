#pragma once
// What the HUD's deep-link table reaches beyond the main scene's openers and
// the building controller: the screens' own refreshes before they open, and
// the screens and tests that belong to other features. Each defaults to the feature's own call
// where it exists; an empty one is skipped (the screen still opens where the
// table opens one) and an empty privilege test refuses. Tests replace them.
// GL thread only.

#include <functional>
#include <string>

class NewLordInfoLayer;
class TaskLayer;
class TickTaskLayer;

namespace shortcut {

// The timed-task screen's kinds.
inline constexpr int kDailyTasks = 0;
inline constexpr int kAllianceTasks = 1;
inline constexpr int kVipTasks = 2;
// The building types the table opens.
inline constexpr int kWatchtowerType = 100300;
inline constexpr int kPrisonType = 101500;
// The alliance function that hands out the alliance's gifts.
inline constexpr int kAllianceGiftPrivilege = 1615;

struct Hooks {
    // The quest screen refreshes itself before it opens.
    std::function<void(TaskLayer*)> updateTask;
    // The timed-task screen asks for and shows the tasks of a kind.
    std::function<void(TickTaskLayer*, int kind)> fetchTickTasks;
    // The player's profile screen loads a player's profile.
    std::function<void(NewLordInfoLayer*, const std::string& userId)> updateLordInfo;
    // The hero screen of a user.
    std::function<void(const std::string& userId)> openHeroInfo;
    // The city buff screen.
    std::function<void()> openCityBuff;
    // Whether the player's alliance rank may use an alliance function.
    std::function<bool(int functionId)> hasAlliancePrivilege;
};
Hooks defaultHooks();
Hooks& hooks();

}  // namespace shortcut
