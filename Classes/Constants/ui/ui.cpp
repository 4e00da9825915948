/*
 * Builds language texts with filled placeholders and puts them into named text children. The
 * string builders hand their arguments to game::ui::getText; the coordinate and time-ago forms
 * first turn numbers into strings. Each widget setter builds its string completely, then passes it
 * through one macro to a shared helper that finds the child, shows it and writes the text. Tile
 * and resource names come from one constant table searched by value.
 */
#include "Constants/ui/ui.h"

#include "Constants/CommonUtils.h"
#include "Constants/ui/text.h"
#include "Constants/ui/ui_detail.h"
#include "Data/GameUser.h"
#include "base/Log.h"
#include "base/SaturatingMath.h"
#include "ui/Text.h"

namespace {

constexpr const char* kCoordinatesKey = "900306";
constexpr const char* kMinutesAgoKey = "901200";
constexpr const char* kHoursAgoKey = "901201";
constexpr const char* kDaysAgoKey = "901202";
constexpr uint64_t kSecondsPerDay = 86400;
constexpr uint64_t kSecondsPerHour = 3600;

// One number serves both as tile type and as resource kind, so a row holds both keys and each
// public name function reads its own.
struct NameKeys {
    int value;
    const char* tileKey;  // "" when the tile has no name
    const char* resourceKey;
};

constexpr NameKeys kNameKeys[] = {
    {4, "N102000", "900401"},  // wood
    {5, "N101900", "900402"},  // iron
    {6, "N101800", "900403"},  // food
    {7, "N101900", "900404"},  // silver
    {8, "", "900405"},         // gold
    {9, "N102500", "900400"},  // stone
};

// Linear search; the pointer leads into the constant table, so it stays valid and is not to be
// freed. Callers must handle null for a value outside 4 to 9.
const NameKeys* namesOf(int value) {
    for (const NameKeys& names : kNameKeys) {
        if (names.value == value) return &names;
    }
    return nullptr;
}

// The server clock in whole seconds: the device clock and the offset, each cut to seconds.
int64_t serverNowSeconds() { return GameUser::correctedNowSeconds(); }

}  // namespace

// Naming the vector type selects the plain-string overload of getText rather than the one taking
// engine values.
std::string ui_get_string_with_arg_1(const std::string& key, const std::string& a0) {
    return game::ui::getText(key, std::vector<std::string>{a0});
}

std::string ui_get_string_with_arg_2(const std::string& key, const std::string& a0, const std::string& a1) {
    return game::ui::getText(key, std::vector<std::string>{a0, a1});
}

std::string ui_get_string_with_arg_3(const std::string& key, const std::string& a0, const std::string& a1,
                                     const std::string& a2) {
    return game::ui::getText(key, std::vector<std::string>{a0, a1, a2});
}

std::string ui_get_string_with_arg_4(const std::string& key, const std::string& a0, const std::string& a1,
                                     const std::string& a2, const std::string& a3) {
    return game::ui::getText(key, std::vector<std::string>{a0, a1, a2, a3});
}

// Kingdom, x and y fill {0}, {1} and {2} in that order: 1200, 512 and 1024 go in as "1,200", "512"
// and "1,024".
std::string ui_get_coordinates_string(int kingdom, int x, int y) {
    return ui_get_string_with_arg_3(kCoordinatesKey, toThousandSeparatorString(kingdom), toThousandSeparatorString(x),
                                    toThousandSeparatorString(y));
}

std::string ui_get_time_interval_string(int64_t timestampSeconds) {
    if (timestampSeconds <= 0) return std::string();
    const int64_t now = serverNowSeconds();
    // The larger value is always the one subtracted from, and the unsigned subtraction cannot
    // overflow even when the two lie at opposite ends of the 64-bit range.
    const uint64_t d = now >= timestampSeconds ? static_cast<uint64_t>(now) - static_cast<uint64_t>(timestampSeconds)
                                               : static_cast<uint64_t>(timestampSeconds) - static_cast<uint64_t>(now);
    // Largest unit first, each count cut down: 90000 seconds give 1 day, 7199 seconds give 1 hour.
    if (d >= kSecondsPerDay) return ui_get_string_with_arg_1(kDaysAgoKey, std::to_string(d / kSecondsPerDay));
    if (d >= kSecondsPerHour) return ui_get_string_with_arg_1(kHoursAgoKey, std::to_string(d / kSecondsPerHour));
    // Under a minute reads as one minute.
    return ui_get_string_with_arg_1(kMinutesAgoKey, std::to_string(d >= 60 ? d / 60 : 1));
}

// Compares what the reader would see, not the stamps: ages of 61 and 119 seconds both read as one
// minute and count as equal.
bool ui_time_interval_is_different(int64_t first, int64_t second) {
    return ui_get_time_interval_string(first) != ui_get_time_interval_string(second);
}

std::string ui_get_tile_type_name(int tileType) {
    const NameKeys* names = namesOf(tileType);
    // A row without a tile key ends like an unknown value, so getText is not asked for an empty
    // key.
    if (names == nullptr || *names->tileKey == '\0') return std::string();
    return game::ui::getText(names->tileKey);
}

std::string ui_get_resource_name(int resourceKind) {
    const NameKeys* names = namesOf(resourceKind);
    return names != nullptr ? game::ui::getText(names->resourceKey) : std::string();
}

namespace {

// The named text child made visible and showing the text; logged when missing.
void showInTextChild(engine::Widget* root, const std::string& name, const std::string& value, const char* file,
                     const char* function, int line) {
    engine::Text* text = ui_get_child_text(root, name);
    if (text == nullptr) {
        engine::Log::assertion(file, function, line);
        return;
    }
    text->setVisible(true);
    game::ui::setTextIfDiffers(text, value);
}

// Has to be a macro: __func__ and __LINE__ take their values where it is used, which a function
// could not do for its caller.
#define UI_SHOW_IN_TEXT_CHILD(root, name, value) showInTextChild((root), (name), (value), __FILE__, __func__, __LINE__)

}  // namespace

void ui_set_text_with_arg_1(engine::Widget* root, const std::string& name, const std::string& key,
                            const std::string& a0) {
    UI_SHOW_IN_TEXT_CHILD(root, name, ui_get_string_with_arg_1(key, a0));
}

void ui_set_text_with_arg_2(engine::Widget* root, const std::string& name, const std::string& key,
                            const std::string& a0, const std::string& a1) {
    UI_SHOW_IN_TEXT_CHILD(root, name, ui_get_string_with_arg_2(key, a0, a1));
}

void ui_set_text_with_arg_3(engine::Widget* root, const std::string& name, const std::string& key,
                            const std::string& a0, const std::string& a1, const std::string& a2) {
    UI_SHOW_IN_TEXT_CHILD(root, name, ui_get_string_with_arg_3(key, a0, a1, a2));
}

void ui_set_coordinates(engine::Widget* root, const std::string& name, int kingdom, int x, int y) {
    UI_SHOW_IN_TEXT_CHILD(root, name, ui_get_coordinates_string(kingdom, x, y));
}

bool ui_time_interval_is_different(int64_t, engine::Widget*) { return false; }
