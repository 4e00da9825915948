/*
 * Turns numbers, durations, stamps and language keys into display strings and writes them to named
 * widgets. The setText family finds and shows the text child through shownText, builds the string
 * by key lookup or number formatting, and passes it to write, which leaves an unchanged text
 * alone. Durations all end in clockText and dates in dateText. Strings taken as keys go through
 * LanguageConfig; raw ones are shown as given.
 */
#include "Constants/ui/text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "Config/LanguageConfig.h"
#include "Constants/CommonUtils.h"
#include "Data/GameUser.h"
#include "base/Log.h"
#include "ui/Button.h"
#include "ui/Text.h"
#include "ui/Widget.h"

namespace {

constexpr const char* kDayWordKey = "900600";
constexpr const char* kLanguageNameKey = "135205";
constexpr uint64_t kSecondsPerDay = 86400;
constexpr uint64_t kSecondsPerHour = 3600;
// 2^63: the first double beyond the 64-bit integers.
constexpr double kBeyondInt64 = 9223372036854775808.0;

// "mm:ss", "hh:mm:ss", or days, the day word and " hh:mm:ss".
std::string clockText(uint64_t seconds) {
    // Days are split off first and hours are what remains of the day: 90061 seconds are 1 day and
    // " 01:01:01", 3661 are "01:01:01", and 59 are "00:59".
    const unsigned long long days = seconds / kSecondsPerDay;
    const unsigned long long hours = (seconds % kSecondsPerDay) / kSecondsPerHour;
    const unsigned long long minutes = (seconds % kSecondsPerHour) / 60;
    const unsigned long long rest = seconds % 60;
    char buffer[64];
    if (days > 0) {
        std::snprintf(buffer, sizeof buffer, " %02llu:%02llu:%02llu", hours, minutes, rest);
        return std::to_string(days) + game::ui::getText(kDayWordKey) + buffer;
    }
    if (hours > 0) {
        std::snprintf(buffer, sizeof buffer, "%02llu:%02llu:%02llu", hours, minutes, rest);
    } else {
        std::snprintf(buffer, sizeof buffer, "%02llu:%02llu", minutes, rest);
    }
    return buffer;
}

// Subtracting as unsigned keeps the result exact where a signed difference would overflow, for
// instance between the lowest and the highest 64-bit value.
uint64_t distance(int64_t a, int64_t b) {
    return a >= b ? static_cast<uint64_t>(a) - static_cast<uint64_t>(b)
                  : static_cast<uint64_t>(b) - static_cast<uint64_t>(a);
}

// A stamp below 1 is reported by the public callers, under their own names.
std::string dateText(int64_t seconds, bool withSeconds) {
    const time_t stamp = static_cast<time_t>(seconds);
    std::tm local{};
    // The stamp is read in the device's local time zone. One that cannot be broken down into a
    // date gives an empty string.
    if (localtime_r(&stamp, &local) == nullptr) return std::string();
    char buffer[96];
    const long long year = static_cast<long long>(local.tm_year) + 1900;
    if (withSeconds) {
        // Month and day are not padded but the clock is, as in "2024.3.5 07:08:09". tm_mon counts
        // from 0, hence the added 1.
        std::snprintf(buffer, sizeof buffer, "%lld.%d.%d %02d:%02d:%02d", year, local.tm_mon + 1, local.tm_mday,
                      local.tm_hour, local.tm_min, local.tm_sec);
    } else {
        std::snprintf(buffer, sizeof buffer, "%lld.%d.%d %02d:%02d", year, local.tm_mon + 1, local.tm_mday,
                      local.tm_hour, local.tm_min);
    }
    return buffer;
}

}  // namespace

std::string toThousandSeparatorString(int value) { return num_to_english_text(value); }
std::string toThousandSeparatorString(long value) { return num_to_english_text(value); }
std::string toThousandSeparatorString(long long value) { return num_to_english_text(value); }
std::string toThousandSeparatorString(float value) { return toThousandSeparatorString(static_cast<double>(value)); }

std::string toThousandSeparatorString(double value) {
    // NaN must be caught first: it fails every comparison below and would reach the integer cast,
    // which is undefined for it.
    if (std::isnan(value)) return "0";
    if (value < 0) return "-" + toThousandSeparatorString(-value);
    // Values from 2^63 on, infinity included, are pinned to the largest integer, because casting
    // them would be undefined too.
    if (value >= kBeyondInt64) return num_to_english_text(INT64_MAX);
    const int64_t whole = static_cast<int64_t>(std::floor(value));
    // Decimals are cut, not rounded, to two places: 2.0625 leaves 6.25 hundredths and gives
    // "2.06".
    const double hundredths = (value - static_cast<double>(whole)) * 100.0;
    std::string text = num_to_english_text(whole);
    // A whole number gets no decimals, while any fraction gets two digits, so 2.5 becomes "2.50".
    if (hundredths == 0.0) return text;
    // to_string does not pad, so below ten hundredths the leading zero is supplied here.
    text += hundredths < 10.0 ? ".0" : ".";
    return text + std::to_string(static_cast<int>(std::floor(hundredths)));
}

