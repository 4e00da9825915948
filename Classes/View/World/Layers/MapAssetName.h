#pragma once
// Picture and animation names that come from the game server become file and
// download names only when they stay inside their folder. A refused name is
// logged once per name; the caller shows its placeholder in its place.
//
// Use: if (!acceptMapAssetName(icon)) icon = placeholder;
// Any thread: a mutex guards the names already logged.

#include <string>

// True when the name is not empty and holds no "/", "\\", ".." or control
// character (bytes below 0x20 and 0x7f).
bool isMapAssetNameSafe(const std::string& name);

// isMapAssetNameSafe; a refused name is logged the first time it is met:
// "world map: refused asset name \"<name>\"" (control characters as \xNN).
bool acceptMapAssetName(const std::string& name);

