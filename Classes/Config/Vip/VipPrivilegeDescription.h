#pragma once
// One privilege line of a VIP level: its language key, the number the line
// shows and whether it is shown in the highlight colour.
// Any thread: a plain value; no shared state.

#include <string>

struct VipPrivilegeDescription {
    std::string text;
    int value = 0;
    // 1 or more: highlight colour; below 1: white.
    int highlight = 0;

    bool isHighlighted() const { return highlight >= 1; }
};
