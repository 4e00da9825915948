#pragma once
// What the popups of a player's city or camp share: the owner's card (name,
// portrait, figures, badges), the captive section that sets the popup's
// height, and the action panels whose taps queue a WorldController call with
// the tile id. Names are the players' own text and always show raw. GL thread.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Touch;
class Widget;
}  // namespace engine
class TileData;
class WorldWindow;

namespace world_city_card {

// "(" + alliance short name + ")" + owner name, or the owner name alone.
std::string ownerLine(TileData& tile);

// "Label_top" (when ownerTop), "Image_face", "Label_31" to "Label_36" and the
// owner line in "Label_41".
void fillHeader(engine::Widget* root, TileData& tile, bool ownerTop);

// The rank and VIP badges ("Image_30", "Image_31") of row, and "Label_41"
// after the visible ones with no gap.
void arrangeBadges(engine::Widget* row, int rank, int vipActive, int vipLevel);

// The widgets and heights of one layout's captive section.
struct CaptiveLayout {
    const char* bountyCaption = nullptr;  // in "Panel_new1"
    const char* bountyAmount = nullptr;
    const char* captiveText = nullptr;  // in "Panel_new2"
    const char* captiveButton = nullptr;
    float bothHeight = 0;      // captives and a bounty above 0
    float captiveHeight = 0;   // captives without bounty
    float noneHeight = 0;      // no captives, or a negative bounty
};
inline constexpr CaptiveLayout kPlayerCaptives{"Label_53", "Label_54", "Label_57", "Button_58", 610, 560, 450};
inline constexpr CaptiveLayout kWideCaptives{"Label_53", "Label_54", "Label_57", "Button_58", 670, 620, 510};
inline constexpr CaptiveLayout kOwnCaptives{"Label_36", "Label_37", "Label_39", "Button_48", 560, 510, 400};

// Shows or hides "Panel_new1" and "Panel_new2", fills them and gives root
// and window the section's height.
void fillCaptives(WorldWindow* window, engine::Widget* root, TileData& tile, const CaptiveLayout& layout);

// One action panel of the popup: its caption, icon, the button whose bright
// look tells whether the action is allowed, the test asked at the tap (none:
// always allowed) and the WorldController call made on a later frame.
struct Action {
    engine::Widget* panel = nullptr;
    const char* caption = nullptr;
    const char* icon = nullptr;
    const char* button = nullptr;
    std::function<bool(int64_t)> allowed;
    std::function<void(int64_t)> run;
    // The hit is the bright button's own (the captive button), not the panel's.
    bool buttonTap = false;
};

// Shows the panel and sets its caption, icon and bright look (brightNow is
// the show-time test; ignored without a button).
void fillAction(const Action& action, bool brightNow);

// The first hit of the actions (visible panel) or of the captive button:
// true, with its call queued with the tile id unless its test fails then;
// false when none was hit.
bool tapActions(const std::vector<Action>& actions, engine::Touch* touch, int64_t tileId);

// The tests of WorldCrossServerController by tile id and the calls of the
// world controller, as the actions use them.
std::function<bool(int64_t)> canScout();
std::function<bool(int64_t)> canTeamRally();
std::function<bool(int64_t)> canAttack();
std::function<bool(int64_t)> canReinforce();
std::function<bool(int64_t)> canResourceHelp();
void showProfile(int64_t tileId);
void showScout(int64_t tileId);
void startTeamRally(int64_t tileId);
void attack(int64_t tileId);
void showReinforce(int64_t tileId);
void showResourceHelp(int64_t tileId);
void showCaptives(int64_t tileId);

// The profile, scout, rally and attack panels "Panel_bt_icon1" to "_4".
std::vector<Action> enemyActions(engine::Widget* profile, engine::Widget* scout, engine::Widget* rally,
                                 engine::Widget* attack);
// Fills them with each bright test asked at the tile's position.
void fillEnemyActions(const std::vector<Action>& actions, TileData& tile);

// The captive button as the last action: the list of the tile's captives.
Action captiveAction(engine::Widget* capturePanel, const char* button);

// The four action panels and the captive panels of layout
// "new/world_map_22_1"; hides the captives and logs the opening.
void initWideLayout(engine::Widget* root, engine::Widget* panels[4], engine::Widget*& bounty, engine::Widget*& captives);

}  // namespace world_city_card
