/*
 * Gives each notice a typed name for the string under which it is posted and observed. The
 * constants are inline, so every source file that includes the header shares the same objects and
 * no separate definition is needed. The strings carry no payload type; poster and observer have to
 * agree on that themselves.
 */
#pragma once
// Notice names posted or observed from more than one file, the lowest of them
// among the screens: one constant for poster and observer alike, so that
// neither side can mistype it.
// Any thread: constants only.

namespace notice {

// This string is also the beginning of the next one, so names must be compared whole and not by
// prefix.
inline constexpr const char* kGuideCameraBuilding = "guide_camera_building";
inline constexpr const char* kGuideCameraBuildingPosition = "guide_camera_building_position";
inline constexpr const char* kGuideCameraPosition = "guide_camera_position";
inline constexpr const char* kGuideCartoonPlay = "guide_cartoon_play";
inline constexpr const char* kGuideHasFinished = "guide_has_finished";
inline constexpr const char* kGuideWaitingUpdate = "guide_waiting_update";
inline constexpr const char* kUiAllianceFlagChanged = "ui_alliance_flag_changed";
inline constexpr const char* kUiAllianceInfoRefresh = "ui_alliance_info_refresh";
// Equipping and unequipping are separate notices; code that follows both needs two observers.
inline constexpr const char* kUiBeginEquipEquipment = "ui_begin_equip_equipment";
inline constexpr const char* kUiBeginUnequipEquipment = "ui_begin_unequip_equipment";
// Hiding and showing are two names, while the task panel further down has a single one for both
// directions.
inline constexpr const char* kUiBottomMenuToHide = "ui_bottom_menu_to_hide";
inline constexpr const char* kUiBottomMenuToShow = "ui_bottom_menu_to_show";
inline constexpr const char* kUiChatTranslateStatusChanged = "ui_chat_translate_status_changed";
inline constexpr const char* kUiCloseAllWindow = "ui_close_all_window";
inline constexpr const char* kUiCloseDeathHeroInfoLayer = "ui_close_death_hero_info_layer";
inline constexpr const char* kUiDefaultChatChannelChanged = "ui_default_chat_channel_changed";
// Differs from the exit notice two lines below only by "did"; an observer of one does not receive
// the other.
inline constexpr const char* kUiDidExitBuildingEditMode = "ui_did_exit_building_edit_mode";
inline constexpr const char* kUiEnterBuildingEditMode = "ui_enter_building_edit_mode";
inline constexpr const char* kUiExitBuildingEditMode = "ui_exit_building_edit_mode";
inline constexpr const char* kUiGiftBagResourceDownloaded = "ui_gift_bag_resource_downloaded";
inline constexpr const char* kUiGiftWindowResourceDownloaded = "ui_gift_window_resource_downloaded";
inline constexpr const char* kUiGuideTrigger = "ui_guide_trigger";
inline constexpr const char* kUiItemMultipleChoiceOk = "ui_item_multiple_choice_ok";
inline constexpr const char* kUiJoinAllianceWindowShow = "ui_join_alliance_window_show";
inline constexpr const char* kUiMenuOnlinePrizeUpdated = "ui_menu_online_prize_updated";
inline constexpr const char* kUiMonsterResourceUpdated = "ui_monster_resource_updated";
inline constexpr const char* kUiOpenAllianceLayer = "ui_open_alliance_layer";
inline constexpr const char* kUiReviveHeroConfirmOk = "ui_revive_hero_confirm_ok";
inline constexpr const char* kUiShowForgetPasswordWindow = "ui_show_forget_password_window";
inline constexpr const char* kUiShowForgetPincodeWindow = "ui_show_forget_pincode_window";
inline constexpr const char* kUiShowJoinAllianceRewardEffect = "ui_show_join_alliance_reward_effect";
inline constexpr const char* kUiTaskPanelShowOrHide = "ui_task_panel_show_or_hide";
inline constexpr const char* kUiTeamRallyTimeSelected = "ui_team_rally_time_selected";
inline constexpr const char* kUiTileResourceUpdated = "ui_tile_resource_updated";
inline constexpr const char* kUiUserCommentTranslateStatusChanged = "ui_user_comment_translate_status_changed";
// The only name here with neither the "guide_" nor the "ui_" prefix.
inline constexpr const char* kWorldMapTileUpdate = "world_map_tile_update";

}  // namespace notice
