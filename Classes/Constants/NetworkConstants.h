#pragma once
// Notification names of the game-server connection: the transport's events
// as the host posts them, and the names the client posts in turn.
// Identifiers: the text in capitals.
// Names only, no state: any thread.

#include <array>

// Posted by the host's transport (observed on the worker pump's thread).
inline constexpr const char* SFS_INTERNAL_CONNECT_SUCCESS = "sfs_internal_connect_success";
inline constexpr const char* SFS_INTERNAL_CONNECT_LOST = "sfs_internal_connect_lost";
inline constexpr const char* SFS_INTERNAL_CONNECT_ERROR = "sfs_internal_connect_error";
inline constexpr const char* SFS_INTERNAL_CONNECT_RETRY = "sfs_internal_connect_retry";
inline constexpr const char* SFS_INTERNAL_CONNECT_RESUME = "sfs_internal_connect_resume";
inline constexpr const char* SFS_INTERNAL_LOGIN_SUCCESS = "sfs_internal_login_success";
inline constexpr const char* SFS_INTERNAL_LOGIN_ERROR = "sfs_internal_login_error";
inline constexpr const char* SFS_INTERNAL_LOGOUT = "sfs_internal_logout";
inline constexpr const char* SFS_UDP_INIT = "sfs_udp_init";
inline constexpr const char* SFS_UDP_INIT_ERROR = "sfs_udp_init_error";
inline constexpr const char* SFS_SOCKET_ERROR = "sfs_socket_error";

// Posted by the game-server client.
inline constexpr const char* SFS_CONNECTION = "sfs_connection";
inline constexpr const char* SFS_CONNECTION_ERROR = "sfs_connection_error";
inline constexpr const char* SFS_CONNECTION_LOST = "sfs_connection_lost";
inline constexpr const char* SFS_LOGIN_SUCCESS = "sfs_login_success";
inline constexpr const char* SFS_LOGIN_ERROR = "sfs_login_error";
inline constexpr const char* SFS_LOGOUT = "sfs_logout";
inline constexpr const char* SFS_NETWORK_INVALID = "sfs_network_invalid";
inline constexpr const char* NETWORK_SFS_CONNECTION_OK = "network_sfs_connection_ok";
inline constexpr const char* NETWORK_SFS_CONNECTION_LOST = "network_sfs_connection_lost";
inline constexpr const char* NETWORK_SFS_CONNECTION_ERROR = "network_sfs_connection_error";
inline constexpr const char* NETWORK_SFS_CONNECTION_RETRY = "network_sfs_connection_retry";
inline constexpr const char* NETWORK_SFS_CONNECTION_RESUME = "network_sfs_connection_resume";

// Every constant of the group, in the order defined above.
inline constexpr std::array<const char*, 23> NETWORK_CONSTANTS = {
    SFS_INTERNAL_CONNECT_SUCCESS,
    SFS_INTERNAL_CONNECT_LOST,
    SFS_INTERNAL_CONNECT_ERROR,
    SFS_INTERNAL_CONNECT_RETRY,
    SFS_INTERNAL_CONNECT_RESUME,
    SFS_INTERNAL_LOGIN_SUCCESS,
    SFS_INTERNAL_LOGIN_ERROR,
    SFS_INTERNAL_LOGOUT,
    SFS_UDP_INIT,
    SFS_UDP_INIT_ERROR,
    SFS_SOCKET_ERROR,
    SFS_CONNECTION,
    SFS_CONNECTION_ERROR,
    SFS_CONNECTION_LOST,
    SFS_LOGIN_SUCCESS,
    SFS_LOGIN_ERROR,
    SFS_LOGOUT,
    SFS_NETWORK_INVALID,
    NETWORK_SFS_CONNECTION_OK,
    NETWORK_SFS_CONNECTION_LOST,
    NETWORK_SFS_CONNECTION_ERROR,
    NETWORK_SFS_CONNECTION_RETRY,
    NETWORK_SFS_CONNECTION_RESUME,
};
