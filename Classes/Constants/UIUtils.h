#pragma once
// Language texts with their placeholders filled in and the thousand-separator
// number text. Read the text store; callable after the table load.

#include <string>

#include "base/Value.h"

// 1234 gives "1,234"; a negative number keeps its leading "-".
std::string toThousandSeparatorString(int value);
// A duration of whole seconds (its magnitude): "mm:ss", "hh:mm:ss", or the
// days, the day word ("900600") and " hh:mm:ss".
std::string toDurationString(long long seconds);
// The language text of the key with the first "{0}" and "{1}" (and "{2}")
// replaced; an absent placeholder is skipped.
std::string ui_get_string_with_arg_2(const std::string& key, const std::string& arg0, const std::string& arg1);
std::string ui_get_string_with_arg_3(const std::string& key, const std::string& arg0, const std::string& arg1,
                                     const std::string& arg2);

namespace game {
namespace ui {

std::string getText(const std::string& key);
// The text of the key with the first "{i}" replaced by the i-th value's text.
std::string getText(const std::string& key, const engine::ValueVector& args);

}  // namespace ui
}  // namespace game
