#pragma once
// Language texts with arguments, and the name texts of resources and of the
// world map's resource tiles. GL thread (they read the text store and the
// player's clock offset); stateless.
//
// Every argument is a plain string shown as it is: a player's name is never
// looked up as a key, and a "|" or "{" in it stays a character of the text.

#include <cstdint>
#include <string>

// The language text of the key with "{0}" (.. "{3}") filled: argument i
// replaces the first "{i}" of the text as filled so far, in argument order;
// a missing placeholder is skipped, a second "{0}" stays.
std::string ui_get_string_with_arg_1(const std::string& key, const std::string& a0);
std::string ui_get_string_with_arg_2(const std::string& key, const std::string& a0, const std::string& a1);
std::string ui_get_string_with_arg_3(const std::string& key, const std::string& a0, const std::string& a1,
                                     const std::string& a2);
std::string ui_get_string_with_arg_4(const std::string& key, const std::string& a0, const std::string& a1,
                                     const std::string& a2, const std::string& a3);

// The coordinates text ("900306") of a kingdom and a tile, each number with
// thousand separators.
std::string ui_get_coordinates_string(int kingdom, int x, int y);

// How long ago a server time stamp in seconds was, by the player's server
// clock: minutes ("901200", at least 1), hours ("901201") or days ("901202"),
// the count in plain decimal. A stamp in the future reads the same as one as
// far in the past; a stamp of 0 or below gives "".
std::string ui_get_time_interval_string(int64_t timestampSeconds);
// Whether two stamps give different time-ago texts.
bool ui_time_interval_is_different(int64_t first, int64_t second);

// The name of a resource tile type (4 wood, 5 iron, 6 food, 7 silver, 9 stone;
// the silver tile shares the iron tile's name, gold tiles have none) and of a
// resource kind (4 to 9); "" for any other value.
std::string ui_get_tile_type_name(int tileType);
std::string ui_get_resource_name(int resourceKind);
