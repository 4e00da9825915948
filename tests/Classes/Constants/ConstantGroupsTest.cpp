/*
 * Holds the texts of three constant tables against handwritten copies, position by position. One
 * shared helper does the comparing for all three and also refuses a text that occurs twice within
 * a table. A last test ties a sample of identifiers to their texts, which the comparison by
 * position cannot do. Any change to a table therefore needs the same change at the same place in
 * its list here.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Constants/AllianceListConstants.h"
#include "Constants/AppConstants.h"
#include "Constants/WorldConstants.h"

namespace {

// Texts are compared letter by letter, so unusual spellings such as the capital L in
// "loading_config_downLoad_finished" are part of what is checked.
const std::vector<std::string> kAppTexts = {
    "ui_validate_request_completed_ok", "ui_validate_request_completed_retry",
    "ui_validate_request_completed_error", "loading_validate_network_error",
    "ui_download_request_completed_ok", "ui_download_request_completed_retry",
    "ui_download_request_completed_error", "loading_download_network_error", "ui_server_request_completed_ok",
    "ui_server_request_completed_retry", "ui_server_request_completed_error", "ui_reload_game_event",
    "app_will_enter_foreground", "app_did_enter_foreground", "app_will_enter_background",
    "app_did_enter_background", "app_did_enter_main_scene", "app_did_exit_main_scene", "app_will_reconnect",
    "app_will_auto_retry", "app_did_auto_retry", "app_auto_retry_expired", "app_will_auto_reconnect",
    "app_did_auto_reconnect", "app_auto_reconnect_expired", "loading_resource_host_will_check",
    "loading_host_will_check", "loading_socket_will_check", "loading_config_downLoad_finished",
    "ui_notify_close_all", "loading_resource_loading_started", "loading_server_under_maintaince",
    "loading_user_will_login", "ui_loading_finished_event", "loading_network_not_reachable",
    "loading_network_error", "loading_show_pincode_window", "loading_show_login_window", "ui_pincode_do_login",
    "ui_account_do_login", "app_heartbeat_updated", "loading_login_finished_event",
    "loading_login_version_error", "loading_picture_updated", "loading_user_banned", "rb", "erb", "rf", "erf",
};

// Position counts as well as content: a text added in the middle of the table must go in at the
// same index here, or every later entry is compared with its neighbour.
const std::vector<std::string> kWorldTexts = {
    "gumf", "egumf", "sumf", "esumf", "aumf", "eaumf", "rumf", "erumf", "uumf", "euumf", "gki", "pkwi", "skt",
    "eskt", "ukt", "eukt", "gsl", "egsl", "ui_world_reinforce_event", "ui_world_move_city_cancel",
    "ui_get_world_map_favorite_ok", "ui_set_world_map_favorite_ok", "ui_world_monster_not_exists",
    "ui_magic_shield_error_by_attack", "ui_magic_shield_error_by_reinforce",
    "ui_magic_shield_error_by_war_zone", "ui_magic_shield_error_by_king",
    "ui_magic_shield_error_by_has_captured_outside", "ui_world_will_take_hero", "ui_world_will_not_take_hero",
    "ui_world_never_show_gather_gold_tip", "ui_world_continue_gather_gold_tip", "ui_world_tile_clicked",
    "ui_world_normal_tile_clicked", "ui_world_show_tile_window", "ui_world_kingdom_war_updated",
    "ui_pin_type_toggled", "ui_set_kingdom_title_ok", "ui_unset_kingdom_title_ok",
    "ui_monster_will_play_attack", "ui_monster_will_play_dead", "ui_monster_will_play_idle",
    "ui_monster_did_play_attack", "ui_monster_did_play_dead", "ui_world_attack_city_animation_removed",
    "ui_world_attack_monster_animation_removed", "ui_be_scouted", "ui_get_server_list_ok",
    "ui_get_server_list_expire", "ui_world_before_cross_server_move_city",
    "ui_world_after_cross_server_move_city", "ui_world_show_full_footprint", "ui_world_hide_full_footprint",
    "ui_server_map_move_to_self", "ui_server_map_go_to", "ui_enter_server_map_show",
    "ui_enter_server_map_hide", "pmmq", "ui_world_map_march_queue_updated", "gmq", "egmq",
};

// Each text with a leading "e" comes directly after the one it extends, as "egral" at index 1
// follows "gral" at index 0.
const std::vector<std::string> kAllianceListTexts = {
    "gral", "egral", "gralbf", "egralbf", "ui_get_recommend_alliance_list", "ui_update_alliance_filter", "gan",
    "egan", "ui_get_alliance_news", "giba", "egiba", "ui_get_alliance_invitation", "gpipl", "egpipl",
};

// Works for any table with size(), indexing and begin() and end(), as long as its entries compare
// with and convert to std::string.
template <typename Table>
void expectTexts(const Table& table, const std::vector<std::string>& expected) {
    // Must be fatal: the loop runs over the expected length and would read past the end of a
    // shorter table. On failure the check for repeated texts is skipped too.
    ASSERT_EQ(table.size(), expected.size());
    // Does not stop at the first difference, so two swapped entries are reported with both
    // indexes.
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(table[i], expected[i]) << "at " << i;
    // The set keeps one copy of equal texts, so a repeat makes it smaller than the table: 14
    // entries with one repeated leave 13. Building strings compares contents, not pointers. Texts
    // shared between two tables are not noticed.
    std::set<std::string> unique(table.begin(), table.end());
    EXPECT_EQ(unique.size(), table.size()) << "a text appears twice";
}

}  // namespace

TEST(ConstantGroups, AppGroupTextsInOrder) { expectTexts(APP_CONSTANTS, kAppTexts); }

TEST(ConstantGroups, WorldGroupTextsInOrder) { expectTexts(WORLD_CONSTANTS, kWorldTexts); }

TEST(ConstantGroups, AllianceListGroupTextsInOrder) { expectTexts(ALLIANCE_LIST_CONSTANTS, kAllianceListTexts); }

TEST(ConstantGroups, IdentifiersNameTheirTexts) {
    struct Case {
        const char* constant;
        const char* text;
    };
    // If two identifiers swapped their texts while the tables kept their order, only a pairing
    // like this would show it. It is a sample from the three groups, not the full set.
    const Case cases[] = {
        {LOADING_CONFIG_DOWNLOAD_FINISHED, "loading_config_downLoad_finished"},
        {LOADING_SERVER_UNDER_MAINTAINCE, "loading_server_under_maintaince"},
        {APP_WILL_ENTER_BACKGROUND, "app_will_enter_background"},
        {CMD_RB, "rb"},
        {CMD_RF, "rf"},
        {CMD_ERF, "erf"},
        {CMD_GUMF, "gumf"},
        {CMD_PMMQ, "pmmq"},
        {UI_WORLD_MAP_MARCH_QUEUE_UPDATED, "ui_world_map_march_queue_updated"},
        {CMD_EGMQ, "egmq"},
        {CMD_GRALBF, "gralbf"},
        {UI_GET_ALLIANCE_INVITATION, "ui_get_alliance_invitation"},
    };
    // Compares characters; EXPECT_EQ on two const char* would compare addresses.
    for (const Case& c : cases) EXPECT_STREQ(c.constant, c.text);
}