int fromThousandSeparatorString(const std::string& text) {
    std::string digits;
    digits.reserve(text.size());
    for (char c : text) {
        // Commas are dropped wherever they stand: "1,234" is parsed as "1234".
        if (c != ',') digits += c;
    }
    return string_to_long(digits);
}

std::string to99PlusString(int count) { return count < 100 ? num_to_int_string(count) : "99+"; }

std::string getTimestampDeviationString(int64_t timestampMs, bool clamp) {
    const int64_t now = GameUser::correctedNow();
    // With clamp, a moment reached or passed shows a fixed zero clock. Without it, the distance is
    // shown for past stamps as well, so the text counts up again after the moment.
    if (clamp && now >= timestampMs) return "00:00:00";
    const uint64_t ms = distance(timestampMs, now);
    // A part of a second left counts as a whole one.
    return clockText(ms / 1000 + (ms % 1000 != 0 ? 1 : 0));
}

std::string getTimeDiffDeviationString(int64_t seconds) { return clockText(distance(seconds, 0)); }

std::string getTimeDateString_minutes(int64_t seconds) {
    // The stamp is logged but still formatted. The check sits in each public function so that the
    // log names the one that was called.
    if (seconds < 1) ENGINE_ASSERT_LOG();
    return dateText(seconds, false);
}

std::string getTimeDateString_seconds(int64_t seconds) {
    if (seconds < 1) ENGINE_ASSERT_LOG();
    return dateText(seconds, true);
}

std::string filterStringRemainNumbers(const std::string& text) {
    std::string digits;
    for (char c : text) {
        // Signs and separators go as well, so "-1.5" becomes "15"; a text without digits gives an
        // empty string.
        if (c >= '0' && c <= '9') digits += c;
    }
    return digits;
}

std::string fill_placeholders(std::string text, const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // Argument i replaces the first "{i}" in the text. An argument without a placeholder is
        // ignored, and a placeholder without an argument stays visible.
        const std::size_t at = text.find(placeholder);
        if (at != std::string::npos) text.replace(at, placeholder.size(), args[i]);
    }
    return text;
}

