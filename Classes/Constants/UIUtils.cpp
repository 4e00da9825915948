/*
 * Turns numbers, durations and text keys into display strings. Texts come from LanguageConfig, and
 * the placeholder functions then fill them one argument at a time through one shared helper.
 */
#include "Constants/UIUtils.h"

#include <cstdio>

#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"

namespace {
// Replaces one occurrence per call: "{0} of {0}" with "5" gives "5 of {0}". A text without the
// placeholder stays as it was.
void replaceFirst(std::string& text, const std::string& placeholder, const std::string& value) {
    const auto at = text.find(placeholder);
    if (at != std::string::npos) text.replace(at, placeholder.size(), value);
}
}  // namespace

std::string toThousandSeparatorString(int value) { return num_to_english_text(value); }

std::string toDurationString(long long seconds) {
    // The sign is dropped before the split, so -90 gives "01:30", the same as 90.
    const long long s = seconds < 0 ? -seconds : seconds;
    const long long days = s / 86400;
    const long long hours = (s % 86400) / 3600;
    const long long minutes = (s % 3600) / 60;
    const long long rest = s % 60;
    char buffer[64];
    // Example: 90061 is 1 day and 3661 seconds, so the result is "1", the day word and "
    // 01:01:01".
    if (days > 0) {
        std::string dayWord;
        // Without a language store the day word stays empty and the time still follows its own
        // space: "1 01:01:01".
        if (LanguageConfig* language = LanguageConfig::getInstance()) dayWord = language->getString("900600");
        std::snprintf(buffer, sizeof buffer, "%lld", days);
        std::string text = buffer + dayWord;
        std::snprintf(buffer, sizeof buffer, " %02lld:%02lld:%02lld", hours, minutes, rest);
        return text + buffer;
    }
    if (hours > 0) {
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld", hours, minutes, rest);
    } else {
        // Below one hour the hour field is left out: 59 gives "00:59", 3600 already gives
        // "01:00:00".
        std::snprintf(buffer, sizeof buffer, "%02lld:%02lld", minutes, rest);
    }
    return buffer;
}

std::string ui_get_string_with_arg_2(const std::string& key, const std::string& arg0, const std::string& arg1) {
    std::string text = game::ui::getText(key);
    replaceFirst(text, "{0}", arg0);
    replaceFirst(text, "{1}", arg1);
    return text;
}

std::string ui_get_string_with_arg_3(const std::string& key, const std::string& arg0, const std::string& arg1,
                                     const std::string& arg2) {
    std::string text = game::ui::getText(key);
    replaceFirst(text, "{0}", arg0);
    replaceFirst(text, "{1}", arg1);
    replaceFirst(text, "{2}", arg2);
    return text;
}

namespace game {
namespace ui {

std::string getText(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

std::string getText(const std::string& key, const engine::ValueVector& args) {
    std::string text = getText(key);
    for (size_t i = 0; i < args.size(); ++i) {
        // The placeholder is built from the index, so the third value fills "{2}"; values without
        // a placeholder in the text leave no trace.
        replaceFirst(text, "{" + std::to_string(i) + "}", args[i].asString());
    }
    return text;
}

}  // namespace ui
}  // namespace game
