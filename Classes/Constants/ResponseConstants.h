#pragma once
// Notification names that the response base posts for every handler.
// Identifiers: the text in capitals.
// Any thread: constants only.

#include <array>

// A response with status 300: the client's copy of the player state is stale.
inline constexpr const char* USER_DATA_ERROR = "user_data_error";
// A response with status 400 or 500: the server refused the request.
inline constexpr const char* LOGIC_ERROR_MESSAGE = "logic_error_message";

// Every constant of the group, in the order defined above.
inline constexpr std::array<const char*, 2> RESPONSE_CONSTANTS = {
    USER_DATA_ERROR,
    LOGIC_ERROR_MESSAGE,
};
