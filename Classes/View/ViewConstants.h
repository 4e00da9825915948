#pragma once
// Notification names and ids shared by the screens. Identifiers: the text in
// capitals.
// Any thread: constants only.

// A screen was brought to the front of the main scene.
inline constexpr const char* UI_OPEN_LAYER = "ui_open_layer";

// The sound table's id of the click played for a handled tap.
inline constexpr int UI_CLICK_SOUND_ID = 35074;
// A single-touch release at least this far from its press is not a tap.
inline constexpr float UI_TAP_MAX_DISTANCE = 25.0f;
