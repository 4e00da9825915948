#pragma once
// The display strings of numbers, durations and dates, and the language texts
// with their placeholders filled. Stateless; no function throws. The number
// forms are callable from any thread; those that read the text store or the
// player's clock offset belong to the GL thread (the store is filled first).
//
// Placeholders are "{0}", "{1}", ...: argument i replaces the first "{i}" of
// the text as filled so far, in the order of the arguments. Arguments are
// taken as they are: a player's name is never looked up as a key, and a "|"
// or "{" inside one is just a character of it.

#include <cstdint>
#include <string>
#include <vector>

#include "base/Geometry.h"
#include "base/Value.h"

namespace engine {
class Button;
class Text;
class Widget;
}  // namespace engine

// Decimal with "," before every group of three digits counted from the right;
// a negative number starts with "-". 1234567 gives "1,234,567".
std::string toThousandSeparatorString(int value);
std::string toThousandSeparatorString(long value);
std::string toThousandSeparatorString(long long value);
// The float widened to double.
std::string toThousandSeparatorString(float value);
// The whole part with separators and two decimals cut, not rounded, from the
// double value; none when the fraction is exactly zero. 1234.5 gives
// "1,234.50", 12.0 gives "12". Not-a-number gives "0"; the infinities and
// magnitudes beyond 64 bits are held at the 64-bit limits.
std::string toThousandSeparatorString(double value);
// The integer written in the text, separators allowed: commas removed, then
// leading blanks, a sign and the leading digits (0 when no digit leads), held
// within 32 bits.
int fromThousandSeparatorString(const std::string& text);
// The count in decimal below 100 (negative ones too), "99+" from 100 on.
std::string to99PlusString(int count);
// The time between the player's server clock and a server time stamp in ms,
// in whole seconds rounded up: "mm:ss", "hh:mm:ss" or days, the day word
// ("900600") and " hh:mm:ss". With clamp, a moment already reached gives
// "00:00:00"; without it, a past stamp shows the time since.
std::string getTimestampDeviationString(int64_t timestampMs, bool clamp);
// A duration of whole seconds (its magnitude) in the same forms.
std::string getTimeDiffDeviationString(int64_t seconds);
// Local date and time of seconds since 1970: "2024.3.7 09:05" and
// "2024.3.7 09:05:02". A stamp below 1 is logged as a fault and still written.
std::string getTimeDateString_minutes(int64_t seconds);
std::string getTimeDateString_seconds(int64_t seconds);
// Only the ASCII digits of the text, in order.
std::string filterStringRemainNumbers(const std::string& text);

// Fills the placeholders of a text with the arguments, as described above.
std::string fill_placeholders(std::string text, const std::vector<std::string>& args);

namespace game {
namespace ui {

// The language text of the key (the key itself when no text has it).
std::string getText(const std::string& key);
// The language text with placeholder i filled with argument i.
std::string getText(const std::string& key, const std::vector<std::string>& args);
// The same with each value's text form.
std::string getText(const std::string& key, const engine::ValueVector& args);

// Widgets of a layout, found by name under a root that may be null (the
// first of that name, depth first, the root included). GL thread.
engine::Widget* getWidget(engine::Widget* root, const std::string& name);
// Shows, hides or sets the look of the named widget; nothing when not found.
void show(engine::Widget* root, const std::string& name);
void hide(engine::Widget* root, const std::string& name);
void setVisible(engine::Widget* root, const std::string& name, bool visible);
void setBright(engine::Widget* root, const std::string& name, bool bright);

// Texts of a named text child. Each makes the child visible and writes only a
// string that differs from the one shown. A missing child is a fault of the
// layout: logged as a soft assertion, and the call stops.
//
// The language text of the key.
void setText(engine::Widget* root, const std::string& name, const std::string& key);
// The language text with placeholder i filled with argument i; the arguments
// are shown as they are.
void setText(engine::Widget* root, const std::string& name, const std::string& key,
             const std::vector<std::string>& args);
// The number with thousand separators, shown as it is.
void setText(engine::Widget* root, const std::string& name, int value);
void setText(engine::Widget* root, const std::string& name, long value);
void setText(engine::Widget* root, const std::string& name, float value);
// The string unchanged, never looked up: a player's own text (a name, a
// message) goes here.
void setRawText(engine::Widget* root, const std::string& name, const std::string& text);

// The button's title becomes the language text of the key (always written).
void setButtonText(engine::Button* button, const std::string& key);
// The named button is shown and its title shows the language text; a missing
// button or one without a title is logged as a soft assertion.
void setButtonText(engine::Widget* root, const std::string& name, const std::string& key);

// Wraps the text at its present width (breaks at spaces), sizes it to the
// wrapped text and shows the string itself (raw) or its language text. With
// grow, every ancestor up to the first that already holds the text's size
// grows to hold it. The size forms ignore the size. Nothing for a null text.
void setMultiLineText(engine::Text* text, const std::string& string, bool grow, bool raw);
void setMultiLineText(engine::Text* text, const engine::Size& size, const std::string& string, bool grow, bool raw);
void setMultiLineText(engine::Widget* root, const std::string& name, const std::string& string, bool grow, bool raw);
void setMultiLineText(engine::Widget* root, const std::string& name, const engine::Size& size,
                      const std::string& string, bool grow, bool raw);

// The named child shows the display name of a language code in the text of
// "135205".
void setLanguageText(engine::Widget* root, const std::string& name, const std::string& languageCode);

// Every backslash before an apostrophe removed (runs of them too).
std::string removeEscapeChars(std::string text);
// The name order of lists: letters compared without case, an upper-case
// letter before its lower-case one at the first position where they differ
// only so, bytes 0x80 and above before ASCII, a shorter name before a longer
// one it begins. A strict ordering.
bool compareNames(const std::string& first, const std::string& second);

}  // namespace ui
}  // namespace game
