#pragma once
// The constants of the HUD's deep-link table (NewMenuLayerShortcuts.cpp):
// the timed-task screen's kinds, the building types it opens and the
// alliance function the gift shortcut needs.
// Any thread: constants only.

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

}  // namespace shortcut
