/*
 * Gives the texts of the world map's commands and notifications one definition each and gathers
 * them in an array. They are pointers to literals, so compare their contents: == on two const
 * char* compares addresses. A new constant takes three edits: the definition, an array entry at
 * the same position, and the array's size. Too small a size does not compile; too large a size
 * leaves null pointers at the end, which code walking the array would meet.
 */
#pragma once
// Notification names and command codes shared by the world map.
// Identifiers: the text in capitals; command codes get the prefix CMD_.
// Any thread: constants only.

#include <array>

// Bookmark codes follow two patterns. The list is asked for with "gumf" and answered under
// "egumf", while add, remove and update are answered under the request's own code, so handlers for
// those three belong on the plain code and not on the form with the leading "e".
inline constexpr const char* CMD_GUMF = "gumf";  // request: the player's map bookmarks
inline constexpr const char* CMD_EGUMF = "egumf";  // response of "gumf"
// One text stands for three kinds of request, so the name alone does not tell an add from an
// update or a removal.
inline constexpr const char* CMD_SUMF = "sumf";  // analytics game event of the bookmark add, update and remove requests
// Here the form with the leading "e" is the registered one, unlike the three "e" forms of add,
// remove and update below.
inline constexpr const char* CMD_ESUMF = "esumf";  // registered bookmark response code
// Request and response share this text, so the code by itself does not show the direction of a
// message.
inline constexpr const char* CMD_AUMF = "aumf";  // request and response: add a bookmark
inline constexpr const char* CMD_EAUMF = "eaumf";  // unused
inline constexpr const char* CMD_RUMF = "rumf";  // request and response: remove a bookmark
inline constexpr const char* CMD_ERUMF = "erumf";  // unused
inline constexpr const char* CMD_UUMF = "uumf";  // request and response: update a bookmark
inline constexpr const char* CMD_EUUMF = "euumf";  // unused
// This group defines no "e" partner for this request, so do not infer one from the neighbouring
// pairs.
inline constexpr const char* CMD_GKI = "gki";  // request: kingdom information
// A push comes without a request before it, so its handler cannot count on state that a request
// would have prepared.
inline constexpr const char* CMD_PKWI = "pkwi";  // push: kingdom war information
// Setting and unsetting are separate request and response pairs whose codes differ by single
// letters. Use the constants: a mistyped identifier fails to compile, a mistyped literal does not.
inline constexpr const char* CMD_SKT = "skt";  // request: set a kingdom title
inline constexpr const char* CMD_ESKT = "eskt";  // response of "skt"
inline constexpr const char* CMD_UKT = "ukt";  // request: unset a kingdom title
inline constexpr const char* CMD_EUKT = "eukt";  // response of "ukt"
inline constexpr const char* CMD_GSL = "gsl";  // request: the server list
inline constexpr const char* CMD_EGSL = "egsl";  // response of "gsl"
// From here on the texts are mostly notification names, each its identifier in lower case. Poster
// and observer meet through the text, so renaming one means changing it for both sides, which
// sharing the constant does.
inline constexpr const char* UI_WORLD_REINFORCE_EVENT = "ui_world_reinforce_event";
inline constexpr const char* UI_WORLD_MOVE_CITY_CANCEL = "ui_world_move_city_cancel";
inline constexpr const char* UI_GET_WORLD_MAP_FAVORITE_OK = "ui_get_world_map_favorite_ok";
inline constexpr const char* UI_SET_WORLD_MAP_FAVORITE_OK = "ui_set_world_map_favorite_ok";
inline constexpr const char* UI_WORLD_MONSTER_NOT_EXISTS = "ui_world_monster_not_exists";
// Each of the five shield errors has a name of its own, so an observer that handles them all has
// to register five times, and a new reason needs another registration.
inline constexpr const char* UI_MAGIC_SHIELD_ERROR_BY_ATTACK = "ui_magic_shield_error_by_attack";
inline constexpr const char* UI_MAGIC_SHIELD_ERROR_BY_REINFORCE = "ui_magic_shield_error_by_reinforce";
inline constexpr const char* UI_MAGIC_SHIELD_ERROR_BY_WAR_ZONE = "ui_magic_shield_error_by_war_zone";
inline constexpr const char* UI_MAGIC_SHIELD_ERROR_BY_KING = "ui_magic_shield_error_by_king";
inline constexpr const char* UI_MAGIC_SHIELD_ERROR_BY_HAS_CAPTURED_OUTSIDE = "ui_magic_shield_error_by_has_captured_outside";
// The answer lies in the name itself: one notification for yes and another for no. Code waiting
// for the decision has to observe both.
inline constexpr const char* UI_WORLD_WILL_TAKE_HERO = "ui_world_will_take_hero";
inline constexpr const char* UI_WORLD_WILL_NOT_TAKE_HERO = "ui_world_will_not_take_hero";
inline constexpr const char* UI_WORLD_NEVER_SHOW_GATHER_GOLD_TIP = "ui_world_never_show_gather_gold_tip";
inline constexpr const char* UI_WORLD_CONTINUE_GATHER_GOLD_TIP = "ui_world_continue_gather_gold_tip";
inline constexpr const char* UI_WORLD_TILE_CLICKED = "ui_world_tile_clicked";
inline constexpr const char* UI_WORLD_NORMAL_TILE_CLICKED = "ui_world_normal_tile_clicked";
inline constexpr const char* UI_WORLD_SHOW_TILE_WINDOW = "ui_world_show_tile_window";
inline constexpr const char* UI_WORLD_KINGDOM_WAR_UPDATED = "ui_world_kingdom_war_updated";
inline constexpr const char* UI_PIN_TYPE_TOGGLED = "ui_pin_type_toggled";
inline constexpr const char* UI_SET_KINGDOM_TITLE_OK = "ui_set_kingdom_title_ok";
inline constexpr const char* UI_UNSET_KINGDOM_TITLE_OK = "ui_unset_kingdom_title_ok";
// There are three "will" names but only two "did" names: attack and dead have both, idle has no
// "did" partner to wait for.
inline constexpr const char* UI_MONSTER_WILL_PLAY_ATTACK = "ui_monster_will_play_attack";
inline constexpr const char* UI_MONSTER_WILL_PLAY_DEAD = "ui_monster_will_play_dead";
inline constexpr const char* UI_MONSTER_WILL_PLAY_IDLE = "ui_monster_will_play_idle";
inline constexpr const char* UI_MONSTER_DID_PLAY_ATTACK = "ui_monster_did_play_attack";
inline constexpr const char* UI_MONSTER_DID_PLAY_DEAD = "ui_monster_did_play_dead";
inline constexpr const char* UI_WORLD_ATTACK_CITY_ANIMATION_REMOVED = "ui_world_attack_city_animation_removed";
inline constexpr const char* UI_WORLD_ATTACK_MONSTER_ANIMATION_REMOVED = "ui_world_attack_monster_animation_removed";
inline constexpr const char* UI_BE_SCOUTED = "ui_be_scouted";
inline constexpr const char* UI_GET_SERVER_LIST_OK = "ui_get_server_list_ok";
inline constexpr const char* UI_GET_SERVER_LIST_EXPIRE = "ui_get_server_list_expire";
// The two sides of the move are separate names; code that sets something aside at the first and
// restores it at the second needs both.
inline constexpr const char* UI_WORLD_BEFORE_CROSS_SERVER_MOVE_CITY = "ui_world_before_cross_server_move_city";
inline constexpr const char* UI_WORLD_AFTER_CROSS_SERVER_MOVE_CITY = "ui_world_after_cross_server_move_city";
inline constexpr const char* UI_WORLD_SHOW_FULL_FOOTPRINT = "ui_world_show_full_footprint";
inline constexpr const char* UI_WORLD_HIDE_FULL_FOOTPRINT = "ui_world_hide_full_footprint";
inline constexpr const char* UI_SERVER_MAP_MOVE_TO_SELF = "ui_server_map_move_to_self";
inline constexpr const char* UI_SERVER_MAP_GO_TO = "ui_server_map_go_to";
inline constexpr const char* UI_ENTER_SERVER_MAP_SHOW = "ui_enter_server_map_show";
inline constexpr const char* UI_ENTER_SERVER_MAP_HIDE = "ui_enter_server_map_hide";
// Command codes resume here after the notifications, and the array keeps this mixed order. A
// position in the array is therefore no border between the two kinds; the "ui_" at the start of
// the text is, as no command code here has it.
inline constexpr const char* CMD_PMMQ = "pmmq";  // push: a march queue on the map
inline constexpr const char* UI_WORLD_MAP_MARCH_QUEUE_UPDATED = "ui_world_map_march_queue_updated";
// Follows the "gumf" pattern: the answer comes under a code of its own, with a leading "e".
inline constexpr const char* CMD_GMQ = "gmq";  // request: the player's march queues
// The 61st and last constant, matching the size written out in the array below.
inline constexpr const char* CMD_EGMQ = "egmq";  // response of "gmq"

