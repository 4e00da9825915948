#pragma once
// Notification names and command codes of the platform SDK bridge: store
// results, analytics events from the host and the game-server analytics request.
// Identifiers: the text in capitals; command codes get the prefix CMD_.
// Any thread: constants only.

#include <array>

// Store results, posted by the facade when the host reports them.
inline constexpr const char* GOOGLE_PLAY_INIT_OK = "google_play_init_ok";
inline constexpr const char* GOOGLE_PLAY_PAYMENT_OK = "google_play_payment_ok";
inline constexpr const char* GOOGLE_PLAY_PAYMENT_ERROR = "google_play_payment_error";
// A game event posted by the host (worker side), with the event's values.
inline constexpr const char* GAME_LOG = "game_log";
// Request: one analytics game event through the game server (no response handler).
inline constexpr const char* CMD_GLOG = "glog";

// Every constant of the group, in the order defined above.
inline constexpr std::array<const char*, 5> SDK_CONSTANTS = {
    GOOGLE_PLAY_INIT_OK, GOOGLE_PLAY_PAYMENT_OK, GOOGLE_PLAY_PAYMENT_ERROR, GAME_LOG, CMD_GLOG,
};