namespace game {
namespace ui {

std::string getText(const std::string& key) { return LanguageConfig::getInstance()->getString(key); }

std::string getText(const std::string& key, const std::vector<std::string>& args) {
    return fill_placeholders(getText(key), args);
}

std::string getText(const std::string& key, const engine::ValueVector& args) {
    std::vector<std::string> texts;
    texts.reserve(args.size());
    for (const engine::Value& arg : args) texts.push_back(arg.asString());
    return getText(key, texts);
}

engine::Widget* getWidget(engine::Widget* root, const std::string& name) {
    return engine::seekWidgetByName(root, name);
}

void show(engine::Widget* root, const std::string& name) { setVisible(root, name, true); }

void hide(engine::Widget* root, const std::string& name) { setVisible(root, name, false); }

void setVisible(engine::Widget* root, const std::string& name, bool visible) {
    if (engine::Widget* widget = getWidget(root, name)) widget->setVisible(visible);
}

void setBright(engine::Widget* root, const std::string& name, bool bright) {
    if (engine::Widget* widget = getWidget(root, name)) widget->setBright(bright);
}

namespace {

// The named text child, shown; null (with the soft assertion of the caller's
// line) when it is missing.
engine::Text* shownText(engine::Widget* root, const std::string& name, const char* function, int line) {
    if (root == nullptr) return nullptr;
    auto* text = engine::seekWidgetByName<engine::Text>(root, name);
    // A null root was already turned away silently; only a missing child, or one that is not a
    // text, is logged. The function and line are handed in so that the log points at the setter
    // and not at this helper.
    if (text == nullptr) {
        engine::Log::assertion(__FILE__, function, line);
        return nullptr;
    }
    text->setVisible(true);
    return text;
}

void write(engine::Text* text, const std::string& string) {
    // The comparison spares the widget a new layout when screens refresh with the same string.
    if (text != nullptr && text->getString() != string) text->setString(string);
}

}  // namespace

void setText(engine::Widget* root, const std::string& name, const std::string& key) {
    if (engine::Text* text = shownText(root, name, __func__, __LINE__)) write(text, getText(key));
}

void setText(engine::Widget* root, const std::string& name, const std::string& key,
             const std::vector<std::string>& args) {
    if (engine::Text* text = shownText(root, name, __func__, __LINE__)) write(text, getText(key, args));
}

void setText(engine::Widget* root, const std::string& name, int value) {
    if (engine::Text* text = shownText(root, name, __func__, __LINE__)) write(text, toThousandSeparatorString(value));
}

void setText(engine::Widget* root, const std::string& name, long value) {
    if (engine::Text* text = shownText(root, name, __func__, __LINE__)) write(text, toThousandSeparatorString(value));
}

void setText(engine::Widget* root, const std::string& name, float value) {
    if (engine::Text* text = shownText(root, name, __func__, __LINE__)) write(text, toThousandSeparatorString(value));
}

void setRawText(engine::Widget* root, const std::string& name, const std::string& string) {
    if (engine::Text* text = shownText(root, name, __func__, __LINE__)) write(text, string);
}

void setButtonText(engine::Button* button, const std::string& key) {
    if (button != nullptr) button->setTitleText(getText(key));
}

void setButtonText(engine::Widget* root, const std::string& name, const std::string& key) {
    if (root == nullptr) return;
    auto* button = engine::seekWidgetByName<engine::Button>(root, name);
    if (button == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    button->setVisible(true);
    // Without a title renderer there is nothing to write to, so the button stays visible with its
    // title untouched.
    if (button->getTitleRenderer() == nullptr) {
        ENGINE_ASSERT_LOG();
        return;
    }
    const std::string shown = getText(key);
    if (button->getTitleText() != shown) button->setTitleText(shown);
}

void setMultiLineText(engine::Text* text, const std::string& string, bool grow, bool raw) {
    if (text == nullptr) return;
    // The width must be read before the settings below, since from then on the content size
    // follows the text. It becomes the wrap width, and the height of 0 leaves the number of lines
    // open.
    const float width = text->getContentSize().width;
    text->setLineBreakWithoutSpaces(false);
    text->setTextAreaSize(engine::Size(width, 0));
    text->ignoreContentAdaptWithSize(true);  // the size follows the wrapped text
    write(text, raw ? string : getText(string));
    // Taken after the write, so that it is the size of the newly wrapped text.
    const engine::Size size = text->getContentSize();
    if (!grow) return;
    // Each ancestor is widened to the text's own size, never shrunk: a text of 200 by 90 turns a
    // parent of 300 by 40 into 300 by 90. The climb ends at the first ancestor that is already
    // large enough; those above it are not examined.
    for (engine::Node* ancestor = text->getParent(); ancestor != nullptr; ancestor = ancestor->getParent()) {
        const engine::Size& held = ancestor->getContentSize();
        if (held.width >= size.width && held.height >= size.height) break;
        ancestor->setContentSize(engine::Size(std::max(held.width, size.width), std::max(held.height, size.height)));
    }
}

void setMultiLineText(engine::Text* text, const engine::Size&, const std::string& string, bool grow, bool raw) {
    setMultiLineText(text, string, grow, raw);
}

void setMultiLineText(engine::Widget* root, const std::string& name, const std::string& string, bool grow,
                      bool raw) {
    setMultiLineText(engine::seekWidgetByName<engine::Text>(root, name), string, grow, raw);
}

void setMultiLineText(engine::Widget* root, const std::string& name, const engine::Size&, const std::string& string,
                      bool grow, bool raw) {
    setMultiLineText(root, name, string, grow, raw);
}

void setLanguageText(engine::Widget* root, const std::string& name, const std::string& languageCode) {
    // Two lookups are needed: the configuration gives the key of the language's name, and the name
    // found is then inserted into a sentence. The result is finished text, so it is written raw
    // and not looked up again.
    const std::string languageName = getText(LanguageConfig::getLanguageName(languageCode));
    setRawText(root, name, getText(kLanguageNameKey, std::vector<std::string>{languageName}));
}

std::string removeEscapeChars(std::string text) {
    // The search restarts from the beginning, so a backslash left in front of a new quote is
    // removed too. Each pass shortens the text by one character, which ends the loop.
    for (std::size_t at = text.find("\\'"); at != std::string::npos; at = text.find("\\'")) {
        text.replace(at, 2, "'");
    }
    return text;
}

// Usable as a sort order: equal names give false either way round. Letters compare without case
// first, and at the same letter the capital goes first at once, before later letters count, so
// "Bz" precedes "ba".
bool compareNames(const std::string& first, const std::string& second) {
    const auto lower = [](signed char c) { return c >= 'A' && c <= 'Z' ? static_cast<signed char>(c + 32) : c; };
    const auto upper = [](signed char c) { return c >= 'A' && c <= 'Z'; };
    const std::size_t n = std::min(first.size(), second.size());
    for (std::size_t i = 0; i < n; ++i) {
        // Bytes are compared as signed, so those of non-ASCII UTF-8 characters are negative and
        // sort before ASCII on every platform, whatever the sign of plain char.
        const auto a = static_cast<signed char>(first[i]);
        const auto b = static_cast<signed char>(second[i]);
        if (lower(a) < lower(b)) return true;
        if (lower(a) > lower(b)) return false;
        if (upper(a) && !upper(b)) return true;
        if (!upper(a) && upper(b)) return false;
    }
    // When one name begins the other, the shorter comes first.
    return first.size() < second.size();
}

}  // namespace ui
}  // namespace game