// Every constant of the group, in the order defined above.
inline constexpr std::array<const char*, 61> WORLD_CONSTANTS = {
    CMD_GUMF,
    CMD_EGUMF,
    CMD_SUMF,
    CMD_ESUMF,
    CMD_AUMF,
    CMD_EAUMF,
    CMD_RUMF,
    CMD_ERUMF,
    CMD_UUMF,
    CMD_EUUMF,
    CMD_GKI,
    CMD_PKWI,
    CMD_SKT,
    CMD_ESKT,
    CMD_UKT,
    CMD_EUKT,
    CMD_GSL,
    CMD_EGSL,
    UI_WORLD_REINFORCE_EVENT,
    UI_WORLD_MOVE_CITY_CANCEL,
    UI_GET_WORLD_MAP_FAVORITE_OK,
    UI_SET_WORLD_MAP_FAVORITE_OK,
    UI_WORLD_MONSTER_NOT_EXISTS,
    UI_MAGIC_SHIELD_ERROR_BY_ATTACK,
    UI_MAGIC_SHIELD_ERROR_BY_REINFORCE,
    UI_MAGIC_SHIELD_ERROR_BY_WAR_ZONE,
    UI_MAGIC_SHIELD_ERROR_BY_KING,
    UI_MAGIC_SHIELD_ERROR_BY_HAS_CAPTURED_OUTSIDE,
    UI_WORLD_WILL_TAKE_HERO,
    UI_WORLD_WILL_NOT_TAKE_HERO,
    UI_WORLD_NEVER_SHOW_GATHER_GOLD_TIP,
    UI_WORLD_CONTINUE_GATHER_GOLD_TIP,
    UI_WORLD_TILE_CLICKED,
    UI_WORLD_NORMAL_TILE_CLICKED,
    UI_WORLD_SHOW_TILE_WINDOW,
    UI_WORLD_KINGDOM_WAR_UPDATED,
    UI_PIN_TYPE_TOGGLED,
    UI_SET_KINGDOM_TITLE_OK,
    UI_UNSET_KINGDOM_TITLE_OK,
    UI_MONSTER_WILL_PLAY_ATTACK,
    UI_MONSTER_WILL_PLAY_DEAD,
    UI_MONSTER_WILL_PLAY_IDLE,
    UI_MONSTER_DID_PLAY_ATTACK,
    UI_MONSTER_DID_PLAY_DEAD,
    UI_WORLD_ATTACK_CITY_ANIMATION_REMOVED,
    UI_WORLD_ATTACK_MONSTER_ANIMATION_REMOVED,
    UI_BE_SCOUTED,
    UI_GET_SERVER_LIST_OK,
    UI_GET_SERVER_LIST_EXPIRE,
    UI_WORLD_BEFORE_CROSS_SERVER_MOVE_CITY,
    UI_WORLD_AFTER_CROSS_SERVER_MOVE_CITY,
    UI_WORLD_SHOW_FULL_FOOTPRINT,
    UI_WORLD_HIDE_FULL_FOOTPRINT,
    UI_SERVER_MAP_MOVE_TO_SELF,
    UI_SERVER_MAP_GO_TO,
    UI_ENTER_SERVER_MAP_SHOW,
    UI_ENTER_SERVER_MAP_HIDE,
    CMD_PMMQ,
    UI_WORLD_MAP_MARCH_QUEUE_UPDATED,
    CMD_GMQ,
    CMD_EGMQ,
};
