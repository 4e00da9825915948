#pragma once
// Notification names and command codes of the alliance lists, news and invitations.
// Identifiers: the text in capitals; command codes get the prefix CMD_.
// Any thread: constants only.

#include <array>

inline constexpr const char* CMD_GRAL = "gral";  // request: recommended alliances
inline constexpr const char* CMD_EGRAL = "egral";  // response of "gral"
inline constexpr const char* CMD_GRALBF = "gralbf";  // request: recommended alliances with a filter
inline constexpr const char* CMD_EGRALBF = "egralbf";  // response of "gralbf"
inline constexpr const char* UI_GET_RECOMMEND_ALLIANCE_LIST = "ui_get_recommend_alliance_list";
inline constexpr const char* UI_UPDATE_ALLIANCE_FILTER = "ui_update_alliance_filter";
inline constexpr const char* CMD_GAN = "gan";  // request: alliance news
inline constexpr const char* CMD_EGAN = "egan";  // response of "gan"
inline constexpr const char* UI_GET_ALLIANCE_NEWS = "ui_get_alliance_news";
inline constexpr const char* CMD_GIBA = "giba";  // request: invitations received from alliances (unused)
inline constexpr const char* CMD_EGIBA = "egiba";  // response: invitations received from alliances
inline constexpr const char* UI_GET_ALLIANCE_INVITATION = "ui_get_alliance_invitation";
inline constexpr const char* CMD_GPIPL = "gpipl";  // request: players the alliance may invite
inline constexpr const char* CMD_EGPIPL = "egpipl";  // response of "gpipl"

// Every constant of the group, in the order defined above.
inline constexpr std::array<const char*, 14> ALLIANCE_LIST_CONSTANTS = {
    CMD_GRAL,
    CMD_EGRAL,
    CMD_GRALBF,
    CMD_EGRALBF,
    UI_GET_RECOMMEND_ALLIANCE_LIST,
    UI_UPDATE_ALLIANCE_FILTER,
    CMD_GAN,
    CMD_EGAN,
    UI_GET_ALLIANCE_NEWS,
    CMD_GIBA,
    CMD_EGIBA,
    UI_GET_ALLIANCE_INVITATION,
    CMD_GPIPL,
    CMD_EGPIPL,
};
